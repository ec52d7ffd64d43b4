/*
 * Checks where a compiled title block puts its boxes, lines and texts, in millimetres with y
 * pointing up. Each test sets up a Compilation, calls readTitleBlock with a built-in or a small
 * handwritten script, and compares the collected boxes, the rectangles, the line entities and the
 * text entities. Many checks go by index, so the order in which entities are produced is part of
 * what is tested: the main box, its children, then for each child an outline followed by its
 * cells.
 */
#include "base/numtext.h"
#include "common/resources.h"
#include "common/titleblockscripts.h"
#include "common/titleblockchoice.h"
#include "titleblock/titleblockerror.h"
#include "titleblockfixture.h"

#include <QtTest>

using tbfixture::Compilation;

namespace {

// Rounding to four decimals moves a value by at most 0.00005, which is this tolerance.
constexpr double kTol = 5e-5; // the expected positions below are given to four decimals

bool near(double a, double b) { return std::abs(a - b) <= kTol; }

QString pointText(const std::optional<QPointF> &p)
{
    return p ? QStringLiteral("(%1, %2)").arg(numtext::repr(p->x()), numtext::repr(p->y())) : QStringLiteral("unset");
}

// An unset point fails the check instead of being dereferenced, because the && stops at it. A
// failure here returns only from this helper, so the calling test runs on and may report further
// points.
void comparePoint(const std::optional<QPointF> &actual, double x, double y)
{
    QVERIFY2(actual && near(actual->x(), x) && near(actual->y(), y),
             qPrintable(pointText(actual) + QStringLiteral(" != ") + pointText(QPointF(x, y))));
}

void compareBox(const TitleBlockScript &box, double x, double y, double w, double h)
{
    // Must come first: on failure it leaves the function, so the two index accesses below see a
    // list of two values.
    QCOMPARE(box.originpt.size(), 2);
    QVERIFY2(near(scriptvalue::number(box.originpt[0]), x), qPrintable(box.name));
    QVERIFY2(near(scriptvalue::number(box.originpt[1]), y), qPrintable(box.name));
    QVERIFY2(near(scriptvalue::number(box.width), w), qPrintable(box.name));
    QVERIFY2(near(scriptvalue::number(box.height), h), qPrintable(box.name));
}

// A main box of 100 x 20 mm (title width 100) holding child B in its one cell.
QStringList oneChildScript(const QString &mainDrawChild, const QString &border)
{
    // A "?" takes its measure from the title size and "%" takes it from the parent's cell. The
    // numbers before the flag are, for MAIN, the column and row counts followed by their sizes;
    // for B the cell's column and row in MAIN stand in front of these. The flag decides whether
    // child lines are drawn, and the last field of B holds its border bits.
    return {
        "BEGIN",
        "BOX,MAIN,NONE,0,0,?,20,#,#,1,1,1,1," + mainDrawChild + ",BLUE,TITLEBLOCK,BOTTOM",
        "BOX,B,MAIN,%,%,%,%,1,1,1,1,1,1,F,RED,TITLEBLOCK," + border,
        "END",
    };
}

// The side of each line of the child box B at (0, 0), 100 x 20 mm.
QString sideLetters(const QList<ACadLineEntity> &lines)
{
    // Gives one letter per line in drawing order. Start and end both have to match, so a side
    // drawn in the opposite direction gives "?" and fails as clearly as a misplaced one.
    QString letters;
    for (const ACadLineEntity &line : lines) {
        const QPointF s = *line.startinsert;
        const QPointF e = *line.endinsert;
        if (s == QPointF(0, 0) && e == QPointF(0, 20))
            letters += 'L';
        else if (s == QPointF(0, 20) && e == QPointF(100, 20))
            letters += 'T';
        else if (s == QPointF(100, 20) && e == QPointF(100, 0))
            letters += 'R';
        else if (s == QPointF(100, 0) && e == QPointF(0, 0))
            letters += 'B';
        else
            letters += '?';
    }
    return letters;
}

} // namespace

class TitleBlockLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInScripts_data();
    void builtInScripts();
    void firstScriptChildBoxes();
    void firstScriptCellsAndRectangles();
    void firstScriptBorderLines();
    void firstScriptTexts();
    void m926Script();
    void rightSideStandsAtRightEdge();
    void textAnchorsAndHeights_data();
    void textAnchorsAndHeights();
    void lineBits_data();
    void lineBits();
};

// The size columns hold the title size after reading, not the one set before: the first script
// turns 817 x 570 into 817 x 22. The three counts catch an entity that is lost or added anywhere
// in the script.
void TitleBlockLayoutTest::builtInScripts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("texts");

    // The 37 rectangles are the main box, its 8 children, 8 outlines and 20 cells.
    QTest::newRow("Standard_TitleBlock_NO_02") << 0 << 817.0 << 22.0 << STD_TB_ALIGNBOTTOM << 37 << 72 << 20;
    QTest::newRow("Standard_TitleBlock_NO_03") << 1 << 817.0 << 40.0 << STD_TB_ALIGNBOTTOM << 84 << 170 << 24;
    QTest::newRow("Standard_TitleBlock_NO_04") << 2 << 817.0 << 40.0 << STD_TB_ALIGNBOTTOM << 69 << 164 << 24;
    QTest::newRow("TitleBlock_M926_Style") << 3 << 150.0 << 70.0 << STD_TB_ALIGNBOTTOMRIGHT << 65 << 136 << 31;
}

void TitleBlockLayoutTest::builtInScripts()
{
    QFETCH(int, index);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, side);
    QFETCH(int, rectangles);
    QFETCH(int, lines);
    QFETCH(int, texts);

    Compilation c;
    // Kept so that the script can be compared with a fresh fetch after the compilation.
    const QStringList script = findIndexOfTitleBlock(index);
    c.tb.readTitleBlock(findIndexOfTitleBlock(index));
    QCOMPARE(c.tb.get_titlewidthmm(), width);
    QCOMPARE(c.tb.get_titleheightmm(), height);
    QCOMPARE(c.tb.get_titlealignment(), std::optional<int>(side));
    QCOMPARE(c.tb.get_boxents().size(), rectangles);
    QCOMPARE(c.tb.get_lineents().size(), lines);
    QCOMPARE(c.tb.get_textents().size(), texts);
    QCOMPARE(findIndexOfTitleBlock(index), script); // the shared script is only read
    QVERIFY(c.tb.get_tbscript().isEmpty());

    // The paper height changes nothing.
    Compilation flat(817.0, 0.0);
    // The constructor also used the paper height 0 as title height. Setting 570 again leaves the
    // paper height as the only difference from c.
    flat.tb.set_titleheightmm(570.0);
    flat.tb.readTitleBlock(script);
    // Equal counts are needed before the loop, which indexes both lists with the same i.
    QCOMPARE(flat.tb.get_lineents().size(), lines);
    for (qsizetype i = 0; i < lines; ++i) {
        QCOMPARE(*flat.tb.get_lineents()[i].startinsert, *c.tb.get_lineents()[i].startinsert);
        QCOMPARE(*flat.tb.get_lineents()[i].endinsert, *c.tb.get_lineents()[i].endinsert);
    }
}

// Follows the main box's relative column widths to the children's positions in millimetres.
void TitleBlockLayoutTest::firstScriptChildBoxes()
{
    Compilation c;
    c.tb.readTitleBlock(resources::Standard_TitleBlock_NO_02());
    const BoxCollection &boxes = c.tb.boxtxts();

    const TitleBlockScript &main = *boxes.at("MAIN");
    // Widths are parts, not millimetres. They add up to 71.7 over a title width of 817, so the
    // first column gets 12 / 71.7 x 817 = 136.7364 mm. The childx values are running sums of the
    // same parts.
    QCOMPARE(main.columnwidths, (QList<double>{12, 12, 8, 8, 12.25, 12.25, 2.1, 5.1}));
    QCOMPARE(main.childx, (QList<double>{0, 12, 24, 32, 40, 52.25, 64.5, 66.6}));
    QCOMPARE(main.sumx, 12.0 + 12 + 8 + 8 + 12.25 + 12.25 + 2.1 + 5.1);
    QCOMPARE(main.rowheights, QList<double>{2.2});
    QCOMPARE(main.childy, QList<double>{0.0});
    compareBox(main, 0, 0, 817, 22);
    QCOMPARE(main.drawownline, QStringLiteral("T"));
    QCOMPARE(main.drawborder, 15);

    // A child's key is the parent's name followed by its column and row, both counted from 1; the
    // name from the script stands inside the box. Each x is the x before it plus that box's width,
    // for example 136.7364 + 136.7364 = 273.4728.
    const struct {
        const char *key;
        const char *name;
        double x;
        double width;
    } children[] = {
        {"MAIN1,1", "CLIENT", 0, 136.7364},
        {"MAIN2,1", "CONTRACTOR", 136.7364, 136.7364},
        {"MAIN3,1", "PEOPLE1", 273.4728, 91.1576},
        {"MAIN4,1", "PEOPLE2", 364.6304, 91.1576},
        {"MAIN5,1", "PROJECT", 455.7880, 139.5851},
        {"MAIN6,1", "DRAWING", 595.3731, 139.5851},
        {"MAIN7,1", "SHEET", 734.9582, 23.9289},
        {"MAIN8,1", "SCALE", 758.8870, 58.1130},
    };
    for (const auto &child : children) {
        const TitleBlockScript &box = *boxes.at(child.key);
        QCOMPARE(box.name, QString(child.name));
        compareBox(box, child.x, 0, child.width, 22);
        QCOMPARE(box.drawownline, QStringLiteral("T"));
        QCOMPARE(box.color, QStringLiteral("BLUE"));
    }
    const TitleBlockScript &scale = *boxes.at("MAIN8,1");
    // The columns must fill the title width, so that the last box ends on the main box's right
    // side.
    QVERIFY(near(scriptvalue::number(scale.originpt[0]) + scriptvalue::number(scale.width), 817.0));
}

void TitleBlockLayoutTest::firstScriptCellsAndRectangles()
{
    Compilation c;
    c.tb.readTitleBlock(resources::Standard_TitleBlock_NO_02());
    const BoxCollection &boxes = c.tb.boxtxts();

    // MAIN, the children in script order, then each child's outline and its cells.
    QStringList expectedKeys{"MAIN", "MAIN1,1", "MAIN2,1", "MAIN3,1", "MAIN4,1",
                             "MAIN5,1", "MAIN6,1", "MAIN7,1", "MAIN8,1"};
    // Each child with its number of rows; all have a single column.
    const QList<QPair<QString, int>> cells{{"CLIENT", 2}, {"CONTRACTOR", 2}, {"PEOPLE1", 4}, {"PEOPLE2", 4},
                                           {"PROJECT", 2}, {"DRAWING", 2}, {"SHEET", 2}, {"SCALE", 2}};
    for (const auto &[name, rows] : cells) {
        expectedKeys << name;
        // Cell keys count column and row from 0, unlike the MAIN keys, and sit next to the outline
        // stored under the child's plain name.
        for (int r = 0; r < rows; ++r)
            expectedKeys << name + "0," + numtext::repr(r);
    }
    // The collection returns its keys in the order of insertion, not sorted. Further down this
    // list serves to find a rectangle by its box's key.
    QCOMPARE(boxes.keys(), expectedKeys);

    // The outline repeats the position and size of MAIN2,1 under the name of the box, and names
    // itself as parent. Its border is 15, all four sides, although the script's own bits for this
    // box are 5.
    const TitleBlockScript &outline = *boxes.at("CONTRACTOR");
    compareBox(outline, 136.7364, 0, 136.7364, 22);
    QCOMPARE(outline.parent, QStringLiteral("CONTRACTOR"));
    QCOMPARE(outline.drawborder, 15);
    QCOMPARE(outline.drawownline, QStringLiteral("T"));
    QCOMPARE(outline.color, QStringLiteral("BLUE"));
    // Row 0 is the bottom one. The rows share the height 3 to 1, so 22 mm split into 16.5 and 5.5,
    // and the upper cell starts at y = 16.5.
    const TitleBlockScript &lower = *boxes.at("CONTRACTOR0,0");
    compareBox(lower, 136.7364, 0, 136.7364, 16.5);
    const TitleBlockScript &upper = *boxes.at("CONTRACTOR0,1");
    compareBox(upper, 136.7364, 16.5, 136.7364, 5.5);
    for (const TitleBlockScript *cell : {&lower, &upper}) {
        QCOMPARE(cell->drawownline, QStringLiteral("F"));
        QCOMPARE(cell->drawborder, 5);
        QCOMPARE(cell->parent, QStringLiteral("CONTRACTOR"));
    }
    compareBox(*boxes.at("SHEET0,0"), 734.9582, 0, 23.9289, 16.5);
    compareBox(*boxes.at("SHEET0,1"), 734.9582, 16.5, 23.9289, 5.5);
    // Read this key as PEOPLE1 followed by 0,3: the top one of four rows, each 5.5 mm high.
    compareBox(*boxes.at("PEOPLE10,3"), 273.4728, 16.5, 91.1576, 5.5);

    const QList<BoxEntity> &rects = c.tb.get_boxents();
    QCOMPARE(rects.size(), 37);
    const BoxEntity &mainRect = rects[0];
    comparePoint(mainRect.bottomleft, 0, 0);
    comparePoint(mainRect.topright, 817, 22);
    comparePoint(mainRect.topleft, 0, 22);
    comparePoint(mainRect.bottomright, 817, 0);
    QCOMPARE(mainRect.linecolor, acBlue);
    QCOMPARE(mainRect.drawborder, 15);
    QCOMPARE(mainRect.lineheight, 0.25);

    // Rectangles stand in the same order as the keys, so index 2 belongs to MAIN2,1. This is the
    // child box itself with the script's bits 5, not the outline with 15.
    const BoxEntity &contractor = rects[2];
    comparePoint(contractor.bottomleft, 136.7364, 0);
    comparePoint(contractor.topright, 273.4728, 22);
    comparePoint(contractor.topleft, 136.7364, 22);
    comparePoint(contractor.bottomright, 273.4728, 0);
    QCOMPARE(contractor.drawborder, 5);

    const BoxEntity &upperRect = rects[expectedKeys.indexOf("CONTRACTOR0,1")];
    comparePoint(upperRect.bottomleft, 136.7364, 16.5);
    comparePoint(upperRect.topright, 273.4728, 22);
    // The cell itself still says 5; the rectangle gets 0 because the cell's drawownline is F.
    QCOMPARE(upperRect.drawborder, 0); // its lines are not drawn
}

// Lines run round a box from the bottom left corner: up the left side, right along the top, down
// the right side and back along the bottom. Sides that the border bits leave out are skipped
// without changing that order.
void TitleBlockLayoutTest::firstScriptBorderLines()
{
    Compilation c;
    c.tb.readTitleBlock(resources::Standard_TitleBlock_NO_02());
    const QList<ACadLineEntity> &lines = c.tb.get_lineents();
    QCOMPARE(lines.size(), 72);

    const struct {
        int index;
        double x1, y1, x2, y2;
    } expected[] = {
        {0, 0, 0, 0, 22},             // main box: left, top, right, bottom
        {1, 0, 22, 817, 22},
        {2, 817, 22, 817, 0},
        {3, 817, 0, 0, 0},
        {4, 0, 22, 136.7364, 22},     // CLIENT: top and bottom only (bits 5)
        {5, 136.7364, 0, 0, 0},
        {6, 136.7364, 22, 273.4728, 22}, // CONTRACTOR's top
        {20, 0, 0, 0, 22},            // outline of CLIENT: all four sides, repeating 1, 5 and 6
        {21, 0, 22, 136.7364, 22},
        {22, 136.7364, 22, 136.7364, 0},
        {23, 136.7364, 0, 0, 0},
        {24, 136.7364, 0, 136.7364, 22}, // outline of CONTRACTOR follows: CLIENT's cells draw nothing
    };
    for (const auto &e : expected) {
        comparePoint(lines[e.index].startinsert, e.x1, e.y1);
        comparePoint(lines[e.index].endinsert, e.x2, e.y2);
    }
    // Holds for the lines of the main box, children, outlines and cells alike.
    for (const ACadLineEntity &line : lines) {
        QCOMPARE(line.entityname, QStringLiteral("Line"));
        QCOMPARE(line.layername, QStringLiteral("TITLEBLOCK"));
        QCOMPARE(line.linetypename, QStringLiteral("CONTINUOUS"));
        QCOMPARE(line.entitycolor, acBlue);
        QCOMPARE(line.entitythickness, 0.0);
        QCOMPARE(line.entityelevation, 0.0);
        QCOMPARE(line.entityfollowflags, 0);
    }
}

void TitleBlockLayoutTest::firstScriptTexts()
{
    Compilation c;
    c.tb.readTitleBlock(resources::Standard_TitleBlock_NO_02());
    const QList<ACadTextEntity> &texts = c.tb.get_textents();
    QCOMPARE(texts.size(), 20);

    // Texts aligned left stand 1 mm inside the cell and bottom ones 2 mm above its lower edge: the
    // client caption's cell starts at y = 16.5, which gives 18.5. Centred and middle ones use the
    // cell's centre, so the sheet number gets 734.9582 + 23.9289 / 2 = 746.9226 and 16.5 / 2 =
    // 8.25.
    const struct {
        int index;
        const char *text;
        double x, y, height;
        int color, hoz, vert;
    } expected[] = {
        {0, " Client", 1, 18.5, 2.0, acRed, acHorizontalAlignmentLeft, acVerticalAlignmentBottom},
        {1, " Royal Irrigation ", 1, 2, 4.0, acGreen, acHorizontalAlignmentLeft, acVerticalAlignmentBottom},
        {4, "Surveyor : Ek", 274.4728, 19.25, 2.0, acGreen, acHorizontalAlignmentLeft, acVerticalAlignmentMiddle},
        {17, " 3/12 ", 746.9226, 8.25, 2.0, acGreen, acHorizontalAlignmentCenter, acVerticalAlignmentMiddle},
    };
    for (const auto &e : expected) {
        const ACadTextEntity &t = texts[e.index];
        QCOMPARE(t.primarytext, QString::fromUtf8(e.text));
        comparePoint(t.startinsert, e.x, e.y);
        QCOMPARE(t.entityheight, e.height);
        QCOMPARE(t.entitycolor, e.color);
        QCOMPARE(t.texthozjust, e.hoz);
        QCOMPARE(t.textvertjust, e.vert);
    }
    for (const ACadTextEntity &t : texts) {
        QCOMPARE(t.linetypename, QStringLiteral("CONTINUOUS"));
        QCOMPARE(t.textstylename, QStringLiteral("TITLEBLOCKSTYLE"));
        QCOMPARE(t.layername, QStringLiteral("TITLEBLOCK"));
        QCOMPARE(t.xscalefactor, 1.0);
        QCOMPARE(t.rotationangle, 0.0);
        QCOMPARE(t.obliqueangle, 0.0);
        // The alignment point stays at the origin for centred texts too; the place of a text is in
        // startinsert.
        QCOMPARE(t.alignmentpt, std::optional<QPointF>(QPointF(0, 0)));
        QCOMPARE(t.entityname, QStringLiteral("Text"));
    }
}

// Covers a block narrower than the paper, which stands in the bottom right corner, and a script in
// which text names occur more than once.
void TitleBlockLayoutTest::m926Script()
{
    Compilation c;
    c.tb.readTitleBlock(resources::TitleBlock_M926_Style());
    QCOMPARE(c.tb.get_titlewidthmm(), 150.0);
    QCOMPARE(c.tb.get_titleheightmm(), 70.0);

    const BoxCollection &boxes = c.tb.boxtxts();
    // The left edge is 817 - 150 = 667.
    compareBox(*boxes.at("MAIN"), 667, 0, 150, 70);
    const double ys[] = {0, 10, 20, 30, 40, 50};
    // Rows are counted from 1 at the bottom. Five of them are 10 mm high and the sixth 20 mm,
    // which together fill the 70 mm.
    for (int row = 1; row <= 6; ++row)
        compareBox(*boxes.at("MAIN1," + numtext::repr(row)), 667, ys[row - 1], 150, row == 6 ? 20 : 10);
    comparePoint(c.tb.get_lineents()[0].startinsert, 667, 0);
    comparePoint(c.tb.get_lineents()[0].endinsert, 667, 70);
    // After MAIN's 4 lines and the children's 8 right-hand sides comes the first
    // child's outline: the CONTRACTOR outline keeps its own place among the outlines.
    comparePoint(c.tb.get_lineents()[12].startinsert, 667, 0);
    comparePoint(c.tb.get_lineents()[12].endinsert, 667, 10);

    // One text per TEXT line, in script order: repeated names and the text named
    // like its box are all printed.
    const QList<ACadTextEntity> &texts = c.tb.get_textents();
    QCOMPARE(texts.size(), 31);
    QCOMPARE(texts[0].primarytext, QStringLiteral(" TECHINCAL SECTION"));
    QCOMPARE(texts[1].primarytext, QStringLiteral("XXXXX"));
    QCOMPARE(texts[3].texthozjust, acHorizontalAlignmentLeft); // "HAM"
    QCOMPARE(texts[5].primarytext, QStringLiteral("XS-01"));   // "@" DRAWING NO
    QCOMPARE(texts[11].primarytext, QStringLiteral(" Cross Sections "));
    QCOMPARE(texts[13].primarytext, QStringLiteral("XXXXX")); // "@" DESIGN has no value
    QCOMPARE(texts[17].primarytext, QStringLiteral(" Cross Sections "));
    QCOMPARE(texts[24].primarytext, QStringLiteral(" VARNHOLT CIVIL AND MARINE CONTRACTING GROUP"));
    comparePoint(texts[24].startinsert, 668, 45);
    // DATE occurs twice, so texts collected by their name would lose one of these six.
    const QStringList revisionHeaders{" Rev.No.", " DESCRIPTION", " CHKD", " DATE", " APPD", " DATE"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(texts[25 + i].primarytext, revisionHeaders[i]);
    // DESCRIPTION in REVISION1,0: 100 of 15 column parts, rows 5 mm high.
    comparePoint(texts[26].startinsert, 727, 52.5);
    QCOMPARE(texts[26].entityheight, 1.5);
    QCOMPARE(texts[26].entitycolor, acRed);
}

// With RIGHT the script gives the width, and the "?" height takes the full title height of 570.
// The block then starts at 817 - 100 = 717.
void TitleBlockLayoutTest::rightSideStandsAtRightEdge()
{
    Compilation c(817.0, 570.0);
    c.tb.readTitleBlock({
        "BEGIN",
        "BOX,MAIN,NONE,0,0,100,?,#,#,1,2,1,1,1,T,BLUE,TITLEBLOCK,RIGHT",
        "BOX,TOP,MAIN,%,%,%,%,1,2,1,1,1,1,F,BLUE,TITLEBLOCK,15",
        "END",
    });
    QCOMPARE(c.tb.get_titlealignment(), std::optional<int>(STD_TB_ALIGNRIGHT));
    QCOMPARE(c.tb.get_titlewidthmm(), 100.0);
    QCOMPARE(c.tb.get_titleheightmm(), 570.0);
    compareBox(*c.tb.boxtxts().at("MAIN"), 717, 0, 100, 570);
    // MAIN has two rows of equal size and TOP sits in the second, so it covers the upper half,
    // from 285 to 570.
    compareBox(*c.tb.boxtxts().at("MAIN1,2"), 717, 285, 100, 285);
    comparePoint(c.tb.get_boxents()[0].bottomright, 817, 0);
}

// Each row is one TEXT line of a script with the expected anchor. Its two numbers after the text
// choose column and row of box A counted from 1, so 1,2 means cell A0,1.
void TitleBlockLayoutTest::textAnchorsAndHeights_data()
{
    QTest::addColumn<QString>("textLine");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("oblique");
    QTest::addColumn<int>("hoz");
    QTest::addColumn<int>("vert");

    // Cell A0,0 is (0, 0) 100 x 15 mm, cell A0,1 is (0, 15) 100 x 5 mm.
    QTest::newRow("left bottom") << "TEXT,T,A,ABC,1,1,HAL,VBT,2.0,RED,L,S,?" << " ABC" << 1.0 << 2.0 << 2.0 << 0.0 << 0 << 0;
    // A "?" height is 0.3 of the cell's height: 0.3 x 15 = 4.5 here, and 0.3 x 5 = 1.5 in the
    // upper row. The "?" at the end of the line means an oblique angle of 0.
    QTest::newRow("centre middle, ? height") << "TEXT,T,A,ABC,1,1,HAC,VMD,?,RED,L,S,?" << " ABC" << 50.0 << 7.5 << 4.5 << 0.0 << 1 << 1;
    // The margins apply from the other sides as well: 100 - 1 = 99 and 15 - 2 = 13.
    QTest::newRow("right top, oblique") << "TEXT,T,A,ABC,1,1,HAR,VTP,2.5,RED,L,S,15" << " ABC" << 99.0 << 13.0 << 2.5 << 15.0 << 2 << 2;
    // An unknown horizontal word falls back to left and an unknown vertical one to middle. The
    // blank after VTP is enough to make it unknown.
    QTest::newRow("unknown words") << "TEXT,T,A,ABC,1,1,HAM,VTP ,2.5,RED,L,S,?" << " ABC" << 1.0 << 7.5 << 2.5 << 0.0 << 0 << 1;
    // An empty text still produces an entity, holding just the blank that is put before the other
    // texts too. Its y is the cell's lower edge plus the margin, 15 + 2 = 17.
    QTest::newRow("upper row, ? height") << "TEXT,T,A,,1,2,HAR,VBT,?,RED,L,S,?" << " " << 99.0 << 17.0 << 1.5 << 0.0 << 2 << 0;
}

void TitleBlockLayoutTest::textAnchorsAndHeights()
{
    QFETCH(QString, textLine);
    Compilation c;
    // Has to precede the read, since the "?" width of MAIN takes this value.
    c.tb.set_titlewidthmm(100.0);
    c.tb.readTitleBlock({
        "BEGIN",
        "BOX,MAIN,NONE,0,0,?,20,#,#,1,1,1,1,T,BLUE,TITLEBLOCK,BOTTOM",
        "BOX,A,MAIN,%,%,%,%,1,1,1,2,1,3,1,F,BLUE,TITLEBLOCK,5",
        textLine,
        "END",
    });
    // Guards the front() below, which must not be called on an empty list.
    QCOMPARE(c.tb.get_textents().size(), 1);
    const ACadTextEntity &t = c.tb.get_textents().front();
    QTEST(t.primarytext, "primary");
    QFETCH(double, x);
    QFETCH(double, y);
    comparePoint(t.startinsert, x, y);
    QTEST(t.entityheight, "height");
    QTEST(t.obliqueangle, "oblique");
    QTEST(t.texthozjust, "hoz");
    QTEST(t.textvertjust, "vert");
    // The TEXT line names the layer before the style: L, then S.
    QCOMPARE(t.textstylename, QStringLiteral("S"));
    QCOMPARE(t.layername, QStringLiteral("L"));
}

// The border number is a sum of bits: 8 is the left side, 2 the right, and 1 and 4 together are
// top and bottom. The outline has all four sides whatever the child's bits are.
void TitleBlockLayoutTest::lineBits_data()
{
    QTest::addColumn<QString>("mainDrawChild");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<int>("rectangleBits");

    // Main box and child B cover the same 100 x 20 mm: main box lines, then the
    // child's, then its outline's (only when the main box draws child lines).
    QTest::newRow("none") << "T" << "0" << "LTRB" "" "LTRB" << 0;
    // Adjacent literals join into one text of twelve letters; they are written apart to show the
    // main box, child and outline.
    QTest::newRow("all") << "T" << "15" << "LTRB" "LTRB" "LTRB" << 15;
    QTest::newRow("top and bottom") << "T" << "5" << "LTRB" "TB" "LTRB" << 5;
    QTest::newRow("right") << "T" << "2" << "LTRB" "R" "LTRB" << 2;
    QTest::newRow("left") << "T" << "8" << "LTRB" "L" "LTRB" << 8;
    QTest::newRow("top, right, bottom") << "T" << "7" << "LTRB" "TRB" "LTRB" << 7;
    // Only the lowest four bits count: 31 is 16 + 15 and acts as 15, just as 21 is 16 + 5 and acts
    // as 5.
    QTest::newRow("high bits ignored") << "T" << "31" << "LTRB" "LTRB" "LTRB" << 15;
    QTest::newRow("21 is 5") << "T" << "21" << "LTRB" "TB" "LTRB" << 5;
    // Without child lines only the main box's four remain, and the child's rectangle reports 0 in
    // spite of its border of 15.
    QTest::newRow("main draws no child lines") << "F" << "15" << "LTRB" << 0;
}

void TitleBlockLayoutTest::lineBits()
{
    QFETCH(QString, mainDrawChild);
    QFETCH(QString, border);
    Compilation c;
    c.tb.set_titlewidthmm(100.0);
    c.tb.readTitleBlock(oneChildScript(mainDrawChild, border));
    QTEST(sideLetters(c.tb.get_lineents()), "sides");
    // Rectangle 0 is the main box and rectangle 1 the child.
    QTEST(c.tb.get_boxents()[1].drawborder, "rectangleBits");
    // The child box takes the main box's colour; its own survives on its outline.
    const QList<ACadLineEntity> &lines = c.tb.get_lineents();
    if (border != "0" && mainDrawChild == "T") {
        QCOMPARE(lines[4].entitycolor, acBlue);
        QCOMPARE(lines.back().entitycolor, acRed);
    }
}

QTEST_GUILESS_MAIN(TitleBlockLayoutTest)
#include "tst_titleblocklayout.moc"
