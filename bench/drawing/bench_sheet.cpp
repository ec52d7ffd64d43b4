// Entity lists of a full sheet: 200 sections of 100 points each, in both modes.
#include "drawing/createlinetexts.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int NumSections = 200;
constexpr int NumPoints = 100;

// The inputs for drawing one sheet. Index s means the same section in ground, typical and
// crossings, so the constructor appends one entry to each of them per pass.
struct Sheet
{
    RecordTable records;
    CrossSectionList ground;
    CrossSectionList typical;
    CrossSectionList intervals;
    GroundTypicalIntersectionList crossings;

    explicit Sheet(int layout)
    {
        // A reference, so the values set below land in the records the builder receives later. The
        // defaults are filled in first, because filling them afterwards could overwrite these
        // choices.
        RecordType &options = records.QuilletSectionOptionsRec;
        fillDefaultSectionOptions(options);
        fillDefaultPaperSize(records.PaperSizeRec);
        options.setValue("UseOffsetElevFormat", layout);
        options.setValue("UsePostPrefix", 1);
        options.setValue("PrefixText", QStringLiteral("MSL"));
        options.setValue("CalcInt", -1);
        options.setValue("CalcPlotAreaCut", -1);
        options.setValue("CalcPlotAreaFill", -1);
        for (int s = 0; s < NumSections; ++s) {
            SectionPoints groundPoints;
            SectionPoints typicalPoints;
            for (int p = 0; p < NumPoints; ++p) {
                // Ground steps through seven elevations from 98.5 to 101.5, while the typical line
                // falls evenly from 100.0 to 99.01.
                const double offset = -50.0 + p;
                groundPoints.append({offset, 100.0 + 0.5 * ((p % 7) - 3), 0.0});
                typicalPoints.append({offset, 100.0 - 0.01 * p, 0.0});
            }
            // The first two coordinates cycle through three and two values, so positions repeat
            // after six sections; section 4 gets 35 and 10.
            const PaperPosition pos{10.0 + (s % 3) * 25.0, 10.0 + (s % 2) * 25.0, 104.0};
            ground.append(std::make_shared<CrossSection>(s, QStringLiteral("0+%1").arg(s * 25), pos, groundPoints));
            typical.append(std::make_shared<CrossSection>(s, QStringLiteral("T%1").arg(s), pos, typicalPoints));

            // Crossings and polygons of the right size; their geometry does not matter here.
            auto result = std::make_shared<GroundTypicalIntersection>();
            OffsetElevationList points;
            QList<OffsetElevationList> rings;
            QList<double> areas;
            // Twenty crossings, 5 apart from -50 to 45, with one ring and one area for each, so
            // the three lists keep equal lengths.
            for (int k = 0; k < 20; ++k) {
                points.append({-50.0 + 5 * k, 100.0});
                // The ring is a triangle closed by repeating its first point: for k = 2 it runs
                // from -40 over -38 to -36 and back to -40.
                rings.append({{-50.0 + 5 * k, 100.0}, {-48.0 + 5 * k, 101.0}, {-46.0 + 5 * k, 100.0},
                              {-50.0 + 5 * k, 100.0}});
                // The signs alternate, starting with -2.5 at k = 0, so both kinds of area occur.
                areas.append(k % 2 ? 2.5 : -2.5);
            }
            result->set_pointints(points);
            result->polygonareas().set_polygons(rings);
            result->polygonareas().set_areas(areas);
            crossings.append(result);
        }
    }
};

// One iteration builds the lists of all sections, so the reported time is that of a whole sheet.
// The first argument switches DXF mode, the second is the layout value stored in the options.
void drawSheet(benchmark::State &state)
{
    const bool drawdxf = state.range(0) != 0;
    Sheet sheet(static_cast<int>(state.range(1)));
    qsizetype entities = 0;
    for (auto _ : state) {
        for (int s = 0; s < NumSections; ++s) {
            // A new builder for each section keeps state from carrying over between sections; its
            // construction and setup are part of the measured time.
            CreateLinesTexts builder;
            builder.set_dxfinfo(sheet.records.QuilletSectionOptionsRec);
            builder.set_papersize(sheet.records.PaperSizeRec);
            builder.set_groundsections(sheet.ground);
            builder.set_typicalsections(sheet.typical);
            builder.set_gtintersects(sheet.crossings);
            builder.set_numgsections(NumSections);
            builder.set_numtsections(NumSections);
            builder.set_sectionno(s);
            builder.set_drawdxf(drawdxf);
            const auto list = builder.createDCLinesTexts();
            entities += list->size();
            benchmark::DoNotOptimize(list.get());
        }
    }
    // The total has grown over all iterations, so it is divided by their number to give the
    // entities of one sheet, however many iterations the library chose. kDefaults reports that
    // value as it is, without relating it to time.
    state.counters["entities/sheet"] =
        benchmark::Counter(double(entities) / double(state.iterations()), benchmark::Counter::kDefaults);
}

} // namespace

BENCHMARK(drawSheet)
    ->ArgNames({"dxf", "layout"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
