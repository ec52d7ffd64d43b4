/*
 * Moves texts right to open a gap, and puts them back. The constructor does the reading: it fills
 * m_matrix with the texts to move and m_covered with those they will overwrite, and works out
 * whether they fit. Redo and undo then write from these lists alone, so neither depends on what
 * the cells hold at that moment.
 */
#include "table/commandtableinsertcells.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"

using namespace tablecells;

CommandTableInsertCells::CommandTableInsertCells(InputTableWidget *tableWidget,
                                                 const QList<QTableWidgetSelectionRange> &selected,
                                                 const QString &desc)
    : TableCellCommand(tableWidget, selected, desc)
{
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    m_numslcols = area->columnCount();
    const int left = area->leftColumn();
    const int columns = tableWidget->columnCount();
    for (int r = area->topRow(); r <= area->bottomRow(); ++r) {
        QStringList &stretch = m_matrix.emplace_back();
        for (int c = left; c < columns; ++c) {
            stretch.append(cellText(tableWidget, r, c));
            if (isBlank(stretch.constLast()))
                break;
        }
        // With left = 2, texts in columns 2 and 3 and a blank in 4, the stretch has 3 entries and
        // end is 5. Two selected columns then cover columns 5 and 6, which fits if the table has
        // at least 7 columns.
        const int end = left + int(stretch.size());
        if (end + m_numslcols > columns)
            m_fits = false;
        QStringList &covered = m_covered.emplace_back();
        for (int c = end; c < end + m_numslcols && c < columns; ++c)
            covered.append(cellText(tableWidget, r, c));
    }
}

void CommandTableInsertCells::redo()
{
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    InputTableWidget *table = m_tableWidget;
    // The selected cells can be blanked outright, because their texts are already in m_matrix.
    for (int r = area->topRow(); r <= area->bottomRow(); ++r)
        for (int c = area->leftColumn(); c <= area->rightColumn(); ++c)
            setCellText(table, r, c, QString());
    for (qsizetype y = 0; y < m_matrix.size(); ++y) {
        const QStringList &stretch = m_matrix.at(y);
        for (qsizetype x = 0; x < stretch.size(); ++x)
            writeShiftedText(table, area->topRow() + int(y), area->leftColumn() + m_numslcols + int(x), stretch.at(x));
    }
}

void CommandTableInsertCells::undo()
{
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    InputTableWidget *table = m_tableWidget;
    for (qsizetype y = 0; y < m_matrix.size(); ++y) {
        const int row = area->topRow() + int(y);
        const QStringList &stretch = m_matrix.at(y);
        for (qsizetype x = 0; x < stretch.size(); ++x)
            writeShiftedText(table, row, area->leftColumn() + int(x), stretch.at(x));
        // The stretch restores the cells up to its blank; the covered texts follow directly behind
        // it.
        const int end = area->leftColumn() + int(stretch.size());
        const QStringList &covered = m_covered.at(y);
        for (qsizetype x = 0; x < covered.size(); ++x)
            setCellText(table, row, end + int(x), covered.at(x));
    }
}
