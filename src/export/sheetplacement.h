#pragma once

#include "common/sectionorigins.h"
#include "model/crosssection.h"
#include "titleblock/compiletitleblock.h"
#include "titleblock/titleblockfields.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class RecordType;

// Where the ground sections of a sheet stand. A section whose paper x and y are both 0
// has no position of its own (imported, typed, added): it stands at the place the page
// layout gives its index, the very place Section Layout's copy writes into the tables.
// A section past the layout's grid has no such place and stays at (0, 0).
namespace sheetplacement {

// The sheet as Section Layout lays it out: the title block the options choose,
// compiled for the paper, and the places of the first numsections sections.
struct SheetLayout
{
    std::shared_ptr<ProcessTBScript> titleblock;
    SectionLayoutInput input;
    // None when the options or the paper give no layout (no rows, a zero scale ...).
    std::optional<SectionLayout> sections;
};

// Compiles the chosen title block (SelectedTBlock holds the choice plus 2; anything
// out of range picks the first). Throws what the title-block compiler throws.
std::shared_ptr<ProcessTBScript> compileTitleBlock(const RecordType &options, const QSizeF &paper,
                                                   const TitleCaptionMap &mapdict, const RecordType *projinfo);

// Compiles the title block and lays the sheet out. Throws what the compiler throws.
SheetLayout layOut(const RecordType &options, const QSizeF &paper, const TitleCaptionMap &mapdict,
                   const RecordType *projinfo, int numsections);

// Whether the section carries a position of its own: paper x and y not both 0.
bool hasOwnPosition(const CrossSection &section);

// The paper position (cm) section k is drawn at: its own, else its place in the
// layout, else (0, 0).
QPointF drawnPosition(const CrossSection &section, qsizetype k, const std::optional<SectionLayout> &layout);

// Whether a position in paper cm, as the tables hold it (to two decimals), stands away
// from a place in the layout (mm).
bool awayFromPlace(const QPointF &position, const QPointF &place);

// Whether a section with a position of its own stands away from its place in the
// layout (positions in paper cm, in section order, as the tables hold them: to two
// decimals). Sections without a position of their own follow the layout by themselves.
bool sectionsAwayFrom(const QList<QPointF> &positions, const SectionLayout &layout);

// The sections as they are drawn: those without a position of their own are copies
// that carry their place in the layout; the others are the sections themselves.
CrossSectionList placedSections(const CrossSectionList &sections, const std::optional<SectionLayout> &layout);

// The printable paper of a paper record (mm); throws InvalidValueError for an item
// that is not a number.
QSizeF paperOf(const RecordType &papersize);

} // namespace sheetplacement
