/*
 * Checks the helpers that turn an import layout, written as codes such as "STA,COMMA,OS", into
 * field actions and separators, and the conversions applied to the texts those fields hold. Most
 * tests are table driven: a data function fills rows, and the test of the same name fetches one
 * row and compares. Field lists and section points are written as short strings, which summary()
 * and parsePoints() bring to a comparable form. The last table covers the point that
 * interpolate_centerline adds at offset 0. The tests share no state, so each can run alone.
 */
#include "import/centerlineinterpolation.h"
#include "base/errors.h"
#include "import/importpattern.h"
#include "base/numtext.h"

#include <QTest>

using namespace importpattern;

class TestImportPattern : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls the slot with the _data suffix first, then the plain slot once for each row; the
    // two are matched by name alone, so rename them together.
    void oneLineAnalysis_data();
    void oneLineAnalysis();
    void readStringOnlyForStations();
    void badWidthIsValueError_data();
    void badWidthIsValueError();
    void groupAnalysis();
    void groupRowWithoutMarkerIsLookupError();
    void conversions_data();
    void conversions();
    void nonNumberIsValueError();
    void stationPlus_data();
    void stationPlus();
    void stationPlusBadPart();
    void direction_data();
    void direction();
    void numberTest_data();
    void numberTest();
    void decimalCounts_data();
    void decimalCounts();
    void interpolation_data();
    void interpolation();
};

namespace {

// "STA 24, OS 16" style summary of field actions.
QString summary(const FieldActions &actions)
{
    QStringList parts;
    for (const FieldAction &action : actions)
        parts.append(action.Title + u' ' + numtext::repr(action.MaxChar));
    return parts.join(QStringLiteral(", "));
}

SectionPoints parsePoints(const QString &text)
{
    SectionPoints points;
    // Splitting an empty text gives one empty piece, not none, so without this return the "empty"
    // row would try to parse "" as a number.
    if (text.isEmpty())
        return points;
    for (const QString &point : text.split(u';')) {
        SectionPoint values;
        for (const QString &value : point.split(u','))
            values.append(numtext::parseFloat(value));
        points.append(values);
    }
    return points;
}

} // namespace

void TestImportPattern::oneLineAnalysis_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("separators");
    // Fields without a bracketed width get a default: 24 for STA and STAPLUS, 16 for the other
    // codes in this table.
    QTest::newRow("delimited") << "STA,COMMA,OS,COMMA,EL" << "STA 24, OS 16, EL 16" << "COMMA,COMMA";
    QTest::newRow("spaces") << "STA,SPACE,EL,SPACE,OS" << "STA 24, EL 16, OS 16" << "SPACE,SPACE";
    // Fields joined by slashes give one NOSPACE each, the last one included, so three fields give
    // three entries, while three comma-separated fields have only two separators between them.
    QTest::newRow("fixed") << "STA[10]/OS[10]/EL[10]" << "STA 10, OS 10, EL 10" << "NOSPACE,NOSPACE,NOSPACE";
    QTest::newRow("mixed") << "STA,SPACE,NO[13]/EA[13]/EL[9]/OS[9]" << "STA 24, NO 13, EA 13, EL 9, OS 9"
                           << "SPACE,NOSPACE,NOSPACE,NOSPACE,NOSPACE";
    QTest::newRow("wild cip") << "NUL[8]/OS[16]/STA[16]/EL[16]" << "NUL 8, OS 16, STA 16, EL 16"
                              << "NOSPACE,NOSPACE,NOSPACE,NOSPACE";
    // The empty piece before a leading slash adds neither a field nor a separator.
    QTest::newRow("leading slash") << "/ELx100[10]/OSx100[5]" << "ELx100 10, OSx100 5" << "NOSPACE,NOSPACE";
    QTest::newRow("adot quick") << "DD[4]/DD[7]/STAx100[9]/NUL[9]/ELx100[10]/OSx100[5],/ELx100[10]/OSx100[5]"
                                << "DD 4, DD 7, STAx100 9, NUL 9, ELx100 10, OSx100 5, ELx100 10, OSx100 5"
                                << "NOSPACE,NOSPACE,NOSPACE,NOSPACE,NOSPACE,NOSPACE,NOSPACE,NOSPACE";
    QTest::newRow("plus alone") << "STAPLUS,SPACE,DIR" << "STAPLUS 16, DIR 16" << "SPACE";
    // Items are not trimmed here: " SPACE" with its blank is not recognised and drops out without
    // an error, leaving no separator. The group analysis below does accept the blanks.
    QTest::newRow("blank before SPACE") << "STA, SPACE,EL" << "STA 24, EL 16" << "";
    // DT is skipped here, but the separator after it still counts. In the group analysis DT is a
    // field.
    QTest::newRow("DT unknown") << "DT,SPACE,OS" << "OS 16" << "SPACE";
    QTest::newRow("unknown piece") << "FOO[3]/EL[4]" << "EL 4" << "NOSPACE";
}

void TestImportPattern::oneLineAnalysis()
{
    QFETCH(QString, pattern);
    QFETCH(QString, fields);
    QFETCH(QString, separators);
    const PatternAnalysis analysis = getDeepPatternsAB(pattern.split(u','));
    QCOMPARE(summary(analysis.actions), fields);
    QCOMPARE(analysis.separators.join(u','), separators);
}

void TestImportPattern::readStringOnlyForStations()
{
    // ReadString is set for the station field, not for its neighbours. NUL is Stored inside a
    // slash pattern but not when it stands alone as an item.
    const PatternAnalysis fixed = getDeepPatternsAB({"NUL[8]/OS[16]/STA[16]/DIR[3]"});
    QCOMPARE(fixed.actions.at(2).ReadString, true);
    QCOMPARE(fixed.actions.at(0).ReadString, false);
    QCOMPARE(fixed.actions.at(3).ReadString, false);
    QCOMPARE(fixed.actions.at(0).Stored, true);
    const PatternAnalysis alone = getDeepPatternsAB({"STAPLUS", "NUL"});
    QCOMPARE(alone.actions.at(0).ReadString, true);
    QCOMPARE(alone.actions.at(1).Stored, false);
}

void TestImportPattern::badWidthIsValueError_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("letters") << "STA[x]";
    QTest::newRow("no brackets, code less last char") << "STAx";
    // An empty pair of brackets is an error; it does not fall back to the default width of 16.
    QTest::newRow("empty width") << "OS[]";
}

void TestImportPattern::badWidthIsValueError()
{
    QFETCH(QString, item);
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, getDeepPatternsAB({item}));
}

void TestImportPattern::groupAnalysis()
{
    // The expected markers and decimal counts come from this row of the table, so reordering
    // GroupPatterns() breaks the test even when the analysis is unchanged.
    const resources::LayoutRow wspro = resources::GroupPatterns().at(3);
    const PatternAnalysis main = getActionsPatternC(wspro, QString("DD,SPACE,NUL,SPACE,STA").split(u','));
    QCOMPARE(summary(main.actions), QStringLiteral("DD 16, NUL 16, STA 24"));
    QCOMPARE(main.separators, QStringList({"SPACE", "SPACE"}));
    QCOMPARE(main.actions.at(0).DD, std::optional<QString>("XS"));
    QCOMPARE(main.actions.at(0).FixedChar, false);
    QCOMPARE(main.actions.at(2).NumDecimal, std::optional<int>(2));

    // Blanks around SPACE are accepted here, while DD[3] yields no action at all: five items give
    // three fields and one separator.
    const PatternAnalysis trimmed = getActionsPatternC(wspro, QString("OS, SPACE ,NO,DT,DD[3]").split(u','));
    QCOMPARE(summary(trimmed.actions), QStringLiteral("OS 16, NO 16, DT 16"));
    QCOMPARE(trimmed.separators, QStringList({"SPACE"}));
    const FieldAction &no = trimmed.actions.at(1);
    // A field that the row has no rule for must leave each optional unset, so that no check is
    // applied to it.
    QVERIFY(!no.CheckDecimal && !no.NumDecimal && !no.DD && !no.DT);
    QCOMPARE(trimmed.actions.at(0).NumDecimal, std::optional<int>(4));
    QCOMPARE(trimmed.actions.at(2).DT, std::optional<QString>("GR"));
}

void TestImportPattern::groupRowWithoutMarkerIsLookupError()
{
    // Asking for DD on a row that has no marker for it throws instead of giving an action without
    // a marker.
    const resources::LayoutRow cooper = resources::GroupPatterns().at(4);
    QVERIFY_THROWS_EXCEPTION(MissingFieldError, getActionsPatternC(cooper, {"DD", "STA"}));
}

void TestImportPattern::conversions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("STA") << "STA" << "550.000" << 550.0;
    // The number after the x is a divisor: 5500 / 10 and 55000 / 100 both give 550.
    QTest::newRow("STAx10") << "STAx10" << "5500" << 550.0;
    QTest::newRow("STAx100") << "STAx100" << "55000" << 550.0;
    QTest::newRow("OSx100 fixed") << "OSx100" << " 5000" << 50.0;
    QTest::newRow("ELx100") << "ELx100" << "-163" << -1.63;
    QTest::newRow("ELx10") << "ELx10" << "-163" << -16.3;
    QTest::newRow("OSx10") << "OSx10" << "-2464" << -246.4;
    // Blanks in front and the line break behind do not spoil the number, as happens when a fixed
    // field reaches the line end.
    QTest::newRow("line end") << "EL" << "      10.860\n" << 10.86;
    QTest::newRow("exponent") << "OS" << "1.5e1" << 15.0;
}

void TestImportPattern::conversions()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(convertScaled(code, text), value);
}

void TestImportPattern::nonNumberIsValueError()
{
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, convertScaled("OS", u"abc"));
    // An empty field is an error, not zero, and a comma is taken neither as a decimal point nor as
    // a grouping mark.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, convertScaled("EL", u""));
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, convertScaled("STA", u"1,5"));
}

void TestImportPattern::stationPlus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("station");
    QTest::newRow("padded") << "  100+00.000" << 10000.0;
    QTest::newRow("5+50") << "5+50.000" << 550.0;
    // The sign belongs to the part before the plus only: -1 * 100 + 50 = -50, not -150.
    QTest::newRow("sign of hundreds only") << "-1+50" << -50.0;
    // A text without exactly one plus returns this fixed value and does not throw, so callers have
    // to compare against it.
    QTest::newRow("no plus") << "550.0" << -99999999.9999;
    QTest::newRow("two plus") << "1+2+3" << -99999999.9999;
}

void TestImportPattern::stationPlus()
{
    QFETCH(QString, text);
    QFETCH(double, station);
    QCOMPARE(plusStation2DoubleStation(text), station);
}

void TestImportPattern::stationPlusBadPart()
{
    // With exactly one plus, a part that is not a number throws, and so does an empty part.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, plusStation2DoubleStation(u"x+50"));
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, plusStation2DoubleStation(u"+50"));
}

void TestImportPattern::direction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sign");
    QTest::newRow("L") << "L" << -1;
    QTest::newRow("LT") << "LT" << -1;
    QTest::newRow("LT padded") << " LT" << -1;
    QTest::newRow("R") << "R" << 1;
    QTest::newRow("RT") << "RT" << 1;
    QTest::newRow("blank") << "   " << 1;
    // The comparison is case sensitive after trimming; whatever is not L or LT counts as +1, even
    // a blank field.
    QTest::newRow("lower case") << "lt" << 1;
    QTest::newRow("other") << "CL" << 1;
}

void TestImportPattern::direction()
{
    QFETCH(QString, text);
    QFETCH(int, sign);
    QCOMPARE(directionSign(text), sign);
}

void TestImportPattern::numberTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("12.5") << "12.5" << true;
    QTest::newRow("-3 blanks") << "  -3 " << true;
    QTest::newRow("1e3") << "1e3" << true;
    QTest::newRow("NaN") << "NaN" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("two points") << "12.5.1" << false;
    QTest::newRow("station plus") << "5+50" << false;
}

void TestImportPattern::numberTest()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(isfloat(text), number);
}

void TestImportPattern::decimalCounts_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("count");
    QTest::newRow("-1.25") << "-1.25" << 2;
    QTest::newRow("12") << "12" << 0;
    // A point in first place counts as no decimals, whereas in "-.5" it is in second place and one
    // is counted.
    QTest::newRow(".5") << ".5" << 0;
    QTest::newRow("-.5") << "-.5" << 1;
    QTest::newRow("5.") << "5." << 0;
    // Every character after the point is counted, exponent included: "5e3" makes 3.
    QTest::newRow("1.5e3") << "1.5e3" << 3;
    QTest::newRow("13 decimals") << "-50.0000000000133" << 13;
}

void TestImportPattern::decimalCounts()
{
    QFETCH(QString, token);
    QFETCH(int, count);
    QCOMPARE(decimalCount(token), count);
}

void TestImportPattern::interpolation_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left to right") << "-5,10,550;5,20,550" << "-5,10,550;0,15,550;5,20,550";
    QTest::newRow("right to left") << "5,20,550;-5,10,550" << "5,20,550;0,15,550;-5,10,550";
    // The neighbours are the nearest offsets on either side, -2 and 4, not adjacent lines. The
    // expected value repeats the arithmetic, 5 + 2 / 6 * 2 = 5.666..., because the nested lists
    // are compared exactly, without a tolerance.
    QTest::newRow("unsorted") << "-10,1,550;10,3,550;-2,5,550;4,7,550"
                              << "-10,1,550;10,3,550;-2,5,550;0," + numtext::repr(5.0 + (7.0 - 5.0) / (4.0 - -2.0) * (0.0 - -2.0))
                                     + ",550;4,7,550";
    // With two points at -3 the first one gives the height: 1 + 4 / 6 * 3 = 3, where the second
    // would give 3.5. The new point still goes directly before the right neighbour.
    QTest::newRow("tie keeps earlier") << "-3,1,7;-3,2,7;3,5,7" << "-3,1,7;-3,2,7;0,3,7;3,5,7";
    QTest::newRow("falling") << "-4,8,1;2,2,1" << "-4,8,1;0,4,1;2,2,1";
    // A point closer to 0 than 0.0001 already serves as the centre, so none is added; at exactly
    // 0.0001 one is.
    QTest::newRow("near centre +") << "-5,1,1;0.00005,2,1;5,3,1" << "-5,1,1;0.00005,2,1;5,3,1";
    QTest::newRow("near centre -") << "-5,1,1;-0.00009,2,1;5,3,1" << "-5,1,1;-0.00009,2,1;5,3,1";
    QTest::newRow("tolerance is strict") << "-0.0001,1,1;0.0001,1,1" << "-0.0001,1,1;0,1,1;0.0001,1,1";
    QTest::newRow("one side") << "-5,1,1;-2,2,1" << "-5,1,1;-2,2,1";
    QTest::newRow("other side") << "5,1,1;2,2,1" << "5,1,1;2,2,1";
    QTest::newRow("one point") << "-5,1,1" << "-5,1,1";
    QTest::newRow("empty") << "" << "";
    // Where the two stations differ, the new point takes that of the left neighbour.
    QTest::newRow("station of left point") << "-1,1,10;1,1,20" << "-1,1,10;0,1,10;1,1,20";
}

void TestImportPattern::interpolation()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const SectionPoints points = parsePoints(input);
    QCOMPARE(interpolate_centerline(points), parsePoints(expected));
}

// Runs on a QCoreApplication, without a display. The moc file has to be included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestImportPattern)
#include "tst_importpattern.moc"
