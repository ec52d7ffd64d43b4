#include "import/sectionruns.h"

#include <QTest>
#include <QVersionNumber>

#include <algorithm>

class TestSectionRuns : public QObject
{
    Q_OBJECT

private slots:
    void runsOfEqualStations();
    void pointsStayListsOfTheirOwn();
    void sharedBlockFollowsQtArrays();
};

// Runs of exactly equal stations, in file order; the centre-line point goes into its
// section, and the appended points come back without it.
void TestSectionRuns::runsOfEqualStations()
{
    SectionRuns runs;
    const QList<PointValues> points = {{-5, 1, 550}, {5, 3, 550.0}, {-5, 1, 600}, {-2, 2, 550}, {4, 5, 550}};
    for (const PointValues &point : points)
        runs.append(point);
    const QList<SectionLine> sections = runs.takeSections();
    QCOMPARE(sections.size(), 3);
    QCOMPARE(sections.at(0).sectionName(), QStringLiteral("550.0"));
    QCOMPARE(sections.at(0).sectionPoints(), SectionPoints({{-5, 1, 550}, {0, 2, 550}, {5, 3, 550}}));
    QCOMPARE(sections.at(1).sectionPoints(), SectionPoints({{-5, 1, 600}}));
    QCOMPARE(sections.at(2).sectionPoints(), SectionPoints({{-2, 2, 550}, {0, 3, 550}, {4, 5, 550}}));
    QCOMPARE(runs.centreIndexes(), QList<qsizetype>({1, -1, 1}));
    SectionPoints appended;
    for (const PointValues &point : points)
        appended.append({point[0], point[1], point[2]});
    QCOMPARE(SectionRuns::appendedPoints(sections, runs.centreIndexes()), appended);
    QVERIFY(runs.takeSections().isEmpty());
}

// The points of a section share one block of memory, yet each is a list of its own:
// changing or growing one leaves the others, and a point kept after its section is
// gone keeps its values (the sanitizer build sees any use after free or leak).
void TestSectionRuns::pointsStayListsOfTheirOwn()
{
    SectionRuns runs;
    for (int i = 0; i < 50; ++i)
        runs.append({i - 24.5, 10.0 + i, 100.0});
    runs.append({1, 1, 200});
    QList<SectionLine> sections = runs.takeSections();
    QCOMPARE(sections.size(), 2);
    SectionPoints points = sections.at(0).sectionPoints();
    QCOMPARE(points.size(), 51);

    SectionPoint kept = points.at(49);
    points[10][1] = -1.0;
    points[20].append(7.0);
    QCOMPARE(points.at(10), SectionPoint({-14.5, -1.0, 100.0}));
    QCOMPARE(points.at(20), SectionPoint({-4.5, 30.0, 100.0, 7.0}));
    QCOMPARE(sections.at(0).sectionPoints().at(10), SectionPoint({-14.5, 20.0, 100.0}));
    QCOMPARE(sections.at(0).sectionPoints().at(20), SectionPoint({-4.5, 30.0, 100.0}));
    QCOMPARE(points.at(11), SectionPoint({-13.5, 21.0, 100.0}));

    sections.clear();
    QCOMPARE(points.at(25), SectionPoint({0.0, 34.5, 100.0}));
    points.clear();
    QCOMPARE(kept, SectionPoint({23.5, 58.0, 100.0}));
    kept.append(1.0);
    QCOMPARE(kept, SectionPoint({23.5, 58.0, 100.0, 1.0}));
}

// The block is made through Qt's own array header, its reference count set by hand.
// What that relies on is checked against the Qt the program runs with, through what
// QList shows of its array: all the points of a section on one block (its capacity is
// the block's), each a slice of three values at its own place in it, shared while any
// other point holds the block, copied out before a shared point is changed, and the
// last point left owning the whole block. A Qt that lays its arrays out otherwise
// fails here, before an import goes wrong.
void TestSectionRuns::sharedBlockFollowsQtArrays()
{
    QCOMPARE(QVersionNumber::fromString(QString::fromLatin1(qVersion())).majorVersion(), QT_VERSION_MAJOR);
    SectionRuns runs;
    for (int i = 0; i < 4; ++i)
        runs.append({i - 1.5, 10.0 + i, 5.0});
    QList<SectionLine> sections = runs.takeSections();
    SectionPoints points = sections.at(0).sectionPoints();
    sections.clear();
    QCOMPARE(points.size(), 5); // the centre-line point among them
    const qsizetype whole = points.at(0).capacity();
    QVERIFY(whole >= 15);
    const double *first = points.at(0).constData();
    for (const SectionPoint &point : points)
        first = std::min(first, point.constData());
    QList<qsizetype> places;
    for (const SectionPoint &point : points) {
        QCOMPARE(point.size(), 3);
        QCOMPARE(point.capacity(), whole);
        QVERIFY(!point.isDetached());
        places.append(point.constData() - first);
    }
    std::sort(places.begin(), places.end());
    QCOMPARE(places, QList<qsizetype>({0, 3, 6, 9, 12}));
    const auto inBlock = [&](const SectionPoint &point) {
        return point.constData() >= first && point.constData() < first + whole;
    };

    // A shared point is copied out before it is changed; the others stay in the block.
    points[1][0] = 99.0;
    QVERIFY(!inBlock(points.at(1)));
    QCOMPARE(points.at(1), SectionPoint({99.0, 11.0, 5.0}));
    QVERIFY(inBlock(points.at(2)));

    // The last point left owns the whole block and may grow inside it.
    const auto atEnd = std::find_if(points.cbegin(), points.cend(),
                                    [&](const SectionPoint &point) { return point.constData() - first == 12; });
    QVERIFY(atEnd != points.cend());
    SectionPoint last = *atEnd;
    points.clear();
    QVERIFY(last.isDetached());
    last.append(7.0);
    // Qt may keep it in the block, where it stands or moved to the block's start.
    QVERIFY(!inBlock(last) || last.constData() == first || last.constData() == first + 12);
    QCOMPARE(last, SectionPoint({0.0, 11.5, 5.0, 7.0})); // the centre-line point
}

QTEST_GUILESS_MAIN(TestSectionRuns)
#include "tst_sectionruns.moc"
