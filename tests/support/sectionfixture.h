#pragma once

#include "model/crosssection.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

namespace testsections {

// A section of (offset, elevation) points, each given the third value 0.0. Keys run
// on from a high number so they never meet the keys a test gives by hand.
inline CrossSectionPtr section(const QString &name, const PaperPosition &pos,
                               std::initializer_list<std::pair<double, double>> points)
{
    SectionPoints pts;
    for (const auto &[offset, elevation] : points)
        pts.append({offset, elevation, 0.0});
    static int nextKey = 1000;
    return std::make_shared<CrossSection>(nextKey++, name, pos, pts);
}

} // namespace testsections
