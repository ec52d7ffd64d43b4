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
        in.numgsections = SectionCount;
        in.numtsections = SectionCount;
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

// The large case whose peak memory counts: 3,200 sections, the sheet's 200 repeated.
void BM_ExportDOIWorkbook3200(benchmark::State &state)
{
    CrossSectionList sections;
    sections.reserve(16 * SectionCount);
    for (int copy = 0; copy < 16; ++copy)
        sections.append(sheet().ground);
    exportDOIWorkbook(state, sections);
}

} // namespace

BENCHMARK(BM_BuildSheetDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSheetDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDOIWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDOIWorkbook3200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
