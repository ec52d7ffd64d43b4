/*
 * Draws a line with a pen that is built once and kept, while hovering sets a lighter pen of the
 * same style and width in its place. Hit testing works from the kept pen, so the highlight does
 * not change where the line can be hit.
 */
#include "viewer/polylinepathgraphicsitem.h"

#include "common/gui/strokepath.h"

#include <algorithm>

namespace {

QPen linePen(const QColor &color, Qt::PenStyle linetype, int lineweight)
{
    // Qt treats a pen of width 0 as cosmetic: such a line stays one pixel wide at every zoom.
    QPen pen(color);
    pen.setWidth(lineweight);
    pen.setStyle(linetype);
    return pen;
}

} // namespace

PolylinePathGraphicsItem::PolylinePathGraphicsItem(const QPainterPath &path, const QColor &color,
                                                   Qt::PenStyle linetype, int lineweight)
    : QGraphicsPathItem(path), color(color), linetype(linetype), lineweight(lineweight),
      normalPen(linePen(color, linetype, lineweight))
{
    setAcceptHoverEvents(true);
    setPen(normalPen);
}

QPainterPath PolylinePathGraphicsItem::shape() const
{
    QPen band = normalPen;
    // A line of width 2 is hit in a band of 7 units, one of width 10 in a band of 10. The solid
    // style lets the gaps of a dashed line be hit too.
    band.setWidthF(std::max(band.widthF(), 7.0));
    band.setStyle(Qt::SolidLine);
    return strokePath(path(), band);
}

void PolylinePathGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setPen(linePen(color.lighter(150), linetype, lineweight));
    setZValue(zValue() + 1);
    QGraphicsPathItem::hoverEnterEvent(event);
}

void PolylinePathGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // normalPen was left untouched by the highlight, so it restores the exact look; the z value
    // loses the step that hoverEnterEvent added.
    setPen(normalPen);
    setZValue(zValue() - 1);
    QGraphicsPathItem::hoverLeaveEvent(event);
}
