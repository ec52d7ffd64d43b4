#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

// `make bench` hands the Python peers the very inputs measured here: with
// QUILLET_BENCH_INPUTS set, the file is copied into that folder under `name`.
inline void keepInput(const QString &path, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUILLET_BENCH_INPUTS");
    if (folder.isEmpty())
        return;
    const QString target = folder + QLatin1Char('/') + name;
    QFile::remove(target);
    if (!QFile::copy(path, target))
        qFatal("cannot keep %s", qPrintable(target));
}

// The input file a load benchmark reads, at `path`. A first call in a fresh process
// should find the file as a user's program does, not just after writing it (which
// warms the writer, the allocator's thresholds and the number code): so with
// QUILLET_BENCH_INPUTS set, a copy kept there by an earlier run is used as it is, and
// `write(path)` runs only when there is none yet (its result is then kept).
template <typename Write>
QString preparedInput(const QString &path, const QString &name, Write write)
{
    const QString folder = qEnvironmentVariable("QUILLET_BENCH_INPUTS");
    const QString kept = folder + QLatin1Char('/') + name;
    if (!folder.isEmpty() && QFile::exists(kept))
        return kept;
    write(path);
    keepInput(path, name);
    return path;
}
