/*
 * Builds the fillable outline of a stroked path from the pen's cap, join, miter limit and width.
 */
#include "common/gui/strokepath.h"

#include <QPainterPathStroker>

#include <algorithm>

QPainterPath strokePath(const QPainterPath &path, const QPen &pen)
{
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    stroker.setWidth(std::max(pen.widthF(), 1e-09));
    return stroker.createStroke(path);
}
