#include "import/sectionruns.h"

#include "import/centerlineinterpolation.h"
#include "base/numtext.h"

#include <algorithm>
#include <new>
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
    if (m_run.empty())
        return;
    const qsizetype count = qsizetype(m_run.size());
    SectionPoints points;
    points.reserve(count + 1);
    // Room for every point and the centre-line point. Each list made on the block holds
    // one reference to it; QList copies a shared list out before changing it. Measured
    // on the cold import of a 100,000-line survey (release build, the program's heap
    // policy): 23 ms of CPU time against 36 ms with a list of its own for each point.
    // The test of this class fails if Qt lays its arrays out otherwise.
    const auto [block, values] = QTypedArrayData<double>::allocate(3 * (count + 1));
    if (!block)
        throw std::bad_alloc();
    block->ref_.storeRelaxed(int(count));
    for (qsizetype i = 0; i < count; ++i) {
        double *point = values + 3 * i;
        std::copy(m_run[std::size_t(i)].cbegin(), m_run[std::size_t(i)].cend(), point);
        points.append(SectionPoint(QArrayDataPointer<double>(block, point, 3)));
    }
    const std::optional<CenterlinePoint> centre = centerlinePoint(points, 0, count);
    if (centre) {
        double *point = values + 3 * count;
        std::copy(centre->point.cbegin(), centre->point.cend(), point);
        block->ref_.ref();
        points.insert(centre->index, SectionPoint(QArrayDataPointer<double>(block, point, 3)));
    }
    SectionLine section(numtext::repr(m_run.front()[2]));
    section.setSectionPoints(points);
    m_sections.append(std::move(section));
    m_centres.append(centre ? centre->index : -1);
    m_run.clear();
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
