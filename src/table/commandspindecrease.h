#pragma once

#include <QPointer>
#include <QUndoCommand>

class QLineEdit;

// The half of an add or remove step that lowers the section count field by numsec.
class CommandSpinDecrease : public QUndoCommand
{
public:
    // Reads the field's whole number now; a field without one counts as 0.
    CommandSpinDecrease(QLineEdit *lineWidget, int numsec);
    void redo() override;
    void undo() override;

    int oldnumsecs() const { return m_oldnumsecs; }
    int newnumsecs() const { return m_newnumsecs; }

private:
    QPointer<QLineEdit> m_lineWidget;
    int m_oldnumsecs = 0;
    int m_newnumsecs = 0;
};
