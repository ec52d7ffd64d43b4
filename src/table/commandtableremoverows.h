#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUndoCommand>

class InputTableWidget;

// The half of a remove step that drops the last numsec section blocks. Every redo saves
// the texts of every cell of the removed blocks and undo brings them back in fresh cells.
class CommandTableRemoveRows : public QUndoCommand
{
public:
    CommandTableRemoveRows(InputTableWidget *tableWidget, int numsec);
    void redo() override;
    void undo() override;

    int numsection() const { return m_numsection; }
    int oldnumrows() const { return m_oldnumrows; }
    int newnumrows() const { return m_newnumrows; }
    int secno() const { return m_newnumrows / 6; }
    // One list per removed row, from the first removed row, up to the last row with a text.
    const QList<QStringList> &matrix() const { return m_matrix; }

private:
    QPointer<InputTableWidget> m_tableWidget;
    int m_numsection;
    int m_oldnumrows;
    int m_newnumrows;
    QList<QStringList> m_matrix;
};
