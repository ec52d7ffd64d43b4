#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads an ASCII DXF back group by group, on its own terms: each group is a code
// line and a value line; values are decoded from code page 874.
struct DxfGroup
{
    int code = 0;
    QString value;
};

// One record: the groups from a code-0 group up to the next one.
struct DxfRecord
{
    QString type;
    QList<DxfGroup> groups; // without the leading 0 group

    // The value of the first (or n-th) group of a code; empty when absent.
    QString value(int code, int nth = 0) const;
    QStringList values(int code) const;
    int count(int code) const;
    double real(int code, int nth = 0) const;
    int integer(int code, int nth = 0) const;
    bool has(int code) const { return count(code) > 0; }
    // "code=value" of every group, for whole-record comparisons.
    QStringList dump() const;
};

class DxfGroupReader
{
public:
    // Throws std::runtime_error on an odd line count, a code that is no number or
    // a value that is not code page 874.
    explicit DxfGroupReader(const QByteArray &bytes);

    const QList<DxfGroup> &groups() const { return m_groups; }

    // Records of a section ("HEADER", "TABLES", "ENTITIES", ...), without the
    // SECTION and ENDSEC records.
    QList<DxfRecord> section(const QString &name) const;
    // Entries of one table (TABLE and ENDTAB records left out).
    QList<DxfRecord> tableEntries(const QString &table) const;
    // The table's head record (the TABLE record).
    DxfRecord tableHead(const QString &table) const;
    // A header variable's first value.
    QString headerValue(const QString &variable) const;
    QList<DxfRecord> entities() const { return section(QStringLiteral("ENTITIES")); }
    // Every record of the file.
    QList<DxfRecord> records() const;

private:
    QList<DxfGroup> m_groups;
};
