// Inputs the drawing cannot draw raise DrawingInputError and leave the list as it was.
#include "drawingfixture.h"
#include "drawing/drawinginputerror.h"

#include <QtTest>
#include <functional>
#include <limits>

namespace {

// Shows that unusable drawing input is refused with an exception and that the last good drawing
// survives it. A complete set-up is built and drawn once, then a table row spoils one aspect of
// it, and the second draw must throw while the builder's list still dumps as before. Most rows run
// in both viewer and DXF mode; the paper size rows run in DXF mode alone. The rows change the
// set-up after the builder was made, so they rely on the builder seeing the changed records and
// sections when it draws.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A drawable section with everything on; each case spoils one input.
struct Case
{
    // Declared before the builder and therefore destroyed after it, so the records outlive the
    // builder that was fed from them.
    DrawingFixture f;
    CrossSectionList ground{DrawingFixture::section("A", {30.0, 20.0, 105.0}, {{-10.0, 104.0}, {10.0, 104.0}})};
    CrossSectionList typical{DrawingFixture::section("T", {0.0, 0.0, 0.0}, {{-10.0, 103.0}, {10.0, 103.0}})};
    std::unique_ptr<CreateLinesTexts> b;

    Case()
    {
        // The value -1 switches these options on; with them off, the crossing and area rows below
        // would have less to spoil.
        f.set({{"CalcInt", -1}, {"CalcPlotAreaCut", -1}, {"CalcPlotAreaFill", -1}});
        b = f.builder(ground);
        b->set_typicalsections(typical);
        b->set_numtsections(1);
        // The ring repeats its first point to close itself. Its area fits the geometry: 10 m wide
        // and 1 m high gives 0.5 * 10 * 1 = 5.0.
        b->set_gtintersects({DrawingFixture::crossings({{-5.0, 103.0}, {5.0, 103.0}},
                                                       {{{-5.0, 103.0}, {5.0, 103.0}, {0.0, 104.0}, {-5.0, 103.0}}},
                                                       {5.0})});
    }
};

using Spoil = std::function<void(Case &)>;

} // namespace

// Needed to carry a Spoil through a test table column. It stands outside the unnamed namespace
// because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Spoil)

class TestDrawingInputs : public QObject
{
    Q_OBJECT

private slots:
    void soundCaseDraws();
    void refusedInputs_data();
    void refusedInputs();
};

void TestDrawingInputs::soundCaseDraws()
{
    // Without this check a refused row could owe its exception to the set-up rather than to the
    // spoiled input.
    Case c;
    const auto list = c.b->createDCLinesTexts();
    QVERIFY(list);
    QVERIFY(dumpEntities(*list).join('\n').contains("Cut area = 5.0 sq.m."));
}

void TestDrawingInputs::refusedInputs_data()
{
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<bool>("dxf");
    // Captures the bare name pointer, which is fine for string literals: the function runs long
    // after this one has returned.
    const auto option = [](const char *name, QVariant value) {
        return Spoil([name, value](Case &c) { c.f.options.setValue(QLatin1String(name), value); });
    };
    for (const bool dxf : {false, true}) {
        const char *mode = dxf ? "dxf: " : "viewer: ";
        // The return type must be spelled out; deduced, it would be a QTestData by value, which
        // cannot be copied.
        const auto row = [mode](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QString(mode) + name)); };
        row("zero horizontal scale") << option("HozScale", 0.0) << dxf;
        row("negative vertical scale") << option("VertScale", -100.0) << dxf;
        row("infinite vertical scale") << option("VertScale", Inf) << dxf;
        row("zero horizontal grid spacing") << option("HozGridSpace", 0) << dxf;
        row("NaN vertical grid spacing") << option("VertGridSpace", NaN) << dxf;
        row("negative vertical grid spacing") << option("VertGridSpace", -1.0) << dxf;
        row("negative section index") << Spoil([](Case &c) { c.b->set_sectionno(-1); }) << dxf;
        // The count is raised as well, so index 1 lies within the count but past the one section
        // in the list.
        row("index past the ground list") << Spoil([](Case &c) {
            c.b->set_numgsections(2);
            c.b->set_sectionno(1);
        }) << dxf;
        row("typical list shorter than its count") << Spoil([](Case &c) { c.b->set_numtsections(2); }) << dxf;
        row("interval points asked for, not given") << option("UseIntervalText", -1) << dxf;
        row("paper position without top grid elevation")
            << Spoil([](Case &c) { c.ground[0]->setPaperPos({30.0, 20.0}); }) << dxf;
        row("NaN top grid elevation") << Spoil([](Case &c) { c.ground[0]->paperPos()[2] = NaN; }) << dxf;
        row("infinite ground elevation")
            << Spoil([](Case &c) { c.ground[0]->sectionPoints()[1][1] = Inf; }) << dxf;
        row("ground point with one value")
            << Spoil([](Case &c) { c.ground[0]->sectionPoints()[1] = {10.0}; }) << dxf;
        // The input is finite, but at 0.1 m per mm it becomes about 1e309 mm, beyond the range of
        // a double.
        row("elevation that overflows the paper")
            << Spoil([](Case &c) { c.typical[0]->sectionPoints()[0][1] = 1e308; }) << dxf;
        row("fewer areas than polygons")
            << Spoil([](Case &c) { c.b->get_gtintersects()[0]->polygonareas().set_areas({}); }) << dxf;
        row("NaN area") << Spoil([](Case &c) { c.b->get_gtintersects()[0]->polygonareas().set_areas({NaN}); })
                        << dxf;
        row("crossing with one value")
            << Spoil([](Case &c) { c.b->get_gtintersects()[0]->set_pointints({{1.0}}); }) << dxf;
        row("empty intersection entry") << Spoil([](Case &c) { c.b->set_gtintersects({nullptr}); }) << dxf;
        // At 0.1 m per mm a column is 1e308 mm wide, still finite; two of them side by side are
        // not.
        row("huge column width overflows the grid edges") << Spoil([](Case &c) {
            c.f.set({{"HozScale", 100.0}, {"HozGridSpace", 1e307}, {"NumVertCLRight", 2}});
        }) << dxf;
        // 2e307 m at 0.1 m per mm exceeds the double limit of about 1.8e308 mm, even without any
        // grid rows.
        row("huge row height overflows the table") << Spoil([](Case &c) {
            c.f.set({{"VertGridSpace", 2e307}, {"NumHozTopBottom", 0}, {"UseOffsetElevFormat", 1}});
        }) << dxf;
        // Two rings match two areas, so the lengths agree; each area is finite and only their sum
        // overflows.
        row("area total overflows") << Spoil([](Case &c) {
            const OffsetElevationList ring{{-5.0, 103.0}, {5.0, 103.0}, {0.0, 104.0}, {-5.0, 103.0}};
            c.b->get_gtintersects()[0]->polygonareas().set_polygons({ring, ring});
            c.b->get_gtintersects()[0]->polygonareas().set_areas({1e308, 1e308});
        }) << dxf;
        row("grid count beyond any sheet") << option("NumHozTopBottom", 1000000000) << dxf;
        row("negative grid count beyond any sheet") << option("NumVertCLLeft", -1000000000) << dxf;
        row("no options record") << Spoil([](Case &c) { c.b->set_dxfinfo(nullptr); }) << dxf;
    }
    QTest::newRow("dxf: no paper size") << Spoil([](Case &c) { c.b->set_papersize(nullptr); }) << true;
    // A text is refused even when it reads as a number.
    QTest::newRow("dxf: paper width is a text")
        << Spoil([](Case &c) { c.f.paper.setValue("Width", QStringLiteral("817")); }) << true;
    QTest::newRow("dxf: infinite paper height")
        << Spoil([](Case &c) { c.f.paper.setValue("Height", Inf); }) << true;
}

void TestDrawingInputs::refusedInputs()
{
    QFETCH(Spoil, spoil);
    QFETCH(bool, dxf);
    Case c;
    c.b->set_drawdxf(dxf);
    const auto before = c.b->createDCLinesTexts();
    QVERIFY(before);
    // Kept as text, so a later change to the list's entities cannot alter the expectation along
    // with the result.
    const QStringList drawn = dumpEntities(*before);

    spoil(c);
    QVERIFY_THROWS_EXCEPTION(DrawingInputError, c.b->createDCLinesTexts());
    // The builder must still hold the earlier drawing, neither emptied nor partly replaced by the
    // failed run.
    QCOMPARE(dumpEntities(*c.b->dcents), drawn);
}

QTEST_GUILESS_MAIN(TestDrawingInputs)
#include "tst_drawinginputs.moc"
