/*
 * Cuts whole blocks of rows off the end of the table and brings them back with their saved texts.
 * Redo has to read the texts before it lowers the row count, which deletes the items.
 */
#include "table/commandtableremoverows.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"

#include <algorithm>

using namespace tablecells;

CommandTableRemoveRows::CommandTableRemoveRows(InputTableWidget *tableWidget, int numsec)
    : QUndoCommand(QStringLiteral("Remove section")),
      m_tableWidget(tableWidget),
      m_numsection(numsec),
      m_oldnumrows(tableWidget->rowCount()),
      m_newnumrows(std::max(0, m_oldnumrows - BlockRows * numsec))
{
}

void CommandTableRemoveRows::redo()
{
    m_matrix.clear();
    if (!m_tableWidget)
        return;
    m_matrix = m_tableWidget->savedRowTexts(m_newnumrows);
    m_tableWidget->setRowCount(m_newnumrows);
}

void CommandTableRemoveRows::undo()
{
    if (!m_tableWidget)
        return;
    m_tableWidget->setRowCount(m_oldnumrows);
    m_tableWidget->relabelRows();
    m_tableWidget->fillFreshRows(m_newnumrows, true, m_matrix.isEmpty() ? nullptr : &m_matrix);
    m_tableWidget->setRowHeights(0, m_oldnumrows - 1, m_tableWidget->ratio());
}
