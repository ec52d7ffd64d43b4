/*
 * Computes the point at offset 0 that a section lacks, by linear interpolation between its nearest
 * points on either side. centerlinePoint does the search on an index range; interpolate_centerline
 * applies it to a whole section and inserts the result in a copy, so its argument stays as it was.
 */
#include "import/centerlineinterpolation.h"

#include "base/errors.h"
#include "common/geometry.h"

#include <cmath>

SectionPoints interpolate_centerline(const SectionPoints &points)
{
    const std::optional<CenterlinePoint> added = centerlinePoint(points, 0, points.size());
    if (!added)
        return points;
    SectionPoints result = points;
    result.insert(added->index, added->point);
    return result;
}

std::optional<CenterlinePoint> centerlinePoint(const SectionPoints &points, qsizetype first, qsizetype last)
{
    if (last - first < 2)
        return std::nullopt;
    for (qsizetype i = first; i < last; ++i) {
        const SectionPoint &point = points.at(i);
        if (point.size() < 3)
            throw OutOfRangeError(QStringLiteral("a section point needs offset, elevation and station"));
        if (std::fabs(point.at(0)) < CenterlineTolerance)
            return std::nullopt;
    }
    qsizetype left = -1;
    qsizetype right = -1;
    for (qsizetype i = first; i < last; ++i) {
        const double offset = points.at(i).at(0);
        if (offset < 0.0 && (left < 0 || offset > points.at(left).at(0)))
            left = i;
        else if (offset > 0.0 && (right < 0 || offset < points.at(right).at(0)))
            right = i;
    }
    if (left < 0 || right < 0)
        return std::nullopt;
    // The two offsets have opposite signs, so x2 - x1 is above zero. From (-2, 10) and (3, 15) the
    // slope is 1 and y0 is 12.
    const double x1 = points.at(left).at(0);
    const double y1 = points.at(left).at(1);
    const double x2 = points.at(right).at(0);
    const double y2 = points.at(right).at(1);
    const double slope = (y2 - y1) / (x2 - x1);
    const double y0 = y1 + slope * (0.0 - x1);
    return CenterlinePoint{std::max(left, right) - first, SectionPoint{0.0, y0, points.at(left).at(2)}};
}
