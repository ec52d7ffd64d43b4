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

// What a user waits for the first time: a fresh window loads the file and shows the
// viewer. One iteration; run it in a fresh process with one repetition for the first
// time, and a second repetition for the same again in that process.
void BM_FirstOpenAndView(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QString path =
        preparedInput(dir.filePath(QStringLiteral("large.gxml")), QStringLiteral("app_ground.gxml"), writeGroundFile);
    ShowingSeam seam;
    setDialogSeam(&seam);
    std::optional<MainApp> window;
    for (auto _ : state) {
        window.emplace();
        window->setEndProgram([](int) {});
        if (!window->loadXMLFile(path))
            state.SkipWithError("the file did not load");
        window->sectionViewer();
    }
    if (!window || !window->sectionviewer || window->sectionviewer->scenes().size() != SectionCount)
        state.SkipWithError("the viewer did not draw every section");
    if (window) {
        window->fGDirty = false;
        window->fTDirty = false;
    }
    window.reset();
    setDialogSeam(nullptr);
    QDir::setCurrent(previous);
}

} // namespace

BENCHMARK(BM_FirstOpenAndView)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenAndViewLargeSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    return runWindowBenchmarks<QApplication>(argc, argv, [] {
        registerQuilletIcons();
        setRatioOverride(1.0);
    });
}
