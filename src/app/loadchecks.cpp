/*
 * Turns what a reader gives, or a file's first bytes, into something the document can take: a kind
 * of content, a paper, a section count or merged record fields. The functions share no state, and
 * the caller chooses their order. A section count beyond repair is thrown as DamagedFileError,
 * while an unusable paper falls back to a standard one.
 */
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

// Gives nothing for an unassigned field, a value that does not convert to a number, an infinity or
// a NaN, so callers need only test the optional.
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
    // With the leading dots cut, ".profile" has no extension and "..a.XSG" gives "xsg".
    name = name.mid(lead);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

FileContent fileContent(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileContent::Unreadable;
    const QByteArray mark = file.peek(3);
    // XML may come in units of two bytes after a UTF-16 byte-order mark; `low` is the
    // byte of a unit that holds an ASCII character.
    qint64 unit = 1;
    qsizetype low = 0;
    if (mark.startsWith(QByteArrayLiteral("\xEF\xBB\xBF"))) {
        file.skip(3);
    } else if (mark.startsWith(QByteArrayLiteral("\xFF\xFE"))) {
        unit = 2;
        file.skip(2);
    } else if (mark.startsWith(QByteArrayLiteral("\xFE\xFF"))) {
        unit = 2;
        low = 1;
        file.skip(2);
    }
    // Only a file without a mark can be an old binary one. The position is tested as well because
    // a UTF-8 mark leaves the unit at 1 but moves the position to 3.
    const bool plainBytes = unit == 1 && file.pos() == 0;
    for (;;) {
        const QByteArray bytes = file.read(unit);
        // Ends on a short read or on a two-byte unit outside the ASCII range. After FF FE a "<" is
        // stored as 3C 00: low is 0, and the byte at 1 must be zero.
        if (bytes.size() < unit || (unit == 2 && bytes.at(1 - low) != '\0'))
            return FileContent::Other;
        const char c = bytes.at(low);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '<')
            return FileContent::Xml;
        break;
    }
    if (!plainBytes)
        return FileContent::Other;
    // The old binary reader strips the application name of the header before it checks
    // it: the name comes after blanks, the file's first bytes.
    file.seek(0);
    const QByteArray binaryName = QByteArrayLiteral("Quillet for Windows");
    char c = 0;
    while (file.getChar(&c)) {
        // The blanks here are the space and codes 9 to 13. The first other character has already
        // been taken from the file, so it is put in front of the remaining bytes before the
        // comparison.
        if (c != ' ' && (c < '\t' || c > '\r'))
            return c + file.read(binaryName.size() - 1) == binaryName ? FileContent::Binary : FileContent::Other;
    }
    return FileContent::Other;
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
        // The products are tested too: a finite width near the top of the double range becomes
        // infinite when multiplied by ten.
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
    // With 10 elements, a stored 12 is accepted while maximumSection is at least 12 and gives 12;
    // a stored 8 gives 10.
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
