/*
 * Saves the text of each cell in the range to m_matrix, row by row, just before blanking it; the
 * matrix is emptied first so that a repeated redo doesn't pile up rows.
 */
#include "table/commandtableclearcontents.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"

void CommandTableClearContents::redo()
{
    m_matrix.clear();
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    for (int r = area->topRow(); r <= area->bottomRow(); ++r) {
        QStringList &saved = m_matrix.emplace_back();
        for (int c = area->leftColumn(); c <= area->rightColumn(); ++c) {
            saved.append(tablecells::cellText(m_tableWidget, r, c));
            tablecells::setCellText(m_tableWidget, r, c, QString());
        }
    }
}
