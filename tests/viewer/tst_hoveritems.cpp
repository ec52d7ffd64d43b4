// The line and area items: pens, brushes, the cut-or-fill decision, hit shapes, and
// the highlight while the pointer rests on them in a shown view.
#include "common/gui/fillcolor.h"
#include "viewer/cutfillareapathgraphicsitem.h"
#include "viewer/polylinepathgraphicsitem.h"
#include "viewer/viewplotxs.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTest>

class TestHoverItems : public QObject
{
    Q_OBJECT
private slots:
    void linePen();
    void lineBand_data();
    void lineBand();
    void areaDecision_data();
    void areaDecision();
    void hoverInAShownView();
};

namespace {

// A straight line along one y, so the distance from it in the hit tests is simply the difference
// in y.
QPainterPath horizontal(double x0, double x1, double y)
{
    QPainterPath path;
    path.moveTo(x0, y);
    path.lineTo(x1, y);
    return path;
}

QPainterPath square(double x, double y, double side)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + side, y);
    path.lineTo(x + side, y + side);
    path.lineTo(x, y + side);
    path.lineTo(x, y);
    return path;
}

// Sends the move straight to the viewport, with no button held, so the view treats it as hovering
// and the real pointer plays no part. sendEvent delivers at once, so the items can be checked as
// soon as this returns.
void moveTo(viewPlotXS &view, QPointF scenePoint)
{
    const QPoint at = view.mapFromScene(scenePoint);
    QMouseEvent event(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

} // namespace

void TestHoverItems::linePen()
{
    const PolylinePathGraphicsItem item(horizontal(0, 100, 50), Qt::blue, Qt::DashLine, 3);
    QCOMPARE(item.pen().color(), QColor(Qt::blue));
    QCOMPARE(item.pen().width(), 3);
    QCOMPARE(item.pen().style(), Qt::DashLine);
    // A pen that is not cosmetic has its width in scene units, so the line grows and shrinks with
    // the zoom.
    QVERIFY(!item.pen().isCosmetic());
    QCOMPARE(item.pen(), item.normalPen);
    QVERIFY(item.acceptHoverEvents());
    QCOMPARE(item.zValue(), 0.0);
}

void TestHoverItems::lineBand_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("hit");
    // A thin line is easier to hit than it looks: width 3 paints 1.5 to each side, yet 3.4 away
    // still hits and 3.6 misses. Width 10 needs no such help and ends at its own half width of 5,
    // so 4.9 hits and 5.1 misses.
    QTest::newRow("width 3, 3.4 in") << 3 << int(Qt::SolidLine) << 3.4 << true;
    QTest::newRow("width 3, 3.6 out") << 3 << int(Qt::SolidLine) << 3.6 << false;
    QTest::newRow("width 10, 4.9 in") << 10 << int(Qt::SolidLine) << 4.9 << true;
    QTest::newRow("width 10, 5.1 out") << 10 << int(Qt::SolidLine) << 5.1 << false;
    // The hit shape ignores the dash pattern; otherwise the highlight would flicker as the pointer
    // moved along a dashed line.
    QTest::newRow("dashed, in a gap") << 3 << int(Qt::DashLine) << 0.0 << true;
}

void TestHoverItems::lineBand()
{
    QFETCH(int, width);
    QFETCH(int, style);
    QFETCH(double, distance);
    QFETCH(bool, hit);
    const PolylinePathGraphicsItem item(horizontal(0, 100, 50), Qt::blue, Qt::PenStyle(style), width);
    // x 13.5 lies in a gap of the dash pattern of a width-3 pen (dash 12, gap 6).
    const double x = style == Qt::DashLine ? 13.5 * width / 3 : 50;
    // Checked below and above the line, since the band must be the same on both sides.
    QCOMPARE(item.shape().contains(QPointF(x, 50 + distance)), hit);
    QCOMPARE(item.shape().contains(QPointF(x, 50 - distance)), hit);
}

void TestHoverItems::areaDecision_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<double>("area");
    QTest::addColumn<int>("areatype");
    // The sign of factor times area decides: positive is a cut (-1), negative is a fill (1). For
    // hydro the factor is -1, so 12.5 becomes -12.5 and counts as a fill.
    QTest::newRow("land 12.5 cut") << 1 << 12.5 << -1;
    QTest::newRow("land -12.5 fill") << 1 << -12.5 << 1;
    QTest::newRow("hydro 12.5 fill") << -1 << 12.5 << 1;
    QTest::newRow("hydro -12.5 cut") << -1 << -12.5 << -1;
    QTest::newRow("land 0.0") << 1 << 0.0 << 0;
    QTest::newRow("hydro -0.0") << -1 << -0.0 << 0;
    QTest::newRow("factor 0") << 0 << -12.5 << 0;
    // 2 x 12.5 is positive, yet the result is 0 and not a cut, so the sign of the product counts
    // only for the factors 1 and -1.
    QTest::newRow("factor 2") << 2 << 12.5 << 0;
}

void TestHoverItems::areaDecision()
{
    QFETCH(int, factor);
    QFETCH(double, area);
    QFETCH(int, areatype);
    const CutFillAreaPathGraphicsItem item(square(0, 0, 10), CutFillAreaValue{factor, area});
    QCOMPARE(item.areatype(), areatype);
    // The undecided type 0 takes the cut colours, because only 1 selects the fill ones.
    const bool fill = areatype == 1;
    QCOMPARE(item.brush().color(), fill ? QColor(142, 155, 207, 100) : QColor(207, 205, 58, 100));
    QCOMPARE(item.brush().style(), Qt::SolidPattern);
    QCOMPARE(item.highlightBrush().color(), fill ? FILL_BCOLOR.lighter(150) : QColor(255, 255, 0, 100));
    // The highlight must stay as transparent as the normal brush, so that what lies beneath still
    // shows.
    QCOMPARE(item.highlightBrush().color().alpha(), 100);
    QCOMPARE(item.pen().style(), Qt::NoPen);
    QCOMPARE(item.shape(), item.path());
}

void TestHoverItems::hoverInAShownView()
{
    QGraphicsScene scene(0, 0, 200, 200);
    auto *line = new PolylinePathGraphicsItem(horizontal(10, 190, 50), Qt::blue, Qt::DashLine, 3);
    auto *cut = new CutFillAreaPathGraphicsItem(square(20, 100, 40), {1, 12.5});
    auto *fill = new CutFillAreaPathGraphicsItem(square(120, 100, 40), {1, -12.5});
    auto *crossing = new PolylinePathGraphicsItem(horizontal(10, 190, 120), Qt::magenta, Qt::SolidLine, 3);
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(line), static_cast<QGraphicsItem *>(cut),
                                static_cast<QGraphicsItem *>(fill), static_cast<QGraphicsItem *>(crossing)})
        scene.addItem(item);
    // Declared after the scene and so destroyed before it. The scene owns the four items from
    // addItem on, which is why they are never deleted here.
    viewPlotXS view;
    view.resize(400, 400);
    view.setScene(&scene);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Done after the view is exposed, because the fit depends on the final size of the viewport.
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);

    // Two units off the centre of the line: outside the 1.5 that its pen paints, but inside the
    // wider hit band.
    moveTo(view, {100, 52});
    QCOMPARE(line->pen().color(), QColor(Qt::blue).lighter(150));
    QCOMPARE(line->pen().width(), 3);
    QCOMPARE(line->pen().style(), Qt::DashLine);
    QCOMPARE(line->zValue(), 1.0);
    // Empty space between the line at y 50 and the areas from y 100, so the line must drop its
    // highlight.
    moveTo(view, {100, 80});
    QCOMPARE(line->pen(), line->normalPen);
    QCOMPARE(line->zValue(), 0.0);

    // A cut area under the pointer rises above the line that crosses it.
    moveTo(view, {30, 110});
    QCOMPARE(cut->brush().color(), QColor(255, 255, 0, 100));
    QCOMPARE(cut->zValue(), 1.0);
    QVERIFY(cut->zValue() > crossing->zValue());
    // Goes from one area straight into the other, so a single move must both restore the cut and
    // highlight the fill. At y 110 the pointer is 10 units from the crossing line, well out of its
    // band.
    moveTo(view, {140, 110});
    QCOMPARE(cut->brush().color(), QColor(207, 205, 58, 100));
    QCOMPARE(cut->zValue(), 0.0);
    QCOMPARE(fill->brush().color(), FILL_BCOLOR.lighter(150));
    QCOMPARE(fill->zValue(), 1.0);
    moveTo(view, {100, 180});
    QCOMPARE(fill->brush().color(), FILL_BCOLOR);
    QCOMPARE(fill->zValue(), 0.0);
}

QTEST_MAIN(TestHoverItems)
#include "tst_hoveritems.moc"
