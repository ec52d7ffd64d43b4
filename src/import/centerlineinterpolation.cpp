#include "import/centerlineinterpolation.h"

#include "base/errors.h"
#include "common/geometry.h"

#include <cmath>

SectionPoints interpolate_centerline(const SectionPoints &points)
{
    if (points.size() < 2)
        return points;
    for (const SectionPoint &point : points) {
        if (point.size() < 3)
            throw OutOfRangeError(QStringLiteral("a section point needs offset, elevation and station"));
        if (std::fabs(point.at(0)) < CenterlineTolerance)
            return points;
    }
    qsizetype left = -1;
    qsizetype right = -1;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double offset = points.at(i).at(0);
        if (offset < 0.0 && (left < 0 || offset > points.at(left).at(0)))
            left = i;
        else if (offset > 0.0 && (right < 0 || offset < points.at(right).at(0)))
            right = i;
    }
    if (left < 0 || right < 0)
        return points;
    const double x1 = points.at(left).at(0);
    const double y1 = points.at(left).at(1);
    const double x2 = points.at(right).at(0);
    const double y2 = points.at(right).at(1);
    const double slope = (y2 - y1) / (x2 - x1);
    const double y0 = y1 + slope * (0.0 - x1);
    SectionPoints result = points;
    result.insert(std::max(left, right), SectionPoint{0.0, y0, points.at(left).at(2)});
    return result;
}
