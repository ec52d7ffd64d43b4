/*
 * Writes one of two remembered texts into a single cell; redo and undo share the same path and
 * differ only in the text.
 */
#include "table/commandtableeditcell.h"

#include "table/inputtablewidget.h"
#include "table/itempass.h"
#include "table/tablecells.h"

CommandTableEditCell::CommandTableEditCell(InputTableWidget *tableWidget, int row, int col, const QString &before,
                                           const QString &after)
    : QUndoCommand(QStringLiteral("Edit cell")),
      m_tableWidget(tableWidget),
      m_row(row),
      m_col(col),
      m_before(before),
      m_after(after)
{
}

void CommandTableEditCell::write(const QString &text)
{
    // The table may be gone, or smaller than when the command was made; then the step does
    // nothing.
    if (!m_tableWidget || m_row >= m_tableWidget->rowCount() || m_col >= m_tableWidget->columnCount())
        return;
    // The first redo finds the typed text in place already; the pass still reports it.
    ItemPass pass(m_tableWidget);
    tablecells::setCellText(m_tableWidget, m_row, m_col, text);
    pass.changed(m_row, m_col);
}
