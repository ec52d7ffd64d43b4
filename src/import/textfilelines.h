#pragma once

#include "base/pyspace.h"

#include <QString>
#include <QStringList>

// Reads a whole text file as UTF-8 and splits it into lines the way a text-mode
// read with universal newlines does: CR LF, CR and LF each end a line and become
// "\n", which stays at the end of its line; the last line has none when the file
// does not end with a line break.
// Throws FileError when the file cannot be opened or read, DecodeError when its
// bytes are not UTF-8.
QStringList readTextLines(const QString &path);
