/*
 * Tests section geometry from single segments up to whole sections: distance and azimuth, the
 * crossing of two segments, the crossings of a ground line with a typical line, the cut and fill
 * rings between them, and ground points at regular offsets. Inputs are plain lists of offset and
 * elevation, which section() and options() turn into the objects the functions take. The ring
 * tests first call findIntersectionGroundTypical() and pass its records to
 * createSectionCutFillArea() with the same sections, because the records refer to segments by
 * index. Results are compared within Tol where rounding is allowed and as exact texts where every
 * digit matters.
 */
#include "base/errors.h"
#include "common/geometry.h"
#include "base/numtext.h"
#include "model/recordtype.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using Points2 = QList<QList<double>>;

namespace {

// An absolute limit in the units of the coordinates. It must stay above the shift of about 6.1e-11
// that interval points carry, or the interval tests would fail on correct points.
constexpr double Tol = 1e-9;
constexpr double Pi = std::numbers::pi;

// Each inner list must hold at least two values, offset and elevation; the third coordinate is set
// to 0.0. The fixed paper position is what intervalSectionCarriesGroundIdentity() later looks for
// in its results.
CrossSectionPtr section(int key, const QString &name, const Points2 &xy)
{
    SectionPoints points;
    for (const QList<double> &p : xy)
        points.append(SectionPoint{p.at(0), p.at(1), 0.0});
    return std::make_shared<CrossSection>(key, name, PaperPosition{10.0, 20.0, 300.0}, points);
}

Points2 reversed(Points2 points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

RecordType options(double intervalDist)
{
    RecordType rec(QStringLiteral("QuilletSectionOptionsRec"), QStringLiteral("IntervalDist"));
    rec.setValue(QStringLiteral("IntervalDist"), intervalDist);
    return rec;
}

// Points as exact shortest texts, "x,y" separated by blanks.
QString exactText(const QList<QList<double>> &points)
{
    // Different finite doubles have different shortest texts, so comparing these texts is stricter
    // than a tolerance: 100.0 and 100.0000000000204 do not match.
    QStringList parts;
    for (const QList<double> &p : points)
        parts << numtext::repr(p.at(0)) + QLatin1Char(',') + numtext::repr(p.at(1));
    return parts.join(QLatin1Char(' '));
}

// Compares offset and elevation only; a third coordinate is ignored. The sizes are compared first
// so that at(i) stays within both lists. A failing check returns from this helper alone: the test
// is marked as failed, but the caller goes on with its next line.
void comparePoints(const QList<QList<double>> &actual, const Points2 &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QVERIFY2(std::abs(actual.at(i).at(0) - expected.at(i).at(0)) <= Tol,
                 qPrintable(QStringLiteral("x of point ") + numtext::integer(i)));
        QVERIFY2(std::abs(actual.at(i).at(1) - expected.at(i).at(1)) <= Tol,
                 qPrintable(QStringLiteral("y of point ") + numtext::integer(i)));
    }
}

} // namespace

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void distanceAndAzimuth_data();
    void distanceAndAzimuth();
    void segmentCrossing_data();
    void segmentCrossing();
    void levelGroundSegmentIsRecognisedWithTolerance();
    void nearlyLevelTypicalSegmentTakesGeneralCase();
    void longSegmentCrossings_data();
    void longSegmentCrossings();

    void crossingsOfSectionPairs_data();
    void crossingsOfSectionPairs();
    void surplusSectionsGetNoRecord();

    void exactResults_data();
    void exactResults();

    void cutFillRings_data();
    void cutFillRings();
    void cutFillMismatchedSectionsThrow();

    void intervalPoints_data();
    void intervalPoints();
    void intervalPointsOnLongSegments_data();
    void intervalPointsOnLongSegments();
    void intervalCrossingLiesRightOfTarget();
    void intervalSectionCarriesGroundIdentity();
    void unusableIntervalGivesNoPoints_data();
    void unusableIntervalGivesNoPoints();
};

// Azimuths are in radians, measured from straight up and growing clockwise: up is 0, right is half
// of Pi, left is 1.5 Pi. That is why the 3-4-5 row calls atan2 with the x difference first:
// atan2(3, 4) is about 0.6435.
void TestGeometry::distanceAndAzimuth_data()
{
    QTest::addColumn<QList<double>>("p1");
    QTest::addColumn<QList<double>>("p2");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("azimuth");
    QTest::newRow("up") << QList<double>{1, 1} << QList<double>{1, 4} << 3.0 << 0.0;
    QTest::newRow("level right") << QList<double>{0, 5} << QList<double>{4, 5} << 4.0 << 0.5 * Pi;
    QTest::newRow("down") << QList<double>{2, 5} << QList<double>{2, 0} << 5.0 << Pi;
    QTest::newRow("level left") << QList<double>{4, 5} << QList<double>{0, 5} << 4.0 << 1.5 * Pi;
    QTest::newRow("zero length") << QList<double>{3, 3, 9} << QList<double>{3, 3} << 0.0 << 0.0;
    QTest::newRow("3-4-5") << QList<double>{0, 0} << QList<double>{3, 4} << 5.0 << std::atan2(3.0, 4.0);
    QTest::newRow("down left") << QList<double>{0, 0} << QList<double>{-1, -1} << std::sqrt(2.0)
                               << 1.25 * Pi;
}

void TestGeometry::distanceAndAzimuth()
{
    QFETCH(QList<double>, p1);
    QFETCH(QList<double>, p2);
    QFETCH(double, distance);
    QFETCH(double, azimuth);
    QCOMPARE(findDistance(p1, p2), distance);
    // Level and vertical directions carry exact values: the level test relies on them.
    QCOMPARE(findAzimuth(p1, p2), azimuth);
}

// Each row lists four points: the first two form one segment, the last two the other. An empty
// expected list stands for no crossing.
void TestGeometry::segmentCrossing_data()
{
    QTest::addColumn<Points2>("segments");
    QTest::addColumn<QList<double>>("expected");
    QTest::newRow("level typical over sloping ground")
        << Points2{{-10, 102}, {0, 98}, {-20, 100}, {0, 100}} << QList<double>{-5, 100};
    QTest::newRow("plain crossing")
        << Points2{{0, 0}, {10, 10}, {0, 10}, {10, 0}} << QList<double>{5, 5};
    QTest::newRow("level ground, sloping typical")
        << Points2{{-30, 100}, {30, 100}, {-20, 105}, {-10, 95}} << QList<double>{-15, 100};
    QTest::newRow("segments apart")
        << Points2{{0, 0}, {10, 10}, {20, 0}, {30, -10}} << QList<double>{};
    // The lines meet at (5, 5), but the first segment ends at (4, 4), so the result must be empty.
    QTest::newRow("crossing beyond first segment")
        << Points2{{0, 0}, {4, 4}, {0, 10}, {10, 0}} << QList<double>{};
    QTest::newRow("collinear overlap, same direction")
        << Points2{{0, 0}, {10, 10}, {5, 5}, {15, 15}} << QList<double>{};
    QTest::newRow("parallel, same direction")
        << Points2{{0, 0}, {10, 10}, {0, 5}, {10, 15}} << QList<double>{};
    // Level segments at the same elevation are a case of their own: the start of the second
    // answers if it lies within the first, as 5 does between 0 and 10. In the next row 15 lies
    // outside, and nothing is found.
    QTest::newRow("two level segments, start of second inside first")
        << Points2{{0, 100}, {10, 100}, {5, 100}, {20, 100}} << QList<double>{5, 100};
    QTest::newRow("two level segments, start of second outside first")
        << Points2{{0, 100}, {10, 100}, {15, 100}, {20, 100}} << QList<double>{};
    // End points belong to their segments, so segments that only touch do cross. Two neighbouring
    // segments of a section line can therefore both report the vertex they share.
    QTest::newRow("meeting at end points")
        << Points2{{0, 0}, {10, 10}, {10, 10}, {20, 0}} << QList<double>{10, 10};
}

void TestGeometry::segmentCrossing()
{
    QFETCH(Points2, segments);
    QFETCH(QList<double>, expected);
    const OffsetElevation crossing =
        findIntersectionFrom4Points(segments.at(0), segments.at(1), segments.at(2), segments.at(3));
    // An empty crossing has no coordinates, so this case must return before comparePoints() reads
    // its first two values.
    if (expected.isEmpty()) {
        QVERIFY(crossing.isEmpty());
        return;
    }
    comparePoints({crossing}, {expected});
}

void TestGeometry::levelGroundSegmentIsRecognisedWithTolerance()
{
    // The ground rises 5e-13 m over 10 m: its azimuth is within 1e-13 of level, so
    // the crossing takes the ground segment's start elevation exactly.
    const OffsetElevation crossing = findIntersectionFrom4Points({0, 100}, {10, 100 + 5e-13},
                                                                 {5, 90}, {5, 110});
    QCOMPARE(crossing.size(), 2);
    QCOMPARE(crossing.at(0), 5.0);
    QCOMPARE(crossing.at(1), 100.0);
}

void TestGeometry::nearlyLevelTypicalSegmentTakesGeneralCase()
{
    // The same nearly level segment as second segment is not level (exact test):
    // the crossing lies on it, half way up its rise, not at its start elevation.
    const OffsetElevation crossing = findIntersectionFrom4Points({5, 90}, {5, 110}, {0, 100},
                                                                 {10, 100 + 5e-13});
    QCOMPARE(crossing.size(), 2);
    QVERIFY(std::abs(crossing.at(0) - 5.0) <= Tol);
    // Half the rise is 2.5e-13, about 18 times the spacing of doubles near 100, so it survives
    // rounding and can be told from 100. The next line bounds it from above.
    QVERIFY(crossing.at(1) != 100.0);
    QVERIFY(std::abs(crossing.at(1) - 100.0) < 1e-12);
}

void TestGeometry::longSegmentCrossings_data()
{
    // Survey segments of hundreds of metres: the distances along them round to more
    // than 1e-13, which must not hide a crossing nor invent one just past an end.
    QTest::addColumn<Points2>("segments");
    QTest::addColumn<bool>("crosses");
    QTest::newRow("500 m ground, steep typical")
        << Points2{{0, 100}, {500, 101}, {132, 90}, {134, 110}} << true;
    QTest::newRow("500 m ground, typical drawn downwards")
        << Points2{{0, 100}, {500, 101}, {134, 110}, {132, 90}} << true;
    QTest::newRow("500 m ground drawn leftwards")
        << Points2{{500, 101}, {0, 100}, {132, 90}, {134, 110}} << true;
    QTest::newRow("2 km falling floodplain")
        << Points2{{-1000.25, 250.5}, {1000.75, 180.125}, {300.3, 150.7}, {310.9, 260.1}} << true;
    QTest::newRow("level 1 km ground") << Points2{{-500, 100}, {500, 100}, {-20, 95}, {-10, 105}} << true;
    QTest::newRow("long typical over short ground")
        << Points2{{10, 100}, {12, 101}, {-400, 92.28}, {600, 112.28}} << true;
    QTest::newRow("both long, shallow angle")
        << Points2{{-800, 50}, {900, 80}, {-700, 70}, {850, 40}} << true;
    QTest::newRow("typical 1.5 mm past the ground's end")
        << Points2{{0, 100}, {500, 101}, {500.001, 90}, {500.002, 110}} << false;
    QTest::newRow("typical 1.5 mm before the ground's start")
        << Points2{{0, 100}, {500, 101}, {-0.002, 90}, {-0.001, 110}} << false;
    // At offset 132 the ground lies at 100.264, below the typical's start at 101. The typical
    // rises from there, so its line meets the ground only before its own start, near 131.84.
    QTest::newRow("lines cross beyond the typical's end")
        << Points2{{0, 100}, {500, 101}, {132, 101}, {134, 110}} << false;
}

void TestGeometry::longSegmentCrossings()
{
    QFETCH(Points2, segments);
    QFETCH(bool, crosses);
    const OffsetElevation crossing =
        findIntersectionFrom4Points(segments.at(0), segments.at(1), segments.at(2), segments.at(3));
    if (!crosses) {
        QVERIFY(crossing.isEmpty());
        return;
    }
    QCOMPARE(crossing.size(), 2);
    // The crossing of the two lines by Cramer's rule.
    const QList<double> &a = segments.at(0);
    const QList<double> &b = segments.at(1);
    const QList<double> &c = segments.at(2);
    const QList<double> &d = segments.at(3);
    const double rx = b[0] - a[0], ry = b[1] - a[1], sx = d[0] - c[0], sy = d[1] - c[1];
    // t is the crossing's share of the way from a to b. In the first row it is (132 * 20 + 10 * 2)
    // / (500 * 20 - 1 * 2) = 2660 / 9998, about 0.26605, which gives offset 133.03. The division
    // needs segments that are not parallel, as in the rows marked true.
    const double t = ((c[0] - a[0]) * sy - (c[1] - a[1]) * sx) / (rx * sy - ry * sx);
    comparePoints({crossing}, {{a[0] + t * rx, a[1] + t * ry}});

    // The same pair as sections: the crossing is found and starts a record.
    const GroundTypicalIntersectionList records = findIntersectionGroundTypical(
        options(1.0), {section(0, QStringLiteral("G"), segments.mid(0, 2))},
        {section(0, QStringLiteral("T"), segments.mid(2, 2))});
    QCOMPARE(records.first()->numintpoint(), 1);
}

// The two index lists run parallel to pointints: entry i names the typical segment and the ground
// segment on which crossing i was found, both counted from 0.
void TestGeometry::crossingsOfSectionPairs_data()
{
    QTest::addColumn<Points2>("ground");
    QTest::addColumn<Points2>("typical");
    QTest::addColumn<Points2>("pointints");
    QTest::addColumn<QList<int>>("nointtypicals");
    QTest::addColumn<QList<int>>("nointgrounds");

    const Points2 flat{{-30, 100}, {30, 100}};
    QTest::newRow("two crossings")
        << flat << Points2{{-20, 105}, {-10, 95}, {10, 95}, {20, 105}}
        << Points2{{-15, 100}, {15, 100}} << QList<int>{0, 2} << QList<int>{0, 0};
    // The right ground segment is 101 - x / 30 and the typical is 100 + x / 2. They are equal at x
    // = 1 / (1/30 + 1/2) = 1.875, elevation 100.9375.
    QTest::newRow("one crossing")
        << Points2{{-30, 102}, {0, 101}, {30, 100}} << Points2{{-20, 90}, {20, 110}}
        << Points2{{1.875, 100.9375}} << QList<int>{0} << QList<int>{1};
    // The vertex at (0, 100) ends typical segment 0 and starts segment 1, so it is reported twice.
    // Both entries are kept; dropping one would change the number of rings built from them.
    QTest::newRow("typical vertex touches inside of ground segment")
        << flat << Points2{{-20, 105}, {0, 100}, {20, 105}}
        << Points2{{0, 100}, {0, 100}} << QList<int>{0, 1} << QList<int>{0, 0};
    QTest::newRow("ground vertex on typical line is found by both ground segments")
        << Points2{{-30, 110}, {0, 100}, {30, 110}} << Points2{{-40, 100}, {40, 100}}
        << Points2{{0, 100}, {0, 100}} << QList<int>{0, 0} << QList<int>{0, 1};
    QTest::newRow("ordered by typical segment, then ground segment")
        << Points2{{-30, 100}, {0, 90}, {30, 100}} << Points2{{-30, 95}, {0, 95}, {30, 95}}
        << Points2{{-15, 95}, {15, 95}} << QList<int>{0, 1} << QList<int>{0, 1};
    QTest::newRow("no crossing") << flat << Points2{{-20, 90}, {20, 90}} << Points2{} << QList<int>{}
                                 << QList<int>{};
    QTest::newRow("typical of one point") << flat << Points2{{0, 90}} << Points2{} << QList<int>{}
                                          << QList<int>{};
    QTest::newRow("ground without points") << Points2{} << Points2{{-20, 90}, {20, 110}} << Points2{}
                                           << QList<int>{} << QList<int>{};
}

void TestGeometry::crossingsOfSectionPairs()
{
    QFETCH(Points2, ground);
    QFETCH(Points2, typical);
    QFETCH(Points2, pointints);
    QFETCH(QList<int>, nointtypicals);
    QFETCH(QList<int>, nointgrounds);

    const GroundTypicalIntersectionList result = findIntersectionGroundTypical(
        options(5.0), {section(0, QStringLiteral("0+000"), ground)},
        {section(1, QStringLiteral("T"), typical)});
    QCOMPARE(result.size(), 1);
    GroundTypicalIntersection &rec = *result.first();
    const int count = static_cast<int>(pointints.size());
    // Record numbers start at 1. The name comes from the ground section, not from the typical one,
    // which is called T here.
    QCOMPARE(rec.sectionno(), 1);
    QCOMPARE(rec.sectionname(), QStringLiteral("0+000"));
    QCOMPARE(rec.numintpoint(), count);
    // A ring needs two neighbouring crossings, so n crossings give n - 1 loops; the condition
    // keeps 0 crossings from giving -1. cancalcarea() is already true with one crossing, when
    // there is no loop yet.
    QCOMPARE(rec.numloop(), count > 0 ? count - 1 : 0);
    QCOMPARE(rec.cancalcarea(), count > 0);
    comparePoints(rec.pointints(), pointints);
    QCOMPARE(rec.nointtypicals(), nointtypicals);
    QCOMPARE(rec.nointgrounds(), nointgrounds);
}

// Sections are paired by their place in the lists, and the shorter list sets the number of
// records: T2 has no ground beside it and is left out without an error.
void TestGeometry::surplusSectionsGetNoRecord()
{
    const Points2 ground{{-30, 100}, {30, 100}};
    const Points2 typical{{-20, 90}, {20, 110}};
    const CrossSectionList gsections{section(0, QStringLiteral("G0"), ground),
                                     section(1, QStringLiteral("G1"), ground)};
    const CrossSectionList tsections{section(0, QStringLiteral("T0"), typical),
                                     section(1, QStringLiteral("T1"), typical),
                                     section(2, QStringLiteral("T2"), typical)};
    const GroundTypicalIntersectionList result =
        findIntersectionGroundTypical(options(5.0), gsections, tsections);
    QCOMPARE(result.size(), 2);
    QCOMPARE(result.at(0)->sectionno(), 1);
    QCOMPARE(result.at(1)->sectionno(), 2);
    QCOMPARE(result.at(1)->sectionname(), QStringLiteral("G1"));
    QVERIFY(findIntersectionGroundTypical(options(5.0), gsections, {}).isEmpty());
}

void TestGeometry::exactResults_data()
{
    // Exact to the last bit: the operation order decides these digits and, at a vertex,
    // which segment answers.
    QTest::addColumn<Points2>("ground");
    QTest::addColumn<Points2>("typical");
    QTest::addColumn<double>("interval");
    QTest::addColumn<QString>("pointints");
    QTest::addColumn<QString>("areas");
    QTest::addColumn<QString>("intervalPoints");

    QTest::newRow("level ground under a ridge")
        << Points2{{-10, 10}, {10, 10}} << Points2{{-10, 5}, {0, 15}, {10, 5}} << 10.0
        << "-5.000000000000001,10.0 5.000000000000001,10.0" << "-25.000000000000007"
        << "-9.999999999938769,10.0 6.123111531056851e-11,10.0";
    // Both ground segments report the vertex at (0, 100), and rounding puts the two answers about
    // 7e-15 apart, a difference that Tol would hide. The ring between them has no area.
    QTest::newRow("ground vertex on a level typical line")
        << Points2{{-30, 110}, {0, 100}, {30, 110}} << Points2{{-40, 100}, {40, 100}} << 100.0
        << "-7.105427357601002e-15,100.0 0.0,100.0" << "0.0"
        << "6.122036211309023e-11,100.0000000000204";
    // The vertex targets -10 and 0 are answered by the segments starting there (their
    // slopes 1/10 and 1/7.5 show in the elevations); the end point 30 finds nothing.
    QTest::newRow("interval targets at vertices")
        << Points2{{-25, 95}, {-10, 96}, {0, 97}, {7.5, 98}, {20, 99}, {30, 100}} << Points2{} << 5.0
        << "" << ""
        << "-24.999999999938822,95.00000000000408 -19.999999999938893,95.33333333333741 "
           "-14.999999999938966,95.66666666667074 -9.999999999938751,96.00000000000612 "
           "-4.999999999938746,96.50000000000612 6.128431095930865e-11,97.00000000000817 "
           "5.000000000061321,97.66666666667484 10.00000000006114,98.20000000000489 "
           "15.000000000061029,98.60000000000488 20.00000000006125,99.00000000000612 "
           "25.000000000061256,99.50000000000612";

    // Segments shorter than a metre, as a detailed survey has them.
    QTest::newRow("sub-metre segments")
        << Points2{{-0.6, 10.13}, {-0.2, 10.41}, {0.15, 10.02}, {0.55, 10.37}, {0.9, 10.05}}
        << Points2{{-0.7, 10.5}, {-0.1, 10.1}, {0.3, 10.3}, {0.8, 10.2}} << 0.1
        << "-0.3780487804878032,10.285365853658538 0.02300884955752086,10.161504424778762 "
           "0.43837209302325597,10.272325581395348 0.7180000000000017,10.216399999999998"
        << "0.055970861213036294 -0.04983926733895849 0.01677767441860567"
        << "-0.49999999993877087,10.200000000042861 -0.3999999999387703,10.270000000042861 "
           "-0.2999999999387697,10.340000000042862 -0.19999999993876807,10.40999999993177 "
           "-0.09999999993876761,10.298571428503198 "
           "6.123127005430717e-11,10.187142857074628 0.10000000006123172,10.075714285646056 "
           "0.20000000006122975,10.063750000053576 0.3000000000612323,10.151250000053578 "
           "0.4000000000612308,10.238750000053576 0.5000000000612314,10.326250000053577 "
           "0.6000000000612291,10.324285714229733 0.7000000000612288,10.232857142801162 "
           "0.8000000000612304,10.14142857137259";
}

// The last digits show which segment answered a target. In the row with targets at vertices, the
// point at -10 lies 6.12e-12 above 96, which is the shift of 6.12e-11 times the slope 1/10 to its
// right; the slope 1/15 to its left would give 4.08e-12.
void TestGeometry::exactResults()
{
    QFETCH(Points2, ground);
    QFETCH(Points2, typical);
    QFETCH(double, interval);
    QFETCH(QString, pointints);
    QFETCH(QString, areas);
    QFETCH(QString, intervalPoints);

    const CrossSectionList gsections{section(0, QStringLiteral("G"), ground)};
    const CrossSectionList tsections{section(0, QStringLiteral("T"), typical)};
    const GroundTypicalIntersectionList gtints = createSectionCutFillArea(
        findIntersectionGroundTypical(options(interval), gsections, tsections), gsections, tsections);
    QCOMPARE(exactText(gtints.first()->pointints()), pointints);
    QStringList areaTexts;
    for (double area : gtints.first()->polygonareas().areas())
        areaTexts << numtext::repr(area);
    QCOMPARE(areaTexts.join(QLatin1Char(' ')), areas);
    QCOMPARE(exactText(createIntervalOffsetElevations(options(interval), gsections).first()->sectionPoints()),
             intervalPoints);
}

// A ring starts at a crossing, follows the ground to the next crossing, returns along the
// typical's vertices in reverse and ends on its first point again. The area is positive when the
// ring turns clockwise; with both lines listed left to right, that means the ground lies above the
// typical. The cut row gives (30 + 20) / 2 * 5 = 125.
void TestGeometry::cutFillRings_data()
{
    QTest::addColumn<Points2>("ground");
    QTest::addColumn<Points2>("typical");
    QTest::addColumn<QList<Points2>>("rings");
    QTest::addColumn<QList<double>>("areas");

    const Points2 flat{{-30, 100}, {30, 100}};
    const Points2 cutTypical{{-20, 105}, {-10, 95}, {10, 95}, {20, 105}};
    const Points2 fillTypical{{-20, 95}, {-10, 105}, {10, 105}, {20, 95}};
    QTest::newRow("cut")
        << flat << cutTypical
        << QList<Points2>{{{-15, 100}, {15, 100}, {10, 95}, {-10, 95}, {-15, 100}}}
        << QList<double>{125.0};
    QTest::newRow("fill")
        << flat << fillTypical
        << QList<Points2>{{{-15, 100}, {15, 100}, {10, 105}, {-10, 105}, {-15, 100}}}
        << QList<double>{-125.0};
    // Listing both lines from right to left turns the ring round, so the same fill shape gives 125
    // instead of -125. The sign tells cut from fill only while the offsets rise.
    QTest::newRow("fill listed right to left")
        << reversed(flat) << reversed(fillTypical)
        << QList<Points2>{{{15, 100}, {-15, 100}, {-10, 105}, {10, 105}, {15, 100}}}
        << QList<double>{125.0};
    QTest::newRow("ground vertices inside the ring")
        << Points2{{-30, 100}, {-5, 110}, {5, 110}, {30, 100}} << Points2{{-30, 105}, {30, 105}}
        << QList<Points2>{{{-17.5, 105}, {-5, 110}, {5, 110}, {17.5, 105}, {-17.5, 105}}}
        << QList<double>{0.5 * (35.0 + 10.0) * 5.0};
    // The typical passes through (0, 100) at a vertex, which counts as two crossings. Four
    // crossings make three rings, and the middle one consists of four equal points with area 0.
    QTest::newRow("touching vertex gives a zero ring between others")
        << flat << Points2{{-20, 105}, {-10, 95}, {0, 100}, {10, 105}, {20, 95}}
        << QList<Points2>{{{-15, 100}, {0, 100}, {-10, 95}, {-15, 100}},
                          {{0, 100}, {0, 100}, {0, 100}, {0, 100}},
                          {{0, 100}, {15, 100}, {10, 105}, {0, 100}}}
        << QList<double>{37.5, 0.0, -37.5};
    QTest::newRow("four crossings alternate in sign")
        << flat << Points2{{-25, 105}, {-15, 95}, {-5, 105}, {5, 95}, {15, 105}}
        << QList<Points2>{{{-20, 100}, {-10, 100}, {-15, 95}, {-20, 100}},
                          {{-10, 100}, {0, 100}, {-5, 105}, {-10, 100}},
                          {{0, 100}, {10, 100}, {5, 95}, {0, 100}}}
        << QList<double>{25.0, -25.0, 25.0};
    QTest::newRow("one crossing, no ring")
        << flat << Points2{{-20, 90}, {20, 110}} << QList<Points2>{} << QList<double>{};
}

void TestGeometry::cutFillRings()
{
    QFETCH(Points2, ground);
    QFETCH(Points2, typical);
    QFETCH(QList<Points2>, rings);
    QFETCH(QList<double>, areas);

    const CrossSectionList gsections{section(0, QStringLiteral("G"), ground)};
    const CrossSectionList tsections{section(0, QStringLiteral("T"), typical)};
    const GroundTypicalIntersectionList gtints =
        findIntersectionGroundTypical(options(5.0), gsections, tsections);
    const GroundTypicalIntersectionList result = createSectionCutFillArea(gtints, gsections, tsections);
    QCOMPARE(result.size(), 1);
    // Compares the pointers: the areas are written into the records passed in, and the returned
    // list shares those objects. The second run at the end is therefore visible through pa.
    QCOMPARE(result.first().get(), gtints.first().get());

    PolygonCutFillArea &pa = result.first()->polygonareas();
    QCOMPARE(pa.polygons().size(), rings.size());
    QCOMPARE(pa.areas().size(), areas.size());
    for (qsizetype i = 0; i < rings.size(); ++i) {
        comparePoints(pa.polygons().at(i), rings.at(i));
        QVERIFY2(std::abs(pa.areas().at(i) - areas.at(i)) <= Tol,
                 qPrintable(QStringLiteral("area ") + numtext::integer(i)));
    }

    // A second run replaces the lists instead of adding to them.
    createSectionCutFillArea(gtints, gsections, tsections);
    QCOMPARE(pa.areas().size(), areas.size());
}

// The records hold segment indices of the ground they were made from. Here the crossings lie on
// ground segments 0 and 2, so the ring needs ground vertices 1 and 2, while the short ground ends
// at vertex 1. The call must throw rather than read past the end.
void TestGeometry::cutFillMismatchedSectionsThrow()
{
    const CrossSectionList gsections{section(0, QStringLiteral("G"), {{-30, 100}, {-5, 110}, {5, 110}, {30, 100}})};
    const CrossSectionList tsections{section(0, QStringLiteral("T"), {{-30, 105}, {30, 105}})};
    const GroundTypicalIntersectionList gtints =
        findIntersectionGroundTypical(options(5.0), gsections, tsections);
    const CrossSectionList shortGround{section(0, QStringLiteral("G"), {{-30, 100}, {30, 100}})};
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, createSectionCutFillArea(gtints, shortGround, tsections));
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, createSectionCutFillArea(gtints, {}, tsections));
}

// Expected points sit at the multiples of the interval that lie within the section. A multiple on
// the left end counts; one on the right end does not, because the crossing falls slightly to the
// right of its target and so past the last segment.
void TestGeometry::intervalPoints_data()
{
    QTest::addColumn<Points2>("ground");
    QTest::addColumn<double>("interval");
    QTest::addColumn<Points2>("expected");

    // Elevation 100 + offset / 5 on every segment, so each expected point is on a line.
    Points2 slope;
    for (double x : {-25.0, -10.0, 0.0, 7.5, 20.0, 30.0})
        slope.append({x, 100.0 + x / 5.0});
    Points2 slopeExpected;
    for (double x = -25.0; x <= 25.0; x += 5.0)
        slopeExpected.append({x, 100.0 + x / 5.0});
    QTest::newRow("targets at vertices; right end point finds nothing")
        << slope << 5.0 << slopeExpected;

    // The section starts at 5, yet the targets are 10, 20 and 30: they are multiples of the
    // interval, not steps from the first point. 40 is the right end and drops out.
    QTest::newRow("line right of the centre line")
        << Points2{{5, 10}, {40, 45}} << 10.0 << Points2{{10, 15}, {20, 25}, {30, 35}};
    QTest::newRow("level ground")
        << Points2{{-10, 100}, {10, 100}} << 5.0
        << Points2{{-10, 100}, {-5, 100}, {0, 100}, {5, 100}};
    // At offset 0 the ground drops from 100 to 90. The segment that starts at the foot of the drop
    // answers, so the expected elevation is 90.
    QTest::newRow("vertical ground segment answered by its neighbour")
        << Points2{{-10, 100}, {0, 100}, {0, 90}, {10, 90}} << 5.0
        << Points2{{-10, 100}, {-5, 100}, {0, 90}, {5, 90}};
    QTest::newRow("single point") << Points2{{0, 100}} << 5.0 << Points2{};
    QTest::newRow("no points") << Points2{} << 5.0 << Points2{};
}

void TestGeometry::intervalPoints()
{
    QFETCH(Points2, ground);
    QFETCH(double, interval);
    QFETCH(Points2, expected);

    const CrossSectionList result =
        createIntervalOffsetElevations(options(interval), {section(7, QStringLiteral("G"), ground)});
    QCOMPARE(result.size(), 1);
    const SectionPoints &points = result.first()->sectionPoints();
    comparePoints(points, expected);
    for (const SectionPoint &p : points) {
        QCOMPARE(p.size(), 3);
        QCOMPARE(p.at(2), 0.0);
    }
    if (QByteArray(QTest::currentDataTag()) == "level ground") {
        for (const SectionPoint &p : points)
            QCOMPARE(p.at(1), 100.0);
    }
}

// first is the lowest multiple of the interval inside the section and count is how many there are:
// from -250.5 to 250.5 in steps of 1 they run from -250 to 250, which makes 501.
void TestGeometry::intervalPointsOnLongSegments_data()
{
    QTest::addColumn<Points2>("ground");
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("one 500 m segment") << Points2{{-250.5, 100.3}, {250.5, 101.7}} << 1.0 << -250.0 << 501;
    QTest::newRow("three 500 m segments")
        << Points2{{-750.3, 12.5}, {-250, 14.125}, {250, 9.75}, {750.3, 11.0}} << 0.5 << -750.0 << 3001;
    QTest::newRow("2 km river bank") << Points2{{-1000.3, 12.345}, {1000.7, 8.123}} << 1.0 << -1000.0 << 2001;
    // The limit on targets applies to those inside the section. Counting from the centre line
    // would give over 200000 here, more than the limit rows below allow, and the ten points would
    // be lost.
    QTest::newRow("narrow section far right of the centre line")
        << Points2{{200000.5, 100}, {200010.5, 101}} << 1.0 << 200001.0 << 10;
    QTest::newRow("narrow section far left of the centre line")
        << Points2{{-200010.5, 101}, {-200000.5, 100}} << 1.0 << -200010.0 << 10;
    QTest::newRow("range of exactly the most targets")
        << Points2{{0.5, 7}, {100000.4, 7}} << 1.0 << 1.0 << MaxIntervalTargetsPerSection;
    // With 100001 targets the section gets no points at all, rather than the first 100000. The
    // value of first is not used, as there is nothing to loop over.
    QTest::newRow("range of one target more") << Points2{{0.5, 7}, {100001.4, 7}} << 1.0 << 0.0 << 0;
}

void TestGeometry::intervalPointsOnLongSegments()
{
    // Every multiple of the interval inside the section gets its point, on the ground line.
    QFETCH(Points2, ground);
    QFETCH(double, interval);
    QFETCH(double, first);
    QFETCH(int, count);
    const CrossSectionList result =
        createIntervalOffsetElevations(options(interval), {section(0, QStringLiteral("G"), ground)});
    const SectionPoints &points = result.first()->sectionPoints();
    QCOMPARE(points.size(), count);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double x = first + double(i) * interval;
        QVERIFY2(std::abs(points.at(i).at(0) - x) <= Tol, qPrintable(numtext::repr(x)));
        qsizetype k = 0;
        // Moves to the first segment whose right end reaches x. k + 1 stays within the list
        // because each target lies left of the last ground vertex. A target on a vertex stays with
        // the left segment, which has the same elevation there.
        while (ground.at(k + 1).at(0) < x)
            ++k;
        const QList<double> &a = ground.at(k);
        const QList<double> &b = ground.at(k + 1);
        const double y = a.at(1) + (x - a.at(0)) * (b.at(1) - a.at(1)) / (b.at(0) - a.at(0));
        QVERIFY2(std::abs(points.at(i).at(1) - y) <= Tol, qPrintable(numtext::repr(x)));
    }
}

void TestGeometry::intervalCrossingLiesRightOfTarget()
{
    // tan(pi) is not zero, so the probe crossing lies some 6.1e-11 m right of the
    // target: that is why a vertex target is answered by the segment starting there.
    const CrossSectionList result = createIntervalOffsetElevations(
        options(10.0), {section(0, QStringLiteral("G"), {{-20, 100}, {-10, 98}, {20, 104}})});
    const SectionPoints &points = result.first()->sectionPoints();
    QCOMPARE(points.size(), 4); // -20, -10, 0, 10; the end point 20 misses
    // 98 is the ground elevation at offset -10. With tan(Pi) at about -1.22e-16, the shift is
    // 499902 * 1.22e-16, about 6.12e-11.
    const double shift = -std::tan(Pi) * (500000.0 - 98.0);
    QVERIFY(points.at(1).at(0) > -10.0);
    // The limit must be far below the shift itself, otherwise a point exactly on -10 would pass
    // too.
    QVERIFY(std::abs(points.at(1).at(0) - (-10.0 + shift)) < 1e-13);
}

// Each ground section gives one result section in the same place, even if it has no points. Name
// and paper position come from the ground, but the key is the place in the list: 0 and 1, where
// the ground keys are 40 and 41.
void TestGeometry::intervalSectionCarriesGroundIdentity()
{
    const CrossSectionList gsections{section(40, QStringLiteral("0+000"), {{-5, 1}, {5, 2}}),
                                     section(41, QStringLiteral("0+025"), {})};
    const CrossSectionList result = createIntervalOffsetElevations(options(2.5), gsections);
    QCOMPARE(result.size(), 2);
    for (int m = 0; m < 2; ++m) {
        QCOMPARE(result.at(m)->key(), m);
        QCOMPARE(result.at(m)->sectionName(), gsections.at(m)->sectionName());
        QCOMPARE(result.at(m)->paperPos(), gsections.at(m)->paperPos());
    }
    QCOMPARE(result.at(0)->sectionPoints().size(), 4); // -5, -2.5, 0, 2.5; the end point 5 misses
    QVERIFY(result.at(1)->sectionPoints().isEmpty());
    QVERIFY(!result.at(1)->minElevation().has_value());
    QVERIFY(createIntervalOffsetElevations(options(2.5), {}).isEmpty());
}

// Each row makes the targets impossible or too many to list: a step of 0 never leaves its place,
// and -5 leads away from the right end. In the last row the interval is usable, but the left end
// is infinitely far away.
void TestGeometry::unusableIntervalGivesNoPoints_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<Points2>("ground");
    const Points2 ground{{-30, 100}, {30, 101}};
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << ground;
    QTest::newRow("negative") << -5.0 << ground;
    QTest::newRow("infinite") << inf << ground;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << ground;
    // The ground is 60 wide, so 1e-4 asks for about 600000 targets, above the limit tested in
    // intervalPointsOnLongSegments().
    QTest::newRow("too many targets") << 1e-4 << ground;
    QTest::newRow("infinite offset") << 5.0 << Points2{{-inf, 100}, {30, 101}};
}

void TestGeometry::unusableIntervalGivesNoPoints()
{
    QFETCH(double, interval);
    QFETCH(Points2, ground);
    const CrossSectionList result =
        createIntervalOffsetElevations(options(interval), {section(0, QStringLiteral("G"), ground)});
    // The section itself must still come back, so that the results keep their places beside the
    // ground sections; only its points are missing.
    QCOMPARE(result.size(), 1);
    QVERIFY(result.first()->sectionPoints().isEmpty());
    QCOMPARE(result.first()->sectionName(), QStringLiteral("G"));
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
