#include "windowbenchmain.h"
#include "benchsheet.h"
#include "common/geometry.h"
#include "export_ui/savetodxfdialog.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "ui/dialogseam.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using benchsheet::SectionCount;

// Answers the file dialog with one path and every box with OK, noting the last title.
class AnsweringSeam : public DialogSeam
{
public:
    QString path;
    QString lastTitle;
    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override
    {
        lastTitle = request.title;
        return QMessageBox::Ok;
    }
    FileDialogResult fileDialog(QFileDialog &) override { return {true, {path}, {}}; }
    int execDialog(QDialog &) override { return 0; }
};

using benchsheet::Sheet;

// The whole write as the user starts it: the browse button, the file answered by the
// seam, the drawing built and written, the success box answered.
void BM_DialogWritesSheet(benchmark::State &state)
{
    Sheet sheet;
    SaveToDXFDialog dialog;
    dialog.set_numgsections(SectionCount);
    dialog.set_numtsections(SectionCount);
    dialog.set_sectopts(&sheet.records.QuilletSectionOptionsRec);
    dialog.set_gsections(sheet.ground);
    dialog.set_tsections(sheet.typical);
    dialog.set_papersize(&sheet.records.PaperSizeRec);
    dialog.set_mapdict(sheet.captions);
    dialog.set_projinfo(&sheet.records.QuilletInformationRec);
    dialog.set_gtints(sheet.gtints);
    QPushButton *browse = dialog.findChild<QPushButton *>(QStringLiteral("btnbrowse"));

    QTemporaryDir dir;
    AnsweringSeam seam;
    seam.path = dir.filePath(QStringLiteral("sheet.dxf"));
    setDialogSeam(&seam);
    // The dialog names each file on standard output; keep the table readable.
    std::fflush(stdout);
    const int saved = dup(fileno(stdout));
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, fileno(stdout));
    for (auto _ : state)
        browse->click();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    if (null >= 0)
        close(null);
    setDialogSeam(nullptr);
    if (seam.lastTitle != QLatin1String("Save to Autocad DXF"))
        state.SkipWithError("the write did not succeed");
    state.SetBytesProcessed(state.iterations() * QFileInfo(seam.path).size());
}

} // namespace

BENCHMARK(BM_DialogWritesSheet)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWindowBenchmarks<QApplication>(argc, argv);
}
