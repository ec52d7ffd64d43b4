/*
 * Checks how ParseHecRasFile turns a HEC-RAS text export into stations, cut lines, surface lines
 * and section points. Most tests assemble a small export from the byte blocks below, change one
 * detail, store it with write() and construct a reader on the path; the constructor does the
 * reading, so errors are expected from the construction itself. Three outcomes are kept apart:
 * WrongFormatXSError for a missing marker, InvalidValueError for a bad field, and success() false
 * when a cut point finds no surface point. The static matching function is also called directly
 * with hand-made lines, which needs no file.
 */
#include "base/errors.h"
#include "common/importformats.h"
#include "import/importhecras.h"
#include "base/numtext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "testfiles.h"

// Qt Test runs the private slots as tests, initTestCase() first, and calls a slot named with _data
// to supply the rows of the test with the same name. A new test must therefore stand among the
// slots, and a helper such as write() outside them.
class TestHecRas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsOneSection();
    void lineEnds_data();
    void lineEnds();
    void exampleText();
    void missingMarker_data();
    void missingMarker();
    void markersAreStrippedNotFolded();
    void unmatchedCutLineStopsTheWalk();
    void missingStationShiftsPairing();
    void badFields_data();
    void badFields();
    void stationTexts();
    void matchIsTextual();
    void nearNumbersMatchWhereTextMisses_data();
    void nearNumbersMatchWhereTextMisses();
    void markerLineClosesBlock_data();
    void markerLineClosesBlock();
    void exportLayout();
    void notUtf8AndMissingFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // Holds the files of all tests and is removed with its content when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

namespace {

// Everything before the first section. The two Endpoint lines become the two rows that
// streamcoors() returns, and the blank line at the end lets crossSection() blocks follow directly.
const QByteArray kHead = "HEC-RAS export\n"
                         "BEGIN HEADER:\n"
                         "  UNITS: Meters\n"
                         "END HEADER:\n"
                         "\n"
                         "BEGIN STREAM NETWORK:\n"
                         "   Endpoint: 500.0, 800.0, 1.0, 1\n"
                         "   Endpoint: 600.0, 900.0, 1.5, 2\n"
                         "\n"
                         "   REACH:\n"
                         "      CENTERLINE:\n"
                         "         500.0, 800.0\n"
                         "         600.0, 900.0\n"
                         "   END:\n"
                         "\n"
                         "END STREAM NETWORK:\n"
                         "\n"
                         "BEGIN CROSS-SECTIONS:\n"
                         "\n";

// One section block. The cut and surface texts bring their own final newline, so the newline added
// after each leaves an empty line that ends the block of points.
QByteArray crossSection(const QByteArray &station, const QByteArray &cut, const QByteArray &surface)
{
    QByteArray text = "CROSS-SECTION:\n";
    // Only a null array leaves the STATION line out; an empty but non-null one would still write
    // the line, with no number in it.
    if (!station.isNull())
        text += "   STATION: " + station + "\n";
    return text + "   CUT LINE:\n" + cut + "\n   SURFACE LINE:\n" + surface + "\nEND:\n\n";
}

// Three points on a straight line, 5 units apart: each step is 3 in x and 4 in y. The offsets
// expected from it are therefore easy to check by hand.
const QByteArray kCut = "      500.1234, 800.5678\n      503.1234, 804.5678\n      506.1234, 808.5678\n";
// The third and fifth points lie slightly off the cut points, as 503.1201 against 503.1234, so a
// match by equal text would miss them.
const QByteArray kSurface = "      500.1234, 800.5678, 12.00\n"
                                  "      501.6234, 802.5678, 11.00\n"
                                  "      503.1201, 804.5699, 10.00\n"
                                  "      504.6234, 806.5678, 11.50\n"
                                  "      506.1299, 808.5611, 12.50\n";
const QByteArray kTail = "END CROSS-SECTIONS:\n";

QByteArray oneSection()
{
    return kHead + crossSection("100", kCut, kSurface) + kTail;
}

} // namespace

QString TestHecRas::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    // QVERIFY can't be used here, since on failure it returns without a value and this function
    // returns a string. qFatal ends the whole run instead.
    if (!testfiles::writeBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestHecRas::initTestCase()
{
    // If this fails Qt Test runs none of the other tests, so they can rely on the directory.
    QVERIFY(m_dir.isValid());
}

void TestHecRas::readsOneSection()
{
    ParseHecRasFile reader(write("one.txt", oneSection()));
    QVERIFY(reader.success());
    QCOMPARE(reader.stations(), QStringList{"100"});
    QCOMPARE(reader.streamcoors().size(), 2);
    // The blank after the colon or comma stays in each field, so the expected texts start with
    // one. In a cut line the first field has none, because the indent of the line is gone before
    // it is split.
    QCOMPARE(reader.streamcoors().first(), QStringList({" 500.0", " 800.0", " 1.0", " 1"}));
    QCOMPARE(reader.cutlines().first().first(), QStringList({"500.1234", " 800.5678"}));
    const QMap<QString, int> matches =
        ParseHecRasFile::findMatchCutLineCoordinates(reader.cutlines().first(), reader.surfaces().first());
    // The values are indexes into the surface line. The default of -1 is needed because QMap would
    // otherwise give 0 for a missing key, which is also the index of the first point.
    QCOMPARE(matches.value("match_left", -1), 0);
    QCOMPARE(matches.value("match_center", -1), 2);
    QCOMPARE(matches.value("match_right", -1), 4);

    QCOMPARE(reader.sectionLines().size(), 1);
    const SectionLine &section = reader.sectionLines().first();
    QCOMPARE(section.sectionName(), QStringLiteral("100"));
    const SectionPoints &points = section.sectionPoints();
    QCOMPARE(points.size(), 5);
    // Offsets are distances from the middle cut point, negative before the matched centre. For the
    // second point the differences are -1.5 and -2, giving -2.5. The third differs by -0.0033 and
    // 0.0021, giving 0.0039: it is the plain distance, not the projection on the cut line, and it
    // is positive at the match itself.
    const double offsets[] = {-5.0, -2.5, 0.0039, 2.5, 4.9985};
    const double elevations[] = {12.0, 11.0, 10.0, 11.5, 12.5};
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(std::fabs(points.at(i).at(0) - offsets[i]) < 0.00005, qPrintable(numtext::repr(i)));
        QCOMPARE(points.at(i).at(1), elevations[i]);
        // Each point carries the station as a number in its third value.
        QCOMPARE(points.at(i).at(2), 100.0);
    }
    QVERIFY(points.at(2).at(0) > 0.0);
}

void TestHecRas::lineEnds_data()
{
    QTest::addColumn<QByteArray>("newline");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestHecRas::lineEnds()
{
    QFETCH(QByteArray, newline);
    QByteArray text = oneSection();
    // Changes every line end of the text, so the CR row holds no LF at all and the reader has to
    // split on CR alone.
    text.replace("\n", newline);
    ParseHecRasFile reader(write("ends.txt", text));
    QVERIFY(reader.success());
    QCOMPARE(reader.sectionLines().size(), 1);
    QCOMPARE(reader.sectionLines().first().sectionPoints().size(), 5);
    QCOMPARE(reader.streamcoors().size(), 2);
}

void TestHecRas::exampleText()
{
    const QByteArray example = resources::HEC_RAS().first().toUtf8();
    // The example text lacks the closing marker, so it is refused as it stands. The same text with
    // that marker appended is read below.
    QVERIFY_THROWS_EXCEPTION(WrongFormatXSError, ParseHecRasFile(write("example.txt", example)));

    ParseHecRasFile reader(write("example_closed.txt", example + "\n\nEND CROSS-SECTIONS:\n"));
    QVERIFY(reader.success());
    QCOMPARE(reader.stations(), QStringList({"0", "100"}));
    QCOMPARE(reader.streamcoors().size(), 8);
    QCOMPARE(reader.streamcoors().first(), QStringList({" 308645.41", " 8037666.89", " -9.95", " 1"}));
    QCOMPARE(reader.cutlines().size(), 2);
    QCOMPARE(reader.cutlines().at(0).size(), 3);
    QCOMPARE(reader.cutlines().at(1).size(), 3);
    QCOMPARE(reader.surfaces().size(), 2);
    QCOMPARE(reader.surfaces().at(0).size(), 39);
    QCOMPARE(reader.surfaces().at(1).size(), 50);
    QCOMPARE(reader.sectionLines().size(), 2);
    QCOMPARE(reader.sectionLines().at(1).sectionName(), QStringLiteral("100"));
    QCOMPARE(reader.sectionLines().at(0).sectionPoints().first().at(0) < 0.0, true);
}

void TestHecRas::missingMarker_data()
{
    QTest::addColumn<QByteArray>("marker");
    // Each row takes away one marker that the reader insists on.
    for (const char *marker : {"BEGIN HEADER:", "END HEADER:", "BEGIN STREAM NETWORK:", "CENTERLINE:",
                               "END STREAM NETWORK:", "BEGIN CROSS-SECTIONS:", "CROSS-SECTION:",
                               "END CROSS-SECTIONS:", "CUT LINE:"})
        QTest::newRow(marker) << QByteArray(marker);
    // An empty marker tells the test to write a file with no bytes.
    QTest::newRow("empty file") << QByteArray();
}

void TestHecRas::missingMarker()
{
    QFETCH(QByteArray, marker);
    QByteArray text = oneSection();
    // The empty row needs its own branch: with an empty marker the replacement below would search
    // for a bare newline and put REMARK at the end of every line.
    if (marker.isEmpty())
        text.clear();
    else
        text.replace(marker + "\n", "REMARK\n");
    const QString path = write("marker.txt", text);
    try {
        ParseHecRasFile reader(path);
        // Reached only when the constructor threw nothing. An exception of another type isn't
        // caught here and fails the test too.
        QFAIL("no format error");
    } catch (const WrongFormatXSError &error) {
        // The message must name the path exactly as it was passed to the reader.
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open file \"%1\" it doesn't appear to be a valid format of HEC-RAS.").arg(path));
    }
}

void TestHecRas::markersAreStrippedNotFolded()
{
    QByteArray padded = oneSection();
    // Blanks and tabs around a marker are accepted, while a change of case or a blank before the
    // colon, tried below, makes it unknown.
    padded.replace("END HEADER:\n", "  END HEADER: \t\n");
    ParseHecRasFile reader(write("padded.txt", padded));
    QVERIFY(reader.success());

    QByteArray lower = oneSection();
    lower.replace("END HEADER:\n", "end header:\n");
    QVERIFY_THROWS_EXCEPTION(WrongFormatXSError, ParseHecRasFile(write("lower.txt", lower)));
    QByteArray spaced = oneSection();
    spaced.replace("END HEADER:\n", "END HEADER :\n");
    QVERIFY_THROWS_EXCEPTION(WrongFormatXSError, ParseHecRasFile(write("spaced.txt", spaced)));
}

void TestHecRas::unmatchedCutLineStopsTheWalk()
{
    // Only the first cut point is moved far from the surface line; the other two would still
    // match.
    const QByteArray unmatched = "      900.1234, 100.5678\n      503.1234, 804.5678\n      506.1234, 808.5678\n";
    const QByteArray text = kHead + crossSection("100", kCut, kSurface)
                            + crossSection("200", unmatched, kSurface)
                            + crossSection("300", kCut, kSurface) + kTail;
    ParseHecRasFile reader(write("unmatched.txt", text));
    // No exception here: the failure shows only in success(). Section 100, built before the
    // failure, is kept, and section 300 is not built although its own data would match.
    QVERIFY(!reader.success());
    QCOMPARE(reader.sectionLines().size(), 1);
    QCOMPARE(reader.sectionLines().first().sectionName(), QStringLiteral("100"));
}

void TestHecRas::missingStationShiftsPairing()
{
    // The first block has no STATION line, so there are two cut lines but one station. Lists are
    // paired by position and the surplus cut line yields no section, yet success() stays true.
    // Both blocks hold the same points, so the check rests on counts and names.
    const QByteArray text = kHead + crossSection(QByteArray(), kCut, kSurface)
                            + crossSection("200", kCut, kSurface) + kTail;
    ParseHecRasFile reader(write("nostation.txt", text));
    QVERIFY(reader.success());
    QCOMPARE(reader.cutlines().size(), 2);
    QCOMPARE(reader.stations(), QStringList{"200"});
    QCOMPARE(reader.sectionLines().size(), 1);
    QCOMPARE(reader.sectionLines().first().sectionName(), QStringLiteral("200"));
}

void TestHecRas::badFields_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("cut line of two points") << QByteArray("      506.1234, 808.5678\n") << QByteArray();
    QTest::newRow("cut line of four points") << QByteArray("      506.1234, 808.5678\n")
                                             << QByteArray("      506.1234, 808.5678\n      507.1, 809.5\n");
    QTest::newRow("cut point of three fields") << QByteArray("      506.1234, 808.5678\n")
                                               << QByteArray("      506.1234, 808.5678, 1.0\n");
    QTest::newRow("surface point of two fields") << QByteArray("      501.6234, 802.5678, 11.00\n")
                                                 << QByteArray("      501.6234, 802.5678\n");
    QTest::newRow("endpoint of three fields") << QByteArray("Endpoint: 600.0, 900.0, 1.5, 2\n")
                                              << QByteArray("Endpoint: 600.0, 900.0, 1.5\n");
    QTest::newRow("endpoint of two colons") << QByteArray("Endpoint: 600.0, 900.0, 1.5, 2\n")
                                            << QByteArray("Endpoint: 600.0: 900.0, 1.5, 2\n");
    QTest::newRow("elevation not a number") << QByteArray("11.00\n") << QByteArray("eleven\n");
    // A station must be readable as a number, because it becomes the third value of the points.
    QTest::newRow("station not a number") << QByteArray("STATION: 100") << QByteArray("STATION: 12+50");
}

void TestHecRas::badFields()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray text = oneSection();
    // Guards the row itself: if the shared blocks change and the text is no longer found, the test
    // fails here and not with a misleading result later.
    QVERIFY(text.contains(from));
    text.replace(text.lastIndexOf(from), from.size(), to);
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, ParseHecRasFile(write("bad.txt", text)));
}

void TestHecRas::stationTexts()
{
    QByteArray text = oneSection();
    text.replace("STATION: 100", "STATION:   2.5e2  ");
    // Adds two lines that resemble a station, one with a blank before the colon and one with a
    // second colon. Neither may enter the list, or the pairing by position would shift.
    text.replace("   REACH:\n", "   REACH:\n STATION : 9\n A: STATION: 8\n");
    ParseHecRasFile reader(write("stations.txt", text));
    // The text is kept as written apart from the outer blanks, and its value, 250.0, goes into the
    // points.
    QCOMPARE(reader.stations(), QStringList{"2.5e2"});
    QCOMPARE(reader.sectionLines().first().sectionPoints().first().at(2), 250.0);
}

void TestHecRas::matchIsTextual()
{
    using Line = ParseHecRasFile::LineTexts;
    const Line cut{{"50.123", " 7.1"}, {"1", "2"}, {"abc", "def"}};
    const Line surface{{"150.9", " 7"}, {"x", "y"}};
    const QMap<QString, int> matches = ParseHecRasFile::findMatchCutLineCoordinates(cut, surface);
    // The cut texts lose their last three characters and must then occur anywhere in the surface
    // texts: "50.123" becomes "50.", found inside "150.9". Texts of three characters or fewer
    // become empty and match the first point, which gives 0 for centre and right.
    QCOMPARE(matches.value("match_left", -1), 0);
    QCOMPARE(matches.value("match_center", -1), 0);
    QCOMPARE(matches.value("match_right", -1), 0);

    const Line packed{{"500.1234", "800.5678", "1"}, {"503.1234", "804.5678", "1"}, {"506.1234", "808.5678", "1"}};
    // A cut line of two points is refused with an exception, not reported as a missing match.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, ParseHecRasFile::findMatchCutLineCoordinates(packed.mid(0, 2), packed));

    // The last three characters dropped are characters, not UTF-16 units: "1234\U0001F600" keeps "12".
    const Line wide{{QString::fromUtf8("1234\xF0\x9F\x98\x80"), "7"}, {"1", "2"}, {"abc", "def"}};
    const Line near{{"129", "7"}};
    // Dropping three UTF-16 units would leave "123", which "129" doesn't contain, so the match at
    // 0 proves whole characters are counted.
    QCOMPARE(ParseHecRasFile::findMatchCutLineCoordinates(wide, near).value("match_left", -1), 0);
}

void TestHecRas::nearNumbersMatchWhereTextMisses_data()
{
    // Cut points with more decimals than the surface points: the text test misses
    // where the rounding went up, and the first surface point within 0.01 in x and
    // in y answers.
    using Line = ParseHecRasFile::LineTexts;
    QTest::addColumn<Line>("cut");
    QTest::addColumn<Line>("surface");
    QTest::addColumn<QList<int>>("expected"); // left, centre, right; -1 for none
    // Points 1 and 2 have the same x and y, so an expected centre of 1 also shows that the first
    // of equal candidates is taken.
    const Line surface{{"500.12", "800.57", "1"}, {"503.20", "804.57", "1"}, {"503.20", "804.57", "2"},
                       {"506.12", "808.57", "1"}};
    const auto centre = [](const char *x, const char *y) {
        return Line{{"500.1234", "800.5678"}, {x, y}, {"506.1234", "808.5678"}};
    };
    // "503.1967" shortens to "503.1", which "503.20" doesn't contain. The numbers differ by 0.0033
    // in x and 0.0022 in y, so point 1 is found by value.
    QTest::newRow("rounded up in x") << centre("503.1967", "804.5678") << surface << QList<int>{0, 1, 3};
    QTest::newRow("rounded up in x and y") << centre("503.1967", "804.5698") << surface << QList<int>{0, 1, 3};
    QTest::newRow("0.01 away") << centre("503.1900", "804.5678") << surface << QList<int>{0, 1, 3};
    // Together with the row before it this fixes the limit: a gap of 0.01 still matches, 0.011
    // gives no match.
    QTest::newRow("0.011 away") << centre("503.1890", "804.5678") << surface << QList<int>{0, -1, 3};
    QTest::newRow("near in x only") << centre("503.1967", "804.5900") << surface << QList<int>{0, -1, 3};
    // A text that is no number just finds no match; the call must not throw.
    QTest::newRow("cut point no number") << centre("503.1967x", "804.5678") << surface << QList<int>{0, -1, 3};
    // The leading blank keeps " 800.5" from being found in "800.57", so all three points, not just
    // the centre, are matched by their numbers.
    QTest::newRow("blanks before the numbers")
        << Line{{"500.1234", " 800.5678"}, {"503.1967", " 804.5678"}, {"506.1234", " 808.5678"}} << surface
        << QList<int>{0, 1, 3};
    // A text match anywhere on the line wins over a nearer number earlier on it.
    QTest::newRow("text match first") << Line{{"500.1234", "800.5678"}, {"506.1967", "808.5611"}, {"506.1234", "808.5678"}}
                                      << Line{{"506.20", "808.56", "1"}, {"506.15", "808.55", "1"}, {"500.12", "800.56", "1"}}
                                      << QList<int>{2, 1, 1};
}

void TestHecRas::nearNumbersMatchWhereTextMisses()
{
    QFETCH(ParseHecRasFile::LineTexts, cut);
    QFETCH(ParseHecRasFile::LineTexts, surface);
    QFETCH(QList<int>, expected);
    const QMap<QString, int> matches = ParseHecRasFile::findMatchCutLineCoordinates(cut, surface);
    // The outer parentheses are required: the preprocessor doesn't treat braces as grouping, so
    // the commas in the list would split it into several macro arguments.
    QCOMPARE((QList<int>{matches.value("match_left", -1), matches.value("match_center", -1),
                         matches.value("match_right", -1)}),
             expected);
}

void TestHecRas::markerLineClosesBlock_data()
{
    // Exports write the next marker straight after the last point of a block.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("SURFACE LINE after the cut points") << QByteArray("808.5678\n\n   SURFACE LINE:")
                                                       << QByteArray("808.5678\n   SURFACE LINE:");
    QTest::newRow("END after the surface points") << QByteArray("12.50\n\nEND:") << QByteArray("12.50\nEND:");
    // Removes the END line as well, so the next CROSS-SECTION marker alone has to close the
    // surface block.
    QTest::newRow("CROSS-SECTION after the surface points")
        << QByteArray("12.50\n\nEND:\n\n") << QByteArray("12.50\n");
}

void TestHecRas::markerLineClosesBlock()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const QByteArray blank = kHead + crossSection("100", kCut, kSurface) + crossSection("200", kCut, kSurface) + kTail;
    QByteArray packed = blank;
    QVERIFY(packed.contains(from));
    // Changes only the first occurrence, which lies in section 100. Section 200 keeps its empty
    // lines and shows whether reading continues properly after the packed block.
    packed.replace(packed.indexOf(from), from.size(), to);
    ParseHecRasFile spaced(write("spaced.txt", blank));
    ParseHecRasFile reader(write("packed.txt", packed));
    QVERIFY(reader.success());
    QCOMPARE(reader.stations(), QStringList({"100", "200"}));
    // The variant with empty lines serves as the reference, so a point lost or a marker taken for
    // a point shows as a difference.
    QCOMPARE(reader.cutlines(), spaced.cutlines());
    QCOMPARE(reader.surfaces(), spaced.surfaces());
    QCOMPARE(reader.sectionLines().size(), 2);
    QCOMPARE(reader.sectionLines().at(1).sectionPoints(), spaced.sectionLines().at(1).sectionPoints());
}

void TestHecRas::exportLayout()
{
    // An export as HEC-RAS writes it: no empty line between blocks, an interpolated
    // section "840.*", cut points with four decimals and surface points with two.
    ParseHecRasFile reader(QStringLiteral(QUILLET_TEST_DATA_DIR "/import/hecras_export.txt"));
    QVERIFY(reader.success());
    QCOMPARE(reader.stations(), QStringList({"900", "840.*", "780"}));
    QCOMPARE(reader.streamcoors().size(), 2);
    const QList<SectionLine> &sections = reader.sectionLines();
    QCOMPARE(sections.size(), 3);
    const QStringList names{"900", "840.*", "780"};
    // The name keeps the text "840.*" while the number used for the points is 840.0, so names and
    // values need separate lists.
    const double stations[] = {900.0, 840.0, 780.0};
    const QList<QList<double>> offsets{
        {-39.9967, -19.9967, 0.0033, 20.0033, 40.0033},
        {-37.655107143942494, -18.82501187304471, 0.006929646496655489, 18.825180637131133, 37.645275958900505},
        {-30.0, 0.0, 30.0}};
    const QList<QList<double>> elevations{{15.0, 12.0, 10.5, 12.2, 15.1}, {14.8, 12.4, 10.2, 12.6, 14.9}, {13.0, 9.9, 13.4}};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(sections.at(k).sectionName(), names.at(k));
        const SectionPoints &points = sections.at(k).sectionPoints();
        QCOMPARE(points.size(), offsets.at(k).size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            // Offsets come from a square root and get a tolerance; elevations and stations are
            // only converted from text, so they are compared with QCOMPARE.
            QVERIFY2(std::fabs(points.at(i).at(0) - offsets.at(k).at(i)) < 1e-6,
                     qPrintable(names.at(k) + QLatin1Char(' ') + numtext::repr(std::int64_t(i))));
            QCOMPARE(points.at(i).at(1), elevations.at(k).at(i));
            QCOMPARE(points.at(i).at(2), stations[k]);
        }
    }
}

void TestHecRas::notUtf8AndMissingFile()
{
    QByteArray text = oneSection();
    // The byte 0xFF can't occur in valid UTF-8. It is put in the title line so that the markers
    // stay intact and only the decoding can fail.
    text.replace("HEC-RAS export", "HEC-RAS \xff export");
    QVERIFY_THROWS_EXCEPTION(DecodeError, ParseHecRasFile(write("latin.txt", text)));
    // This path was never written, so opening it has to fail with FileError and not with a format
    // error.
    QVERIFY_THROWS_EXCEPTION(FileError, ParseHecRasFile(m_dir.filePath("missing.txt")));
}

// Starts the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestHecRas)
#include "tst_hecras.moc"
