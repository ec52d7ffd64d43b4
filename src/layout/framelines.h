#pragma once

#include "common/sectionorigins.h"
#include "titleblock/acadlineentity.h"

#include <QList>

// The preview lines of every placed section, in paper millimetres: its grid in gray,
// then the eight lines that frame the grid and its label strips (red inner edges,
// blue outer rectangle). Sections in cell order (column by column, top to bottom),
// only the first numsections cells; each gives (hlines + 1) + (vlines + 1) + 8 lines.
QList<ACadLineEntity> createSectionLines(const SectionLayout &layout, int numsections,
                                         const SectionGaps &gaps);
