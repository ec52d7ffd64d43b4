#pragma once

#include <QPointer>
#include <QUndoCommand>

class QLineEdit;

// Moves the section count field by a number of sections; undo puts the old count back.
class CommandSpinStep : public QUndoCommand
{
public:
    // Reads the field's whole number now; a field without one counts as 0.
    CommandSpinStep(QLineEdit *lineWidget, int delta);
    void redo() override;
    void undo() override;

    int oldnumsecs() const { return m_oldnumsecs; }
    int newnumsecs() const { return m_newnumsecs; }

private:
    QPointer<QLineEdit> m_lineWidget;
    int m_oldnumsecs = 0;
    int m_newnumsecs = 0;
};
