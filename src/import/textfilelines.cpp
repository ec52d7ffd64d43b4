#include "import/textfilelines.h"

#include "base/errors.h"
#include "base/wholefile.h"

#include <QStringDecoder>

#include <algorithm>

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
