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

// A number as the user types or pastes it, in the form the cells hold. A text that
// already reads as a number stays as it stands. Otherwise commas decide: a comma alone
// is the decimal point ("2,75" gives "2.75"); commas before a point, or several commas,
// separate groups of three digits ("1,250.75" gives "1250.75", "1,250,000" gives
// "1250000"). Any other shape, a comma after the point among them, is no number.
std::optional<QString> plainNumberText(QStringView text);
// Whether the text, which holds no point, is a whole number whose digits after the last
// comma may still grow into a group of three ("1,25", "1,250", "12,500,"): a text
// that more typing can turn from a decimal comma into thousands.
bool mayBecomeGroupedNumber(QStringView text);

} // namespace tablecells
