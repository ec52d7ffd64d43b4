#pragma once

#include "model/recordtype.h"

#include <QVariantList>

// A type of immutable values with named fields, made in one step from exactly as
// many values as it has fields (the blocks of the old binary files).
class FixedRecordType
{
public:
    FixedRecordType(const QString &typeName, const QString &fieldNames);
    const QString &typeName() const { return m_typeName; }
    const QStringList &fieldNames() const { return m_fieldNames; }
    int numfields() const { return m_fieldNames.size(); }

    class Value
    {
    public:
        QVariant value(const QString &name) const; // throws MissingFieldError
        const QVariantList &values() const { return m_values; }

    private:
        friend class FixedRecordType;
        const FixedRecordType *m_type = nullptr;
        QVariantList m_values;
    };

    // Throws InvalidValueError when values.size() != numfields().
    Value make(const QVariantList &values) const;

private:
    QString m_typeName;
    QStringList m_fieldNames;
};

// The seventeen records of the program, made once in declared order. Every part
// works on the one program-wide table (instance()); tests may make tables of their own.
class RecordTable
{
public:
    RecordTable();
    RecordTable(const RecordTable &) = delete;
    RecordTable &operator=(const RecordTable &) = delete;

    static RecordTable &instance();

    RecordType SectionTopGridRec;
    FixedRecordType PointXYZ;
    FixedRecordType PointYXZ;
    FixedRecordType PointXY;
    FixedRecordType ReadAppHeaderBinRec;
    RecordType ReadAppHeaderXMLRec;
    RecordType QuilletAppHeaderRec;
    RecordType WriteAppHeaderRec;
    FixedRecordType ReadInformationBinRec;
    RecordType ReadInformationXMLRec;
    RecordType QuilletInformationRec;
    FixedRecordType ReadSectionOptionsBinRec;
    RecordType QuilletSectionOptionsRec;
    RecordType TitleBlockRec;
    RecordType MapLocaleTitleBlockRec;
    RecordType MapLabelTitleBlockRec;
    RecordType PaperSizeRec;
};
