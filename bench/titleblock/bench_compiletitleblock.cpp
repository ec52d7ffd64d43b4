/*
 * Times the compilation of a title block script, chosen by the benchmark's argument. The project
 * record, section options and captions are built once, outside the timed loop. Each iteration
 * makes a new ProcessTBScript, gives it the sizes, captions and records, and only then lets it
 * read the script. The records are passed by address, so they must outlive the compiler.
 */
#include "titleblock/compiletitleblock.h"
#include "model/recordtype.h"
#include "common/titleblockchoice.h"

#include <benchmark/benchmark.h>

namespace {

RecordType projectInfo()
{
    RecordType info(QStringLiteral("QuilletInformationRec"),
                    QStringLiteral("ProjectName ClientName ContractorName ChannelName DrawingTitle DrawnName "
                                   "ApprovedName ClientApprovedName CheckedName SurveyorName SurveyedDate "
                                   "DrawingNo SheetNo DrawingDate Revision LocaleLang"));
    // Each field gets its own name in lower case as text, so none is left blank; LocaleLang is
    // then overwritten with a number.
    for (const QString &name : info.fieldNames())
        info.setValue(name, name.toLower());
    info.setValue(QStringLiteral("LocaleLang"), -1);
    return info;
}

TitleCaptionMap captions()
{
    TitleCaptionMap map;
    // The two texts of a caption differ only in case: DRAWN gives drawn and DRAWN. The space at
    // the end of two of the keys is part of the key.
    for (const char *key : {"CLIENT TITLE", "CONTRACTOR TITLE", "DRAWN", "DESIGN", "SURVEYOR", "SURVEYED DATE",
                            "CHECKED", "APPROVED", "CLIENT APPROVED", "DRAWING NO", "PLOTTED DATE",
                            "PROJECT TITLE", "DRAWING TITLE", "SHEET NO TITLE", "SCALE", "VERTICAL ",
                            "HORIZONTAL ", "VERTICAL SCALE", "HORIZONTAL SCALE", "LEGEND", "NOTES",
                            "GEODETIC INFORMATION", "NO.", "AMENDMENTS", "BY", "DATE", "REVISION"})
        map.insert(QString::fromLatin1(key), {QString::fromLatin1(key).toLower(), QString::fromLatin1(key)});
    return map;
}

// One compilation as the DXF export runs it, for each built-in script.
void BM_CompileBuiltInScript(benchmark::State &state)
{
    const RecordType info = projectInfo();
    RecordType opts(QStringLiteral("QuilletSectionOptionsRec"), QStringLiteral("HozScale VertScale"));
    opts.setValue(QStringLiteral("HozScale"), 1000.0);
    opts.setValue(QStringLiteral("VertScale"), 100.0);
    const TitleCaptionMap map = captions();
    const QStringList &script = findIndexOfTitleBlock(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ProcessTBScript tb;
        tb.set_paperwidthmm(817.0);
        tb.set_paperheightmm(570.0);
        tb.set_titlewidthmm(817.0);
        tb.set_titleheightmm(570.0);
        tb.set_mapdict(map);
        tb.set_projinfo(&info);
        tb.set_sectopts(&opts);
        tb.readTitleBlock(script);
        // Using both entity counts keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(tb.get_lineents().size() + tb.get_textents().size());
    }
}

} // namespace

// Both ends are included: scripts 0, 1, 2 and 3.
BENCHMARK(BM_CompileBuiltInScript)->DenseRange(0, 3)->ArgName("script");

BENCHMARK_MAIN();
