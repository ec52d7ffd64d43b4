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

constexpr int SectionCount = 200;
constexpr int PointsPerSection = 100;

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

// A full sheet: 200 ground sections of 100 points, each with a channel cut into it.
struct Sheet
{
    RecordTable records;
    TitleCaptionMap captions;
    CrossSectionList ground;
    CrossSectionList typical;
    GroundTypicalIntersectionList gtints;

    Sheet()
    {
        RecordType &options = records.QuilletSectionOptionsRec;
        fillDefaultSectionOptions(options);
        fillDefaultPaperSize(records.PaperSizeRec);
        fillDefaultProjectInformation(records.QuilletInformationRec);
        for (const TitleBlockCaption &caption : titleBlockCaptions())
            captions.insert(caption.key, {caption.english, caption.locale});
        options.setValue(QStringLiteral("HozScale"), 1000.0);
        options.setValue(QStringLiteral("VertScale"), 100.0);
        options.setValue(QStringLiteral("HozGridSpace"), 10.0);
        options.setValue(QStringLiteral("VertGridSpace"), 1.0);
        for (int s = 0; s < SectionCount; ++s) {
            SectionPoints points;
            for (int p = 0; p < PointsPerSection; ++p) {
                const double offset = -49.5 + p;
                points.append({offset, 10.0 + 0.5 * std::sin(0.3 * p + s) + 0.002 * offset * offset, 0.0});
            }
            const PaperPosition pos{10.0 + 12.0 * (s % 6), 10.0 + 9.0 * ((s / 6) % 5), 18.0};
            ground.append(std::make_shared<CrossSection>(s, QStringLiteral("กม. %1").arg(s), pos, points));
            typical.append(std::make_shared<CrossSection>(
                s, QStringLiteral("T"), PaperPosition{0.0, 0.0, 0.0},
                SectionPoints{{-12.0, 13.0, 0.0}, {-6.0, 8.0, 0.0}, {6.0, 8.0, 0.0}, {12.0, 13.0, 0.0}}));
        }
        gtints = createSectionCutFillArea(findIntersectionGroundTypical(options, ground, typical), ground, typical);
    }
};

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
