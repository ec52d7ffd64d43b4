#pragma once

#include "model/crosssection.h"

#include <QList>

// Groups points, in the order a reader finds them, into one SectionLine per run of
// consecutive points with the very same station (exact equality of the doubles),
// named by the station's repr and given its centre-line point (centerlinePoint).
// Each point goes into its section as it comes, so a large file never holds a second
// list of all its points.
class SectionRuns
{
public:
    // A point [offset, elevation, station].
    void append(SectionPoint &&point)
    {
        if (!m_run.isEmpty() && m_run.constFirst().at(2) != point.at(2))
            closeRun();
        m_run.append(std::move(point));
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

    // The open run, which becomes the points of its section.
    SectionPoints m_run;
    QList<SectionLine> m_sections;
    QList<qsizetype> m_centres;
};
