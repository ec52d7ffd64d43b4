#include "benchinputs.h"
#include "benchsheet.h"
#include "base/printline.h"
#include "export/doiexporter.h"
#include "export/dxfserializer.h"
#include "export/dxfsheetexport.h"
#include "common/geometry.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

namespace {

using benchsheet::SectionCount;

// The shared sheet with the inputs of its drawing.
struct Sheet : benchsheet::Sheet
{
    explicit Sheet(int count = SectionCount) : benchsheet::Sheet(count) {}

    DxfSheetInputs inputs()
    {
        DxfSheetInputs in;
        in.papersize = &records.PaperSizeRec;
        in.gsections = ground;
        in.tsections = typical;
        in.sectopts = &records.QuilletSectionOptionsRec;
        in.gtints = gtints;
        in.mapdict = captions;
        in.projinfo = &records.QuilletInformationRec;
        in.numgsections = int(ground.size());
        in.numtsections = int(typical.size());
        return in;
    }
};

Sheet &sheet()
{
    static Sheet instance;
    return instance;
}

void BM_BuildSheetDrawing(benchmark::State &state)
{
    const DxfSheetInputs inputs = sheet().inputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(DxfSheetExport::buildDrawing(inputs));
}

void BM_SaveSheetDrawing(benchmark::State &state)
{
    const DxfDocument drawing = DxfSheetExport::buildDrawing(sheet().inputs());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.dxf"));
    for (auto _ : state)
        DxfSerializer::saveAs(drawing, path);
    keepInput(path, QStringLiteral("sheet.dxf"));
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["entities"] = double(drawing.modelspace().size());
}

// The sheet as the export writes it: each iteration builds the drawing, writes it
// and lets it go, so nothing is kept alive from one save to the next. The argument is
// the number of sections (the 200 repeated), for the growth from 800 to 3,200.
void BM_DxfSheetBuildSaveFree(benchmark::State &state)
{
    Sheet large(int(state.range(0)));
    const DxfSheetInputs inputs = large.inputs();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.dxf"));
    for (auto _ : state)
        DxfSheetExport::saveToDXF(inputs, path);
    if (state.range(0) == SectionCount)
        keepInput(path, QStringLiteral("sheet.dxf"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void exportDOIWorkbook(benchmark::State &state, const CrossSectionList &sections)
{
    QTemporaryDir dir;
    DOIExporter exporter;
    exporter.set_section_lines(sections);
    exporter.set_output_file(dir.filePath(QStringLiteral("sections.xlsx")));
    // The exporter reports each run on standard output; keep the benchmark table readable.
    setLinesDiscarded(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(exporter.exportFile());
    setLinesDiscarded(false);
    state.SetItemsProcessed(state.iterations() * sections.size() * benchsheet::PointsPerSection);
}

void BM_ExportDOIWorkbook(benchmark::State &state)
{
    exportDOIWorkbook(state, sheet().ground);
}

// The large case whose peak memory counts: one export of 3,200 sections (the sheet's
// 200 repeated) while the project holds what it holds at that moment, the typical
// sections and the crossing and cut/fill results included.
void BM_ExportDOIWorkbook3200(benchmark::State &state)
{
    const Sheet large(16 * SectionCount);
    exportDOIWorkbook(state, large.ground);
    benchmark::DoNotOptimize(large.gtints.size());
}

} // namespace

BENCHMARK(BM_BuildSheetDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSheetDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfSheetBuildSaveFree)->Unit(benchmark::kMillisecond)->Arg(200)->Arg(800)->Arg(3200);
BENCHMARK(BM_ExportDOIWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDOIWorkbook3200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
