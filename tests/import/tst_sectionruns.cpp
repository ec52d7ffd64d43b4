#include "import/sectionruns.h"

#include <QTest>

class TestSectionRuns : public QObject
{
    Q_OBJECT

private slots:
    void runsOfEqualStations();
    void pointsStayListsOfTheirOwn();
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

QTEST_GUILESS_MAIN(TestSectionRuns)
#include "tst_sectionruns.moc"
