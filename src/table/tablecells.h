#pragma once

#include <QBrush>
#include <QString>
#include <QStringView>

#include <optional>

class QTableWidget;
class QTableWidgetItem;

// Cell-level rules shared by the section table and its edit commands. A section takes
// a block of six rows: name, paper X, paper Y, offset, elevation and separator.
namespace tablecells {

inline constexpr int BlockRows = 6;

enum RowKind { NameRow = 0, PaperXRow, PaperYRow, OffsetRow, ElevationRow, SeparatorRow };

inline RowKind rowKind(int row) { return RowKind(row % BlockRows); }
// Name, paper X and paper Y rows: data only in column 0.
inline bool isHeadRow(int row) { return row % BlockRows < OffsetRow; }
inline bool isPointRow(int row) { return rowKind(row) == OffsetRow || rowKind(row) == ElevationRow; }

inline constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// Solid light grey (245) of locked head cells, dark grey (190) of separator cells; one
// shared brush each, so a sheet of a million cells holds two brushes.
const QBrush &lightGrey();
const QBrush &darkGrey();

// Clears selectable, editable and enabled; the other flags stay.
void lock(QTableWidgetItem *item);
Qt::ItemFlags lockedFlags(Qt::ItemFlags flags);
// Whether the cell-kind rule locks the cell at (row, col).
bool kindRuleLocks(int row, int col);
bool isEditable(const QTableWidgetItem *item);

// The cell-kind rule: flags, background and alignment of the cell at (row, col),
// applied to an item whether or not it already sits in a table.
void applyKindRule(QTableWidgetItem *item, int row, int col);
// The look given to the rows that adding sections creates, on top of the kind rule:
// every cell aligned by its row, separator rows and head rows from column 2 light grey.
void applyAddedRowLook(QTableWidgetItem *item, int row, int col);

// The cell's text; the empty text when the cell holds no item.
QString cellText(const QTableWidget *table, int row, int col);
// Sets the text of the cell's item; a cell without an item is passed over.
void setCellText(QTableWidget *table, int row, int col, const QString &text);
// Writes a text moved by inserting or deleting cells: point cells right of column 0
// are right-aligned first.
void writeShiftedText(QTableWidget *table, int row, int col, const QString &text);

// Empty or white space only.
bool isBlank(QStringView text);
// The text without trailing white space of any kind.
QString withoutTrailingSpace(const QString &text);

// A decimal number as the cells hold it: blanks around, sign, point, exponent. Infinity
// and not-a-number are no values a section can hold, so they do not count.
bool readFiniteNumber(QStringView text, double *value = nullptr);

// What the commas of a number text, or of a block of pasted texts, show.
enum class CommaUse {
    None,      // no comma that reads as a number either way
    Thousands, // only between groups of three digits: a point after the commas, or
               // several commas ("1,250.75", "1,250,000")
    Decimal,   // only as the decimal point ("2,75", "1,5", "0,500": no group of
               // thousands starts with a lone 0)
    Either,    // either way: one comma, three digits after it, no point ("1,250")
    Both,      // a block only: some texts show thousands, others a decimal comma
};
// How the commas of a text are read once decided; None: a text with a comma is no number.
enum class CommaMeaning { None, Thousands, Decimal };

// The text as the cells hold it when its commas mean what `meaning` says. A text that
// already reads as a number stays as it stands; commas as thousands stand only in the
// whole part, between groups of three; a decimal comma stands alone, without a point.
std::optional<QString> numberText(QStringView text, CommaMeaning meaning);
// What the commas of one text show (never Both).
CommaUse commaUse(QStringView text);

// The comma rule of a block: decided over all its texts, so that a column pasted from a
// spreadsheet is read one way. Thousands and Decimal texts decide; a block with both
// reads its commas neither way; a block whose only commas are Either needs the user's
// choice.
struct BlockReading {
    CommaUse use = CommaUse::None;
    // The first text of each kind, as an index into the block; -1 when there is none.
    qsizetype firstThousands = -1;
    qsizetype firstDecimal = -1;
    qsizetype firstEither = -1;

    // How every text of the block is read; `either` decides an Either block.
    CommaMeaning meaning(CommaMeaning either) const;
};
BlockReading readBlock(const QStringList &texts);

// A number as the user types it, in the form the cells hold: the text read alone, a
// comma that may be either read as the decimal point ("1,250" gives "1.250", "2,75"
// "2.75", "1,250.75" "1250.75"). Any other shape, a comma after the point among them,
// is no number.
std::optional<QString> plainNumberText(QStringView text);
// Whether the text, which holds no point, is a whole number whose digits after the last
// comma may still grow into a group of three ("1,25", "1,250", "12,500,"): a text
// that more typing can turn from a decimal comma into thousands.
bool mayBecomeGroupedNumber(QStringView text);

} // namespace tablecells
