/*
 * Picks a step from the screen ratio, turns the step into an icon path and scales lengths without
 * leaving the int range.
 */
#include "ui/ratioicons.h"

#include "common/gui/screenratio.h"

#include <cmath>
#include <limits>

std::optional<int> ratioStep(double ratio)
{
    for (std::size_t i = 0; i < STEPPPIRATIO.size(); ++i) {
        // A NaN ratio fails every comparison and so counts as above the last step.
        if (ratio <= STEPPPIRATIO[i])
            return static_cast<int>(i);
    }
    return std::nullopt;
}

QString iconPathForRatio(const QString &family, double ratio, AboveLastStep above)
{
    static constexpr int sizes[] = {32, 48, 64};
    const std::optional<int> step = ratioStep(ratio);
    if (!step && above == AboveLastStep::NoIcon)
        return {};
    // The step indexes sizes directly, so STEPPPIRATIO may not have more steps than sizes has
    // entries. Step 1 of family "/open" gives ":/open-48.png".
    const int size = step ? sizes[*step] : sizes[2];
    return QStringLiteral(":%1-%2.png").arg(family).arg(size);
}

int scaledPixels(double base, double ratio)
{
    const double product = std::trunc(base * ratio);
    // Infinity and NaN give 0; finite products beyond the int range are clamped below, because
    // casting them would be undefined behaviour.
    if (!std::isfinite(product))
        return 0;
    if (product >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (product <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}
