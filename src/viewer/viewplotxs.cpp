/*
 * Lets the user zoom with the wheel and pan with the middle button. A press starts the pan, moves
 * shift the hidden scroll bars, which still hold the position, and a release ends it.
 */
#include "viewer/viewplotxs.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

viewPlotXS::viewPlotXS(QWidget *parent) : QGraphicsView(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setInteractive(true);
}

void viewPlotXS::mousePressEvent(QMouseEvent *event)
{
    // The base class never sees this press, so its own hand drag does not start; the drag mode
    // only gives the hand cursor.
    if (event->button() == Qt::MiddleButton) {
        m_lastPanPos = event->position().toPoint();
        startPos = mapToScene(m_lastPanPos);
        setDragMode(QGraphicsView::ScrollHandDrag);
        DragStatus = 1;
    }
}

void viewPlotXS::mouseMoveEvent(QMouseEvent *event)
{
    if (DragStatus == 1) {
        // Moving the (hidden) scroll bars by the pointer's movement keeps the pressed
        // scene point under the pointer at any zoom.
        const QPoint pos = event->position().toPoint();
        const QPoint moved = pos - m_lastPanPos;
        m_lastPanPos = pos;
        setInteractive(false);
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
        setInteractive(true);
    }
    QGraphicsView::mouseMoveEvent(event);
}

// Releasing any button ends the pan, not just the middle one.
void viewPlotXS::mouseReleaseEvent(QMouseEvent *event)
{
    setDragMode(QGraphicsView::NoDrag);
    DragStatus = 0;
    event->accept();
}

void viewPlotXS::wheelEvent(QWheelEvent *event)
{
    // Only the sign counts: deltas of 120 and 240 both zoom by 1.15. A purely horizontal turn
    // gives 0 and is passed on.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) {
        event->ignore();
        return;
    }
    const double factor = steps > 0 ? WheelZoomIn : WheelZoomOut;
    scale(factor, factor);
    setDragMode(QGraphicsView::NoDrag);
    event->accept();
}
