#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUndoCommand>

class InputTableWidget;

// The half of an add step that appends numsec fresh section blocks to the table. Undo
// saves what was typed into the added blocks, and the next redo brings it back.
class CommandTableAddRows : public QUndoCommand
{
public:
    CommandTableAddRows(InputTableWidget *tableWidget, int numsec);
    void redo() override;
    void undo() override;

    int numsection() const { return m_numsection; }
    int oldnumrows() const { return m_oldnumrows; }
    int newnumrows() const { return m_newnumrows; }

private:
    QPointer<InputTableWidget> m_tableWidget;
    int m_numsection;
    int m_oldnumrows;
    int m_newnumrows;
    // One list per added row, as the last undo found them; empty when none held a text.
    QList<QStringList> m_matrix;
};
