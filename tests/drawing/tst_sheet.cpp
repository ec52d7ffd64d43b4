// Whole entity lists of one section, in viewer and DXF mode, and the list protocol.
#include "drawingfixture.h"
#include "drawing/drawinginputerror.h"

#include <QtTest>

// Checks the drawn entity list of one cross section, entity by entity, and the rules for reusing
// that list. The first two tests build a section with the fixture, draw it and compare text dumps
// against lists worked out by hand, one for viewer mode and one for DXF mode. The other three call
// createDCLinesTexts directly: it adds its entities to the list held in dcents, so a second call
// grows the same list until removeGraphicsEntities puts a new one in place. Qt Test runs each
// private slot as a test of its own, and each builds its own fixture and builder, so no state
// passes between them.
class TestSheet : public QObject
{
    Q_OBJECT

private slots:
    void viewerModeTwoColumnLayoutEverythingOn();
    void dxfModeGridTableWithDatumPostfix();
    void sectionNotBelowCountKeepsBorderButReturnsNoList();
    void secondCallAppendsToTheSameList();
    void removeGraphicsEntitiesStartsAFreshList();
};

// Layout 0, land survey, crossings, one fill polygon and both totals. X = 300, Y = 220.
void TestSheet::viewerModeTwoColumnLayoutEverythingOn()
{
    DrawingFixture f;
    // With these three at -1 and the crossings supplied below, the list ends in the fill polygon,
    // both totals and the crossing labels. The DXF test sets the same values without that data and
    // gets none of them.
    f.set({{"CalcInt", -1}, {"CalcPlotAreaCut", -1}, {"CalcPlotAreaFill", -1}});
    // The third number, 105.0, is the elevation of the top grid line at Y = 220. One metre of
    // height is 10 mm here and one metre of offset is 1 mm, so the point (-20, 104) lands at x =
    // 300 - 20 = 280 and y = 220 - (105 - 104) * 10 = 210.
    const CrossSectionList ground{
        f.section("0+100", {30.0, 20.0, 105.0}, {{-20.0, 104.0}, {0.0, 102.0}, {20.0, 104.0}})};
    // The three numbers differ from those of the ground section on purpose: the expected line at y
    // = 220 - (105 - 103) * 10 = 200 shows that the typical section is plotted in the ground
    // section's frame. Its own 1.0 as top elevation would put it far above the grid.
    const CrossSectionList typical{f.section("T1", {99.0, 99.0, 1.0}, {{-20.0, 103.0}, {20.0, 103.0}})};
    auto b = f.builder(ground);
    b->set_typicalsections(typical);
    b->set_numtsections(1);
    // The triangle is 20 m wide and 1 m deep, so its area is 20 * 1 / 2 = 10. It is passed as
    // -10.0 because the sign tells fill from cut: the expected output reports fill 10.0 and cut
    // 0.0.
    b->set_gtintersects({f.crossings({{-10.0, 103.0}, {10.0, 103.0}},
                                     {{{-10.0, 103.0}, {0.0, 102.0}, {10.0, 103.0}, {-10.0, 103.0}}}, {-10.0})});

    // Chained arg() calls fill the lowest-numbered marker first, wherever it stands in the text,
    // and replace each occurrence of it. One argument therefore sets both y values and keeps the
    // line horizontal.
    const QString hline = QStringLiteral(
        "Line startinsert=[280.0, %1] stopinsert=[330.0, %1] linetype=1 color=5 lineweight=0.0 "
        "layername=\"GridLine\" description=\"Horizontal Grid Line\" data=\"Elev. = %2 m.\"");
    // Here %2 stands before %1 in the text, yet the first argument is still the y position and the
    // second the label. The x of 279.5 is half a millimetre left of the grid edge at 280.
    const QString elevText = QStringLiteral(
        "Text text=\"%2\" startinsert=[279.5, %1] color=18 height=2.5 hozalignment=2 vertalignment=128 "
        "facename=\"Tahoma\" layername=\"GridElevationText\" description=\"Elevation Grid Text\" "
        "acadtextstyle=\"GridElevStyle\" acadtextheight=1.75");
    // The second argument is the line weight: 0.0 for the lines left of the centre line and 1.0
    // for those right of it. The centre line has its own weight, colour and layer, so it is
    // spelled out in the list.
    const QString vline = QStringLiteral(
        "Line startinsert=[%1, 220.0] stopinsert=[%1, 180.0] linetype=1 color=5 lineweight=%2 "
        "layername=\"GridLine\" description=\"Vertical Grid Line\" data=\"Offset = %3 m.\"");
    // The labels hang 0.5 mm below the grid bottom at y = 180, and each combines offset and
    // elevation in one string. The DXF test expects them split over two table rows.
    const QString pointText = QStringLiteral(
        "Text text=\"%2\" startinsert=[%1, 179.5] color=2 height=1.8 rotationangle=270.0 hozalignment=2 "
        "vertalignment=128 facename=\"Tahoma\" stretch=87 layername=\"OffsetElevText\" "
        "description=\"Offset/Elevation Text\" acadtextstyle=\"GroundPointsStyle\" acadtextheight=1.75 "
        "acadtextwidth=0.75 weight=50");
    // The y of 200.5 is the crossing elevation 103, plotted at 200, plus a gap of 0.5 mm.
    const QString crossing = QStringLiteral(
        "Text text=\"%2\" startinsert=[%1, 200.5] color=2 height=2.5 rotationangle=270.0 obliqueangle=15.0 "
        "vertalignment=128 facename=\"Tahoma\" layername=\"IntersectionPointText\" "
        "description=\"Intersection points\" acadtextstyle=\"GridElevStyle\" acadtextheight=2.0 "
        "acadhvalign=\"MIDDLE_LEFT\" acadtextwidth=0.8 weight=50");

    // One string per entity, in drawing order: border, horizontal lines, elevation texts, vertical
    // lines from left to right with the centre line in its place, ground and typical lines, point
    // labels, titles, fill polygon, totals and crossings. An entity that moves within the list
    // breaks the test even if the picture looks the same.
    const QStringList expected{
        "Polygon linetype=1 color=11 lineweight=2.0 vertexes=[[251.0, 145.0], [345.0, 145.0], [345.0, 243.0], "
        "[251.0, 243.0]] canfill=false layername=\"BigBorder\" description=\"Big Border\" closed=true",
        hline.arg("220.0", "105.0"), hline.arg("210.0", "104.0"), hline.arg("200.0", "103.0"),
        hline.arg("190.0", "102.0"), hline.arg("180.0", "101.0"),
        elevText.arg("220.0", "105.0"), elevText.arg("210.0", "104.0"), elevText.arg("200.0", "103.0"),
        elevText.arg("190.0", "102.0"), elevText.arg("180.0", "101.0"),
        vline.arg("280.0", "0.0", "-20.0"), vline.arg("290.0", "0.0", "-10.0"),
        "Line startinsert=[300.0, 220.0] stopinsert=[300.0, 180.0] linetype=6 color=7 lineweight=3.0 "
        "layername=\"CenterLine\" description=\"Center Grid Line\" data=\"Center Line\" acadltype=\"CENTER\"",
        vline.arg("310.0", "1.0", "10.0"), vline.arg("320.0", "1.0", "20.0"), vline.arg("330.0", "1.0", "30.0"),
        "PolylinePath vertexes=[[280.0, 210.0], [300.0, 190.0], [320.0, 210.0]] linetype=1 color=9 "
        "lineweight=3.0 layername=\"GroundLine\" description=\"Existing Ground Line\"",
        "PolylinePath vertexes=[[280.0, 200.0], [320.0, 200.0]] linetype=1 color=11 lineweight=3.0 "
        "layername=\"TypicalLine\" description=\"Typical Line\"",
        pointText.arg("280.0", "-20.00/104.000"), pointText.arg("300.0", "0.00/102.000"),
        pointText.arg("320.0", "20.00/104.000"),
        "Text text=\"STATION 0+100\" startinsert=[300.0, 220.0] color=2 height=3.5 hozalignment=4 "
        "vertalignment=64 facename=\"Tahoma\" layername=\"SectionNameText\" description=\"Station Name\" "
        "acadtextstyle=\"SectionNameStyle\" acadtextheight=3.5 acadhvalign=\"BOTTOM_CENTER\" weight=63",
        "Text text=\"LT.\" startinsert=[280.0, 220.0] color=2 height=2.75 vertalignment=64 facename=\"Tahoma\" "
        "layername=\"SectionNameText\" description=\"Left Side Text\" acadtextstyle=\"SectionNameStyle\" "
        "acadtextheight=2.75 acadhvalign=\"BOTTOM_LEFT\" weight=50",
        "Text text=\"RT.\" startinsert=[330.0, 220.0] color=2 height=2.75 hozalignment=2 vertalignment=64 "
        "facename=\"Tahoma\" layername=\"SectionNameText\" description=\"Right Side Text\" "
        "acadtextstyle=\"SectionNameStyle\" acadtextheight=2.75 acadhvalign=\"BOTTOM_RIGHT\" weight=50",
        "PolygonPath vertexes=[[290.0, 200.0], [300.0, 190.0], [310.0, 200.0], [290.0, 200.0]] lineweight=0.0 "
        "layername=\"CutFillArea\" description=\"Cut and Fill area\" area=[1, -10.0] "
        "data=\"Fill area = 10.0 sq.m.\"",
        "Text text=\"Cut area = 0.0 sq.m.\" startinsert=[330.0, 210.0] color=2 height=2.5 hozalignment=2 "
        "vertalignment=64 facename=\"Tahoma\" layername=\"CutFillAreaText\" description=\"Cut/Fill Area\" "
        "acadtextstyle=\"SectionNameStyle\" acadtextheight=2.5 acadhvalign=\"BOTTOM_RIGHT\" acadtextwidth=0.8 "
        "weight=63",
        "Text text=\"Fill area = 10.0 sq.m.\" startinsert=[330.0, 200.0] color=2 height=2.5 hozalignment=2 "
        "vertalignment=64 facename=\"Tahoma\" layername=\"CutFillAreaText\" description=\"Cut/Fill Area\" "
        "acadtextstyle=\"SectionNameStyle\" acadtextheight=2.5 acadhvalign=\"BOTTOM_RIGHT\" weight=63",
        crossing.arg("290.0", "-10.0/103.0"), crossing.arg("310.0", "10.0/103.0"),
    };
    COMPARE_DUMP(f.draw(*b), expected);
}

// Layout 1, DXF mode, 2 columns left and 4 right (grid centred on x = 300, so X = 290),
// rows of 0.5 m = 10 mm from 2.0 m down; the datum (j 4) gets its postfix below the
// number; no typical section and no intersection result.
void TestSheet::dxfModeGridTableWithDatumPostfix()
{
    DrawingFixture f;
    // Six rows of 10 mm span y = 230 down to 170, which is elevation 2.0 down to -1.0. Four
    // columns to the right of x = 290 end at 330.
    f.set({{"VertScale", 50.0}, {"VertGridSpace", 0.5}, {"NumHozTopBottom", 6}, {"NumVertCLRight", 4},
           {"UseOffsetElevFormat", 1}, {"UsePostPrefix", 2}, {"GridLineType", 1}, {"CalcInt", -1},
           {"CalcPlotAreaCut", -1}, {"CalcPlotAreaFill", -1}});
    // Half a metre is 10 mm, so a metre of height is 20 mm: the lowest point, -0.5, lands at y =
    // 230 - (2.0 + 0.5) * 20 = 180.
    const CrossSectionList ground{
        f.section("0+200", {30.0, 20.0, 2.0}, {{-20.0, 1.0}, {0.0, -0.5}, {20.0, 1.0}})};
    auto b = f.builder(ground, true);

    // The start x varies: the top and bottom grid lines begin at 256 and close the table column,
    // while those between begin at 267, a 3 mm tick outside the grid edge at 270.
    const QString hline = QStringLiteral(
        "Line startinsert=[%1, %2] stopinsert=[330.0, %2] linetype=1 color=5 lineweight=0.0 "
        "layername=\"GridLine\" description=\"Horizontal Grid Line\" data=\"Elev. = %3 m.\" acadltype=\"DOT2\"");
    // The third argument is an optional attribute, empty except for the datum postfix, which is
    // squeezed with stretch=75. The top and bottom rows get no elevation text.
    const QString elevText = QStringLiteral(
        "Text text=\"%2\" startinsert=[266.5, %1] color=18 height=2.5 hozalignment=2 vertalignment=128 "
        "facename=\"Tahoma\"%3 layername=\"GridElevationText\" description=\"Elevation Grid Text\" "
        "acadtextstyle=\"GridElevStyle\" acadtextheight=1.75");
    // Captions are centred at x = 263, midway between the table edge 256 and the grid edge 270,
    // and at the middle of their rows: 165 between 170 and 160, 155 between 160 and 150.
    const QString caption = QStringLiteral(
        "Text text=\"%1\" startinsert=[263.0, %2] color=15 height=2.75 hozalignment=4 vertalignment=128 "
        "facename=\"Tahoma\" layername=\"GridElevationText\" description=\"%1\" acadtextstyle=\"GridElevStyle\" "
        "acadtextheight=1.75 acadhvalign=\"MIDDLE_CENTER\" weight=50");
    // The second argument is the lower end: 150 for the lines at 256, 270 and 330, which frame the
    // table rows, and 170 for the others, which stop at the grid bottom.
    const QString vline = QStringLiteral(
        "Line startinsert=[%1, 230.0] stopinsert=[%1, %2] linetype=1 color=5 lineweight=%3 "
        "layername=\"GridLine\" description=\"Vertical Grid Line\"%4 acadltype=\"DOT2\"");
    // Yields the whole data attribute with its leading space, so that table lines without an
    // offset can pass an empty string and leave no trace in the dump.
    const auto tip = [](const char *offset) { return QStringLiteral(" data=\"Offset = %1 m.\"").arg(offset); };
    const QString pointText = QStringLiteral(
        "Text text=\"%3\" startinsert=[%1, %2] color=2 height=1.8 rotationangle=270.0 hozalignment=2 "
        "vertalignment=128 facename=\"Tahoma\" stretch=87 layername=\"OffsetElevText\" "
        "description=\"Offset/Elevation Text\" acadtextstyle=\"GroundPointsStyle\" acadtextheight=1.75 "
        "acadtextwidth=0.75 weight=50");

    // The datum number sits 1.5 mm above its line at y = 190 and the postfix 1.5 mm below. The
    // "null" entry takes the slot where the viewer list has its typical line, so code that walks
    // this list must expect an entry without an entity.
    const QStringList expected{
        "Polygon linetype=1 color=9 lineweight=2.0 vertexes=[[0.0, 0.0], [817.0, 0.0], [817.0, 570.0], "
        "[0.0, 570.0], [0.0, 0.0]] canfill=false layername=\"Titleblock\" description=\"Paper Border\" closed=true",
        hline.arg("256.0", "230.0", "2.0"), hline.arg("267.0", "220.0", "1.5"), hline.arg("267.0", "210.0", "1.0"),
        hline.arg("267.0", "200.0", "0.5"), hline.arg("267.0", "190.0", "0.0"), hline.arg("267.0", "180.0", "-0.5"),
        hline.arg("256.0", "170.0", "-1.0"),
        "Line startinsert=[256.0, 160.0] stopinsert=[330.0, 160.0] linetype=1 color=5 lineweight=0.0 "
        "layername=\"GridLine\" description=\"Grid Line Table\"",
        "Line startinsert=[256.0, 150.0] stopinsert=[330.0, 150.0] linetype=1 color=5 lineweight=0.0 "
        "layername=\"GridLine\" description=\"Grid Line Table\" acadltype=\"DOT2\"",
        elevText.arg("220.0", "1.5", ""), elevText.arg("210.0", "1.0", ""), elevText.arg("200.0", "0.5", ""),
        elevText.arg("191.5", " 0.0", ""), elevText.arg("188.5", "MSL", " stretch=75"),
        elevText.arg("180.0", "-0.5", ""),
        caption.arg("Elevation", "165.0"), caption.arg("Offset", "155.0"),
        vline.arg("256.0", "150.0", "0.0", ""), vline.arg("267.0", "170.0", "0.0", ""),
        vline.arg("270.0", "150.0", "0.0", tip("-20.0")), vline.arg("280.0", "170.0", "0.0", tip("-10.0")),
        "Line startinsert=[290.0, 230.0] stopinsert=[290.0, 170.0] linetype=6 color=7 lineweight=3.0 "
        "layername=\"CenterLine\" description=\"Center Grid Line\" data=\"Center Line\" acadltype=\"CENTER\"",
        vline.arg("300.0", "170.0", "1.0", tip("10.0")), vline.arg("310.0", "170.0", "1.0", tip("20.0")),
        vline.arg("320.0", "170.0", "1.0", tip("30.0")), vline.arg("330.0", "150.0", "1.0", tip("40.0")),
        "PolylinePath vertexes=[[270.0, 210.0], [290.0, 180.0], [310.0, 210.0]] linetype=1 color=9 "
        "lineweight=3.0 layername=\"GroundLine\" description=\"Existing Ground Line\"",
        "null",
        pointText.arg("270.0", "169.5", "1.000"), pointText.arg("270.0", "159.5", "-20.00"),
        pointText.arg("290.0", "169.5", "-0.500"), pointText.arg("290.0", "159.5", "0.00"),
        pointText.arg("310.0", "169.5", "1.000"), pointText.arg("310.0", "159.5", "20.00"),
        "Text text=\"STATION 0+200\" startinsert=[290.0, 230.0] color=2 height=3.5 hozalignment=4 "
        "vertalignment=64 facename=\"Tahoma\" layername=\"SectionNameText\" description=\"Station Name\" "
        "acadtextstyle=\"SectionNameStyle\" acadtextheight=3.5 acadhvalign=\"BOTTOM_CENTER\" weight=63",
        "Text text=\"LT.\" startinsert=[270.0, 230.0] color=2 height=2.75 vertalignment=64 facename=\"Tahoma\" "
        "layername=\"SectionNameText\" description=\"Left Side Text\" acadtextstyle=\"SectionNameStyle\" "
        "acadtextheight=2.75 acadhvalign=\"BOTTOM_LEFT\" weight=50",
        "Text text=\"RT.\" startinsert=[330.0, 230.0] color=2 height=2.75 hozalignment=2 vertalignment=64 "
        "facename=\"Tahoma\" layername=\"SectionNameText\" description=\"Right Side Text\" "
        "acadtextstyle=\"SectionNameStyle\" acadtextheight=2.75 acadhvalign=\"BOTTOM_RIGHT\" weight=50",
    };
    COMPARE_DUMP(f.draw(*b), expected);
}

// The border goes into the list before the section number is checked against the count, so a
// refused call still leaves one entity behind in dcents.
void TestSheet::sectionNotBelowCountKeepsBorderButReturnsNoList()
{
    for (const bool dxf : {false, true}) {
        DrawingFixture f;
        const CrossSectionList ground{f.section("A", {30.0, 20.0, 105.0}, {{0.0, 100.0}})};
        auto b = f.builder(ground, dxf);
        // With a count of zero no section number can be below it, although the builder was given a
        // section.
        b->set_numgsections(0);
        QVERIFY(!b->createDCLinesTexts());
        QCOMPARE(b->dcents->size(), 1);
        // The type check must come before the static_cast below, which checks nothing itself.
        // QVERIFY leaves the test on failure, so the cast is not reached with another entity type.
        QVERIFY(drawnEntity<PolylineDCEntity>(b->dcents->first()));
        QCOMPARE(static_cast<const PolylineDCEntity &>(*b->dcents->first()).layername,
                 dxf ? QStringLiteral("Titleblock") : QStringLiteral("BigBorder"));
    }
}

void TestSheet::secondCallAppendsToTheSameList()
{
    DrawingFixture f;
    const CrossSectionList ground{f.section("A", {30.0, 20.0, 105.0}, {{0.0, 100.0}})};
    auto b = f.builder(ground);
    const auto first = b->createDCLinesTexts();
    QVERIFY(first);
    // The dump is taken before the second call because both results point to one list; afterwards,
    // first would show the doubled contents too.
    const QStringList once = dumpEntities(*first);
    const auto second = b->createDCLinesTexts();
    QCOMPARE(second.get(), first.get());
    // The whole drawing is repeated, border included, and the second half equals the first, so the
    // first call leaves nothing behind that changes the next.
    QCOMPARE(dumpEntities(*second), once + once);
}

void TestSheet::removeGraphicsEntitiesStartsAFreshList()
{
    DrawingFixture f;
    const CrossSectionList ground{f.section("A", {30.0, 20.0, 105.0}, {{0.0, 100.0}})};
    auto b = f.builder(ground);
    // Holding this result keeps the old list alive, so the new list cannot reuse its address and
    // the pointer comparison below is meaningful.
    const auto first = b->createDCLinesTexts();
    const QStringList once = dumpEntities(*first);
    b->removeGraphicsEntities();
    QVERIFY(b->dcents->isEmpty());
    const auto next = b->createDCLinesTexts();
    QVERIFY(next.get() != first.get());
    QCOMPARE(dumpEntities(*next), once);
    // The earlier result must keep its contents: removal swaps in another list and does not clear
    // the one a caller may still hold.
    QCOMPARE(dumpEntities(*first), once);
}

// Runs on a QCoreApplication, so no display is needed, and the drawing code used here must not
// depend on a GUI application. The .moc include that follows is needed because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSheet)
#include "tst_sheet.moc"
