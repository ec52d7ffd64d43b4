/*
 * Checks how an InputTableWidget turns cross sections into cell texts, reads them back, reports
 * values it leaves out and copies layout positions into its cells. A section takes a block of six
 * rows: name, paper x, paper y, offsets, elevations and a separator, so row = block * 6 + line,
 * and a point is one column of the offset and elevation rows. The tests write with
 * setAllSections() or straight into the items, then compare texts or the result of
 * getAllSections(). Bad text in a point row makes the read throw, while in a paper row it counts
 * as 0.
 */
#include "tablefixture.h"

#include "table/sectionreaderror.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// The key is 99 on purpose: roundTrip() expects 0 and 1 after reading, so keys come from the block
// position and not from what was written.
CrossSectionPtr section(const QString &name, PaperPosition pos, SectionPoints points)
{
    return std::make_shared<CrossSection>(99, name, pos, points);
}

} // namespace

class TestSections : public QObject
{
    Q_OBJECT
private slots:
    void writtenTextForms_data();
    void writtenTextForms();
    void roundTrip();
    void writingReachesOnlyExistingCells();
    void writingNothingStillSetsAttributes();
    void pointsRead_data();
    void pointsRead();
    void paperRead_data();
    void paperRead();
    void readFailures_data();
    void readFailures();
    void pointErrorNamesSectionColumnAndText();
    void noSectionsForACountBelowOne();
    void unreadValuesOfTheBlocksAsked();
    void layoutPositions();
    void layoutPositionsStopAtTheLastBlock();
};

void TestSections::writtenTextForms_data()
{
    QTest::addColumn<double>("paperX");
    QTest::addColumn<QString>("paperText");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("offsetText");
    QTest::newRow("whole") << 10.0 << "10.0" << 12.5 << "12.500";
    QTest::newRow("shortest") << 12.25 << "12.25" << -0.1234 << "-0.123";
    QTest::newRow("zero") << 0.0 << "0.0" << 0.0 << "0.000";
    // Paper positions use the shortest text that reads back as the same double, offsets a fixed
    // three decimals. 0.0625 is exact in binary, so it is a true tie and goes to the even digit,
    // 0.062.
    QTest::newRow("long repr, tie to even") << 0.1 + 0.2 << "0.30000000000000004" << 0.0625 << "0.062";
    // 2.0005 has no exact binary form; the stored value lies slightly above the tie and so rounds
    // up to 2.001.
    QTest::newRow("exponent forms, binary value decides") << 1e-05 << "1e-05" << 2.0005 << "2.001";
    QTest::newRow("large") << 1e16 << "1e+16" << 2.675 << "2.675";
}

void TestSections::writtenTextForms()
{
    QFETCH(double, paperX);
    QFETCH(QString, paperText);
    QFETCH(double, offset);
    QFETCH(QString, offsetText);
    TableFixture f;
    f.table->setAllSections({section("A", {paperX, 7.5, 110.0}, {{offset, 100.0, 3.0}})});
    QCOMPARE(f.text(1, 0), paperText);
    QCOMPARE(f.text(2, 0), QStringLiteral("7.5"));
    QCOMPARE(f.text(3, 0), offsetText);
    QCOMPARE(f.text(4, 0), QStringLiteral("100.000"));
}

void TestSections::roundTrip()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    QSignalSpy needsave(&table, &InputTableWidget::needsaveevent);
    // Third values such as 105.0 and 7.0 have no cell of their own, so they read back as 0.0. The
    // elevation 101.2346 is stored as text with three decimals and returns as 101.235.
    table.setAllSections({section("  KM 0+000 ", {12.25, 30.0, 105.0}, {{-5.0, 101.2346, 7.0}, {0.0, 100.5, 7.0}}),
                          section("สถานี 0+025", {42.5, 30.0, 104.0}, {{-2.5, 99.0, 0.0}})});
    QVERIFY(changed.count() >= 1);
    // Writing sections changes items but is no user edit: it asks for no save and leaves no undo
    // step.
    QCOMPARE(needsave.count(), 0);
    QCOMPARE(f.stack.count(), 0);
    QCOMPARE(f.text(0, 0), QStringLiteral("KM 0+000"));

    const int changesBeforeRead = int(changed.count());
    const CrossSectionList read = table.getAllSections(2);
    // A read must leave the items alone, or code listening to itemChanged would take it for an
    // edit.
    QCOMPARE(changed.count(), changesBeforeRead);
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0)->key(), 0);
    QCOMPARE(read.at(1)->key(), 1);
    QCOMPARE(read.at(0)->sectionName(), QStringLiteral("KM 0+000"));
    QCOMPARE(read.at(1)->sectionName(), QStringLiteral("สถานี 0+025"));
    QCOMPARE(read.at(0)->paperPos(), PaperPosition({12.25, 30.0, 0.0}));
    QCOMPARE(read.at(0)->sectionPoints(), SectionPoints({{-5.0, 101.235, 0.0}, {0.0, 100.5, 0.0}}));
    QCOMPARE(read.at(1)->sectionPoints(), SectionPoints({{-2.5, 99.0, 0.0}}));
    // The lower of 101.235 and 100.5. The fallback of -1 makes a missing minimum fail the
    // comparison.
    QCOMPARE(read.at(0)->minElevation().value_or(-1), 100.5);
    // Every read builds new sections.
    QVERIFY(table.getAllSections(2).at(0) != read.at(0));
}

void TestSections::writingReachesOnlyExistingCells()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    // These are the point rows of block 1, which gets the section without points below. Writing
    // that section sets its name but leaves the old points standing.
    f.fill(9, 0, {"1.000", "2.000", "3.000"});
    f.fill(10, 0, {"4.000", "5.000", "6.000"});
    SectionPoints many;
    // 1005 points meet 1000 columns: the last one written is point 999 in column 999, and the
    // other five are dropped.
    for (int p = 0; p < 1005; ++p)
        many.append({double(p), 1.0, 0.0});
    CrossSectionList sections{section("long", {0, 0, 0}, many), section("no points", {1, 1, 0}, {})};
    // Eight sections meet six blocks. S5 lands in the last block at row 5 * 6 = 30; S6 and S7 have
    // no place.
    for (int s = 2; s < 8; ++s)
        sections.append(section(QStringLiteral("S%1").arg(s), {0, 0, 0}, {{1.0, 2.0, 0.0}}));
    table.setAllSections(sections);
    QCOMPARE(f.text(3, 999), QStringLiteral("999.000"));
    QCOMPARE(f.texts(9, 0, 3), QStringList({"1.000", "2.000", "3.000"}));
    QCOMPARE(f.text(6, 0), QStringLiteral("no points"));
    QCOMPARE(f.text(30, 0), QStringLiteral("S5"));
    QCOMPARE(table.getAllSections(6).at(0)->sectionPoints().size(), 1000);
}

void TestSections::writingNothingStillSetsAttributes()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    // A plain item is editable and has no grey background, so the checks below can pass only if
    // the call sets both again.
    table.setItem(0, 4, new QTableWidgetItem(QStringLiteral("x")));
    table.item(3, 2)->setText("5.000");
    // An empty list is no request to clear: the texts stay and just the attributes are renewed.
    table.setAllSections({});
    QVERIFY(!(table.item(0, 4)->flags() & Qt::ItemIsEditable));
    QCOMPARE(table.item(0, 4)->background().color(), QColor(245, 245, 245));
    QCOMPARE(f.text(0, 4), QStringLiteral("x"));
    QCOMPARE(f.text(3, 2), QStringLiteral("5.000"));
}

void TestSections::pointsRead_data()
{
    QTest::addColumn<QStringList>("offsets");
    QTest::addColumn<QStringList>("elevations");
    QTest::addColumn<QList<double>>("readOffsets");
    // The columns holding a value that the read leaves out.
    QTest::addColumn<QList<int>>("unread");
    // Points end at the first column where either cell is blank. Here column 2 has no offset, so
    // two points are read; columns 2 and 3 still hold values and are reported as unread.
    QTest::newRow("blank ends the points") << QStringList{"0", "5", "", "7"} << QStringList{"1", "2", "3", "4"}
                                           << QList<double>{0, 5} << QList<int>{2, 3};
    QTest::newRow("offset without elevation") << QStringList{"0", "5", "6"} << QStringList{"1", "2", ""}
                                              << QList<double>{0, 5} << QList<int>{2};
    QTest::newRow("elevation without offset") << QStringList{"0", ""} << QStringList{"1", "2"} << QList<double>{0}
                                              << QList<int>{1};
    // Column 1 is wholly blank, so it ends the points but is not reported. Columns 2 and 3 are, as
    // one filled cell of the pair is enough.
    QTest::newRow("value after a blank column") << QStringList{"0", "", "3", ""} << QStringList{"1", "", "", "4"}
                                                << QList<double>{0} << QList<int>{2, 3};
    QTest::newRow("spaces only") << QStringList{"0", "   "} << QStringList{"1", "2"} << QList<double>{0}
                                 << QList<int>{1};
    QTest::newRow("blank column of spaces leaves nothing out") << QStringList{"0", " "} << QStringList{"1", "\t"}
                                                               << QList<double>{0} << QList<int>{};
    // Text behind the end of the points is not parsed, so "1,5" and "x" cause no error there; the
    // column is only listed as unread.
    QTest::newRow("no number after the blank") << QStringList{"3", "", "1,5"} << QStringList{"1", "", "x"}
                                               << QList<double>{3} << QList<int>{2};
    QTest::newRow("blanks around, exponent, .5 and 5.")
        << QStringList{" 12.5 ", "2.5e3", ".5", "5.", "-0"} << QStringList{"1", "1E-2", "1", "1", "1"}
        << QList<double>{12.5, 2500, 0.5, 5, -0.0} << QList<int>{};
    QTest::newRow("empty first offset") << QStringList{""} << QStringList{"100"} << QList<double>{} << QList<int>{0};
}

void TestSections::pointsRead()
{
    QFETCH(QStringList, offsets);
    QFETCH(QStringList, elevations);
    QFETCH(QList<double>, readOffsets);
    QFETCH(QList<int>, unread);
    TableFixture f;
    f.table->item(6, 0)->setText(" B ");
    // Block 0 gets two complete points, so it must add no entry to the unread list and the only
    // possible one is block 1.
    f.fill(3, 0, {"0", "1"});
    f.fill(4, 0, {"100", "101"});
    f.fill(9, 0, offsets);
    f.fill(10, 0, elevations);
    const CrossSectionList read = f.table->getAllSections(2);
    QList<double> got;
    for (const SectionPoint &point : read.at(1)->sectionPoints())
        got.append(point.at(0));
    QCOMPARE(got, readOffsets);
    if (readOffsets.isEmpty())
        QVERIFY(!read.at(1)->minElevation().has_value());

    const QList<InputTableWidget::UnreadColumns> left = f.table->unreadValues(2);
    QCOMPARE(left.size(), unread.isEmpty() ? 0 : 1);
    if (!unread.isEmpty()) {
        // The section index counts from 0, the label shown to the user from 1, and the name comes
        // without its outer spaces.
        QCOMPARE(left.first().section, 1);
        QCOMPARE(left.first().label, QStringLiteral("Section # 2"));
        QCOMPARE(left.first().name, QStringLiteral("B"));
        QCOMPARE(left.first().columns, unread);
    }
}

void TestSections::paperRead_data()
{
    QTest::addColumn<QString>("xText");
    QTest::addColumn<double>("x");
    QTest::newRow("number") << "15.25" << 15.25;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("decimal comma") << "1,5" << 0.0;
    QTest::newRow("inf is no position") << "inf" << 0.0;
    QTest::newRow("nan is no position") << "NaN" << 0.0;
    // 1e400 is beyond the range of a double. It counts as 0 like other unusable text and does not
    // become infinity.
    QTest::newRow("overflow is no position") << "1e400" << 0.0;
}

void TestSections::paperRead()
{
    QFETCH(QString, xText);
    QFETCH(double, x);
    TableFixture f;
    f.table->item(1, 0)->setText(xText);
    // A valid y beside the bad x shows that the two cells are read independently.
    f.table->item(2, 0)->setText("30.5");
    const PaperPosition pos = f.table->getAllSections(1).at(0)->paperPos();
    QCOMPARE(pos, PaperPosition({x, 30.5, 0.0}));
}

void TestSections::readFailures_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("removeItem");
    QTest::addColumn<int>("numsec");
    QTest::addColumn<int>("section");
    // Rows are counted over the whole table: 9 and 10 are the offsets and elevations of block 1, 3
    // and 4 those of block 0.
    QTest::newRow("decimal comma") << 9 << "1,5" << false << 2 << 1;
    QTest::newRow("unit after the digits") << 10 << "12m" << false << 2 << 1;
    QTest::newRow("exponent without digits") << 3 << "1e" << false << 1 << 0;
    QTest::newRow("inf") << 3 << "inf" << false << 1 << 0;
    QTest::newRow("nan") << 4 << "-nan" << false << 1 << 0;
    // Six blocks exist, so the seventh section asked for fails, and the error carries its index 6.
    // Empty text without removal leaves the table as filled.
    QTest::newRow("more sections than blocks") << 0 << "" << false << 7 << 6;
    QTest::newRow("name cell without item") << 6 << "" << true << 2 << 1;
    QTest::newRow("paper cell without item") << 8 << "" << true << 2 << 1;
}

void TestSections::readFailures()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, removeItem);
    QFETCH(int, numsec);
    QFETCH(int, section);
    TableFixture f;
    // Both blocks start with valid points, so a failure can come only from the change made below.
    for (int block = 0; block < 2; ++block) {
        f.fill(block * 6 + 3, 0, {"0", "1"});
        f.fill(block * 6 + 4, 0, {"100", "101"});
    }
    if (removeItem)
        delete f.table->takeItem(row, 0);
    else if (!text.isEmpty())
        f.table->item(row, 0)->setText(text);
    try {
        f.table->getAllSections(numsec);
        QFAIL("the read did not fail");
    } catch (const SectionReadError &error) {
        QCOMPARE(error.section(), section);
        QVERIFY(!error.message().isEmpty());
    }
}

void TestSections::pointErrorNamesSectionColumnAndText()
{
    TableFixture f;
    f.fill(9, 0, {"0", "1", "2", "1,5"});
    f.fill(10, 0, {"100", "101", "102", "103"});
    try {
        f.table->getAllSections(2);
        QFAIL("the read did not fail");
    } catch (const InvalidValueError &error) {
        const auto *read = dynamic_cast<const SectionReadError *>(&error);
        QVERIFY(read);
        QCOMPARE(read->column(), 3);
        QCOMPARE(read->text(), QStringLiteral("1,5"));
        // column() counts from 0 and the message from 1, so column 3 appears as column 4.
        QCOMPARE(error.message(), QStringLiteral("Section # 2, Offset from CL.(m.) column 4: \"1,5\" is not a number."));
    }
}

void TestSections::noSectionsForACountBelowOne()
{
    TableFixture f;
    QVERIFY(f.table->getAllSections(0).isEmpty());
    QVERIFY(f.table->getAllSections(-3).isEmpty());
    QVERIFY(f.table->unreadValues(-3).isEmpty());
}

// Only the blocks asked for are looked at, and a count beyond the table is no error:
// the question before a save must never stop the save itself.
void TestSections::unreadValuesOfTheBlocksAsked()
{
    TableFixture f;
    // An elevation in column 1 of block 0. Column 0 is blank and ends the points at once, so this
    // value is left out.
    f.table->item(4, 1)->setText("100");
    // Row 33 is 5 * 6 + 3, the offsets of the last block, and 999 is the last column, so both ends
    // of the search range are covered.
    f.table->item(33, 999)->setText("7");
    QCOMPARE(f.table->unreadValues(1).size(), 1);
    const QList<InputTableWidget::UnreadColumns> all = f.table->unreadValues(9);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).columns, QList<int>({1}));
    QCOMPARE(all.at(1).section, 5);
    QCOMPARE(all.at(1).name, QString());
    QCOMPARE(all.at(1).columns, QList<int>({999}));
}

void TestSections::layoutPositions()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    table.setRowCount(24);
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    // Positions are divided by ten and written with two decimals: 152.5 gives "15.25" and 123.456
    // gives "12.35". With 24 rows there are four blocks, filled list by list, so the third list
    // finds no place.
    const QList<QList<QPointF>> orgcls{{{152.5, 5.0}, {10.0, 20.0}},
                                       {{123.456, -5.0}, {30.0, 40.0}},
                                       {{99.0, 99.0}, {98.0, 98.0}}};
    f.table->item(7, 0)->setText(QStringLiteral("31.5"));
    f.table->item(8, 0)->setText(QStringLiteral("typed"));
    const auto positions = [&f] {
        QStringList texts;
        // The paper x and y rows of the four blocks.
        for (int row : {1, 2, 7, 8, 13, 14, 19, 20})
            texts << f.text(row, 0);
        return texts;
    };
    const QStringList before = positions();
    table.updatePaperPos(2, 3, orgcls);
    QVERIFY(changed.count() >= 1);
    const QStringList copied{"15.25", "0.50", "1.00", "2.00", "12.35", "-0.50", "3.00", "4.00"};
    QCOMPARE(positions(), copied);
    // One step that gives back what the cells held, typed texts included.
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(f.stack.text(0), QStringLiteral("Copy section positions"));
    f.stack.undo();
    QCOMPARE(positions(), before);
    f.stack.redo();
    QCOMPARE(positions(), copied);
    // A copy that changes nothing is no step.
    table.updatePaperPos(2, 3, orgcls);
    QCOMPARE(f.stack.count(), 1);
}

void TestSections::layoutPositionsStopAtTheLastBlock()
{
    TableFixture f;
    InputTableWidget &table = *f.table;
    // Row 25 is the paper x of block 4. Three positions fill blocks 0 to 2, so this text must not
    // be touched.
    table.item(25, 0)->setText("kept");
    // Fewer positions than rows x cols: only what is there is read.
    table.updatePaperPos(2, 3, {{{10.0, 10.0}, {20.0, 20.0}}, {{30.0, 30.0}}});
    QCOMPARE(f.text(1, 0), QStringLiteral("1.00"));
    QCOMPARE(f.text(7, 0), QStringLiteral("2.00"));
    QCOMPARE(f.text(13, 0), QStringLiteral("3.00"));
    QCOMPARE(f.text(25, 0), QStringLiteral("kept"));
    // More layout places than blocks: the blocks end the copy.
    table.setRowCount(12);
    // Six positions meet the two blocks left by 12 rows; the first two are written and the other
    // four are ignored.
    table.updatePaperPos(3, 2, {{{1.0, 1.0}, {2.0, 2.0}, {3.0, 3.0}}, {{4.0, 4.0}, {5.0, 5.0}, {6.0, 6.0}}});
    QCOMPARE(f.text(1, 0), QStringLiteral("0.10"));
    QCOMPARE(f.text(7, 0), QStringLiteral("0.20"));
}

QTEST_MAIN(TestSections)
#include "tst_sections.moc"
