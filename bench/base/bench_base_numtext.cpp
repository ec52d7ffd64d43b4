/*
 * Times conversion of doubles to text and back over a fixed set of 10,000 generated values. The
 * inputs are built before the timed loops, so the conversions alone are measured, and the item
 * count lets the library report conversions per second. The parser is fed the text that repr makes
 * from the same values.
 */
#include "base/numtext.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QList>

namespace {

// Offsets and elevations as a survey produces them: a few decimals, mixed signs.
QList<double> sampleValues(int count)
{
    QList<double> values;
    values.reserve(count);
    // Even indices are positive and odd ones negative, and the divisor cycles from 1 to 7: i = 1
    // gives -(0.731 + 12.5) / 2 = -6.6155.
    for (int i = 0; i < count; ++i)
        values.append((i % 2 ? -1.0 : 1.0) * (i * 0.731 + 12.5) / (1 + i % 7));
    return values;
}

void BM_Repr(benchmark::State &state)
{
    const QList<double> values = sampleValues(10000);
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(numtext::repr(value));
    }
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_FormatFixed(benchmark::State &state)
{
    const QList<double> values = sampleValues(10000);
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(numtext::format("{:7.3f}", value));
    }
    state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_ParseFloat(benchmark::State &state)
{
    QStringList texts;
    for (double value : sampleValues(10000))
        texts.append(numtext::repr(value));
    for (auto _ : state) {
        for (const QString &text : texts)
            benchmark::DoNotOptimize(numtext::parseFloat(text));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}

} // namespace

BENCHMARK(BM_Repr);
BENCHMARK(BM_FormatFixed);
BENCHMARK(BM_ParseFloat);
BENCHMARK_MAIN();
