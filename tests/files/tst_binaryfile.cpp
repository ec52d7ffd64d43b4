/*
 * Builds small cross-section files byte by byte, loads them through OpenXSFile, and checks the
 * returned result, the shared records in RecordTable, the printed trace lines and the exception
 * types. The fixture builders compose files with and without the information and options blocks.
 * Data-driven tests damage such files, while marks set in the records beforehand show whether a
 * refused load wrote anything. The tests share one path in a temporary directory, so a test has to
 * write its own file there before it loads.
 */
#include "base/errors.h"
#include "files/filereadbin.h"
#include "model/recordtable.h"
#include "xsfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include "capturedlines.h"
#include "testfiles.h"

using testfiles::writeBytes;

using namespace xsfixture;

namespace {

// A ground file of two sections with Thai texts, padded fields and a custom paper.
QByteArray groundFile(Block *infoOut = nullptr)
{
    // The header keeps its default section type, which groundFileRead expects to come back as 1.
    // That value makes the loader expect the information and options blocks before the section
    // count.
    Header header;
    Block info = information();
    info.text(0, "\xA1\xD2\xC3", 64)                      // ProjectName "การ", blank padded
        .text(64, "ABC", 64, '\0')                          // ClientName, NUL padded
        .text(128, "   lead", 64)                           // ContractorName, blanks in front
        .text(896, "B", 8, '\0')                            // Revision: NULs removed
        .put(256, QByteArray(128, '\x7F'))                  // Reserved1, raw
        .i16(1560, 1);                                      // LocaleLang kept as stored
    // Slots are left blank on purpose: English slot 1 and locale slot 2. Because the gaps sit at
    // different positions, captionSlots can tell whether pairs are formed by slot number or by
    // order after blanks are dropped.
    caption(info, true, 0, "Client");
    caption(info, true, 2, "Drawn");
    caption(info, true, 3, "", '\0');                       // only NULs: kept
    caption(info, false, 0, "L1");
    caption(info, false, 1, "\xC5\xD2");                    // "ลา"
    caption(info, false, 3, "L3");
    if (infoOut)
        *infoOut = info;

    // The 17 characters of the size name fill the field completely, with no padding. The height is
    // stored at offset 37, ahead of the width at 45.
    Block opts = options();
    opts.text(0, "USER DEFINED SIZE", 17).f64(37, 57.0).f64(45, 81.7)
        .i16(107, 0x2020)                                   // two blank bytes: 8224
        .i32(501, -1).text(481, "\xCB", 8);                 // PrefixText "ห"

    // This int16 decides how many sections are read. The options block carries its own count of 3,
    // which must not be used for that. The trailing text proves that extra bytes after the last
    // section are tolerated.
    return header.bytes() + info.bytes + opts.bytes + int16(2)
           + groundSection("0+000", 10.0, 20.0, 100.0, {{5.5, -3.0, 0.0}, {6.0, 4.0, 9.0}})
           + groundSection("0+025", 1.0, 2.0, 3.0, {})
           + QByteArray("bytes after the last section are not read");
}

// Section type 0 has no information or options block, so the count follows the header directly.
// The count is passed separately from the records so that tests can make the two disagree.
QByteArray typicalFile(std::int16_t count, const QByteArray &records)
{
    Header header;
    header.sectionType = 0;
    return header.bytes() + int16(count) + records;
}

// Marks the shared records so a test can tell that a failed load left them alone.
void markRecords(RecordTable &t)
{
    t.QuilletAppHeaderRec.setValue(QStringLiteral("FullAppName"), QStringLiteral("before"));
    t.QuilletInformationRec.setValue(QStringLiteral("ProjectName"), QStringLiteral("before"));
    t.QuilletSectionOptionsRec.setValue(QStringLiteral("VertScale"), 42.0);
}

// A failing check here returns only from this helper, not from the calling test, though the test
// is still recorded as failed. SectionType is never set by markRecords, so its presence would
// reveal a header record that was partly filled.
void checkMarksKept(const RecordTable &t)
{
    QCOMPARE(t.QuilletAppHeaderRec.text(QStringLiteral("FullAppName")), QStringLiteral("before"));
    QVERIFY(!t.QuilletAppHeaderRec.has(QStringLiteral("SectionType")));
    QCOMPARE(t.QuilletInformationRec.text(QStringLiteral("ProjectName")), QStringLiteral("before"));
    QCOMPARE(t.QuilletSectionOptionsRec.real(QStringLiteral("VertScale")), 42.0);
}

} // namespace

class TestBinary : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The directory itself lives as
    // long as the test object, so files from earlier tests may still be at the path.
    void init() { QVERIFY(m_dir.isValid()); m_path = m_dir.filePath(QStringLiteral("old.xsg")); }

    void signatures_data();
    void signatures();
    void groundFileRead();
    void captionSlots();
    void typicalFileRead();
    void otherSectionTypeReadsHeaderOnly();
    void damagedFilesLeaveRecordsAlone_data();
    void damagedFilesLeaveRecordsAlone();
    void missingFileIsAFileError();
    void traceLines();
    void splitCountDropsRemainder();

private:
    // The result's header, information and options pointers refer to records inside t, so t must
    // outlive the result.
    OpenXSFile::LoadResult load(RecordTable &t, QStringList *trace = nullptr)
    {
        OpenXSFile reader(m_path, t);
        // Must be declared before the scope guard: locals are destroyed in reverse order, so the
        // guard can still read the captured lines, whether loadFile returns or throws.
        const CapturedLines printed;
        // The lines printed before a refusal count too.
        auto keep = qScopeGuard([&] {
            if (trace)
                *trace = printed.lines();
        });
        return reader.loadFile();
    }

    QTemporaryDir m_dir;
    QString m_path;
};

void TestBinary::signatures_data()
{
    QTest::addColumn<QByteArray>("appName");
    QTest::addColumn<QByteArray>("developer");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("outcome");
    const QByteArray app = field("Quillet for Windows", 48);
    const QByteArray dev = field("By Korvid Anselm", 26);
    const QByteArray ver = field("3.24.7", 16);
    // Blanks and tabs around a signature are trimmed, but NULs are not. A NUL-padded name
    // therefore stays 48 characters long and does not match.
    QTest::newRow("blank padded") << app << dev << ver << "ok";
    QTest::newRow("blanks in front") << field("  \tQuillet for Windows", 48) << field(" By Korvid Anselm", 26) << ver << "ok";
    QTest::newRow("NUL padded name") << field("Quillet for Windows", 48, '\0') << dev << ver << "format";
    QTest::newRow("NUL padded developer") << app << field("By Korvid Anselm", 26, '\0') << ver << "format";
    QTest::newRow("other developer") << app << field("By Someone Else", 26) << ver << "format";
    QTest::newRow("other case") << field("QUILLET FOR WINDOWS", 48) << dev << ver << "format";
    // The high-byte rows expect a decoding error, not a format error. For the name this means
    // decoding comes before comparison, since the odd byte would also have spoiled the match.
    QTest::newRow("high byte in version") << app << dev << field("3.24\x80", 16) << "decode";
    QTest::newRow("high byte in name") << field("Quillet for Windows\xE9", 48) << dev << ver << "decode";
}

void TestBinary::signatures()
{
    QFETCH(QByteArray, appName);
    QFETCH(QByteArray, developer);
    QFETCH(QByteArray, version);
    QFETCH(QString, outcome);
    Header header;
    header.appName = appName;
    header.developer = developer;
    header.version = version;
    header.sectionType = 0;
    QVERIFY(writeBytes(m_path, header.bytes() + int16(0)));

    RecordTable t;
    markRecords(t);
    if (outcome == QLatin1String("format")) {
        // Caught by hand because the message text is checked too, which QVERIFY_THROWS_EXCEPTION
        // alone would not do.
        try {
            load(t);
            QFAIL("no error");
        } catch (const WrongFormatXSError &e) {
            QCOMPARE(e.message(), QStringLiteral("Open file is not Quillet format."));
        }
        checkMarksKept(t);
    } else if (outcome == QLatin1String("decode")) {
        QVERIFY_THROWS_EXCEPTION(DecodeError, load(t));
        checkMarksKept(t);
    } else {
        const auto result = load(t);
        QVERIFY(result.success);
        QCOMPARE(t.QuilletAppHeaderRec.text(QStringLiteral("FullAppName")), QStringLiteral("Quillet for Windows"));
        QCOMPARE(t.QuilletAppHeaderRec.text(QStringLiteral("Developer")), QStringLiteral("By Korvid Anselm"));
    }
}

void TestBinary::groundFileRead()
{
    QVERIFY(writeBytes(m_path, groundFile()));
    RecordTable t;
    // Two option fields are given values the file does not supply. They must still be 1.5 and 7.0
    // after the load, which shows that the loader updates the existing record and does not clear
    // it first.
    t.QuilletSectionOptionsRec.setValue(QStringLiteral("PaperWidth"), 1.5);
    t.QuilletSectionOptionsRec.setValue(QStringLiteral("Reserved1"), 7.0);
    OpenXSFile reader(m_path, t);
    const CapturedLines quiet;
    QCOMPARE(reader.NumSection(), 0);
    const auto result = reader.loadFile();
    QVERIFY(result.success);
    // Compares addresses, not contents: the result must point at the table's own records.
    QCOMPARE(result.header, &t.QuilletAppHeaderRec);
    QCOMPARE(result.sectinfos, &t.QuilletInformationRec);
    QCOMPARE(result.sectopts, &t.QuilletSectionOptionsRec);
    QCOMPARE(reader.NumSection(), 2);

    const RecordType &h = t.QuilletAppHeaderRec;
    QCOMPARE(h.integer(QStringLiteral("MajorVersion")), 3);
    QCOMPARE(h.integer(QStringLiteral("MinorVersion")), 24);
    QCOMPARE(h.integer(QStringLiteral("Revision")), 7);
    QCOMPARE(h.text(QStringLiteral("CurrentVersion")), QStringLiteral("3.24.7"));
    QCOMPARE(h.value(QStringLiteral("SectionType")), QVariant(qlonglong(1)));

    const RecordType &info = t.QuilletInformationRec;
    QCOMPARE(info.text(QStringLiteral("ProjectName")), QStringLiteral("การ"));
    // Three letters plus 61 NULs make up the 64-byte field, so NUL padding survives in this field,
    // while Revision below loses it.
    QCOMPARE(info.text(QStringLiteral("ClientName")), QStringLiteral("ABC") + QString(61, QChar(0)));
    QCOMPARE(info.text(QStringLiteral("ContractorName")), QStringLiteral("lead"));
    QCOMPARE(info.text(QStringLiteral("Revision")), QStringLiteral("B"));
    QCOMPARE(info.text(QStringLiteral("DrawingTitle")), QString());
    QCOMPARE(info.value(QStringLiteral("Reserved1")), QVariant(QByteArray(128, '\x7F')));
    QCOMPARE(info.value(QStringLiteral("F")), QVariant(298.257223563));
    QCOMPARE(info.integer(QStringLiteral("LocaleLang")), 1);
    // The caption text is stored whole and untrimmed: 49 slots of 32 characters give 1568.
    QCOMPARE(info.text(QStringLiteral("MapEngTexts")).size(), 1568);

    const RecordType &o = t.QuilletSectionOptionsRec;
    // The stored name "USER DEFINED SIZE" is translated to "Custom" on loading.
    QCOMPARE(o.text(QStringLiteral("PaperSizeName")), QStringLiteral("Custom"));
    QCOMPARE(o.real(QStringLiteral("UserPaperWidth")), 81.7);
    QCOMPARE(o.real(QStringLiteral("UserPaperHeight")), 57.0);
    QCOMPARE(o.integer(QStringLiteral("NumDecimalElev")), 8224); // the "unset" value, kept as stored
    QCOMPARE(o.integer(QStringLiteral("UseNoVoidArea")), -1);
    QCOMPARE(o.text(QStringLiteral("PrefixText")), QStringLiteral("ห"));
    QCOMPARE(o.text(QStringLiteral("StationText")), QStringLiteral("STATION"));
    QCOMPARE(o.integer(QStringLiteral("NumSection")), 3); // the options' own count
    QCOMPARE(o.value(QStringLiteral("AutocadFontFile")).typeId(), QMetaType::QByteArray);
    QCOMPARE(o.real(QStringLiteral("PaperWidth")), 1.5);
    QCOMPARE(o.real(QStringLiteral("Reserved1")), 7.0);
    QVERIFY(!o.has(QStringLiteral("PaperHeight")));

    QCOMPARE(result.sections.size(), 2);
    const CrossSection &first = *result.sections[0];
    QCOMPARE(first.key(), 0);
    QCOMPARE(first.sectionName(), QStringLiteral("0+000"));
    // The first two stored numbers change places: 10, 20, 100 in the file becomes 20, 10, 100.
    // Points are swapped likewise, so 5.5, -3.0, 0.0 becomes -3.0, 5.5, 0.0.
    QCOMPARE(first.paperPos(), (PaperPosition{20.0, 10.0, 100.0}));
    QCOMPARE(first.sectionPoints(), (SectionPoints{{-3.0, 5.5, 0.0}, {4.0, 6.0, 9.0}}));
    QCOMPARE(result.sections[1]->key(), 1);
    QCOMPARE(result.sections[1]->paperPos(), (PaperPosition{2.0, 1.0, 3.0}));
    QVERIFY(result.sections[1]->sectionPoints().isEmpty());
}

void TestBinary::captionSlots()
{
    QVERIFY(writeBytes(m_path, groundFile()));
    RecordTable t;
    const auto result = load(t);
    // English: Client, (blank), Drawn, (NULs); locale: L1, ลา, (blank), L3.
    const CaptionPairs expected = {{"Client", "L1"}, {"Drawn", "ลา"}, {QString(32, QChar(0)), "L3"}};
    // Blank slots are dropped from each list separately and the rest paired in order. "Drawn" from
    // English slot 2 thus meets the locale text from slot 1. A slot of 32 NULs is not blank, so it
    // keeps its place and pairs with "L3".
    QCOMPARE(result.maptexts, expected);

    QCOMPARE(OpenXSFile::buildMapLocaleList(QString(), QString()), CaptionPairs());
    // The first 32 characters trim to "a". The second slot holds a no-break space and 31 tabs,
    // which count as blank, so only one pair remains.
    QCOMPARE(OpenXSFile::buildMapLocaleList(QStringLiteral(" a").leftJustified(32) + QStringLiteral("\xA0") + QString(31, QLatin1Char('\t')),
                                            QStringLiteral("x").leftJustified(64)),
             (CaptionPairs{{"a", "x"}}));
}

void TestBinary::typicalFileRead()
{
    // The three sections cover one point, no points with a name padded on both sides, and several
    // points. The empty one in the middle shows that reading continues at the right byte after a
    // point count of zero.
    QVERIFY(writeBytes(m_path, typicalFile(3, typicalSection("T0", 10.0, 20.0, 100.0, {{5.5, -3.0, 0.0}})
                                                  + typicalSection("  T1  ", 0.0, 0.0, 0.0, {})
                                                  + typicalSection("T2", 1.0, 2.0, 3.0, {{1, 2, 3}, {4, 5, 6}}))));
    RecordTable t;
    markRecords(t);
    OpenXSFile reader(m_path, t);
    const CapturedLines quiet;
    const auto result = reader.loadFile();
    QVERIFY(result.success);
    QVERIFY(!result.sectinfos && !result.sectopts && result.maptexts.isEmpty());
    QCOMPARE(t.QuilletAppHeaderRec.integer(QStringLiteral("SectionType")), 0);
    // With no information or options block in the file, these two records must keep their marks
    // even though the load succeeds. Only the header record is replaced.
    QCOMPARE(t.QuilletInformationRec.text(QStringLiteral("ProjectName")), QStringLiteral("before"));
    QCOMPARE(t.QuilletSectionOptionsRec.real(QStringLiteral("VertScale")), 42.0);
    QCOMPARE(reader.NumSection(), 3);
    QCOMPARE(result.sections.size(), 3);
    QCOMPARE(result.sections[0]->paperPos(), (PaperPosition{20.0, 10.0, 100.0}));
    QCOMPARE(result.sections[0]->sectionPoints(), (SectionPoints{{-3.0, 5.5, 0.0}}));
    QCOMPARE(result.sections[1]->sectionName(), QStringLiteral("T1"));
    QCOMPARE(result.sections[2]->key(), 2);
    QCOMPARE(result.sections[2]->sectionPoints(), (SectionPoints{{2, 1, 3}, {5, 4, 6}}));
}

void TestBinary::otherSectionTypeReadsHeaderOnly()
{
    Header header;
    header.sectionType = 2;
    // The file ends right after the header, without even a section count. Success therefore shows
    // that nothing more is read for this section type.
    QVERIFY(writeBytes(m_path, header.bytes()));
    RecordTable t;
    OpenXSFile reader(m_path, t);
    const CapturedLines quiet;
    const auto result = reader.loadFile();
    QVERIFY(result.success);
    QCOMPARE(result.header, &t.QuilletAppHeaderRec);
    QCOMPARE(t.QuilletAppHeaderRec.integer(QStringLiteral("SectionType")), 2);
    QVERIFY(!result.sectinfos && !result.sectopts && result.maptexts.isEmpty() && result.sections.isEmpty());
    QCOMPARE(reader.NumSection(), 0);
}

void TestBinary::damagedFilesLeaveRecordsAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");
    const QByteArray ground = groundFile();
    // Header, information, options and count, then a section with two 24-byte points and one
    // without points: 25423 bytes. The trailing text is left out, because cutting from the very
    // end of the file would only shorten bytes that are never read.
    const int endOfGround = 98 + 24456 + 639 + 2 + (90 + 2 * 24) + 90;
    QTest::newRow("cut inside the last point")
        << typicalFile(1, typicalSection("T", 0, 0, 0, {{1, 2, 3}})).chopped(3) << "format";
    QTest::newRow("cut inside the information") << ground.left(5000) << "format";
    QTest::newRow("cut inside the header") << ground.left(97) << "format";
    // Leaves one of the two bytes of the count.
    QTest::newRow("cut before the section count") << ground.left(98 + 24456 + 639 + 1) << "format";
    QTest::newRow("cut inside the last ground section") << ground.left(endOfGround - 1) << "format";
    QTest::newRow("negative section count") << typicalFile(-1, QByteArray()) << "format";
    // The record is assembled by hand, name, three doubles, then the count, so that the count can
    // contradict the points that follow.
    QTest::newRow("negative point count")
        << typicalFile(1, field("T", 32) + float64(0) + float64(0) + float64(0) + int16(-2)) << "format";
    QTest::newRow("count beyond the file")
        << typicalFile(32000, typicalSection("T", 0, 0, 0, {})) << "format";
    QTest::newRow("point count beyond the file")
        << typicalFile(1, field("T", 32) + float64(0) + float64(0) + float64(0) + int16(30000)) << "format";
    // The section name comes after the header, yet the header record must stay untouched. Records
    // may therefore be filled only once the sections have been read without error.
    QTest::newRow("undefined Thai byte in a section name")
        << typicalFile(1, typicalSection("\xDB", 0, 0, 0, {})) << "decode";
    Block info = information();
    info.text(0, "\xFC", 64);
    QTest::newRow("undefined Thai byte in the project name")
        << Header().bytes() + info.bytes + options().bytes + int16(0) << "decode";
    // TIS-620 assigns both bytes to Thai characters, so this row fails only if English captions
    // are decoded more strictly than the locale ones.
    Block english = information();
    caption(english, true, 5, "\xE0\xB8");
    QTest::newRow("high byte in the English captions")
        << Header().bytes() + english.bytes + options().bytes + int16(0) << "decode";
}

void TestBinary::damagedFilesLeaveRecordsAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QVERIFY(writeBytes(m_path, bytes));
    RecordTable t;
    markRecords(t);
    if (kind == QLatin1String("format"))
        QVERIFY_THROWS_EXCEPTION(WrongFormatXSError, load(t));
    else
        QVERIFY_THROWS_EXCEPTION(DecodeError, load(t));
    checkMarksKept(t);
}

void TestBinary::missingFileIsAFileError()
{
    RecordTable t;
    // The reader is constructed outside the macro, so the error has to come from loadFile and not
    // from the constructor.
    OpenXSFile reader(m_dir.filePath(QStringLiteral("absent.xst")), t);
    QVERIFY_THROWS_EXCEPTION(FileError, reader.loadFile());
}

void TestBinary::traceLines()
{
    QVERIFY(writeBytes(m_path, groundFile()));
    RecordTable t;
    QStringList trace;
    load(t, &trace);
    // The name is traced first as raw bytes with its padding, then at index 3 as trimmed text.
    // QStringList::value returns an empty string past the end, so a trace that is too short fails
    // the comparison instead of reading out of range.
    QVERIFY(trace.value(0).startsWith(QStringLiteral(">>>>>>>>>>>>>>>>>>>>> App Name =  b'Quillet for Windows ")));
    QCOMPARE(trace.value(1), QStringLiteral("Congratulation! This file is Quillet"));
    QCOMPARE(trace.value(2), QStringLiteral("*** Read file checked variable ***"));
    QCOMPARE(trace.value(3), QStringLiteral("App Name =  Quillet for Windows"));
    QCOMPARE(trace.value(9), QStringLiteral("Section Type =  1"));
    // The trace shows the padded field, 3 characters and 61 blanks, whereas the record holds the
    // trimmed name.
    QVERIFY(trace.contains(QStringLiteral("Project Name =  การ") + QString(61, QLatin1Char(' '))));
    const qsizetype fn = trace.indexOf(QStringLiteral("FN = 0.0"));
    QVERIFY(fn > 0);
    QCOMPARE(trace.value(fn + 1), QStringLiteral("FE =  500000.0"));
    const qsizetype usePrefix = trace.indexOf(QStringLiteral("Use Postfix/Prefix Text =  0"));
    // The prefix is traced as escaped raw bytes, although the options record holds it decoded.
    QVERIFY(trace.value(usePrefix + 1).startsWith(QStringLiteral("Prefix Text =  b'\\xcb ")));
    QVERIFY(trace.contains(QStringLiteral("Number of Decimal Elevation =  8224")));
    QVERIFY(trace.contains(QStringLiteral("Number of Total Sections =  2")));
    // Sections are traced after the swap, so the stored 10 and 20 appear as Y and X.
    QVERIFY(trace.contains(QStringLiteral("Paper Position X =   20.000, Y =   10.000, Top Grid Elev =  100.000 ")));
    QVERIFY(trace.contains(QStringLiteral("Center Line Coordinates = 1000.000 2000.000    3.000")));
    QVERIFY(trace.contains(QStringLiteral("Spot Step =  0.5")));
    QCOMPARE(trace.last(), QStringLiteral("Length of Cross Sections =  2"));

    Header foreign;
    foreign.developer = field("Nobody", 26);
    QVERIFY(writeBytes(m_path, foreign.bytes()));
    // Empties the list so that the last line checked below cannot be left over from the successful
    // load.
    trace.clear();
    QVERIFY_THROWS_EXCEPTION(WrongFormatXSError, load(t, &trace));
    QCOMPARE(trace.last(), QStringLiteral("Sorry, This file is not Quillet format"));
}

void TestBinary::splitCountDropsRemainder()
{
    // Seven characters in pieces of 3 give two whole pieces, and the final "g" is dropped. Text
    // shorter than one piece gives an empty list.
    QCOMPARE(OpenXSFile::splitCount(QStringLiteral("abcdefg"), 3), (QStringList{"abc", "def"}));
    QCOMPARE(OpenXSFile::splitCount(QStringLiteral("ab"), 3), QStringList());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// afterwards because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBinary)
#include "tst_binaryfile.moc"
