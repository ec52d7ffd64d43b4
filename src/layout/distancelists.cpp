#include "layout/distancelists.h"

#include "base/numtext.h"

#include <algorithm>
#include <cmath>

QList<GridDistanceEntry> generateGridDistanceList(int step, double dist)
{
    QList<GridDistanceEntry> entries;
    entries.reserve(std::max(step, 0));
    for (int k = 1; k <= step; ++k) {
        const double value = k * dist;
        entries.append({numtext::plainRepr(value) + QStringLiteral(" m."), value});
    }
    return entries;
}

int convertGridCount(int oldCount, double oldSpacing, double newSpacing, int maxCount)
{
    const double q = (oldCount / newSpacing) * oldSpacing;
    // Checked before the nudge below, which turns -inf into NaN (-inf + inf).
    if (std::isnan(q))
        return 0;
    if (std::isinf(q))
        return q > 0.0 ? std::max(maxCount, 0) : 0;
    // 123 / 7.5 * 7.5 is 122.99999999999999: a relative nudge far above the rounding
    // error and far below one spacing keeps such a count whole.
    const double nudged = q + 1e-9 * std::max(1.0, std::fabs(q));
    const double clamped = std::clamp(nudged, 0.0, static_cast<double>(maxCount));
    return static_cast<int>(std::trunc(clamped));
}
