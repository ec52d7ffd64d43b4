#pragma once

#include <QString>
#include <functional>

// The program's diagnostics: one line at a time on standard output, in UTF-8. A test
// takes the lines through a sink of its own.
using LineSink = std::function<void(const QString &line)>;

// Prints the line and a line break, flushed at once.
void printLine(const QString &line);

// Sends every printed line to `sink` (an empty sink: standard output again) and
// returns the sink it replaces.
LineSink setLineSink(LineSink sink);

// Whether printed lines go anywhere: false while they are discarded, so a caller
// may skip building long diagnostic text.
bool linesWanted();

// Drops every printed line while `discard` holds (a benchmark's quiet mode).
void setLinesDiscarded(bool discard);
