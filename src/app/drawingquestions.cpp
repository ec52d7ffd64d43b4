/*
 * Looks for things that would spoil a drawing or workbook and asks the user whether to go on. For
 * values left out, decreasing offsets and lines above the top grid, one function finds the
 * sections, another words them as entries, and a confirm function passes these to
 * askAboutSections, which shows one box. The fit of the sheet goes its own way: confirmFit has
 * judgeFit lay the sheet out and count the faults, then fitQuestion words the counts. The confirm
 * functions return true when the work may go on, and show no box when there is nothing to ask.
 */
#include "app/drawingquestions.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "common/geometry.h"
#include "export/sheetplacement.h"
#include "model/recordtype.h"
#include "ui/dialogseam.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace drawingquestions {

namespace {

// Frames that only touch, or meet within rounding of the arithmetic, do not overlap.
constexpr double kTolerance = 1e-6;

// A box taller than the screen hides its buttons: the first sections stand for all.
constexpr int kShownSections = 12;

// The cast picks the same integer overload of numtext::repr whatever type qsizetype is on the
// platform.
QString decimal(qsizetype value)
{
    return numtext::repr(std::int64_t(value));
}

// "columns 4-6, 9": runs of neighbouring columns (from 0) as ranges numbered from 1, so
// a long row of stray values stays one line.
QString columnList(const QList<int> &columns)
{
    QStringList parts;
    for (qsizetype i = 0; i < columns.size();) {
        // Extends end to the last column of the run that starts at i, then i jumps behind it.
        // Columns 3, 4, 5, 8 become 4-6 and 9. This relies on ascending columns without repeats;
        // others would be listed one by one.
        qsizetype end = i;
        while (end + 1 < columns.size() && columns.at(end + 1) == columns.at(end) + 1)
            ++end;
        QString part = decimal(columns.at(i) + 1);
        if (end > i)
            part += QLatin1Char('-') + decimal(columns.at(end) + 1);
        parts.append(part);
        i = end + 1;
    }
    // The word follows the number of columns, not of parts: 3 and 4 make the single part 4-5 and
    // still read as columns.
    return (columns.size() == 1 ? QStringLiteral("column ") : QStringLiteral("columns ")) +
           parts.join(QStringLiteral(", "));
}

// Sections count from 0 and are shown from 1. Trimming turns a name of blanks into an empty one,
// for which sectionLabel adds no quotes: section 2 then reads Section # 3.
QString numberedLabel(qsizetype section, const QString &name)
{
    return sectionLabel(QStringLiteral("Section # ") + decimal(section + 1), name.trimmed());
}

// One paragraph of a question: its intro and the sections it names, under their sheets.
struct Part
{
    QString intro;
    QList<SheetEntries> sheets;

    qsizetype count() const
    {
        qsizetype n = 0;
        for (const SheetEntries &sheet : sheets)
            n += sheet.entries.size();
        return n;
    }
};

// Lists at most shown entries but counts all of them, so the last line can tell how many are left.
// With shown = 6 and two sheets of 4 and 5 entries, it lists 4 and 2 and ends with "and 3 more
// sections".
QString partText(const Part &part, int shown)
{
    QStringList lines;
    int count = 0;
    for (const SheetEntries &sheet : part.sheets) {
        if (sheet.entries.isEmpty())
            continue;
        // A heading is added only while there is room for at least one entry, so no sheet name
        // stands without a section below it.
        if (count < shown)
            lines.append(sheet.sheet + QLatin1Char(':'));
        for (const QString &entry : sheet.entries) {
            if (count++ < shown)
                lines.append(QStringLiteral("    ") + entry);
        }
    }
    if (const int more = count - shown; more > 0)
        lines.append(QStringLiteral("    and ") + decimal(more) +
                     (more == 1 ? QStringLiteral(" more section") : QStringLiteral(" more sections")));
    return part.intro + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

// Asks OK or Cancel (the default) about the parts that name a section; true when none
// does or the user answers OK.
bool askAboutSections(QWidget *parent, const QString &title, const QList<Part> &parts, const QString &closing)
{
    // Parts without entries go first, so that they take no share of the lines and their intro is
    // not shown.
    QList<Part> named;
    for (const Part &part : parts) {
        if (part.count() > 0)
            named.append(part);
    }
    if (named.isEmpty())
        return true;
    // The parts share the limit evenly: one part may list 12 sections, two parts 6 each. The early
    // return above keeps the divisor from being zero.
    const int shown = kShownSections / int(named.size());
    QStringList paragraphs;
    for (const Part &part : named)
        paragraphs.append(partText(part, shown));
    paragraphs.append(closing);
    MessageBoxRequest request;
    request.kind = MessageKind::Question;
    request.parent = parent;
    request.title = title;
    request.text = paragraphs.join(QStringLiteral("\n\n"));
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Cancel;
    // Section names are free text; as plain text, a name with angle brackets shows as typed
    // instead of being read as markup.
    request.textFormat = Qt::PlainText;
    // Only OK goes on. Any other answer counts as Cancel.
    return dialogs().messageBox(request) == QMessageBox::Ok;
}

bool anyEntries(const QList<SheetEntries> &sheets)
{
    return std::any_of(sheets.cbegin(), sheets.cend(),
                       [](const SheetEntries &sheet) { return !sheet.entries.isEmpty(); });
}

const QString kOffsetsTitle = QStringLiteral("Offsets out of order");
const QString kLinesTitle = QStringLiteral("Lines above the top grid");

const QString kLinesIntro =
    QStringLiteral("The lines of these sections rise above their top grid line: they are drawn above the "
                   "section's grid, across its station name and what stands above it, or off the paper:");
const QString kLinesAdvice =
    QStringLiteral("Set their top grid in XSection Settings, page Top grid elevation (Automatic set top grid "
                   "elevation puts it over the lines).");

// The compiled title block's extent on the paper: the rectangle around its boxes.
std::optional<QRectF> titleBlockExtent(const ProcessTBScript &compiler)
{
    std::optional<double> left, right, bottom, top;
    for (const BoxEntity &box : compiler.get_boxents()) {
        for (const std::optional<QPointF> &corner : {box.topleft, box.topright, box.bottomleft, box.bottomright}) {
            // Corners that are missing or not finite are left out: a NaN would make the
            // comparisons below depend on the order of the corners.
            if (!corner || !std::isfinite(corner->x()) || !std::isfinite(corner->y()))
                continue;
            // The first usable corner serves as its own minimum and maximum, so no artificial
            // start value can get into the extent.
            left = std::min(left.value_or(corner->x()), corner->x());
            right = std::max(right.value_or(corner->x()), corner->x());
            bottom = std::min(bottom.value_or(corner->y()), corner->y());
            top = std::max(top.value_or(corner->y()), corner->y());
        }
    }
    // The four limits are set together, so testing one is enough. A block without a usable corner
    // has no extent, and judgeFit then treats each frame as clear of it.
    if (!left)
        return std::nullopt;
    // y grows up the paper: the rectangle's top() is the block's lower edge, as in the frames.
    return QRectF(QPointF(*left, *bottom), QPointF(*right, *top));
}

// The paper reaches from (0, 0) to its width and height. The tolerance widens it: on a width of
// 297, a frame ending at 297.0000001 is still inside.
bool insidePaper(const QRectF &frame, const QSizeF &paper)
{
    return frame.left() >= -kTolerance && frame.top() >= -kTolerance && frame.right() <= paper.width() + kTolerance &&
           frame.bottom() <= paper.height() + kTolerance;
}

// Here the tolerance works the other way, and the frames must share more than it in both
// directions. A frame that ends at x = 100 does not overlap one that starts at 100, but does
// overlap one that starts at 99.9 if their heights meet as well.
bool overlap(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() - kTolerance && b.left() < a.right() - kTolerance && a.top() < b.bottom() - kTolerance &&
           b.top() < a.bottom() - kTolerance;
}

// Zero takes the plural, as in "0 places".
QString counted(qsizetype n, const QString &singular, const QString &plural)
{
    return decimal(n) + QLatin1Char(' ') + (n == 1 ? singular : plural);
}

} // namespace

// With a name it gives, for example, Section # 3 "0+50"; an empty name leaves the label as it is.
QString sectionLabel(const QString &label, const QString &name)
{
    return name.isEmpty() ? label : label + QStringLiteral(" \"") + name + QLatin1Char('"');
}

// ----- Values left out -----

QStringList unreadEntries(const QList<InputTableWidget::UnreadColumns> &sections)
{
    QStringList entries;
    for (const InputTableWidget::UnreadColumns &section : sections)
        entries.append(sectionLabel(section.label, section.name) + QStringLiteral(": ") + columnList(section.columns));
    return entries;
}

bool confirmUnreadValues(QWidget *parent, const QList<SheetEntries> &sheets)
{
    return askAboutSections(
        parent, QStringLiteral("Values left out"),
        {{QStringLiteral("The points of a section end at its first column with a blank offset or elevation. These "
                         "values stand there or beyond and will be left out:"),
          sheets}},
        QStringLiteral("Press Cancel to go back and fill the blanks, OK to go on without them."));
}

// ----- Offsets that run back -----

QList<OffsetRunningBack> offsetsRunningBack(const CrossSectionList &sections)
{
    QList<OffsetRunningBack> found;
    // An empty entry is skipped but still counted, so the number reported is the section's
    // position in the list. Only the first step back in a section is reported.
    for (qsizetype k = 0; k < sections.size(); ++k) {
        if (!sections.at(k))
            continue;
        const SectionPoints &points = sections.at(k)->sectionPoints();
        const std::optional<qsizetype> back = firstPointRunningBack(points);
        if (!back)
            continue;
        // The point before is read for the message too, so the index found must be at least 1.
        found.append({k, sections.at(k)->sectionName(), *back, points.at(*back).value(0),
                      points.at(*back - 1).value(0)});
    }
    return found;
}

// Section 0 with its point 4 at offset 3.5 after 4.25 ends as "point 5, offset 3.5 after 4.25":
// indexes are raised by one, offsets are not touched.
QStringList offsetEntries(const QList<OffsetRunningBack> &found)
{
    QStringList entries;
    for (const OffsetRunningBack &back : found)
        entries.append(numberedLabel(back.section, back.name) + QStringLiteral(": point ") + decimal(back.point + 1) +
                       QStringLiteral(", offset ") + numtext::repr(back.offset) + QStringLiteral(" after ") +
                       numtext::repr(back.before));
    return entries;
}

// ----- Lines above their top grid -----

QList<LineAboveTopGrid> linesAboveTopGrid(const RecordType &options, const CrossSectionList &ground,
                                          const CrossSectionList &typical, int numTypical)
{
    // The drawing's rule: a point's height above the top grid line is
    // surveytype * (elevation - top grid).
    const double sense = options.has(QStringLiteral("SurveyType")) &&
                                 options.real(QStringLiteral("SurveyType")) == -1.0
                             ? -1.0
                             : 1.0;
    // The highest of a line's points on the paper, as an elevation.
    const auto reachOf = [sense](const CrossSection &section) {
        // Multiplying by sense lets one comparison serve both directions: of the elevations 98 and
        // 101 it keeps 101 when sense is 1 and 98 when it is -1. The result stays empty when the
        // section has no usable point.
        std::optional<double> reach;
        for (const SectionPoint &point : section.sectionPoints()) {
            if (point.size() < 2 || !std::isfinite(point.at(0)) || !std::isfinite(point.at(1)))
                continue;
            if (!reach || sense * (point.at(1) - *reach) > 0.0)
                reach = point.at(1);
        }
        return reach;
    };
    QList<LineAboveTopGrid> found;
    for (qsizetype k = 0; k < ground.size(); ++k) {
        const CrossSectionPtr &section = ground.at(k);
        // The third paper value is the top grid. Without a finite one there is nothing to compare
        // with, and the section is passed over.
        if (!section || section->paperPos().size() < 3 || !std::isfinite(section->paperPos().at(2)))
            continue;
        LineAboveTopGrid line;
        line.section = k;
        line.name = section->sectionName();
        line.topGrid = section->paperPos().at(2);
        const auto rises = [&](const std::optional<double> &reach) {
            return reach && sense * (*reach - line.topGrid) > 0.0;
        };
        const std::optional<double> groundReach = reachOf(*section);
        // A typical section counts only within the first numTypical and within its own list, which
        // may be shorter than the ground's.
        const std::optional<double> typicalReach =
            k < numTypical && k < typical.size() && typical.at(k) ? reachOf(*typical.at(k)) : std::nullopt;
        // The line must pass the grid, not just reach it: with the grid at 100 and sense 1, a
        // reach of 100 is not reported and 100.5 is. An empty reach never rises.
        line.ground = rises(groundReach);
        line.typical = rises(typicalReach);
        if (line.ground)
            line.reach = *groundReach;
        // Keeps the farther of the two lines: ground 101 and typical 102.5 over a grid at 100 give
        // 102.5. When only the typical line rises, reach has not been set yet, so that case is
        // tested before the comparison.
        if (line.typical && (!line.ground || sense * (*typicalReach - line.reach) > 0.0))
            line.reach = *typicalReach;
        if (line.ground || line.typical)
            found.append(line);
    }
    return found;
}

// When both lines rise the entry has a single figure, the farther reach of the two.
QStringList lineEntries(const QList<LineAboveTopGrid> &found)
{
    QStringList entries;
    for (const LineAboveTopGrid &line : found) {
        const QString lines = line.ground && line.typical ? QStringLiteral("ground and typical lines reach ")
                              : line.ground               ? QStringLiteral("ground line reaches ")
                                                          : QStringLiteral("typical line reaches ");
        entries.append(numberedLabel(line.section, line.name) + QStringLiteral(": ") + lines +
                       numtext::repr(line.reach) + QStringLiteral(", top grid ") + numtext::repr(line.topGrid));
    }
    return entries;
}

bool confirmBeforeDrawing(QWidget *parent, const QList<SheetEntries> &offsetsBack, const SheetEntries &linesAbove)
{
    const bool back = anyEntries(offsetsBack);
    const bool above = !linesAbove.entries.isEmpty();
    if (!back && !above)
        return true;
    // Both findings share one box, so the title joins them, the second in lower case to read on as
    // one phrase.
    const QString title = back && above ? kOffsetsTitle + QStringLiteral(", ") + kLinesTitle.toLower()
                          : back        ? kOffsetsTitle
                                        : kLinesTitle;
    QString closing;
    if (above)
        closing = kLinesAdvice + QLatin1Char('\n');
    closing += back ? QStringLiteral("Press Cancel to go back and put the points in order, OK to draw them anyway.")
                    : QStringLiteral("Press Cancel to go back, OK to draw them anyway.");
    // Both parts are passed in each case; askAboutSections drops the one that names no section.
    return askAboutSections(
        parent, title,
        {{QStringLiteral("The offsets of these sections decrease: their lines run back across the section, and cut "
                         "and fill are computed on them as they stand:"),
          offsetsBack},
         {kLinesIntro, {linesAbove}}},
        closing);
}

bool confirmBeforeWorkbook(QWidget *parent, const SheetEntries &offsetsBack)
{
    return askAboutSections(
        parent, kOffsetsTitle,
        {{QStringLiteral("The offsets of these sections decrease. The workbook lists each section's points by "
                         "offset, so it will hold another line than the one typed:"),
          {offsetsBack}}},
        QStringLiteral("Press Cancel to go back and put the points in order, OK to write them sorted by offset."));
}

// ----- The fit of the sheet -----

SheetFit judgeFit(const DxfSheetInputs &inputs)
{
    // Both records are dereferenced below, so a missing one is reported by an exception, which
    // confirmFit catches.
    if (!inputs.papersize)
        throw InvalidValueError(QStringLiteral("No paper size was given for the drawing"));
    if (!inputs.sectopts)
        throw InvalidValueError(QStringLiteral("No section options were given for the drawing"));
    SheetFit fit;
    // The drawing draws the first numgsections of the ground sections it is given.
    fit.drawn = std::min<qsizetype>(inputs.gsections.size(), std::max(inputs.numgsections, 0));
    // A negative or zero number of sections, or an empty list, ends here before any layout is
    // worked out.
    if (fit.drawn == 0)
        return fit;
    const QSizeF paper = sheetplacement::paperOf(*inputs.papersize);
    const sheetplacement::SheetLayout sheet =
        sheetplacement::layOut(*inputs.sectopts, paper, inputs.mapdict, inputs.projinfo, int(fit.drawn));
    // Rows and columns are the ones asked for, places what the layout made of them. Without a
    // layout there are 0 places.
    fit.rows = sheet.input.rows;
    fit.cols = sheet.input.cols;
    fit.places = sheet.sections ? qsizetype(sheet.sections->rows) * sheet.sections->cols : 0;
    const std::optional<QRectF> titleBlock = titleBlockExtent(*sheet.titleblock);
    const auto clearOfTitleBlock = [&titleBlock](const QRectF &frame) {
        return !titleBlock || !overlap(frame, *titleBlock);
    };

    // Two lists in step with the sections: the frame where section k is drawn, and the same
    // section's frame at its place in the layout. An entry is empty where there is no frame or no
    // place, and must still be added, or later indexes would point at the wrong section.
    QList<std::optional<QRectF>> frames;
    QList<std::optional<QRectF>> placeFrames;
    for (qsizetype k = 0; k < fit.drawn; ++k) {
        const CrossSectionPtr &section = inputs.gsections.at(k);
        // The drawn position is scaled by 10 for sectionFrame, while a place goes in unscaled:
        // position (4, 3) becomes the centre (40, 30). An empty section entry stands at (0, 0).
        const QPointF centre = section ? sheetplacement::drawnPosition(*section, k, sheet.sections) * 10.0 : QPointF();
        frames.append(sheet.input.sectionFrame(centre));
        const std::optional<QPointF> place = sheet.sections ? sheet.sections->placeOf(k) : std::nullopt;
        placeFrames.append(place ? sheet.input.sectionFrame(*place) : std::nullopt);
    }
    std::vector<bool> over(std::size_t(frames.size()), false);
    std::vector<bool> placeOver(std::size_t(frames.size()), false);
    for (qsizetype i = 0; i < frames.size(); ++i) {
        // Starting at i + 1 tests each pair once, so both members are marked. Overlaps at the
        // layout places are noted apart, since they tell whether moving sections there would help.
        for (qsizetype j = i + 1; j < frames.size(); ++j) {
            if (frames.at(i) && frames.at(j) && overlap(*frames.at(i), *frames.at(j)))
                over[std::size_t(i)] = over[std::size_t(j)] = true;
            if (placeFrames.at(i) && placeFrames.at(j) && overlap(*placeFrames.at(i), *placeFrames.at(j)))
                placeOver[std::size_t(i)] = placeOver[std::size_t(j)] = true;
        }
    }
    for (qsizetype k = 0; k < frames.size(); ++k) {
        if (!frames.at(k))
            continue;
        const bool outside = !insidePaper(*frames.at(k), paper);
        const bool onTitleBlock = !clearOfTitleBlock(*frames.at(k));
        // The bool adds 0 or 1. A section can be counted both here and over the title block, so
        // the fault counts need not add up to the number of sections at fault.
        fit.outside += outside;
        fit.overTitleBlock += onTitleBlock;
        // Sections without a fault stop here. For the others the rest looks for one cause, in a
        // fixed order: no place, then a place too small, then standing away from the place.
        if (!outside && !onTitleBlock && !over[std::size_t(k)])
            continue;
        const std::optional<QRectF> &placeFrame = placeFrames.at(k);
        if (!placeFrame) {
            ++fit.withoutPlace;
            continue;
        }
        // The section would be at fault even at its own place, so moving it is no cure. This must
        // come before the test of distance, which would otherwise advise a useless move.
        if (!insidePaper(*placeFrame, paper) || !clearOfTitleBlock(*placeFrame) || placeOver[std::size_t(k)]) {
            ++fit.largerThanPlace;
            continue;
        }
        // A section at its fitting place is wrong only through another one, whose
        // own advice puts it right.
        const QPointF drawn = inputs.gsections.at(k)
                                  ? sheetplacement::drawnPosition(*inputs.gsections.at(k), k, sheet.sections)
                                  : QPointF();
        // The place can be dereferenced: placeFrame was set only where the layout has a place for
        // k.
        if (sheetplacement::awayFromPlace(drawn, *sheet.sections->placeOf(k)))
            ++fit.awayFromPlace;
    }
    // Counts sections, not pairs: three lying on one another give 3.
    fit.overlapping = std::count(over.cbegin(), over.cend(), true);
    return fit;
}

QString fitQuestion(const SheetFit &fit)
{
    struct Fault
    {
        qsizetype count;
        QString singular;
        QString plural;
    };
    // Only faults that occur are listed, so the joining words below depend on how many there are.
    QList<Fault> faults;
    if (fit.outside > 0)
        faults.append({fit.outside, QStringLiteral("lies outside the sheet"), QStringLiteral("lie outside the sheet")});
    if (fit.overlapping > 0)
        faults.append({fit.overlapping, QStringLiteral("is drawn over another section"),
                       QStringLiteral("are drawn over another section")});
    if (fit.overTitleBlock > 0)
        faults.append({fit.overTitleBlock, QStringLiteral("covers the title block"),
                       QStringLiteral("cover the title block")});
    // A sheet of one section calls it "the section" throughout: a count would only
    // repeat that it is one.
    const bool one = fit.drawn == 1;
    // Only the first phrase names the total; later ones carry just their count, or no count on a
    // sheet of one section.
    QStringList phrases;
    for (qsizetype i = 0; i < faults.size(); ++i) {
        const Fault &fault = faults.at(i);
        const QString verb = fault.count == 1 ? fault.singular : fault.plural;
        if (i > 0)
            phrases.append(one ? verb : decimal(fault.count) + QLatin1Char(' ') + verb);
        else if (one)
            phrases.append(QStringLiteral("The section ") + fault.singular);
        else
            phrases.append(decimal(fault.count) + QStringLiteral(" of the ") + decimal(fit.drawn) +
                           QStringLiteral(" sections ") + verb);
    }
    // Commas join the phrases, with "and" before the last: "3 of the 12 sections lie outside the
    // sheet, 2 are drawn over another section and 1 covers the title block". With no fault at all,
    // value(0) gives an empty text where at(0) would fail.
    QString head = phrases.value(0);
    for (qsizetype i = 1; i < phrases.size(); ++i)
        head += (i + 1 == phrases.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + phrases.at(i);

    QStringList lines{head + QStringLiteral(": the drawing will not show the sheet as it is laid out.")};
    // From here on each cause counted by judgeFit adds its own line of advice, so a sheet with
    // mixed causes gets several.
    if (fit.withoutPlace > 0)
        lines.append(QStringLiteral("The layout has %1 (%2 by %3) for the %4: more rows or columns in Section "
                                    "Layout, or a larger paper in Page Setup, give more.")
                         .arg(counted(fit.places, QStringLiteral("place"), QStringLiteral("places")),
                              counted(fit.rows, QStringLiteral("row"), QStringLiteral("rows")),
                              counted(fit.cols, QStringLiteral("column"), QStringLiteral("columns")),
                              one ? QStringLiteral("section")
                                  : counted(fit.drawn, QStringLiteral("section"), QStringLiteral("sections"))));
    const QString oneSection = one ? QStringLiteral("The section") : QStringLiteral("1 section");
    if (fit.awayFromPlace > 0)
        lines.append(fit.awayFromPlace == 1
                         ? oneSection + QStringLiteral(" stands away from its place in the layout: OK in Section "
                                                       "Layout offers to move it there.")
                         : QStringLiteral("%1 sections stand away from their places in the layout: OK in Section "
                                          "Layout offers to move them there.")
                               .arg(decimal(fit.awayFromPlace)));
    if (fit.largerThanPlace > 0)
        lines.append(fit.largerThanPlace == 1
                         ? oneSection + QStringLiteral(" is larger than its place in the layout: a smaller scale "
                                                       "or fewer grid lines in XSection Settings, or a larger "
                                                       "paper in Page Setup, give it room.")
                         : QStringLiteral("%1 sections are larger than their places in the layout: a smaller scale "
                                          "or fewer grid lines in XSection Settings, or a larger paper in Page "
                                          "Setup, give them room.")
                               .arg(decimal(fit.largerThanPlace)));
    lines.append(QStringLiteral("Write the file anyway?"));
    return lines.join(QLatin1Char('\n'));
}

bool confirmFit(QWidget *parent, const QString &title, const DxfSheetInputs &inputs)
{
    SheetFit fit;
    try {
        fit = judgeFit(inputs);
    } catch (const std::exception &) {
        // Inputs the drawing cannot use: the write itself says what is wrong.
        return true;
    }
    // A sheet that fits is written without a question.
    if (fit.fits())
        return true;
    MessageBoxRequest request;
    request.kind = MessageKind::Warning;
    request.parent = parent;
    request.title = title;
    request.text = fitQuestion(fit);
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    // No is the default, so pressing Enter without reading does not write the file.
    request.defaultButton = QMessageBox::No;
    request.textFormat = Qt::PlainText;
    return dialogs().messageBox(request) == QMessageBox::Yes;
}

} // namespace drawingquestions
