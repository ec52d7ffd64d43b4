/*
 * Runs ProcessXSTextFile on whole files and checks what it gives for each layout index. A reader
 * is built from a path and an index; mainProcess() then returns the sections, returns no value
 * when nothing in the file fits, or throws when the file, the index or a number is bad. Afterwards
 * the same reader answers for its sections, points and failed line. Inputs are fixtures or files
 * written to one temporary directory, and describe() and normalise() bring results and
 * expectations to one text form. CapturedLines holds back what the reader prints meanwhile.
 */
#include "import/compilexsfile.h"
#include "base/errors.h"
#include "common/importformats.h"
#include "base/numtext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "capturedlines.h"
#include "testfiles.h"

class TestTextFileReader : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this slot before the others, and if it fails none of them run, so the tests can
    // rely on the directory being there.
    void initTestCase();
    void layoutFixtures_data();
    void layoutFixtures();
    void examplesReadWithTheirLayout_data();
    void examplesReadWithTheirLayout();
    void nothingFits_data();
    void nothingFits();
    void badNumberEndsTheRead_data();
    void badNumberEndsTheRead();
    void unreadableFiles();
    void hecRasIndexIsNotFound();
    void lineEnds_data();
    void lineEnds();
    void largeFilesReadInParts_data();
    void largeFilesReadInParts();
    void wholeFileErrorsComeFirst();
    void stationTexts_data();
    void stationTexts();
    void groupingByExactStation();
    void directionSignCarriesBetweenLines();
    void checkLines();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Shared by all tests and rows and removed with the test object. A file name used twice means
    // the earlier content is replaced.
    QTemporaryDir m_dir;
};

namespace {

QString fixture(const QString &name)
{
    // The macro has to expand to a string literal, because it is joined to "/import/" at compile
    // time.
    return QStringLiteral(QUILLET_TEST_DATA_DIR "/import/") + name;
}

// "name:o,e;o,e|name:..." — every point's station is the value its section name reads.
QString describe(const QList<SectionLine> &sections)
{
    QStringList parts;
    for (const SectionLine &section : sections) {
        QStringList points;
        for (const SectionPoint &point : section.sectionPoints()) {
            // A wrong point is reported through the returned text, which then cannot equal the
            // expected one, so the failure message names the section. The exact comparison also
            // demands that the section name reads back to the very same double as the station.
            if (point.size() != 3 || point.at(2) != numtext::parseFloat(section.sectionName()))
                return QStringLiteral("bad point in ") + section.sectionName();
            points.append(numtext::repr(point.at(0)) + u',' + numtext::repr(point.at(1)));
        }
        parts.append(section.sectionName() + u':' + points.join(u';'));
    }
    return parts.join(u'|');
}

// The expected text written with plain numbers, normalised through the same repr.
QString normalise(const QString &expected)
{
    QStringList parts;
    for (const QString &section : expected.split(u'|')) {
        // The name is kept as written, so expectations must already use the printed form, "550.0"
        // and not "550". Only offsets and heights may be written freely: "0" and "-1.60" become
        // "0.0" and "-1.6".
        const QString name = section.section(u':', 0, 0);
        QStringList points;
        for (const QString &point : section.section(u':', 1).split(u';')) {
            const QStringList values = point.split(u',');
            points.append(numtext::repr(numtext::parseFloat(values.at(0))) + u','
                          + numtext::repr(numtext::parseFloat(values.at(1))));
        }
        parts.append(name + u':' + points.join(u';'));
    }
    return parts.join(u'|');
}

std::optional<QList<SectionLine>> readQuietly(const QString &path, int index)
{
    // The reader ends with this call, so a test that also needs points() or failedLine() has to
    // build its own. Exceptions pass through to the caller.
    ProcessXSTextFile reader(path, index);
    // Must exist before mainProcess() runs, since it is during that call that the reader prints
    // its sections.
    const CapturedLines quiet;
    return reader.mainProcess();
}

} // namespace

QString TestTextFileReader::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    // QVERIFY cannot be used here: on failure it returns without a value, which a function
    // returning QString does not allow. A failed write therefore ends the whole program.
    if (!testfiles::writeBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestTextFileReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestTextFileReader::layoutFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // The index column is the position in KNOWNFORMATS(), repeated at the start of the row name.
    // Sections and points are expected in file order, not sorted: a later row has 50, then -50,
    // then 0.
    QTest::newRow("0 Arial Services Kork") << "arial_services_kork.txt" << 0 << "0.0:-100,11.168076;0,11.268076";
    QTest::newRow("1 Adot Serif") << "adot_serif.txt" << 1
                                  << "0.0:-10,11.17;-97.29,11.16;-90.24,11.12|550.0:-50,-1.69;0,-1.58";
    QTest::newRow("2 Civilcad") << "civilcad_ascii_xsec.txt" << 2 << "550.0:-50,-1.6883549;0,-1.580957";
    QTest::newRow("3 Cooper Eng") << "cooper_eng.txt" << 3 << "550.0:-50,-1.69;0,-1.58;50,-1.63";
    // All offsets of the first section are negative, so it gains no point at 0.
    QTest::newRow("4 Deginetic") << "deginetic.txt" << 4
                                 << "550.0:-50,-1.69;-45.2,-1.66;-32.24,-1.6;-29.74,-1.59;-8.11,-1.56;-2.41,-1.58"
                                    "|578.0:-50,-1.5";
    // The station is written with a plus in this layout, so 100+00.000 is expected as 10000.0.
    QTest::newRow("5 Geodimeter") << "geodimeter.txt" << 5 << "10000.0:-40.75,10.86;0,10.9;12.5,11";
    QTest::newRow("5 Geodimeter, a character outside the BMP is one column")
        << "geodimeter_wide_char.txt" << 5 << "10000.0:-40.75,10.86";
    QTest::newRow("6 HydroNav") << "hydronav.txt" << 6 << "0.0:-35,3.62;-25.19,3.69;0,-0.94;1.64,-1.02";
    QTest::newRow("7 Illinois") << "illinois_dot.txt" << 7
                                << "550.0:-50,-1.7;-45.2,-1.7;-32.2,-1.6;-29.7,-1.6;0,-1.6;7.2,-1.6";
    QTest::newRow("8 Intra") << "intra.txt" << 8 << "550.0:-50,-1.688;0,-1.6";
    QTest::newRow("9 Iowa") << "iowa_dot.txt" << 9 << "550.0:-50,-1.69;-45.2,-1.66;0,-1.58";
    QTest::newRow("10 Jones & Demille") << "jones_demille.txt" << 10
                                        << "550.0:-50,-1.688355;-45.2,-1.6562326;0,-1.580957";
    QTest::newRow("11 Kbm") << "kbm.txt" << 11 << "550.0:-50,-1.68835;0,-1.58096";
    QTest::newRow("12 Markhurd") << "markhurd.txt" << 12 << "10000.0:-250,9.6892;-246.4,9.8351;0,10.287";
    QTest::newRow("13 Moss") << "moss.txt" << 13 << "600.0:-21.925724320587,-1.5488057643332;0,-1.5";
    QTest::newRow("14 MossGenio") << "mossgenio.txt" << 14
                                  << "550.0:-50,-1.688;-45.202,-1.656;-32.24,-1.6;-29.741,-1.594;"
                                     "-8.11,-1.559;0,-1.581;30.91,-1.615;50,-1.632";
    QTest::newRow("15 North Dakota") << "north_dakota_dot.txt" << 15
                                     << "550.0:-50,-1.6884;-45.2016,-1.6562;-32.2401,-1.5999;-29.7409,-1.5936;"
                                        "0,-1.581;50,-1.6324";
    QTest::newRow("16 Ragan Smith") << "ragan_smith.txt" << 16
                                    << "10000.0:-250,9.7;-246.4,9.8;-241.6,10.3;-238.7,10.3;-227.1,10.8;0,11.2;250,12.2";
    QTest::newRow("17 Rds") << "rds.txt" << 17 << "550.0:50,-1.63;-50,-1.69;0,-1.58";
    QTest::newRow("18 Roadcalc") << "roadcalc_itf.txt" << 18 << "550.0:-50,-1.69;0,-1.58;50,-1.63";
    QTest::newRow("19 Station-Offset CRLF") << "station_offset_crlf.txt" << 19 << "600.0:-50,-1.21933;0,-1.2;50,-1.3";
    QTest::newRow("20 Wild Cip Grid") << "wild_cip_grid.txt" << 20 << "600.0:0,-1.4377169672145;-50,-1.6883549288179";
    QTest::newRow("21 WSPro") << "wspro.txt" << 21
                              << "550.0:-50,-1.688;-45.2016,-1.656;-32.2401,-1.6;-29.7409,-1.594"
                                 "|578.0:-10,-1.5;0,-1.4;10,-1.45;20,-1.48";
    QTest::newRow("22 TerraModel 4d") << "terramodel_4d.txt" << 22 << "0.0:-20,534.266;-18.153,535.1224;0,535.5";
    QTest::newRow("23 TerraModel 3d") << "terramodel_3d.txt" << 23 << "3450.0:-100,315.231;-98.204,315;0,316";
    QTest::newRow("24 Dotsoft") << "dotsoft_mapworks.txt" << 24 << "0.0:-50.0000000000133,-4.07235977078744;0,-4";
}

void TestTextFileReader::layoutFixtures()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(QString, expected);
    ProcessXSTextFile reader(fixture(file), index);
    const CapturedLines quiet;
    const auto sections = reader.mainProcess();
    // Has to come before the dereference below, because reading an empty optional is undefined.
    QVERIFY(sections.has_value());
    QCOMPARE(describe(*sections), normalise(expected));
    // The reader must keep the same sections it returned, since callers may use either.
    QCOMPARE(describe(reader.sectionLines()), describe(*sections));
    QCOMPARE(reader.importedformat().ImportName, resources::KNOWNFORMATS().at(index));
}

void TestTextFileReader::examplesReadWithTheirLayout_data()
{
    QTest::addColumn<int>("index");
    // The loop stops before the HEC-RAS index, for which the reader finds nothing, as a later test
    // shows. Every layout before it needs an example.
    for (int i = 0; i < resources::HecRasFormatIndex; ++i)
        QTest::newRow(qPrintable(resources::KNOWNFORMATS().at(i))) << i;
}

void TestTextFileReader::examplesReadWithTheirLayout()
{
    QFETCH(int, index);
    // Only the first example of a layout is read. The check is loose on purpose of scope: some
    // sections, each with points, without comparing values.
    const QString path = writeFile(QStringLiteral("example%1.txt").arg(index),
                                   resources::EXAMPLES().at(index).first().toUtf8());
    const auto sections = readQuietly(path, index);
    QVERIFY(sections.has_value());
    QVERIFY(!sections->isEmpty());
    for (const SectionLine &section : *sections)
        QVERIFY(!section.sectionPoints().isEmpty());
}

void TestTextFileReader::nothingFits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    // One file is tried with several kinds of layout, since each kind matches lines in its own way
    // and each has to end without a result.
    QTest::newRow("one point a line") << "no_line_fits.txt" << 8;
    QTest::newRow("fixed one point") << "no_line_fits.txt" << 2;
    QTest::newRow("many points a line") << "no_line_fits.txt" << 7;
    QTest::newRow("fixed many points") << "no_line_fits.txt" << 1;
    QTest::newRow("group") << "no_line_fits.txt" << 4;
    QTest::newRow("group with markers") << "no_line_fits.txt" << 23;
    // This file is good for its own layout, index 3; under index 6 no line is left to give a
    // point.
    QTest::newRow("header swallows all") << "cooper_eng.txt" << 6;
}

void TestTextFileReader::nothingFits()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    ProcessXSTextFile reader(fixture(file), index);
    const CapturedLines quiet;
    // Lines that fit no pattern are not an error: the result is an optional without a value, and
    // nothing is thrown.
    QVERIFY(!reader.mainProcess().has_value());
    QVERIFY(reader.sectionLines().isEmpty());
}

// The read stops at the first bad number and keeps that line (counted from 1, header
// lines included, without its line break) for the message.
void TestTextFileReader::badNumberEndsTheRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const QByteArray intra = testfiles::readBytes(fixture("bad_number_intra.txt"));
    QTest::newRow("Intra") << intra << 8 << 2 << "550.0000 abc -40.00";
    // The header counts, so the bad line is number 3, and the text is expected without its CR LF.
    QTest::newRow("Intra, CR LF, after a header line")
        << QByteArray("Intra export\r\n550.0000 -1.688 -50.00\r\n550.0000 abc -40.00\r\n") << 8 << 3
        << "550.0000 abc -40.00";
    // The same bytes as the first row, but cut at fixed columns: the line that was good for index
    // 8 already fails here, so the number is 1 and not 2.
    QTest::newRow("Jones fixed field cuts a number") << intra << 10 << 1 << "550.0000 -1.688 -50.00";
    QTest::newRow("Cooper Eng groups") << testfiles::readBytes(fixture("bad_number_cooper.txt")) << 3 << 2
                                       << "abc,     -1.69";
    QTest::newRow("Illinois, many points a line")
        << QByteArray("550.00   -500   -17   -452   -17\n550.00      0   -16     7x2   -16\n") << 7 << 2
        << "550.00      0   -16     7x2   -16";
    // The blank second line is counted too, which makes the unended last line number 4.
    QTest::newRow("Station-Offset, last line without a break")
        << QByteArray("1000.0,-5.0,10.0\n\n1000.0,2.0,10.5\n1000.0,2.0,1e") << 19 << 4 << "1000.0,2.0,1e";
}

void TestTextFileReader::badNumberEndsTheRead()
{
    QFETCH(QByteArray, content);
    QFETCH(int, index);
    QFETCH(int, line);
    QFETCH(QString, text);
    ProcessXSTextFile reader(writeFile(QStringLiteral("bad_number.txt"), content), index);
    const CapturedLines quiet;
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, reader.mainProcess());
    // Nothing partial may remain: good lines that came before the bad one leave neither sections
    // nor points behind.
    QVERIFY(reader.sectionLines().isEmpty());
    QVERIFY(reader.points().isEmpty());
    QVERIFY(reader.failedLine().has_value());
    QCOMPARE(reader.failedLine()->number, line);
    QCOMPARE(reader.failedLine()->text, text);
}

void TestTextFileReader::unreadableFiles()
{
    ProcessXSTextFile missing(m_dir.filePath("missing.txt"), 8);
    QVERIFY_THROWS_EXCEPTION(FileError, missing.mainProcess());
    ProcessXSTextFile notUtf8(fixture("not_utf8.txt"), 8);
    QVERIFY_THROWS_EXCEPTION(DecodeError, notUtf8.mainProcess());
    // One past the last valid index, the nearest value that has to be refused. A bad index throws,
    // unlike the HEC-RAS index, which is in range and merely finds nothing.
    ProcessXSTextFile badIndex(fixture("intra.txt"), resources::NumKnownFormats);
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, badIndex.mainProcess());
    ProcessXSTextFile negativeIndex(fixture("intra.txt"), -1);
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, negativeIndex.mainProcess());
    const QString empty = writeFile("empty.txt", QByteArray());
    // An empty file can be read, so it gives no value rather than an exception.
    QVERIFY(!readQuietly(empty, 19).has_value());
}

void TestTextFileReader::hecRasIndexIsNotFound()
{
    ProcessXSTextFile reader(fixture("intra.txt"), resources::HecRasFormatIndex);
    const CapturedLines printed;
    QVERIFY(!reader.mainProcess().has_value());
    QCOMPARE(printed.lines(), QStringList{">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> Not found >>>>>>>>>>>>"});
}

void TestTextFileReader::lineEnds_data()
{
    QTest::addColumn<QByteArray>("newline");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

// The fixed-width field that reaches the line end sees one "\n", whatever the file uses.
void TestTextFileReader::lineEnds()
{
    QFETCH(QByteArray, newline);
    // The fields are cut by column without separators: "550.000000", "-50.000000" and "-1.6883549"
    // take ten characters each. On the second line the last field has only "-1.58" before the
    // break, and the third line ends with the file, so short last fields must read in both cases.
    const QByteArray text = "550.000000-50.000000-1.6883549" + newline + "550.0000000.00000000-1.58" + newline
                            + "578.000000-50.000000-1.5";
    const auto sections = readQuietly(writeFile("ends.txt", text), 2);
    QVERIFY(sections.has_value());
    QCOMPARE(describe(*sections), normalise("550.0:-50,-1.6883549;0,-1.58|578.0:-50,-1.5"));

    // Delimited lines: a break ends the last token, and blank lines hold none.
    const QByteArray delimited = "550,-50,1" + newline + newline + " 550 , 0 ,2 " + newline + "578,-50,3";
    const auto read = readQuietly(writeFile("delimited.txt", delimited), 19);
    QVERIFY(read.has_value());
    QCOMPARE(describe(*read), normalise("550.0:-50,1;0,2|578.0:-50,3"));
}

void TestTextFileReader::largeFilesReadInParts_data()
{
    QTest::addColumn<QByteArray>("newline");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

// A plain ASCII file is read in parts of 64 KiB: lines that cross the end of a part
// give what the whole text gives. A non-ASCII line that fits no pattern sends the
// same lines through the reading of the whole text.
void TestTextFileReader::largeFilesReadInParts()
{
    QFETCH(QByteArray, newline);
    constexpr int partSize = 64 * 1024;
    // Offsets of three characters, on both sides of the centre line: -11 to -49, +11 to +49.
    const auto offset = [](int line) { return line % 40 < 20 ? -11 - 2 * (line % 40) : 11 + 2 * (line % 40 - 20); };
    // Forty lines share a station, and every line has the same length: the plus sign makes up for
    // the missing minus, and stations stay at four digits and heights at three. The padding
    // computed below depends on this.
    QByteArray lines;
    int count = 0;
    for (; lines.size() < 3 * partSize; ++count) {
        const int value = offset(count);
        lines += (numtext::integer(1000 + count / 40) + (value > 0 ? QStringLiteral(",+") : QStringLiteral(","))
                  + numtext::integer(value) + u',' + numtext::integer(100 + count % 7))
                     .toLatin1()
                 + newline;
    }
    // Every line is as long: a first line of one token, which fits no pattern, moves a
    // break onto the last byte of the first part (for CR LF, its CR).
    const qsizetype lineSize = lines.indexOf(newline) + newline.size();
    // Traced for LF: a line takes 13 bytes and 65535 % 13 = 2, so a first line of two characters
    // puts a break at 2 + 5041 * 13 = 65535. For CR LF it is 14 bytes and a padding of 1, which
    // leaves the CR in the first part and its LF in the next.
    const qsizetype breakAt = partSize - 1;
    // A remainder of 0 would make the first line blank instead of one token, so a whole line
    // length is used; the breaks fall on the same bytes.
    const qsizetype padding = breakAt % lineSize == 0 ? lineSize : breakAt % lineSize;
    const QByteArray ascii = QByteArray(padding, 'x') + newline + lines;
    // Guards the arithmetic above: if the line format changes, the test stops here rather than
    // passing without a break at the edge.
    QCOMPARE(ascii.at(breakAt), newline.at(0));

    ProcessXSTextFile reader(writeFile(QStringLiteral("large.txt"), ascii), 19);
    std::optional<QList<SectionLine>> sections;
    {
        // The block ends this capture before readQuietly starts its own; the reader itself lives
        // on because its points are checked below.
        const CapturedLines quiet;
        sections = reader.mainProcess();
    }
    // The added bytes form a last line without a break. It fits no pattern, so it adds no point
    // and both readings must agree.
    const auto whole = readQuietly(writeFile(QStringLiteral("large_thai.txt"), ascii + "\xe0\xb8\x81"), 19);
    QVERIFY(sections.has_value());
    QVERIFY(whole.has_value());
    // Rounds up, because the last station may have fewer than forty lines: 15124 lines give 379
    // sections.
    QCOMPARE(sections->size(), (count + 39) / 40);
    QCOMPARE(describe(*sections), describe(*whole));
    // The points in file order, without the centre-line points the sections gained.
    const SectionPoints &points = reader.points();
    QCOMPARE(points.size(), count);
    QCOMPARE(points.first(), SectionPoint({-11.0, 100.0, 1000.0}));
    const int last = count - 1;
    QCOMPARE(points.last(), SectionPoint({double(offset(last)), 100.0 + last % 7, 1000.0 + last / 40}));
    // Forty points from the file and one added at 0, since the offsets nearest to the centre are
    // -11 and +11.
    QCOMPARE(sections->first().sectionPoints().size(), 41);
}

// A file is refused for what is wrong with it as a whole (not UTF-8) before a bad line
// far ahead of the undecodable byte; a bad line in a large ASCII file names its field.
void TestTextFileReader::wholeFileErrorsComeFirst()
{
    QByteArray lines;
    // More than one part of 64 KiB, so that the bad byte is not in the same part as the bad first
    // line.
    while (lines.size() < 100 * 1024)
        lines += "550,-5,1\n";
    ProcessXSTextFile notUtf8(writeFile(QStringLiteral("bad_then_latin1.txt"), "550,-5,x1\n" + lines + "\xff\n"), 19);
    try {
        const CapturedLines quiet;
        notUtf8.mainProcess();
        // QFAIL records the failure and returns; it does not throw, so the handler below cannot
        // swallow it.
        QFAIL("no error");
    } catch (const DecodeError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("is not UTF-8")), qPrintable(error.message()));
    }
    QVERIFY(notUtf8.sectionLines().isEmpty());
    // The bad first line met on the way is not the file's fault.
    QCOMPARE(notUtf8.failedLine().has_value(), false);

    ProcessXSTextFile badNumber(writeFile(QStringLiteral("bad_late.txt"), lines + "550,-5,x1\n"), 19);
    try {
        const CapturedLines quiet;
        badNumber.mainProcess();
        // Handlers are tried in order, so a DecodeError is caught here whatever type it derives
        // from and cannot pass as the expected error.
        QFAIL("no error");
    } catch (const DecodeError &) {
        QFAIL("not a decoding error");
    } catch (const InvalidValueError &error) {
        QCOMPARE(error.message(), QStringLiteral("could not convert string to float: 'x1'"));
    }
    QVERIFY(badNumber.sectionLines().isEmpty());
    QVERIFY(badNumber.points().isEmpty());
    QVERIFY(badNumber.failedLine().has_value());
    // Line numbers run on across the parts and do not start again at each: with 11378 good lines
    // before it, the bad one is 11379.
    QCOMPARE(badNumber.failedLine()->number, lines.count('\n') + 1);
    QCOMPARE(badNumber.failedLine()->text, QStringLiteral("550,-5,x1"));

    // A read that goes well leaves no failed line behind, even after one that failed.
    writeFile(QStringLiteral("bad_late.txt"), lines);
    {
        const CapturedLines quiet;
        QVERIFY(badNumber.mainProcess().has_value());
    }
    QCOMPARE(badNumber.failedLine().has_value(), false);
}

void TestTextFileReader::stationTexts_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("name");
    QTest::newRow("whole") << "100" << "100.0";
    QTest::newRow("fraction") << "550.25" << "550.25";
    QTest::newRow("negative") << "-50" << "-50.0";
    // The name is printed from the number, not copied from the file: the shortest digits that read
    // back to the same double, ".0" for whole values, and an exponent of at least two digits for
    // very large or small ones.
    QTest::newRow("large") << "1e16" << "1e+16";
    QTest::newRow("small") << "0.00001" << "1e-05";
    QTest::newRow("zero") << "0.000" << "0.0";
    QTest::newRow("shortest") << "0.30000000000000004" << "0.30000000000000004";
}

void TestTextFileReader::stationTexts()
{
    QFETCH(QString, station);
    QFETCH(QString, name);
    const auto sections = readQuietly(writeFile("station.txt", (station + ",-5,1\n").toUtf8()), 19);
    QVERIFY(sections.has_value());
    QCOMPARE(sections->size(), 1);
    QCOMPARE(sections->first().sectionName(), name);
}

void TestTextFileReader::groupingByExactStation()
{
    // 550 and 550.00 are the same number and form one section, which gains 0,2 halfway between its
    // two points. The station 600 ends that run, so the next 550 starts a new section, and
    // 550.0000001 is a station of its own because no tolerance is applied.
    const QByteArray text = "550,-5,1\n550.00,5,3\n600,-5,1\n550,-5,2\n550.0000001,-4,2\n";
    const auto sections = readQuietly(writeFile("runs.txt", text), 19);
    QVERIFY(sections.has_value());
    QCOMPARE(describe(*sections), normalise("550.0:-5,1;0,2;5,3|600.0:-5,1|550.0:-5,2|550.0000001:-4,2"));
}

// The side sign is a field of the reader: a Geodimeter line whose direction field
// holds another word keeps +1 and does not inherit the previous line's -1.
void TestTextFileReader::directionSignCarriesBetweenLines()
{
    // The last line lies at offset 0 itself, so no centre point is added between -40.75 and 30 and
    // the expected text holds just the three lines.
    const QByteArray text = "  100+00.000   100+00.000    40.750 LT      10.860UNCONTROLLED\n"
                            "  100+00.000   100+00.000    30.000 XX      10.500UNCONTROLLED\n"
                            "  100+00.000   100+00.000     0.000 RT      10.700UNCONTROLLED\n";
    const auto sections = readQuietly(writeFile("dir.txt", text), 5);
    QVERIFY(sections.has_value());
    QCOMPARE(describe(*sections), normalise("10000.0:-40.75,10.86;30,10.5;0,10.7"));
}

void TestTextFileReader::checkLines()
{
    ProcessXSTextFile reader(fixture("intra.txt"), 8);
    const CapturedLines printed;
    QVERIFY(reader.mainProcess().has_value());
    // Compared as bytes, so the spacing, the two blanks after each equals sign and the plain "\n"
    // line ends are all fixed by this test.
    QCOMPARE(printed.bytes(), QByteArray(">>>>>>>>>>>>>>>>>> section name =  550.0\n"
                                         "<<<<<<<<<<<<<<<<<< points =  [[-50.0, -1.688, 550.0], [0.0, -1.6, 550.0]]\n"));
}

// Needs no display. The include below brings in the moc code for the class defined in this file.
QTEST_GUILESS_MAIN(TestTextFileReader)
#include "tst_textfilereader.moc"
