/*
 * Checks the arithmetic of the section layout without any window: grid distance lists, the
 * conversion of a spacing count, the placing of sections on a sheet and the lines drawn around
 * them. Apart from frameLinesOfOneSection(), the layout tests start from
 * layoutfixture::workedInput(), adjust fields where needed and call computeAutoSectionOrigins();
 * the line tests pass its result on to createSectionLines(). Positions on the sheet are
 * millimetres with y growing upwards, while grid spacings are metres, so one step on the sheet is
 * spacing * 1000 / scale. The tests share no state.
 */
#include "common/resources.h"
#include "layout/distancelists.h"
#include "layout/framelines.h"
#include "common/sectionorigins.h"
#include "layoutfixture.h"

#include <QTest>

#include <cmath>
#include <limits>

// QTest stores table columns by meta type, so the type of the title alignment column is declared
// here. The macro has to stand at global scope, not in the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// NaN and infinity both slip through a plain test such as value <= 0, so the layout has to ask for
// them expressly.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A wanted line from (x1, y1) to (x2, y2) in sheet millimetres. The direction counts: swapped ends
// fail compareLine().
struct Line
{
    double x1, y1, x2, y2;
    int color;
};

// The end points are checked for presence first because they are dereferenced below. A failing
// check returns from this helper alone: the caller's loop goes on, but the test is still recorded
// as failed.
void compareLine(const ACadLineEntity &got, const Line &want)
{
    QVERIFY(got.startinsert && got.endinsert);
    QCOMPARE(got.startinsert->x(), want.x1);
    QCOMPARE(got.startinsert->y(), want.y1);
    QCOMPARE(got.endinsert->x(), want.x2);
    QCOMPARE(got.endinsert->y(), want.y2);
    QCOMPARE(got.entitycolor, want.color);
}

} // namespace

// QTest runs a test once per row of the function with the same name plus _data, so the two have to
// be renamed together.
class TestLayoutComputation : public QObject
{
    Q_OBJECT

private slots:
    void distanceLists_data();
    void distanceLists();
    void gridCountConversion_data();
    void gridCountConversion();
    void reChoosingASpacingKeepsEveryCount();

    void workedOrigins();
    void onlyTheFirstSectionsArePlaced_data();
    void onlyTheFirstSectionsArePlaced();
    void overlapMessages_data();
    void overlapMessages();
    void titleBlockReservesItsRoom_data();
    void titleBlockReservesItsRoom();
    void unusableInputGivesNoLayout_data();
    void unusableInputGivesNoLayout();

    void frameLinesOfOneSection();
    void frameLinesFollowTheCellOrder();
    void frameLinesPerSection_data();
    void frameLinesPerSection();
};

// Each row asks for entry k, counted from 1, whose value is k * dist. The label shows at least one
// decimal and as many digits as the double needs: 2 * 2.5 gives "5.0 m.", while 3 * 0.1 is
// 0.30000000000000004 in binary floating point and is shown so.
void TestLayoutComputation::distanceLists_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("dist");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("value");
    QTest::newRow("2.5 first") << 300 << 2.5 << 1 << "2.5 m." << 2.5;
    QTest::newRow("2.5 second") << 300 << 2.5 << 2 << "5.0 m." << 5.0;
    QTest::newRow("2.5 third") << 300 << 2.5 << 3 << "7.5 m." << 7.5;
    QTest::newRow("2.5 fourth") << 300 << 2.5 << 4 << "10.0 m." << 10.0;
    QTest::newRow("2.5 last of 300") << 300 << 2.5 << 300 << "750.0 m." << 750.0;
    QTest::newRow("0.1 first") << 100 << 0.1 << 1 << "0.1 m." << 0.1;
    QTest::newRow("0.1 third shows every digit") << 100 << 0.1 << 3 << "0.30000000000000004 m." << 3 * 0.1;
    QTest::newRow("0.1 last of 100") << 100 << 0.1 << 100 << "10.0 m." << 10.0;
    QTest::newRow("tiny spacing in plain notation") << 100 << 1e-05 << 1 << "0.00001 m." << 1e-05;
    QTest::newRow("huge spacing in plain notation") << 300 << 1e16 << 1 << "10000000000000000.0 m." << 1e16;
}

void TestLayoutComputation::distanceLists()
{
    QFETCH(int, step);
    QFETCH(double, dist);
    QFETCH(int, k);
    QFETCH(QString, label);
    QFETCH(double, value);
    const QList<GridDistanceEntry> list = generateGridDistanceList(step, dist);
    QCOMPARE(list.size(), step);
    QCOMPARE(list.at(k - 1).label, label);
    QCOMPARE(list.at(k - 1).value, value);
    // QCOMPARE accepts doubles that are nearly equal, so == is used to demand the exact product.
    // Adding 0.1 ten times gives 0.9999999999999999, not 10 * 0.1, so a list built by repeated
    // adding would fail here.
    for (int i = 0; i < step; ++i)
        QVERIFY(list.at(i).value == (i + 1) * dist);
}

// The expected count is oldCount * oldSpacing / newSpacing, cut down to a whole number and held
// between 0 and maxCount. 5 spacings of 10 m reach 50 m, which holds 6 whole spacings of 7.5 m
// (6.67 cut down); 3 of 10 m are exactly 4 of 7.5 m.
void TestLayoutComputation::gridCountConversion_data()
{
    QTest::addColumn<int>("oldCount");
    QTest::addColumn<double>("oldSpacing");
    QTest::addColumn<double>("newSpacing");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("expected");
    QTest::newRow("10 to 7.5, left 5") << 5 << 10.0 << 7.5 << 300 << 6;
    QTest::newRow("10 to 7.5, right 3") << 3 << 10.0 << 7.5 << 300 << 4;
    QTest::newRow("10 to 75 leaves none") << 5 << 10.0 << 75.0 << 300 << 0;
    QTest::newRow("10 to 2.5") << 5 << 10.0 << 2.5 << 300 << 20;
    QTest::newRow("vertical 1 to 0.25") << 5 << 1.0 << 0.25 << 100 << 20;
    QTest::newRow("vertical 1 to 4") << 5 << 1.0 << 4.0 << 100 << 1;
    QTest::newRow("123 at 7.5 again stays 123") << 123 << 7.5 << 7.5 << 300 << 123;
    QTest::newRow("box without entry") << 0 << 10.0 << 7.5 << 300 << 0;
    QTest::newRow("40 x 300 to 0.5 clamps") << 300 << 40.0 << 0.5 << 300 << 300;
    QTest::newRow("vertical clamps at 100") << 100 << 20.0 << 0.1 << 100 << 100;
    // Converting NaN, infinity or a double beyond the int range to int is undefined in C++, so the
    // limits must apply before the cast. Too large gives maxCount, negative gives 0, and NaN gives
    // 0, also when it arises from infinity / infinity.
    QTest::newRow("NaN spacing from a file") << 5 << kNan << 7.5 << 300 << 0;
    QTest::newRow("infinite spacing from a file") << 5 << kInf << 7.5 << 300 << 300;
    QTest::newRow("huge spacing from a file") << 5 << 1e300 << 0.5 << 300 << 300;
    QTest::newRow("negative spacing from a file") << 5 << -10.0 << 7.5 << 300 << 0;
    QTest::newRow("-inf spacing from a file") << 5 << -kInf << 0.5 << 300 << 0;
    QTest::newRow("-inf vertical spacing from a file") << 5 << -kInf << 0.25 << 100 << 0;
    QTest::newRow("infinite spacing, vertical") << 5 << kInf << 0.25 << 100 << 100;
    QTest::newRow("to an infinite spacing") << 5 << 10.0 << kInf << 300 << 0;
    QTest::newRow("to a -inf spacing") << 5 << 10.0 << -kInf << 300 << 0;
    QTest::newRow("to a NaN spacing") << 5 << 10.0 << kNan << 300 << 0;
    QTest::newRow("infinite to infinite") << 5 << kInf << kInf << 300 << 0;
    QTest::newRow("NaN to NaN") << 5 << kNan << kNan << 300 << 0;
}

void TestLayoutComputation::gridCountConversion()
{
    QFETCH(int, oldCount);
    QFETCH(double, oldSpacing);
    QFETCH(double, newSpacing);
    QFETCH(int, maxCount);
    QFETCH(int, expected);
    QCOMPARE(convertGridCount(oldCount, oldSpacing, newSpacing, maxCount), expected);
}

// If count * s / s came out a hair below count, cutting it down would lose one spacing, and
// choosing the same spacing again would shrink the grid.
void TestLayoutComputation::reChoosingASpacingKeepsEveryCount()
{
    const QList<double> spacings{0.1, 0.2, 0.25, 0.5, 1.0, 2.0, 2.5, 4.0, 5.0, 7.5, 10.0, 12.5, 15.0,
                                 20.0, 25.0, 40.0, 50.0, 75.0, 100.0, 125.0, 150.0, 175.0, 200.0,
                                 250.0, 400.0, 500.0};
    for (double s : spacings) {
        for (int count = 0; count <= kMaxNumHGridDist; ++count) {
            if (convertGridCount(count, s, s, kMaxNumHGridDist) != count)
                QFAIL(qPrintable(QStringLiteral("count %1 at %2 m. changed").arg(count).arg(s)));
        }
    }
}

// 10 m at 1:1000 and 1 m at 1:100 are both 10 mm on paper. An index stands for index + 1 spacings,
// so 9 left and 9 right give 20 across, and 9 gives 10 up. The grid is 200 x 100 mm, with corners
// 100 and 50 mm from the centre.
void TestLayoutComputation::workedOrigins()
{
    const std::optional<SectionLayout> layout = computeAutoSectionOrigins(layoutfixture::workedInput());
    QVERIFY(layout);
    QCOMPARE(layout->rows, 2);
    QCOMPARE(layout->cols, 3);
    QCOMPARE(layout->hstep, 10.0);
    QCOMPARE(layout->vstep, 10.0);
    QCOMPARE(layout->vlines, 20);
    QCOMPARE(layout->hlines, 10);
    QVERIFY(!layout->hozoverlap);
    QVERIFY(!layout->vertoverlap);
    QCOMPARE(layout->overlapMessage(), QString());

    // Column middles lie at 1, 3 and 5 sixths of the width. The rows share 570 - 22 = 548 mm, 274
    // each: row 0 is the upper one at 22 + 411 + 6 = 439, row 1 lies at 22 + 137 + 6 = 165. The
    // shifts centre the frame instead of the grid: it reaches 14 mm further left, 20 further down
    // and 8 further up, hence 14 / 2 = 7 and (20 - 8) / 2 = 6.
    const double xs[3] = {817.0 / 6 + 7, 817.0 / 6 * 3 + 7, 817.0 / 6 * 5 + 7};
    const double ys[2] = {439.0, 165.0};
    QCOMPARE(layout->orgcls.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(layout->orgcls[i].size(), 2);
        for (int j = 0; j < 2; ++j) {
            QCOMPARE(layout->orgcls[i][j], QPointF(xs[i], ys[j]));
            QCOMPARE(layout->orglbs[i][j], QPointF(xs[i] - 100, ys[j] - 50));
            QCOMPARE(layout->orgrts[i][j], QPointF(xs[i] + 100, ys[j] + 50));
        }
    }
    QCOMPARE(layout->orglbs[0][0], QPointF(43.166666666666657, 389.0));
    QCOMPARE(layout->orgrts[0][0], QPointF(243.16666666666666, 489.0));
}

void TestLayoutComputation::onlyTheFirstSectionsArePlaced_data()
{
    QTest::addColumn<int>("numsections");
    QTest::addColumn<int>("placed");
    QTest::newRow("4 of 6 cells") << 4 << 4;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("more sections than cells") << 9 << 6;
}

void TestLayoutComputation::onlyTheFirstSectionsArePlaced()
{
    QFETCH(int, numsections);
    QFETCH(int, placed);
    SectionLayoutInput in = layoutfixture::workedInput();
    in.numsections = numsections;
    const std::optional<SectionLayout> layout = computeAutoSectionOrigins(in);
    QVERIFY(layout);
    // Cells fill down a column before the next begins: section k = 3 goes to column 1, row 1. A
    // cell without a section holds (0, 0) in its centre and both corners.
    for (int k = 0; k < 6; ++k) {
        const int i = k / 2;
        const int j = k % 2;
        const bool zero = layout->orgcls[i][j] == QPointF(0, 0) && layout->orglbs[i][j] == QPointF(0, 0)
                          && layout->orgrts[i][j] == QPointF(0, 0);
        QCOMPARE(zero, k >= placed);
    }
}

// A frame is 14 mm wider than its grid. 20 spacings need 214 mm, more than 817 / 4 = 204.25; 10
// need 114 mm, and a column of exactly 114 mm already counts as an overlap. Upright, 5 rows get
// 109.6 mm each for a frame of 100 + 28 mm.
void TestLayoutComputation::overlapMessages_data()
{
    QTest::addColumn<QSizeF>("paper");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("idxlt");
    QTest::addColumn<QString>("message");
    const QString hoz = QStringLiteral("There are overlap in sections on horizontal direction!");
    const QString vert = QStringLiteral("There are overlap in sections on vertical direction!");
    const QString both = QStringLiteral("There are overlap in sections on vertical and horizontal direction!");
    QTest::newRow("fits") << QSizeF(817, 570) << 2 << 3 << 9 << QString();
    QTest::newRow("4 columns of 20 spacings") << QSizeF(817, 570) << 2 << 4 << 9 << hoz;
    QTest::newRow("8 columns of 10 spacings") << QSizeF(817, 570) << 2 << 8 << 4 << hoz;
    QTest::newRow("8 x 5") << QSizeF(817, 570) << 5 << 8 << 4 << both;
    QTest::newRow("5 rows") << QSizeF(817, 570) << 5 << 3 << 4 << vert;
    QTest::newRow("column exactly 114 mm") << QSizeF(570, 396) << 2 << 5 << 4 << hoz;
}

void TestLayoutComputation::overlapMessages()
{
    QFETCH(QSizeF, paper);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, idxlt);
    QFETCH(QString, message);
    SectionLayoutInput in = layoutfixture::workedInput();
    in.papersize = paper;
    in.titlesize = QSizeF(paper.width(), 22);
    in.rows = rows;
    in.cols = cols;
    in.idxlt = idxlt;
    in.idxrt = idxlt;
    const std::optional<SectionLayout> layout = computeAutoSectionOrigins(in);
    QVERIFY(layout);
    QCOMPARE(layout->overlapMessage(), message);
    // An overlap never stops the placement.
    QVERIFY(layout->orgcls[0][0] != QPointF(0, 0));
}

// A bottom block takes its height off the sheet: 22 + 274 + 6 = 302. The bottom right block also
// takes height but no width: 70 + 250 + 6 = 326. A right block takes width alone, and without an
// alignment nothing is taken: 285 + 6 = 291.
void TestLayoutComputation::titleBlockReservesItsRoom_data()
{
    QTest::addColumn<std::optional<int>>("alignment");
    QTest::addColumn<QSizeF>("title");
    QTest::addColumn<QPointF>("centre");
    // One row, three columns; the centre of the first section.
    const double fullColumn = 817.0 / 3 / 2 + 7;
    QTest::newRow("bottom right 150 x 70")
        << std::optional<int>(STD_TB_ALIGNBOTTOMRIGHT) << QSizeF(150, 70) << QPointF(fullColumn, 326.0);
    QTest::newRow("bottom 22") << std::optional<int>(STD_TB_ALIGNBOTTOM) << QSizeF(817, 22)
                               << QPointF(fullColumn, (570.0 - 22) / 2 + 6 + 22);
    QTest::newRow("right reserves width")
        << std::optional<int>(STD_TB_ALIGNRIGHT) << QSizeF(150, 70) << QPointF((817.0 - 150) / 3 / 2 + 7, 291.0);
    QTest::newRow("unknown placement reserves nothing")
        << std::optional<int>() << QSizeF(150, 70) << QPointF(fullColumn, 291.0);
}

void TestLayoutComputation::titleBlockReservesItsRoom()
{
    QFETCH(std::optional<int>, alignment);
    QFETCH(QSizeF, title);
    QFETCH(QPointF, centre);
    SectionLayoutInput in = layoutfixture::workedInput();
    in.rows = 1;
    in.titlealignment = alignment;
    in.titlesize = title;
    const std::optional<SectionLayout> layout = computeAutoSectionOrigins(in);
    QVERIFY(layout);
    QCOMPARE(layout->orgcls[0][0], centre);
}

// Each row spoils one field and leaves the others usable, so that field alone must be enough to
// refuse the layout.
void TestLayoutComputation::unusableInputGivesNoLayout_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    for (const char *field : {"hozScale", "vertScale", "hozGridSpace", "vertGridSpace", "paperWidth",
                              "paperHeight"}) {
        QTest::addRow("%s zero", field) << field << 0.0;
        QTest::addRow("%s negative", field) << field << -100.0;
        QTest::addRow("%s NaN", field) << field << kNan;
        QTest::addRow("%s infinite", field) << field << kInf;
    }
    QTest::newRow("no rows") << "rows" << 0.0;
    QTest::newRow("no columns") << "cols" << 0.0;
}

void TestLayoutComputation::unusableInputGivesNoLayout()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    SectionLayoutInput in = layoutfixture::workedInput();
    // A field name that matches no branch would leave the input usable, and the check at the end
    // would then fail.
    if (field == "hozScale") in.hozScale = value;
    else if (field == "vertScale") in.vertScale = value;
    else if (field == "hozGridSpace") in.hozGridSpace = value;
    else if (field == "vertGridSpace") in.vertGridSpace = value;
    else if (field == "paperWidth") in.papersize.setWidth(value);
    else if (field == "paperHeight") in.papersize.setHeight(value);
    else if (field == "rows") in.rows = int(value);
    else if (field == "cols") in.cols = int(value);
    QVERIFY(!computeAutoSectionOrigins(in));
}

// The counts are uneven, 2 spacings left and 3 right, which shows that orgcls is the middle of the
// grid and not the line between left and right. 5 m at 1:100 is 50 mm, so the grid is 250 x 40 mm
// around (396 / 2 + 7, 22 + 251 / 2 + 6) = (205, 153.5).
void TestLayoutComputation::frameLinesOfOneSection()
{
    SectionLayoutInput in;
    in.papersize = QSizeF(396, 273);
    in.titlesize = QSizeF(396, 22);
    in.titlealignment = STD_TB_ALIGNBOTTOM;
    in.rows = 1;
    in.cols = 1;
    in.hozScale = 100;
    in.vertScale = 100;
    in.hozGridSpace = 5.0;
    in.vertGridSpace = 1.0;
    in.idxlt = 1;
    in.idxrt = 2;
    in.idxvt = 3;
    in.numsections = 1;
    const std::optional<SectionLayout> layout = computeAutoSectionOrigins(in);
    QVERIFY(layout);
    QCOMPARE(layout->orgcls[0][0], QPointF(205.0, 153.5));
    QCOMPARE(layout->orglbs[0][0], QPointF(80.0, 133.5));
    QCOMPARE(layout->orgrts[0][0], QPointF(330.0, 173.5));

    const QList<ACadLineEntity> lines = createSectionLines(*layout, 1, SectionGaps());
    // The order is part of the check: 5 horizontal grid lines from the bottom up, 6 vertical ones
    // from the left, then 8 more: a red line at the left grid edge down to the foot of the frame,
    // the four blue sides and three red lines across.
    const QList<Line> expected{
        {80, 133.5, 330, 133.5, acGray}, {80, 143.5, 330, 143.5, acGray}, {80, 153.5, 330, 153.5, acGray},
        {80, 163.5, 330, 163.5, acGray}, {80, 173.5, 330, 173.5, acGray},
        {80, 133.5, 80, 173.5, acGray}, {130, 133.5, 130, 173.5, acGray}, {180, 133.5, 180, 173.5, acGray},
        {230, 133.5, 230, 173.5, acGray}, {280, 133.5, 280, 173.5, acGray}, {330, 133.5, 330, 173.5, acGray},
        {80, 113.5, 80, 173.5, acRed}, {66, 113.5, 66, 181.5, acBlue}, {66, 181.5, 330, 181.5, acBlue},
        {330, 181.5, 330, 113.5, acBlue}, {330, 113.5, 66, 113.5, acBlue}, {66, 123.5, 330, 123.5, acRed},
        {66, 133.5, 330, 133.5, acRed}, {66, 173.5, 330, 173.5, acRed},
    };
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i)
        compareLine(lines.at(i), expected.at(i));
}

void TestLayoutComputation::frameLinesFollowTheCellOrder()
{
    // 2 rows x 3 columns, 5 sections: cells (0,0) (0,1) (1,0) (1,1) (2,0); (2,1) gets none.
    SectionLayoutInput in = layoutfixture::workedInput();
    in.numsections = 5;
    const std::optional<SectionLayout> layout = computeAutoSectionOrigins(in);
    QVERIFY(layout);
    const QList<ACadLineEntity> lines = createSectionLines(*layout, 5, SectionGaps());
    const int perSection = (10 + 1) + (20 + 1) + 8;
    QCOMPARE(lines.size(), 5 * perSection);
    const QList<QPair<int, int>> cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}};
    for (int s = 0; s < cells.size(); ++s) {
        const QPointF lb = layout->orglbs[cells[s].first][cells[s].second];
        QCOMPARE(*lines.at(s * perSection).startinsert, lb);
        // The outer rectangle starts 14 mm left of and 20 mm below the grid.
        QCOMPARE(*lines.at(s * perSection + 33).startinsert, QPointF(lb.x() - 14, lb.y() - 20));
    }
}

// Index 0 means one spacing, so the smallest grid has 2 horizontal and 3 vertical lines, 13 with
// the 8 of the frame. Full counts give 101 + 601 + 8 = 710.
void TestLayoutComputation::frameLinesPerSection_data()
{
    QTest::addColumn<int>("idxlt");
    QTest::addColumn<int>("idxrt");
    QTest::addColumn<int>("idxvt");
    QTest::addColumn<int>("numsections");
    QTest::addColumn<int>("count");
    QTest::newRow("1 x 2 grid") << 0 << 0 << 0 << 1 << 13;
    QTest::newRow("no sections") << 9 << 9 << 9 << 0 << 0;
    QTest::newRow("more sections than cells") << 0 << 0 << 0 << 40 << 6 * 13;
    QTest::newRow("full counts") << 299 << 299 << 99 << 6 * 1 << 6 * 710;
}

void TestLayoutComputation::frameLinesPerSection()
{
    QFETCH(int, idxlt);
    QFETCH(int, idxrt);
    QFETCH(int, idxvt);
    QFETCH(int, numsections);
    QFETCH(int, count);
    SectionLayoutInput in = layoutfixture::workedInput();
    in.idxlt = idxlt;
    in.idxrt = idxrt;
    in.idxvt = idxvt;
    in.numsections = numsections;
    const std::optional<SectionLayout> layout = computeAutoSectionOrigins(in);
    QVERIFY(layout);
    QCOMPARE(createSectionLines(*layout, numsections, SectionGaps()).size(), count);
}

// A QCoreApplication is enough, as nothing here opens a window. The .moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLayoutComputation)
#include "tst_layoutcomputation.moc"
