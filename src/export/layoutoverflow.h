#pragma once

#include "export/dxfsheetexport.h"

#include <QtGlobal>

// How the sections a sheet drawing draws meet the page layout's grid. The layout gives
// section k (counted from 0) a place only when k < rows × columns; a section past the
// grid keeps whatever paper position it held, so such sections pile up on one another.
struct LayoutOverflow
{
    qint64 rows = 0;        // NumSectionRows; 0 when the options hold no usable count
    qint64 cols = 0;        // NumSectionColumns, likewise
    qsizetype drawn = 0;    // the ground sections the drawing draws
    qsizetype outside = 0;  // those of them past the grid

    // Reads the counts of the inputs; no options record gives no sections.
    static LayoutOverflow of(const DxfSheetInputs &inputs);
};
