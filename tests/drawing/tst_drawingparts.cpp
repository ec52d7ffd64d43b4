// The drawing steps one by one, against the worked examples of each step.
#include "drawingfixture.h"
#include "base/numtext.h"

#include <QtTest>

namespace {

// Draws small sections and compares the resulting entities with positions and texts worked out by
// hand. The slots set options on a fresh fixture, build one section and filter the entity list by
// class, layer or description, mostly through the helpers below, which turn entities into short
// strings. Paper positions are given in centimetres and come out in millimetres, so 30.0 becomes x
// 300. Unless a test changes the scales, 1 m is 1 mm across and 10 mm up. Much of this also
// depends on list order: the border comes first, horizontal grid lines run top down, and crossing
// texts come last.
QString at(const PaperPoint &p) { return numtext::repr(p[0]) + QLatin1Char(',') + numtext::repr(p[1]); }

// "text@y" of every text with the given description; "~" marks a condensed text.
QStringList textsAtY(const DCEntityList &list, const QString &description)
{
    QStringList out;
    // Keeps the list order, so the expected strings also fix the order in which labels are
    // created.
    for (const DCEntityPtr &entry : list)
        if (const auto *t = drawnEntity<TextDCEntity>(entry); t && t->description == description)
            out.append(t->text + (t->stretch == 75 ? QStringLiteral("~@") : QStringLiteral("@")) +
                       numtext::repr(t->startinsert[1]));
    return out;
}

// "text@x,y" of every text on a layer.
QStringList textsOnLayer(const DCEntityList &list, const QString &layer)
{
    QStringList out;
    // Null entries and entities of other classes drop out through drawnEntity, so a gap in the
    // list needs no check here.
    for (const DCEntityPtr &entry : list)
        if (const auto *t = drawnEntity<TextDCEntity>(entry); t && t->layername == layer)
            out.append(t->text + QLatin1Char('@') + at(t->startinsert));
    return out;
}

// Collects the entities of one class whose tag matches, in list order. The pointers own nothing,
// so the entities must be kept alive elsewhere while the result is in use.
template <typename T>
QList<const T *> entitiesOf(const DCEntityList &list)
{
    QList<const T *> out;
    for (const DCEntityPtr &entry : list)
        if (const T *e = drawnEntity<T>(entry))
            out.append(e);
    return out;
}

} // namespace

class TestDrawingParts : public QObject
{
    Q_OBJECT

private slots:
    void bigBorder_data();
    void bigBorder();
    void elevationLabels_data();
    void elevationLabels();
    void gridLineXInEachLayout_data();
    void gridLineXInEachLayout();
    void verticalGrid_data();
    void verticalGrid();
    void stationAndSideTexts_data();
    void stationAndSideTexts();
    void pointTexts_data();
    void pointTexts();
    void intervalPointsReplaceGroundPoints();
    void intersectionTexts();
    void intersectionTextsFollowTheFrame_data();
    void intersectionTextsFollowTheFrame();
    void groundAndTypicalLines_data();
    void groundAndTypicalLines();
    void sectionWithoutTypicalGetsNullEntry();
    void cutAndFill_data();
    void cutAndFill();
};

void TestDrawingParts::bigBorder_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("vertexes");
    // The grid spans x 260 to 360 and y 150 to 250. The border adds 29 mm left, 15 right, 35 below
    // and 23 above.
    QTest::newRow("ten rows") << 10 << "231.0,115.0 375.0,115.0 375.0,273.0 231.0,273.0";
    // With no rows the grid shrinks to y 200, and the same 35 mm below and 23 mm above remain.
    QTest::newRow("no rows: bands and margins only") << 0 << "231.0,165.0 375.0,165.0 375.0,223.0 231.0,223.0";
}

void TestDrawingParts::bigBorder()
{
    QFETCH(int, rows);
    QFETCH(QString, vertexes);
    DrawingFixture f;
    // Mirroring must not exchange the column counts: 4 columns stay on the left, giving a grid
    // edge at 300 - 40 = 260. Swapped, it would lie at 240.
    f.set({{"NumVertCLLeft", 4}, {"NumVertCLRight", 6}, {"NumHozTopBottom", rows}, {"SurveyType", -1},
           {"SwapLeftAndRight", -1}});
    auto b = f.builder({f.section("A", {30.0, 20.0, 105.0}, {})});
    const auto list = b->createDCLinesTexts();
    // The border has to be the first entry, and it must carry a tag that consumers draw, or this
    // pointer is null.
    const auto *border = drawnEntity<PolylineDCEntity>(list->first());
    QVERIFY(border);
    QStringList corners;
    for (const PaperPoint &p : border->vertexes)
        corners.append(at(p));
    QCOMPARE(corners.join(' '), vertexes);
}

void TestDrawingParts::elevationLabels_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("postPrefix");
    QTest::addColumn<int>("survey");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("labels");

    // Row height is 10 mm in every row (VertScale = 100 * spacing); Y = 200 + 5 * rows.
    QTest::newRow("land survey falls downwards") << 0 << 0 << 0 << 105.0 << 1.0 << 4
        << QStringList{"105.0@220.0", "104.0@210.0", "103.0@200.0", "102.0@190.0", "101.0@180.0"};
    // The survey type turns the direction of the elevations, not the rows: the top value keeps its
    // place at 220 and each row down adds 1 m.
    QTest::newRow("hydrographic survey grows downwards") << 0 << 0 << -1 << 105.0 << 1.0 << 4
        << QStringList{"105.0@220.0", "106.0@210.0", "107.0@200.0", "108.0@190.0", "109.0@180.0"};
    // Four labels above the datum, shared by the rows whose datum lies on the bottom line: 2.0 - 4
    // * 0.5 = 0.
    const QStringList above{"2.0@220.0", "1.5@210.0", "1.0@200.0", "0.5@190.0"};
    // The datum number is padded with a blank on both sides; a prefix or postfix is joined to that
    // padded number.
    QTest::newRow("layout 0 datum, no text") << 0 << 0 << 0 << 2.0 << 0.5 << 4 << above + QStringList{" 0.0 @180.0"};
    QTest::newRow("layout 0 datum, prefix") << 0 << 1 << 0 << 2.0 << 0.5 << 4
        << above + QStringList{"DATUM  0.0 @180.0"};
    QTest::newRow("layout 0 datum, postfix") << 0 << 2 << 0 << 2.0 << 0.5 << 4
        << above + QStringList{" 0.0 MSL@180.0"};
    // In layout 0 an unknown choice still creates a text entity, only with nothing in it. Layout 2
    // creates none.
    QTest::newRow("layout 0 datum, unknown choice: empty text") << 0 << 3 << 0 << 2.0 << 0.5 << 4
        << above + QStringList{"@180.0"};
    // Tenths have no exact binary form, so adding them up step by step can miss zero; the label
    // must still be recognised as the datum.
    QTest::newRow("datum reached through tenths keeps its prefix") << 0 << 1 << 0 << 1.0 << 0.1 << 10
        << QStringList{"1.0@250.0", "0.9@240.0", "0.8@230.0", "0.7@220.0", "0.6@210.0", "0.5@200.0",
                       "0.4@190.0", "0.3@180.0", "0.2@170.0", "0.1@160.0", "DATUM  0.0 @150.0"};
    // 0.3 - 3 * 0.1 comes out near -5.6e-17, which plain formatting would print as "-0.0". The
    // line must count as the datum and get its postfix.
    QTest::newRow("datum a rounding below zero is no -0.0") << 0 << 2 << 0 << 0.3 << 0.1 << 4
        << QStringList{"0.3@220.0", "0.2@210.0", "0.1@200.0", " 0.0 MSL@190.0", "-0.1@180.0"};
    // Elevations rise downwards from -1.0, so the datum is met at j = 2, at y 220 - 20 = 200, with
    // numbers on both sides of it.
    QTest::newRow("hydrographic datum") << 0 << 1 << -1 << -1.0 << 0.5 << 4
        << QStringList{"-1.0@220.0", "-0.5@210.0", "DATUM  0.0 @200.0", "0.5@190.0", "1.0@180.0"};
    // With six rows the grid runs from y 230 to 170. Layouts 1 and 2 leave the outermost two lines
    // unlabelled, so the 2.0 at the top is absent.
    const QStringList inner{"1.5@220.0", "1.0@210.0", "0.5@200.0"};
    // The datum label splits into two texts, 1.5 mm above and below the line at 190. The lower one
    // is condensed.
    QTest::newRow("layout 1 prefix above the number") << 1 << 1 << 0 << 2.0 << 0.5 << 6
        << inner + QStringList{"DATUM @191.5", " 0.0 ~@188.5", "-0.5@180.0"};
    // The split is the same as for the prefix, but now the number stands above and the text below;
    // it is again the lower one that is condensed.
    QTest::newRow("layout 1 postfix below the number") << 1 << 2 << 0 << 2.0 << 0.5 << 6
        << inner + QStringList{" 0.0@191.5", "MSL~@188.5", "-0.5@180.0"};
    QTest::newRow("layout 2 datum without text") << 2 << 0 << 0 << 2.0 << 0.5 << 6
        << inner + QStringList{" 0.0 @190.0", "-0.5@180.0"};
    QTest::newRow("layout 2 datum, unknown choice: none") << 2 << 3 << 0 << 2.0 << 0.5 << 6
        << inner + QStringList{"-0.5@180.0"};
    // 2.0 - 4 * 0.5 puts the datum on the bottom line, where the rule against labelling outer
    // lines wins over the datum rule.
    QTest::newRow("layout 2 datum on the bottom line: none") << 2 << 1 << 0 << 2.0 << 0.5 << 4
        << QStringList{"1.5@210.0", "1.0@200.0", "0.5@190.0"};
    // The datum is the top line at 220 here, so it goes unlabelled, and so does the bottom line
    // with -2.0.
    QTest::newRow("layout 1 datum on the top line: none") << 1 << 1 << 0 << 0.0 << 0.5 << 4
        << QStringList{"-0.5@210.0", "-1.0@200.0", "-1.5@190.0"};
    // Unlike layouts 1 and 2, the top line is labelled here; it is the datum alone that is left
    // out, even with a prefix chosen.
    QTest::newRow("layout 3 labels all but the datum") << 3 << 1 << 0 << 2.0 << 0.5 << 4 << above;
    // The single line is top and bottom at once, so the rule for outer lines removes its label.
    QTest::newRow("one grid line in layout 1 has no label") << 1 << 0 << 0 << 105.0 << 1.0 << 0 << QStringList{};
}

void TestDrawingParts::elevationLabels()
{
    QFETCH(int, layout);
    QFETCH(int, postPrefix);
    QFETCH(int, survey);
    QFETCH(double, top);
    QFETCH(double, spacing);
    QFETCH(int, rows);
    QFETCH(QStringList, labels);
    DrawingFixture f;
    // VertScale grows with the spacing, which keeps rows at 10 mm and lets the expected y values
    // ignore the spacing.
    f.set({{"UseOffsetElevFormat", layout}, {"UsePostPrefix", postPrefix}, {"SurveyType", survey},
           {"VertGridSpace", spacing}, {"VertScale", 100.0 * spacing}, {"NumHozTopBottom", rows}});
    auto b = f.builder({f.section("A", {30.0, 20.0, top}, {})});
    const auto list = b->createDCLinesTexts();
    QCOMPARE(textsAtY(*list, QStringLiteral("Elevation Grid Text")), labels);

    // The tooltips carry every line's elevation, the datum as 0.0.
    const auto lines = entitiesOf<LineDCEntity>(*list);
    // Layouts 1 and 2 attach a table to the grid, which brings two more horizontal and two more
    // vertical lines.
    const bool table = layout == 1 || layout == 2;
    // Counts rows + 1 grid lines, the table lines, then 2 left columns, the centre line and 3
    // right columns. Four rows in layout 0 give 5 + 0 + 0 + 6 = 11.
    QCOMPARE(lines.size(), rows + 1 + (table ? 2 : 0) + (table ? 2 : 0) + 2 + 1 + 3);
    // The horizontal grid lines must be the first lines of the list, top down, because j serves as
    // both row number and list index. Lines without a label are checked too.
    for (int j = 0; j <= rows; ++j) {
        const double elevation = top - j * (survey == -1 ? -spacing : spacing);
        // The tolerance catches a datum that is off by rounding, which would otherwise be expected
        // as "-0.0" in the tooltip.
        const QString expected = std::fabs(elevation) < 1e-9 ? QStringLiteral("0.0")
                                                             : numtext::format(u"{:.1f}", elevation);
        QCOMPARE(lines[j]->data, QStringLiteral("Elev. = ") + expected + QStringLiteral(" m."));
    }
}

void TestDrawingParts::gridLineXInEachLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QStringList>("starts"); // x of each grid line's left end, top down
    QTest::addColumn<double>("labelX");
    // Two columns of 10 mm left of x 300 put the grid edge at 280; labels end 0.5 mm before it.
    QTest::newRow("layout 0") << 0 << QStringList{"280.0", "280.0", "280.0", "280.0", "280.0"} << 279.5;
    // The outer lines reach 14 mm beyond the grid edge at 280 and close the table band, while
    // inner lines stop 3 mm out. Labels sit 0.5 mm left of those short lines, at 276.5.
    QTest::newRow("layout 1") << 1 << QStringList{"266.0", "277.0", "277.0", "277.0", "266.0"} << 276.5;
    QTest::newRow("layout 2") << 2 << QStringList{"266.0", "277.0", "277.0", "277.0", "266.0"} << 276.5;
    QTest::newRow("layout 3") << 3 << QStringList{"280.0", "280.0", "280.0", "280.0", "280.0"} << 279.5;
}

void TestDrawingParts::gridLineXInEachLayout()
{
    QFETCH(int, layout);
    QFETCH(QStringList, starts);
    QFETCH(double, labelX);
    DrawingFixture f;
    f.set({{"UseOffsetElevFormat", layout}});
    auto b = f.builder({f.section("A", {30.0, 20.0, 105.0}, {})});
    const auto list = b->createDCLinesTexts();
    QStringList xs;
    for (const auto *line : entitiesOf<LineDCEntity>(*list))
        if (line->description == QStringLiteral("Horizontal Grid Line"))
            xs.append(numtext::repr(line->startinsert[0]));
    QCOMPARE(xs, starts);
    for (const auto *text : entitiesOf<TextDCEntity>(*list))
        if (text->description == QStringLiteral("Elevation Grid Text"))
            QCOMPARE(text->startinsert[0], labelX);
}

void TestDrawingParts::verticalGrid_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("swap");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("dxf");
    QTest::addColumn<QStringList>("lines"); // "x bottom lineweight tooltip", Y = 220, grid bottom 180

    // The number before the tooltip is the line weight: 0.0 on the left, 3.0 for the centre line,
    // 1.0 on the right.
    QTest::newRow("two left, three right") << 0 << 0 << 2 << 3 << false
        << QStringList{"280.0 180.0 0.0 Offset = -20.0 m.", "290.0 180.0 0.0 Offset = -10.0 m.",
                       "300.0 180.0 3.0 Center Line", "310.0 180.0 1.0 Offset = 10.0 m.",
                       "320.0 180.0 1.0 Offset = 20.0 m.", "330.0 180.0 1.0 Offset = 30.0 m."};
    // Mirroring touches just the tooltips: the left side keeps two columns and its weight of 0.0.
    QTest::newRow("mirrored: same places, signs turned") << 0 << -1 << 2 << 3 << false
        << QStringList{"280.0 180.0 0.0 Offset = 20.0 m.", "290.0 180.0 0.0 Offset = 10.0 m.",
                       "300.0 180.0 3.0 Center Line", "310.0 180.0 1.0 Offset = -10.0 m.",
                       "320.0 180.0 1.0 Offset = -20.0 m.", "330.0 180.0 1.0 Offset = -30.0 m."};
    // The lines at 266, 280 and 330 run two rows of 10 mm past the grid bottom, from 180 to 160.
    // The short line at 277 and the inner lines stop at 180.
    QTest::newRow("layout 2: band edge, short line, outer lines close the table") << 2 << 0 << 2 << 3 << false
        << QStringList{"266.0 160.0 0.0 ", "277.0 180.0 0.0 ", "280.0 160.0 0.0 Offset = -20.0 m.",
                       "290.0 180.0 0.0 Offset = -10.0 m.", "300.0 180.0 3.0 Center Line",
                       "310.0 180.0 1.0 Offset = 10.0 m.", "320.0 180.0 1.0 Offset = 20.0 m.",
                       "330.0 160.0 1.0 Offset = 30.0 m."};
    // The centre line is the leftmost grid line here, yet it is not lengthened to 160: it does not
    // take over the role of a left outer line.
    QTest::newRow("layout 1 without left columns") << 1 << 0 << 0 << 1 << false
        << QStringList{"286.0 160.0 0.0 ", "297.0 180.0 0.0 ", "300.0 180.0 3.0 Center Line",
                       "310.0 160.0 1.0 Offset = 10.0 m."};
    QTest::newRow("no right columns: centre line last") << 0 << 0 << 1 << 0 << false
        << QStringList{"290.0 180.0 0.0 Offset = -10.0 m.", "300.0 180.0 3.0 Center Line"};
    // Six columns are 60 mm wide, so the grid spans 270 to 330 around the paper x of 300. The
    // centre line moves by (2 - 4) / 2 columns, to 290.
    QTest::newRow("DXF mode centres the grid on the paper x") << 0 << 0 << 2 << 4 << true
        << QStringList{"270.0 180.0 0.0 Offset = -20.0 m.", "280.0 180.0 0.0 Offset = -10.0 m.",
                       "290.0 180.0 3.0 Center Line", "300.0 180.0 1.0 Offset = 10.0 m.",
                       "310.0 180.0 1.0 Offset = 20.0 m.", "320.0 180.0 1.0 Offset = 30.0 m.",
                       "330.0 180.0 1.0 Offset = 40.0 m."};
}

void TestDrawingParts::verticalGrid()
{
    QFETCH(int, layout);
    QFETCH(int, swap);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, dxf);
    QFETCH(QStringList, lines);
    DrawingFixture f;
    // SurveyType is set to show that it has no effect on these lines; GridLineType 1 goes with the
    // DOT2 line type expected below.
    f.set({{"UseOffsetElevFormat", layout}, {"SwapLeftAndRight", swap}, {"NumVertCLLeft", left},
           {"NumVertCLRight", right}, {"SurveyType", -1}, {"GridLineType", 1}});
    auto b = f.builder({f.section("A", {30.0, 20.0, 105.0}, {})}, dxf);
    const auto list = b->createDCLinesTexts();
    QStringList got;
    for (const auto *line : entitiesOf<LineDCEntity>(*list)) {
        // Equal x at both ends marks a vertical line; the horizontal grid and table lines are
        // skipped.
        if (line->startinsert[0] != line->stopinsert[0])
            continue;
        QCOMPARE(line->startinsert[1], 220.0);
        const bool centre = line->description == QStringLiteral("Center Grid Line");
        // The centre line keeps its own line type whatever the grid lines use.
        QCOMPARE(line->acadltype, centre ? QStringLiteral("CENTER") : QStringLiteral("DOT2"));
        got.append(QStringLiteral("%1 %2 %3 %4").arg(numtext::repr(line->startinsert[0]),
                                                     numtext::repr(line->stopinsert[1]),
                                                     numtext::repr(line->lineweight), line->data));
    }
    QCOMPARE(got, lines);
}

void TestDrawingParts::stationAndSideTexts_data()
{
    QTest::addColumn<bool>("dxf");
    QTest::addColumn<int>("left");
    QTest::addColumn<QStringList>("texts");
    // HozScale 500, columns of 5 m = 10 mm, two columns right.
    QTest::newRow("viewer") << false << 4
        << QStringList{"STATION 0+100@300.0,220.0", "LT.@260.0,220.0", "RT.@320.0,220.0"};
    // The shift is (4 - 2) / 2 = 1 column to the right, which places the side texts 30 mm either
    // side of 300.
    QTest::newRow("DXF: symmetric about the paper x") << true << 4
        << QStringList{"STATION 0+100@310.0,220.0", "LT.@270.0,220.0", "RT.@330.0,220.0"};
    // Without left columns the left text falls on the centre line, at the same point as the
    // station text.
    QTest::newRow("no left columns") << false << 0
        << QStringList{"STATION 0+100@300.0,220.0", "LT.@300.0,220.0", "RT.@320.0,220.0"};
}

void TestDrawingParts::stationAndSideTexts()
{
    QFETCH(bool, dxf);
    QFETCH(int, left);
    QFETCH(QStringList, texts);
    DrawingFixture f;
    // Mirroring is on, yet "LT." is expected on the left and "RT." on the right: the side texts do
    // not trade places.
    f.set({{"HozScale", 500.0}, {"HozGridSpace", 5.0}, {"NumVertCLLeft", left}, {"NumVertCLRight", 2},
           {"SwapLeftAndRight", -1}});
    auto b = f.builder({f.section("0+100", {30.0, 20.0, 105.0}, {})}, dxf);
    QCOMPARE(textsOnLayer(*b->createDCLinesTexts(), QStringLiteral("SectionNameText")), texts);
}

void TestDrawingParts::pointTexts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("swap");
    QTest::addColumn<int>("elevDecimals");
    QTest::addColumn<int>("distDecimals");
    QTest::addColumn<QStringList>("dump");
    // Holds the fields that both text forms share. The dump leaves out defaults, so a field
    // missing from these patterns is thereby checked to be at its default.
    const QString common = QStringLiteral(
        "facename=\"Tahoma\" stretch=87 layername=\"OffsetElevText\" description=\"Offset/Elevation Text\" "
        "acadtextstyle=\"GroundPointsStyle\" acadtextheight=1.75");
    const QString vertical = QStringLiteral("Text text=\"%1\" startinsert=[%2, %3] color=2 height=1.8 "
                                            "rotationangle=270.0 hozalignment=2 vertalignment=128 ") +
                             common + QStringLiteral(" acadtextwidth=0.75 weight=50");
    const QString level = QStringLiteral("Text text=\"%1\" startinsert=[%2, %3] color=2 height=1.8 hozalignment=4 "
                                         "vertalignment=%4 ") +
                          common + QStringLiteral(" acadhvalign=\"%5\" acadtextwidth=0.75 weight=50");

    // x is 300 - 12.5 = 287.5; y is 0.5 mm below the grid bottom at 180.
    QTest::newRow("layout 0: one vertical text") << 0 << 0 << 3 << 2
        << QStringList{vertical.arg("-12.50/101.234", "287.5", "179.5")};
    // The elevation hangs in the first table row and the offset in the second, 10 mm lower.
    QTest::newRow("layout 1: elevation row, then offset row") << 1 << 0 << 3 << 2
        << QStringList{vertical.arg("101.234", "287.5", "179.5"), vertical.arg("-12.50", "287.5", "169.5")};
    // Both texts meet at the row edge at 170: the elevation stands on it, the offset hangs 0.5 mm
    // below it.
    QTest::newRow("layout 2: level texts on the row edges") << 2 << 0 << 3 << 2
        << QStringList{level.arg("101.234", "287.5", "170.0", "64", "BOTTOM_CENTER"),
                       level.arg("-12.50", "287.5", "169.5", "32", "TOP_CENTER")};
    QTest::newRow("layout 3: none") << 3 << 0 << 3 << 2 << QStringList{};
    // The text moves to the other side of the centre line, but keeps the offset's sign as it was
    // entered.
    QTest::newRow("mirrored place, own sign") << 0 << -1 << 3 << 2
        << QStringList{vertical.arg("-12.50/101.234", "312.5", "179.5")};
    // Decimal counts of 0 and 4 fall back to one place, so 101.234 becomes "101.2".
    QTest::newRow("decimals 0 and 4 give one") << 0 << 0 << 4 << 0
        << QStringList{vertical.arg("-12.5/101.2", "287.5", "179.5")};
    QTest::newRow("decimals 1 and 3") << 0 << 0 << 1 << 3
        << QStringList{vertical.arg("-12.500/101.2", "287.5", "179.5")};
}

void TestDrawingParts::pointTexts()
{
    QFETCH(int, layout);
    QFETCH(int, swap);
    QFETCH(int, elevDecimals);
    QFETCH(int, distDecimals);
    QFETCH(QStringList, dump);
    DrawingFixture f;
    f.set({{"UseOffsetElevFormat", layout}, {"SwapLeftAndRight", swap}, {"NumDecimalElev", elevDecimals},
           {"NumDecimalDist", distDecimals}, {"SurveyType", -1}});
    // A single ground point is enough, which keeps the expected dump down to the texts of one
    // point.
    auto b = f.builder({f.section("A", {30.0, 20.0, 105.0}, {{-12.5, 101.234}})});
    const QStringList all = f.draw(*b);
    QCOMPARE(f.pick(all, {"OffsetElevText"}), dump);
}

void TestDrawingParts::intervalPointsReplaceGroundPoints()
{
    DrawingFixture f;
    f.set({{"UseIntervalText", -1}, {"NumDecimalElev", 2}, {"NumDecimalDist", 1}});
    const CrossSectionList ground{f.section("A", {30.0, 20.0, 105.0}, {{-12.5, 101.234}, {10.0, 103.0}})};
    // The interval section carries the ground section's position.
    const CrossSectionList intervals{f.section("A", {30.0, 20.0, 105.0}, {{-10.0, 101.5}, {0.25, 2.675}})};
    // The ground points stay in place as well; they must add no offset texts once interval points
    // are in use.
    auto b = f.builder(ground);
    b->set_intervalpoints(intervals);
    // 0.25 is an exact tie and rounds to the even digit, "0.2". 2.675 is stored slightly below its
    // written value, so it gives "2.67". The place still uses the full offset: 300.25.
    QCOMPARE(textsOnLayer(*b->createDCLinesTexts(), QStringLiteral("OffsetElevText")),
             QStringList({"-10.0/101.50@290.0,179.5", "0.2/2.67@300.25,179.5"}));

    f.set({{"UseIntervalText", 1}}); // only -1 switches interval texts on
    // This builder gets no interval points. It still draws, because with the value 1 they are not
    // asked for; with -1 their absence would be refused.
    auto ground_only = f.builder(ground);
    QCOMPARE(textsOnLayer(*ground_only->createDCLinesTexts(), QStringLiteral("OffsetElevText")),
             QStringList({"-12.5/101.23@287.5,179.5", "10.0/103.00@310.0,179.5"}));
}

void TestDrawingParts::intersectionTexts()
{
    // hidx = vidx = 1, X = Y = 200, top grid elevation 110.
    DrawingFixture f;
    f.set({{"HozScale", 100.0}, {"HozGridSpace", 5.0}, {"CalcInt", -1}});
    auto b = f.builder({f.section("A", {20.0, 18.0, 110.0}, {})});
    b->set_gtintersects(
        {f.crossings({{-3.27, 104.52}, {-0.04, 100.0}, {0.25, 0.35}, {2.675, 100.0}})});
    // Other texts, such as grid labels, are in the list too, so the layer has to be filtered next.
    const auto texts = entitiesOf<TextDCEntity>(*b->createDCLinesTexts());
    QList<const TextDCEntity *> crossings;
    for (const auto *t : texts)
        if (t->layername == QStringLiteral("IntersectionPointText"))
            crossings.append(t);
    QCOMPARE(crossings.size(), 4);
    QCOMPARE(crossings[0]->text, QStringLiteral("-3.3/104.5"));
    // 10 mm per m here: 200 - 3.27 * 10 = 167.3.
    QCOMPARE(crossings[0]->startinsert[0], 167.3);
    // The point lies (110 - 104.52) * 10 = 54.8 mm below 200, at 145.2; the text is raised by 0.5
    // mm.
    QCOMPARE(crossings[0]->startinsert[1], 145.7);
    // -0.04 rounds to zero but keeps its minus sign; the rule against "-0.0" holds for the datum
    // label, not for crossings.
    QCOMPARE(crossings[1]->text, QStringLiteral("-0.0/100.0"));
    // 0.25 is a true tie and goes to the even digit. 0.35 is stored just below its written value,
    // so it gives "0.3" and not "0.4".
    QCOMPARE(crossings[2]->text, QStringLiteral("0.2/0.3"));
    QCOMPARE(crossings[3]->text, QStringLiteral("2.7/100.0"));
    // The crossings close the list.
    const auto list = b->createDCLinesTexts();
    QCOMPARE(drawnEntity<TextDCEntity>(list->last())->text, QStringLiteral("2.7/100.0"));

    f.set({{"CalcInt", 0}});
    auto off = f.builder({f.section("A", {20.0, 18.0, 110.0}, {})});
    // A crossing is supplied although the option is off, so an empty result shows the effect of
    // CalcInt and not a lack of data.
    off->set_gtintersects({f.crossings({{-3.27, 104.52}})});
    QVERIFY(f.pick(f.draw(*off), {"IntersectionPointText"}).isEmpty());
}

void TestDrawingParts::intersectionTextsFollowTheFrame_data()
{
    QTest::addColumn<int>("swap");
    QTest::addColumn<int>("survey");
    QTest::addColumn<QString>("expected");
    // x is 200 - 25 = 175; y is 200 - 50 + 0.5 = 150.5.
    QTest::newRow("plain") << 0 << 0 << "-2.5/105.0@175.0,150.5";
    QTest::newRow("mirrored, sign kept") << -1 << 0 << "-2.5/105.0@225.0,150.5";
    // The point is reflected about the top line, from 150 to 250, but the 0.5 mm still goes
    // upwards: 250.5, not 249.5.
    QTest::newRow("hydrographic, still raised") << 0 << -1 << "-2.5/105.0@175.0,250.5";
}

void TestDrawingParts::intersectionTextsFollowTheFrame()
{
    QFETCH(int, swap);
    QFETCH(int, survey);
    QFETCH(QString, expected);
    DrawingFixture f;
    f.set({{"HozScale", 100.0}, {"HozGridSpace", 5.0}, {"CalcInt", -1}, {"SwapLeftAndRight", swap},
           {"SurveyType", survey}});
    auto b = f.builder({f.section("A", {20.0, 18.0, 110.0}, {})});
    b->set_gtintersects({f.crossings({{-2.5, 105.0}})});
    QCOMPARE(textsOnLayer(*b->createDCLinesTexts(), QStringLiteral("IntersectionPointText")),
             QStringList{expected});
}

void TestDrawingParts::groundAndTypicalLines_data()
{
    QTest::addColumn<int>("swap");
    QTest::addColumn<int>("survey");
    QTest::addColumn<bool>("dxf");
    QTest::addColumn<QString>("vertex");
    QTest::newRow("viewer") << 0 << 0 << false << "150.0,150.0";
    QTest::newRow("mirrored") << -1 << 0 << false << "250.0,150.0";
    QTest::newRow("hydrographic") << 0 << -1 << false << "150.0,250.0";
    // The shift is (4 - 6) / 2 = -1 column, and a column of 5 m is 50 mm wide at this scale, so
    // 150 becomes 100.
    QTest::newRow("DXF shifted one column") << 0 << 0 << true << "100.0,150.0";
}

void TestDrawingParts::groundAndTypicalLines()
{
    QFETCH(int, swap);
    QFETCH(int, survey);
    QFETCH(bool, dxf);
    QFETCH(QString, vertex);
    // hidx = vidx = 1, X = Y = 200 in viewer mode; columns of 5 m, 4 left and 6 right.
    DrawingFixture f;
    f.set({{"HozScale", 100.0}, {"HozGridSpace", 5.0}, {"NumHozTopBottom", 10}, {"NumVertCLLeft", 4},
           {"NumVertCLRight", 6}, {"SwapLeftAndRight", swap}, {"SurveyType", survey}});
    auto b = f.builder({f.section("A", {20.0, 15.0, 110.0}, {{-5.0, 105.0}})}, dxf);
    // The typical section's own paper position is deliberately different. Its points must still
    // land in the ground section's frame, or the last check fails.
    b->set_typicalsections({f.section("T", {90.0, 60.0, 0.0}, {{-5.0, 105.0}, {-5.0, 105.0}})});
    b->set_numtsections(1);
    const auto paths = entitiesOf<PolylinePathDCEntity>(*b->createDCLinesTexts());
    QCOMPARE(paths.size(), 2);
    QCOMPARE(paths[0]->layername, QStringLiteral("GroundLine"));
    // A path with a single point is kept in the list, not dropped.
    QCOMPARE(paths[0]->vertexes.size(), 1);
    QCOMPARE(at(paths[0]->vertexes[0]), vertex);
    QCOMPARE(paths[1]->layername, QStringLiteral("TypicalLine"));
    QCOMPARE(paths[1]->vertexes.size(), 2); // no merging of equal points
    QCOMPARE(at(paths[1]->vertexes[1]), vertex);
}

void TestDrawingParts::sectionWithoutTypicalGetsNullEntry()
{
    DrawingFixture f;
    // Three ground sections face two typical ones, so the last has no partner. That last section
    // has no points either.
    const CrossSectionList ground{f.section("A", {30.0, 20.0, 105.0}, {{0.0, 100.0}}),
                                  f.section("B", {30.0, 20.0, 105.0}, {{0.0, 100.0}}),
                                  f.section("C", {30.0, 20.0, 105.0}, {})};
    const CrossSectionList typical{f.section("TA", {0.0, 0.0, 0.0}, {{0.0, 99.0}}),
                                   f.section("TB", {0.0, 0.0, 0.0}, {{0.0, 99.0}})};
    for (int secno = 0; secno < 3; ++secno) {
        auto b = f.builder(ground, false, secno);
        b->set_typicalsections(typical);
        b->set_numtsections(2);
        const QStringList dump = f.draw(*b);
        // If no ground line is found, value(0) is an empty string and indexOf gives -1, which the
        // next check rejects. Index 0 would also be wrong, as the border comes first.
        const qsizetype ground_at = dump.indexOf(f.pick(dump, {"GroundLine"}).value(0));
        QVERIFY(ground_at > 0);
        if (secno < 2)
            QVERIFY(dump[ground_at + 1].contains("TypicalLine"));
        else {
            // A section without points still gets its ground line entity; the dump shows no
            // vertexes because the list is empty.
            QCOMPARE(dump[ground_at], QStringLiteral("PolylinePath linetype=1 color=9 lineweight=3.0 "
                                                     "layername=\"GroundLine\" description=\"Existing Ground Line\""));
            QCOMPARE(dump[ground_at + 1], QStringLiteral("null"));
            // The typical line's place is held by one null entry, so entries after the ground line
            // keep their positions. It must be the sole null in the list.
            QCOMPARE(dump.count("null"), 1);
        }
    }
}

void TestDrawingParts::cutAndFill_data()
{
    QTest::addColumn<int>("survey");
    QTest::addColumn<int>("cutTotal");
    QTest::addColumn<int>("fillTotal");
    QTest::addColumn<QList<double>>("areas");
    QTest::addColumn<QStringList>("tooltips");
    QTest::addColumn<QStringList>("totals");

    // On land a positive area is cut and a negative one is fill; texts show the size without the
    // sign.
    QTest::newRow("land: worked example") << 0 << -1 << -1 << QList<double>{12.34, -5.0}
        << QStringList{"Cut area = 12.3 sq.m.", "Fill area = 5.0 sq.m."}
        << QStringList{"Cut area = 12.3 sq.m.@500.0,190.0", "Fill area = 5.0 sq.m.@500.0,180.0"};
    // Each area's sign is turned before sorting: 12.34 and 2.0 become fill and add up to 14.34,
    // shown as 14.3, while -5.0 becomes cut.
    QTest::newRow("hydrographic turns the signs") << -1 << -1 << -1 << QList<double>{12.34, -5.0, 2.0}
        << QStringList{"Fill area = 12.3 sq.m.", "Cut area = 5.0 sq.m.", "Fill area = 2.0 sq.m."}
        << QStringList{"Cut area = 5.0 sq.m.@500.0,190.0", "Fill area = 14.3 sq.m.@500.0,180.0"};
    // An area of exactly zero gets an empty tooltip. 0.04 also prints as 0.0 but is still
    // positive, hence cut: the choice uses the unrounded value.
    QTest::newRow("zero area is neither") << 0 << -1 << -1 << QList<double>{0.0, 0.04}
        << QStringList{"", "Cut area = 0.0 sq.m."}
        << QStringList{"Cut area = 0.0 sq.m.@500.0,190.0", "Fill area = 0.0 sq.m.@500.0,180.0"};
    // 0.25 is an exact tie and goes to 0.2; 0.05 is stored slightly above its written value and
    // goes to 0.1. The total is 2.975, printed as 3.0.
    QTest::newRow("ties round to even") << 0 << -1 << 0 << QList<double>{0.25, 0.05, 2.675}
        << QStringList{"Cut area = 0.2 sq.m.", "Cut area = 0.1 sq.m.", "Cut area = 2.7 sq.m."}
        << QStringList{"Cut area = 3.0 sq.m.@500.0,190.0"};
    // Without the cut total above it, the fill total stays at 180 and does not move up to 190.
    QTest::newRow("fill total keeps its row") << 0 << 0 << -1 << QList<double>{-1.0}
        << QStringList{"Fill area = 1.0 sq.m."} << QStringList{"Fill area = 1.0 sq.m.@500.0,180.0"};
    // The two options govern the totals alone; the polygon and its tooltip remain.
    QTest::newRow("no totals") << 0 << 0 << 0 << QList<double>{-1.0} << QStringList{"Fill area = 1.0 sq.m."}
        << QStringList{};
    // An intersection result without polygons still yields both totals, as zero. Having no result
    // at all gives none, as the end of this test shows.
    QTest::newRow("no polygons, totals of zero") << 0 << -1 << -1 << QList<double>{} << QStringList{}
        << QStringList{"Cut area = 0.0 sq.m.@500.0,190.0", "Fill area = 0.0 sq.m.@500.0,180.0"};
}

void TestDrawingParts::cutAndFill()
{
    QFETCH(int, survey);
    QFETCH(int, cutTotal);
    QFETCH(int, fillTotal);
    QFETCH(QList<double>, areas);
    QFETCH(QStringList, tooltips);
    QFETCH(QStringList, totals);
    // hidx = vidx = 1, X = Y = 200, 6 columns of 5 m right: the totals end at x 500.
    DrawingFixture f;
    f.set({{"HozScale", 100.0}, {"HozGridSpace", 5.0}, {"NumVertCLRight", 6}, {"SurveyType", survey},
           {"CalcPlotAreaCut", cutTotal}, {"CalcPlotAreaFill", fillTotal}, {"SwapLeftAndRight", -1}});
    QList<OffsetElevationList> rings;
    // All rings are the same triangle of 1 sq.m., whatever the area given. Cut or fill and the
    // texts must therefore come from the supplied areas, not from the geometry.
    for (qsizetype k = 0; k < areas.size(); ++k)
        rings.append({{-1.0, 110.0}, {0.0, 109.0}, {1.0, 110.0}, {-1.0, 110.0}});
    auto b = f.builder({f.section("A", {20.0, 18.0, 110.0}, {})});
    b->set_gtintersects({f.crossings({}, rings, areas)});
    const auto list = b->createDCLinesTexts();

    const auto polygons = entitiesOf<PolygonPathDCEntity>(*list);
    QStringList got;
    for (qsizetype k = 0; k < polygons.size(); ++k) {
        got.append(polygons[k]->data);
        // The entity keeps the area as supplied, next to a factor of 1 or -1 for the survey type;
        // the sign is not multiplied in.
        QCOMPARE(polygons[k]->area, (CutFillAreaValue{survey == -1 ? -1 : 1, areas[k]}));
        // The second ring point lies 1 m below the top elevation, so it lands at 190 on land and
        // at 210 in a hydrographic survey.
        const double up = survey == -1 ? -10.0 : 10.0;
        QCOMPARE(at(polygons[k]->vertexes[0]), QStringLiteral("210.0,200.0")); // mirrored
        QCOMPARE(at(polygons[k]->vertexes[1]), QStringLiteral("200.0,") + numtext::repr(200.0 - up));
        // The repeated first point has to survive the conversion to paper, leaving the ring
        // explicitly closed.
        QCOMPARE(polygons[k]->vertexes.last(), polygons[k]->vertexes.first());
    }
    // A missing or surplus polygon shows up here, since the loop runs over the polygons that were
    // drawn.
    QCOMPARE(got, tooltips);
    QCOMPARE(textsOnLayer(*list, QStringLiteral("CutFillAreaText")), totals);
    for (const auto *text : entitiesOf<TextDCEntity>(*list))
        if (text->layername == QStringLiteral("CutFillAreaText"))
            QCOMPARE(text->acadtextwidth, text->text.startsWith("Cut") ? 0.8 : 1.0);

    // Without an intersection result for the section: no polygons and no totals.
    auto none = f.builder({f.section("A", {20.0, 18.0, 110.0}, {})});
    const QStringList plain = f.draw(*none);
    QVERIFY(f.pick(plain, {"CutFillArea"}).isEmpty());
}

QTEST_GUILESS_MAIN(TestDrawingParts)
#include "tst_drawingparts.moc"
