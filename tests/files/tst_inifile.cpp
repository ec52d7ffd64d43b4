/*
 * Checks how the program's settings are read from and written to an INI file. A typical test puts
 * known bytes or a set of default records at m_path, lets a readWriteIniFile read them into a
 * RecordTable or write them out, and then compares values, bytes or the exception thrown. Qt Test
 * calls the private slots itself, and a slot with a matching _data slot runs once for each row.
 * The path is shared by all tests, so init and cleanup around every run keep one test's file from
 * reaching the next. Where a round trip is checked, a second table is filled by the reading, so
 * values left in the first cannot hide a loss.
 */
#include "base/errors.h"
#include "files/filereadwriteini.h"
#include "files/inifile.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "testfiles.h"

using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// Holds the project information keys without the two caption keys, so reading it alone gives a
// project record but no caption list. It ends with a line break and its section is still open:
// lines appended to it become further keys of ProjectInformation.
const QByteArray CompleteProjectInfo =
    "[ProjectInformation]\n"
    "projectname = P\nclientname = C\ncontractorname = K\ndrawingtitle = T\n"
    "drawnname = D\napprovedname = A\nclientapprovedname = CA\ncheckedname = CH\n"
    "surveyorname = S\nsurveyeddate = SD\ndrawingno = DN\nsheetno = SN\n"
    "drawingdate = DD\nrevision = R\nuselocalelanguage = Yes\n";

} // namespace

class TestIni : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The folder is made once with the test object, and
    // only the file inside it changes between runs.
    void init() { QVERIFY(m_dir.isValid()); m_path = m_dir.filePath(QStringLiteral("quillet.ini")); }
    // Also runs after a failed test. missingFileGivesNothingAndMakesNoFile needs the path to be
    // free, and so does the QFile::copy in unknownSectionKeptCommentsDropped, which does not
    // overwrite.
    void cleanup() { QFile::remove(m_path); }

    void writesDefaultsByteForByte();
    void missingFileGivesNothingAndMakesNoFile();
    void missingSectionsGiveNoValue();
    void keysAnyCaseSectionsExactCase();
    void numberForms_data();
    void numberForms();
    void yesNoAndCodes_data();
    void yesNoAndCodes();
    void captionLists_data();
    void captionLists();
    void writingNoCaptionsWritesEmptyKeys();
    void captionWithCommaKeepsPreviousKeys();
    void textsKeepPercentAndLoseOuterBlanks();
    void continuationLinesRoundTrip();
    void unknownSectionKeptCommentsDropped();
    void byteOrderMarkAccepted();
    void malformedTextRefused_data();
    void malformedTextRefused();
    void longMalformedLineQuotedShort_data();
    void longMalformedLineQuotedShort();
    void missingKeyIsAnError();
    void numberWithNoValueNeverWritten();
    void notUtf8IsAnError();

private:
    // Fills the three records that writeConfiguration takes. Tests that write start from here,
    // because a number with no value can make the writing throw MissingFieldError.
    void fillDefaults(RecordTable &t)
    {
        fillDefaultPaperSize(t.PaperSizeRec);
        fillDefaultProjectInformation(t.QuilletInformationRec);
        fillDefaultSectionOptions(t.QuilletSectionOptionsRec);
    }

    QTemporaryDir m_dir;
    QString m_path;
};

void TestIni::writesDefaultsByteForByte()
{
    RecordTable t;
    fillDefaults(t);
    // The stored file is compared byte by byte, so the paper measures are set here to the ones it
    // holds. A change to the other defaults needs a matching change in settings_defaults.ini.
    t.PaperSizeRec.setValue(QStringLiteral("Width"), 570.0);
    t.PaperSizeRec.setValue(QStringLiteral("Height"), 817.0);
    const CaptionPairs captions = {{QStringLiteral("Client"), QStringLiteral("เจ้าของโครงการ")},
                                   {QStringLiteral("Contractor"), QStringLiteral("ผู้รับเหมา")}};
    readWriteIniFile ini(m_path, t);
    ini.writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec, captions, t.QuilletSectionOptionsRec);
    const QByteArray expected = readBytes(QStringLiteral(QUILLET_TEST_DATA_DIR "/files/settings_defaults.ini"));
    // Without this check an empty expected text would match an empty output, and the test would
    // pass having compared nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(readBytes(m_path), expected);

    // Read back by a new object into fresh records: the same values and kinds.
    RecordTable back;
    readWriteIniFile reader(m_path, back);
    const auto config = reader.readConfiguration();
    // All four parts must be there before going on, since the caption list is dereferenced below.
    QVERIFY(config.papersize && config.projinfo && config.maptexts && config.sectopts);
    QCOMPARE(back.PaperSizeRec.value(QStringLiteral("Size")), QVariant(qlonglong(2)));
    // The kind is checked by itself, because a comparison of values alone would not tell a whole
    // number 570 from a real 570.0.
    QCOMPARE(back.PaperSizeRec.value(QStringLiteral("Width")).typeId(), QMetaType::Double);
    QCOMPARE(*config.maptexts, captions);
    // A yes is held as -1 and not as 1; yesNoAndCodes shows the same for the text "Yes".
    QCOMPARE(back.QuilletInformationRec.integer(QStringLiteral("LocaleLang")), -1);
    QCOMPARE(back.QuilletSectionOptionsRec.real(QStringLiteral("HozGridSpace")), 10.0);
    QCOMPARE(back.QuilletSectionOptionsRec.integer(QStringLiteral("TrimTypical")), -1);
    QCOMPARE(back.QuilletSectionOptionsRec.integer(QStringLiteral("NumSection")), 10);
    QCOMPARE(back.QuilletSectionOptionsRec.text(QStringLiteral("StationText")), QStringLiteral("STATION"));

    // Rewriting what was read gives the same bytes.
    reader.writeConfiguration(back.PaperSizeRec, back.QuilletInformationRec, config.maptexts,
                              back.QuilletSectionOptionsRec);
    QCOMPARE(readBytes(m_path), expected);
}

void TestIni::missingFileGivesNothingAndMakesNoFile()
{
    RecordTable t;
    readWriteIniFile ini(m_path, t);
    const auto config = ini.readConfiguration();
    // A missing file is no error: each part comes back empty, the table stays unfilled, and
    // reading does not create the file as a side effect.
    QVERIFY(!config.papersize && !config.projinfo && !config.maptexts && !config.sectopts);
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(!t.PaperSizeRec.has(QStringLiteral("Size")));
}

void TestIni::missingSectionsGiveNoValue()
{
    // The ProjectInformation section is present but has no caption keys, so maptexts must stay
    // empty although projinfo is given. SectionOptions is absent altogether.
    QVERIFY(writeBytes(m_path, "[PaperSize]\nsize = 4\nwidth = 396\nheight = 273\n\n" + CompleteProjectInfo));
    RecordTable t;
    const auto config = readWriteIniFile(m_path, t).readConfiguration();
    // The result points at the records inside the table handed to the constructor and not at
    // copies. It can therefore be used after the temporary reader is gone, but only as long as the
    // table lives.
    QCOMPARE(config.papersize, &t.PaperSizeRec);
    QCOMPARE(config.projinfo, &t.QuilletInformationRec);
    QVERIFY(!config.maptexts);
    QVERIFY(!config.sectopts);
    QCOMPARE(t.PaperSizeRec.value(QStringLiteral("Width")), QVariant(396.0));
    QCOMPARE(t.QuilletInformationRec.text(QStringLiteral("Revision")), QStringLiteral("R"));
    QVERIFY(!t.QuilletSectionOptionsRec.has(QStringLiteral("VertScale")));
}

void TestIni::keysAnyCaseSectionsExactCase()
{
    QVERIFY(writeBytes(m_path, "[PaperSize]\nSIZE = 3\nWidth = 570\nheight = 396\n"));
    RecordTable t;
    QVERIFY(readWriteIniFile(m_path, t).readConfiguration().papersize);
    QCOMPARE(t.PaperSizeRec.integer(QStringLiteral("Size")), 3);

    // With the section name in lower case the same keys count as belonging to some other section,
    // so the result is that of a missing PaperSize and not an error.
    QVERIFY(writeBytes(m_path, "[papersize]\nsize = 3\nwidth = 570\nheight = 396\n"));
    // A second table is needed here: the first already has a Size of 3 from the reading above.
    RecordTable u;
    QVERIFY(!readWriteIniFile(m_path, u).readConfiguration().papersize);
    QVERIFY(!u.PaperSizeRec.has(QStringLiteral("Size")));
}

void TestIni::numberForms_data()
{
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("widthValue");
    // The width has no decimal point, yet it must arrive as a real, because the field decides the
    // kind and not the way the number is written.
    QTest::newRow("whole width reads as real") << QByteArray("2") << QByteArray("570") << true << 570.0;
    QTest::newRow("exponent width") << QByteArray("-1") << QByteArray("1e-05") << true << 1e-05;
    // An integer field refuses a decimal point even when the value is whole. The 0.0 in the last
    // column is only a filler, as refused rows return before it is compared.
    QTest::newRow("3.0 for an integer") << QByteArray("3.0") << QByteArray("570") << false << 0.0;
    QTest::newRow("text for a real") << QByteArray("2") << QByteArray("wide") << false << 0.0;
    QTest::newRow("empty integer") << QByteArray("") << QByteArray("570") << false << 0.0;
}

void TestIni::numberForms()
{
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, width);
    QFETCH(bool, ok);
    QFETCH(double, widthValue);
    // The height is valid in every row, so a refusal can only come from the size or the width
    // under test.
    QVERIFY(writeBytes(m_path, "[PaperSize]\nsize = " + size + "\nwidth = " + width + "\nheight = 1\n"));
    RecordTable t;
    readWriteIniFile ini(m_path, t);
    if (!ok) {
        QVERIFY_THROWS_EXCEPTION(InvalidValueError, ini.readConfiguration());
        return;
    }
    ini.readConfiguration();
    const QVariant w = t.PaperSizeRec.value(QStringLiteral("Width"));
    QCOMPARE(w.typeId(), QMetaType::Double);
    QCOMPARE(w.toDouble(), widthValue);
}

void TestIni::yesNoAndCodes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("expected");
    // For calcint only the exact text "Yes" gives -1. Other spellings such as "yes" or "True" are
    // read as 0 without an error.
    QTest::newRow("Yes") << "calcint" << "Yes" << -1LL;
    QTest::newRow("yes lower case") << "calcint" << "yes" << 0LL;
    QTest::newRow("True is no Yes") << "calcint" << "True" << 0LL;
    // These two keys hold a yes, a no or a number code. A number is kept as it is, so "2" gives 2,
    // while "Yes" still gives -1 and other text such as "prefix" gives 0.
    QTest::newRow("code 2") << "usepostprefix" << "2" << 2LL;
    QTest::newRow("code 1") << "useoffsetelevformat" << "1" << 1LL;
    QTest::newRow("code read as Yes") << "usepostprefix" << "Yes" << -1LL;
    QTest::newRow("code read as no") << "usepostprefix" << "prefix" << 0LL;
}

void TestIni::yesNoAndCodes()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(qlonglong, expected);
    RecordTable t;
    fillDefaults(t);
    readWriteIniFile(m_path, t).writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec,
                                                   std::nullopt, t.QuilletSectionOptionsRec);
    // A section with a key missing is refused on reading, so the test writes a complete file first
    // and then replaces just one key in it through IniFile.
    IniFile edited;
    edited.read(QString::fromUtf8(readBytes(m_path)));
    edited.set(QStringLiteral("SectionOptions"), key, text);
    QVERIFY(writeBytes(m_path, edited.write().toUtf8()));

    RecordTable back;
    readWriteIniFile(m_path, back).readConfiguration();
    // The last branch takes whatever is not named before it, which is right for
    // useoffsetelevformat only. A data row with a new key needs its own branch here.
    const QString field = key == QLatin1String("calcint") ? QStringLiteral("CalcInt")
                          : key == QLatin1String("usepostprefix") ? QStringLiteral("UsePostPrefix")
                                                                  : QStringLiteral("UseOffsetElevFormat");
    QCOMPARE(back.QuilletSectionOptionsRec.integer(field), expected);
}

void TestIni::captionLists_data()
{
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<CaptionPairs>("pairs");
    // Captions are paired by position until one list runs out: P goes with p, Q with q, and R is
    // dropped.
    QTest::newRow("shorter list ends the pairs")
        << QByteArray("P,Q,R") << QByteArray("p,q")
        << CaptionPairs{{"P", "p"}, {"Q", "q"}};
    // Splitting an empty text at commas gives one empty item, not none, so both keys present but
    // empty read back as a list of one pair.
    QTest::newRow("two empty values give one empty pair")
        << QByteArray("") << QByteArray("") << CaptionPairs{{"", ""}};
    // The comma inside "Drawn, by" makes three items of two captions, so Date ends up with c. The
    // blank in front of "by" is kept, as only the ends of the whole value are trimmed.
    QTest::newRow("a comma splits a caption and shifts the rest")
        << QByteArray("Drawn, by,Date") << QByteArray("a,b,c")
        << CaptionPairs{{"Drawn", "a"}, {" by", "b"}, {"Date", "c"}};
}

void TestIni::captionLists()
{
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, locale);
    QFETCH(CaptionPairs, pairs);
    QVERIFY(writeBytes(m_path, CompleteProjectInfo + "mapengtexts = " + english + "\nmaplocaletexts = " + locale + "\n"));
    RecordTable t;
    const auto config = readWriteIniFile(m_path, t).readConfiguration();
    QVERIFY(config.maptexts);
    QCOMPARE(*config.maptexts, pairs);
}

void TestIni::writingNoCaptionsWritesEmptyKeys()
{
    // No list and an empty list must come out alike: both keys are written with nothing after the
    // sign. By the second row of captionLists they then read back as one empty pair, so this case
    // does not survive a round trip unchanged.
    for (const std::optional<CaptionPairs> &captions : {std::optional<CaptionPairs>(), std::optional<CaptionPairs>(CaptionPairs())}) {
        RecordTable t;
        fillDefaults(t);
        readWriteIniFile(m_path, t).writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec,
                                                       captions, t.QuilletSectionOptionsRec);
        const QByteArray text = readBytes(m_path);
        QVERIFY(text.contains("\nmapengtexts = \nmaplocaletexts = \n"));
    }
}

void TestIni::captionWithCommaKeepsPreviousKeys()
{
    RecordTable t;
    fillDefaults(t);
    const CaptionPairs before = {{QStringLiteral("Client"), QStringLiteral("เจ้าของโครงการ")},
                                 {QStringLiteral("Drawn"), QStringLiteral("เขียน")}};
    readWriteIniFile(m_path, t).writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec, before,
                                                   t.QuilletSectionOptionsRec);

    // A project file's caption with a comma would split at the next start: the file
    // keeps its previous captions, and the other keys are written as usual.
    readWriteIniFile ini(m_path, t);
    // The same object reads first and writes afterwards, so the earlier captions are there for it
    // to keep.
    QVERIFY(ini.readConfiguration().maptexts);
    const CaptionPairs withComma = {{QStringLiteral("Client, owner"), QStringLiteral("เจ้าของโครงการ")},
                                    {QStringLiteral("Drawn"), QStringLiteral("เขียน")}};
    // The project name changes along with the captions, to show that only the caption keys are
    // held back and not the whole section they stand in.
    t.QuilletInformationRec.setValue(QStringLiteral("ProjectName"), QStringLiteral("Khlong 5 dredging"));
    ini.writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec, withComma, t.QuilletSectionOptionsRec);
    RecordTable back;
    auto config = readWriteIniFile(m_path, back).readConfiguration();
    QVERIFY(config.maptexts);
    QCOMPARE(*config.maptexts, before);
    QCOMPARE(back.QuilletInformationRec.text(QStringLiteral("ProjectName")), QStringLiteral("Khlong 5 dredging"));

    // With no earlier captions to keep, the keys stay out and no caption list reads back.
    QVERIFY(QFile::remove(m_path));
    readWriteIniFile(m_path, t).writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec, withComma,
                                                   t.QuilletSectionOptionsRec);
    // This differs from writing no captions, where both keys appear empty. Here they are left out,
    // so the next reading gives no list instead of one empty pair.
    QVERIFY(!readBytes(m_path).contains("mapengtexts"));
    RecordTable fresh;
    config = readWriteIniFile(m_path, fresh).readConfiguration();
    QVERIFY(config.projinfo && config.papersize && config.sectopts);
    QVERIFY(!config.maptexts);
}

void TestIni::textsKeepPercentAndLoseOuterBlanks()
{
    RecordTable t;
    fillDefaults(t);
    // The two blanks at each end are lost in the round trip. The percent signs and "%(x)s" must
    // come back as typed, since nothing is substituted in a value.
    t.QuilletInformationRec.setValue(QStringLiteral("ProjectName"), QStringLiteral("  100% done %(x)s  "));
    t.QuilletInformationRec.setValue(QStringLiteral("ClientName"), QStringLiteral("กรมชลประทาน"));
    readWriteIniFile(m_path, t).writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec,
                                                   std::nullopt, t.QuilletSectionOptionsRec);
    RecordTable back;
    readWriteIniFile(m_path, back).readConfiguration();
    QCOMPARE(back.QuilletInformationRec.text(QStringLiteral("ProjectName")), QStringLiteral("100% done %(x)s"));
    QCOMPARE(back.QuilletInformationRec.text(QStringLiteral("ClientName")), QStringLiteral("กรมชลประทาน"));
}

void TestIni::continuationLinesRoundTrip()
{
    RecordTable t;
    fillDefaults(t);
    t.QuilletInformationRec.setValue(QStringLiteral("DrawingTitle"), QStringLiteral("Line one\nLine two\n\nLine four"));
    // A carriage return ends a line on reading: written raw it would break the file.
    t.QuilletInformationRec.setValue(QStringLiteral("ClientName"), QStringLiteral("A\rB\r\nC"));
    readWriteIniFile(m_path, t).writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec,
                                                   std::nullopt, t.QuilletSectionOptionsRec);
    // Each further line of a value is indented with a tab, which marks it as a continuation. The
    // empty line becomes a lone tab, so it stays part of the value.
    QVERIFY(readBytes(m_path).contains("drawingtitle = Line one\n\tLine two\n\t\n\tLine four\n"));
    // A lone carriage return and a carriage return with line feed each count as one line break.
    // The text therefore reads back as "A\nB\nC" and not with its original line ends.
    QVERIFY(readBytes(m_path).contains("clientname = A\n\tB\n\tC\n"));
    RecordTable back;
    readWriteIniFile(m_path, back).readConfiguration();
    QCOMPARE(back.QuilletInformationRec.text(QStringLiteral("DrawingTitle")),
             QStringLiteral("Line one\nLine two\n\nLine four"));
    QCOMPARE(back.QuilletInformationRec.text(QStringLiteral("ClientName")), QStringLiteral("A\nB\nC"));

    // A line indented deeper than its key continues it, also after an empty line.
    IniFile ini;
    ini.read(QStringLiteral("[S]\n  key = a\n    b\n\n    c\n  other = d\n"));
    // The key stands two blanks in and its continuation lines four, so "b" and "c" belong to it,
    // while "other" at two blanks starts a new key. The lookup in capitals also shows that get
    // ignores the case of keys.
    QCOMPARE(ini.get(QStringLiteral("S"), QStringLiteral("KEY")), QStringLiteral("a\nb\n\nc"));
    QCOMPARE(ini.get(QStringLiteral("S"), QStringLiteral("other")), QStringLiteral("d"));
}

void TestIni::unknownSectionKeptCommentsDropped()
{
    const QString source = QStringLiteral(QUILLET_TEST_DATA_DIR "/files/settings_extra.ini");
    QVERIFY(QFile::copy(source, m_path));
    RecordTable t;
    fillDefaults(t);
    readWriteIniFile ini(m_path, t);
    const auto config = ini.readConfiguration();
    QCOMPARE(t.PaperSizeRec.integer(QStringLiteral("Size")), 3);
    QCOMPARE(t.PaperSizeRec.real(QStringLiteral("Height")), 396.5);
    // No project record comes from this file, so the ProjectInformation section written next gets
    // its values from the defaults filled in above.
    QVERIFY(!config.projinfo);
    ini.writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec, std::nullopt, t.QuilletSectionOptionsRec);

    const QString written = QString::fromUtf8(readBytes(m_path));
    // The Viewer section, which no record stands for, keeps its key and its place at the top. A
    // real is written with a decimal point even when whole, so the width comes out as 570.0.
    QVERIFY(written.startsWith(QStringLiteral("[Viewer]\nzoom = 3\n\n[PaperSize]\nsize = 3\nwidth = 570.0\nheight = 396.5\n\n[ProjectInformation]\n")));
    // The whole text is searched, which works only as long as no default value holds one of these
    // two signs itself.
    QVERIFY(!written.contains(QLatin1Char('#')));
    QVERIFY(!written.contains(QLatin1Char(';')));
    IniFile check;
    check.read(written);
    // Sections already in the file keep their order, and ProjectInformation follows them as it was
    // not there to be read.
    QCOMPARE(check.sections(), (QStringList{"Viewer", "PaperSize", "ProjectInformation", "SectionOptions"}));
}

void TestIni::byteOrderMarkAccepted()
{
    // The three leading bytes are the UTF-8 byte order mark. If they were left on the first line,
    // it would no longer start with a bracket. The line ends are carriage return and line feed,
    // which must not cling to the numbers.
    QVERIFY(writeBytes(m_path, "\xEF\xBB\xBF[PaperSize]\r\nsize = 1\r\nwidth = 1165\r\nheight = 817\r\n"));
    RecordTable t;
    QVERIFY(readWriteIniFile(m_path, t).readConfiguration().papersize);
    QCOMPARE(t.PaperSizeRec.integer(QStringLiteral("Size")), 1);
    QCOMPARE(t.PaperSizeRec.real(QStringLiteral("Height")), 817.0);
}

void TestIni::malformedTextRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("key before any section") << QByteArray("size = 2\n[PaperSize]\n");
    QTest::newRow("line without a sign") << QByteArray("[PaperSize]\nsize 2\n");
    // The two parts have different keys and could be merged, but a repeated section is refused all
    // the same.
    QTest::newRow("section twice") << QByteArray("[PaperSize]\nsize = 2\n[PaperSize]\nwidth = 1\n");
    // Keys are compared without regard to case, so "Size" repeats "size".
    QTest::newRow("key twice, other case") << QByteArray("[PaperSize]\nsize = 2\nSize = 3\n");
    QTest::newRow("empty key") << QByteArray("[PaperSize]\n = 2\n");
    // Many sections and keys read in linear time; a repeat far down is still found.
    QByteArray manySections;
    QByteArray manyKeys = "[PaperSize]\n";
    // The names run up to S19999 and k19999, so the rows below repeat the very last one, the key
    // in the other case. Comparing each new name with all earlier ones would take about 200
    // million steps for each list.
    for (int i = 0; i < 20000; ++i) {
        manySections += "[S" + QByteArray::number(i) + "]\n";
        manyKeys += "k" + QByteArray::number(i) + " = 1\n";
    }
    QTest::newRow("section twice after many") << manySections + "[S19999]\n[PaperSize]\nsize = 2\n";
    QTest::newRow("key twice after many") << manyKeys + "K19999 = 2\nsize = 2\n";
}

void TestIni::malformedTextRefused()
{
    QFETCH(QByteArray, text);
    // The added lines supply the other two PaperSize keys, so that the fault in the row is what
    // stops the reading and not a missing width or height.
    QVERIFY(writeBytes(m_path, text + "width = 1\nheight = 2\n"));
    RecordTable t;
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, readWriteIniFile(m_path, t).readConfiguration());
    // The text is refused as a whole before any record is filled, even when a good size line comes
    // before the bad one.
    QVERIFY(!t.PaperSizeRec.has(QStringLiteral("Size")));
}

void TestIni::longMalformedLineQuotedShort_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("quoted");
    // Ten digits repeated 200000 times make a line of two million characters.
    const QByteArray digits = QByteArray("0123456789").repeated(200000);
    QTest::newRow("line of digits") << "[PaperSize]\n" + digits + "\n" << QString::fromLatin1(digits.left(80)) + "...";
    // The quote covers the whole line with its opening bracket, so the bracket and 79 digits make
    // up the eighty characters.
    QTest::newRow("long section twice") << "[" + digits + "]\n[" + digits + "]\n" << "[" + QString::fromLatin1(digits.left(79)) + "...";
    // Eighty characters, not UTF-16 units: no pair is cut in half.
    const QString thai = QString(100, QChar(0x0E01));
    // This character lies outside the basic plane and takes two UTF-16 units. Eighty of them are
    // 160 units, hence left(160) below, while each Thai letter is a single unit.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100);
    QTest::newRow("Thai") << "[PaperSize]\n" + thai.toUtf8() + "\n" << thai.left(80) + "...";
    QTest::newRow("pairs") << "[PaperSize]\n" + emoji.toUtf8() + "\n" << emoji.left(160) + "...";
    // A line within the limit is quoted in full and gets no dots.
    QTest::newRow("short line whole") << QByteArray("[PaperSize]\nsize 2\n") << QStringLiteral("size 2");
}

// A damaged file can hold a line of any length; the message quotes its start only.
void TestIni::longMalformedLineQuotedShort()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, quoted);
    QVERIFY(writeBytes(m_path, text));
    RecordTable t;
    // The exception is caught by hand because its message is examined, which a check for the type
    // alone would not allow.
    try {
        readWriteIniFile(m_path, t).readConfiguration();
        QFAIL("no InvalidValueError");
    } catch (const InvalidValueError &e) {
        // Only the first 300 units go into the failure report, so a message that did quote the
        // whole line would not flood the log.
        QVERIFY2(e.message().endsWith(QStringLiteral(": ") + quoted), qPrintable(e.message().left(300)));
        // The longest quote expected here is 163 units, the 160 of the pairs and three dots. The
        // rest of the limit is for the words in front of it.
        QVERIFY(e.message().size() < 400);
    }
}

void TestIni::missingKeyIsAnError()
{
    QVERIFY(writeBytes(m_path, "[PaperSize]\nsize = 2\nwidth = 817\n"));
    RecordTable t;
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, readWriteIniFile(m_path, t).readConfiguration());
    // Unlike malformed text, a missing key is noticed while the record is being filled: the size
    // read before the missing height stays in the table. A caller that catches the error must not
    // take the record for untouched.
    QCOMPARE(t.PaperSizeRec.integer(QStringLiteral("Size")), 2);
}

void TestIni::numberWithNoValueNeverWritten()
{
    // An XML file with an unknown paper name leaves Size with no value; "size = None"
    // would make the next start fail.
    RecordTable t;
    fillDefaults(t);
    QVERIFY(writeBytes(m_path, "[PaperSize]\nsize = 3\nwidth = 570\nheight = 396\n"));
    readWriteIniFile ini(m_path, t);
    ini.readConfiguration();
    t.PaperSizeRec.setValue(QStringLiteral("Size"), QVariant());
    t.PaperSizeRec.setValue(QStringLiteral("Width"), 600.5);
    ini.writeConfiguration(t.PaperSizeRec, t.QuilletInformationRec, std::nullopt, t.QuilletSectionOptionsRec);
    // The size comes from the earlier reading and not from the defaults, where it is 2. The width
    // does have a value, so the new 600.5 is written.
    QVERIFY(readBytes(m_path).startsWith("[PaperSize]\nsize = 3\nwidth = 600.5\n"));
    RecordTable back;
    QVERIFY(readWriteIniFile(m_path, back).readConfiguration().papersize);
    QCOMPARE(back.PaperSizeRec.integer(QStringLiteral("Size")), 3);

    // With no value read before, nothing is written and the old file stays.
    const QByteArray old = "kept as it was\n";
    // The table still has its empty Size, and this time a new object that has read nothing does
    // the writing. The refusal must come before the file is touched, or the old bytes would be
    // lost.
    QVERIFY(writeBytes(m_path, old));
    QVERIFY_THROWS_EXCEPTION(MissingFieldError,
                             readWriteIniFile(m_path, t).writeConfiguration(
                                 t.PaperSizeRec, t.QuilletInformationRec, std::nullopt,
                                 t.QuilletSectionOptionsRec));
    QCOMPARE(readBytes(m_path), old);
}

void TestIni::notUtf8IsAnError()
{
    // The two bytes begin a three-byte UTF-8 character, but a line break follows in place of the
    // third. Reading must stop with DecodeError and not put a replacement character into the
    // project name.
    QVERIFY(writeBytes(m_path, "[ProjectInformation]\nprojectname = \xE0\xB8\n"));
    RecordTable t;
    QVERIFY_THROWS_EXCEPTION(DecodeError, readWriteIniFile(m_path, t).readConfiguration());
}

// Builds a main function with a plain core application, so the tests run without a display. The
// class is declared in a source file and not in a header, which is why the generated moc code is
// included at the end.
QTEST_GUILESS_MAIN(TestIni)
#include "tst_inifile.moc"
