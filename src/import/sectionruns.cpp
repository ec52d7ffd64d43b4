#include "import/sectionruns.h"

#include "import/centerlineinterpolation.h"
#include "base/numtext.h"

#include <utility>

QList<SectionLine> SectionRuns::takeSections()
{
    closeRun();
    return std::exchange(m_sections, {});
}

void SectionRuns::clear()
{
    m_run.clear();
    m_sections.clear();
    m_centres.clear();
}

void SectionRuns::closeRun()
{
    if (m_run.isEmpty())
        return;
    const double station = m_run.constFirst().at(2);
    const std::optional<CenterlinePoint> centre = centerlinePoint(m_run, 0, m_run.size());
    if (centre)
        m_run.insert(centre->index, centre->point);
    const qsizetype size = m_run.size();
    SectionLine section(numtext::repr(station));
    section.setSectionPoints(std::exchange(m_run, {}));
    m_sections.append(std::move(section));
    m_centres.append(centre ? centre->index : -1);
    // The open run's list becomes the section's; the next one is made ready for as
    // many points, as the sections of a survey tend to be alike.
    m_run.reserve(size);
}

SectionPoints SectionRuns::appendedPoints(const QList<SectionLine> &sections, const QList<qsizetype> &centres)
{
    SectionPoints points;
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const SectionPoints &section = sections.at(s).sectionPoints();
        const qsizetype centre = s < centres.size() ? centres.at(s) : -1;
        for (qsizetype i = 0; i < section.size(); ++i) {
            if (i != centre)
                points.append(section.at(i));
        }
    }
    return points;
}
