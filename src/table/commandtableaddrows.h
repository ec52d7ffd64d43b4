#pragma once

#include <QPointer>
#include <QUndoCommand>

class InputTableWidget;

// The half of an add step that appends numsec fresh section blocks to the table.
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
};
