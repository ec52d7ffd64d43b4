#pragma once

#include "drawing/dcentities.h"

#include <QBrush>
#include <QGraphicsPathItem>

// One cut or fill area, filled without outline; it turns lighter (fill) or yellow (cut)
// and rises one step while the pointer rests on it.
class CutFillAreaPathGraphicsItem : public QGraphicsPathItem
{
public:
    static constexpr int Cut = -1;
    static constexpr int Fill = 1;
    // Neither decided: an area of exactly 0.0 or a survey factor other than 1 and -1.
    // Drawn as a cut, like every value but Fill.
    static constexpr int Undecided = 0;

    CutFillAreaPathGraphicsItem(const QPainterPath &path, const CutFillAreaValue &area);

    QPainterPath shape() const override;

    int areatype() const { return m_areatype; }
    QBrush normalBrush() const;
    QBrush highlightBrush() const;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_areatype = Undecided;
};
