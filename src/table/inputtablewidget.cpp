/*
 * Holds a sheet of cross sections in blocks of six rows, with name and paper position in column 0
 * and offset and elevation pairs running to the right. Sections are written into the cells by
 * setAllSections and read back by getAllSections, which throws SectionReadError on a point that is
 * not a number. Edits of cell texts become commands on the undo stack, while passes over many
 * cells run under an ItemPass and report the cells they touch to it. New cells are copies of
 * prebuilt items, and m_freshFrom holds the first row of untouched added items, or -1, so code
 * that changes cells with the model's signals held has to reset it.
 */
#include "table/inputtablewidget.h"

#include "base/numtext.h"
#include "table/commandspindecrease.h"
#include "table/commandspinincrease.h"
#include "table/commandtableaddrows.h"
#include "table/commandtableclearcell.h"
#include "table/commandtableclearcontents.h"
#include "table/commandtablecuttoclipboard.h"
#include "table/commandtabledeletecells.h"
#include "table/commandtableeditcell.h"
#include "table/commandtableinsertcells.h"
#include "table/commandtablepaperpositions.h"
#include "table/commandtablepastefromclipboard.h"
#include "table/commandtableremoverows.h"
#include "table/itempass.h"
#include "table/numbercelldelegate.h"
#include "table/sectionreaderror.h"
#include "table/tablecells.h"
#include "ui/dialogseam.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include <algorithm>
#include <memory>

using namespace tablecells;

// The labels of one block, indexed by row % BlockRows. updateSectionHeaders recognises a block's
// first label by the word "Section", so the first entry has to keep it.
const QStringList InputTableWidget::Row_Headers{
    QStringLiteral("Section"),       QStringLiteral("Postition on paper (X)"),
    QStringLiteral("Position on paper (Y)"), QStringLiteral("Offset from CL.(m.)"),
    QStringLiteral("Elevation(m.)"), QString()};

namespace {

const QString InsertRefusedAtName = QStringLiteral("Filled cells cannot be shift to the right.");
const QString InsertRefusedAtEdge = QStringLiteral("Filled cells cannot be shifted beyond the sheet..");

// The selection range starts in column 0 and both its top and bottom rows
// are name or paper rows: inserting would push names and positions into locked cells.
bool startsOnHeadCells(const QTableWidgetSelectionRange &range)
{
    return range.leftColumn() == 0 && isHeadRow(range.topRow()) && isHeadRow(range.bottomRow());
}

QString blockLabel(int block)
{
    return QStringLiteral("Section # ") + numtext::repr(block + 1);
}

// The looks a fresh cell item can have. Plain: the kind rule on a new item.
// Formatted: aligned by row first, as a new sheet is laid out. Added: the kind rule,
// then the look of added rows. The Ruled looks are those two after another pass of the
// kind rule (Plain is its own).
enum class Look { Plain, Formatted, Added, FormattedRuled, AddedRuled };
constexpr int LookCount = 5;

constexpr int ColumnClasses = 3;

int columnClass(int col)
{
    // Columns 0 and 1 keep a class of their own and all later ones share class 2: column 57 gives
    // min(57, 2) = 2.
    return std::min(col, ColumnClasses - 1);
}

// The fresh item of every look, row kind and column class (0, 1, 2 and up); new cells
// are copies of these. A copy shares the prototype's attribute data until its own
// text is set, which keeps a sheet of a million cells small and quick to build.
class FreshItems
{
public:
    static const FreshItems &instance()
    {
        // Built at the first call rather than at program start, then shared by every table.
        static const FreshItems items;
        return items;
    }
    // Packs the three parts into one index, the class varying fastest: Added (2), kind 3, class 1
    // gives (2 * 6 + 3) * 3 + 1 = 46. lookOf, kindOf and classOf undo it: 46 / 18 = 2, 46 / 3 % 6
    // = 3 and 46 % 3 = 1.
    static int origin(Look look, int kind, int cls) { return (int(look) * BlockRows + kind) * ColumnClasses + cls; }
    const QTableWidgetItem &at(int origin) const { return m_items[origin]; }
    // The fresh item whose data a pass of the kind rule gives an item of the origin:
    // the origin itself when the pass changes none of its data.
    int ruled(int origin) const { return m_ruled[origin]; }
    // Whether a pass of the kind rule changes the data of any fresh item of the look in
    // a row of the kind.
    bool ruleChanges(Look look, int kind) const
    {
        for (int cls = 0; cls < ColumnClasses; ++cls) {
            const int o = origin(look, kind, cls);
            if (m_ruled[o] != o)
                return true;
        }
        return false;
    }
    static Look lookOf(int origin) { return Look(origin / (BlockRows * ColumnClasses)); }
    static int kindOf(int origin) { return origin / ColumnClasses % BlockRows; }
    static int classOf(int origin) { return origin % ColumnClasses; }

private:
    FreshItems()
    {
        for (int look = 0; look < LookCount; ++look) {
            for (int kind = 0; kind < BlockRows; ++kind) {
                for (int cls = 0; cls < ColumnClasses; ++cls) {
                    const Look l = Look(look);
                    QTableWidgetItem &item = m_items[origin(l, kind, cls)];
                    // The order of these four steps matters: where two of them set the same role,
                    // the later value stays.
                    if (l == Look::Formatted || l == Look::FormattedRuled)
                        item.setTextAlignment(isHeadRow(kind) ? Centred : Right);
                    applyKindRule(&item, kind, cls);
                    if (l == Look::Added || l == Look::AddedRuled)
                        applyAddedRowLook(&item, kind, cls);
                    if (l == Look::FormattedRuled || l == Look::AddedRuled)
                        applyKindRule(&item, kind, cls);
                }
            }
        }
        // Needs all items built first, since an item is compared with one that lies later in the
        // array: the two Ruled looks come after the looks they belong to.
        for (int o = 0; o < Count; ++o) {
            const Look look = lookOf(o);
            const Look after = look == Look::Formatted ? Look::FormattedRuled
                               : look == Look::Added   ? Look::AddedRuled
                                                       : look;
            const int target = origin(after, kindOf(o), classOf(o));
            // Equal data keeps the origin itself, so applyKindRuleIfFresh copies nothing and
            // ruleChanges can answer false for the row kind.
            m_ruled[o] = sameData(m_items[o], m_items[target]) ? o : target;
        }
    }

    static bool sameData(const QTableWidgetItem &a, const QTableWidgetItem &b)
    {
        // Compares the roles below Qt::UserRole. Flags are not data and play no part here, which
        // is why applyKindRuleIfFresh works them out separately.
        for (int role = 0; role < Qt::UserRole; ++role)
            if (a.data(role) != b.data(role))
                return false;
        return true;
    }

    static constexpr int Count = LookCount * BlockRows * ColumnClasses;
    QTableWidgetItem m_items[Count];
    int m_ruled[Count];
};

// A cell item made as a copy of a fresh item. It knows which one while its data stays
// the copy's: every change of an item's data goes through setData (setText,
// setBackground, the model, the editors), which forgets it. A pass of the kind rule
// then costs no more than copying the ruled fresh item over it.
class FreshCellItem : public QTableWidgetItem
{
public:
    static constexpr int ItemType = QTableWidgetItem::UserType + 1;

    FreshCellItem(Look look, int row, int col)
        : QTableWidgetItem(ItemType), m_origin(FreshItems::origin(look, rowKind(row), columnClass(col)))
    {
        // The base assignment copies data and flags without going through setData, so m_origin
        // survives it. It does not copy the type, which the constructor has to pass on its own.
        QTableWidgetItem::operator=(FreshItems::instance().at(m_origin));
    }

    void setData(int role, const QVariant &value) override
    {
        // Any role forgets the origin, even when the value written equals the old one. From then
        // on the item goes through the full applyKindRule.
        m_origin = -1;
        QTableWidgetItem::setData(role, value);
    }

    // Gives the item, when its data is still that of a fresh item of this cell's kind
    // and class, the kind rule's result; false when it is not such an item.
    static bool applyKindRuleIfFresh(QTableWidgetItem *item, int row, int col)
    {
        // The static_cast below relies on this test, as a restored text or a cleared cell is a
        // plain QTableWidgetItem.
        if (item->type() != ItemType)
            return false;
        auto *fresh = static_cast<FreshCellItem *>(item);
        const int origin = fresh->m_origin;
        // An item keeps its origin when inserted or removed rows shift it, so kind and class are
        // checked against the cell it sits in now. Without that it could get the data of another
        // row kind.
        if (origin < 0 || FreshItems::kindOf(origin) != rowKind(row) || FreshItems::classOf(origin) != columnClass(col))
            return false;
        const int target = FreshItems::instance().ruled(origin);
        // The flags are the item's own (setFlags is not seen); the rule only locks.
        Qt::ItemFlags flags = fresh->flags();
        if (kindRuleLocks(row, col))
            flags = lockedFlags(flags);
        if (target != origin) {
            // The assignment does not notify the model; the callers report the cell to their
            // ItemPass instead.
            fresh->QTableWidgetItem::operator=(FreshItems::instance().at(target));
            fresh->m_origin = target;
        }
        // The copy above also replaced the flags with the prototype's, so the item's own are put
        // back here. The comparison spares a setFlags call, which would notify the model, when
        // nothing differs.
        if (fresh->flags() != flags)
            fresh->setFlags(flags);
        return true;
    }

private:
    int m_origin;
};
} // namespace

InputTableWidget::InputTableWidget(QUndoStack *undoStack, double ratio)
    : CellEditingTable(nullptr),
      m_undoStack(undoStack),
      m_rowHeaders(Row_Headers),
      m_clip(QApplication::clipboard()),
      m_ratio(ratio)
{
    // Any change the model reports may touch the added rows; the passes of this class
    // hold the model's signals and forget the rows themselves.
    QAbstractItemModel *sheet = model();
    const auto forget = [this] { m_freshFrom = -1; };
    connect(sheet, &QAbstractItemModel::dataChanged, this, forget);
    connect(sheet, &QAbstractItemModel::rowsInserted, this, forget);
    connect(sheet, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(sheet, &QAbstractItemModel::rowsMoved, this, forget);
    connect(sheet, &QAbstractItemModel::columnsInserted, this, forget);
    connect(sheet, &QAbstractItemModel::columnsRemoved, this, forget);
    connect(sheet, &QAbstractItemModel::columnsMoved, this, forget);
    connect(sheet, &QAbstractItemModel::modelReset, this, forget);
    connect(sheet, &QAbstractItemModel::layoutChanged, this, forget);
    InitUI(ratio);
}

InputTableWidget::~InputTableWidget()
{
    // The base class empties the model after this part of the object is gone.
    disconnect(model(), nullptr, this, nullptr);
}

void InputTableWidget::InitUI(double ratio)
{
    setRowCount(default_rows);
    setColumnCount(maximum_columns);
    formatRowsAndColumns(ratio);
}

QStringList &InputTableWidget::updateSectionHeaders(QStringList &oldrowheads)
{
    // Looks only at the first label of each block and numbers it by position, not by its old text:
    // index 12 gives block 2 and so "Section # 3". A first label without the word stays as it is.
    for (qsizetype i = 0; i < oldrowheads.size(); i += BlockRows) {
        if (oldrowheads.at(i).contains(QStringLiteral("Section")))
            oldrowheads[i] = blockLabel(int(i / BlockRows));
    }
    return oldrowheads;
}

void InputTableWidget::setBlockLabels(int blocks)
{
    QStringList labels;
    labels.reserve(qsizetype(blocks) * BlockRows);
    for (int b = 0; b < blocks; ++b)
        labels += m_rowHeaders;
    setVerticalHeaderLabels(updateSectionHeaders(labels));
}

void InputTableWidget::relabelRows()
{
    // Rounds up so that an incomplete last block is labelled too: 13 rows give (13 + 5) / 6 = 3
    // blocks.
    setBlockLabels((rowCount() + BlockRows - 1) / BlockRows);
}

void InputTableWidget::setRowHeights(int first, int last, double ratio)
{
    const int rowHeight = scaledPixels(30, ratio);
    // Stays at one pixel or more, however small the ratio. The header's minimum section size is
    // lowered to this value below, before any row height is set.
    const int separatorHeight = std::max(1, scaledPixels(10, ratio));
    // The header otherwise clamps sections to the style's minimum, about 18 pixels.
    if (verticalHeader()->minimumSectionSize() > separatorHeight)
        verticalHeader()->setMinimumSectionSize(separatorHeight);
    for (int r = first; r <= last; ++r)
        setRowHeight(r, rowKind(r) == SeparatorRow ? separatorHeight : rowHeight);
}

// Lays the sheet out from nothing: every cell gets a new item, so any text it held is gone. Call
// it before sections are written, not after.
void InputTableWidget::formatRowsAndColumns(double ratio)
{
    m_freshFrom = -1;
    setBlockLabels(rowCount() / BlockRows);

    const int columns = columnCount();
    if (columns > 0)
        setColumnWidth(0, scaledPixels(200, ratio));
    const int pointWidth = scaledPixels(75, ratio);
    for (int c = 1; c < columns; ++c)
        setColumnWidth(c, pointWidth);

    setRowHeights(0, rowCount() - 1, ratio);

    {
        // The braces end the pass, and with it the hold on the model's signals, before the focus
        // and the current cell are set.
        ItemPass pass(this);
        const int rows = rowCount();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                setItem(r, c, new FreshCellItem(Look::Formatted, r, c));
                pass.changed(r, c);
            }
        }
    }

    const QFont font = programFont();
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    setFont(font);

    setStyleSheet(tableHeaderStyleSheet());
    setFocus();
    setCurrentCell(0, 0);
}

void InputTableWidget::resetAttributesAllCells()
{
    // Rows of untouched added items keep all but the data that the rule changes.
    const int fresh = m_freshFrom;
    // Copied to a local first and then cleared, because after this pass the rows may hold ruled
    // items and no longer count as untouched added ones.
    m_freshFrom = -1;
    ItemPass pass(this);
    const int rows = rowCount();
    const int columns = columnCount();
    // Skipped rows report nothing to the pass; if every row were skipped, this would be the one
    // cell it hears of.
    if (rows > 0 && columns > 0)
        pass.changed(0, 0);
    for (int r = 0; r < rows; ++r) {
        // Untouched added items got the kind rule, locks included, when they were built. Their row
        // can be passed over when another pass would change the data of none of its column
        // classes.
        if (fresh >= 0 && r >= fresh && !FreshItems::instance().ruleChanges(Look::Added, rowKind(r)))
            continue;
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem *held = item(r, c);
            if (held) {
                // The quick way serves items that are still copies of a fresh one. False means
                // that the item was touched or is of another type, and the full rule then runs on
                // it in place.
                if (!FreshCellItem::applyKindRuleIfFresh(held, r, c))
                    applyKindRule(held, r, c);
            } else {
                setItem(r, c, new FreshCellItem(Look::Plain, r, c));
            }
            pass.changed(r, c);
        }
    }
}

// Applies the kind rule as resetAttributesAllCells does, but visits every row and leaves a cell
// without an item as it is.
void InputTableWidget::disableAllRanges()
{
    m_freshFrom = -1;
    ItemPass pass(this);
    const int rows = rowCount();
    const int columns = columnCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (QTableWidgetItem *held = item(r, c)) {
                if (!FreshCellItem::applyKindRuleIfFresh(held, r, c))
                    applyKindRule(held, r, c);
                pass.changed(r, c);
            }
        }
    }
}

// Replaces the items from startrow down with Plain ones and keeps no texts. The rows do not count
// as added ones afterwards, so m_freshFrom stays -1.
void InputTableWidget::disableDefinedRanges(int startrow)
{
    fillFreshRows(startrow, false);
}

// Gives every cell from startrow to the last row a new item in place of the one it held. saved has
// one text list per row counted from startrow: with startrow 12, row 14 takes entry 2. Rows past
// its end, columns past a list's end and null texts get fresh items.
void InputTableWidget::fillFreshRows(int startrow, bool addedLook, const QList<QStringList> *saved)
{
    const Look look = addedLook ? Look::Added : Look::Plain;
    const int first = std::max(0, startrow);
    m_freshFrom = -1;
    {
        ItemPass pass(this);
        const int rows = rowCount();
        const int columns = columnCount();
        for (int r = first; r < rows; ++r) {
            const QStringList *texts = nullptr;
            if (saved && r - startrow < saved->size())
                texts = &saved->at(r - startrow);
            for (int c = 0; c < columns; ++c) {
                QTableWidgetItem *item = nullptr;
                // Tests for null because savedRowTexts fills the gaps between texts with null
                // strings.
                if (texts && c < texts->size() && !texts->at(c).isNull()) {
                    // A saved text comes back as a plain item with its kind's flags and
                    // the added rows' look.
                    item = new QTableWidgetItem(texts->at(c));
                    applyKindRule(item, r, c);
                    if (addedLook)
                        applyAddedRowLook(item, r, c);
                } else {
                    item = new FreshCellItem(look, r, c);
                }
                setItem(r, c, item);
                pass.changed(r, c);
            }
        }
    }
    // Only rows made wholly of Added copies may be skipped later, so restored texts rule it out.
    // It is set after the pass has ended, so that a change reported at its end cannot reset it.
    if (addedLook && !saved)
        m_freshFrom = first;
}

// Collects the texts from startrow down in the form fillFreshRows takes back. A list ends at its
// row's last text, with null strings in the gaps: cells "", "5", "", "7", "" give null, "5", null,
// "7". An empty row between filled ones keeps an empty list so that positions still match rows;
// empty rows at the end are dropped.
QList<QStringList> InputTableWidget::savedRowTexts(int startrow) const
{
    QList<QStringList> saved;
    qsizetype used = 0;
    const int rows = rowCount();
    const int columns = columnCount();
    for (int r = std::max(0, startrow); r < rows; ++r) {
        QStringList &texts = saved.emplace_back();
        for (int c = 0; c < columns; ++c) {
            const QString text = cellText(this, r, c);
            if (text.isEmpty())
                continue;
            // A point typed behind an empty cell is the user's too: every cell counts.
            while (texts.size() < c)
                texts.append(QString());
            texts.append(text);
        }
        if (!texts.isEmpty())
            used = saved.size();
    }
    saved.resize(used);
    return saved;
}

// Sections -------------------------------------------------------------------------

void InputTableWidget::setAllSections(const CrossSectionList &sections)
{
    // Has to come first: it puts an item into every cell that lacks one, and the setters below
    // write only into items that exist.
    resetAttributesAllCells();
    m_freshFrom = -1;
    ItemPass pass(this);
    for (qsizetype n = 0; n < sections.size(); ++n) {
        // A null entry is passed over but still uses up its block, so the third section goes to
        // block 2 even when the second is null.
        if (sections.at(n))
            setGridSection(int(n), *sections.at(n), pass);
    }
}

void InputTableWidget::setGridSection(int numsec, const CrossSection &section, ItemPass &pass)
{
    setSectionName(numsec, section.sectionName(), pass);
    setPaperPos(numsec, section, pass);
    setSectionPoints(numsec, section, pass);
}

void InputTableWidget::setSectionName(int nums, const QString &name, ItemPass &pass)
{
    const int row = nums * BlockRows + NameRow;
    if (QTableWidgetItem *cell = item(row, 0)) {
        // getSectionName trims as well, so spaces around a name are lost on the way through the
        // sheet.
        cell->setText(name.trimmed());
        pass.changed(row, 0);
    }
}

void InputTableWidget::setPaperPos(int nums, const CrossSection &sec, ItemPass &pass)
{
    const int row = nums * BlockRows + PaperXRow;
    QTableWidgetItem *xCell = item(row, 0);
    if (!xCell)
        return;
    // The position may hold fewer than two values; a missing one leaves its cell's text alone.
    // Values after the second have no row here.
    const PaperPosition &pos = sec.paperPos();
    if (pos.size() > 0)
        xCell->setText(numtext::repr(pos.at(0)));
    if (pos.size() > 1) {
        if (QTableWidgetItem *yCell = item(row + 1, 0))
            yCell->setText(numtext::repr(pos.at(1)));
    }
    pass.changed(row, 0);
}

void InputTableWidget::setSectionPoints(int nums, const CrossSection &sec, ItemPass &pass)
{
    const int row = nums * BlockRows + OffsetRow;
    const SectionPoints &points = sec.sectionPoints();
    const int columns = columnCount();
    // Point p goes to column p. Points beyond the last column are not written, and a point with
    // fewer than two values leaves its column as it was.
    for (qsizetype p = 0; p < points.size() && p < columns; ++p) {
        const SectionPoint &point = points.at(p);
        if (point.size() >= 2)
            setItemGridPoints(row, int(p), point.at(0), point.at(1), pass);
    }
}

void InputTableWidget::setItemGridPoints(int row, int col, double offset, double elev, ItemPass &pass)
{
    QTableWidgetItem *offsetCell = item(row, col);
    if (!offsetCell)
        return;
    offsetCell->setText(numtext::fixed(offset, 3));
    if (QTableWidgetItem *elevationCell = item(row + 1, col))
        elevationCell->setText(numtext::fixed(elev, 3));
    pass.changed(row, col);
}

// Reads the blocks in order. An error in one of them leaves as an exception, so the caller gets
// all numsec sections or none; a count of 0 gives an empty list.
CrossSectionList InputTableWidget::getAllSections(int numsec) const
{
    CrossSectionList sections;
    for (int i = 0; i < numsec; ++i)
        sections.append(getSection(i));
    return sections;
}

CrossSectionPtr InputTableWidget::getSection(int num) const
{
    // Counts whole blocks only: 15 rows give 2, so block 1 is the last that can be read and asking
    // for block 2 throws.
    const int blocks = rowCount() / BlockRows;
    if (num >= blocks)
        throw SectionReadError(num, -1, QString(),
                               QStringLiteral("%1 is not in the table: it holds %2 sections.")
                                   .arg(blockLabel(num), numtext::repr(blocks)));
    return std::make_shared<CrossSection>(num, getSectionName(num), getPaperPos(num), getSectionPoints(num));
}

namespace {

[[noreturn]] void throwMissingCell(int block, int row)
{
    // Taking row % BlockRows lets a caller pass a bare row kind, as getSectionName does, or a row
    // of the sheet, as getPaperPos does: row 13 gives label 1.
    throw SectionReadError(block, 0, QString(),
                           QStringLiteral("%1: the cell \"%2\" is missing.")
                               .arg(blockLabel(block), InputTableWidget::Row_Headers.at(row % BlockRows)));
}

} // namespace

QString InputTableWidget::getSectionName(int num) const
{
    const QTableWidgetItem *cell = item(num * BlockRows + NameRow, 0);
    if (!cell)
        throwMissingCell(num, NameRow);
    return cell->text().trimmed();
}

PaperPosition InputTableWidget::getPaperPos(int num) const
{
    PaperPosition pos;
    for (int row : {num * BlockRows + PaperXRow, num * BlockRows + PaperYRow}) {
        const QTableWidgetItem *cell = item(row, 0);
        if (!cell)
            throwMissingCell(num, row);
        double value = 0.0;
        // Text that cannot be read as a finite number counts as 0.0 here, where getSectionPoints
        // would throw. Only a missing item is an error for a paper position.
        if (!readFiniteNumber(cell->text(), &value))
            value = 0.0;
        pos.append(value);
    }
    pos.append(0.0);
    return pos;
}

SectionPoints InputTableWidget::getSectionPoints(int num) const
{
    SectionPoints points;
    const int offsetRow = num * BlockRows + OffsetRow;
    const int columns = columnCount();
    for (int j = 0; j < columns; ++j) {
        const QTableWidgetItem *offsetCell = item(offsetRow, j);
        const QTableWidgetItem *elevationCell = item(offsetRow + 1, j);
        // A column that lacks either item is passed over, whereas a blank text in an existing pair
        // ends the section. With elevations all filled and offsets 0, 5, blank, 9, two points are
        // read and the 9 is left out. unreadValues repeats this rule to find such leftovers, so
        // the two have to change together.
        if (!offsetCell || !elevationCell)
            continue;
        const QString offsetText = offsetCell->text();
        const QString elevationText = elevationCell->text();
        if (isBlank(offsetText) || isBlank(elevationText))
            break;
        const auto read = [&](const QString &text, int row) {
            double value = 0.0;
            if (!readFiniteNumber(text, &value))
                throw SectionReadError(num, j, text,
                                       QStringLiteral("%1: \"%2\" is not a number.").arg(cellPlace(row, j), text));
            return value;
        };
        const double offset = read(offsetText, offsetRow);
        const double elevation = read(elevationText, offsetRow + 1);
        points.append(SectionPoint{offset, elevation, 0.0});
    }
    return points;
}

QList<InputTableWidget::UnreadColumns> InputTableWidget::unreadValues(int numsec) const
{
    QList<UnreadColumns> found;
    // Blocks beyond the sheet are left out of the search, where getSection would throw for them.
    const int blocks = std::min(numsec, rowCount() / BlockRows);
    const int columns = columnCount();
    for (int num = 0; num < blocks; ++num) {
        const int offsetRow = num * BlockRows + OffsetRow;
        UnreadColumns unread;
        // True while getSectionPoints would still be reading. With elevations all filled and
        // offsets 0, 5, blank, 9, columns 0 and 1 pass as read, column 2 ends the reading, and
        // columns 2 and 3 are listed because each holds a text.
        bool reading = true;
        for (int j = 0; j < columns; ++j) {
            const QTableWidgetItem *offsetCell = item(offsetRow, j);
            const QTableWidgetItem *elevationCell = item(offsetRow + 1, j);
            const bool offsetBlank = !offsetCell || isBlank(offsetCell->text());
            const bool elevationBlank = !elevationCell || isBlank(elevationCell->text());
            // Reading passes over a column without its two items and stops at a blank.
            if (reading && offsetCell && elevationCell) {
                if (!offsetBlank && !elevationBlank)
                    continue;
                reading = false;
            }
            // One filled cell is enough to list the column, including one whose other item is
            // missing.
            if (!offsetBlank || !elevationBlank)
                unread.columns.append(j);
        }
        if (unread.columns.isEmpty())
            continue;
        unread.section = num;
        unread.label = blockLabel(num);
        if (const QTableWidgetItem *nameCell = item(num * BlockRows + NameRow, 0))
            unread.name = nameCell->text().trimmed();
        found.append(unread);
    }
    return found;
}

// Builds the command without running it, or returns null when every cell already shows its new
// text. A parent given here owns the command; without one the caller has to push or delete it.
QUndoCommand *InputTableWidget::paperPosCommand(int rows, int cols, const QList<QList<QPointF>> &orgcls,
                                               QUndoCommand *parent)
{
    QList<CommandTablePaperPositions::Cell> cells;
    // Numbers the positions across all columns of orgcls, one block each. If the first column
    // supplies three, the second position of the next one has k = 4 and goes to rows 25 and 26. A
    // column shorter than rows uses up only as many blocks as it has positions.
    int k = 0;
    for (int i = 0; i < cols && i < orgcls.size(); ++i) {
        const QList<QPointF> &column = orgcls.at(i);
        for (int j = 0; j < rows && j < column.size(); ++j, ++k) {
            // Leaves the inner loop only, but k stays past the last block, so each remaining
            // column stops here at once.
            if (k * BlockRows > rowCount() - 1)
                break;
            const QPointF &position = column.at(j);
            const int row = k * BlockRows + PaperXRow;
            for (const auto &[cellRow, text] : {std::pair{row, paperPosText(position.x())},
                                                std::pair{row + 1, paperPosText(position.y())}}) {
                const QString before = cellText(this, cellRow, 0);
                if (before != text)
                    cells.append({cellRow, before, text});
            }
        }
    }
    if (cells.isEmpty())
        return nullptr;
    return new CommandTablePaperPositions(this, cells, parent);
}

void InputTableWidget::updatePaperPos(int rows, int cols, const QList<QList<QPointF>> &orgcls)
{
    if (QUndoCommand *command = paperPosCommand(rows, cols, orgcls)) {
        // Cleared before the push, because push() runs the command at once and writes texts into
        // rows that may still count as untouched.
        m_freshFrom = -1;
        m_undoStack->push(command);
    }
}

QString InputTableWidget::paperPosText(double millimetres)
{
    // The sheet shows a tenth of the given value: 125 is formatted as 12.5.
    return numtext::fixed(millimetres / 10.0, 2, 4);
}

QString InputTableWidget::cellPlace(int row, int col)
{
    // Row 9, column 0 reads "Section # 2, Offset from CL.(m.) column 1": 9 / 6 = 1 is the block, 9
    // % 6 = 3 the label, and the column counts from 1.
    return QStringLiteral("%1, %2 column %3")
        .arg(blockLabel(row / BlockRows), Row_Headers.at(row % BlockRows), numtext::repr(col + 1));
}

// Sections added and removed --------------------------------------------------------

void InputTableWidget::addRows(QLineEdit *lineWidget, int numsec, std::unique_ptr<QUndoCommand> companion)
{
    // All checks come before the macro is opened, so a refusal leaves the stack untouched and
    // companion is deleted with its pointer. The parse serves only to test that the field holds a
    // whole number.
    std::int64_t shown = 0;
    if (!lineWidget || numsec < 1 || !numtext::tryParseInt(lineWidget->text(), &shown))
        return;
    // The macro joins the field, the rows and the companion into one undo step. Undo runs them in
    // reverse, so the companion is taken back before the rows go.
    m_undoStack->beginMacro(QStringLiteral("Add section"));
    m_undoStack->push(new CommandSpinIncrease(lineWidget, numsec));
    m_undoStack->push(new CommandTableAddRows(this, numsec));
    // The stack owns what is pushed on it, so the pointer has to let go.
    if (companion)
        m_undoStack->push(companion.release());
    m_undoStack->endMacro();
}

void InputTableWidget::removeRows(QLineEdit *lineWidget, int numsec, std::unique_ptr<QUndoCommand> companion)
{
    // At least one section must remain: with 18 rows, numsec 2 is accepted and 3 is refused, as 18
    // / 6 = 3.
    std::int64_t shown = 0;
    if (!lineWidget || numsec < 1 || numsec >= rowCount() / BlockRows
        || !numtext::tryParseInt(lineWidget->text(), &shown))
        return;
    m_undoStack->beginMacro(QStringLiteral("Remove section"));
    m_undoStack->push(new CommandSpinDecrease(lineWidget, numsec));
    m_undoStack->push(new CommandTableRemoveRows(this, numsec));
    if (companion)
        m_undoStack->push(companion.release());
    m_undoStack->endMacro();
}

// Edit commands ---------------------------------------------------------------------

void InputTableWidget::pushCellCommand(QUndoCommand *command)
{
    // push() takes ownership and runs the command's redo() at once, so the signal goes out after
    // the step has been applied.
    m_undoStack->push(command);
    emit needsaveevent(1);
}

void InputTableWidget::copyToClipboard()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    // Only the first selected range is copied. Tabs separate the cells and a newline ends every
    // row, the last one too: two by two cells give a, tab, b, newline, c, tab, d, newline.
    const QTableWidgetSelectionRange &range = ranges.first();
    QString text;
    for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
        for (int c = range.leftColumn(); c <= range.rightColumn(); ++c) {
            text += cellText(this, r, c);
            text += c == range.rightColumn() ? QLatin1Char('\n') : QLatin1Char('\t');
        }
    }
    m_clip->setText(text);
}

void InputTableWidget::pasteFromClipboard()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    // A refused or declined paste, or one that writes only what the cells hold, changes
    // nothing and leaves no undo step.
    auto command = std::make_unique<CommandTablePasteFromClipboard>(this, ranges, QStringLiteral("Paste"));
    // changesAnyCell is asked only once confirm has agreed. On either refusal the unique_ptr
    // deletes the command, which the stack has not seen yet.
    if (!command->confirm() || !command->changesAnyCell())
        return;
    pushCellCommand(command.release());
}

void InputTableWidget::cutToClipboard()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    pushCellCommand(new CommandTableCutToClipboard(this, ranges, QStringLiteral("Cut")));
}

void InputTableWidget::clearSelectedContents()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    pushCellCommand(new CommandTableClearContents(this, ranges, QStringLiteral("Clear contents")));
}

void InputTableWidget::insertCells()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange &range = ranges.first();
    if (startsOnHeadCells(range)) {
        dialogs().information(this, QStringLiteral("Information"), InsertRefusedAtName);
        return;
    }
    const int n = range.columnCount();
    auto command = std::make_unique<CommandTableInsertCells>(this, ranges, QStringLiteral("Insert cells"));
    // On a sheet of 100 columns, a range starting at column 90 may be 8 wide (90 + 8 + 1 = 99) but
    // not 9, which reaches 100. The command is built beforehand because fitsOnSheet is asked of
    // it.
    if (range.leftColumn() + n + 1 >= columnCount() || !command->fitsOnSheet()) {
        dialogs().information(this, QStringLiteral("Information"), InsertRefusedAtEdge);
        return;
    }
    pushCellCommand(command.release());
}

void InputTableWidget::deleteCells()
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    // A range of head cells is only cleared, nothing is shifted. clearSelectedContents reads the
    // selection again and pushes its own step, so the return is needed to keep a second one from
    // following.
    if (startsOnHeadCells(ranges.first())) {
        clearSelectedContents();
        return;
    }
    pushCellCommand(new CommandTableDeleteCells(this, ranges, QStringLiteral("Delete cells")));
}

// Menu and keys ---------------------------------------------------------------------

void InputTableWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Only the latest menu is kept: the one before goes with its actions.
    if (m_menu)
        m_menu->deleteLater();
    // The list holds QPointers, so an action destroyed in the meantime reads as null and is not
    // deleted twice.
    for (const QPointer<QAction> &action : std::as_const(m_menuActions)) {
        if (action)
            action->deleteLater();
    }
    m_menuActions.clear();

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("menu"));
    struct Entry {
        const char *name;
        QString text;
        QString icon;
        QString shortcut;
        void (InputTableWidget::*slot)();
    };
    const Entry entries[] = {
        {"cut2ClipboardAction", QStringLiteral("Cu&t"), QStringLiteral(":cut-128.png"), QStringLiteral("Ctrl+X"),
         &InputTableWidget::cutToClipboard},
        {"copy2ClipboardAction", QStringLiteral("&Copy"), QStringLiteral(":copy-128.png"), QStringLiteral("Ctrl+C"),
         &InputTableWidget::copyToClipboard},
        {"pasteFromClipboardAction", QStringLiteral("&Paste"), QStringLiteral(":paste-128.png"),
         QStringLiteral("Ctrl+V"), &InputTableWidget::pasteFromClipboard},
        {"insertCellsAction", QStringLiteral("Insert..."), {}, {}, &InputTableWidget::insertCells},
        {"deleteCellsAction", QStringLiteral("Delete..."), {}, {}, &InputTableWidget::deleteCells},
        {"clearContentsAction", QStringLiteral("Clear contents"), {}, {}, &InputTableWidget::clearSelectedContents},
    };
    for (const Entry &entry : entries) {
        // The table is the parent of the actions, not the menu, so deleting a menu does not delete
        // them. That is why they are kept in m_menuActions and removed one by one above.
        auto *action = entry.icon.isEmpty() ? new QAction(entry.text, this)
                                            : new QAction(QIcon(entry.icon), entry.text, this);
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this, entry.slot);
        if (!entry.shortcut.isEmpty())
            action->setShortcut(QKeySequence(entry.shortcut));
        m_menu->addAction(action);
        m_menuActions.append(action);
        if (entry.slot == &InputTableWidget::pasteFromClipboard)
            m_menu->addSeparator();
    }

    // The menu and its actions are built on every call but shown only over an editable cell.
    // itemAt gives null where there is no item, and isEditable receives that null.
    const QTableWidgetItem *under = itemAt(event->pos());
    if (isEditable(under))
        m_menu->popup(QCursor::pos());
}

void InputTableWidget::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // An editor that belongs to no valid cell is not passed on; commitData makes the same test.
    if (editorCell(editor).isValid())
        QTableWidget::closeEditor(editor, hint);
}

void InputTableWidget::commitData(QWidget *editor)
{
    const QModelIndex index = editorCell(editor);
    if (!index.isValid())
        return;
    const int row = index.row();
    const int col = index.column();
    // Has to be read before the base class commits, since that call overwrites the cell's text.
    const QString before = cellText(this, row, col);
    {
        // The step reports the change; the commit itself stays quiet.
        ItemPass quiet(this);
        QTableWidget::commitData(editor);
    }
    const QString after = cellText(this, row, col);
    // An edit that ends with the same text leaves no undo step. Otherwise push() runs redo() at
    // once, on a cell that already holds the new text.
    if (after != before)
        m_undoStack->push(new CommandTableEditCell(this, row, col, before, after));
}

void InputTableWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Delete) {
        // Works on the current cell alone, however many are selected; clearSelectedContents is the
        // way to clear ranges. Without a current item the key does nothing.
        if (const QTableWidgetItem *current = currentItem()) {
            if (!current->text().isEmpty()) {
                m_undoStack->push(new CommandTableClearCell(this, currentRow(), currentColumn()));
            } else {
                // No text to lose: the cell only gets its plain item, and nothing is
                // reported as changed.
                m_freshFrom = -1;
                ItemPass quiet(this);
                setItem(currentRow(), currentColumn(), new QTableWidgetItem);
            }
        }
        return;
    }
    // With Ctrl held no key gets to the base class: three act on the clipboard and the others are
    // dropped, so its own Ctrl+A does not run. Only the Ctrl flag is tested, so Ctrl+Shift+V
    // pastes too.
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_V)
            pasteFromClipboard();
        else if (key == Qt::Key_C)
            copyToClipboard();
        else if (key == Qt::Key_X)
            cutToClipboard();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
