#include "benchinputs.h"
#include "benchmemory.h"
#include "windowbenchmain.h"
#include "app/mainapp.h"
#include "app/sectiontabwidget.h"
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "files/filereadwritexml.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "ui/dialogseam.h"
#include "table/inputtablewidget.h"
#include "viewer/sectionviewerdialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QUndoStack>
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

// A block of 2 rows x 400 columns, offsets and elevations as a spreadsheet copies them.
QString pastedBlock()
{
    QStringList offsets;
    QStringList elevations;
    for (int p = 0; p < 400; ++p) {
        offsets << QString::number(-200 + p);
        elevations << QString::number(100.0 + 0.25 * (p % 8), 'f', 2);
    }
    return offsets.join(QLatin1Char('\t')) + QLatin1Char('\n') + elevations.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

enum class PastePart { Paste, Undo };

// Pastes the block over the points of the first section of one sheet (0 typical,
// 1 ground) and undoes it, timing one of the two; each step hands its cells to the
// settings, as in the window.
void pasteAndUndo(benchmark::State &state, PastePart timed)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ShowingSeam seam;
    setDialogSeam(&seam);
    {
        MainApp window;
        window.setEndProgram([](int) {});
        const bool ground = state.range(0) == 1;
        window.tabs->setCurrentIndex(ground ? 1 : 0);
        InputTableWidget *table = ground ? window.gtable : window.ttable;
        table->clip()->setText(pastedBlock());
        const QTableWidgetSelectionRange block(3, 0, 4, 399);
        const auto untimed = [&state](auto &&work) {
            state.PauseTiming();
            work();
            state.ResumeTiming();
        };
        for (auto _ : state) {
            untimed([table, &block] {
                table->clearSelection();
                table->setRangeSelected(block, true);
            });
            const auto paste = [&window] {
                window.pasteEditCommand();
                QApplication::processEvents();
            };
            const auto undo = [&window] {
                window.undoStack->undo();
                QApplication::processEvents();
            };
            if (timed == PastePart::Paste) {
                paste();
                untimed(undo);
            } else {
                untimed(paste);
                undo();
            }
        }
        if (window.undoStack->count() != 1 || !table->item(3, 399) || !table->item(3, 399)->text().isEmpty())
            state.SkipWithError("the paste was not one step undone");
        window.fGDirty = false;
        window.fTDirty = false;
    }
    setDialogSeam(nullptr);
    QDir::setCurrent(previous);
}

void BM_PasteBlock(benchmark::State &state)
{
    pasteAndUndo(state, PastePart::Paste);
}

void BM_UndoPasteBlock(benchmark::State &state)
{
    pasteAndUndo(state, PastePart::Undo);
}

} // namespace

// First, so that a run of the whole program times a first open too.
BENCHMARK(BM_FirstOpenAndView)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenAndViewLargeSheet)->Unit(benchmark::kMillisecond)->Iterations(3);
// Argument 0 the typical sheet, 1 the ground sheet.
BENCHMARK(BM_PasteBlock)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(5);
BENCHMARK(BM_UndoPasteBlock)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Iterations(5);

int main(int argc, char **argv)
{
    return runWindowBenchmarks<QApplication>(argc, argv, [] {
        registerQuilletIcons();
        setRatioOverride(1.0);
    });
}
