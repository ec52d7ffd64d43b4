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

// A field as the question quotes it: one line, not too long to read.
QString quoted(const QString &field)
{
    constexpr qsizetype Longest = 40;
    QString shown = field.simplified();
    if (shown.size() > Longest)
        shown = shown.left(Longest - 3) + QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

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

    if (!acceptNonNumbers())
        return false;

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

bool CommandTablePasteFromClipboard::acceptNonNumbers() const
{
    InputTableWidget *table = m_tableWidget;
    const QTableWidgetSelectionRange *area = range();
    int count = 0;
    QString first;
    int r = area->topRow();
    for (const QStringList &line : m_lines) {
        int c = area->leftColumn();
        for (const QString &field : line) {
            if (c >= table->columnCount() || r >= table->rowCount())
                break;
            // An empty field empties its cell, as meant; a locked cell drops its field.
            if (isEditable(table->item(r, c)) && !isNameCell(r, c) && !isBlank(field) && !plainNumberText(field)) {
                if (count++ == 0)
                    first = quoted(field) + QStringLiteral(" (") + InputTableWidget::cellPlace(r, c) + QLatin1Char(')');
            }
            ++c;
        }
        ++r;
    }
    if (count == 0)
        return true;
    const QString text = count == 1
                             ? QStringLiteral("1 pasted field is not a number and leaves its cell empty: %1.")
                                   .arg(first)
                             : QStringLiteral("%1 pasted fields are not numbers and leave their cells empty; the "
                                              "first is %2.")
                                   .arg(count)
                                   .arg(first);
    MessageBoxRequest box;
    box.kind = MessageKind::Question;
    box.parent = table;
    box.title = Title;
    box.text = text + QStringLiteral("\nDo you want to paste anyway?");
    box.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    box.defaultButton = QMessageBox::Cancel;
    box.textFormat = Qt::PlainText;
    return dialogs().messageBox(box) == QMessageBox::Ok;
}

bool CommandTablePasteFromClipboard::isNameCell(int row, int col)
{
    return rowKind(row) == NameRow && col == 0;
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
                if (isNameCell(r, c))
                    cell->setText(field);
                else
                    cell->setText(plainNumberText(field).value_or(QString()));
                cell->setTextAlignment(Right);
            }
            ++c;
        }
        ++r;
    }
}
