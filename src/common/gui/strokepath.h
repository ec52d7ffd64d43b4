#pragma once

#include <QPainterPath>
#include <QPen>

// The outline that pen covers when it strokes path, as a solid line (the dash
// pattern is not copied) at least 1e-09 wide, so a cosmetic pen still has an area.
QPainterPath strokePath(const QPainterPath &path, const QPen &pen);
