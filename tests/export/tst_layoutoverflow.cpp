/*
 * Checks how many sections are drawn and how many of those exceed the rows times columns of the
 * layout grid. Each data row supplies raw option values, a list length and a section count; the
 * test puts them into a sheet fixture, hands the resulting inputs to LayoutOverflow::of and
 * compares the two counts and the grid size it read. A separate case takes the options away
 * altogether.
 */
#include "export/layoutoverflow.h"

#include "exportfixture.h"

#include <QTest>

#include <limits>

using exportfixture::SheetFixture;

// Which drawn sections the page layout's grid has no place for.
class TestLayoutOverflow : public QObject
{
    Q_OBJECT

private slots:
    void sectionsPastTheGrid_data()
    {
        QTest::addColumn<QVariant>("rows");
        QTest::addColumn<QVariant>("cols");
        QTest::addColumn<int>("sections");
        QTest::addColumn<int>("numgsections");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("outside");
        // QTest requires each streamed value to have exactly its column's type, hence the LL
        // suffixes on the grid sizes below.
        QTest::addColumn<qint64>("readRows");
        QTest::addColumn<qint64>("readCols");
        // 2 x 3 gives 6 places, so 31 - 6 = 25 sections are outside.
        QTest::newRow("31 on 2 x 3") << QVariant(2) << QVariant(3) << 31 << 31 << 31 << 25 << 2LL << 3LL;
        QTest::newRow("6 fill 2 x 3") << QVariant(2) << QVariant(3) << 6 << 6 << 6 << 0 << 2LL << 3LL;
        QTest::newRow("7 on 2 x 3") << QVariant(2) << QVariant(3) << 7 << 7 << 7 << 1 << 2LL << 3LL;
        QTest::newRow("none drawn") << QVariant(1) << QVariant(1) << 0 << 0 << 0 << 0 << 1LL << 1LL;
        // The four sections beyond the count of 6 are not drawn, so they don't count as outside
        // either.
        QTest::newRow("only the counted sections are drawn")
            << QVariant(2) << QVariant(3) << 10 << 6 << 6 << 0 << 2LL << 3LL;
        // The list limits the count: min(4, 9) = 4 are drawn, and 1 x 2 places leave 2 outside.
        QTest::newRow("a count above the list") << QVariant(1) << QVariant(2) << 4 << 9 << 4 << 2 << 1LL << 2LL;
        QTest::newRow("a negative count draws none") << QVariant(1) << QVariant(1) << 4 << -1 << 0 << 0 << 1LL << 1LL;
        QTest::newRow("whole reals") << QVariant(2.0) << QVariant(2.0) << 5 << 5 << 5 << 1 << 2LL << 2LL;
        QTest::newRow("no rows: no place for any") << QVariant(0) << QVariant(3) << 4 << 4 << 4 << 4 << 0LL << 3LL;
        // A negative size is read as 0, not kept as -3, so there are no places and all 4 sections
        // are outside.
        QTest::newRow("negative columns") << QVariant(2) << QVariant(-3) << 4 << 4 << 4 << 4 << 2LL << 0LL;
        QTest::newRow("a text for rows") << QVariant(QStringLiteral("two")) << QVariant(3) << 4 << 4 << 4 << 4 << 0LL
                                         << 3LL;
        QTest::newRow("no row count") << QVariant() << QVariant(3) << 2 << 2 << 2 << 2 << 0LL << 3LL;
        // The places must not be counted with a plain 64-bit product: wrapped, it would be 1 and
        // leave 2 of the 3 sections outside.
        QTest::newRow("a grid beyond any product") << QVariant(std::numeric_limits<qint64>::max())
                                                   << QVariant(std::numeric_limits<qint64>::max()) << 3 << 3 << 3
                                                   << 0 << std::numeric_limits<qint64>::max()
                                                   << std::numeric_limits<qint64>::max();
    }

    void sectionsPastTheGrid()
    {
        QFETCH(QVariant, rows);
        QFETCH(QVariant, cols);
        QFETCH(int, sections);
        QFETCH(int, numgsections);
        QFETCH(int, drawn);
        QFETCH(int, outside);
        QFETCH(qint64, readRows);
        QFETCH(qint64, readCols);
        SheetFixture sheet;
        sheet.options.setValue(QStringLiteral("NumSectionRows"), rows);
        sheet.options.setValue(QStringLiteral("NumSectionColumns"), cols);
        CrossSectionList ground;
        for (int i = 0; i < sections; ++i)
            ground.append(SheetFixture::groundSection(QString::number(i), 30.0, 30.0));
        DxfSheetInputs inputs = sheet.inputs(ground);
        // Set separately from the list, so that a data row can make the count shorter, longer or
        // negative.
        inputs.numgsections = numgsections;

        const LayoutOverflow overflow = LayoutOverflow::of(inputs);
        QCOMPARE(overflow.drawn, drawn);
        QCOMPARE(overflow.outside, outside);
        QCOMPARE(overflow.rows, readRows);
        QCOMPARE(overflow.cols, readCols);
    }

    void noOptionsNoSections()
    {
        SheetFixture sheet;
        DxfSheetInputs inputs = sheet.inputs({SheetFixture::groundSection(QStringLiteral("a"), 30.0, 30.0)});
        // Without options nothing counts as drawn, even though the list holds a section, and the
        // null pointer must not be dereferenced.
        inputs.sectopts = nullptr;
        const LayoutOverflow overflow = LayoutOverflow::of(inputs);
        QCOMPARE(overflow.drawn, 0);
        QCOMPARE(overflow.outside, 0);
    }
};

QTEST_MAIN(TestLayoutOverflow)
#include "tst_layoutoverflow.moc"
