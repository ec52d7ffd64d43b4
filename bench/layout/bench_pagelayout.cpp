/*
 * Times computing the lines of a page layout and painting them, without a window. A refresh
 * compiles the title block first, because the section placement needs its size and alignment, then
 * computes the section origins and turns them into lines. The paint benchmark runs one refresh
 * before its timed loop and gives both line lists to the painter, so it measures drawing alone.
 */
#include "windowbenchmain.h"
#include "common/resources.h"
#include "common/titleblockchoice.h"
#include "layout/framelines.h"
#include "layout/pagepainter.h"
#include "common/sectionorigins.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "titleblock/compiletitleblock.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The dialog's refresh without the window: 200 sections in 10 rows x 20 columns on
// A1 paper with the first built-in title block.
struct Sheet
{
    RecordTable table;
    TitleCaptionMap captions;

    Sheet()
    {
        fillDefaultSectionOptions(table.QuilletSectionOptionsRec);
        fillDefaultProjectInformation(table.QuilletInformationRec);
        // The list order matters: the English text comes first, the local one second, under the
        // caption's key.
        for (const TitleBlockCaption &c : titleBlockCaptions())
            captions.insert(c.key, QStringList{c.english, c.locale});
    }

    // Compile, place, build the lines; returns the section lines and the title block's.
    std::pair<QList<ACadLineEntity>, QList<ACadLineEntity>> refresh(int left, int right, int up) const
    {
        // Sizes, captions and records go in before readTitleBlock; the size, alignment and lines
        // are read back after it. The records are passed as pointers into table, which outlives
        // this local object.
        ProcessTBScript tbs;
        tbs.set_paperwidthmm(817.0);
        tbs.set_paperheightmm(570.0);
        tbs.set_titlewidthmm(817.0);
        tbs.set_titleheightmm(570.0);
        tbs.set_mapdict(captions);
        tbs.set_projinfo(&table.QuilletInformationRec);
        tbs.set_sectopts(&table.QuilletSectionOptionsRec);
        tbs.readTitleBlock(findIndexOfTitleBlock(0));

        SectionLayoutInput in;
        in.papersize = QSizeF(817, 570);
        // Uses the size the compiled block reports, not the 817 x 570 given to it, so the
        // placement follows the block.
        in.titlesize = QSizeF(tbs.get_titlewidthmm(), tbs.get_titleheightmm());
        in.titlealignment = tbs.get_titlealignment();
        in.rows = 10;
        in.cols = 20;
        in.hozScale = 1000;
        in.vertScale = 100;
        in.hozGridSpace = 10.0;
        in.vertGridSpace = 1.0;
        // The arguments count from 1 and the indices from 0: 10 becomes 9, and an argument below 1
        // would give a negative index.
        in.idxlt = left - 1;
        in.idxrt = right - 1;
        in.idxvt = up - 1;
        // Fills the grid exactly, 10 * 20 = 200.
        in.numsections = 200;
        const std::optional<SectionLayout> layout = computeAutoSectionOrigins(in);
        return {createSectionLines(*layout, in.numsections, in.gaps), tbs.get_lineents()};
    }
};

void BM_Refresh(benchmark::State &state)
{
    const Sheet sheet;
    const int left = int(state.range(0)), right = int(state.range(1)), up = int(state.range(2));
    qsizetype lines = 0;
    for (auto _ : state) {
        auto result = sheet.refresh(left, right, up);
        // The inputs stay the same, so the last count stands for all iterations and shows how much
        // work the time covers.
        lines = result.first.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["lines"] = double(lines);
}

void BM_Paint(benchmark::State &state)
{
    const Sheet sheet;
    const auto [seclines, tblines] = sheet.refresh(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    PagePainter pp;
    pp.set_picture_size(QSize(700, 400));
    pp.set_tblineents(tblines);
    pp.set_seclineents(seclines);
    // The same size as the picture size set above. Qt's raster painting is fast on the
    // premultiplied format, so pixel conversion does not dominate the result.
    QImage image(700, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true); // as the canvas paints
        pp.paint(&painter, image.rect());
        // Painting is ended first so that the drawing is complete in the image; ClobberMemory then
        // makes the compiler treat those pixels as used.
        painter.end();
        benchmark::ClobberMemory();
    }
    state.counters["lines"] = double(seclines.size() + tblines.size());
}

} // namespace

// The two cases become indices 9, 9, 9 and 299, 299, 99 in the layout input.
BENCHMARK(BM_Refresh)->Args({10, 10, 10})->Args({300, 300, 100})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->Args({10, 10, 10})->Args({300, 300, 100})->Unit(benchmark::kMillisecond);

// QGuiApplication is enough here, because painting to a QImage needs no widgets.
int main(int argc, char **argv)
{
    return runWindowBenchmarks<QGuiApplication>(argc, argv);
}
