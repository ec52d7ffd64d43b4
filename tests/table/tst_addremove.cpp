/*
 * Tests how adding and removing sections changes the input table, the line edit holding the
 * section count and the undo stack together. A section is a block of six rows: name, two paper
 * texts, offsets, elevations and a separator. A fresh table has 36 rows, or six blocks, so block 6
 * starts at row 36 and is the first one beyond them. Several tests also undo the change and
 * compare texts and cell attributes with what was there before.
 */
#include "tablefixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// An invalid colour stands for a cell without a brush, which keeps it apart from a cell painted
// white. The cell must have an item.
QColor background(const InputTableWidget &table, int row, int col)
{
    const QBrush brush = table.item(row, col)->background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// Block `block` with a name, both paper texts and three points.
void fillBlock(TableFixture &f, int block, const QString &name)
{
    // Blocks count from 0, so block 6 starts at row 36 and its elevations go to row 40.
    const int row = block * 6;
    f.fill(row, 0, {name});
    f.fill(row + 1, 0, {"12.5"});
    f.fill(row + 2, 0, {"30.25"});
    f.fill(row + 3, 0, {"-5.000", "0.000", "5.000"});
    f.fill(row + 4, 0, {"101.000", "100.000", "101.500"});
}

// Light grey marks the locked cells of a block and a newly added separator; dark grey marks a
// separator whose attributes were set for the whole table.
const QColor LightGrey(245, 245, 245);
const QColor DarkGrey(190, 190, 190);

} // namespace

class TestAddRemove : public QObject
{
    Q_OBJECT
private slots:
    void addOneSection();
    void removeOneSection();
    void removeSeveralSectionsKeepsEveryBlock();
    void removedRowsKeepTextsBehindAnEmptyCell();
    void addToAnEmptyTable();
    void refusedRequests_data();
    void refusedRequests();
    void fieldOutOfStep();
    void rowHeightsFollowTheRatio();
};

void TestAddRemove::addOneSection()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    QLineEdit field("6");
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    QSignalSpy needsave(&table, &InputTableWidget::needsaveevent);
    table.addRows(&field, 1);
    QCOMPARE(table.rowCount(), 42);
    // The field is both input and output: addRows reads the old count from it and writes the new
    // one back.
    QCOMPARE(field.text(), QStringLiteral("7"));
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(f.stack.text(0), QStringLiteral("Add section"));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(needsave.count(), 0);
    QCOMPARE(table.verticalHeaderItem(36)->text(), QStringLiteral("Section # 7"));
    QCOMPARE(table.verticalHeaderItem(39)->text(), QStringLiteral("Offset from CL.(m.)"));
    // Row 41 is the separator (36 + 5), which is lower than the rows that hold text.
    QCOMPARE(table.rowHeight(41), 10);
    QCOMPARE(table.rowHeight(40), 30);
    for (int c : {0, 1, 500, 999})
        QCOMPARE(background(table, 41, c), LightGrey);
    // The old last separator in row 35 stays dark, while the new one in row 41 is light.
    QCOMPARE(background(table, 35, 0), DarkGrey);
    // In the name row only column 0 can be edited, so column 1 is already locked and grey.
    QCOMPARE(background(table, 36, 1), LightGrey);
    QCOMPARE(background(table, 36, 0), QColor());
    QVERIFY(table.item(36, 0)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(table.item(36, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(table.item(39, 7)->flags() & Qt::ItemIsEditable);
    QCOMPARE(table.item(39, 7)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(table.item(37, 7)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    QVERIFY(!(table.item(41, 0)->flags() & Qt::ItemIsEditable));

    // Counting starts afresh here, so the zero below speaks for the undo alone.
    changed.clear();
    f.stack.undo();
    QCOMPARE(table.rowCount(), 36);
    QCOMPARE(field.text(), QStringLiteral("6"));
    QCOMPARE(changed.count(), 0);
    f.stack.redo();
    QCOMPARE(table.rowCount(), 42);
    QCOMPARE(field.text(), QStringLiteral("7"));
    QCOMPARE(f.text(36, 0), QString());
}

void TestAddRemove::removeOneSection()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    QLineEdit field("7");
    // Growing the table directly leaves the undo stack empty, so the removal is command 0 below.
    // The new rows need their items set up before fillBlock writes through them.
    table.setRowCount(42);
    table.disableDefinedRanges(36);
    fillBlock(f, 6, "KM 0+150");
    fillBlock(f, 5, "KM 0+125");
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    table.removeRows(&field, 1);
    QCOMPARE(table.rowCount(), 36);
    QCOMPARE(field.text(), QStringLiteral("6"));
    QCOMPARE(f.stack.text(0), QStringLiteral("Remove section"));
    QCOMPARE(changed.count(), 0);
    // The second round shows that the redo took the block's contents again, so that another undo
    // can restore them.
    for (int round = 0; round < 2; ++round) {
        f.stack.undo();
        QCOMPARE(table.rowCount(), 42);
        QCOMPARE(field.text(), QStringLiteral("7"));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(f.text(36, 0), QStringLiteral("KM 0+150"));
        QCOMPARE(QStringList({f.text(37, 0), f.text(38, 0)}), QStringList({"12.5", "30.25"}));
        // The fourth text is empty, so the undo restored the three offsets and nothing after them.
        QCOMPARE(f.texts(39, 0, 4), QStringList({"-5.000", "0.000", "5.000", ""}));
        QCOMPARE(f.texts(40, 0, 3), QStringList({"101.000", "100.000", "101.500"}));
        QCOMPARE(table.verticalHeaderItem(36)->text(), QStringLiteral("Section # 7"));
        QCOMPARE(table.rowHeight(41), 10);
        QVERIFY(!(table.item(36, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(table.item(36, 0)->flags() & Qt::ItemIsEditable);
        // The restored block reads as a section again.
        QCOMPARE(table.getAllSections(7).at(6)->sectionPoints().size(), 3);
        f.stack.redo();
        QCOMPARE(table.rowCount(), 36);
    }
    // Block 5 was the neighbour of the removed block and must keep its name.
    QCOMPARE(f.text(30, 0), QStringLiteral("KM 0+125"));
}

void TestAddRemove::removeSeveralSectionsKeepsEveryBlock()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    QLineEdit field("7");
    table.setRowCount(42);
    table.disableDefinedRanges(36);
    fillBlock(f, 4, "B4");
    fillBlock(f, 5, "B5");
    fillBlock(f, 6, "B6");
    // Three of seven blocks go, from the end: 42 - 18 = 24 rows stay, and blocks 4 to 6 are the
    // ones to restore.
    table.removeRows(&field, 3);
    QCOMPARE(table.rowCount(), 24);
    QCOMPARE(field.text(), QStringLiteral("4"));
    f.stack.undo();
    QCOMPARE(table.rowCount(), 42);
    const CrossSectionList sections = table.getAllSections(7);
    QCOMPARE(sections.at(4)->sectionName(), QStringLiteral("B4"));
    QCOMPARE(sections.at(5)->sectionName(), QStringLiteral("B5"));
    QCOMPARE(sections.at(6)->sectionName(), QStringLiteral("B6"));
    for (int s = 4; s <= 6; ++s) {
        // The two paper texts come back as the first two numbers of the position; the third is
        // 0.0.
        QCOMPARE(sections.at(s)->paperPos(), PaperPosition({12.5, 30.25, 0.0}));
        QCOMPARE(sections.at(s)->sectionPoints().size(), 3);
    }
}

void TestAddRemove::removedRowsKeepTextsBehindAnEmptyCell()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    QLineEdit field("6");
    // Row 33 is the offsets row of block 5, the last one. The gap in column 5 would lose "6" and
    // "7" if saving a row stopped at its first empty cell.
    f.fill(33, 0, {"0", "1", "2", "3", "4", "", "6", "7"});
    f.fill(31, 0, {"10.0"});
    table.removeRows(&field, 1);
    f.stack.undo();
    QCOMPARE(f.texts(33, 0, 9), QStringList({"0", "1", "2", "3", "4", "", "6", "7", ""}));
    QCOMPARE(f.text(30, 0), QString());
    QCOMPARE(f.text(31, 0), QStringLiteral("10.0"));
}

void TestAddRemove::addToAnEmptyTable()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    QLineEdit field("0");
    table.setRowCount(0);
    table.addRows(&field, 3);
    QCOMPARE(table.rowCount(), 18);
    QCOMPARE(field.text(), QStringLiteral("3"));
    // Three blocks from row 0 put the separators at rows 5, 11 and 17.
    for (int r : {5, 11, 17})
        QCOMPARE(background(table, r, 0), LightGrey);
    // Writing sections sets every cell's attributes again: separators turn dark.
    table.setAllSections({});
    QCOMPARE(background(table, 5, 0), DarkGrey);
}

void TestAddRemove::refusedRequests_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("numsec");
    QTest::addColumn<QString>("field");
    QTest::newRow("add none") << true << 0 << "6";
    QTest::newRow("add fewer than none") << true << -2 << "6";
    QTest::newRow("add with a field that is no number") << true << 1 << "six";
    QTest::newRow("add with a decimal field") << true << 1 << "6.0";
    QTest::newRow("remove none") << false << 0 << "6";
    // Six of six would leave no section, so the request is refused as a whole and not cut down to
    // five.
    QTest::newRow("remove every block") << false << 6 << "6";
    QTest::newRow("remove more than every block") << false << 9 << "6";
    QTest::newRow("remove with an empty field") << false << 1 << "";
}

void TestAddRemove::refusedRequests()
{
    QFETCH(bool, add);
    QFETCH(int, numsec);
    QFETCH(QString, field);
    TableFixture f;
    QLineEdit line(field);
    add ? f.table->addRows(&line, numsec) : f.table->removeRows(&line, numsec);
    // A refused request leaves no command behind, so the user has no empty step to undo.
    QCOMPARE(f.stack.count(), 0);
    QCOMPARE(f.table->rowCount(), 36);
    QCOMPARE(line.text(), field);
}

void TestAddRemove::fieldOutOfStep()
{
    TableFixture f;
    // The field says 3 while the table holds six blocks. Rows grow from the real table, 36 + 12 =
    // 48, but the count goes on from the field, 3 + 2 = 5. Undo writes the number back without the
    // spaces.
    QLineEdit field(" 3 ");
    f.table->addRows(&field, 2);
    QCOMPARE(f.table->rowCount(), 48);
    QCOMPARE(field.text(), QStringLiteral("5"));
    f.stack.undo();
    QCOMPARE(field.text(), QStringLiteral("3"));
}

void TestAddRemove::rowHeightsFollowTheRatio()
{
    TableFixture f(2.0);
    QLineEdit field("6");
    f.table->addRows(&field, 1);
    // At a ratio of 2 the text rows grow from 30 to 60 and the separator from 10 to 20.
    QCOMPARE(f.table->rowHeight(40), 60);
    QCOMPARE(f.table->rowHeight(41), 20);
}

QTEST_MAIN(TestAddRemove)
#include "tst_addremove.moc"
