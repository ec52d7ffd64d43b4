#include "import/textfilelines.h"

#include "base/errors.h"
#include "base/wholefile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

QString readDecodedText(const QString &path)
{
    const QByteArray bytes = readWholeFile(path);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw DecodeError(QStringLiteral("File \"%1\" is not UTF-8 text and cannot be decoded.").arg(path));
    return text;
}

QStringList readTextLines(const QString &path)
{
    const QString text = readDecodedText(path);
    const QChar *data = text.constData();
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        breaks += data[i] == u'\n' || data[i] == u'\r';
    QStringList lines;
    lines.reserve(breaks + 1);
    // Each line is built once at its final size: its text and the line break.
    forEachTextLine(text, [&](QStringView content, bool ended) {
        QString line(content.size() + (ended ? 1 : 0), Qt::Uninitialized);
        QChar *out = line.data();
        std::copy_n(content.data(), content.size(), out);
        if (ended)
            out[content.size()] = u'\n';
        lines.append(std::move(line));
    });
    return lines;
}

namespace {

bool isAscii(const char *bytes, qsizetype size)
{
    // Eight bytes at a time: the check runs over every byte of a large file.
    constexpr quint64 highBits = 0x8080808080808080ULL;
    quint64 any = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        any |= word;
    }
    for (; i < size; ++i)
        any |= quint8(bytes[i]);
    return (any & highBits) == 0;
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The end of the whole lines at the start of text[0, size): after the last line break,
// but before a CR at the very end, whose LF may come with the next read; 0 when no
// line is whole. text[0, kept) was kept from the read before and holds no line break
// but, at its end, such a CR: the search stops there, so a line longer than many reads
// is not searched again and again.
qsizetype wholeLinesEnd(const QChar *text, qsizetype kept, qsizetype size)
{
    const qsizetype first = std::max<qsizetype>(kept - 1, 0);
    qsizetype end = size;
    if (end > 0 && text[end - 1] == u'\r')
        --end;
    while (end > first && !isLineBreak(text[end - 1]))
        --end;
    return end > first ? end : 0;
}

} // namespace

bool readAsciiTextBlocks(const QString &path, const std::function<void(QStringView)> &visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() > MaxReadFileSize)
        return false;
    // One read's worth of text and the unfinished line before it; reused, so a large
    // file costs no more memory than a small one.
    constexpr qsizetype chunkSize = 64 * 1024;
    char chunk[chunkSize];
    QString text;
    qsizetype kept = 0;
    qint64 total = 0;
    for (;;) {
        const qint64 count = file.read(chunk, chunkSize);
        if (count < 0)
            return false;
        total += count;
        if (total > MaxReadFileSize || !isAscii(chunk, count))
            return false;
        if (count == 0)
            break;
        text.resize(kept + count);
        QChar *out = text.data();
        std::transform(chunk, chunk + count, out + kept, [](char c) { return QChar(char16_t(quint8(c))); });
        const qsizetype size = kept + count;
        const qsizetype end = wholeLinesEnd(out, kept, size);
        if (end > 0) {
            visit(QStringView(out, end));
            std::copy(out + end, out + size, out);
        }
        kept = size - end;
    }
    if (kept > 0)
        visit(QStringView(text.constData(), kept));
    return true;
}
