/*
 * Times three geometry steps on generated sections: finding where ground and template cross,
 * building cut and fill areas from those crossings, and making interval points on the ground. The
 * benchmarks construct their Document before the timed loop, and the area benchmark also computes
 * its crossings there, so a loop measures one step alone.
 */
#include "common/geometry.h"
#include "model/recordtype.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int NumSections = 200;
constexpr int NumPoints = 100;

// A wavy ground line and a wavy template over it, 100 points each from -50 m to
// +49 m, so every section has several crossings and rings.
CrossSectionList makeSections(double phase, double amplitude, double base)
{
    CrossSectionList sections;
    // The 0.01 * s term shifts the wave slightly from section to section, so they are not
    // identical: section 199 is 1.99 radians ahead of section 0.
    for (int s = 0; s < NumSections; ++s) {
        SectionPoints points;
        for (int i = 0; i < NumPoints; ++i) {
            const double x = -50.0 + i;
            points.append({x, base + amplitude * std::sin(0.21 * x + phase + 0.01 * s), 0.0});
        }
        sections.append(std::make_shared<CrossSection>(s, QStringLiteral("S"), PaperPosition{0.0, 0.0, 0.0}, points));
    }
    return sections;
}

struct Document
{
    // Ground stays within 98 to 102 and typical within 98.7 to 101.7; the phase difference of 1.3
    // radians makes them cross repeatedly.
    CrossSectionList ground = makeSections(0.0, 2.0, 100.0);
    CrossSectionList typical = makeSections(1.3, 1.5, 100.2);
    RecordType options{QStringLiteral("QuilletSectionOptionsRec"), QStringLiteral("IntervalDist")};
    // The interval of 1.0 equals the spacing in x of the generated points.
    Document() { options.setValue(QStringLiteral("IntervalDist"), 1.0); }
};

void BM_Crossings(benchmark::State &state)
{
    const Document doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(findIntersectionGroundTypical(doc.options, doc.ground, doc.typical));
}
BENCHMARK(BM_Crossings)->Unit(benchmark::kMillisecond);

void BM_CutFillAreas(benchmark::State &state)
{
    const Document doc;
    const GroundTypicalIntersectionList gtints = findIntersectionGroundTypical(doc.options, doc.ground, doc.typical);
    for (auto _ : state)
        benchmark::DoNotOptimize(createSectionCutFillArea(gtints, doc.ground, doc.typical));
}
BENCHMARK(BM_CutFillAreas)->Unit(benchmark::kMillisecond);

void BM_IntervalPoints(benchmark::State &state)
{
    const Document doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(createIntervalOffsetElevations(doc.options, doc.ground));
}
BENCHMARK(BM_IntervalPoints)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
