#pragma once

#include "model/crosssection.h"

#include <QList>
#include <array>
#include <vector>

// The values of a point as a reader finds them: offset, elevation, station.
using PointValues = std::array<double, 3>;

// Groups points, in the order a reader finds them, into one SectionLine per run of
// consecutive points with the very same station (exact equality of the doubles),
// named by the station's repr and given its centre-line point (centerlinePoint).
//
// A large import makes a great many three-value lists. The points of one section
// share one block of memory instead of one allocation each: every point is still a
// list of its own (changing one copies it out of the block), and the block goes when
// the last of its points does.
class SectionRuns
{
public:
    void append(const PointValues &point)
    {
        if (!m_run.empty() && m_run.front()[2] != point[2])
            closeRun();
        m_run.push_back(point);
    }
    // The sections so far, the open run closed; the grouping starts empty again.
    QList<SectionLine> takeSections();
    // Per section taken, the index of its centre-line point, -1 where none was added.
    const QList<qsizetype> &centreIndexes() const { return m_centres; }
    // Forgets every point and section.
    void clear();

    // The points of `sections` without the centre-line points `centres` gives: the
    // points appended, in order.
    static SectionPoints appendedPoints(const QList<SectionLine> &sections, const QList<qsizetype> &centres);

private:
    void closeRun();

    // The open run; its storage is reused from run to run.
    std::vector<PointValues> m_run;
    QList<SectionLine> m_sections;
    QList<qsizetype> m_centres;
};
