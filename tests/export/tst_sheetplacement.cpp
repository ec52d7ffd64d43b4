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

// Where the ground sections of a sheet are drawn.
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
