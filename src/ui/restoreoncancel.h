#pragma once

#include "ui/fieldsnapshot.h"

#include <QObject>

#include <functional>

class QDialog;

// Makes Cancel, Escape and the close button of a dialog leave things as they were
// when the dialog was shown: each showing takes a snapshot of the dialog's controls
// (and, through an optional hook, of whatever else it writes while open), and a
// rejection puts the snapshot back. Acceptance keeps everything.
class RestoreOnCancel : public QObject
{
    Q_OBJECT

public:
    // What the hook returns puts back the state of the moment the hook ran.
    using Restorer = std::function<void()>;
    using Hook = std::function<Restorer()>;

    // Becomes a child of dialog and watches it. hook, when given, runs at each showing
    // beside the snapshot of the controls.
    explicit RestoreOnCancel(QDialog *dialog, Hook hook = {});

    // The present state becomes the one a rejection returns to: for a step the user
    // confirmed while the dialog is open.
    void retake();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore();
    void forget();

    QDialog *m_dialog;
    Hook m_hook;
    FieldSnapshot m_fields;
    Restorer m_restorer;
};
