/*
 * Works out where ground sections stand on the paper, in centimetres, from a layout computed in
 * millimetres. layOut compiles the title block first, because the section grid is built from the
 * title size and alignment the compiler then reports. The optional layout it yields serves
 * drawnPosition and placedSections, which turn to it only for sections whose paper x and y are
 * both 0.
 */
#include "export/sheetplacement.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "common/titleblockchoice.h"
#include "model/paperitem.h"
#include "model/recordtype.h"

#include <climits>
#include <cmath>

namespace sheetplacement {

namespace {

double paperItem(const RecordType &papersize, int position)
{
    if (const std::optional<double> number = paperItemNumber(papersize, position))
        return *number;
    throw InvalidValueError(QStringLiteral("The paper size item %1 is not a number: %2")
                                .arg(numtext::repr(position), numtext::str(papersize.valueAt(position))));
}

} // namespace

std::shared_ptr<ProcessTBScript> compileTitleBlock(const RecordType &options, const QSizeF &paper,
                                                   const TitleCaptionMap &mapdict, const RecordType *projinfo)
{
    auto compiler = std::make_shared<ProcessTBScript>();
    compiler->set_paperwidthmm(paper.width());
    compiler->set_paperheightmm(paper.height());
    compiler->set_titlewidthmm(paper.width());
    compiler->set_titleheightmm(paper.height());
    compiler->set_mapdict(mapdict);
    compiler->set_projinfo(projinfo);
    compiler->set_sectopts(&options);
    // The choice is narrowed to int only when it fits, since a cut-off value could land on a valid
    // index; one that does not fit becomes -1. A SelectedTBlock of 5 gives 3.
    const qint64 choice = options.integer(QStringLiteral("SelectedTBlock")) - 2;
    compiler->readTitleBlock(findIndexOfTitleBlock(choice >= INT_MIN && choice <= INT_MAX ? int(choice) : -1));
    return compiler;
}

SheetLayout layOut(const RecordType &options, const QSizeF &paper, const TitleCaptionMap &mapdict,
                   const RecordType *projinfo, int numsections)
{
    SheetLayout sheet;
    sheet.titleblock = compileTitleBlock(options, paper, mapdict, projinfo);
    const ProcessTBScript &tbs = *sheet.titleblock;
    sheet.input = SectionLayoutInput::fromOptions(options, paper,
                                                  QSizeF(tbs.get_titlewidthmm(), tbs.get_titleheightmm()),
                                                  tbs.get_titlealignment(), numsections);
    sheet.sections = computeAutoSectionOrigins(sheet.input);
    return sheet;
}

bool hasOwnPosition(const CrossSection &section)
{
    // A position with fewer than two items counts as the section's own, so placedSections passes
    // such a section through and never writes pos[0] or pos[1] on a short list.
    const PaperPosition &pos = section.paperPos();
    return pos.size() < 2 || pos.at(0) != 0.0 || pos.at(1) != 0.0;
}

QPointF drawnPosition(const CrossSection &section, qsizetype k, const std::optional<SectionLayout> &layout)
{
    const PaperPosition &pos = section.paperPos();
    if (hasOwnPosition(section))
        return pos.size() >= 2 ? QPointF(pos.at(0), pos.at(1)) : QPointF();
    if (layout) {
        // Millimetres to centimetres: a place of (150, 80) becomes (15, 8).
        if (const std::optional<QPointF> place = layout->placeOf(k))
            return *place / 10.0;
    }
    return QPointF(0.0, 0.0);
}

bool awayFromPlace(const QPointF &position, const QPointF &place)
{
    // Rounding to two decimals moves a value by up to 0.005 cm, so the limit sits just above that.
    // A place of 123.46 mm is 12.346 cm; a table value of 12.35 differs by 0.004 and still counts
    // as in place.
    constexpr double tolerance = 0.006;
    const QPointF placeCm = place / 10.0;
    return std::abs(position.x() - placeCm.x()) > tolerance || std::abs(position.y() - placeCm.y()) > tolerance;
}

bool sectionsAwayFrom(const QList<QPointF> &positions, const SectionLayout &layout)
{
    for (qsizetype k = 0; k < positions.size(); ++k) {
        const QPointF &position = positions.at(k);
        const std::optional<QPointF> place = layout.placeOf(k);
        if (place && position != QPointF(0.0, 0.0) && awayFromPlace(position, *place))
            return true;
    }
    return false;
}

CrossSectionList placedSections(const CrossSectionList &sections, const std::optional<SectionLayout> &layout)
{
    CrossSectionList placed;
    placed.reserve(sections.size());
    for (qsizetype k = 0; k < sections.size(); ++k) {
        const CrossSectionPtr &section = sections.at(k);
        // Null sections are appended too, so that index k means the same section in both lists.
        if (!section || hasOwnPosition(*section) || !layout || !layout->placeOf(k)) {
            placed.append(section);
            continue;
        }
        // Starting from the section's own position keeps its items past the first two; the new
        // section leaves the caller's shared one unchanged.
        PaperPosition pos = section->paperPos();
        const QPointF place = drawnPosition(*section, k, layout);
        pos[0] = place.x();
        pos[1] = place.y();
        placed.append(std::make_shared<CrossSection>(section->key(), section->sectionName(), pos,
                                                     section->sectionPoints()));
    }
    return placed;
}

QSizeF paperOf(const RecordType &papersize)
{
    return QSizeF(paperItem(papersize, 1), paperItem(papersize, 2));
}

} // namespace sheetplacement
