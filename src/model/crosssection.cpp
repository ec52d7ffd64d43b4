#include "model/crosssection.h"

#include "base/errors.h"
#include "base/numtext.h"

#include <algorithm>

namespace {

// Key to the living section most recently entered under it. A section removes its
// own entry when it dies, so every pointer here is alive.
QHash<int, CrossSection *> &registry()
{
    static QHash<int, CrossSection *> sections;
    return sections;
}

struct Extremes
{
    std::optional<double> min;
    std::optional<double> max;
};

// Throws before anything is changed when the shortest point has not exactly three values.
Extremes elevationExtremes(const SectionPoints &points)
{
    if (points.isEmpty())
        return {};
    qsizetype shortest = points.first().size();
    for (const SectionPoint &point : points)
        shortest = std::min(shortest, point.size());
    if (shortest != 3)
        throw InvalidValueError(
            QStringLiteral("Every section point must hold three values (offset, elevation, "
                           "third value); the shortest holds %1")
                .arg(numtext::repr(static_cast<std::int64_t>(shortest))));
    double low = points.first().at(1);
    double high = low;
    for (const SectionPoint &point : points) {
        low = std::min(low, point.at(1));
        high = std::max(high, point.at(1));
    }
    return {low, high};
}

} // namespace

CrossSection::CrossSection(int uniqKey, const QString &sectionName, const PaperPosition &pos,
                           const SectionPoints &points)
    : m_key(uniqKey), m_sectionName(sectionName), m_paperPos(pos), m_points(points)
{
    const Extremes extremes = elevationExtremes(m_points);
    m_minElev = extremes.min;
    m_maxElev = extremes.max;
    registry().insert(m_key, this);
}

CrossSection::~CrossSection()
{
    // An entry taken over by a newer section under the same key stays.
    auto &sections = registry();
    const auto it = sections.find(m_key);
    if (it != sections.end() && it.value() == this)
        sections.erase(it);
}

void CrossSection::setKey(int newKey)
{
    auto &sections = registry();
    const auto it = sections.find(m_key);
    if (it == sections.end())
        throw MissingFieldError(numtext::repr(m_key));
    // The entry goes whichever section it refers to.
    sections.erase(it);
    sections.insert(newKey, this);
    m_key = newKey;
}

void CrossSection::setSectionPoints(const SectionPoints &newPoints)
{
    m_points = newPoints;
    const Extremes extremes = elevationExtremes(m_points);
    m_minElev = extremes.min;
    m_maxElev = extremes.max;
}

CrossSection *CrossSection::registered(int key)
{
    return registry().value(key, nullptr);
}

int CrossSection::registrySize()
{
    return static_cast<int>(registry().size());
}
