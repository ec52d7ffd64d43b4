/*
 * Grows the table by whole blocks of rows and shrinks it again, with both row counts fixed at
 * construction. A first redo has no saved texts and passes null.
 */
#include "table/commandtableaddrows.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"

CommandTableAddRows::CommandTableAddRows(InputTableWidget *tableWidget, int numsec)
    : QUndoCommand(QStringLiteral("Add section")),
      m_tableWidget(tableWidget),
      m_numsection(numsec),
      m_oldnumrows(tableWidget->rowCount()),
      m_newnumrows(m_oldnumrows + tablecells::BlockRows * numsec)
{
}

void CommandTableAddRows::redo()
{
    if (!m_tableWidget)
        return;
    m_tableWidget->setRowCount(m_newnumrows);
    m_tableWidget->relabelRows();
    m_tableWidget->fillFreshRows(m_oldnumrows, true, m_matrix.isEmpty() ? nullptr : &m_matrix);
    m_tableWidget->setRowHeights(m_oldnumrows, m_newnumrows - 1, m_tableWidget->ratio());
}

void CommandTableAddRows::undo()
{
    if (!m_tableWidget)
        return;
    // Must come before the row count drops, since setRowCount deletes the items of the removed
    // rows.
    m_matrix = m_tableWidget->savedRowTexts(m_oldnumrows);
    m_tableWidget->setRowCount(m_oldnumrows);
}
