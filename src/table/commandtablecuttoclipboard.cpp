/*
 * Walks the range once, building the clipboard text and the undo matrix side by side while it
 * blanks the editable cells.
 */
#include "table/commandtablecuttoclipboard.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"

#include <QClipboard>

void CommandTableCutToClipboard::redo()
{
    m_matrix.clear();
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return;
    QString text;
    for (int r = area->topRow(); r <= area->bottomRow(); ++r) {
        QStringList &saved = m_matrix.emplace_back();
        for (int c = area->leftColumn(); c <= area->rightColumn(); ++c) {
            QTableWidgetItem *cell = m_tableWidget->item(r, c);
            const QString cellText = cell ? cell->text() : QString();
            text += cellText;
            // The last column ends its row with a line feed, the bottom row too: a, b over c, d
            // becomes "a\tb\nc\td\n".
            text += c == area->rightColumn() ? QLatin1Char('\n') : QLatin1Char('\t');
            saved.append(cellText);
            if (tablecells::isEditable(cell))
                cell->setText(QString());
        }
    }
    m_tableWidget->clip()->setText(text);
}
