#pragma once

#include <QPointer>
#include <QString>
#include <QUndoCommand>

class QLineEdit;

// A snapshot of one project field's text when its editing finished; undo and redo
// both put that text back.
class StoreCommand : public QUndoCommand
{
public:
    explicit StoreCommand(QLineEdit *field);

    void undo() override;
    void redo() override;

    const QString &text() const { return m_text; }

private:
    QPointer<QLineEdit> m_field;
    QString m_text;
};
