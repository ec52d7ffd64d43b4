/*
 * Turns clipboard text into a block of fields and writes it to the table in two stages. First
 * confirm reads the clipboard into m_lines, settles the block's size and the one comma meaning,
 * and puts the questions to the user, without writing a cell. Then redo saves the target rectangle
 * and writes the block from those members, so it needs a confirm that returned true. The checks,
 * changesAnyCell and the writing all go through landingFields, and so agree on which field belongs
 * to which cell.
 */
#include "table/commandtablepastefromclipboard.h"

#include "base/numtext.h"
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
    // The limit includes the dots but not the quotation marks: a field of 50 characters shows its
    // first 37 and three dots.
    constexpr qsizetype Longest = 40;
    QString shown = field.simplified();
    if (shown.size() > Longest)
        shown = shown.left(Longest - 3) + QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// A field and the cell it lands in, as the questions name them.
QString named(const QString &field, int row, int col)
{
    return quoted(field) + QStringLiteral(" (") + InputTableWidget::cellPlace(row, col) + QLatin1Char(')');
}

} // namespace

QList<QStringList> CommandTablePasteFromClipboard::splitClipboardText(const QString &text)
{
    QList<QStringList> lines;
    // Dropping the trailing white space first keeps a closing line feed from adding an empty line:
    // "a\tb\n" gives one line of two fields. Blank text still gives one line with one empty field.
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

    // Both sums are one past the last cell, so two columns pasted at column 3 just fit a table of
    // 5. This check comes first, so the user isn't asked about a block that can't be placed.
    if (left + m_numdatacols > table->columnCount() || top + m_numdatarows > table->rowCount()) {
        dialogs().warning(table, Title, NoSpace, QMessageBox::Ok);
        return false;
    }

    const QList<NumberField> fields = numberFields();
    // texts must keep the order of fields, because the positions in the reading are later used as
    // indexes into fields.
    QStringList texts;
    texts.reserve(fields.size());
    for (const NumberField &field : fields)
        texts.append(field.text);
    const BlockReading reading = readBlock(texts);
    // The order matters: decideCommas sets m_meaning, by which acceptNonNumbers then judges the
    // fields. A refusal in the first skips the second question.
    if (!decideCommas(fields, reading) || !acceptNonNumbers(fields, reading))
        return false;

    // Looks at the whole rectangle, including locked cells and cells behind the end of a shorter
    // line, which the paste leaves as they are.
    bool targetEmpty = true;
    for (int r = top; r < top + m_numdatarows && targetEmpty; ++r) {
        for (int c = left; c < left + m_numdatacols && targetEmpty; ++c)
            targetEmpty = isBlank(cellText(table, r, c));
    }

    const bool singleCell = area->rowCount() == 1 && area->columnCount() == 1;
    // One empty selected cell just marks where the paste starts, so neither question is asked. A
    // block of 3 rows on an empty range of 2 rows asks about the size; on a single filled cell it
    // asks about the size and then about overwriting.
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

QList<CommandTablePasteFromClipboard::NumberField> CommandTablePasteFromClipboard::landingFields() const
{
    const InputTableWidget *table = m_tableWidget;
    const QTableWidgetSelectionRange *area = range();
    QList<NumberField> fields;
    if (!table || !area)
        return fields;
    // Row and column advance for a dropped field too, so a locked cell doesn't shift the fields
    // after it. Lines may differ in length; a short one gives no fields for the cells behind its
    // end.
    int r = area->topRow();
    for (const QStringList &line : m_lines) {
        int c = area->leftColumn();
        for (const QString &field : line) {
            if (c >= table->columnCount() || r >= table->rowCount())
                break;
            // A locked cell drops its field.
            if (isEditable(table->item(r, c)))
                fields.append({field, r, c});
            ++c;
        }
        ++r;
    }
    return fields;
}

QList<CommandTablePasteFromClipboard::NumberField> CommandTablePasteFromClipboard::numberFields() const
{
    QList<NumberField> fields;
    // An empty field empties its cell, as meant.
    for (const NumberField &field : landingFields())
        if (!isNameCell(field.row, field.col) && !isBlank(field.text))
            fields.append(field);
    return fields;
}

bool CommandTablePasteFromClipboard::decideCommas(const QList<NumberField> &fields, const BlockReading &reading)
{
    // Only an ambiguous block needs the user; in the other cases the reading itself supplies the
    // meaning.
    if (reading.use != CommaUse::Either) {
        m_meaning = reading.meaning(CommaMeaning::None);
        return true;
    }
    const NumberField &first = fields.at(reading.firstEither);
    // Both readings of the first ambiguous field are worked out beforehand, so that the question
    // can show what each answer would paste.
    const QString asThousands = numberText(first.text, CommaMeaning::Thousands).value_or(QString()).trimmed();
    const QString asDecimal = numberText(first.text, CommaMeaning::Decimal).value_or(QString()).trimmed();
    const QString shown = quoted(first.text);
    MessageBoxRequest box;
    box.kind = MessageKind::Question;
    box.parent = m_tableWidget.data();
    box.title = Title;
    // All four texts go into a single arg call, which doesn't search the inserted texts for
    // markers; with chained calls a pasted "%2" could be replaced as well.
    box.text = QStringLiteral("The commas of the pasted numbers can be read two ways; the first such number is "
                              "%1.\nDo the commas separate thousands?\n"
                              "Thousands: %2 is pasted as %3.\n"
                              "Decimal comma: the comma is the decimal point, %2 is pasted as %4.\n"
                              "Cancel: nothing is pasted.")
                   .arg(named(first.text, first.row, first.col), shown, asThousands, asDecimal);
    box.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    box.defaultButton = QMessageBox::Cancel;
    box.buttonTexts = {{QMessageBox::Yes, QStringLiteral("Thousands")},
                       {QMessageBox::No, QStringLiteral("Decimal comma")}};
    // Pasted text is quoted in the message; plain text keeps any tags in it from being rendered.
    box.textFormat = Qt::PlainText;
    switch (dialogs().messageBox(box)) {
    case QMessageBox::Yes: m_meaning = CommaMeaning::Thousands; return true;
    case QMessageBox::No: m_meaning = CommaMeaning::Decimal; return true;
    // Any result other than the two readings declines the paste and leaves m_meaning as it was.
    default: return false;
    }
}

bool CommandTablePasteFromClipboard::acceptNonNumbers(const QList<NumberField> &fields,
                                                      const BlockReading &reading) const
{
    // Two separate tallies: commas counts fields unread because the block mixes both comma uses,
    // count those that are no numbers for other reasons. Each gets its own sentence, and both
    // sentences can appear in the same question.
    int commas = 0;
    int count = 0;
    QString first;
    for (const NumberField &field : fields) {
        if (numberText(field.text, m_meaning))
            continue;
        // In a block that uses the comma both ways, a field that reads only by its own
        // commas is read neither way.
        if (reading.use == CommaUse::Both && commaUse(field.text) != CommaUse::None) {
            ++commas;
            continue;
        }
        if (count++ == 0)
            first = named(field.text, field.row, field.col);
    }
    if (commas == 0 && count == 0)
        return true;
    QStringList said;
    // commas rises above 0 only when the block uses the comma both ways, the case in which the
    // positions of a thousands and a decimal example are needed.
    if (commas > 0) {
        const NumberField &thousands = fields.at(reading.firstThousands);
        const NumberField &decimal = fields.at(reading.firstDecimal);
        said.append(QStringLiteral("The pasted numbers use the comma two ways: %1 separates thousands, %2 has a "
                                   "decimal comma. Read neither way, the %3 pasted fields with commas leave their "
                                   "cells empty.")
                        .arg(named(thousands.text, thousands.row, thousands.col),
                             named(decimal.text, decimal.row, decimal.col), numtext::repr(commas)));
    }
    // The number is filled in before the quoted field, so no later arg call runs over pasted text
    // that might contain a marker.
    if (count == 1)
        said.append(QStringLiteral("1 pasted field is not a number and leaves its cell empty: %1.").arg(first));
    else if (count > 1)
        said.append(QStringLiteral("%1 pasted fields are not numbers and leave their cells empty; the first is %2.")
                        .arg(count)
                        .arg(first));
    MessageBoxRequest box;
    box.kind = MessageKind::Question;
    box.parent = m_tableWidget.data();
    box.title = Title;
    box.text = said.join(QLatin1Char('\n')) + QStringLiteral("\nDo you want to paste anyway?");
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
    // Without a block from confirm there is nothing to write, and the matrix stays empty.
    if (!area || m_lines.isEmpty())
        return;
    InputTableWidget *table = m_tableWidget;
    const int top = area->topRow();
    const int left = area->leftColumn();
    // The full rectangle is saved before the first write, shorter lines included, so the matrix
    // has m_numdatacols texts in every row.
    for (int r = top; r < top + m_numdatarows; ++r) {
        QStringList &saved = m_matrix.emplace_back();
        for (int c = left; c < left + m_numdatacols; ++c)
            saved.append(cellText(table, r, c));
    }
    pasteToCells();
    // The range's ends are inclusive, hence the - 1: 3 rows pasted at row 4 select rows 4 to 6.
    table->setRangeSelected(
        QTableWidgetSelectionRange(top, left, top + m_numdatarows - 1, left + m_numdatacols - 1), true);
}

QString CommandTablePasteFromClipboard::pastedText(const QString &field, int row, int col) const
{
    // A name cell takes the field unchanged. Elsewhere a field that m_meaning can't read as a
    // number becomes an empty text, which is what the user accepted in confirm.
    return isNameCell(row, col) ? field : numberText(field, m_meaning).value_or(QString());
}

bool CommandTablePasteFromClipboard::changesAnyCell() const
{
    const InputTableWidget *table = m_tableWidget;
    const QList<NumberField> fields = landingFields();
    // Compares the converted text, not the raw field, with the cell. A field that is no number
    // still counts as a change if its cell holds a text, and as none if the cell is already empty.
    // Locked cells play no part, since landingFields leaves them out.
    return std::any_of(fields.cbegin(), fields.cend(), [this, table](const NumberField &field) {
        return pastedText(field.text, field.row, field.col) != table->item(field.row, field.col)->text();
    });
}

void CommandTablePasteFromClipboard::pasteToCells()
{
    // Uses the same fields and conversion as changesAnyCell; the two must stay in step, or a paste
    // could be judged to change nothing and yet write something.
    for (const NumberField &field : landingFields()) {
        QTableWidgetItem *cell = m_tableWidget->item(field.row, field.col);
        cell->setText(pastedText(field.text, field.row, field.col));
        cell->setTextAlignment(Right);
    }
}
