// The section viewer on a full sheet: 200 sections of 100 points. A showing draws every
// section into its own scene; a page turn swaps the scene and repaints a 1200 x 600 view.
// Peak memory is read from /proc (VmHWM), reset before each benchmark.
#include "benchmemory.h"
#include "windowbenchmain.h"
#include "common/geometry.h"
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "viewer/sectionviewerdialog.h"
#include "viewer/viewplotxs.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int NumSections = 200;
constexpr int NumPoints = 100;


// Owns what the dialog is shown. It must outlive the dialog, which is handed the addresses of two
// of its records, so both benchmarks declare the sheet first.
struct Sheet
{
    RecordTable records;
    CrossSectionList ground;
    CrossSectionList typical;
    GroundTypicalIntersectionList crossings;

    explicit Sheet(int layout)
    {
        RecordType &options = records.QuilletSectionOptionsRec;
        fillDefaultSectionOptions(options);
        fillDefaultPaperSize(records.PaperSizeRec);
        // The benchmark's argument ends up here: each benchmark runs once with 0 and once with 2.
        options.setValue("UseOffsetElevFormat", layout);
        options.setValue("CalcInt", -1);
        options.setValue("CalcPlotAreaCut", -1);
        options.setValue("CalcPlotAreaFill", -1);
        options.setValue("NumSection", NumSections);
        for (int s = 0; s < NumSections; ++s) {
            SectionPoints groundPoints;
            for (int p = 0; p < NumPoints; ++p) {
                const double offset = -49.5 + p;
                groundPoints.append({offset, 100.0 + 1.5 * std::sin(offset / 6.0 + s), 0.0});
            }
            // The ground swings between 98.5 and 101.5 with a period of about 38, while this line
            // stays between 99 and 100.2 over a width of 70. So in each section the ground lies
            // above it in some stretches and below it in others, and there is both cut and fill to
            // work out.
            const SectionPoints road{{-35.0, 99.0, 0.0}, {-12.0, 100.2, 0.0}, {12.0, 100.2, 0.0}, {35.0, 99.0, 0.0}};
            const PaperPosition pos{40.0, 30.0, 103.0};
            ground.append(std::make_shared<CrossSection>(s, QStringLiteral("0+%1").arg(s * 25), pos, groundPoints));
            typical.append(std::make_shared<CrossSection>(s, QStringLiteral("T%1").arg(s), pos, road));
        }
        crossings = createSectionCutFillArea(findIntersectionGroundTypical(options, ground, typical), ground, typical);
    }

    void feed(SectionViewerDialog &dialog)
    {
        dialog.set_numgsections(NumSections);
        dialog.set_numtsections(NumSections);
        dialog.set_sectopts(&records.QuilletSectionOptionsRec);
        dialog.set_gsections(ground);
        dialog.set_tsections(typical);
        dialog.set_papersize(&records.PaperSizeRec);
        dialog.set_gtints(crossings);
    }
};

// Times the showings after the first, which is made untimed before the loop. With three iterations
// the final peak covers four showings in all. A peak of 300 MB after the first and 450 MB at the
// end would give a ratio of 1.5; a ratio near 1 means that showing again needs no more memory than
// showing once.
void secondShowing(benchmark::State &state)
{
    Sheet sheet(static_cast<int>(state.range(0)));
    // Done after the sheet is built, so memory used only while building it does not count in the
    // peak.
    resetPeakResident();
    const double before = peakResidentMegabytes();
    SectionViewerDialog dialog(nullptr, 1.0);
    sheet.feed(dialog);
    dialog.show();
    dialog.hide();
    const double afterFirst = peakResidentMegabytes();
    for (auto _ : state) {
        dialog.show();
        // Hiding is needed before the dialog can be shown again, but is not part of the time
        // measured.
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
    const double afterSecond = peakResidentMegabytes();
    state.counters["peakRSS_MB"] = afterSecond;
    state.counters["startRSS_MB"] = before;
    state.counters["second/first_peak"] = afterSecond / afterFirst;
    state.counters["scenes"] = double(dialog.scenes().size());
}

void pageTurn(benchmark::State &state)
{
    Sheet sheet(static_cast<int>(state.range(0)));
    SectionViewerDialog dialog(nullptr, 1.0);
    sheet.feed(dialog);
    dialog.show();
    auto *view = dialog.findChild<viewPlotXS *>(QStringLiteral("grview"));
    // The dialog grows by what the viewport lacks: with a viewport of 900 x 500 it gets 300 wider
    // and 100 higher. The counters below report the size really reached.
    dialog.resize(dialog.size() + QSize(1200, 600) - view->viewport()->size());
    // Handles the events left by showing and resizing now, so they do not fall into the first
    // timed page turn.
    QApplication::processEvents();
    auto *next = dialog.findChild<QPushButton *>(QStringLiteral("rightbtn"));
    auto *previous = dialog.findChild<QPushButton *>(QStringLiteral("leftbtn"));
    bool forward = true;
    for (auto _ : state) {
        // Walks from section 0 to 199 and back again, however many iterations run. The direction
        // changes only at the two ends, so no click asks for a section beyond them.
        if (dialog.secno() == NumSections - 1)
            forward = false;
        else if (dialog.secno() == 0)
            forward = true;
        (forward ? next : previous)->click();
    }
    state.counters["viewport_w"] = view->viewport()->width();
    state.counters["viewport_h"] = view->viewport()->height();
}

} // namespace

BENCHMARK(secondShowing)->ArgName("layout")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(pageTurn)->ArgName("layout")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWindowBenchmarks<QApplication>(argc, argv, [] {
        registerQuilletIcons();
        setRatioOverride(1.0);
    });
}
