/*
 * Turns a computed sheet layout into coloured line segments for the preview. For each placed
 * section the grid's corners come from the layout and the outer edges from the gaps, and
 * appendLine adds the segments to one list, which the caller receives. Nothing is kept between
 * calls.
 */
#include "layout/framelines.h"

#include "common/resources.h"

#include <algorithm>

namespace {

void appendLine(QList<ACadLineEntity> &lines, double x1, double y1, double x2, double y2, int color)
{
    ACadLineEntity line;
    line.startinsert = QPointF(x1, y1);
    line.endinsert = QPointF(x2, y2);
    line.entitycolor = color;
    lines.append(std::move(line));
}

} // namespace

QList<ACadLineEntity> createSectionLines(const SectionLayout &layout, int numsections,
                                         const SectionGaps &gaps)
{
    QList<ACadLineEntity> lines;
    const qsizetype cells = qsizetype(layout.rows) * layout.cols;
    const qsizetype placed = std::clamp<qsizetype>(numsections, 0, cells);
    // Only sizes the reservation. With hlines 4 and vlines 10 a section takes 5 + 11 + 8 = 24
    // lines, so four sections reserve 96.
    const qsizetype perSection = qsizetype(std::max(layout.hlines + 1, 0))
                                 + std::max(layout.vlines + 1, 0) + 8;
    lines.reserve(placed * perSection);

    int k = 0;
    for (int c = 0; c < layout.cols; ++c) {
        for (int r = 0; r < layout.rows; ++r, ++k) {
            if (k >= numsections)
                continue;
            const double xL = layout.orglbs[c][r].x();
            const double yB = layout.orglbs[c][r].y();
            const double xR = layout.orgrts[c][r].x();
            const double yT = layout.orgrts[c][r].y();
            // y grows upwards, so the strips below the grid are subtracted. With yB 100,
            // vertdistgap 10 and vertelevgap 8, yM is 90 and yF is 82.
            const double xF = xL - gaps.hozelevgap;
            const double yF = yB - gaps.vertdistgap - gaps.vertelevgap;
            const double yM = yB - gaps.vertdistgap;
            const double yS = yT + gaps.vertstagap;

            // Runs to hlines inclusive, because n spaces need n + 1 lines.
            for (int h = 0; h <= layout.hlines; ++h)
                appendLine(lines, xL, yB + h * layout.vstep, xR, yB + h * layout.vstep, acGray);
            for (int v = 0; v <= layout.vlines; ++v)
                appendLine(lines, xL + v * layout.hstep, yB, xL + v * layout.hstep, yT, acGray);

            appendLine(lines, xL, yF, xL, yT, acRed);
            appendLine(lines, xF, yF, xF, yS, acBlue);
            appendLine(lines, xF, yS, xR, yS, acBlue);
            appendLine(lines, xR, yS, xR, yF, acBlue);
            appendLine(lines, xR, yF, xF, yF, acBlue);
            appendLine(lines, xF, yM, xR, yM, acRed);
            appendLine(lines, xF, yB, xR, yB, acRed);
            appendLine(lines, xF, yT, xR, yT, acRed);
        }
    }
    return lines;
}
