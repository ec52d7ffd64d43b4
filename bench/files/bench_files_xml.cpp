/*
 * Times saving a generated sheet to XML and loading it back. The sections and default records are
 * made before the timed loops, and the save loops write to one path again and again. The load
 * benchmark needs a file first: it asks preparedInput for one and supplies a callback that can
 * generate it, under the same name the save benchmark gives to keepInput.
 */
#include "benchinputs.h"
#include "files/filereadwritexml.h"
#include "base/numtext.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A ground sheet of 200 sections of 100 points each, saved and loaded as XML.
namespace {

CrossSectionList makeSections(int count)
{
    CrossSectionList sections;
    sections.reserve(count);
    for (int s = 0; s < count; ++s) {
        // Offsets step by 1.01, elevations cycle through seven values 0.125 apart and drop by 0.01
        // per section: point 8 of section 10 is at -41.92, 100.025.
        SectionPoints points;
        for (int p = 0; p < 100; ++p)
            points.append({-50.0 + p * 1.01, 100.0 + (p % 7) * 0.125 - s * 0.01, 0.0});
        // The number after the plus is simply 25 * s and never carries over, so section 40 is
        // named 0+1000.
        sections.append(std::make_shared<CrossSection>(
            s, QStringLiteral("0+") + numtext::integer(s * 25), PaperPosition{12.5, 30.25, 105.0}, points));
    }
    return sections;
}

// Everything one save needs. The temporary directory is deleted with the object, so a file at the
// default path lasts no longer than the Sheet.
struct Sheet
{
    explicit Sheet(int count = 200) : sections(makeSections(count))
    {
        fillDefaultAppHeader(records.WriteAppHeaderRec);
        fillDefaultPaperSize(records.PaperSizeRec);
        fillDefaultProjectInformation(records.QuilletInformationRec);
        fillDefaultSectionOptions(records.QuilletSectionOptionsRec);
        path = dir.filePath(QStringLiteral("sheet.gxml"));
    }
    void save()
    {
        readWriteXMLFile(records).saveFile(path, records.WriteAppHeaderRec, {}, &records.QuilletInformationRec,
                                           &records.PaperSizeRec, &records.QuilletSectionOptionsRec, sections);
    }

    RecordTable records;
    QTemporaryDir dir;
    QString path;
    CrossSectionList sections;
};

void BM_SaveGroundXml(benchmark::State &state)
{
    Sheet sheet;
    for (auto _ : state)
        sheet.save();
    // Called after the loop to stay out of the timing, and before sheet is destroyed, which
    // removes the saved file.
    keepInput(sheet.path, QStringLiteral("ground.gxml"));
}
BENCHMARK(BM_SaveGroundXml)->Unit(benchmark::kMillisecond);

// The same save at 800 and 3,200 sections: the time should grow with the work.
void BM_SaveGroundXmlGrowth(benchmark::State &state)
{
    Sheet sheet(int(state.range(0)));
    for (auto _ : state)
        sheet.save();
    // Items are sections, so equal rates at 800 and 3,200 mean that the time grows linearly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveGroundXmlGrowth)->Unit(benchmark::kMillisecond)->Arg(800)->Arg(3200);

void BM_LoadGroundXml(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = preparedInput(dir.filePath(QStringLiteral("ground.gxml")), QStringLiteral("ground.gxml"),
                                       [](const QString &target) {
                                           Sheet sheet;
                                           // Redirecting path puts the file outside this Sheet's
                                           // own directory, so it survives when the Sheet goes at
                                           // the end of the callback.
                                           sheet.path = target;
                                           sheet.save();
                                       });
    // One table serves all iterations, which keeps its construction out of the timing.
    RecordTable target;
    for (auto _ : state) {
        auto result = readWriteXMLFile(target).loadFile(path);
        benchmark::DoNotOptimize(result.sections.size());
    }
}
BENCHMARK(BM_LoadGroundXml)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
