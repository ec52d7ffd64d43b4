/*
 * Turns the physical density of the primary screen into a scale factor, unless an override answers
 * first; the setter and computeRatio share that override through one function-local static.
 */
#include "common/gui/screenratio.h"

#include "base/numtext.h"
#include "base/printline.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <algorithm>

namespace {

std::optional<double> &ratioOverride()
{
    static std::optional<double> value;
    return value;
}

} // namespace

double computeRatioFor(int side1, int side2, double dpi)
{
    // The shorter side counts as the height, so a portrait screen prints the same line as a
    // landscape one. The sides do not enter the ratio.
    const int height = std::min(side1, side2);
    const int width = std::max(side1, side2);
    printLine(QStringLiteral("+++++ height, width, dpi =  ") + numtext::repr(height) + QLatin1Char(' ')
              + numtext::repr(width) + QLatin1Char(' ') + numtext::repr(dpi));
    const double ratio = dpi / ReferenceDotsPerInch;
    printLine(QStringLiteral("ratio =  ") + numtext::repr(ratio));
    return ratio;
}

double computeRatio()
{
    if (ratioOverride())
        return *ratioOverride();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const QRect geometry = screen->geometry();
    return computeRatioFor(geometry.height(), geometry.width(), screen->physicalDotsPerInch());
}

void setRatioOverride(std::optional<double> ratio)
{
    ratioOverride() = ratio;
}
