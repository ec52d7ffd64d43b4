#include "import/textfilelines.h"

#include "base/errors.h"
#include "base/wholefile.h"

#include <QStringDecoder>

QStringList readTextLines(const QString &path)
{
    const QByteArray bytes = readWholeFile(path);

    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw DecodeError(QStringLiteral("File \"%1\" is not UTF-8 text and cannot be decoded.").arg(path));

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n' || c == u'\r') {
            lines.append(text.mid(start, i - start) + u'\n');
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}
