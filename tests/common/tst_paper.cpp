/*
 * Checks the paper size lookups and the coordinate transforms between sheet, picture and section.
 * In the table-driven tests a _data function fills typed columns, and the test body then runs once
 * for each row, fetching its cells by name. Sizes are looked up both by name and by index, so the
 * two directions have to agree on one numbering. The picture transform is run forward and then
 * backward on its own result, while the section transform takes its scales and flags from a record
 * built here.
 */
#include "base/errors.h"
#include "base/numtext.h"
#include "common/paper.h"
#include "model/recordtype.h"

#include <QTest>

#include <cmath>

// Makes the optional types known to Qt's meta-type system, which the test tables use to store
// cells and hand them back through QFETCH.
Q_DECLARE_METATYPE(std::optional<QSizeF>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Builds the record that paperToSection passes to its transform. The constructor takes the field
// names as one blank-separated list, so each name set below must be spelled as it is there. The
// two flags are ints, and the rows use -1 for on.
RecordType sectionOptions(double hozScale, double vertScale, int swap, int surveyType,
                          int numHozTopBottom, double vertGridSpace)
{
    RecordType rec(QStringLiteral("QuilletSectionOptionsRec"),
                   QStringLiteral("HozScale VertScale SwapLeftAndRight SurveyType NumHozTopBottom VertGridSpace"));
    rec.setValue(QStringLiteral("HozScale"), hozScale);
    rec.setValue(QStringLiteral("VertScale"), vertScale);
    rec.setValue(QStringLiteral("SwapLeftAndRight"), swap);
    rec.setValue(QStringLiteral("SurveyType"), surveyType);
    rec.setValue(QStringLiteral("NumHozTopBottom"), numHozTopBottom);
    rec.setValue(QStringLiteral("VertGridSpace"), vertGridSpace);
    return rec;
}

// Compares each axis with an absolute tolerance of 1e-9, since scaling and dividing leave rounding
// errors. A NaN coordinate makes the result false, so it fails the test.
bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= 1e-9 && std::abs(a.y() - b.y()) <= 1e-9;
}

} // namespace

// Qt Test runs the private slots in the order declared here, except that a slot ending in _data
// only supplies the rows for the slot of the same name.
class TestPaper : public QObject
{
    Q_OBJECT

private slots:
    void nameLookups_data();
    void nameLookups();
    void indexLookups_data();
    void indexLookups();
    void paperToPicture_data();
    void paperToPicture();
    void zeroSheetThrows();
    void paperToSection_data();
    void paperToSection();
};

void TestPaper::nameLookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QSizeF>>("size");
    QTest::addColumn<std::optional<int>>("index");
    // Sizes are width then height with the long side first, and the height of one sheet is the
    // width of the next: 817, 570, 396.
    QTest::newRow("A0") << "A0" << std::optional(QSizeF(1165.0, 817.0)) << std::optional(1);
    QTest::newRow("A1") << "A1" << std::optional(QSizeF(817.0, 570.0)) << std::optional(2);
    QTest::newRow("A2") << "A2" << std::optional(QSizeF(570.0, 396.0)) << std::optional(3);
    QTest::newRow("A3") << "A3" << std::optional(QSizeF(396.0, 273.0)) << std::optional(4);
    // Custom has an index but no fixed size, so an empty size does not by itself mean that the
    // name is unknown.
    QTest::newRow("Custom") << "Custom" << std::optional<QSizeF>() << std::optional(5);
    // Matching is exact: letter case and surrounding blanks count, and nothing is trimmed or
    // folded before the lookup.
    QTest::newRow("lower case") << "a1" << std::optional<QSizeF>() << std::optional<int>();
    QTest::newRow("leading blank") << " A1" << std::optional<QSizeF>() << std::optional<int>();
    QTest::newRow("trailing blank") << "A1 " << std::optional<QSizeF>() << std::optional<int>();
    QTest::newRow("A4") << "A4" << std::optional<QSizeF>() << std::optional<int>();
    QTest::newRow("empty") << "" << std::optional<QSizeF>() << std::optional<int>();
}

void TestPaper::nameLookups()
{
    QFETCH(QString, name);
    QFETCH(std::optional<QSizeF>, size);
    QFETCH(std::optional<int>, index);
    QCOMPARE(mapNameToPaperSize(name), size);
    QCOMPARE(mapNameToPaperSizeIndex(name), index);
}

void TestPaper::indexLookups_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<std::optional<QSizeF>>("size");
    // Indexes start at 1. The rows 0 and 6 sit just outside the range and must give empty results
    // for both lookups.
    QTest::newRow("0") << 0 << std::optional<QString>() << std::optional<QSizeF>();
    QTest::newRow("1") << 1 << std::optional(QStringLiteral("A0")) << std::optional(QSizeF(1165.0, 817.0));
    QTest::newRow("2") << 2 << std::optional(QStringLiteral("A1")) << std::optional(QSizeF(817.0, 570.0));
    QTest::newRow("3") << 3 << std::optional(QStringLiteral("A2")) << std::optional(QSizeF(570.0, 396.0));
    QTest::newRow("4") << 4 << std::optional(QStringLiteral("A3")) << std::optional(QSizeF(396.0, 273.0));
    QTest::newRow("5") << 5 << std::optional(QStringLiteral("Custom")) << std::optional<QSizeF>();
    QTest::newRow("6") << 6 << std::optional<QString>() << std::optional<QSizeF>();
    QTest::newRow("-1") << -1 << std::optional<QString>() << std::optional<QSizeF>();
}

void TestPaper::indexLookups()
{
    QFETCH(int, index);
    QFETCH(std::optional<QString>, name);
    QFETCH(std::optional<QSizeF>, size);
    QCOMPARE(mapPaperSizeIndexToName(index), name);
    QCOMPARE(mapPaperSizeIndexToPaperWidthHeight(index), size);
}

void TestPaper::paperToPicture_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("margin");
    QTest::addColumn<QSizeF>("sheet");
    QTest::addColumn<QPointF>("paper");
    QTest::addColumn<QPointF>("pixel");
    const QSizeF sheet(400, 300);
    const QSizeF margin(24, 24);
    // The expected pixels fit one scale for both axes, the smaller of picture / (sheet + 2 *
    // margin), here 448 / (400 + 48) = 1. Paper y grows upward and pixel y downward, so the paper
    // origin lands at the lower left, at y = 348 - 24 = 324.
    QTest::newRow("scale 1, origin") << QSizeF(448, 348) << margin << sheet << QPointF(0, 0) << QPointF(24, 324);
    QTest::newRow("scale 1, far corner") << QSizeF(448, 348) << margin << sheet << QPointF(400, 300)
                                         << QPointF(424, 24);
    // The width alone would allow 896 / 448 = 2, but the height limits the scale to 1. The spare
    // width is split evenly: (896 - 400) / 2 = 248.
    QTest::newRow("wide picture, origin") << QSizeF(896, 348) << margin << sheet << QPointF(0, 0)
                                          << QPointF(248, 324);
    QTest::newRow("wide picture, far corner") << QSizeF(896, 348) << margin << sheet << QPointF(400, 300)
                                              << QPointF(648, 24);
    QTest::newRow("wide picture, inside") << QSizeF(896, 348) << margin << sheet << QPointF(100, 50)
                                          << QPointF(348, 274);
    // Here the width limits the scale to 1 and the sheet is centred vertically, (600 - 300) / 2 =
    // 150, so the origin lies at 600 - 150 = 450.
    QTest::newRow("tall picture, origin") << QSizeF(400, 600) << QSizeF(0, 0) << sheet << QPointF(0, 0)
                                          << QPointF(0, 450);
    QTest::newRow("tall picture, far corner") << QSizeF(400, 600) << QSizeF(0, 0) << sheet
                                              << QPointF(400, 300) << QPointF(400, 150);
    // Shows that the margin is in paper units and is scaled with the sheet: 3460 / (817 + 48) = 4,
    // so it takes 24 * 4 = 96 pixels. The corner is then at x = 96 + 817 * 4 = 3364 and y = 2472 -
    // 96 = 2376.
    QTest::newRow("viewer scene, A1") << QSizeF(3460, 2472) << margin << QSizeF(817, 570)
                                      << QPointF(817, 0) << QPointF(3364, 2376);
}

void TestPaper::paperToPicture()
{
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, margin);
    QFETCH(QSizeF, sheet);
    QFETCH(QPointF, paper);
    QFETCH(QPointF, pixel);
    const QPointF mapped = transformCoorsPaperToPicture(picture, margin, sheet, paper);
    QVERIFY2(near(mapped, pixel), qPrintable(numtext::repr(mapped.x()) + QStringLiteral(", ") + numtext::repr(mapped.y())));
    // Feeds the computed point back, not the expected one, so the two transforms must be inverses
    // of each other within the tolerance.
    QVERIFY(near(transformCoorsPictureToPaper(picture, margin, sheet, mapped), paper));
}

void TestPaper::zeroSheetThrows()
{
    // Without a margin, a sheet of zero width leaves nothing to divide the picture width by.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError,
                             transformCoorsPaperToPicture(QSizeF(100, 100), QSizeF(0, 0), QSizeF(0, 300), QPointF()));
    // The sheet is valid here and the picture is empty: its scale would be 0, which the way back
    // to paper has to divide by.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError,
                             transformCoorsPictureToPaper(QSizeF(0, 0), QSizeF(24, 24), QSizeF(400, 300), QPointF()));
}

void TestPaper::paperToSection_data()
{
    QTest::addColumn<double>("hozScale");
    QTest::addColumn<double>("vertScale");
    QTest::addColumn<int>("swap");
    QTest::addColumn<int>("surveyType");
    QTest::addColumn<int>("numHozTopBottom");
    QTest::addColumn<double>("vertGridSpace");
    QTest::addColumn<QPointF>("section");
    // The rows fit x = 50 * 1000 / 1000 = 50 and y = (30 - 10 * 1.0 / 2) * 100 / 1000 = 2.5, so
    // half of NumHozTopBottom * VertGridSpace is taken off before the vertical scale is applied.
    QTest::newRow("land") << 1000.0 << 100.0 << 0 << 0 << 10 << 1.0 << QPointF(50.0, 2.5);
    QTest::newRow("swapped") << 1000.0 << 100.0 << -1 << 0 << 10 << 1.0 << QPointF(-50.0, 2.5);
    // The two flags act on separate axes: the swap negates x, and the survey type negates y.
    QTest::newRow("swapped, hydrographic") << 1000.0 << 100.0 << -1 << -1 << 10 << 1.0 << QPointF(-50.0, -2.5);
    // Changes all four numbers at once: x = 50 * 500 / 1000 = 25 and y = (30 - 8 * 2.0 / 2) * 200
    // / 1000 = 4.4.
    QTest::newRow("other scales") << 500.0 << 200.0 << 0 << 0 << 8 << 2.0 << QPointF(25.0, 4.4);
}

void TestPaper::paperToSection()
{
    QFETCH(double, hozScale);
    QFETCH(double, vertScale);
    QFETCH(int, swap);
    QFETCH(int, surveyType);
    QFETCH(int, numHozTopBottom);
    QFETCH(double, vertGridSpace);
    QFETCH(QPointF, section);
    const RecordType rec = sectionOptions(hozScale, vertScale, swap, surveyType, numHozTopBottom, vertGridSpace);
    // The three sizes and the point (50, 30) are the same for every row, so differences between
    // the expected results come from the record alone.
    const QPointF result =
        transformCoorsPaperToRealWorld(rec, QSizeF(1, 1), QSizeF(0, 0), QSizeF(0, 0), QPointF(50, 30));
    QVERIFY(near(result, section));
}

// Starts the tests with a core application and no GUI, so no display is needed. The moc file has
// to follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPaper)
#include "tst_paper.moc"
