#pragma once

#include <QPointF>
#include <optional>

// The rectangle of one title-block box after layout, in paper millimetres.
struct BoxEntity
{
    std::optional<QPointF> topleft;
    std::optional<QPointF> topright;
    std::optional<QPointF> bottomleft;
    std::optional<QPointF> bottomright;
    int linecolor = 0;        // AutoCAD Color Index
    double lineheight = 0.25;
    int drawborder = 1;       // border bits of the drawn sides, 0 when the box draws none
};
