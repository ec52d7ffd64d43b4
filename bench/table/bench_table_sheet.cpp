// A sheet of 200 sections of 50 points filled into a section table as the main window
// does after opening a file, and read back as it does before saving.
#include "benchmemory.h"
#include "windowbenchmain.h"
#include "table/inputtablewidget.h"

#include "base/numtext.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QUndoStack>

#include <benchmark/benchmark.h>

namespace {

constexpr int NumSections = 200;
constexpr int NumPoints = 50;

// The offsets run from -25 to 24.49 in steps of 1.01, and each section lies 0.01 lower than the
// one before, so no two sections hold the same values.
CrossSectionList makeSections()
{
    CrossSectionList sections;
    for (int s = 0; s < NumSections; ++s) {
        SectionPoints points;
        for (int p = 0; p < NumPoints; ++p)
            points.append({-25.0 + p * 1.01, 100.0 + (p % 7) * 0.125 - s * 0.01, 0.0});
        sections.append(std::make_shared<CrossSection>(s, QStringLiteral("0+") + numtext::integer(s * 25),
                                                       PaperPosition{12.5, 30.25, 105.0}, points));
    }
    return sections;
}


// The table is given the address of the stack, so the stack is declared first: members are
// destroyed in reverse order and it outlives the table.
struct Sheet
{
    QUndoStack stack;
    InputTableWidget table{&stack, 1.0};
    QLineEdit field{QStringLiteral("0")};
    CrossSectionList sections = makeSections();
    long long itemChanges = 0;

    Sheet()
    {
        QObject::connect(&table, &QTableWidget::itemChanged, [this] { ++itemChanges; });
    }

    // What the main window does after opening a sheet of 200 sections.
    void fill()
    {
        // Rows and field go back to their start here, and the undo stack is emptied at the end, so
        // a fill inherits nothing from the one before.
        table.setRowCount(0);
        field.setText(QStringLiteral("0"));
        table.addRows(&field, NumSections);
        table.setAllSections(sections);
        stack.clear();
    }
};

void BM_FillSheet(benchmark::State &state)
{
    Sheet sheet;
    for (auto _ : state)
        sheet.fill();
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
    // A total over all fills of the run, not a figure for one fill: divide it by the iterations to
    // compare runs.
    state.counters["item_changes"] = double(sheet.itemChanges);
}
BENCHMARK(BM_FillSheet)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReadSheet(benchmark::State &state)
{
    Sheet sheet;
    sheet.fill();
    for (auto _ : state) {
        const CrossSectionList read = sheet.table.getAllSections(NumSections);
        benchmark::DoNotOptimize(read.size());
    }
    // The peak is that of the whole process so far, so it includes the untimed fill above and
    // benchmarks run earlier.
    state.counters["peak_rss_mb"] = peakResidentMegabytes();
}
BENCHMARK(BM_ReadSheet)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks<QApplication>(argc, argv);
}
