#include "benchinputs.h"
#include "benchmemory.h"
#include "windowbenchmain.h"
#include "app/mainapp.h"
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "files/filereadwritexml.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "ui/dialogseam.h"
#include "viewer/sectionviewerdialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace {

constexpr int SectionCount = 200;
constexpr int PointsPerSection = 100;


// A ground file of 200 sections of 100 points, written by the engine.
void writeGroundFile(const QString &path)
{
    CrossSectionList sections;
    for (int k = 0; k < SectionCount; ++k) {
        SectionPoints points;
        for (int p = 0; p < PointsPerSection; ++p) {
            const double offset = -50.0 + p;
            points.append({offset, 100.0 + 2.0 * std::sin(0.2 * p + k), 0.0});
        }
        sections.append(std::make_shared<CrossSection>(k, QStringLiteral("0+%1").arg(25 * k),
                                                       PaperPosition{0.0, 0.0, 0.0}, points));
    }
    RecordTable records;
    fillDefaultAppHeader(records.WriteAppHeaderRec);
    fillDefaultPaperSize(records.PaperSizeRec);
    fillDefaultSectionOptions(records.QuilletSectionOptionsRec);
    fillDefaultProjectInformation(records.QuilletInformationRec);
    readWriteXMLFile(records).saveFile(path, records.WriteAppHeaderRec, {}, &records.QuilletInformationRec,
                                       &records.PaperSizeRec, &records.QuilletSectionOptionsRec, sections);
}

// Runs the viewer's showing (where it draws every section) without its modal loop.
class ShowingSeam : public DialogSeam
{
public:
    QMessageBox::StandardButton messageBox(const MessageBoxRequest &) override { return QMessageBox::No; }
    FileDialogResult fileDialog(QFileDialog &) override { return {}; }
    int execDialog(QDialog &dialog) override
    {
        dialog.show();
        QApplication::processEvents();
        dialog.hide();
        return QDialog::Rejected;
    }
};

void BM_OpenAndViewLargeSheet(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString path = dir.filePath(QStringLiteral("large.gxml"));
    writeGroundFile(path);
    ShowingSeam seam;
    setDialogSeam(&seam);
    MainApp window;
    window.setEndProgram([](int) {});
    for (auto _ : state) {
        if (!window.loadXMLFile(path))
            state.SkipWithError("the file did not load");
        window.sectionViewer();
    }
    if (window.sectionviewer->scenes().size() != SectionCount)
        state.SkipWithError("the viewer did not draw every section");
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
    window.fGDirty = false;
    window.fTDirty = false;
    setDialogSeam(nullptr);
    QDir::setCurrent(previous);
}

double elapsedMs(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// What a user waits for the first time: a fresh main window, shown and painted, opens
// the file and shows the viewer. One call per repetition: the first repetition in a
// fresh process is the first time, later ones are the same again in that process.
// The parts of the call are reported beside it (window_ms, load_ms, view_ms).
void BM_FirstOpenAndView(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString path =
        preparedInput(dir.filePath(QStringLiteral("large.gxml")), QStringLiteral("app_ground.gxml"), writeGroundFile);
    ShowingSeam seam;
    setDialogSeam(&seam);
    double windowMs = 0.0;
    double loadMs = 0.0;
    double viewMs = 0.0;
    bool drewAll = false;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::optional<MainApp> window(std::in_place);
        window->setEndProgram([](int) {});
        QApplication::processEvents();
        windowMs = elapsedMs(clock);
        if (!window->loadXMLFile(path)) {
            state.SkipWithError("the file did not load");
            break;
        }
        QApplication::processEvents();
        loadMs = elapsedMs(clock) - windowMs;
        window->sectionViewer();
        viewMs = elapsedMs(clock) - windowMs - loadMs;
        drewAll = window->sectionviewer->scenes().size() == SectionCount;
        window->fGDirty = false;
        window->fTDirty = false;
        // Closing the window is not part of the wait.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    if (!drewAll)
        state.SkipWithError("the viewer did not draw every section");
    state.counters["window_ms"] = windowMs;
    state.counters["load_ms"] = loadMs;
    state.counters["view_ms"] = viewMs;
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
    setDialogSeam(nullptr);
    QDir::setCurrent(previous);
}

} // namespace

// First, so that a run of the whole program times a first open too.
BENCHMARK(BM_FirstOpenAndView)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenAndViewLargeSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runWindowBenchmarks<QApplication>(argc, argv, [] {
        registerQuilletIcons();
        setRatioOverride(1.0);
    });
}
