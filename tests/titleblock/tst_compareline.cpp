/*
 * Pins the plane geometry of CompareLine: the azimuth between two points, their distance, and
 * whether the segment from point 1 to point 2 lies within the one from point 3 to point 4. The
 * first two are static calls, while the segment question works on four points stored through
 * setters beforehand. Several rows fix results at the limits of double arithmetic, so a change to
 * the formulas can fail them even when it looks equivalent on paper.
 */
#include "base/errors.h"
#include "titleblock/linecomparison.h"

#include <QtTest>

using Point = CompareLine::Point;

class CompareLineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data before the test of the same name, then runs that test
    // once for each row it added.
    void azimuth_data();
    void azimuth();
    void distance();
    void lineOnLine_data();
    void lineOnLine();
    void unsetPointsFail();
};

// Azimuths are degrees clockwise from +y, so +x is 90 and -x is 270. Two equal points have no
// direction and give 0.
void CompareLineTest::azimuth_data()
{
    QTest::addColumn<Point>("to");
    QTest::addColumn<double>("degrees");
    QTest::newRow("+y") << Point{0, 1} << 0.0;
    QTest::newRow("+x") << Point{1, 0} << 90.0;
    QTest::newRow("-y") << Point{0, -1} << 180.0;
    QTest::newRow("-x") << Point{-1, 0} << 270.0;
    QTest::newRow("+x+y") << Point{1, 1} << 45.0;
    QTest::newRow("-x-y") << Point{-1, -1} << 225.0;
    QTest::newRow("itself") << Point{0, 0} << 0.0;
    // The true angle is about 5.7e-16 degrees short of 360, but doubles near 360 lie about 5.7e-14
    // apart, so it rounds to 360 itself. Callers can therefore meet 360 as well as 0 for "straight
    // up".
    QTest::newRow("just left of +y") << Point{-1e-17, 1} << 360.0;
}

void CompareLineTest::azimuth()
{
    QFETCH(Point, to);
    QFETCH(double, degrees);
    QCOMPARE(CompareLine::calcAzimuth({0, 0}, to), degrees);
    // On the other side of +y the tiny angle survives, since doubles close to zero are spaced
    // finely enough to hold it.
    const double justRight = CompareLine::calcAzimuth({0, 0}, {1e-17, 1});
    QVERIFY(justRight > 0.0 && justRight < 1e-12);
}

void CompareLineTest::distance()
{
    QCOMPARE(CompareLine::calcDistance({0, 0}, {3, 4}), 5.0);
    // The x and y differences are 3 and 4 again. Counting the third items, 99 and -7, would give
    // more than 100.
    QCOMPARE(CompareLine::calcDistance({1, 1, 99}, {4, 5, -7}), 5.0); // third items ignored
}

// Line one runs from p1 to p2, line two from p3 to p4. The answer is true only when the whole of
// line one lies within line two, in either direction and with shared ends allowed.
void CompareLineTest::lineOnLine_data()
{
    QTest::addColumn<Point>("p1");
    QTest::addColumn<Point>("p2");
    QTest::addColumn<Point>("p3");
    QTest::addColumn<Point>("p4");
    QTest::addColumn<bool>("onLine");

    QTest::newRow("inside, same direction") << Point{2, 0} << Point{5, 0} << Point{0, 0} << Point{10, 0} << true;
    QTest::newRow("shares the start") << Point{0, 0} << Point{4, 0} << Point{0, 0} << Point{10, 0} << true;
    QTest::newRow("shares the end") << Point{6, 0} << Point{10, 0} << Point{0, 0} << Point{10, 0} << true;
    QTest::newRow("same segment") << Point{0, 0} << Point{10, 0} << Point{0, 0} << Point{10, 0} << true;
    QTest::newRow("same segment reversed") << Point{10, 0} << Point{0, 0} << Point{0, 0} << Point{10, 0} << true;
    // The d matches line one's azimuth minus line two's: 270 - 90 = 180 here, and 90 - 270 = -180
    // in the next row.
    QTest::newRow("inside, d = 180") << Point{5, 0} << Point{2, 0} << Point{0, 0} << Point{10, 0} << true;
    QTest::newRow("inside, d = -180") << Point{2, 0} << Point{5, 0} << Point{10, 0} << Point{0, 0} << true;
    QTest::newRow("collinear apart") << Point{12, 0} << Point{15, 0} << Point{0, 0} << Point{10, 0} << false;
    QTest::newRow("touching end to start") << Point{10, 0} << Point{15, 0} << Point{0, 0} << Point{10, 0} << false;
    QTest::newRow("partly overlapping") << Point{5, 0} << Point{15, 0} << Point{0, 0} << Point{10, 0} << false;
    QTest::newRow("line two inside line one") << Point{0, 0} << Point{10, 0} << Point{2, 0} << Point{5, 0} << false;
    QTest::newRow("parallel, offset") << Point{2, 1} << Point{5, 1} << Point{0, 0} << Point{10, 0} << false;
    QTest::newRow("crossing") << Point{5, -5} << Point{5, 5} << Point{0, 0} << Point{10, 0} << false;
    // Inside on paper, yet expected false: in doubles three times sqrt(2) comes to
    // 4.242640687119286, while sqrt(18) is 4.242640687119285. A comparison with a tolerance would
    // answer true and fail this row.
    QTest::newRow("diagonal inside, rounding") << Point{1, 1} << Point{2, 2} << Point{0, 0} << Point{3, 3} << false;
    QTest::newRow("decimal inside, rounding") << Point{0.1, 0} << Point{0.3, 0} << Point{0, 0} << Point{0.9, 0} << false;
    // A segment without length has azimuth 0. That agrees with a line along +y (0) and with its
    // reverse (180), but not with one along +x (90), which is why the same kind of midpoint gives
    // false two rows below.
    QTest::newRow("zero length on +y") << Point{0, 5} << Point{0, 5} << Point{0, 0} << Point{0, 10} << true;
    QTest::newRow("zero length on -y") << Point{0, 5} << Point{0, 5} << Point{0, 10} << Point{0, 0} << true;
    QTest::newRow("zero length on +x") << Point{5, 0} << Point{5, 0} << Point{0, 0} << Point{10, 0} << false;
    QTest::newRow("both zero, same point") << Point{3, 3} << Point{3, 3} << Point{3, 3} << Point{3, 3} << true;
    QTest::newRow("both zero, apart") << Point{3, 3} << Point{3, 3} << Point{4, 4} << Point{4, 4} << false;
    QTest::newRow("line two of zero length") << Point{0, 0} << Point{0, 5} << Point{0, 0} << Point{0, 0} << false;
}

void CompareLineTest::lineOnLine()
{
    QFETCH(Point, p1);
    QFETCH(Point, p2);
    QFETCH(Point, p3);
    QFETCH(Point, p4);
    CompareLine cmp;
    cmp.set_pt_1(p1);
    cmp.set_pt_2(p2);
    cmp.set_pt_3(p3);
    cmp.set_pt_4(p4);
    QTEST(cmp.isLineOneOnLineTwo(), "onLine");
    QTEST(cmp.isLineOneOnLineTwo(), "onLine"); // no state between calls
    QCOMPARE(cmp.get_pt_1(), p1);
    QCOMPARE(cmp.get_pt_4(), p4);
}

// A new object holds empty points, and the missing coordinate is reported only when the question
// is asked.
void CompareLineTest::unsetPointsFail()
{
    CompareLine cmp;
    QVERIFY(cmp.get_pt_1().isEmpty());
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, cmp.isLineOneOnLineTwo());
    cmp.set_pt_1({0, 0});
    // One coordinate is accepted by the setter; the absent y makes the query throw, although the
    // other three points are complete.
    cmp.set_pt_2({1});
    cmp.set_pt_3({0, 0});
    cmp.set_pt_4({2, 0});
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, cmp.isLineOneOnLineTwo());
}

QTEST_GUILESS_MAIN(CompareLineTest)
#include "tst_compareline.moc"
