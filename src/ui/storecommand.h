#pragma once

#include <QPointer>
#include <QString>
#include <QUndoCommand>

class QLineEdit;

// The text a line edit held when its editing finished, pushed on a dialog's own undo
// stack; undo and redo both put that text back.
class StoreCommand : public QUndoCommand
{
public:
    explicit StoreCommand(QLineEdit *field);

    void undo() override;
    void redo() override;

    const QString &text() const { return m_text; }
    QLineEdit *field() const { return m_field; }

private:
    QPointer<QLineEdit> m_field;
    QString m_text;
};
