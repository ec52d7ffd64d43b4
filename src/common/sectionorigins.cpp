/*
 * Turns the section options, the paper and the title block into the places of the sections on one
 * sheet. fromOptions fills a SectionLayoutInput, computeAutoSectionOrigins divides the paper that
 * the title block leaves over into equal cells and centres a section in each, and the
 * SectionLayout it returns answers placeOf and overlapMessage. sectionGridSize serves both the
 * placement and sectionFrame, so the two agree on a section's size. Overlap is only flagged:
 * sections too large for their cells are still placed.
 */
#include "common/sectionorigins.h"

#include "common/resources.h"
#include "model/recordtype.h"

#include <cmath>
#include <exception>

namespace {

// Infinity is refused along with zero, negatives and NaN; a bare v > 0.0 would let it through.
bool positiveFinite(double v)
{
    return std::isfinite(v) && v > 0.0;
}

SectionGrid zeroGrid(int cols, int rows)
{
    return SectionGrid(cols, QList<QPointF>(rows, QPointF(0.0, 0.0)));
}

// A count as the layout reads it: a missing, negative, unreadable or too large count
// is 0, which lays out nothing, so a damaged count gives no layout rather than an error.
int countOption(const RecordType &options, const QString &name, int largest)
{
    try {
        const qint64 value = options.integer(name);
        // The range is tested on the 64-bit value before the cast, so a huge count cannot wrap
        // into a plausible int.
        return value >= 0 && value <= largest ? int(value) : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace

SectionLayoutInput SectionLayoutInput::fromOptions(const RecordType &options, const QSizeF &papersize,
                                                   const QSizeF &titlesize, std::optional<int> titlealignment,
                                                   int numsections)
{
    SectionLayoutInput in;
    in.papersize = papersize;
    in.titlesize = titlesize;
    in.titlealignment = titlealignment;
    in.rows = countOption(options, QStringLiteral("NumSectionRows"), MaxRowsOrColumns);
    in.cols = countOption(options, QStringLiteral("NumSectionColumns"), MaxRowsOrColumns);
    in.hozScale = options.real(QStringLiteral("HozScale"));
    in.vertScale = options.real(QStringLiteral("VertScale"));
    in.hozGridSpace = options.real(QStringLiteral("HozGridSpace"));
    in.vertGridSpace = options.real(QStringLiteral("VertGridSpace"));
    // The options count grid spacings from 1; the layout counts them from 0.
    in.idxlt = countOption(options, QStringLiteral("NumVertCLLeft"), MaxGridCount) - 1;
    // A count of 0 becomes -1; sectionGridSize adds the 1 back, so that side simply has no width.
    in.idxrt = countOption(options, QStringLiteral("NumVertCLRight"), MaxGridCount) - 1;
    in.idxvt = countOption(options, QStringLiteral("NumHozTopBottom"), MaxGridCount) - 1;
    in.numsections = numsections;
    return in;
}

std::optional<QSizeF> SectionLayoutInput::sectionGridSize() const
{
    for (double v : {hozScale, vertScale, hozGridSpace, vertGridSpace}) {
        if (!positiveFinite(v))
            return std::nullopt;
    }
    const double hidx = hozScale / 100.0;
    const double vidx = vertScale / 100.0;
    // Dividing by scale / 100 and multiplying by 10 turns metres into paper millimetres: at
    // HozScale 200 with 5 m spacings, idxlt 2 and idxrt 2 give 6 / 2 * 5 * 10 = 150 mm.
    return QSizeF((idxlt + 1 + idxrt + 1) / hidx * hozGridSpace * 10, (idxvt + 1) / vidx * vertGridSpace * 10);
}

std::optional<QRectF> SectionLayoutInput::sectionFrame(const QPointF &centre) const
{
    const std::optional<QSizeF> grid = sectionGridSize();
    if (!grid)
        return std::nullopt;
    const double left = centre.x() - grid->width() / 2.0 - gaps.hozelevgap;
    const double right = centre.x() + grid->width() / 2.0;
    const double bottom = centre.y() - grid->height() / 2.0 - gaps.vertdistgap - gaps.vertelevgap;
    const double top = centre.y() + grid->height() / 2.0 + gaps.vertstagap;
    // Paper y grows upward, so the lower edge goes in as QRectF's top: top() of the result is the
    // smaller y and the height stays positive.
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

std::optional<QPointF> SectionLayout::placeOf(qsizetype k) const
{
    if (k < 0 || rows < 1 || cols < 1 || k >= qsizetype(rows) * cols)
        return std::nullopt;
    // Undoes the column-by-column numbering: with 3 rows, k = 7 is column 2, row 1. The test above
    // has ruled out division by zero rows.
    const qsizetype col = k / rows;
    const qsizetype row = k % rows;
    if (col >= orgcls.size() || row >= orgcls.at(col).size())
        return std::nullopt;
    return orgcls.at(col).at(row);
}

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
    // An empty optional equals no alignment code and so reserves nothing, while code 0 (right)
    // does take the block's width off the paper.
    const double tw = in.titlealignment == STD_TB_ALIGNRIGHT ? in.titlesize.width() : 0.0;
    const double th = (in.titlealignment == STD_TB_ALIGNBOTTOM
                       || in.titlealignment == STD_TB_ALIGNBOTTOMRIGHT)
                          ? in.titlesize.height()
                          : 0.0;
    const SectionGaps &g = in.gaps;

    const double hidx = in.hozScale / 100.0;
    const double hsect1width = (in.papersize.width() - tw) / in.cols;
    // The loop above has checked the same four values that sectionGridSize tests, so this optional
    // is never empty.
    const QSizeF grid = *in.sectionGridSize();
    const double hpasect1width = grid.width();
    // The room must be strictly larger: a section exactly as wide as its cell counts as
    // overlapping.
    out.hozoverlap = !(hsect1width > hpasect1width + g.hozelevgap);

    const double vsect1height = (in.papersize.height() - th) / in.rows;
    const double vidx = in.vertScale / 100.0;
    const double vpasect1height = grid.height();
    out.vertoverlap = !(vsect1height > vpasect1height + g.vertdistgap + g.vertelevgap + g.vertstagap);

    const double colhalfwidth = hsect1width / 2.0;
    const double rowhalfheight = vsect1height / 2.0;
    int k = 0;
    for (int i = 0; i < in.cols; ++i) {
        for (int j = 0; j < in.rows; ++j, ++k) {
            if (k >= in.numsections)
                continue;
            // The half gap centres grid and elevation labels together: with 200 mm cells and i =
            // 1, x is 100 * 3 + 7 = 307, and a 150 mm grid then covers 218 to 382 with its labels,
            // 18 mm clear on both sides.
            const double x = colhalfwidth * (2 * i + 1) + g.hozelevgap / 2.0;
            // Row 0 must come out on top although y grows upward, hence rows - j; the gaps beneath
            // push the centre up and the station text pushes it down.
            const double y = rowhalfheight * (2 * (in.rows - j) - 1)
                             + (g.vertelevgap + g.vertdistgap) / 2.0 - g.vertstagap / 2.0 + th;
            out.orgcls[i][j] = QPointF(x, y);
            out.orglbs[i][j] = QPointF(x - hpasect1width / 2.0, y - vpasect1height / 2.0);
            out.orgrts[i][j] = QPointF(x + hpasect1width / 2.0, y + vpasect1height / 2.0);
        }
    }

    out.hstep = hgriddist / hidx * 10;
    out.vstep = vgriddist / vidx * 10;
    out.vlines = in.idxlt + in.idxrt + 2;
    out.hlines = in.idxvt + 1;
    return out;
}
