/*
 * Divides the paper, less the title-block strip, into equal cells and centres one cross section in
 * each. The input is checked first, then the size of a drawn section is compared with its cell,
 * and last the origins are filled. An overlap is only flagged, with overlapMessage giving its
 * text; the layout is still returned.
 */
#include "layout/sectionorigins.h"

#include "common/resources.h"

#include <cmath>

namespace {

bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// Indexed [column][row]. The columns start as shared copies, and Qt detaches a column when it is
// first written.
SectionGrid zeroGrid(int cols, int rows)
{
    return SectionGrid(cols, QList<QPointF>(rows, QPointF(0.0, 0.0)));
}

} // namespace

QString SectionLayout::overlapMessage() const
{
    if (hozoverlap && vertoverlap)
        return QStringLiteral("There are overlap in sections on vertical and horizontal direction!");
    if (hozoverlap)
        return QStringLiteral("There are overlap in sections on horizontal direction!");
    if (vertoverlap)
        return QStringLiteral("There are overlap in sections on vertical direction!");
    return {};
}

std::optional<SectionLayout> computeAutoSectionOrigins(const SectionLayoutInput &in)
{
    if (in.rows < 1 || in.cols < 1)
        return std::nullopt;
    // The scales are divisors below, so a zero would give infinite sizes.
    for (double v : {in.hozScale, in.vertScale, in.hozGridSpace, in.vertGridSpace,
                     in.papersize.width(), in.papersize.height()}) {
        if (!positiveFinite(v))
            return std::nullopt;
    }

    SectionLayout out;
    out.rows = in.rows;
    out.cols = in.cols;
    out.orgcls = zeroGrid(in.cols, in.rows);
    out.orglbs = zeroGrid(in.cols, in.rows);
    out.orgrts = zeroGrid(in.cols, in.rows);

    const double hgriddist = in.hozGridSpace;
    const double vgriddist = in.vertGridSpace;
    const double tw = in.titlealignment == STD_TB_ALIGNRIGHT ? in.titlesize.width() : 0.0;
    const double th = (in.titlealignment == STD_TB_ALIGNBOTTOM
                       || in.titlealignment == STD_TB_ALIGNBOTTOMRIGHT)
                          ? in.titlesize.height()
                          : 0.0;
    const SectionGaps &g = in.gaps;

    const double hidx = in.hozScale / 100.0;
    const double hsect1width = (in.papersize.width() - tw) / in.cols;
    // 10 / hidx equals 1000 / hozScale: at scale 200 a grid unit takes 5 on paper, so ten
    // intervals of 2 take 100.
    const double hpasect1width = (in.idxlt + 1 + in.idxrt + 1) / hidx * hgriddist * 10;
    // Written as a negated "greater than" so that an exact fit, or a NaN, counts as overlap.
    out.hozoverlap = !(hsect1width > hpasect1width + g.hozelevgap);

    const double vsect1height = (in.papersize.height() - th) / in.rows;
    const double vidx = in.vertScale / 100.0;
    const double vpasect1height = (in.idxvt + 1) / vidx * vgriddist * 10;
    out.vertoverlap = !(vsect1height > vpasect1height + g.vertdistgap + g.vertelevgap + g.vertstagap);

    const double colhalfwidth = hsect1width / 2.0;
    const double rowhalfheight = vsect1height / 2.0;
    int k = 0;
    for (int i = 0; i < in.cols; ++i) {
        for (int j = 0; j < in.rows; ++j, ++k) {
            // Sections fill column by column; cells beyond the last section stay at (0, 0).
            if (k >= in.numsections)
                continue;
            const double x = colhalfwidth * (2 * i + 1) + g.hozelevgap / 2.0;
            // Row 0 is the highest: with two rows of half height 100 the centres start at 300 and
            // 100, before the gaps and title height shift them.
            const double y = rowhalfheight * (2 * (in.rows - j) - 1)
                             + (g.vertelevgap + g.vertdistgap) / 2.0 - g.vertstagap / 2.0 + th;
            out.orgcls[i][j] = QPointF(x, y);
            out.orglbs[i][j] = QPointF(x - hpasect1width / 2.0, y - vpasect1height / 2.0);
            out.orgrts[i][j] = QPointF(x + hpasect1width / 2.0, y + vpasect1height / 2.0);
        }
    }

    out.hstep = hgriddist / hidx * 10;
    out.vstep = vgriddist / vidx * 10;
    // Counts grid intervals: vlines times hstep is the section's full width.
    out.vlines = in.idxlt + in.idxrt + 2;
    out.hlines = in.idxvt + 1;
    return out;
}
