/*
 * Shifts texts left over the selected columns, row by row, reading a row's whole stretch before
 * writing to it. Undo writes the saved stretches back from the left column.
 */
#include "table/commandtabledeletecells.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"

using namespace tablecells;

void CommandTableDeleteCells::redo()
{
    m_matrix.clear();
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    InputTableWidget *table = m_tableWidget;
    const int n = area->columnCount();
    const int left = area->leftColumn();
    const int columns = table->columnCount();
    for (int r = area->topRow(); r <= area->bottomRow(); ++r) {
        QStringList &stretch = m_matrix.emplace_back();
        for (int c = left; c < columns; ++c) {
            stretch.append(cellText(table, r, c));
            // Blanks inside the selection don't end the stretch; only one behind it does.
            if (c - left >= n && isBlank(stretch.constLast()))
                break;
        }
        const qsizetype k = stretch.size();
        // With n = 2 and a stretch of A, B, C, D and a blank, k is 5: C and D land in the first
        // two cells and the other three become empty.
        for (qsizetype x = 0; x < k; ++x)
            writeShiftedText(table, r, left + int(x), x + n < k ? stretch.at(x + n) : QString());
    }
}

void CommandTableDeleteCells::undo()
{
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    for (qsizetype y = 0; y < m_matrix.size(); ++y) {
        const QStringList &stretch = m_matrix.at(y);
        for (qsizetype x = 0; x < stretch.size(); ++x)
            writeShiftedText(m_tableWidget, area->topRow() + int(y), area->leftColumn() + int(x), stretch.at(x));
    }
}
