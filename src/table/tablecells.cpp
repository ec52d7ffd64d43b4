/*
 * Decides how a cell looks and which texts count as numbers. The row's remainder by 6 gives its
 * kind, and kind and column together give locking, colour and alignment. Number texts are first
 * read as they stand and only then by their commas: commaUse tries numberText both ways, readBlock
 * gathers the answers over many texts, and BlockReading::meaning turns the result into the value
 * that numberText takes.
 */
#include "table/tablecells.h"

#include "base/numtext.h"

#include <QColor>
#include <QRegularExpression>
#include <QTableWidget>

#include <cmath>

namespace tablecells {

namespace {

QBrush solid(int grey)
{
    QBrush brush{QColor(grey, grey, grey)};
    brush.setStyle(Qt::SolidPattern);
    return brush;
}

} // namespace

const QBrush &lightGrey()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QBrush brush = solid(245);
    return brush;
}

const QBrush &darkGrey()
{
    static const QBrush brush = solid(190);
    return brush;
}

// The setters below are skipped when the item already holds the value: a pass over a
// sheet of a million cells then writes only what changes.
Qt::ItemFlags lockedFlags(Qt::ItemFlags flags)
{
    return flags & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
}

void lock(QTableWidgetItem *item)
{
    const Qt::ItemFlags flags = lockedFlags(item->flags());
    if (flags != item->flags())
        item->setFlags(flags);
}

bool kindRuleLocks(int row, int col)
{
    // In column 0 only the separator is locked; further right only the point rows stay open. Row 8
    // has remainder 2, a paper Y row: its column 0 is open and its column 1 locked.
    return col == 0 ? rowKind(row) == SeparatorRow : !isPointRow(row);
}

void setBackground(QTableWidgetItem *item, const QBrush &brush)
{
    if (item->background() != brush)
        item->setBackground(brush);
}

void setAlignment(QTableWidgetItem *item, Qt::Alignment alignment)
{
    if (item->textAlignment() != int(alignment))
        item->setTextAlignment(alignment);
}

bool isEditable(const QTableWidgetItem *item)
{
    return item && item->flags().testFlag(Qt::ItemIsEditable);
}

void applyKindRule(QTableWidgetItem *item, int row, int col)
{
    const RowKind kind = rowKind(row);
    if (col == 0) {
        if (kind == SeparatorRow) {
            lock(item);
            setBackground(item, darkGrey());
        } else {
            setAlignment(item, isPointRow(row) ? Right : Centred);
        }
        return;
    }
    // The rule only takes flags away, so a point cell locked earlier is not unlocked here.
    if (isPointRow(row))
        return;
    lock(item);
    if (kind == SeparatorRow) {
        setBackground(item, darkGrey());
        setAlignment(item, Right);
    } else {
        setBackground(item, lightGrey());
    }
}

void applyAddedRowLook(QTableWidgetItem *item, int row, int col)
{
    // Run after applyKindRule, this turns the dark grey of a separator into light grey.
    setAlignment(item, isHeadRow(row) ? Centred : Right);
    if (rowKind(row) == SeparatorRow || (isHeadRow(row) && col >= 2))
        setBackground(item, lightGrey());
}

QString cellText(const QTableWidget *table, int row, int col)
{
    const QTableWidgetItem *item = table->item(row, col);
    return item ? item->text() : QString();
}

void setCellText(QTableWidget *table, int row, int col, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, col))
        item->setText(text);
}

void writeShiftedText(QTableWidget *table, int row, int col, const QString &text)
{
    QTableWidgetItem *item = table->item(row, col);
    if (!item)
        return;
    if (isPointRow(row) && col != 0)
        item->setTextAlignment(Right);
    item->setText(text);
}

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

QString withoutTrailingSpace(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

bool readFiniteNumber(QStringView text, double *value)
{
    double number = 0.0;
    if (!numtext::tryParseFloat(text, &number) || !std::isfinite(number))
        return false;
    if (value)
        *value = number;
    return true;
}

namespace {

// A lone 0 never leads a group of thousands: "0,500" can only be a half.
const QRegularExpression &groupedWhole()
{
    // At least one comma group is required: "1,250" and "12,500,000" match, "1250" and "1,25" do
    // not.
    static const QRegularExpression re(QStringLiteral("^(?!0,)[0-9]{1,3}(,[0-9]{3})+$"));
    return re;
}

const QRegularExpression &groupingInProgress()
{
    // The last group may hold zero to three digits, so "12," and "1,25" match but "1,2500" does
    // not.
    static const QRegularExpression re(QStringLiteral("^[+-]?(?!0,)[0-9]{1,3}(,[0-9]{3})*,[0-9]{0,3}$"));
    return re;
}

} // namespace

std::optional<QString> numberText(QStringView text, CommaMeaning meaning)
{
    if (readFiniteNumber(text))
        return text.toString();
    const QStringView trimmed = text.trimmed();
    if (meaning == CommaMeaning::None || !trimmed.contains(QLatin1Char(',')))
        return std::nullopt;
    // The exponent and the sign are set aside so that the comma rules see digits, commas and point
    // only. Read as thousands, "-1,250.75e3" splits into "-", "1,250.75" and "e3" and is rebuilt
    // as "-1250.75e3".
    qsizetype exponentAt = trimmed.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (exponentAt < 0)
        exponentAt = trimmed.size();
    const QStringView exponent = trimmed.mid(exponentAt);
    QStringView mantissa = trimmed.left(exponentAt);
    QString plain;
    if (!mantissa.isEmpty() && (mantissa.front() == QLatin1Char('+') || mantissa.front() == QLatin1Char('-'))) {
        plain += mantissa.front();
        mantissa = mantissa.mid(1);
    }
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    if (meaning == CommaMeaning::Decimal) {
        // A second comma or a point rules out the decimal reading, so "1,250,000" and "1,250.75"
        // stop here.
        if (point >= 0 || mantissa.count(QLatin1Char(',')) != 1)
            return std::nullopt;
        plain += mantissa.toString().replace(QLatin1Char(','), QLatin1Char('.'));
    } else {
        const QStringView whole = point < 0 ? mantissa : mantissa.left(point);
        if (!groupedWhole().match(whole).hasMatch())
            return std::nullopt;
        plain += whole.toString().remove(QLatin1Char(','));
        if (point >= 0)
            plain += mantissa.mid(point);
    }
    plain += exponent;
    // The tests above look only at where the commas stand; this last reading turns away other
    // faults, such as the letter in "2,7x".
    if (!readFiniteNumber(plain))
        return std::nullopt;
    return plain;
}

CommaUse commaUse(QStringView text)
{
    if (readFiniteNumber(text))
        return CommaUse::None;
    // "1,250" passes both ways, as "1250" and as "1.250", and so is Either. "2,75" has no group of
    // three and passes only as a decimal.
    const bool thousands = numberText(text, CommaMeaning::Thousands).has_value();
    const bool decimal = numberText(text, CommaMeaning::Decimal).has_value();
    if (thousands && decimal)
        return CommaUse::Either;
    if (thousands)
        return CommaUse::Thousands;
    return decimal ? CommaUse::Decimal : CommaUse::None;
}

CommaMeaning BlockReading::meaning(CommaMeaning either) const
{
    switch (use) {
    case CommaUse::Thousands: return CommaMeaning::Thousands;
    case CommaUse::Decimal: return CommaMeaning::Decimal;
    case CommaUse::Either: return either;
    case CommaUse::None:
    case CommaUse::Both: break;
    }
    // Both ends here as well, so numberText then refuses the texts of a mixed block that need
    // their commas read.
    return CommaMeaning::None;
}

BlockReading readBlock(const QStringList &texts)
{
    BlockReading reading;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        qsizetype *first = nullptr;
        switch (commaUse(texts.at(i))) {
        case CommaUse::Thousands: first = &reading.firstThousands; break;
        case CommaUse::Decimal: first = &reading.firstDecimal; break;
        case CommaUse::Either: first = &reading.firstEither; break;
        case CommaUse::None:
        case CommaUse::Both: break;
        }
        // Only the first index of each kind is kept; later texts of that kind change nothing.
        if (first && *first < 0)
            *first = i;
    }
    // Clear texts outrank ambiguous ones. For "1,250", "2,75", "1,5" firstEither is 0 and
    // firstDecimal is 1, so the block is Decimal and "1,250" will read as "1.250".
    if (reading.firstThousands >= 0 && reading.firstDecimal >= 0)
        reading.use = CommaUse::Both;
    else if (reading.firstThousands >= 0)
        reading.use = CommaUse::Thousands;
    else if (reading.firstDecimal >= 0)
        reading.use = CommaUse::Decimal;
    else if (reading.firstEither >= 0)
        reading.use = CommaUse::Either;
    return reading;
}

std::optional<QString> plainNumberText(QStringView text)
{
    // None also takes the Decimal path, where numberText returns a plain number unchanged and
    // refuses the rest.
    return numberText(text, commaUse(text) == CommaUse::Thousands ? CommaMeaning::Thousands : CommaMeaning::Decimal);
}

bool mayBecomeGroupedNumber(QStringView text)
{
    // The text is matched untrimmed, so a leading blank gives false, and so does a text without a
    // comma.
    return groupingInProgress().match(text).hasMatch();
}

} // namespace tablecells
