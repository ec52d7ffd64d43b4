/*
 * Pins the field names, field counts, default values and packed binary layouts that records
 * elsewhere in the program rely on. A RecordTable starts with its records declared but unassigned,
 * and the fillDefault functions then assign those fields that have a default. Most tests use a
 * table of their own; one writes to the program-wide instance. The binary layouts are compared
 * with the fixed record types field by field, so names, order and widths have to change together.
 * Caption lists are checked for equal length and order because they are matched by position.
 */
#include "model/binarylayout.h"
#include "base/errors.h"
#include "base/numtext.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <QtTest>

using namespace binarylayout;

class TestRecordTable : public QObject
{
    Q_OBJECT

private slots:
    void sharedRecordsStartEmpty_data();
    void sharedRecordsStartEmpty();
    void fixedTypes_data();
    void fixedTypes();
    void oneProgramWideTable();
    void binaryLayouts_data();
    void binaryLayouts();
    void appHeaderDefaults();
    void paperSizeDefaults();
    void projectInformationDefaults();
    void sectionOptionsDefaults();
    void captionsWalkInStep();
    void fillLeavesOtherFields();
};

// Count, first name and last name together catch a field added, dropped or moved at either end of
// a record.
void TestRecordTable::sharedRecordsStartEmpty_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("numfields");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("SectionTopGridRec") << "SectionTopGridRec" << 2 << "SectionName" << "TopGridElev";
    QTest::newRow("ReadAppHeaderXMLRec") << "ReadAppHeaderXMLRec" << 7 << "FullAppName" << "SectionType";
    QTest::newRow("QuilletAppHeaderRec") << "QuilletAppHeaderRec" << 7 << "FullAppName" << "SectionType";
    QTest::newRow("WriteAppHeaderRec") << "WriteAppHeaderRec" << 7 << "FullAppName" << "SectionType";
    QTest::newRow("ReadInformationXMLRec") << "ReadInformationXMLRec" << 33 << "ProjectName" << "Reserved6";
    QTest::newRow("QuilletInformationRec") << "QuilletInformationRec" << 33 << "ProjectName" << "Reserved6";
    // These 47 fields are the 45 of ReadSectionOptionsBinRec plus PaperWidth and PaperHeight.
    QTest::newRow("QuilletSectionOptionsRec") << "QuilletSectionOptionsRec" << 47 << "PaperSizeName" << "SwapLeftAndRight";
    QTest::newRow("TitleBlockRec") << "TitleBlockRec" << 14 << "JobTitle" << "SurveyedBy";
    QTest::newRow("MapLocaleTitleBlockRec") << "MapLocaleTitleBlockRec" << 27 << "Client" << "Revision";
    QTest::newRow("MapLabelTitleBlockRec") << "MapLabelTitleBlockRec" << 27 << "Client" << "Revision";
    QTest::newRow("PaperSizeRec") << "PaperSizeRec" << 3 << "Size" << "Height";
}

// Finds a record by its own type name rather than its member name, so the lookup also confirms
// that the two agree. The reference points into the given table and is valid only as long as that
// table. An unknown name throws, which fails the test.
static const RecordType &sharedByName(const RecordTable &t, const QString &name)
{
    for (const RecordType *rec : {&t.SectionTopGridRec, &t.ReadAppHeaderXMLRec, &t.QuilletAppHeaderRec,
                                  &t.WriteAppHeaderRec, &t.ReadInformationXMLRec, &t.QuilletInformationRec,
                                  &t.QuilletSectionOptionsRec, &t.TitleBlockRec, &t.MapLocaleTitleBlockRec,
                                  &t.MapLabelTitleBlockRec, &t.PaperSizeRec}) {
        if (rec->typeName() == name)
            return *rec;
    }
    throw MissingFieldError(name);
}

void TestRecordTable::sharedRecordsStartEmpty()
{
    QFETCH(QString, name);
    QFETCH(int, numfields);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const RecordTable table;
    const RecordType &rec = sharedByName(table, name);
    QCOMPARE(rec.numfields(), numfields);
    QCOMPARE(rec.fieldNames().first(), first);
    QCOMPARE(rec.fieldNames().last(), last);
    for (const QString &field : rec.fieldNames())
        QVERIFY2(!rec.has(field), qPrintable(field));
    // Reading by position also throws for an unassigned field, rather than returning an empty
    // value.
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, rec.valueAt(0));
}

void TestRecordTable::fixedTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("numfields");
    QTest::newRow("PointXYZ") << "PointXYZ" << 3;
    QTest::newRow("PointYXZ") << "PointYXZ" << 3;
    QTest::newRow("PointXY") << "PointXY" << 2;
    QTest::newRow("ReadAppHeaderBinRec") << "ReadAppHeaderBinRec" << 7;
    QTest::newRow("ReadInformationBinRec") << "ReadInformationBinRec" << 33;
    QTest::newRow("ReadSectionOptionsBinRec") << "ReadSectionOptionsBinRec" << 45;
}

void TestRecordTable::fixedTypes()
{
    QFETCH(QString, name);
    QFETCH(int, numfields);
    const RecordTable table;
    const FixedRecordType *type = nullptr;
    for (const FixedRecordType *t : {&table.PointXYZ, &table.PointYXZ, &table.PointXY, &table.ReadAppHeaderBinRec,
                                     &table.ReadInformationBinRec, &table.ReadSectionOptionsBinRec}) {
        if (t->typeName() == name)
            type = t;
    }
    // Stops here when no type has the given name, before the null pointer is used.
    QVERIFY(type);
    QCOMPARE(type->numfields(), numfields);

    QVariantList values;
    for (int i = 0; i < numfields; ++i)
        values << i * 10;
    const FixedRecordType::Value made = type->make(values);
    // Each value is ten times its position, so a value in the wrong field is noticed. For PointXY
    // the values are 0 and 10, and the last field must read 10.
    QCOMPARE(made.value(type->fieldNames().last()), QVariant((numfields - 1) * 10));
    QCOMPARE(made.values(), values);
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, made.value(QStringLiteral("NoSuchField")));
    // One value too few is refused. Two more are then appended, which makes one too many: for
    // three fields the counts tried are 3, 2 and 4.
    values.removeLast();
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, type->make(values));
    values << 1 << 2;
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, type->make(values));
}

void TestRecordTable::oneProgramWideTable()
{
    RecordTable &a = RecordTable::instance();
    RecordTable &b = RecordTable::instance();
    QCOMPARE(&a, &b);
    // This value stays in the program-wide table after the test ends. The other tests build their
    // own tables and do not see it.
    a.PaperSizeRec.setValue(QStringLiteral("Size"), 4);
    QCOMPARE(b.PaperSizeRec.value(QStringLiteral("Size")), QVariant(4));
    // Holds only while nothing in this program has filled the XML header record of the shared
    // instance.
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, b.ReadAppHeaderXMLRec.value(QStringLiteral("SectionType")));
    // The header records, and the options type less the two paper fields, share their names.
    QCOMPARE(a.ReadAppHeaderBinRec.fieldNames(), a.WriteAppHeaderRec.fieldNames());
    QCOMPARE(a.ReadInformationBinRec.fieldNames(), a.QuilletInformationRec.fieldNames());
    // Removing the two paper fields keeps the order of the rest, so the comparison below covers
    // order as well as names.
    QStringList options = a.QuilletSectionOptionsRec.fieldNames();
    options.removeAll(QStringLiteral("PaperWidth"));
    options.removeAll(QStringLiteral("PaperHeight"));
    QCOMPARE(a.ReadSectionOptionsBinRec.fieldNames(), options);
    QCOMPARE(a.MapLabelTitleBlockRec.fieldNames(), a.MapLocaleTitleBlockRec.fieldNames());
}

void TestRecordTable::binaryLayouts_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("fileOffset");
    QTest::newRow("header") << 0 << 98 << 0;
    // The blocks follow each other without a gap: the header ends at 98, and 98 + 24456 gives
    // 24554, where the section options start.
    QTest::newRow("project information") << 1 << 24456 << 98;
    QTest::newRow("section options") << 2 << 639 << 24554;
}

void TestRecordTable::binaryLayouts()
{
    QFETCH(int, which);
    QFETCH(int, size);
    QFETCH(int, fileOffset);
    const RecordTable table;
    // Layout and record type are picked by the same number, so the two selections must keep the
    // same order.
    const BinaryBlockLayout &layout = which == 0 ? appHeaderLayout()
                                      : which == 1 ? informationLayout()
                                                   : sectionOptionsLayout();
    const FixedRecordType &type = which == 0 ? table.ReadAppHeaderBinRec
                                  : which == 1 ? table.ReadInformationBinRec
                                               : table.ReadSectionOptionsBinRec;
    QCOMPARE(QString::fromLatin1(layout.recordName), type.typeName());
    QCOMPARE(layout.size, size);
    QCOMPARE(layout.fileOffset, fileOffset);
    QCOMPARE(static_cast<int>(layout.fields.size()), type.numfields());
    // Runs along the block: each field must start where the one before it ended, and after the
    // last field the sum must equal the block size.
    int offset = 0;
    for (size_t i = 0; i < layout.fields.size(); ++i) {
        const BinaryField &field = layout.fields[i];
        QCOMPARE(QString::fromLatin1(field.name), type.fieldNames().at(static_cast<int>(i)));
        QCOMPARE(field.offset, offset); // packed, no padding
        switch (field.kind) {
        case BinaryFieldKind::Int16: QCOMPARE(field.width, 2); break;
        case BinaryFieldKind::Int32: QCOMPARE(field.width, 4); break;
        case BinaryFieldKind::Double: QCOMPARE(field.width, 8); break;
        // The remaining kinds have no fixed width to compare with, so they only have to take up
        // some space.
        default: QVERIFY(field.width > 0); break;
        }
        offset += field.width;
    }
    QCOMPARE(offset, size);
}

void TestRecordTable::appHeaderDefaults()
{
    RecordTable table;
    fillDefaultAppHeader(table.WriteAppHeaderRec);
    QCOMPARE(table.WriteAppHeaderRec.values(),
             (QVariantList{QStringLiteral("Quillet"), QStringLiteral("Korvid Anselm"), QStringLiteral("4"),
                           QStringLiteral("1"), QStringLiteral("512"), QStringLiteral("4.1.512"), 1}));
    // QVariant treats 1 and 1.0 as equal, so the list comparison above would not notice a real
    // number. The stored type is therefore checked separately.
    QCOMPARE(table.WriteAppHeaderRec.value(QStringLiteral("SectionType")).typeId(), QMetaType::Int);
}

void TestRecordTable::paperSizeDefaults()
{
    RecordTable table;
    RecordType &paper = table.PaperSizeRec;
    fillDefaultPaperSize(paper);
    QCOMPARE(paper.values(), (QVariantList{2, 817, 570}));
    QCOMPARE(paper.valueAt(1), QVariant(817));
    QCOMPARE(paper.valueAt(2), QVariant(570));
    // The printed form shows that a whole number is stored. 817.0 would pass the comparison above
    // but print with a decimal part.
    QCOMPARE(numtext::str(paper.valueAt(1)), QStringLiteral("817"));
    QCOMPARE(numtext::str(paper.valueAt(2)), QStringLiteral("570"));
}

void TestRecordTable::projectInformationDefaults()
{
    RecordTable table;
    RecordType &info = table.QuilletInformationRec;
    fillDefaultProjectInformation(info);
    const QStringList reserved{"Reserved1", "Reserved2", "Reserved5", "Reserved6"};
    int assigned = 0;
    for (const QString &field : info.fieldNames()) {
        // A field must have a value exactly when it is not one of the four reserved ones, which
        // leaves 33 - 4 = 29 assigned.
        QCOMPARE(info.has(field), !reserved.contains(field));
        assigned += info.has(field) ? 1 : 0;
    }
    QCOMPARE(assigned, 29);
    // An empty text counts as assigned: reading it succeeds, while reading an unassigned field
    // throws.
    QCOMPARE(info.value(QStringLiteral("Revision")), QVariant(QString()));
    QCOMPARE(info.value(QStringLiteral("F")), QVariant(298.257223563));
    QCOMPARE(numtext::str(info.value(QStringLiteral("FN"))), QStringLiteral("0.0"));
    QCOMPARE(info.value(QStringLiteral("LocaleLang")), QVariant(-1));
    QCOMPARE(info.value(QStringLiteral("NumMapText")), QVariant(27));
    // The captions are kept as one comma-separated text, so a comma inside a caption would split
    // it and give more than the 27 parts that NumMapText announces.
    const QStringList english = info.text(QStringLiteral("MapEngTexts")).split(QLatin1Char(','));
    const QStringList thai = info.text(QStringLiteral("MapLocaleTexts")).split(QLatin1Char(','));
    QCOMPARE(english.size(), 27);
    QCOMPARE(thai.size(), 27);
    QCOMPARE(english.at(7), QStringLiteral("approved"));
    QCOMPARE(thai.at(1), QStringLiteral("ผู้รับเหมา"));
    // Positions 9 and 13 carry the same Thai caption on purpose of the data; position, not text,
    // tells them apart.
    QCOMPARE(thai.at(9), thai.at(13));
}

void TestRecordTable::sectionOptionsDefaults()
{
    RecordTable table;
    RecordType &options = table.QuilletSectionOptionsRec;
    fillDefaultSectionOptions(options);
    const QStringList withoutDefault{"PaperWidth", "PaperHeight", "UserPaperHeight", "UserPaperWidth",
                                     "Reserved1", "Reserved2"};
    // For each field exactly one of two things holds: it has a value or it is listed above. With
    // six listed, 41 of the 47 fields get a default.
    for (const QString &field : options.fieldNames())
        QVERIFY2(options.has(field) != withoutDefault.contains(field), qPrintable(field));
    QCOMPARE(options.value(QStringLiteral("PaperSizeName")), QVariant(QStringLiteral("A1")));
    // The scales and the grid elevation are real numbers and print with a decimal part even when
    // they are whole.
    QCOMPARE(numtext::str(options.value(QStringLiteral("VertScale"))), QStringLiteral("100.0"));
    QCOMPARE(numtext::str(options.value(QStringLiteral("HozScale"))), QStringLiteral("1000.0"));
    QCOMPARE(numtext::str(options.value(QStringLiteral("TopGridElev"))), QStringLiteral("2.0"));
    QCOMPARE(options.value(QStringLiteral("TrimTypical")), QVariant(-1));
    QCOMPARE(options.value(QStringLiteral("PlotTBlock")), QVariant(-1));
    QCOMPARE(options.value(QStringLiteral("SelectedTBlock")), QVariant(3));
    QCOMPARE(options.value(QStringLiteral("NumSectionRows")), QVariant(2));
    QCOMPARE(options.value(QStringLiteral("NumSectionColumns")), QVariant(3));
    QCOMPARE(options.value(QStringLiteral("StationText")), QVariant(QStringLiteral("STATION")));
    QCOMPARE(options.real(QStringLiteral("HozGridSpace")), 10.0);
    QCOMPARE(options.real(QStringLiteral("IntervalDist")), 1.0);
}

void TestRecordTable::captionsWalkInStep()
{
    RecordTable table;
    fillDefaultCaptions(table.MapLabelTitleBlockRec, table.MapLocaleTitleBlockRec);
    QVariantList english;
    QVariantList thai;
    // visit() hands over the values in declaration order. Walking both records this way gives
    // lists where equal positions belong to the same caption.
    table.MapLabelTitleBlockRec.visit([&](const QVariant &v) { english << v; });
    table.MapLocaleTitleBlockRec.visit([&](const QVariant &v) { thai << v; });
    QCOMPARE(english.size(), 27);
    QCOMPARE(thai.size(), 27);
    QCOMPARE(english.first(), QVariant(QStringLiteral("Client")));
    QCOMPARE(thai.first(), QVariant(QStringLiteral("เจ้าของโครงการ")));
    QCOMPARE(english.at(19), QVariant(QStringLiteral("Legend")));
    QCOMPARE(thai.at(19), QVariant(QStringLiteral("สัญลักษณ์")));
    QCOMPARE(english.at(20), QVariant(QStringLiteral("Note")));
    QCOMPARE(thai.at(20), QVariant(QStringLiteral("หมายเหตุ")));
    QCOMPARE(english.last(), QVariant(QStringLiteral("Revision")));
    QCOMPARE(thai.last(), QVariant(QStringLiteral("ครั้งที่แก้ไข")));

    const QList<TitleBlockCaption> &captions = titleBlockCaptions();
    QCOMPARE(captions.size(), 27);
    // Entry i of the caption list must name field i of the record. Code that pairs them by
    // position depends on this.
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(captions.at(i).field, table.MapLabelTitleBlockRec.fieldNames().at(i));
    // The blank at the end is part of both keys and must survive any tidying of the list, or
    // lookups with these keys would fail.
    QCOMPARE(captions.at(15).key, QStringLiteral("VERTICAL "));
    QCOMPARE(captions.at(16).key, QStringLiteral("HORIZONTAL "));
    QCOMPARE(captions.at(9).locale, captions.at(13).locale);
}

void TestRecordTable::fillLeavesOtherFields()
{
    RecordTable table;
    RecordType &options = table.QuilletSectionOptionsRec;
    // UserPaperWidth has no default, so the value set here must remain. NumDecimalElev has one, so
    // 8224 must be overwritten with 3.
    options.setValue(QStringLiteral("UserPaperWidth"), 81.7);
    options.setValue(QStringLiteral("NumDecimalElev"), 8224);
    fillDefaultSectionOptions(options);
    QCOMPARE(options.value(QStringLiteral("UserPaperWidth")), QVariant(81.7));
    QCOMPARE(options.value(QStringLiteral("NumDecimalElev")), QVariant(3));
    RecordType &info = table.QuilletInformationRec;
    // The same rule for the project information: a reserved field has no default and keeps the
    // bytes it was given.
    info.setValue(QStringLiteral("Reserved5"), QByteArray(4, '\x01'));
    fillDefaultProjectInformation(info);
    QCOMPARE(info.value(QStringLiteral("Reserved5")), QVariant(QByteArray(4, '\x01')));
}

// Records need no GUI, so a core application object is enough.
QTEST_GUILESS_MAIN(TestRecordTable)
#include "tst_recordtable.moc"
