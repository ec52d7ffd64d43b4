#pragma once

#include <QColor>
#include <QGraphicsPathItem>
#include <QPen>

// A ground or typical line that lightens and rises one step while the pointer rests
// on it. Its width is in scene units (not cosmetic), so it grows with the zoom; it is
// hit in a solid band at least 7 units wide.
class PolylinePathGraphicsItem : public QGraphicsPathItem
{
public:
    PolylinePathGraphicsItem(const QPainterPath &path, const QColor &color, Qt::PenStyle linetype, int lineweight);

    QPainterPath shape() const override;

    const QColor color;
    const Qt::PenStyle linetype;
    const int lineweight;
    // The normal pen (pen() is the one set now: the highlight replaces it for a while).
    const QPen normalPen;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};
