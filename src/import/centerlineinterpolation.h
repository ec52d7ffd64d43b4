#pragma once

#include "model/crosssection.h"

// Gives a section without a point on the centre line (within CenterlineTolerance) the
// point where the straight line between its nearest points left and right of the
// centre line crosses offset 0: [0.0, interpolated elevation, station of the left point], inserted before the
// later of the two points. Returns the points unchanged when there are fewer than
// two, when one already lies on the centre line, or when one side has none.
SectionPoints interpolate_centerline(const SectionPoints &points);
