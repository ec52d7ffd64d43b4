// The plot view: its settings, wheel steps, the middle-button pan and its end.
#include "viewer/viewplotxs.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

// Each test works on its own view and sends events straight to the viewport, the widget where a
// QGraphicsView takes wheel and mouse input. Results are read back from the transform, the scroll
// bars, the drag mode and the public DragStatus and startPos. Qt Test calls the private slots as
// tests and feeds wheelSteps() from the rows of wheelSteps_data().
class TestViewPlotXS : public QObject
{
    Q_OBJECT
private slots:
    void settings();
    void wheelSteps_data();
    void wheelSteps();
    void wheelForwardAndBackRestoresScale();
    void middlePanKeepsThePressedPointUnderThePointer();
    void anyReleaseEndsThePan();
    void wheelDuringPanKeepsPanning();
    void otherPressesReachNoItem();

private:
    // A shown view on a scene with a grid of items, fitted, optionally zoomed.
    struct Shown
    {
        // Declared before the view, so it is destroyed after it. The fixed rectangle keeps the
        // scroll range independent of the items.
        QGraphicsScene scene{0, 0, 1200, 600};
        viewPlotXS view;
        Shown(double zoom = 1.0)
        {
            // Twelve bars, 50 wide with gaps of 50. addRect() puts x into the rectangle, not into
            // the item's position, which stays (0, 0).
            for (int x = 0; x < 1200; x += 100)
                scene.addRect(x, 0, 50, 600);
            view.resize(600, 300);
            view.setScene(&scene);
            view.show();
            // Must follow the resize, because the fit depends on the viewport size: 1200 units in
            // about 600 pixels give a scale just under 0.5. The extra zoom then multiplies that.
            view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
            view.scale(zoom, zoom);
        }
    };
};

namespace {

void sendWheel(QGraphicsView &view, QPoint angle, QPoint at)
{
    // The empty point is the pixel delta, so the view has only the angle delta to go by.
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

// The button is the one that caused the event, held is the state after it. A move therefore passes
// NoButton, and the release of a lone button passes an empty held set.
void sendMouse(QGraphicsView &view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
{
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

} // namespace

void TestViewPlotXS::settings()
{
    viewPlotXS view;
    QCOMPARE(view.renderHints(), QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QCOMPARE(view.viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
    QCOMPARE(view.transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    QCOMPARE(view.resizeAnchor(), QGraphicsView::NoAnchor);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(view.isInteractive());
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(view.DragStatus, 0);
    QCOMPARE(view.scene(), nullptr);
    QCOMPARE(view.get_dxfinfo(), nullptr);
}

// The factor is relative to the scale before the event. 240 and 15 expect the same 1.15 as 120, so
// the sign sets the direction and the size of the delta does not count; -120 expects 1 / 1.15.
void TestViewPlotXS::wheelSteps_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("120") << 120 << 1.15 << true;
    QTest::newRow("-120") << -120 << 0.8695652173913044 << true;
    QTest::newRow("240 once") << 240 << 1.15 << true;
    QTest::newRow("15 once") << 15 << 1.15 << true;
    QTest::newRow("0 ignored") << 0 << 1.0 << false;
}

void TestViewPlotXS::wheelSteps()
{
    QFETCH(int, delta);
    QFETCH(double, factor);
    QFETCH(bool, accepted);
    Shown shown;
    // Starts in a mode other than NoDrag, so the last check can tell a handled wheel, which resets
    // the mode, from an ignored one, which leaves it.
    shown.view.setDragMode(QGraphicsView::ScrollHandDrag);
    const double before = shown.view.transform().m11();
    const QPoint at(200, 100);
    // The zero row becomes a purely horizontal wheel of (120, 0), not an empty event.
    QWheelEvent event(at, shown.view.viewport()->mapToGlobal(at), QPoint(), QPoint(delta ? 0 : 120, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Preset to the opposite of the expected result, so the check below cannot pass on the
    // starting value.
    event.setAccepted(!accepted);
    QCoreApplication::sendEvent(shown.view.viewport(), &event);
    QVERIFY(qAbs(shown.view.transform().m11() - before * factor) < 1e-12);
    QCOMPARE(shown.view.transform().m22(), shown.view.transform().m11());
    QCOMPARE(event.isAccepted(), accepted);
    QCOMPARE(shown.view.dragMode(), accepted ? QGraphicsView::NoDrag : QGraphicsView::ScrollHandDrag);
}

void TestViewPlotXS::wheelForwardAndBackRestoresScale()
{
    Shown shown;
    const double before = shown.view.transform().m11();
    sendWheel(shown.view, {0, 120}, {300, 150});
    sendWheel(shown.view, {0, -120}, {300, 150});
    // Compared loosely because 1.15 times its rounded reciprocal need not be exactly 1.
    QVERIFY(qFuzzyCompare(shown.view.transform().m11(), before));
}

void TestViewPlotXS::middlePanKeepsThePressedPointUnderThePointer()
{
    // At the fitted scale the whole scene is visible and there is nothing to scroll. Four times
    // that shows about 300 of the 1200 units, and centring leaves room on all sides.
    Shown shown(4.0);
    shown.view.centerOn(600, 300);
    const QPoint press(300, 150);
    sendMouse(shown.view, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, press);
    QCOMPARE(shown.view.DragStatus, 1);
    QCOMPARE(shown.view.dragMode(), QGraphicsView::ScrollHandDrag);
    QCOMPARE(shown.view.viewport()->cursor().shape(), Qt::OpenHandCursor);
    const QPointF pressed = shown.view.startPos;
    QCOMPARE(pressed, shown.view.mapToScene(press));
    QPoint at = press;
    // The steps add up from (300, 150) to (330, 124). They mix moves of one or two pixels with
    // large ones and reverse direction, so drift or a swallowed small step would show.
    for (const QPoint step : {QPoint(2, 1), QPoint(2, 0), QPoint(-30, 12), QPoint(55, -40), QPoint(1, 1)}) {
        at += step;
        sendMouse(shown.view, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, at);
        // mapFromScene() rounds to whole pixels and scroll bars hold integers, hence the tolerance
        // of one pixel.
        const QPointF under = shown.view.mapFromScene(pressed);
        QVERIFY(QLineF(under, at).length() <= 1.0);
    }
    QCOMPARE(shown.view.transform().m11(), shown.view.transform().m22()); // zoom untouched
    sendMouse(shown.view, QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, at);
    QCOMPARE(shown.view.DragStatus, 0);
    QCOMPARE(shown.view.dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(shown.view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

void TestViewPlotXS::anyReleaseEndsThePan()
{
    Shown shown(4.0);
    shown.view.centerOn(600, 300);
    sendMouse(shown.view, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {300, 150});
    // The left button is released while the middle one is still held; that alone has to end the
    // pan.
    sendMouse(shown.view, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MiddleButton, {300, 150});
    QCOMPARE(shown.view.DragStatus, 0);
    QCOMPARE(shown.view.dragMode(), QGraphicsView::NoDrag);
    const QPoint scroll(shown.view.horizontalScrollBar()->value(), shown.view.verticalScrollBar()->value());
    // The middle button is still reported as held, so only the cleared DragStatus can keep this
    // move from scrolling.
    sendMouse(shown.view, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {340, 170});
    QCOMPARE(QPoint(shown.view.horizontalScrollBar()->value(), shown.view.verticalScrollBar()->value()), scroll);
}

void TestViewPlotXS::wheelDuringPanKeepsPanning()
{
    Shown shown(4.0);
    shown.view.centerOn(600, 300);
    sendMouse(shown.view, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {300, 150});
    sendWheel(shown.view, {0, 120}, {300, 150});
    // The wheel resets the drag mode but not DragStatus, so the pan has to be carried by
    // DragStatus alone.
    QCOMPARE(shown.view.dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(shown.view.DragStatus, 1);
    // Read after the wheel step, since zooming shifts the scroll bars too. Moving the pointer 20
    // pixels right then lowers the value by 20.
    const int before = shown.view.horizontalScrollBar()->value();
    sendMouse(shown.view, QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, {320, 150});
    QCOMPARE(shown.view.horizontalScrollBar()->value(), before - 20);
}

void TestViewPlotXS::otherPressesReachNoItem()
{
    Shown shown;
    // With these flags a press that reached an item would select it and a drag would move it, so
    // both checks below have something to detect.
    for (QGraphicsItem *item : shown.scene.items())
        item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    // x = 25 is the middle of the first bar, which covers 0 to 50.
    const QPoint onItem = shown.view.mapFromScene(25, 300);
    QVERIFY(shown.view.itemAt(onItem));
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        sendMouse(shown.view, QEvent::MouseButtonPress, button, button, onItem);
        sendMouse(shown.view, QEvent::MouseMove, Qt::NoButton, button, onItem + QPoint(30, 0));
        sendMouse(shown.view, QEvent::MouseButtonRelease, button, Qt::NoButton, onItem + QPoint(30, 0));
    }
    QVERIFY(shown.scene.selectedItems().isEmpty());
    QCOMPARE(shown.view.itemAt(onItem)->pos(), QPointF(0, 0));
    QCOMPARE(shown.view.DragStatus, 0);
    QCOMPARE(shown.view.dragMode(), QGraphicsView::NoDrag);
}

QTEST_MAIN(TestViewPlotXS)
#include "tst_viewplotxs.moc"
