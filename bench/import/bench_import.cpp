/*
 * Times two importers on generated text: a survey file with one point per line, and a HEC-RAS
 * export with cut lines and surface lines. The input file is in place before timing starts, and
 * each iteration constructs a new reader on it, so a complete import is measured. The number of
 * sections found is compared with the number generated, and a mismatch marks the benchmark as
 * failed.
 */
#include "benchinputs.h"
#include "import/compilexsfile.h"
#include "import/importhecras.h"
#include "base/numtext.h"
#include "base/printline.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Keep this a multiple of PointsPerSection: the benchmark expects exactly 100,000 / 50 = 2,000
// sections, and a remainder would start one more.
constexpr int SurveyLines = 100000;
constexpr int PointsPerSection = 50;
constexpr int HecRasSections = 500;
constexpr int SurfacePoints = 60;

// Stops the program if the file cannot be opened or takes fewer bytes than given, since timing a
// partial input would mean nothing. The QFile closes on return, so the data is flushed before a
// reader opens the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// "Station-Offset(Sta,Offset,Elev)": 2000 stations of 50 points, one point a line.
QByteArray surveyText()
{
    QByteArray text;
    text.reserve(SurveyLines * 32);
    for (int i = 0; i < SurveyLines; ++i) {
        const double station = 25.0 * (i / PointsPerSection);
        // Dividing by 49 rather than 50 makes a section reach both ends, -49.5 and 50.5.
        const double offset = -50.0 + 100.0 * (i % PointsPerSection) / (PointsPerSection - 1) + 0.5;
        const double elevation = 10.0 + std::sin(0.1 * i);
        text += (numtext::fixed(station, 8) + u',' + numtext::fixed(offset, 4) + u','
                 + numtext::fixed(elevation, 5) + u'\n').toLatin1();
    }
    return text;
}

QByteArray hecRasText()
{
    QByteArray text = "HEC-RAS export\nBEGIN HEADER:\nUNITS: Meters\nEND HEADER:\n\nBEGIN STREAM NETWORK:\n"
                      "Endpoint: 308645.41, 8037666.89, -9.95, 1\nEndpoint: 309045.87, 8038198.14, -8.20, 2\n\n"
                      "REACH:\nCENTERLINE:\n308645.41, 8037666.89\n309045.87, 8038198.14\nEND:\n\n"
                      "END STREAM NETWORK:\n\nBEGIN CROSS-SECTIONS:\n\n";
    for (int s = 0; s < HecRasSections; ++s) {
        QList<QByteArray> points;
        for (int i = 0; i < SurfacePoints; ++i) {
            const double x = 308888.734532211 + 1.6 * i + 0.6 * s;
            const double y = 8037724.26723796 - 1.2 * i + 0.8 * s;
            // The bed is V-shaped: -4.4 at the middle point, i = 30, rising to -2.9 at i = 0.
            const double z = -4.4 + 0.05 * std::abs(i - SurfacePoints / 2);
            points.append((numtext::fixed(x, 9) + QStringLiteral(", ") + numtext::fixed(y, 8) + QStringLiteral(", ")
                           + numtext::fixed(z, 14)).toLatin1());
        }
        // Cuts at the last comma to drop the elevation, turning "x, y, z" into "x, y". The cut
        // line then takes the first, middle and last surface points, so it lies on the surface
        // line in plan.
        auto cut = [&](int i) { return points.at(i).left(points.at(i).lastIndexOf(',')); };
        text += "CROSS-SECTION:\nSTATION: " + numtext::integer(10 * s).toLatin1() + "\nCUT LINE:\n" + cut(0) + "\n"
                + cut(SurfacePoints / 2) + "\n" + cut(SurfacePoints - 1) + "\n\nSURFACE LINE:\n";
        for (const QByteArray &point : points)
            text += point + "\n";
        text += "\nEND:\n\n";
    }
    return text + "END CROSS-SECTIONS:\n";
}

void BM_SurveyTextFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = preparedInput(dir.filePath("survey.txt"), QStringLiteral("survey.txt"),
                                       [](const QString &target) { writeFile(target, surveyText()); });
    // The reader's check lines would bury the benchmark table.
    setLinesDiscarded(true);
    for (auto _ : state) {
        ProcessXSTextFile reader(path, 19);
        const auto sections = reader.mainProcess();
        // The result is tested before its size is read, because it may hold no sections at all.
        if (!sections || sections->size() != SurveyLines / PointsPerSection)
            state.SkipWithError("unexpected sections");
        benchmark::DoNotOptimize(sections);
    }
    // The switch outlasts this function, so it has to be turned back or later lines would be
    // dropped too.
    setLinesDiscarded(false);
}
BENCHMARK(BM_SurveyTextFile)->Unit(benchmark::kMillisecond);

void BM_HecRasExport(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.txt");
    writeFile(path, hecRasText());
    for (auto _ : state) {
        // There is no separate parse call: constructing the reader and asking for its results is
        // the whole import.
        ParseHecRasFile reader(path);
        if (!reader.success() || reader.sectionLines().size() != HecRasSections)
            state.SkipWithError("unexpected sections");
        benchmark::DoNotOptimize(reader.sectionLines());
    }
}
BENCHMARK(BM_HecRasExport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
