/*
 * Writes a list of prepared texts into column 0 of their rows, the after texts on redo and the
 * before texts on undo. One pass spans the whole list and is told of each cell written.
 */
#include "table/commandtablepaperpositions.h"

#include "table/inputtablewidget.h"
#include "table/itempass.h"
#include "table/tablecells.h"

CommandTablePaperPositions::CommandTablePaperPositions(InputTableWidget *table, const QList<Cell> &cells,
                                                       QUndoCommand *parent)
    : QUndoCommand(QStringLiteral("Copy section positions"), parent), m_table(table), m_cells(cells)
{
}

void CommandTablePaperPositions::write(bool after)
{
    if (!m_table)
        return;
    ItemPass pass(m_table);
    for (const Cell &cell : std::as_const(m_cells)) {
        // Blocks removed since the copy are passed over.
        if (cell.row >= m_table->rowCount())
            continue;
        tablecells::setCellText(m_table, cell.row, 0, after ? cell.after : cell.before);
        pass.changed(cell.row, 0);
    }
}
