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
