#include "app/loadchecks.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "common/paper.h"
#include "model/recordtype.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace loadchecks {

namespace {

std::optional<double> finiteNumber(const RecordType &record, const QString &field)
{
    if (!record.has(field))
        return std::nullopt;
    bool ok = false;
    const double value = record.value(field).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

PaperChoice standardPaper(int size)
{
    const QSizeF paper = mapPaperSizeIndexToPaperWidthHeight(size).value_or(QSizeF(817.0, 570.0));
    return {size, paper.width(), paper.height()};
}

} // namespace

QString fileExtension(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    qsizetype lead = 0;
    while (lead < name.size() && name.at(lead) == QLatin1Char('.'))
        ++lead;
    name = name.mid(lead);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

bool startsAsXml(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.peek(3) == QByteArrayLiteral("\xEF\xBB\xBF"))
        file.skip(3);
    char c = 0;
    while (file.getChar(&c)) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return c == '<';
    }
    return false;
}

PaperChoice binaryFilePaper(const RecordType &options)
{
    QString name;
    if (options.has(QStringLiteral("PaperSizeName"))) {
        for (const QChar c : options.value(QStringLiteral("PaperSizeName")).toString())
            if (!c.isSpace() && c != QChar(0))
                name.append(c);
    }
    if (name == QStringLiteral("Custom")) {
        const auto width = finiteNumber(options, QStringLiteral("UserPaperWidth"));
        const auto height = finiteNumber(options, QStringLiteral("UserPaperHeight"));
        if (width && height && *width > 0.0 && *height > 0.0 && std::isfinite(*width * 10.0) &&
            std::isfinite(*height * 10.0))
            return {5, *width * 10.0, *height * 10.0};
    } else if (const auto index = mapNameToPaperSizeIndex(name); index && *index <= 4) {
        return standardPaper(*index);
    }
    const auto number = finiteNumber(options, QStringLiteral("PaperSize"));
    if (number && *number >= 1.0 && *number <= 4.0 && *number == std::floor(*number))
        return standardPaper(int(*number));
    return standardPaper(2);
}

int xmlSectionCount(std::optional<int> stored, int elements, int maximumSection)
{
    const int count = stored.value_or(elements);
    if (count < 0)
        throw DamagedFileError(QStringLiteral("The file is damaged: its section count is negative (%1).")
                                   .arg(numtext::repr(std::int64_t(count))));
    if (count > elements && count > maximumSection)
        throw DamagedFileError(QStringLiteral("The file is damaged: it gives %1 sections and holds %2.")
                                   .arg(numtext::repr(std::int64_t(count)), numtext::repr(std::int64_t(elements))));
    return std::max(count, elements);
}

void copyAssignedFields(const RecordType &from, RecordType &to)
{
    for (const QString &field : from.fieldNames())
        if (from.has(field))
            to.setValue(field, from.value(field));
}

} // namespace loadchecks
