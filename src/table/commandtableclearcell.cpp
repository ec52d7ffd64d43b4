/*
 * Swaps one cell's item for an empty one and back, passing ownership between the table and
 * m_taken.
 */
#include "table/commandtableclearcell.h"

#include "table/inputtablewidget.h"
#include "table/itempass.h"

CommandTableClearCell::CommandTableClearCell(InputTableWidget *tableWidget, int row, int col)
    : QUndoCommand(QStringLiteral("Clear cell")), m_tableWidget(tableWidget), m_row(row), m_col(col)
{
}

void CommandTableClearCell::redo()
{
    if (!m_tableWidget || m_row >= m_tableWidget->rowCount() || m_col >= m_tableWidget->columnCount())
        return;
    ItemPass pass(m_tableWidget);
    // takeItem hands the item to the caller, so m_taken must own it until undo.
    m_taken.reset(m_tableWidget->takeItem(m_row, m_col));
    put(new QTableWidgetItem);
    pass.changed(m_row, m_col);
}

void CommandTableClearCell::undo()
{
    if (!m_tableWidget || !m_taken || m_row >= m_tableWidget->rowCount() || m_col >= m_tableWidget->columnCount())
        return;
    ItemPass pass(m_tableWidget);
    // The table owns the item again and setItem deletes the empty one; m_taken is null until the
    // next redo.
    put(m_taken.release());
    pass.changed(m_row, m_col);
}

void CommandTableClearCell::put(QTableWidgetItem *item)
{
    m_tableWidget->forgetFreshRows();
    m_tableWidget->setItem(m_row, m_col, item);
}
