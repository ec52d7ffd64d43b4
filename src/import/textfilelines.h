#pragma once

#include "base/pyspace.h"

#include <QString>
#include <QStringList>

#include <functional>

// Reads a whole text file as UTF-8 and splits it into lines the way a text-mode
// read with universal newlines does: CR LF, CR and LF each end a line and become
// "\n", which stays at the end of its line; the last line has none when the file
// does not end with a line break.
// Throws FileError when the file cannot be opened or read, DecodeError when its
// bytes are not UTF-8.
QStringList readTextLines(const QString &path);

// The whole file as text, decoded as readTextLines decodes it (same errors).
QString readDecodedText(const QString &path);

// Reads a file that is plain ASCII in blocks of whole lines, without holding the whole
// file: `visit` gets each block as text, every block but the last ending with a line
// break (a CR LF pair is never split). Returns false as soon as the file holds a byte
// outside ASCII or cannot be opened or read whole; the blocks visited until then are
// to be thrown away, and readDecodedText tells what is wrong with the file.
bool readAsciiTextBlocks(const QString &path, const std::function<void(QStringView)> &visit);

// Calls `visit(line, ended)` for every line of `text` split as readTextLines splits
// it: `line` is the line without its break, `ended` whether a break followed it.
template <typename Visit>
void forEachTextLine(QStringView text, Visit &&visit)
{
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\n' || c == u'\r') {
            visit(text.mid(start, i - start), true);
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < size)
        visit(text.mid(start), false);
}
