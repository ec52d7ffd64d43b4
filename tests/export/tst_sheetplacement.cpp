#include "export/sheetplacement.h"

#include "drawnsections.h"
#include "exportfixture.h"

#include "export/dxfserializer.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

using namespace exportfixture;
using drawnsections::cellOf;

namespace {

// n sections at the given paper place (cm); (0, 0) is no position of their own.
CrossSectionList sectionsAt(int n, double xcm, double ycm)
{
    CrossSectionList sections;
    for (int k = 0; k < n; ++k)
        sections.append(SheetFixture::groundSection(QStringLiteral("S%1").arg(k), xcm, ycm));
    return sections;
}

struct Grid
{
    int rows;
    int cols;
};

void setGrid(SheetFixture &sheet, Grid grid)
{
    sheet.set({{"NumSectionRows", grid.rows}, {"NumSectionColumns", grid.cols}});
}

sheetplacement::SheetLayout layOut(SheetFixture &sheet, int numsections)
{
    return sheetplacement::layOut(sheet.options, sheetplacement::paperOf(sheet.paper), sheet.captions,
                                  &sheet.info, numsections);
}

} // namespace

// Where the ground sections of a sheet are drawn, and what a drawing would show wrongly.
class TestSheetPlacement : public QObject
{
    Q_OBJECT

private slots:
    // A section at (0, 0) stands at its place in the layout, the place the layout's
    // copy writes; a position of its own is kept; past the grid there is no place.
    void sectionsWithoutAPositionTakeTheirLayoutPlace()
    {
        SheetFixture sheet;
        setGrid(sheet, {3, 4});
        CrossSectionList ground = sectionsAt(31, 0.0, 0.0);
        ground[5] = SheetFixture::groundSection(QStringLiteral("typed"), 12.5, 33.0);
        const sheetplacement::SheetLayout layout = layOut(sheet, 31);
        QVERIFY(layout.sections);
        const CrossSectionList placed = sheetplacement::placedSections(ground, layout.sections);
        QCOMPARE(placed.size(), 31);
        QSet<QPair<int, int>> cells;
        for (int k = 0; k < 12; ++k) {
            const PaperPosition &pos = placed.at(k)->paperPos();
            if (k == 5) {
                QCOMPARE(placed.at(k), ground.at(k));
                continue;
            }
            const QPointF place = layout.sections->orgcls.at(k / 3).at(k % 3) / 10.0;
            QCOMPARE(pos.at(0), place.x());
            QCOMPARE(pos.at(1), place.y());
            QCOMPARE(pos.at(2), ground.at(k)->paperPos().at(2));
            QCOMPARE(placed.at(k)->sectionName(), ground.at(k)->sectionName());
            QCOMPARE(placed.at(k)->sectionPoints(), ground.at(k)->sectionPoints());
            const QPoint cell = cellOf(place * 10.0, layout.input);
            QCOMPARE(cell, QPoint(k / 3, k % 3));
            cells.insert({cell.x(), cell.y()});
        }
        QCOMPARE(cells.size(), 11);
        // The given sections are not changed; those past the grid stay where they are.
        QCOMPARE(ground.at(0)->paperPos().at(0), 0.0);
        for (int k = 12; k < 31; ++k)
            QCOMPARE(placed.at(k), ground.at(k));
    }

    void checkFitCountsWhatTheDrawingShows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<QPointF>>("positions"); // cm; the list's size is the section count
        QTest::addColumn<int>("numgsections");
        QTest::addColumn<int>("outside");
        QTest::addColumn<int>("overlapping");

        const QList<QPointF> none(31, QPointF(0, 0));
        QTest::newRow("31 without position on 3 x 4") << 3 << 4 << none << 31 << 19 << 19;
        QTest::newRow("12 without position fill 3 x 4") << 3 << 4 << none.mid(0, 12) << 12 << 0 << 0;
        QTest::newRow("only the counted sections are drawn") << 3 << 4 << none << 12 << 0 << 0;
        QTest::newRow("no layout rows: all at the corner") << 0 << 4 << none.mid(0, 3) << 3 << 3 << 3;
        QTest::newRow("own positions apart") << 1 << 1 << QList<QPointF>{{15, 40}, {40, 40}, {65, 40}} << 3 << 0 << 0;
        QTest::newRow("two on one place") << 1 << 1 << QList<QPointF>{{15, 40}, {15, 40}, {65, 40}} << 3 << 0 << 2;
        QTest::newRow("frames that overlap") << 1 << 1 << QList<QPointF>{{15, 40}, {18, 44}} << 2 << 0 << 2;
        QTest::newRow("frames that touch") << 1 << 1 << QList<QPointF>{{15, 40}, {21.4, 40}} << 2 << 0 << 0;
        QTest::newRow("above the sheet") << 1 << 1 << QList<QPointF>{{15, 40}, {40, 55}} << 2 << 1 << 0;
        QTest::newRow("right of the sheet") << 1 << 1 << QList<QPointF>{{81, 30}} << 1 << 1 << 0;
        QTest::newRow("none drawn") << 1 << 1 << QList<QPointF>{} << 0 << 0 << 0;
        // Places of a 3 x 4 layout on A1, drawn on a smaller paper (574 x 400 mm).
        QTest::newRow("stale places of a larger layout")
            << 2 << 3 << QList<QPointF>{{10.9, 50.2}, {10.9, 30.9}, {31.3, 50.2}, {31.3, 30.9}} << 4 << 2 << 0;
    }

    void checkFitCountsWhatTheDrawingShows()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QList<QPointF>, positions);
        QFETCH(int, numgsections);
        QFETCH(int, outside);
        QFETCH(int, overlapping);
        SheetFixture sheet;
        setGrid(sheet, {rows, cols});
        if (QByteArray(QTest::currentDataTag()).startsWith("stale")) {
            sheet.paper.setValue(QStringLiteral("Width"), 574.0);
            sheet.paper.setValue(QStringLiteral("Height"), 400.0);
        }
        CrossSectionList ground;
        for (const QPointF &p : positions)
            ground.append(SheetFixture::groundSection(QStringLiteral("S"), p.x(), p.y()));
        DxfSheetInputs inputs = sheet.inputs(ground);
        inputs.numgsections = numgsections;
        const sheetplacement::SheetFit fit = sheetplacement::checkFit(inputs);
        QCOMPARE(fit.drawn, std::min<qsizetype>(numgsections, positions.size()));
        QCOMPARE(fit.outside, outside);
        QCOMPARE(fit.overlapping, overlapping);
        QCOMPARE(fit.fits(), outside == 0 && overlapping == 0);
    }

    void theQuestionNamesBothCounts_data()
    {
        QTest::addColumn<int>("outside");
        QTest::addColumn<int>("overlapping");
        QTest::addColumn<QString>("start");
        QTest::newRow("both") << 7 << 3
                              << "7 of the 32 sections lie outside the sheet and 3 are drawn over another section: ";
        QTest::newRow("one of each") << 1 << 1
                                     << "1 of the 32 sections lies outside the sheet and 1 is drawn over another "
                                        "section: ";
        QTest::newRow("outside only") << 19 << 0 << "19 of the 32 sections lie outside the sheet: ";
        QTest::newRow("over only") << 0 << 2 << "2 of the 32 sections are drawn over another section: ";
    }

    void theQuestionNamesBothCounts()
    {
        QFETCH(int, outside);
        QFETCH(int, overlapping);
        QFETCH(QString, start);
        sheetplacement::SheetFit fit;
        fit.drawn = 32;
        fit.outside = outside;
        fit.overlapping = overlapping;
        QVERIFY2(fit.question().startsWith(start), qPrintable(fit.question()));
        QVERIFY(fit.question().endsWith(QStringLiteral("\nWrite the file anyway?")));
    }

    // The drawing itself: 31 imported sections on a 3 x 4 layout stand in their 12
    // cells inside the paper, read back by our reader and by ezdxf.
    void theDrawingStandsInItsCells()
    {
        SheetFixture sheet;
        setGrid(sheet, {3, 4});
        const CrossSectionList ground = sectionsAt(31, 0.0, 0.0);
        const QString path = outputDir("placement") + "/imported.dxf";
        DxfSheetExport::saveToDXF(sheet.inputs(ground), path);
        const sheetplacement::SheetLayout layout = layOut(sheet, 31);

        // Each section's ground line: its centre tells the cell it stands in.
        const QList<QRectF> own = drawnsections::groundLineBoxes(DxfGroupReader(readBytes(path)).entities());
        QCOMPARE(own.size(), 31);
        const drawnsections::Cells ownCells = drawnsections::cellsOf(own, layout.input);
        QCOMPARE(ownCells.onPaper, 12);
        QCOMPARE(ownCells.cells.size(), 12);

        const ScriptResult read = runReader("dxfaudit.py", path);
        QVERIFY2(read.exitCode == 0, qPrintable(read.errors));
        const QList<QRectF> independent = drawnsections::groundLineBoxes(read.json);
        QCOMPARE(independent.size(), 31);
        const drawnsections::Cells readCells = drawnsections::cellsOf(independent, layout.input);
        QCOMPARE(readCells.onPaper, 12);
        QCOMPARE(readCells.cells, ownCells.cells);
    }
};

QTEST_GUILESS_MAIN(TestSheetPlacement)
#include "tst_sheetplacement.moc"
