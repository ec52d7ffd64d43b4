#pragma once

#include "model/crosssection.h"

#include <optional>

// Gives a section without a point on the centre line (within CenterlineTolerance) the
// point where the straight line between its nearest points left and right of the
// centre line crosses offset 0: [0.0, interpolated elevation, station of the left point], inserted before the
// later of the two points. Returns the points unchanged when there are fewer than
// two, when one already lies on the centre line, or when one side has none.
SectionPoints interpolate_centerline(const SectionPoints &points);

// The point interpolate_centerline adds to the section made of points [first, last)
// of `points`, and its index in that section; none when it adds none. Lets a caller
// build the section once at its final size.
struct CenterlinePoint
{
    qsizetype index = 0;
    SectionPoint point;
};
std::optional<CenterlinePoint> centerlinePoint(const SectionPoints &points, qsizetype first, qsizetype last);
