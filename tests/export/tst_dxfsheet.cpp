/*
 * Checks the section sheet export by drawing into a DxfDocument, turning it into bytes with
 * DxfSerializer and reading those bytes back as records of DXF group codes. Small helpers build
 * valid entities that a test can then spoil in one field, and Sheet builds whole cross-section
 * sheets with their cut and fill areas. The first tests call the single drawing steps of
 * DxfSheetExport; the later ones go through buildDrawing and saveToDXF, and compare entity counts,
 * bytes, files on disk and the findings of an ezdxf script. Drawings are made anew in the tests,
 * so the tests do not depend on one another's order.
 */
#include "dxfgroupreader.h"
#include "export/dxfserializer.h"
#include "export/dxfsheetexport.h"
#include "base/errors.h"
#include "exportfixture.h"
#include "common/geometry.h"
#include "base/numtext.h"

#include <QJsonArray>
#include <QTest>
#include <limits>

using namespace exportfixture;

namespace {

// Group 2 holds the name of a table entry. The list keeps the order of the file, so comparing it
// checks the order of creation as well as the names.
QStringList namesOf(const QList<DxfRecord> &records)
{
    QStringList out;
    for (const DxfRecord &record : records)
        out.append(record.value(2));
    return out;
}

// The drawing takes the way through its bytes, so a test sees what is written rather than what the
// document holds in memory. Entities that the serializer drops are missing here too.
QList<DxfRecord> entitiesOf(const DxfDocument &doc)
{
    return DxfGroupReader(DxfSerializer::toBytes(doc)).entities();
}

// Runs the entity step alone. No layers, line types or styles are created first, so a name meets
// the standard tables at most: "CONTINUOUS" is written as "Continuous", while a layer name stays
// as given.
QList<DxfRecord> drawSection(const DCEntityList &dcents)
{
    DxfDocument doc;
    DxfSheetExport::drawSectionEntities(dcents, doc);
    return entitiesOf(doc);
}

// Returns a text that draws without error. Tests for faults change one field of it, so that field
// alone can cause the exception they expect.
std::shared_ptr<TextDCEntity> dcText(const QString &alignment = QStringLiteral("MIDDLE_RIGHT"), double angle = 0.0)
{
    auto text = std::make_shared<TextDCEntity>();
    text->text = QStringLiteral("10.250");
    text->startinsert = {100.0, 50.0};
    text->rotationangle = angle;
    text->layername = QStringLiteral("OffsetElevText");
    text->acadtextstyle = QStringLiteral("GroundPointsStyle");
    text->acadtextheight = 1.8;
    text->acadtextwidth = 0.8;
    text->acadhvalign = alignment;
    return text;
}

// The first point is repeated at the end, which makes five vertices out of four corners.
// borderCount relies on that five. The layer is a parameter because a border on another layer must
// not be drawn.
std::shared_ptr<PolylineDCEntity> paperBorder(const QString &layer = QStringLiteral("Titleblock"))
{
    auto border = std::make_shared<PolylineDCEntity>();
    // A polyline left at its default name is not drawn, as sectionEntityKinds checks, so the
    // border needs this name to reach the drawing.
    border->entityname = PolylineDCEntity::drawnName;
    border->layername = layer;
    border->vertexes = {{0, 0}, {817, 0}, {817, 570}, {0, 570}, {0, 0}};
    return border;
}

// Paper borders: five-vertex polylines on the layer the drawing names "Titleblock".
int borderCount(const QList<DxfRecord> &entities)
{
    int count = 0;
    for (const DxfRecord &e : entities) {
        // Group 90 is the vertex count. The title block's own lines are polylines on the same
        // layer but have two vertices, so without the test for five they would count as borders.
        if (e.type == QLatin1String("LWPOLYLINE") && e.value(8) == QLatin1String("Titleblock") && e.integer(90) == 5)
            ++count;
    }
    return count;
}

// The justification codes go in unchanged, even those outside 0 to 2, so that the mapping's
// fallback can be tested with the same text.
ACadTextEntity tbText(int hoz, int vert)
{
    ACadTextEntity text;
    text.primarytext = QStringLiteral("โครงการ");
    text.startinsert = QPointF(400.0, 20.0);
    // Upper case on purpose: in a drawing without the sheet's tables the name stays so, whereas
    // buildDrawing's result shows "Titleblock", the spelling of the layer table.
    text.layername = QStringLiteral("TITLEBLOCK");
    text.textstylename = QStringLiteral("TITLEBLOCKSTYLE");
    text.entityheight = 3.0;
    text.xscalefactor = 1.0;
    text.entitycolor = 1;
    text.texthozjust = hoz;
    text.textvertjust = vert;
    return text;
}

// Input for a whole sheet, with the lists kept as members. Tests change the options or the paper
// after they have taken the inputs and expect the build to notice, so a Sheet has to live as long
// as the inputs taken from it.
struct Sheet : SheetFixture
{
    CrossSectionList ground;
    CrossSectionList typical;
    GroundTypicalIntersectionList gtints;

    // Sections in columns of two on the A1 sheet, each with a channel cut into it.
    explicit Sheet(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The number is the chainage in steps of 100: i = 0 gives "0+100" and i = 5 gives
            // "0+600", the last name on a sheet of six. Ground and typical section get the same
            // name.
            const QString name = QStringLiteral("กม. 0+%1").arg(numtext::integer((i + 1) * 100, 3));
            // i / 2 is the column and i % 2 the row. For i = 3 that is column 1, row 1: 15 + 25 =
            // 40 and 40 - 20 = 20.
            ground.append(groundSection(name, 15.0 + 25.0 * (i / 2), 40.0 - 20.0 * (i % 2)));
            // The channel is 8 wide at the bottom and 16 at the top, with its sides rising from 8
            // to 12.
            typical.append(section(name, {0.0, 0.0, 0.0}, {{-8.0, 12.0}, {-4.0, 8.0}, {4.0, 8.0}, {8.0, 12.0}}));
        }
        // Has to follow the loop, since both calls work on the finished lists. With a count of 0
        // they are given empty lists.
        gtints = createSectionCutFillArea(findIntersectionGroundTypical(options, ground, typical), ground, typical);
    }

    // The base fixture's inputs() is given just the two section lists, so the intersections are
    // set here. A test may change the returned object, such as its section count, without touching
    // the lists of the Sheet.
    DxfSheetInputs all()
    {
        DxfSheetInputs in = inputs(ground, typical);
        in.gtints = gtints;
        return in;
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row and fetches its columns by name.
class TestDxfSheet : public QObject
{
    Q_OBJECT

private slots:
    // Calls the three table steps without any entities. The standard entries of a new document
    // come first in each table, followed by the sheet's own in the order they were added.
    void vocabularyTablesInOrder()
    {
        DxfDocument doc;
        DxfSheetExport::createLineTypes(doc);
        DxfSheetExport::createLayers(doc);
        DxfSheetExport::createTextStyle(doc);
        const DxfGroupReader dxf(DxfSerializer::toBytes(doc));

        const QList<DxfRecord> ltypes = dxf.tableEntries("LTYPE");
        QCOMPARE(namesOf(ltypes), (QStringList{"ByBlock", "ByLayer", "Continuous", "DOT2", "CENTER"}));
        QCOMPARE(ltypes[3].value(3), QStringLiteral("........"));
        QCOMPARE(ltypes[3].integer(72), 65);
        QCOMPARE(ltypes[3].integer(73), 2);
        QCOMPARE(ltypes[3].value(40), QStringLiteral("0.125"));
        // In a pattern 0.0 is a dot and a negative length a gap. One dot and a gap of 0.125 make
        // the two elements of group 73 and the total length of 0.125 in group 40.
        QCOMPARE(ltypes[3].values(49), (QStringList{"0.0", "-0.125"}));
        QCOMPARE(ltypes[3].values(74), (QStringList{"0", "0"}));
        QCOMPARE(ltypes[4].value(3), QStringLiteral("____ _ ____ _ ____ _ ____ _ ____ _ ____"));
        QCOMPARE(ltypes[4].integer(73), 4);
        QCOMPARE(ltypes[4].value(40), QStringLiteral("2.0"));
        // A dash, a gap, a short dash and a gap: 1.25 + 0.25 + 0.25 + 0.25 gives the 2.0 of group
        // 40, where gaps count by their size and not their sign.
        QCOMPARE(ltypes[4].values(49), (QStringList{"1.25", "-0.25", "0.25", "-0.25"}));

        const QList<DxfRecord> layers = dxf.tableEntries("LAYER");
        QStringList rows;
        // One row reads name, colour, line type and line weight. Weights are in hundredths of a
        // millimetre, so 50 is 0.50 mm; -3 stands for the default weight.
        for (const DxfRecord &layer : layers)
            rows.append(QStringList{layer.value(2), layer.value(62), layer.value(6), layer.value(370)}.join('|'));
        // Layers keep the line type as the export spells it, hence "CONTINUOUS" beside the
        // standard "Continuous" of layer 0. Entities differ: their names take the spelling of the
        // table entry.
        QCOMPARE(rows, (QStringList{
                           "0|7|Continuous|-3",
                           "AreaText|7|CONTINUOUS|-3",
                           "CenterLine|1|CENTER|50",
                           "DistanceText|5|CONTINUOUS|-3",
                           "OffsetElevText|7|CONTINUOUS|-3",
                           "GridLine|8|DOT2|-3",
                           "GridElevationText|2|CONTINUOUS|-3",
                           "GroundLine|5|CONTINUOUS|50",
                           "IntersectionText|6|CONTINUOUS|-3",
                           "SectionNameText|7|CONTINUOUS|50",
                           "IntersectionPointText|7|CONTINUOUS|50",
                           "CutFillAreaText|7|CONTINUOUS|50",
                           "Titleblock|5|CONTINUOUS|-3",
                           "TypicalLine|6|CONTINUOUS|50",
                           "CutFillArea|7|CONTINUOUS|-3",
                       }));

        QStringList styles;
        // A row reads name, font, width factor and height. Height 0.0 leaves the size open, so a
        // text brings its own in group 40.
        for (const DxfRecord &style : dxf.tableEntries("STYLE"))
            styles.append(QStringList{style.value(2), style.value(3), style.value(41), style.value(40)}.join('|'));
        QCOMPARE(styles, (QStringList{"Standard|txt|1.0|0.0", "GridElevStyle|romans.shx|0.9|0.0",
                                      "GroundPointsStyle|romans.shx|0.8|0.0", "SectionNameStyle|romans.shx|1.0|0.0",
                                      "TitleBlockStyle|Tahoma|1.0|0.0"}));
        // Created twice on one drawing, the names clash.
        QVERIFY_THROWS_EXCEPTION(InvalidValueError, DxfSheetExport::createLayers(doc));
    }

    // Nine entries go in and five entities come out. Which ones are skipped matters as much as how
    // the others are written, so the list mixes both sorts.
    void sectionEntityKinds()
    {
        auto centre = std::make_shared<LineDCEntity>();
        centre->startinsert = {10.0, 20.0};
        centre->stopinsert = {10.0, 80.0};
        centre->layername = QStringLiteral("CenterLine");
        centre->acadltype = QStringLiteral("CENTER");
        auto ground = std::make_shared<PolylinePathDCEntity>();
        ground->layername = QStringLiteral("GroundLine");
        ground->vertexes = {{1.0, 2.0}, {3.0, 4.5}, {6.0, 1.25}};
        auto area = std::make_shared<PolygonPathDCEntity>();
        area->layername = QStringLiteral("CutFillArea");
        // A triangle closed by repeating its first point, which is why the hatch later reports
        // four boundary vertices.
        area->vertexes = {{0.0, 0.0}, {5.0, 0.0}, {5.0, 3.0}, {0.0, 0.0}};
        auto unnamed = std::make_shared<PolylineDCEntity>(); // left at "Polyline"
        unnamed->vertexes = {{0, 0}, {1, 1}};
        auto emptyPath = std::make_shared<PolylinePathDCEntity>();
        emptyPath->layername = QStringLiteral("TypicalLine");

        // Four entries leave no entity: the border on another layer, the null pointer, the
        // polyline with its default name and the path without vertexes. The rest keep their order,
        // which the indexes below depend on.
        const QList<DxfRecord> e = drawSection({paperBorder(), paperBorder(QStringLiteral("BigBorder")), nullptr,
                                                centre, ground, unnamed, emptyPath, dcText(), area});
        QStringList types;
        for (const DxfRecord &record : e)
            types.append(record.type);
        QCOMPARE(types, (QStringList{"LWPOLYLINE", "LINE", "LWPOLYLINE", "TEXT", "HATCH"}));

        QCOMPARE(e[0].value(8), QStringLiteral("Titleblock"));
        QCOMPARE(e[0].value(6), QStringLiteral("Continuous"));
        QCOMPARE(e[0].integer(90), 5);
        // The flag for a closed polyline is not set. The outline closes because the fifth vertex
        // lies on the first.
        QCOMPARE(e[0].integer(70), 0);
        QCOMPARE(e[0].values(10), (QStringList{"0.0", "817.0", "817.0", "0.0", "0.0"}));
        QCOMPARE(e[0].values(20), (QStringList{"0.0", "0.0", "570.0", "570.0", "0.0"}));

        QCOMPARE(e[1].value(8), QStringLiteral("CenterLine"));
        QCOMPARE(e[1].value(6), QStringLiteral("CENTER"));
        // Without group 62 the entity takes the colour of its layer, so the layer table alone
        // decides how the line looks. The ground line below leaves out its line weight for the
        // same effect.
        QVERIFY(!e[1].has(62));
        QCOMPARE((QStringList{e[1].value(10), e[1].value(20), e[1].value(11), e[1].value(21)}),
                 (QStringList{"10.0", "20.0", "10.0", "80.0"}));

        QCOMPARE(e[2].value(8), QStringLiteral("GroundLine"));
        QCOMPARE(e[2].values(10), (QStringList{"1.0", "3.0", "6.0"}));
        QCOMPARE(e[2].values(20), (QStringList{"2.0", "4.5", "1.25"}));
        QVERIFY(!e[2].has(62));
        QVERIFY(!e[2].has(370));

        QCOMPARE(e[3].value(1), QStringLiteral("10.250"));
        QCOMPARE(e[3].value(8), QStringLiteral("OffsetElevText"));
        QCOMPARE(e[3].value(7), QStringLiteral("GroundPointsStyle"));
        QCOMPARE(e[3].value(40), QStringLiteral("1.8"));
        QCOMPARE(e[3].value(41), QStringLiteral("0.8"));
        // A text here names neither line type nor colour, so both come from the layer.
        QVERIFY(!e[3].has(6));
        QVERIFY(!e[3].has(62));

        const DxfRecord &hatch = e[4];
        QCOMPARE(hatch.value(8), QStringLiteral("CutFillArea"));
        // The hatch is the exception in this list: it states its own colour as well as a line
        // type.
        QCOMPARE(hatch.value(6), QStringLiteral("Continuous"));
        QCOMPARE(hatch.integer(62), 7);
        QCOMPARE(hatch.value(2), QStringLiteral("ANSI31"));
        // 0 means a pattern instead of a solid fill, and the 0 in group 71 means the hatch is not
        // tied to other entities as its boundary.
        QCOMPARE(hatch.integer(70), 0);
        QCOMPARE(hatch.integer(71), 0);
        QCOMPARE(hatch.integer(91), 1);
        // The boundary type is a sum of bits: 1 for an outer boundary plus 2 for a polyline.
        QCOMPARE(hatch.integer(92), 3);
        QCOMPARE(hatch.integer(93), 4);
        // The first pair of groups 10 and 20 is the hatch's elevation point, which stands before
        // the boundary. mid(1) leaves it out, so four vertices remain.
        QCOMPARE(hatch.values(10).mid(1), (QStringList{"0.0", "5.0", "5.0", "0.0"}));
        QCOMPARE(hatch.values(20).mid(1), (QStringList{"0.0", "0.0", "3.0", "0.0"}));
        QCOMPARE(hatch.integer(75), 1);
        QCOMPARE(hatch.integer(76), 1);
        QCOMPARE(hatch.value(52), QStringLiteral("0.0"));
        QCOMPARE(hatch.value(41), QStringLiteral("1.0"));
        QCOMPARE(hatch.integer(77), 0);
        QCOMPARE(hatch.integer(78), 1);
        // The pattern is one family of lines at 45 degrees. Groups 45 and 46 are the step to the
        // next line, at right angles to it: 2.2450640303 times the square root of 2 is a spacing
        // of 3.175.
        QCOMPARE(hatch.value(53), QStringLiteral("45.0"));
        QCOMPARE((QStringList{hatch.value(43), hatch.value(44), hatch.value(45), hatch.value(46)}),
                 (QStringList{"0.0", "0.0", "-2.2450640303", "2.2450640303"}));
        // No dash lengths follow, so the pattern lines are unbroken.
        QCOMPARE(hatch.integer(79), 0);
    }

    // Angles between 0 and 360 come out half a turn further: 270 + 180 = 450, which is 90, and 200
    // + 180 = 380, which is 20. The ends 0 and 360 do not follow this and give 0.0.
    void textRotation_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<QString>("dxf");
        QTest::newRow("270") << 270.0 << "90.0";
        QTest::newRow("90") << 90.0 << "270.0";
        QTest::newRow("0") << 0.0 << "0.0";
        QTest::newRow("180") << 180.0 << "0.0";
        QTest::newRow("360") << 360.0 << "0.0";
        // A negative angle is not brought into the range first: -90 gives 0.0, not the 90.0 of the
        // equal angle 270.
        QTest::newRow("-90") << -90.0 << "0.0";
        QTest::newRow("200") << 200.0 << "20.0";
    }

    // Group 50 is compared as text, so the notation with one decimal is checked along with the
    // value.
    void textRotation()
    {
        QFETCH(double, screen);
        QFETCH(QString, dxf);
        QCOMPARE(drawSection({dcText(QStringLiteral("MIDDLE_RIGHT"), screen)}).at(0).value(50), dxf);
    }

    // h is the horizontal code of group 72, from left over centre to right, and v the vertical
    // code of group 73. A name without a vertical part, such as "LEFT", means the baseline and has
    // v = 0; bottom, middle and top are 1, 2 and 3.
    void textJustification_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("v");
        const QList<std::tuple<const char *, int, int>> rows{
            {"LEFT", 0, 0},          {"CENTER", 1, 0},        {"RIGHT", 2, 0},       {"BOTTOM_LEFT", 0, 1},
            {"BOTTOM_CENTER", 1, 1}, {"BOTTOM_RIGHT", 2, 1},  {"MIDDLE_LEFT", 0, 2}, {"MIDDLE_CENTER", 1, 2},
            {"MIDDLE_RIGHT", 2, 2},  {"TOP_LEFT", 0, 3},      {"TOP_CENTER", 1, 3},  {"TOP_RIGHT", 2, 3}};
        for (const auto &[name, h, v] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << h << v;
    }

    void textJustification()
    {
        QFETCH(QString, name);
        QFETCH(int, h);
        QFETCH(int, v);
        // at(0) also shows that the text was drawn. The same point is expected in groups 10, 20
        // and 11, 21 whichever alignment the row asks for.
        const DxfRecord text = drawSection({dcText(name)}).at(0);
        QCOMPARE(text.integer(72), h);
        QCOMPARE(text.integer(73), v);
        // The justified point is both the insertion and the alignment point.
        QCOMPARE((QStringList{text.value(10), text.value(20), text.value(11), text.value(21)}),
                 (QStringList{"100.0", "50.0", "100.0", "50.0"}));
    }

    // Each row holds one entity with one fault. They cover an unknown name, points with too few
    // numbers, and numbers that are not finite.
    void badSectionEntitiesAreErrors_data()
    {
        QTest::addColumn<DCEntityPtr>("entity");
        QTest::newRow("unknown alignment") << DCEntityPtr(dcText(QStringLiteral("BASELINE_LEFT")));
        auto noY = dcText();
        // A point is a list of numbers, so its length is not fixed by the type. This one has an x
        // and no y.
        noY->startinsert = {5.0};
        QTest::newRow("text point without y") << DCEntityPtr(noY);
        auto nanAngle = dcText();
        nanAngle->rotationangle = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("rotation NaN") << DCEntityPtr(nanAngle);
        auto infHeight = dcText();
        infHeight->acadtextheight = std::numeric_limits<double>::infinity();
        QTest::newRow("height inf") << DCEntityPtr(infHeight);
        auto line = std::make_shared<LineDCEntity>();
        line->layername = QStringLiteral("GridLine");
        // stopinsert is left as it was constructed, so the line has a start and no end.
        line->startinsert = {0.0, 0.0};
        QTest::newRow("line without end") << DCEntityPtr(line);
        auto path = std::make_shared<PolylinePathDCEntity>();
        path->layername = QStringLiteral("GroundLine");
        // The first vertex is good and the second is not, so the fault shows up after part of the
        // path has been read. The document must still stay empty.
        path->vertexes = {{0.0, 1.0}, {2.0, std::numeric_limits<double>::infinity()}};
        QTest::newRow("vertex inf") << DCEntityPtr(path);
    }

    void badSectionEntitiesAreErrors()
    {
        QFETCH(DCEntityPtr, entity);
        DxfDocument doc;
        QVERIFY_THROWS_EXCEPTION(InvalidValueError, DxfSheetExport::drawSectionEntities({entity}, doc));
        // A refused entity must not leave a piece of itself in the drawing.
        QVERIFY(doc.modelspace().isEmpty());
    }

    // The horizontal code passes into group 72 as it is, while the vertical code goes up by one:
    // 0, 1 and 2 become 1, 2 and 3. Code 0 thus means bottom here and not the baseline, which DXF
    // writes as 0.
    void titleBlockAlignment_data()
    {
        QTest::addColumn<int>("hoz");
        QTest::addColumn<int>("vert");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("g72");
        QTest::addColumn<int>("g73");
        QTest::newRow("left bottom") << 0 << 0 << "BOTTOM_LEFT" << 0 << 1;
        QTest::newRow("left middle") << 0 << 1 << "MIDDLE_LEFT" << 0 << 2;
        QTest::newRow("left top") << 0 << 2 << "TOP_LEFT" << 0 << 3;
        QTest::newRow("centre bottom") << 1 << 0 << "BOTTOM_CENTER" << 1 << 1;
        QTest::newRow("centre middle") << 1 << 1 << "MIDDLE_CENTER" << 1 << 2;
        QTest::newRow("centre top") << 1 << 2 << "TOP_CENTER" << 1 << 3;
        QTest::newRow("right bottom") << 2 << 0 << "BOTTOM_RIGHT" << 2 << 1;
        QTest::newRow("right middle") << 2 << 1 << "MIDDLE_RIGHT" << 2 << 2;
        QTest::newRow("right top") << 2 << 2 << "TOP_RIGHT" << 2 << 3;
        // Codes that are not known fall back to bottom left, above the range as well as below it,
        // and do not raise an error.
        QTest::newRow("codes 5 and 7") << 5 << 7 << "BOTTOM_LEFT" << 0 << 1;
        QTest::newRow("negative codes") << -1 << -1 << "BOTTOM_LEFT" << 0 << 1;
    }

    void titleBlockAlignment()
    {
        QFETCH(int, hoz);
        QFETCH(int, vert);
        QFETCH(QString, name);
        QFETCH(int, g72);
        QFETCH(int, g73);
        const ACadTextEntity ent = tbText(hoz, vert);
        // Checks the mapping by itself first, then the groups written from it, so a failure tells
        // which of the two steps went wrong.
        QCOMPARE(DxfSheetExport::mapAcadTextAlignmentToEnum(ent), name);
        DxfDocument doc;
        DxfSheetExport::drawTitleblockTextEntities({ent}, doc);
        const DxfRecord text = entitiesOf(doc).at(0);
        QCOMPARE(text.integer(72), g72);
        QCOMPARE(text.integer(73), g73);
        QCOMPARE((QStringList{text.value(10), text.value(20), text.value(11), text.value(21)}),
                 (QStringList{"400.0", "20.0", "400.0", "20.0"}));
    }

    // Draws a title block line and a text straight into a document that has the standard tables
    // alone, then tries a text without a position.
    void titleBlockEntities()
    {
        ACadLineEntity line;
        line.layername = QStringLiteral("TITLEBLOCK");
        line.linetypename = QStringLiteral("CONTINUOUS");
        line.startinsert = QPointF(0.0, 40.0);
        line.endinsert = QPointF(817.0, 40.0);
        line.entitycolor = 3;
        DxfDocument doc;
        // Both calls add to the same document, so the line comes before the text in the file. The
        // indexes below rest on this order.
        DxfSheetExport::drawTitleblockLineEntities({line}, doc);
        DxfSheetExport::drawTitleblockTextEntities({tbText(1, 1)}, doc);
        const QList<DxfRecord> e = entitiesOf(doc);
        QCOMPARE(e.size(), 2);
        QCOMPARE(e[0].type, QStringLiteral("LWPOLYLINE"));
        QCOMPARE(e[0].value(8), QStringLiteral("TITLEBLOCK"));
        QCOMPARE(e[0].value(6), QStringLiteral("Continuous"));
        QCOMPARE(e[0].integer(90), 2);
        QCOMPARE(e[0].integer(70), 0);
        // The line was given colour 3, yet no colour is written: title block lines take theirs
        // from the layer. The text below keeps its colour in group 62.
        QVERIFY(!e[0].has(62));
        QCOMPARE(e[0].values(10), (QStringList{"0.0", "817.0"}));
        QCOMPARE(e[0].values(20), (QStringList{"40.0", "40.0"}));
        QCOMPARE(e[1].type, QStringLiteral("TEXT"));
        QCOMPARE(e[1].value(1), QStringLiteral("โครงการ"));
        QCOMPARE(e[1].value(8), QStringLiteral("TITLEBLOCK"));
        QCOMPARE(e[1].value(7), QStringLiteral("TITLEBLOCKSTYLE"));
        QCOMPARE(e[1].integer(62), 1);
        QCOMPARE(e[1].value(40), QStringLiteral("3.0"));
        QCOMPARE(e[1].value(41), QStringLiteral("1.0"));
        QCOMPARE(e[1].value(50), QStringLiteral("0.0"));

        ACadTextEntity unplaced = tbText(0, 0);
        // The position is optional in this type. Without one the call throws MissingFieldError,
        // not the InvalidValueError used for bad values.
        unplaced.startinsert.reset();
        QVERIFY_THROWS_EXCEPTION(MissingFieldError, DxfSheetExport::drawTitleblockTextEntities({unplaced}, doc));
    }

    // Without sections the entities come from the title block alone. buildDrawing hands out the
    // compiled title block script, whose own lists of lines and texts serve as the expected
    // result.
    void emptySheetHoldsTablesAndTitleBlockOnly()
    {
        SheetFixture sheet;
        std::shared_ptr<ProcessTBScript> compiler;
        const DxfGroupReader dxf(DxfSerializer::toBytes(DxfSheetExport::buildDrawing(sheet.inputs({}), &compiler)));
        QVERIFY(compiler);
        QCOMPARE(dxf.headerValue("$DWGCODEPAGE"), QStringLiteral("ANSI_874"));
        // The standard entries count too: layer 0 and 14 of the sheet's, three line types and two
        // more, one text style and four more.
        QCOMPARE(dxf.tableEntries("LAYER").size(), 15);
        QCOMPARE(dxf.tableEntries("LTYPE").size(), 5);
        QCOMPARE(dxf.tableEntries("STYLE").size(), 5);

        const QList<DxfRecord> e = dxf.entities();
        const qsizetype lines = compiler->get_lineents().size();
        const qsizetype texts = compiler->get_textents().size();
        QVERIFY(lines > 0);
        QVERIFY(texts > 0);
        QCOMPARE(e.size(), lines + texts);
        QCOMPARE(borderCount(e), 0);
        bool thai = false;
        // Lines are written before texts, so an index below the number of lines must be a
        // two-vertex polyline, and i - lines finds the text it was made from.
        for (qsizetype i = 0; i < e.size(); ++i) {
            QCOMPARE(e[i].type, i < lines ? QStringLiteral("LWPOLYLINE") : QStringLiteral("TEXT"));
            QCOMPARE(e[i].value(8), QStringLiteral("Titleblock"));
            if (i < lines) {
                QCOMPARE(e[i].integer(90), 2);
                QVERIFY(!e[i].has(62));
            } else {
                const ACadTextEntity &source = compiler->get_textents().at(i - lines);
                // The expected caption is cleaned first, because control characters do not reach
                // the file as they stand.
                QCOMPARE(e[i].value(1), DxfDocument::cleanText(source.primarytext));
                QCOMPARE(e[i].value(7), QStringLiteral("TitleBlockStyle"));
                QCOMPARE(e[i].integer(62), source.entitycolor);
                // The title block mapping yields bottom, middle or top, so the baseline code 0
                // must not occur.
                QVERIFY(e[i].integer(73) >= 1 && e[i].integer(73) <= 3);
                QCOMPARE(e[i].value(10), e[i].value(11));
                QCOMPARE(e[i].value(20), e[i].value(21));
                thai = thai || e[i].value(1).contains(QStringLiteral("โครงการ"));
            }
        }
        QVERIFY(thai); // LocaleLang -1: the locale captions
    }

    // The count in the inputs limits the drawing even when the lists hold more: three sections
    // with a count of 2 give two borders, and a count of 0 gives none.
    void bordersOncePerDrawnSection_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("numgsections");
        QTest::addColumn<int>("borders");
        QTest::newRow("three drawn") << 3 << 3 << 3;
        QTest::newRow("third beyond the count") << 3 << 2 << 2;
        QTest::newRow("none counted") << 2 << 0 << 0;
    }

    void bordersOncePerDrawnSection()
    {
        QFETCH(int, sections);
        QFETCH(int, numgsections);
        QFETCH(int, borders);
        Sheet sheet(sections);
        DxfSheetInputs in = sheet.all();
        in.numgsections = numgsections;
        const QList<DxfRecord> e = entitiesOf(DxfSheetExport::buildDrawing(in));
        QCOMPARE(borderCount(e), borders);
        int names = 0, hatches = 0;
        for (const DxfRecord &record : e) {
            // A comparison adds 1 when it holds and 0 when it does not. The layer is tested
            // together with the start of the text, so other texts on that layer are not counted.
            names += record.value(8) == QLatin1String("SectionNameText") && record.value(1).startsWith("STATION กม. 0+");
            hatches += record.type == QLatin1String("HATCH");
        }
        QCOMPARE(names, borders);
        // A drawn section has at least one hatched area. The exact number depends on how ground
        // and channel cross, so it is left open.
        QVERIFY(borders == 0 ? hatches == 0 : hatches >= borders);
    }

    void sectionNameWithALineBreakStaysOneText()
    {
        SheetFixture sheet;
        // The name holds what would look like a new group after its line break: a line with 0 and
        // a line with LINE. Written as it stands, it would end the text early and start another
        // entity.
        const CrossSectionPtr one = SheetFixture::groundSection(QStringLiteral("KM 0+100\r\n  0\r\nLINE"), 30.0, 30.0);
        const QList<DxfRecord> e = entitiesOf(DxfSheetExport::buildDrawing(sheet.inputs({one})));
        QStringList names;
        for (const DxfRecord &record : e) {
            QVERIFY2(QStringList({"LINE", "LWPOLYLINE", "TEXT", "HATCH"}).contains(record.type),
                     qPrintable(record.type));
            if (record.value(1).contains(QLatin1String("KM")))
                names.append(record.value(1));
        }
        // The breaks turn into blanks, one per character. "\r\n" and the two blanks after it make
        // the four blanks before the 0, and the second break makes the two before LINE.
        QCOMPARE(names, QStringList{"STATION KM 0+100    0  LINE"});
    }

    // Compares whole files: a list of interval points must change nothing while the option is off
    // and must change the drawing once it is on.
    void intervalPointsOnlyWithTheOption()
    {
        Sheet sheet(2);
        DxfSheetInputs in = sheet.all();
        const QByteArray plain = DxfSerializer::toBytes(DxfSheetExport::buildDrawing(in));
        // A stale list from an earlier export must not reach the builder.
        in.gintervals = {SheetFixture::section("stale", {0, 0, 0}, {{-1.0, 99.0}, {1.0, 99.0}})};
        QCOMPARE(DxfSerializer::toBytes(DxfSheetExport::buildDrawing(in)), plain);

        sheet.set({{"UseIntervalText", -1}, {"IntervalDist", 5.0}});
        // Comes after set(), because the points are worked out from the options, and the spacing
        // of 5.0 has just been put there.
        in.gintervals = createIntervalOffsetElevations(sheet.options, sheet.ground);
        QVERIFY(DxfSerializer::toBytes(DxfSheetExport::buildDrawing(in)) != plain);
    }

    // sameAs is a number whose title block must equal the selected one. 0, 1 and 6 lie outside 2
    // to 5 and give the same drawing as 2.
    void titleBlockChoice_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("sameAs");
        QTest::newRow("0 is the first") << 0 << 2;
        QTest::newRow("1 is the first") << 1 << 2;
        QTest::newRow("6 is the first") << 6 << 2;
        QTest::newRow("5 is the fourth") << 5 << 5;
    }

    // Equal bytes prove the choice. The last check with number 3 shows that the option has an
    // effect at all; for the row with 5, which is compared with itself, that check carries the
    // test.
    void titleBlockChoice()
    {
        QFETCH(int, selected);
        QFETCH(int, sameAs);
        SheetFixture sheet;
        sheet.set({{"SelectedTBlock", sameAs}});
        const QByteArray expected = DxfSerializer::toBytes(DxfSheetExport::buildDrawing(sheet.inputs({})));
        sheet.set({{"SelectedTBlock", selected}});
        QCOMPARE(DxfSerializer::toBytes(DxfSheetExport::buildDrawing(sheet.inputs({}))), expected);
        sheet.set({{"SelectedTBlock", 3}});
        QVERIFY(DxfSerializer::toBytes(DxfSheetExport::buildDrawing(sheet.inputs({}))) != expected);
    }

    void failuresAreReportedAndWriteNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("paper width NaN") << "paper-nan";
        QTest::newRow("paper width text") << "paper-text";
        QTest::newRow("no project information") << "no-info";
        QTest::newRow("no paper record") << "no-paper";
        QTest::newRow("horizontal scale zero") << "bad-scale";
    }

    // One part of valid inputs is broken per row, some through the fixture and some in the inputs
    // themselves. The save then has to fail with a message and leave the file at the path as it
    // was.
    void failuresAreReportedAndWriteNothing()
    {
        QFETCH(QString, fault);
        Sheet sheet(2);
        DxfSheetInputs in = sheet.all();
        if (fault == QLatin1String("paper-nan"))
            sheet.paper.setValueAt(1, std::numeric_limits<double>::quiet_NaN());
        else if (fault == QLatin1String("paper-text"))
            sheet.paper.setValueAt(1, QStringLiteral("wide"));
        else if (fault == QLatin1String("no-info"))
            in.projinfo = nullptr;
        else if (fault == QLatin1String("no-paper"))
            in.papersize = nullptr;
        else
            sheet.set({{"HozScale", 0.0}});

        const QString path = outputDir("sheet") + "/kept-" + fault + ".dxf";
        const QByteArray old("an earlier drawing");
        // The earlier file must exist before the save. Otherwise a save that emptied or replaced
        // it could not be told from one that wrote nothing.
        QVERIFY(writeBytes(path, old));
        QString message;
        // If nothing is thrown, the message stays empty and the check after the block fails, so a
        // save that succeeds is caught as well.
        try {
            DxfSheetExport::saveToDXF(in, path);
        } catch (const QuilletError &error) {
            message = error.message();
        }
        QVERIFY2(!message.isEmpty(), "the write did not fail with a description");
        QCOMPARE(readBytes(path), old);
    }

    // The drawing is built a second time for the comparison, so this also shows that the same
    // inputs give the same bytes twice.
    void savedFileIsTheBuiltDrawing()
    {
        Sheet sheet(2);
        const QString path = outputDir("sheet") + "/two.dxf";
        std::shared_ptr<ProcessTBScript> compiler;
        DxfSheetExport::saveToDXF(sheet.all(), path, &compiler);
        QVERIFY(compiler);
        QCOMPARE(readBytes(path), DxfSerializer::toBytes(DxfSheetExport::buildDrawing(sheet.all())));
    }

    void ezdxfAuditsTheSheets_data()
    {
        QTest::addColumn<int>("sections");
        QTest::newRow("empty sheet") << 0;
        QTest::newRow("full A1 sheet") << 6;
    }

    // Lets ezdxf read the saved file through a script, as a second opinion beside this project's
    // own reader. The script answers in JSON; errors and repairs must both be empty, since a
    // repair means the file was not right as written.
    void ezdxfAuditsTheSheets()
    {
        QFETCH(int, sections);
        Sheet sheet(sections);
        const QString path = outputDir("sheet") + "/audit-" + numtext::repr(sections) + ".dxf";
        DxfSheetExport::saveToDXF(sheet.all(), path);
        const ScriptResult result = runReader("dxfaudit.py", path);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QVERIFY2(result.json.value("errors").toArray().isEmpty(),
                 QJsonDocument(result.json.value("errors").toArray()).toJson().constData());
        QVERIFY2(result.json.value("fixes").toArray().isEmpty(),
                 QJsonDocument(result.json.value("fixes").toArray()).toJson().constData());
        QCOMPARE(result.json.value("encoding").toString(), QStringLiteral("cp874"));
        // ezdxf adds its "Defpoints" layer when it loads a drawing.
        QStringList layers;
        for (const QJsonValue &layer : result.json.value("layers").toArray())
            layers.append(layer.toString());
        layers.removeAll(QStringLiteral("Defpoints"));
        // The lists must agree in order too, which is why the added layer is taken out before
        // this.
        QCOMPARE(layers, namesOf(DxfGroupReader(readBytes(path)).tableEntries("LAYER")));
        QCOMPARE(layers.size(), 15);
        // ezdxf compares names exactly: every entity names a layer, line type and
        // style as the tables spell them.
        const auto names = [&](const char *key) {
            // Copies one named array of the script's answer into a list of strings. A missing key
            // gives an empty list, so the checks for "Titleblock" and "TitleBlockStyle" further
            // down keep the loops from passing on nothing.
            QStringList list;
            for (const QJsonValue &name : result.json.value(QLatin1String(key)).toArray())
                list.append(name.toString());
            return list;
        };
        for (const QString &layer : names("entitylayers"))
            QVERIFY2(layers.contains(layer), qPrintable(layer));
        for (const QString &linetype : names("entitylinetypes"))
            QVERIFY2(names("linetypes").contains(linetype), qPrintable(linetype));
        for (const QString &style : names("textstyles"))
            QVERIFY2(names("styles").contains(style), qPrintable(style));
        QVERIFY(names("entitylayers").contains(QStringLiteral("Titleblock")));
        QVERIFY(names("textstyles").contains(QStringLiteral("TitleBlockStyle")));

        const QList<DxfRecord> own = DxfGroupReader(readBytes(path)).entities();
        // Both readers must find the same number of entities, so none is lost or split when ezdxf
        // loads the file.
        QCOMPARE(result.json.value("entities").toArray().size(), own.size());
        QCOMPARE(borderCount(own), sections);
        const QJsonArray texts = result.json.value("texts").toArray();
        QVERIFY(texts.contains(QStringLiteral(" เจ้าของโครงการ")));
        if (sections > 0) {
            // The sixth section is the last one, so its name shows that the sheet was drawn to the
            // end.
            QVERIFY(texts.contains(QStringLiteral("STATION กม. 0+600")));
            QVERIFY(result.json.value("hatchpatterns").toArray().contains(QStringLiteral("ANSI31")));
        }
    }

    // The bytes of a full sheet are pinned: a faster writer must not change one of them.
    void sheetBytesUnchanged()
    {
        Sheet sheet(6);
        sheet.options.setValue(QStringLiteral("IntervalDist"), 2.5);
        const QByteArray bytes = DxfSerializer::toBytes(DxfSheetExport::buildDrawing(sheet.all()));
        // The stored file belongs to exactly these six sections and this interval distance. A
        // change to the fixture's sections, options or project data that reaches the sheet makes
        // the comparison fail as well.
        const QByteArray expected = readBytes(QStringLiteral(QUILLET_TEST_DATA_DIR "/export/sheet6.dxf"));
        // On a difference the new drawing is saved beside the other test output, where it can be
        // compared with the stored one; a plain comparison of such long byte arrays would show
        // little.
        if (bytes != expected) {
            const QString actual = outputDir("sheet") + "/sheet6-actual.dxf";
            QVERIFY(writeBytes(actual, bytes));
            QFAIL(qPrintable("the sheet's bytes differ from tests/data/export/sheet6.dxf; written to " + actual));
        }
    }
};

// Runs the tests without a GUI application. The include after it brings in the meta-object code,
// needed here because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDxfSheet)
#include "tst_dxfsheet.moc"
