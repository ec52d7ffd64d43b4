/*
 * Keeps the current sink and the discard flag in function-local statics; printLine checks the flag
 * first, so discarded lines reach neither the sink nor standard output.
 */
#include "base/printline.h"

#include <QByteArray>
#include <cstdio>

namespace {

LineSink &currentSink()
{
    static LineSink sink;
    return sink;
}

bool &discarded()
{
    static bool flag = false;
    return flag;
}

} // namespace

void printLine(const QString &line)
{
    if (discarded())
        return;
    if (const LineSink &sink = currentSink()) {
        sink(line);
        return;
    }
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

LineSink setLineSink(LineSink sink)
{
    // Moved out before the new sink overwrites it, so a caller can restore it later.
    LineSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

bool linesWanted()
{
    return !discarded();
}

void setLinesDiscarded(bool discard)
{
    discarded() = discard;
}
