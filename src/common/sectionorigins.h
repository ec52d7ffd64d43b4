#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class RecordType;

// The strips around a section's grid, in paper millimetres: the elevation labels at
// its left, the distance and elevation bands beneath it, the station text above it.
struct SectionGaps
{
    double hozelevgap = 14.0;
    double vertdistgap = 10.0;
    double vertelevgap = 10.0;
    double vertstagap = 8.0;
};

// What the placement of the sections reads: the paper, the compiled title block, the
// layout grid and the grid of every section.
struct SectionLayoutInput
{
    // The most rows or columns a sheet holds, and the most grid spacings a section
    // side holds; the options count as none beyond them.
    static constexpr int MaxRowsOrColumns = 50;
    static constexpr int MaxGridCount = 10000;

    QSizeF papersize;                    // printable paper, mm
    QSizeF titlesize;                    // compiled title block, mm
    std::optional<int> titlealignment;   // STD_TB_ALIGN..., none reserves no room
    int rows = 0;
    int cols = 0;
    double hozScale = 0.0;               // 1 : HozScale
    double vertScale = 0.0;
    double hozGridSpace = 0.0;           // metres
    double vertGridSpace = 0.0;
    int idxlt = 0;                       // grid counts left, right and up, less one
    int idxrt = 0;
    int idxvt = 0;
    int numsections = 0;
    SectionGaps gaps;

    // The input of a sheet: rows, columns, scales, grid spacings and counts read from
    // the section options, the paper and the compiled title block's size and
    // alignment. A count that cannot be read is 0 (no layout); a scale or spacing that
    // is no number throws what the record throws.
    static SectionLayoutInput fromOptions(const RecordType &options, const QSizeF &papersize,
                                          const QSizeF &titlesize, std::optional<int> titlealignment,
                                          int numsections);

    // The grid of one section in mm (all its grid spacings across and up); none when
    // a scale or grid spacing is not a positive finite number.
    std::optional<QSizeF> sectionGridSize() const;
    // What one section covers on the paper around its centre (mm): its grid, the
    // elevation labels at its left, the bands beneath and the station text above, as
    // the layout preview frames it; none without a grid size.
    std::optional<QRectF> sectionFrame(const QPointF &centre) const;
};

// A table of points indexed [column][row], row 0 the top row.
using SectionGrid = QList<QList<QPointF>>;

// The placed sections: the centre and the grid corners of each of the first
// numsections cells, column by column and top to bottom; other cells hold (0, 0).
struct SectionLayout
{
    // The centre (mm) of section k, counted column by column and top to bottom; none
    // for a section past the grid.
    std::optional<QPointF> placeOf(qsizetype k) const;

    SectionGrid orgcls;
    SectionGrid orglbs;
    SectionGrid orgrts;
    int rows = 0;
    int cols = 0;
    double hstep = 0.0;   // mm between vertical grid lines
    double vstep = 0.0;   // mm between horizontal grid lines
    int vlines = 0;       // grid spacings across a section
    int hlines = 0;       // grid spacings up a section
    bool hozoverlap = false;
    bool vertoverlap = false;

    // The warning for the overlap flags; empty when the sections fit.
    QString overlapMessage() const;
};

// Places the sections. Nothing when the input cannot give a layout: fewer than one
// row or column, or a scale, grid spacing or paper side that is not a positive
// finite number (no division by zero, no NaN for the tables or the preview).
std::optional<SectionLayout> computeAutoSectionOrigins(const SectionLayoutInput &in);
