#include "base/errors.h"
#include "common/importformats.h"
#include "import/importhecras.h"
#include "base/numtext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "testfiles.h"

class TestHecRas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void workedExample();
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
    void notUtf8AndMissingFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

namespace {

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

QByteArray crossSection(const QByteArray &station, const QByteArray &cut, const QByteArray &surface)
{
    QByteArray text = "CROSS-SECTION:\n";
    if (!station.isNull())
        text += "   STATION: " + station + "\n";
    return text + "   CUT LINE:\n" + cut + "\n   SURFACE LINE:\n" + surface + "\nEND:\n\n";
}

const QByteArray kWorkedCut = "      500.1234, 800.5678\n      503.1234, 804.5678\n      506.1234, 808.5678\n";
const QByteArray kWorkedSurface = "      500.1234, 800.5678, 12.00\n"
                                  "      501.6234, 802.5678, 11.00\n"
                                  "      503.1201, 804.5699, 10.00\n"
                                  "      504.6234, 806.5678, 11.50\n"
                                  "      506.1299, 808.5611, 12.50\n";
const QByteArray kTail = "END CROSS-SECTIONS:\n";

QByteArray worked()
{
    return kHead + crossSection("100", kWorkedCut, kWorkedSurface) + kTail;
}

} // namespace

QString TestHecRas::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!testfiles::writeBytes(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestHecRas::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestHecRas::workedExample()
{
    ParseHecRasFile reader(write("worked.txt", worked()));
    QVERIFY(reader.success());
    QCOMPARE(reader.stations(), QStringList{"100"});
    QCOMPARE(reader.streamcoors().size(), 2);
    QCOMPARE(reader.streamcoors().first(), QStringList({" 500.0", " 800.0", " 1.0", " 1"}));
    QCOMPARE(reader.cutlines().first().first(), QStringList({"500.1234", " 800.5678"}));
    const QMap<QString, int> matches =
        ParseHecRasFile::findMatchCutLineCoordinates(reader.cutlines().first(), reader.surfaces().first());
    QCOMPARE(matches.value("match_left", -1), 0);
    QCOMPARE(matches.value("match_center", -1), 2);
    QCOMPARE(matches.value("match_right", -1), 4);

    QCOMPARE(reader.sectionLines().size(), 1);
    const SectionLine &section = reader.sectionLines().first();
    QCOMPARE(section.sectionName(), QStringLiteral("100"));
    const SectionPoints &points = section.sectionPoints();
    QCOMPARE(points.size(), 5);
    const double offsets[] = {-5.0, -2.5, 0.0039, 2.5, 4.9985};
    const double elevations[] = {12.0, 11.0, 10.0, 11.5, 12.5};
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(std::fabs(points.at(i).at(0) - offsets[i]) < 0.00005, qPrintable(numtext::repr(i)));
        QCOMPARE(points.at(i).at(1), elevations[i]);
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
    QByteArray text = worked();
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
    for (const char *marker : {"BEGIN HEADER:", "END HEADER:", "BEGIN STREAM NETWORK:", "CENTERLINE:",
                               "END STREAM NETWORK:", "BEGIN CROSS-SECTIONS:", "CROSS-SECTION:",
                               "END CROSS-SECTIONS:", "CUT LINE:"})
        QTest::newRow(marker) << QByteArray(marker);
    QTest::newRow("empty file") << QByteArray();
}

void TestHecRas::missingMarker()
{
    QFETCH(QByteArray, marker);
    QByteArray text = worked();
    if (marker.isEmpty())
        text.clear();
    else
        text.replace(marker + "\n", "REMARK\n");
    const QString path = write("marker.txt", text);
    try {
        ParseHecRasFile reader(path);
        QFAIL("no format error");
    } catch (const WrongFormatXSError &error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open file \"%1\" it doesn't appear to be a valid format of HEC-RAS.").arg(path));
    }
}

void TestHecRas::markersAreStrippedNotFolded()
{
    QByteArray padded = worked();
    padded.replace("END HEADER:\n", "  END HEADER: \t\n");
    ParseHecRasFile reader(write("padded.txt", padded));
    QVERIFY(reader.success());

    QByteArray lower = worked();
    lower.replace("END HEADER:\n", "end header:\n");
    QVERIFY_THROWS_EXCEPTION(WrongFormatXSError, ParseHecRasFile(write("lower.txt", lower)));
    QByteArray spaced = worked();
    spaced.replace("END HEADER:\n", "END HEADER :\n");
    QVERIFY_THROWS_EXCEPTION(WrongFormatXSError, ParseHecRasFile(write("spaced.txt", spaced)));
}

void TestHecRas::unmatchedCutLineStopsTheWalk()
{
    const QByteArray unmatched = "      900.1234, 100.5678\n      503.1234, 804.5678\n      506.1234, 808.5678\n";
    const QByteArray text = kHead + crossSection("100", kWorkedCut, kWorkedSurface)
                            + crossSection("200", unmatched, kWorkedSurface)
                            + crossSection("300", kWorkedCut, kWorkedSurface) + kTail;
    ParseHecRasFile reader(write("unmatched.txt", text));
    QVERIFY(!reader.success());
    QCOMPARE(reader.sectionLines().size(), 1);
    QCOMPARE(reader.sectionLines().first().sectionName(), QStringLiteral("100"));
}

void TestHecRas::missingStationShiftsPairing()
{
    const QByteArray text = kHead + crossSection(QByteArray(), kWorkedCut, kWorkedSurface)
                            + crossSection("200", kWorkedCut, kWorkedSurface) + kTail;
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
    QTest::newRow("no blank before SURFACE LINE") << QByteArray("808.5678\n\n   SURFACE LINE:")
                                                  << QByteArray("808.5678\n   SURFACE LINE:");
    QTest::newRow("elevation not a number") << QByteArray("11.00\n") << QByteArray("eleven\n");
    QTest::newRow("station not a number") << QByteArray("STATION: 100") << QByteArray("STATION: 12+50");
}

void TestHecRas::badFields()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray text = worked();
    QVERIFY(text.contains(from));
    text.replace(text.lastIndexOf(from), from.size(), to);
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, ParseHecRasFile(write("bad.txt", text)));
}

void TestHecRas::stationTexts()
{
    QByteArray text = worked();
    text.replace("STATION: 100", "STATION:   2.5e2  ");
    text.replace("   REACH:\n", "   REACH:\n STATION : 9\n A: STATION: 8\n");
    ParseHecRasFile reader(write("stations.txt", text));
    QCOMPARE(reader.stations(), QStringList{"2.5e2"});
    QCOMPARE(reader.sectionLines().first().sectionPoints().first().at(2), 250.0);
}

void TestHecRas::matchIsTextual()
{
    using Line = ParseHecRasFile::LineTexts;
    const Line cut{{"50.123", " 7.1"}, {"1", "2"}, {"abc", "def"}};
    const Line surface{{"150.9", " 7"}, {"x", "y"}};
    const QMap<QString, int> matches = ParseHecRasFile::findMatchCutLineCoordinates(cut, surface);
    QCOMPARE(matches.value("match_left", -1), 0);
    QCOMPARE(matches.value("match_center", -1), 0);
    QCOMPARE(matches.value("match_right", -1), 0);

    const Line blanks{{"500.1234", " 800.5678"}, {"503.1234", " 804.5678"}, {"506.1234", " 808.5678"}};
    const Line packed{{"500.1234", "800.5678", "1"}, {"503.1234", "804.5678", "1"}, {"506.1234", "808.5678", "1"}};
    QVERIFY(ParseHecRasFile::findMatchCutLineCoordinates(blanks, packed).isEmpty());
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, ParseHecRasFile::findMatchCutLineCoordinates(packed.mid(0, 2), packed));

    // The last three characters dropped are characters, not UTF-16 units: "1234\U0001F600" keeps "12".
    const Line wide{{QString::fromUtf8("1234\xF0\x9F\x98\x80"), "7"}, {"1", "2"}, {"abc", "def"}};
    const Line near{{"129", "7"}};
    QCOMPARE(ParseHecRasFile::findMatchCutLineCoordinates(wide, near).value("match_left", -1), 0);
}

void TestHecRas::notUtf8AndMissingFile()
{
    QByteArray text = worked();
    text.replace("HEC-RAS export", "HEC-RAS \xff export");
    QVERIFY_THROWS_EXCEPTION(DecodeError, ParseHecRasFile(write("latin.txt", text)));
    QVERIFY_THROWS_EXCEPTION(FileError, ParseHecRasFile(m_dir.filePath("missing.txt")));
}

QTEST_GUILESS_MAIN(TestHecRas)
#include "tst_hecras.moc"
