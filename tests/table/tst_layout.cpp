/*
 * Checks how the sheet is laid out: block structure, sizes, fonts, header labels, and the flags,
 * background and alignment of its cells. A block is six rows, so the row index modulo 6 tells the
 * row kind throughout. Cell attributes are turned into short texts by one helper and compared with
 * a table of expected kinds by another; a third compares two whole tables item by item. The
 * attribute passes are run on new, emptied, resized and edited tables, and the last test saves
 * pictures of a filled sheet.
 */
#include "tablefixture.h"

#include "common/icons/images_rc.h"
#include "table/editgrounddoubledelegate.h"
#include "ui/programlook.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// A cell's attributes as one comparable text: "input"/"locked", background grey level
// or "-", alignment as "C" (centred), "R" (right) or "-" (none of its own).
QString attributes(const QTableWidgetItem *item)
{
    // clearContents and new rows leave cells without items, so a missing item gets a text of its
    // own and shows up as a mismatch instead of a null access.
    if (!item)
        return QStringLiteral("<no item>");
    // "locked" needs all three flags absent and "input" needs all three present. A cell with just
    // some of them, such as enabled only, is "mixed" and matches neither. Further flags, such as
    // user checkable, do not change the outcome.
    const bool locked = !(item->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
    const bool input = item->flags().testFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QString out = input ? QStringLiteral("input") : locked ? QStringLiteral("locked") : QStringLiteral("mixed");
    // An item without a background of its own returns a brush with no pattern, written "-". A
    // solid brush counts as grey only if red, green and blue are equal, so QColor(245, 245, 245)
    // gives "245" and a coloured one gives "odd".
    const QBrush brush = item->background();
    out += QLatin1Char(' ');
    if (brush.style() == Qt::NoBrush)
        out += QLatin1Char('-');
    else if (brush.style() == Qt::SolidPattern && brush.color().red() == brush.color().green()
             && brush.color().green() == brush.color().blue())
        out += QString::number(brush.color().red());
    else
        out += QStringLiteral("odd");
    // The comparison is exact: a cell with AlignRight but no vertical part is "odd", not "R". An
    // item that was never given an alignment returns 0.
    const int align = item->textAlignment();
    out += QLatin1Char(' ');
    if (align == int(Qt::AlignHCenter | Qt::AlignVCenter))
        out += QLatin1Char('C');
    else if (align == int(Qt::AlignRight | Qt::AlignVCenter))
        out += QLatin1Char('R');
    else if (align == 0)
        out += QLatin1Char('-');
    else
        out += QStringLiteral("odd");
    return out;
}

// Expected attributes by row kind, for column 0, column 1 and columns 2 and up.
using KindTable = QList<QStringList>;

// Samples five columns per row instead of all thousand; the two ends and the middle are enough to
// see a pass that stops early. QFAIL returns from this helper only, so the calling test runs on
// with the failure recorded.
void compareKinds(const InputTableWidget &table, int firstRow, const KindTable &expected)
{
    for (int r = firstRow; r < table.rowCount(); ++r) {
        for (int c : {0, 1, 2, 500, 999}) {
            // Row 17, column 500 looks up entry 17 % 6 = 5, the separator, and index min(500, 2) =
            // 2, the text for columns 2 and up.
            const QString want = expected.at(r % 6).at(std::min(c, 2));
            const QString got = attributes(table.item(r, c));
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("cell (%1, %2): %3, expected %4").arg(r).arg(c).arg(got, want)));
        }
    }
}

// One entry per row kind, in block order: three head rows with an input cell in column 0 only, two
// point rows that are input throughout, and the separator, locked from its first column.
const KindTable FormattedKinds{
    {"input - C", "locked 245 C", "locked 245 C"},
    {"input - C", "locked 245 C", "locked 245 C"},
    {"input - C", "locked 245 C", "locked 245 C"},
    {"input - R", "input - R", "input - R"},
    {"input - R", "input - R", "input - R"},
    {"locked 190 R", "locked 190 R", "locked 190 R"},
};

// Every role a cell item of the sheet may hold.
constexpr int LastRole = Qt::StatusTipRole + Qt::UserRole;

// The first cell where two tables' items differ in flags or any data, or "".
QString firstDifference(const InputTableWidget &a, const InputTableWidget &b)
{
    // Equal sizes are required first, since the loops below take their bounds from the first table
    // alone.
    if (a.rowCount() != b.rowCount() || a.columnCount() != b.columnCount())
        return QStringLiteral("sizes");
    for (int r = 0; r < a.rowCount(); ++r) {
        for (int c = 0; c < a.columnCount(); ++c) {
            const QTableWidgetItem *x = a.item(r, c);
            const QTableWidgetItem *y = b.item(r, c);
            // Has to come before the items are read. Two missing items count as equal; a missing
            // item on one side only is a difference.
            if (!x || !y) {
                if (x != y)
                    return QStringLiteral("(%1, %2) item").arg(r).arg(c);
                continue;
            }
            if (x->flags() != y->flags())
                return QStringLiteral("(%1, %2) flags").arg(r).arg(c);
            // Runs over roles 0 to 260, as StatusTipRole is 4 and UserRole 256, so data stored
            // under user roles within that span is compared too.
            for (int role = 0; role <= LastRole; ++role)
                if (x->data(role) != y->data(role))
                    return QStringLiteral("(%1, %2) role %3").arg(r).arg(c).arg(role);
        }
    }
    return {};
}

// Counts cells that lack the editable flag, which includes "mixed" ones. It reads the items
// without a null check, so the table must have an item in every cell.
int countLocked(const InputTableWidget &table)
{
    int locked = 0;
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (!(table.item(r, c)->flags() & Qt::ItemIsEditable))
                ++locked;
    return locked;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once per row.
class TestLayout : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the first test, so the icons are registered before a
    // table is built.
    void initTestCase() { registerQuilletIcons(); }
    void newTableIsSixEmptyBlocks();
    void sizesFollowTheRatio_data();
    void sizesFollowTheRatio();
    void fontAndHeaderStyle();
    void newTableCellKinds();
    void resetAfterItemsRemoved();
    void disableDefinedRangesFromARow();
    void attributePassesOnAnEmptyTable();
    void attributePassesAlikeOnEveryItem_data();
    void attributePassesAlikeOnEveryItem();
    void reformatEmptiesEveryCell();
    void sectionHeaderLabels_data();
    void sectionHeaderLabels();
    void pictures_data();
    void pictures();
};

void TestLayout::newTableIsSixEmptyBlocks()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    QCOMPARE(table.rowCount(), 36);
    QCOMPARE(table.numRows(), 36);
    // Read once more by name through the property system, which fails if the property is no longer
    // declared on the class.
    QCOMPARE(table.property("numRows").toInt(), 36);
    QCOMPARE(table.columnCount(), 1000);
    QCOMPARE(table.parentWidget(), nullptr);
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(table.currentColumn(), 0);
    for (int r = 0; r < 36; ++r) {
        const QString label = table.verticalHeaderItem(r) ? table.verticalHeaderItem(r)->text() : QString("<none>");
        // Row 6 starts the second block and reads "Section # 2" (6 / 6 + 1); row 7 repeats the
        // header text at index 1.
        const QString expected = r % 6 == 0 ? QStringLiteral("Section # %1").arg(r / 6 + 1)
                                            : InputTableWidget::Row_Headers.at(r % 6);
        QCOMPARE(label, expected);
    }
    QCOMPARE(InputTableWidget::Row_Headers.at(1), QStringLiteral("Postition on paper (X)"));
    // Columns are indexed from 0 but labelled from 1.
    QCOMPARE(table.model()->headerData(999, Qt::Horizontal).toString(), QStringLiteral("1000"));
    for (int r = 0; r < 36; ++r)
        for (int c = 0; c < 1000; ++c)
            QVERIFY(table.item(r, c) && table.item(r, c)->text().isEmpty());
}

void TestLayout::sizesFollowTheRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("nameWidth");
    QTest::addColumn<int>("pointWidth");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("separatorHeight");
    QTest::newRow("1.0") << 1.0 << 200 << 75 << 30 << 10;
    QTest::newRow("2.0") << 2.0 << 400 << 150 << 60 << 20;
    // 75 * 0.9 is 67.5 and becomes 67, so the width is cut to a whole number and not rounded up to
    // 68. The other three sizes come out whole.
    QTest::newRow("0.9, fraction dropped") << 0.9 << 180 << 67 << 27 << 9;
}

void TestLayout::sizesFollowTheRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, nameWidth);
    QFETCH(int, pointWidth);
    QFETCH(int, rowHeight);
    QFETCH(int, separatorHeight);
    TableFixture f(ratio);
    InputTableWidget &table = *f.table;
    // The checks on viewport positions below are meant for the sheet as displayed, so the window
    // has to be exposed first.
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.columnWidth(0), nameWidth);
    for (int c : {1, 2, 500, 999})
        QCOMPARE(table.columnWidth(c), pointWidth);
    for (int r = 0; r < 36; ++r)
        QCOMPARE(table.rowHeight(r), r % 6 == 5 ? separatorHeight : rowHeight);
    // Separator rows really take their height on screen.
    QCOMPARE(table.rowViewportPosition(6) - table.rowViewportPosition(5), separatorHeight);
    // The distance between the tops of rows 4 and 5 is the height of row 4, an ordinary row, for
    // comparison with the separator.
    QCOMPARE(table.rowViewportPosition(5) - table.rowViewportPosition(4), rowHeight);
}

void TestLayout::fontAndHeaderStyle()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    // Compared with programFont() instead of a fixed family name, so the test follows the
    // program's font when that changes.
    QCOMPARE(table.font().family(), programFont().family());
    QCOMPARE(table.font().pointSize(), 8);
    QCOMPARE(table.horizontalHeader()->font().pointSize(), 8);
    QCOMPARE(table.verticalHeader()->font().pointSize(), 8);
    QCOMPARE(table.styleSheet(), tableHeaderStyleSheet());
    QVERIFY(table.styleSheet().startsWith("QHeaderView::section:horizontal{\n"));
}

void TestLayout::newTableCellKinds()
{
    TableFixture f;
    compareKinds(*f.table, 0, FormattedKinds);
    // Per block: the separator's first cell and four rows of 999 locked cells.
    QCOMPARE(countLocked(*f.table), 23982);
}

void TestLayout::resetAfterItemsRemoved()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    table.item(0, 0)->setText("KM 0+000");
    // Deletes the items but keeps the rows, columns and headers, so the pass that follows has to
    // make new items.
    table.clearContents();
    QVERIFY(!table.item(0, 0));
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    table.resetAttributesAllCells();
    // A lower bound only: the test asks that the pass signals a change, not how often.
    QVERIFY(changed.count() >= 1);
    // The remade cells have the flags and greys of a formatted table but not its alignments.
    // Column 0 is aligned in the head and point rows, while in the separator row it is the other
    // columns that are. Comparing with FormattedKinds would therefore fail.
    compareKinds(table, 0,
                 {{"input - C", "locked 245 -", "locked 245 -"},
                  {"input - C", "locked 245 -", "locked 245 -"},
                  {"input - C", "locked 245 -", "locked 245 -"},
                  {"input - R", "input - -", "input - -"},
                  {"input - R", "input - -", "input - -"},
                  {"locked 190 -", "locked 190 R", "locked 190 R"}});
    QCOMPARE(f.text(0, 0), QString());
    // A locked cell stays locked, with its text, through another pass.
    table.item(1, 3)->setText("kept");
    table.resetAttributesAllCells();
    QCOMPARE(attributes(table.item(1, 3)), QStringLiteral("locked 245 -"));
    QCOMPARE(f.text(1, 3), QStringLiteral("kept"));
}

void TestLayout::disableDefinedRangesFromARow()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    // Cuts the 36 rows down to two blocks, so that one block lies before the start row and one
    // after it.
    table.setRowCount(12);
    f.fill(3, 0, {"1.000", "2.000"});
    f.fill(9, 0, {"3.000", "4.000"});
    table.item(6, 0)->setText("B");
    // Rows from 6 on lose their texts and get fresh attributes; the first block must keep its
    // texts.
    table.disableDefinedRanges(6);
    QCOMPARE(f.texts(3, 0, 2), QStringList({"1.000", "2.000"}));
    QCOMPARE(f.text(6, 0), QString());
    QCOMPARE(f.texts(9, 0, 2), QStringList({"", ""}));
    // Row 6 is a name row and row 11 a separator row, by their index in the table.
    QCOMPARE(attributes(table.item(6, 0)), QStringLiteral("input - C"));
    QCOMPARE(attributes(table.item(6, 1)), QStringLiteral("locked 245 -"));
    QCOMPARE(attributes(table.item(11, 0)), QStringLiteral("locked 190 -"));
    QCOMPARE(attributes(table.item(11, 4)), QStringLiteral("locked 190 R"));
    // Point cells behind column 0 stay input but have no alignment of their own after the pass.
    QCOMPARE(attributes(table.item(9, 4)), QStringLiteral("input - -"));
}

void TestLayout::attributePassesOnAnEmptyTable()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    table.setRowCount(0);
    // With no rows the three passes have nothing to write, so no itemChanged may come out of them.
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    table.resetAttributesAllCells();
    table.disableAllRanges();
    table.disableDefinedRanges(0);
    QCOMPARE(changed.count(), 0);
    table.setRowCount(6);
    // The start row equals the row count, one past the last row. The pass must then touch nothing,
    // which shows in row 0 still having no item after setRowCount added it.
    table.disableDefinedRanges(6);
    QVERIFY(!table.item(0, 0));
}

// The sheet's own cell items take shortcuts through the attribute passes while their
// data is as made; the result must be that of the same pass over plain copies of them,
// after edits of every kind (text, background, flags, an item put in by hand).
void TestLayout::attributePassesAlikeOnEveryItem_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("pass");
    QTest::addColumn<bool>("edited");
    // The enumerators reach the test as plain ints, and the test branches on the numbers: setup 0
    // to 4 here, pass 0 to 3 below. A new name goes at the end, or the branches must be
    // renumbered.
    enum { New, Added, Reformatted, AddedTwice, Emptied };
    enum { Reset, DisableAll, Sections, ResetTwice };
    QTest::newRow("new, reset") << int(New) << int(Reset) << true;
    QTest::newRow("new, disable all") << int(New) << int(DisableAll) << true;
    QTest::newRow("added, sections") << int(Added) << int(Sections) << true;
    QTest::newRow("added, reset twice") << int(Added) << int(ResetTwice) << true;
    QTest::newRow("added, disable all") << int(Added) << int(DisableAll) << true;
    QTest::newRow("reformatted, sections") << int(Reformatted) << int(Sections) << true;
    // As a file is opened: sections written straight into the rows just added.
    QTest::newRow("added, sections, untouched") << int(Added) << int(Sections) << false;
    QTest::newRow("added, reset twice, untouched") << int(Added) << int(ResetTwice) << false;
    // Added in two calls instead of one, so that the pass meets rows from more than one addition.
    QTest::newRow("added twice, sections, untouched") << int(AddedTwice) << int(Sections) << false;
    // Here the added rows are the whole table, with no older blocks in front of them.
    QTest::newRow("emptied and added, sections, untouched") << int(Emptied) << int(Sections) << false;
}

void TestLayout::attributePassesAlikeOnEveryItem()
{
    QFETCH(int, setup);
    QFETCH(int, pass);
    QFETCH(bool, edited);
    TableFixture own;
    TableFixture copied;
    QLineEdit count;
    // Both tables go through the same setup, so they have equal sizes before the items are copied.
    // The line edit is shared, and its text is set again for each table so that both start from
    // the same value.
    for (InputTableWidget *table : {own.table.get(), copied.table.get()}) {
        if (setup == 1 || setup == 3) {
            count.setText(QStringLiteral("6"));
            // Setup 1 asks for three in one call; setup 3 asks for one and then two, the same
            // total.
            table->addRows(&count, setup == 1 ? 3 : 1);
            if (setup == 3)
                table->addRows(&count, 2);
        } else if (setup == 4) {
            table->setRowCount(0);
            count.setText(QStringLiteral("0"));
            table->addRows(&count, 3);
        } else if (setup == 2) {
            // 18 rows make three blocks, which formatRowsAndColumns then fills with items, as the
            // copy below needs.
            table->setRowCount(18);
            table->formatRowsAndColumns(1.0);
        }
    }
    // The copy constructor yields a plain QTableWidgetItem with the same data and flags, whatever
    // class the source item has. setItem takes ownership and deletes the item it replaces. Copying
    // has to precede the edits, so that both tables then receive the same ones.
    for (int r = 0; r < copied.table->rowCount(); ++r)
        for (int c = 0; c < copied.table->columnCount(); ++c)
            copied.table->setItem(r, c, new QTableWidgetItem(*own.table->item(r, c)));
    for (InputTableWidget *table : {own.table.get(), copied.table.get()}) {
        // Edits in the last three blocks, the fresh ones after adding.
        const int b = table->rowCount() - 18;
        if (edited) {
            table->item(b + 3, 4)->setText(QStringLiteral("1.5"));
            table->item(b + 5, 7)->setText(QStringLiteral("on a separator"));
            table->item(b + 6, 0)->setBackground(QColor(10, 20, 30));
            table->item(b + 7, 9)->setTextAlignment(Qt::AlignLeft);
            table->item(b + 9, 2)->setFlags(Qt::ItemIsEnabled);
            table->item(b + 10, 0)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled |
                                            Qt::ItemIsUserCheckable);
            // Locked cells opened again, for the pass to lock once more.
            table->item(b + 1, 4)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
            table->item(b + 11, 3)->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
            table->setItem(b + 14, 1, new QTableWidgetItem(QStringLiteral("by hand")));
            // takeItem hands the item to the caller, hence the delete. It leaves a cell without an
            // item, which the pass has to cope with as well.
            delete table->takeItem(b + 16, 3);
        }
        // Two sections of different length, two points and one, against the three blocks that were
        // edited, so the pass also meets a block with no section for it.
        const CrossSectionList sections{
            std::make_shared<CrossSection>(0, QStringLiteral("กม. 0+000"), PaperPosition{1.0, 2.0, 0.0},
                                           SectionPoints{{-5.0, 100.0, 0.0}, {5.0, 101.5, 0.0}}),
            std::make_shared<CrossSection>(1, QStringLiteral("0+025"), PaperPosition{3.0, 4.0, 0.0},
                                           SectionPoints{{-1.0, 99.0, 0.0}})};
        // The reference takes no shortcut: its items are plain, and a pass of the rule
        // beforehand (which changes nothing that the rule sets) forgets any added rows.
        if (table == copied.table.get())
            table->disableAllRanges();
        // The numbers follow the second enum of the data function; ResetTwice ends up in the
        // default branch.
        switch (pass) {
        case 0: table->resetAttributesAllCells(); break;
        case 1: table->disableAllRanges(); break;
        case 2: table->setAllSections(sections); break;
        default:
            table->resetAttributesAllCells();
            // An edit between the two passes, so the second one does not meet the data just as the
            // first one left it.
            table->item(8, 0)->setText(QStringLiteral("between"));
            table->resetAttributesAllCells();
        }
    }
    // An empty text means no difference; otherwise the failure message names the first cell and
    // the flag or role that differs.
    QCOMPARE(firstDifference(*own.table, *copied.table), QString());
}

void TestLayout::reformatEmptiesEveryCell()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    table.setRowCount(12);
    table.item(6, 0)->setText("B");
    f.fill(10, 0, {"5.0"});
    // Moves the current cell away from the corner, so that the check for (0, 0) after formatting
    // proves it was set back.
    table.setCurrentCell(9, 4);
    table.formatRowsAndColumns(1.0);
    QCOMPARE(f.text(6, 0), QString());
    QCOMPARE(f.text(10, 0), QString());
    QCOMPARE(table.verticalHeaderItem(6)->text(), QStringLiteral("Section # 2"));
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(table.currentColumn(), 0);
    // An incomplete block gets no labels of its own.
    table.setRowCount(9);
    table.setVerticalHeaderItem(6, new QTableWidgetItem(QStringLiteral("Section kept")));
    table.formatRowsAndColumns(1.0);
    QCOMPARE(table.verticalHeaderItem(0)->text(), QStringLiteral("Section # 1"));
    QCOMPARE(table.verticalHeaderItem(6)->text(), QStringLiteral("Section kept"));
}

void TestLayout::sectionHeaderLabels_data()
{
    QTest::addColumn<QString>("at6");
    QTest::addColumn<QString>("at7");
    QTest::addColumn<QString>("new6");
    QTest::addColumn<QString>("new7");
    QTest::newRow("plain") << "Section" << "x" << "Section # 2" << "x";
    // Containing the word is enough, and the whole label is replaced, not just the word: index 6
    // gives 6 / 6 + 1 = 2.
    QTest::newRow("inside a longer text") << "My Section A" << "x" << "Section # 2" << "x";
    QTest::newRow("empty stays") << "" << "x" << "" << "x";
    // Index 6 lacks the word and index 7 is no multiple of six, so neither label changes.
    QTest::newRow("off the block start") << "Offset" << "Section" << "Offset" << "Section";
}

void TestLayout::sectionHeaderLabels()
{
    QFETCH(QString, at6);
    QFETCH(QString, at7);
    QFETCH(QString, new6);
    QFETCH(QString, new7);
    // Two blocks' worth of labels; index 0 keeps its standard text and is expected to become
    // "Section # 1".
    QStringList labels = InputTableWidget::Row_Headers + InputTableWidget::Row_Headers;
    labels[6] = at6;
    labels[7] = at7;
    QStringList &same = InputTableWidget::updateSectionHeaders(labels);
    // Compares addresses: the list passed in is changed in place and returned by reference, so no
    // copy is made and the checks below may read labels.
    QCOMPARE(&same, &labels);
    QCOMPARE(labels.at(0), QStringLiteral("Section # 1"));
    QCOMPARE(labels.at(6), new6);
    QCOMPARE(labels.at(7), new7);
}

void TestLayout::pictures_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("2.0") << 2.0;
}

// Leaves pictures of a filled sheet for viewing. It asserts only that the image is saved and that
// the row labels have room, not what the picture shows.
void TestLayout::pictures()
{
    QFETCH(double, ratio);
    TableFixture f(ratio);
    InputTableWidget &table = *f.table;
    EditGroundDoubleDelegate delegate(-100000, 100000, 3);
    // The view does not take ownership of a delegate, so it can live on the stack here.
    table.setItemDelegate(&delegate);
    // Thai and Latin names together, one of them long, to show both scripts in the name cells.
    const QStringList names{"สถานี 0+000", "KM 0+025", "KM 0+050 (ฝายน้ำล้น)"};
    CrossSectionList sections;
    // Twelve points from -15 to 15.25 in steps of 2.75. The elevations form a V that is lowest at
    // points 5 and 6: 100.35 + 0.5 * 0.42 = 100.56 in the first section, and 0.15 lower with each
    // further one.
    for (int s = 0; s < 3; ++s) {
        SectionPoints points;
        for (int p = 0; p < 12; ++p)
            points.append({-15.0 + p * 2.75, 100.35 + std::abs(p - 5.5) * 0.42 - s * 0.15, 0.0});
        sections.append(std::make_shared<CrossSection>(s, names.at(s), PaperPosition{12.5 + s * 30, 30.25, 0.0}, points));
    }
    table.setAllSections(sections);
    // Scaled with the ratio, so that both pictures show about the same part of the sheet.
    table.resize(int(1100 * ratio), int(560 * ratio));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setCurrentCell(3, 2);
    const QString dir = QStringLiteral(QUILLET_TEST_OUTPUT_DIR) + QStringLiteral("/table");
    QVERIFY(QDir().mkpath(dir));
    const QImage picture = table.grab().toImage();
    // One decimal is kept in the name, giving ratio1.0 and ratio2.0, so the two data rows do not
    // overwrite each other's picture.
    QVERIFY(picture.save(dir + QStringLiteral("/inputtable-ratio%1.png").arg(ratio, 0, 'f', 1)));
    // A header narrower than its size hint would cut off the row labels.
    QVERIFY(table.verticalHeader()->width() >= table.verticalHeader()->sizeHint().width());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
