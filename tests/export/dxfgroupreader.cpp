/*
 * Cuts ASCII DXF bytes into one flat list of code and value pairs when the reader is built, and
 * answers queries from that list. Nothing is cached: each record query regroups the list into
 * records, then narrows them by section and by table, so table lookups go through section, which
 * goes through records. The copies returned stay valid after the reader is gone.
 */
#include "dxfgroupreader.h"

#include "base/codepage.h"
#include "base/numtext.h"

#include <stdexcept>

QString DxfRecord::value(int code, int nth) const
{
    for (const DxfGroup &group : groups) {
        // The counter drops only on a matching code, because && stops at a mismatch. With nth = 1
        // the first match makes it 0 and the second is returned.
        if (group.code == code && nth-- == 0)
            return group.value;
    }
    return {};
}

QStringList DxfRecord::values(int code) const
{
    QStringList out;
    for (const DxfGroup &group : groups) {
        if (group.code == code)
            out.append(group.value);
    }
    return out;
}

int DxfRecord::count(int code) const
{
    return int(values(code).size());
}

double DxfRecord::real(int code, int nth) const
{
    return numtext::parseFloat(value(code, nth));
}

int DxfRecord::integer(int code, int nth) const
{
    return int(numtext::parseInt(value(code, nth)));
}

QStringList DxfRecord::dump() const
{
    QStringList out;
    for (const DxfGroup &group : groups)
        out.append(numtext::repr(group.code) + QLatin1Char('=') + group.value);
    return out;
}

DxfGroupReader::DxfGroupReader(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A closing newline leaves one empty piece after the split: "0\nEOF\n" gives "0", "EOF" and
    // "". Left in, it would make the line count odd.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() % 2 != 0)
        throw std::runtime_error("odd number of DXF lines");
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        QByteArray code = lines[i];
        QByteArray value = lines[i + 1];
        if (code.endsWith('\r'))
            code.chop(1);
        if (value.endsWith('\r'))
            value.chop(1);
        std::int64_t number = 0;
        if (!numtext::tryParseInt(QString::fromLatin1(code), &number))
            throw std::runtime_error("group code is no number: " + code.toStdString());
        m_groups.append({int(number), codepage::decodeCp874(value)});
    }
}

QList<DxfRecord> DxfGroupReader::records() const
{
    QList<DxfRecord> out;
    for (const DxfGroup &group : m_groups) {
        // Groups ahead of the first 0 group belong to no record and are left out here, though
        // groups() still has them.
        if (group.code == 0)
            out.append({group.value, {}});
        else if (!out.isEmpty())
            out.last().groups.append(group);
    }
    return out;
}

QList<DxfRecord> DxfGroupReader::section(const QString &name) const
{
    QList<DxfRecord> out;
    bool inside = false;
    for (const DxfRecord &record : records()) {
        if (record.type == QLatin1String("SECTION")) {
            inside = record.value(2) == name;
            continue;
        }
        if (record.type == QLatin1String("ENDSEC")) {
            inside = false;
            continue;
        }
        if (inside)
            out.append(record);
    }
    return out;
}

QList<DxfRecord> DxfGroupReader::tableEntries(const QString &table) const
{
    QList<DxfRecord> out;
    bool inside = false;
    for (const DxfRecord &record : section(QStringLiteral("TABLES"))) {
        // The TABLE record only switches the flag, so it is not among the entries; tableHead
        // returns it instead.
        if (record.type == QLatin1String("TABLE"))
            inside = record.value(2) == table;
        else if (record.type == QLatin1String("ENDTAB"))
            inside = false;
        else if (inside)
            out.append(record);
    }
    return out;
}

DxfRecord DxfGroupReader::tableHead(const QString &table) const
{
    for (const DxfRecord &record : section(QStringLiteral("TABLES"))) {
        if (record.type == QLatin1String("TABLE") && record.value(2) == table)
            return record;
    }
    return {};
}

QString DxfGroupReader::headerValue(const QString &variable) const
{
    // The header section is one record: its 9/value pairs follow the section name.
    for (const DxfRecord &record : records()) {
        if (record.type != QLatin1String("SECTION") || record.value(2) != QLatin1String("HEADER"))
            continue;
        // Stepping by one group, not two, copes with variables that hold several values, such as a
        // point with 10, 20 and 30 groups.
        for (qsizetype i = 0; i + 1 < record.groups.size(); ++i) {
            if (record.groups[i].code == 9 && record.groups[i].value == variable)
                return record.groups[i + 1].value;
        }
    }
    return {};
}
