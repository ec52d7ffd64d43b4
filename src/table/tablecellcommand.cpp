/*
 * Shared base of the cell-editing commands: it keeps the ranges and saved texts, and restoreMatrix
 * writes those texts back.
 */
#include "table/tablecellcommand.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"

TableCellCommand::TableCellCommand(InputTableWidget *tableWidget,
                                   const QList<QTableWidgetSelectionRange> &selected, const QString &desc)
    : QUndoCommand(desc), m_tableWidget(tableWidget), m_description(desc), m_selected(selected)
{
}

const QTableWidgetSelectionRange *TableCellCommand::range() const
{
    // The QPointer turns null once the table is destroyed, so a command that outlives it finds no
    // range.
    return m_tableWidget && !m_selected.isEmpty() ? &m_selected.first() : nullptr;
}

void TableCellCommand::restoreMatrix()
{
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    // Rows may differ in length. With a range starting at row 3, column 4, the text at y = 1, x =
    // 2 returns to cell (4, 6).
    for (qsizetype y = 0; y < m_matrix.size(); ++y) {
        const QStringList &row = m_matrix.at(y);
        for (qsizetype x = 0; x < row.size(); ++x)
            tablecells::setCellText(m_tableWidget, area->topRow() + int(y), area->leftColumn() + int(x), row.at(x));
    }
}
