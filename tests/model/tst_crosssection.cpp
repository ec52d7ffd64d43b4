/*
 * Checks sections that keep their points, the lowest and highest elevation derived from them, and
 * an entry in a static registry looked up by key. The registry is shared by the whole program, so
 * a section that outlived its test would disturb the next one; init() guards against that.
 * Elevations are derived at construction and in setSectionPoints(), not when they are read. A
 * registry entry belongs to the section that took the key last, which decides what destruction and
 * re-keying do. SectionLine is covered at the end by a plain test of its name and points.
 */
#include "model/crosssection.h"
#include "base/errors.h"

#include <QtTest>

// Lets addColumn() and QFETCH carry SectionPoints, since test data is stored by meta type.
Q_DECLARE_METATYPE(SectionPoints)

class TestCrossSection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void extremes_data();
    void extremes();
    void constructionKeepsWhatItIsGiven();
    void writingPointsRecomputesExtremes();
    void badPointsWrittenAreKeptExtremesAreNot();
    void registryLatestEntryWins();
    void registryRekey();
    void registryRekeyAfterEntryTakenOver();
    void registryUnchangedByFailedConstruction();
    void sectionLine();
};

void TestCrossSection::init()
{
    // Every test leaves no section alive.
    QCOMPARE(CrossSection::registrySize(), 0);
}

void TestCrossSection::extremes_data()
{
    QTest::addColumn<SectionPoints>("points");
    QTest::addColumn<bool>("valid"); // construction succeeds
    QTest::addColumn<bool>("hasExtremes");
    QTest::addColumn<double>("minElev");
    QTest::addColumn<double>("maxElev");

    // The elevation is the second value of a point: 102.3, 101.0 and 103.7 give 101.0 and 103.7.
    QTest::newRow("three points") << SectionPoints{{-5.0, 102.3, 0.0}, {0.0, 101.0, 0.0}, {4.5, 103.7, 0.0}}
                                  << true << true << 101.0 << 103.7;
    QTest::newRow("offsets and third values play no part")
        << SectionPoints{{-100.0, 5.0, 900.0}, {100.0, 6.0, -900.0}} << true << true << 5.0 << 6.0;
    QTest::newRow("single point") << SectionPoints{{1.0, -2.5, 0.0}} << true << true << -2.5 << -2.5;
    // An empty sequence is valid but has no extremes, so the two zeros in this row are
    // placeholders that are not compared.
    QTest::newRow("no points") << SectionPoints{} << true << false << 0.0 << 0.0;
    // This row and the three refused ones below fit one rule: the shortest point must have exactly
    // three values. Lengths 4 and 3 pass because the shortest is 3, while 3 and 2, a lone 4 and a
    // lone 0 are refused.
    QTest::newRow("longer point ignored beyond the third")
        << SectionPoints{{0.0, 3.0, 0.0, 99.0}, {1.0, 4.0, 0.0}} << true << true << 3.0 << 4.0;
    QTest::newRow("point of two values") << SectionPoints{{0.0, 1.0, 0.0}, {1.0, 2.0}} << false << false << 0.0 << 0.0;
    QTest::newRow("all points of four values") << SectionPoints{{0.0, 1.0, 0.0, 1.0}} << false << false << 0.0 << 0.0;
    QTest::newRow("empty point") << SectionPoints{{}} << false << false << 0.0 << 0.0;
}

void TestCrossSection::extremes()
{
    QFETCH(SectionPoints, points);
    QFETCH(bool, valid);
    QFETCH(bool, hasExtremes);
    QFETCH(double, minElev);
    QFETCH(double, maxElev);
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(InvalidValueError, CrossSection(0, QStringLiteral("0+000"), {0, 0, 0}, points));
        return;
    }
    const CrossSection section(0, QStringLiteral("0+000"), {0, 0, 0}, points);
    // Both extremes are optional and are present or absent together; they are dereferenced only
    // after this check.
    QCOMPARE(section.minElevation().has_value(), hasExtremes);
    QCOMPARE(section.maxElevation().has_value(), hasExtremes);
    if (hasExtremes) {
        QCOMPARE(*section.minElevation(), minElev);
        QCOMPARE(*section.maxElevation(), maxElev);
    }
}

void TestCrossSection::constructionKeepsWhatItIsGiven()
{
    const SectionPoints points{{4.0, 1.0, 7.0}, {-4.0, 2.0, 7.0}};
    CrossSection section(3, QStringLiteral("1+250"), {12.5, 30.0, 105.0}, points);
    QCOMPARE(section.getKey(), 3);
    QCOMPARE(section.key(), 3);
    QCOMPARE(section.sectionName(), QStringLiteral("1+250"));
    QCOMPARE(section.paperPos(), (PaperPosition{12.5, 30.0, 105.0}));
    // The offsets run from 4.0 down to -4.0, so sorting by offset would change the sequence.
    QCOMPARE(section.sectionPoints(), points); // never sorted
    section.setSectionName(QStringLiteral("KM 2"));
    section.setPaperPos({1.0, 2.0, 3.0});
    QCOMPARE(section.sectionName(), QStringLiteral("KM 2"));
    QCOMPARE(section.paperPos().at(2), 3.0);
}

void TestCrossSection::writingPointsRecomputesExtremes()
{
    CrossSection section(0, QStringLiteral("A"), {0, 0, 0}, {{0.0, 1.0, 0.0}});
    section.setSectionPoints({{0.0, 7.0, 0.0}, {1.0, -3.0, 0.0}});
    QCOMPARE(*section.minElevation(), -3.0);
    QCOMPARE(*section.maxElevation(), 7.0);
    // A change inside the held sequence is not seen.
    section.sectionPoints()[0][1] = 50.0;
    // Extremes are stored when points are set. The first elevation is now 50.0, yet the maximum
    // stays 7.0 until the points go through setSectionPoints() again.
    QCOMPARE(*section.maxElevation(), 7.0);
    // An empty sequence clears the earlier extremes instead of leaving -3.0 and 7.0 in place.
    section.setSectionPoints({});
    QVERIFY(!section.minElevation());
    QVERIFY(!section.maxElevation());
}

void TestCrossSection::badPointsWrittenAreKeptExtremesAreNot()
{
    CrossSection section(0, QStringLiteral("A"), {0, 0, 0}, {{0.0, 1.0, 0.0}, {1.0, 2.0, 0.0}});
    const SectionPoints bad{{0.0, 9.0}, {1.0, 10.0, 0.0}};
    // The setter stores the points before the check throws. Afterwards the section holds the new
    // points together with the extremes 1.0 and 2.0 of the old ones, and it stays registered.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, section.setSectionPoints(bad));
    QCOMPARE(section.sectionPoints(), bad);
    QCOMPARE(*section.minElevation(), 1.0);
    QCOMPARE(*section.maxElevation(), 2.0);
    QCOMPARE(CrossSection::registered(0), &section);
}

void TestCrossSection::registryLatestEntryWins()
{
    // Owning pointers let the test choose the order of destruction. The types are spelled out
    // because make_unique cannot deduce them from bare braces.
    auto first = std::make_unique<CrossSection>(0, QStringLiteral("a"), PaperPosition{0, 0, 0}, SectionPoints{});
    QCOMPARE(CrossSection::registered(0), first.get());
    auto second = std::make_unique<CrossSection>(0, QStringLiteral("b"), PaperPosition{0, 0, 0}, SectionPoints{});
    QCOMPARE(CrossSection::registered(0), second.get());
    QCOMPARE(CrossSection::registrySize(), 1);
    // The entry under 0 now points to the second section, so destroying the first must leave it
    // alone.
    first.reset();
    QCOMPARE(CrossSection::registered(0), second.get());
    second.reset();
    QCOMPARE(CrossSection::registered(0), nullptr);
    QCOMPARE(CrossSection::registrySize(), 0);
}

void TestCrossSection::registryRekey()
{
    CrossSection section(2, QStringLiteral("a"), {0, 0, 0}, {});
    section.setKey(5);
    QCOMPARE(CrossSection::registered(2), nullptr);
    QCOMPARE(CrossSection::registered(5), &section);
    QCOMPARE(section.getKey(), 5);
    QCOMPARE(section.key(), 5);
    // Re-keying onto a taken key replaces that entry.
    CrossSection other(1, QStringLiteral("b"), {0, 0, 0}, {});
    other.setKey(5);
    QCOMPARE(CrossSection::registered(5), &other);
    // Re-keying moves the entry, so the former key is free again. Of the two sections, only the
    // later holder of key 5 is still registered.
    QCOMPARE(CrossSection::registered(1), nullptr);
}

void TestCrossSection::registryRekeyAfterEntryTakenOver()
{
    auto older = std::make_unique<CrossSection>(0, QStringLiteral("a"), PaperPosition{0, 0, 0}, SectionPoints{});
    CrossSection newer(0, QStringLiteral("b"), {0, 0, 0}, {});
    // Re-keying the older one removes the entry under 0, although it was the newer's.
    older->setKey(3);
    QCOMPARE(CrossSection::registered(0), nullptr);
    QCOMPARE(CrossSection::registered(3), older.get());
    try {
        // Re-keying first needs an entry under the present key. The one under 0 is gone, so this
        // throws MissingFieldError, and the checks below show that neither the key nor the
        // registry changed.
        newer.setKey(4);
        QFAIL("re-key without an entry succeeded");
    } catch (const MissingFieldError &) {
    }
    QCOMPARE(newer.getKey(), 0);
    QCOMPARE(CrossSection::registered(4), nullptr);
    older.reset();
    // The newer section is still alive here but has no entry, so the registry is empty once the
    // older one is destroyed.
    QCOMPARE(CrossSection::registrySize(), 0);
}

void TestCrossSection::registryUnchangedByFailedConstruction()
{
    CrossSection kept(7, QStringLiteral("kept"), {0, 0, 0}, {});
    QVERIFY_THROWS_EXCEPTION(InvalidValueError,
                             CrossSection(7, QStringLiteral("bad"), {0, 0, 0}, {{1.0, 2.0}}));
    // Points are checked before the section is registered, so a failed construction does not take
    // key 7 away from its holder.
    QCOMPARE(CrossSection::registered(7), &kept);
    QCOMPARE(CrossSection::registrySize(), 1);
}

void TestCrossSection::sectionLine()
{
    SectionLine line(QStringLiteral("0+100"));
    QCOMPARE(line.sectionName(), QStringLiteral("0+100"));
    QVERIFY(line.sectionPoints().isEmpty());
    line.addPoints({{0.0, 1.0, 100.0}});
    line.addPoints({{2.0, 3.0, 100.0}, {4.0, 5.0, 100.0}});
    // addPoints() replaces the held points: the first call's single point is gone after the second
    // call.
    QCOMPARE(line.sectionPoints(), (SectionPoints{{2.0, 3.0, 100.0}, {4.0, 5.0, 100.0}}));
    line.setSectionName(QStringLiteral("0+200"));
    QCOMPARE(line.sectionName(), QStringLiteral("0+200"));
}

// No widgets are used here, so the tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestCrossSection)
#include "tst_crosssection.moc"
