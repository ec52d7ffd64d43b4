#include "titleblock/linecomparison.h"

#include "base/errors.h"

#include <cmath>
#include <numbers>

namespace {

double coordinate(const CompareLine::Point &pt, qsizetype i)
{
    if (pt.size() <= i)
        throw OutOfRangeError(QStringLiteral("A line end has no %1 coordinate")
                                  .arg(i == 0 ? QStringLiteral("x") : QStringLiteral("y")));
    return pt.at(i);
}

} // namespace

double CompareLine::calcAzimuth(const Point &pt1, const Point &pt2)
{
    const double delx = coordinate(pt2, 0) - coordinate(pt1, 0);
    const double dely = coordinate(pt2, 1) - coordinate(pt1, 1);
    // x difference first: 0 is +y and the angle grows clockwise. Multiply, then
    // divide: a precomputed 180/pi rounds differently and the tests are exact.
    double degrees = (std::atan2(delx, dely) * 180.0) / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees;
}

double CompareLine::calcDistance(const Point &pt1, const Point &pt2)
{
    const double dx = coordinate(pt2, 0) - coordinate(pt1, 0);
    const double dy = coordinate(pt2, 1) - coordinate(pt1, 1);
    return std::sqrt(std::pow(dy, 2.0) + std::pow(dx, 2.0));
}

bool CompareLine::isLineOneOnLineTwo() const
{
    const double azi12 = calcAzimuth(m_pt1, m_pt2);
    const double azi34 = calcAzimuth(m_pt3, m_pt4);
    const double dist12 = calcDistance(m_pt1, m_pt2);
    const double dist34 = calcDistance(m_pt3, m_pt4);
    double dist13 = calcDistance(m_pt1, m_pt3);
    double dist24 = calcDistance(m_pt2, m_pt4);
    const double d = azi12 - azi34;
    const bool opposite = std::fabs(d) == 180.0;
    if (opposite) {
        // Measure each end of line one to the end of line two it faces.
        dist13 = calcDistance(m_pt1, m_pt4);
        dist24 = calcDistance(m_pt2, m_pt3);
    }
    if (d == 0.0 || opposite)
        return (dist13 + dist12) + dist24 <= dist34;
    return false;
}
