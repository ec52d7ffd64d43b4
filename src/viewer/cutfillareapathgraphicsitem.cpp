/*
 * Fills one area in a colour that follows from its type, which is decided once in the constructor
 * from the area's kind and the sign of its value. The hover events then only swap the brush and
 * shift the stacking order.
 */
#include "viewer/cutfillareapathgraphicsitem.h"

#include "common/gui/fillcolor.h"

#include <QPen>

namespace {

const QColor CutColor(207, 205, 58, 100);
const QColor CutHighlightColor(255, 255, 0, 100);

// The kind sets which sign means cut: 5.0 is a cut for kind 1 and a fill for kind -1. Zero, NaN
// and other kinds fall through to Undecided.
int decideAreaType(const CutFillAreaValue &area)
{
    using Item = CutFillAreaPathGraphicsItem;
    if (area.kind == 1) {
        if (area.value > 0.0)
            return Item::Cut;
        if (area.value < 0.0)
            return Item::Fill;
    } else if (area.kind == -1) {
        if (area.value < 0.0)
            return Item::Cut;
        if (area.value > 0.0)
            return Item::Fill;
    }
    return Item::Undecided;
}

} // namespace

CutFillAreaPathGraphicsItem::CutFillAreaPathGraphicsItem(const QPainterPath &path, const CutFillAreaValue &area)
    : QGraphicsPathItem(path), m_areatype(decideAreaType(area))
{
    setAcceptHoverEvents(true);
    setBrush(normalBrush());
    setPen(QPen(Qt::NoPen));
}

QBrush CutFillAreaPathGraphicsItem::normalBrush() const
{
    return QBrush(m_areatype == Fill ? FILL_BCOLOR : CutColor);
}

QBrush CutFillAreaPathGraphicsItem::highlightBrush() const
{
    return QBrush(m_areatype == Fill ? FILL_BCOLOR.lighter(150) : CutHighlightColor);
}

QPainterPath CutFillAreaPathGraphicsItem::shape() const
{
    // The pointer hits exactly the filled path, with no pen width added around it.
    return path();
}

void CutFillAreaPathGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setBrush(highlightBrush());
    // The step is relative to the present z value, so hoverLeaveEvent must take off the same
    // amount or the item would drift upward.
    setZValue(zValue() + 1);
    QGraphicsPathItem::hoverEnterEvent(event);
}

void CutFillAreaPathGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setBrush(normalBrush());
    setZValue(zValue() - 1);
    QGraphicsPathItem::hoverLeaveEvent(event);
}
