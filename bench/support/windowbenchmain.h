#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// The main of a benchmark program that needs a Qt application object (widgets or
// painting): offscreen unless a platform is chosen, `prepare` run once the
// application exists. Qt sees only the program name; the benchmark flags are
// Google Benchmark's.
template <typename Application, typename Prepare>
int runWindowBenchmarks(int argc, char **argv, Prepare prepare)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    Application app(qtArgc, argv);
    prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

template <typename Application>
int runWindowBenchmarks(int argc, char **argv)
{
    return runWindowBenchmarks<Application>(argc, argv, [] {});
}
