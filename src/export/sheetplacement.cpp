#include "export/sheetplacement.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "common/titleblockchoice.h"
#include "model/paperitem.h"
#include "model/recordtype.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace sheetplacement {

namespace {

// Frames that only touch, or meet within rounding of the arithmetic, do not overlap.
constexpr double kTolerance = 1e-6;

bool insidePaper(const QRectF &frame, const QSizeF &paper)
{
    return frame.left() >= -kTolerance && frame.top() >= -kTolerance
           && frame.right() <= paper.width() + kTolerance && frame.bottom() <= paper.height() + kTolerance;
}

bool overlap(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() - kTolerance && b.left() < a.right() - kTolerance
           && a.top() < b.bottom() - kTolerance && b.top() < a.bottom() - kTolerance;
}

double paperItem(const RecordType &papersize, int position)
{
    if (const std::optional<double> number = paperItemNumber(papersize, position))
        return *number;
    throw InvalidValueError(QStringLiteral("The paper size item %1 is not a number: %2")
                                .arg(numtext::repr(position), numtext::str(papersize.valueAt(position))));
}

QString count(qsizetype n)
{
    return numtext::repr(std::int64_t(n));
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
    const PaperPosition &pos = section.paperPos();
    return pos.size() < 2 || pos.at(0) != 0.0 || pos.at(1) != 0.0;
}

QPointF drawnPosition(const CrossSection &section, qsizetype k, const std::optional<SectionLayout> &layout)
{
    const PaperPosition &pos = section.paperPos();
    if (hasOwnPosition(section))
        return pos.size() >= 2 ? QPointF(pos.at(0), pos.at(1)) : QPointF();
    if (layout) {
        if (const std::optional<QPointF> place = layout->placeOf(k))
            return *place / 10.0;
    }
    return QPointF(0.0, 0.0);
}

bool sectionsAwayFrom(const QList<QPointF> &positions, const SectionLayout &layout)
{
    constexpr double tolerance = 0.006;
    for (qsizetype k = 0; k < positions.size(); ++k) {
        const QPointF &position = positions.at(k);
        const std::optional<QPointF> place = layout.placeOf(k);
        if (!place || position == QPointF(0.0, 0.0))
            continue;
        const QPointF placeCm = *place / 10.0;
        if (std::abs(position.x() - placeCm.x()) > tolerance || std::abs(position.y() - placeCm.y()) > tolerance)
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
        if (!section || hasOwnPosition(*section) || !layout || !layout->placeOf(k)) {
            placed.append(section);
            continue;
        }
        PaperPosition pos = section->paperPos();
        const QPointF place = drawnPosition(*section, k, layout);
        pos[0] = place.x();
        pos[1] = place.y();
        placed.append(std::make_shared<CrossSection>(section->key(), section->sectionName(), pos,
                                                     section->sectionPoints()));
    }
    return placed;
}

QString SheetFit::question() const
{
    const QString advice = QStringLiteral(": the drawing will not show the sheet as it is laid out "
                                          "(Section Layout places the sections).\nWrite the file anyway?");
    const QString outsideText = outside == 1 ? QStringLiteral("lies outside the sheet")
                                             : QStringLiteral("lie outside the sheet");
    const QString overText = overlapping == 1 ? QStringLiteral("is drawn over another section")
                                              : QStringLiteral("are drawn over another section");
    const QString head = QStringLiteral("%1 of the %2 sections ").arg(count(outside > 0 ? outside : overlapping),
                                                                       count(drawn));
    if (outside > 0 && overlapping > 0)
        return head + outsideText + QStringLiteral(" and %1 ").arg(count(overlapping)) + overText + advice;
    return head + (outside > 0 ? outsideText : overText) + advice;
}

SheetFit checkFit(const DxfSheetInputs &inputs)
{
    if (!inputs.papersize)
        throw InvalidValueError(QStringLiteral("No paper size was given for the drawing"));
    if (!inputs.sectopts)
        throw InvalidValueError(QStringLiteral("No section options were given for the drawing"));
    SheetFit fit;
    // The drawing draws the first numgsections of the ground sections it is given.
    fit.drawn = std::min<qsizetype>(inputs.gsections.size(), std::max(inputs.numgsections, 0));
    if (fit.drawn == 0)
        return fit;
    const QSizeF paper = paperOf(*inputs.papersize);
    const SheetLayout sheet = layOut(*inputs.sectopts, paper, inputs.mapdict, inputs.projinfo, int(fit.drawn));

    QList<std::optional<QRectF>> frames;
    frames.reserve(fit.drawn);
    for (qsizetype k = 0; k < fit.drawn; ++k) {
        const CrossSectionPtr &section = inputs.gsections.at(k);
        const QPointF centre = section ? drawnPosition(*section, k, sheet.sections) * 10.0 : QPointF();
        frames.append(sheet.input.sectionFrame(centre));
    }
    std::vector<bool> over(std::size_t(frames.size()), false);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (!frames.at(i))
            continue;
        if (!insidePaper(*frames.at(i), paper))
            ++fit.outside;
        for (qsizetype j = i + 1; j < frames.size(); ++j) {
            if (frames.at(j) && overlap(*frames.at(i), *frames.at(j)))
                over[std::size_t(i)] = over[std::size_t(j)] = true;
        }
    }
    fit.overlapping = std::count(over.cbegin(), over.cend(), true);
    return fit;
}

QSizeF paperOf(const RecordType &papersize)
{
    return QSizeF(paperItem(papersize, 1), paperItem(papersize, 2));
}

} // namespace sheetplacement
