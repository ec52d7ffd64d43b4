#pragma once

#include <QPointer>
#include <QString>
#include <QUndoCommand>

class QLineEdit;

// The text a line edit held when its edit finished. Redo puts that text back; undo
// does nothing, since nothing in the program undoes the settings dialog's edits.
class StoreCommand : public QUndoCommand
{
public:
    explicit StoreCommand(QLineEdit *field);

    void undo() override;
    void redo() override;

    QLineEdit *field() const { return m_field; }
    const QString &text() const { return m_text; }

private:
    QPointer<QLineEdit> m_field;
    QString m_text;
};
