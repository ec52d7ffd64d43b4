#include "table/commandtablepastefromclipboard.h"

#include "table/inputtablewidget.h"
#include "table/tablecells.h"
#include "ui/dialogseam.h"

#include <QClipboard>

#include <algorithm>

using namespace tablecells;

namespace {

const QString Title = QStringLiteral("Warning");
const QString NoSpace = QStringLiteral("There is not enough space on the sheet to insert here.");
const QString Bigger =
    QStringLiteral("The content of the clipboard is bigger than the range selected.\n Do you want to insert it anyway?");
const QString Overwrite = QStringLiteral(
    "You are pasting data into cells that already contain data.\nDo you really want to overwrite the existing data?");

} // namespace

QList<QStringList> CommandTablePasteFromClipboard::splitClipboardText(const QString &text)
{
    QList<QStringList> lines;
    for (const QString &line : withoutTrailingSpace(text).split(QLatin1Char('\n')))
        lines.append(line.split(QLatin1Char('\t')));
    return lines;
}

bool CommandTablePasteFromClipboard::confirm()
{
    const QTableWidgetSelectionRange *area = range();
    if (!area)
        return false;
    InputTableWidget *table = m_tableWidget;
    const int top = area->topRow();
    const int left = area->leftColumn();

    m_lines = splitClipboardText(table->clip()->text());
    m_numdatarows = int(m_lines.size());
    // The widest line sets the width, so every cell written is also saved for undo.
    m_numdatacols = 0;
    for (const QStringList &line : std::as_const(m_lines))
        m_numdatacols = std::max(m_numdatacols, int(line.size()));

    if (left + m_numdatacols > table->columnCount() || top + m_numdatarows > table->rowCount()) {
        dialogs().warning(table, Title, NoSpace, QMessageBox::Ok);
        return false;
    }

    bool targetEmpty = true;
    for (int r = top; r < top + m_numdatarows && targetEmpty; ++r) {
        for (int c = left; c < left + m_numdatacols && targetEmpty; ++c)
            targetEmpty = isBlank(cellText(table, r, c));
    }

    const bool singleCell = area->rowCount() == 1 && area->columnCount() == 1;
    if (!(targetEmpty && singleCell)) {
        if (m_numdatarows > area->rowCount() || m_numdatacols > area->columnCount()) {
            if (dialogs().question(table, Title, Bigger, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
                return false;
        }
        if (!targetEmpty) {
            if (dialogs().question(table, Title, Overwrite, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
                return false;
        }
    }
    return true;
}

void CommandTablePasteFromClipboard::redo()
{
    m_matrix.clear();
    const QTableWidgetSelectionRange *area = range();
    if (!area || m_lines.isEmpty())
        return;
    InputTableWidget *table = m_tableWidget;
    const int top = area->topRow();
    const int left = area->leftColumn();
    for (int r = top; r < top + m_numdatarows; ++r) {
        QStringList &saved = m_matrix.emplace_back();
        for (int c = left; c < left + m_numdatacols; ++c)
            saved.append(cellText(table, r, c));
    }
    pasteToCells(m_lines);
    table->setRangeSelected(
        QTableWidgetSelectionRange(top, left, top + m_numdatarows - 1, left + m_numdatacols - 1), true);
}

void CommandTablePasteFromClipboard::pasteToCells(const QList<QStringList> &lines)
{
    InputTableWidget *table = m_tableWidget;
    const QTableWidgetSelectionRange *area = range();
    int r = area->topRow();
    for (const QStringList &line : lines) {
        int c = area->leftColumn();
        for (const QString &field : line) {
            if (c >= table->columnCount() || r >= table->rowCount())
                break;
            QTableWidgetItem *cell = table->item(r, c);
            if (isEditable(cell)) {
                const bool nameCell = rowKind(r) == NameRow && c == 0;
                cell->setText(nameCell || readFiniteNumber(field) ? field : QString());
                cell->setTextAlignment(Right);
            }
            ++c;
        }
        ++r;
    }
}
