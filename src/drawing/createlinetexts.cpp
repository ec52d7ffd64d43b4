/*
 * Turns one cross-section into a list of drawing entities in paper coordinates: a border, the grid
 * with its labels, the ground and typical lines, point texts, cut and fill polygons, and crossing
 * texts. createDCLinesTexts drives the work from the input members, which must be set before it is
 * called, and gathers the result in dcents. Each create method reads its options from dxfinfo and
 * builds its own SectionFrame, which maps offsets and elevations to paper, so the pieces line up
 * because they use the same frame arithmetic rather than shared intermediate values. Bad input is
 * refused by throwing DrawingInputError, and the new entities reach dcents after the checks have
 * passed.
 */
#include "drawing/createlinetexts.h"

#include "drawing/drawinginputerror.h"
#include "base/numtext.h"
#include "model/paperitem.h"
#include "model/recordtype.h"
#include "common/resources.h"
#include "drawing/sectionframe.h"

#include <QFont>
#include <cmath>

namespace {

// Grid elevations this close to zero are the datum: an elevation reached through
// binary fractions (1.0 - 10 * 0.1) must not lose its prefix or postfix.
constexpr double DatumTolerance = 1e-9;

// Layouts 1 and 2 put offsets and elevations in a ruled table under the grid and widen the left
// side for a label column. Layout 0 has neither. The option is a double holding a whole number, so
// exact comparison is intended.
bool isTableLayout(double layout) { return layout == 1.0 || layout == 2.0; }

// Zero selects a continuous line and every other value the dotted one, so an unexpected setting
// still gives a usable line type name.
QString gridLineType(const RecordType &dxfinfo)
{
    return dxfinfo.real(QStringLiteral("GridLineType")) == 0.0 ? QStringLiteral("CONTINUOUS")
                                                                : QStringLiteral("DOT2");
}

// The Qt pen style stays solid whatever ltype says; the choice between continuous and dotted
// travels in acadltype alone. The end points are left unset, so each caller has to fill in
// startinsert and stopinsert.
std::shared_ptr<LineDCEntity> gridLine(const QString &ltype, double lineweight, const QString &description)
{
    auto line = std::make_shared<LineDCEntity>();
    line->color = GRID_FCOLOR;
    line->linetype = Qt::SolidLine;
    line->acadltype = ltype;
    line->lineweight = lineweight;
    line->layername = QStringLiteral("GridLine");
    line->description = description;
    return line;
}

// Sets what the texts here have in common. Alignment, the text itself and the insertion point are
// left to the caller, and callers that need turned or slanted text overwrite the two zero angles
// afterwards.
std::shared_ptr<TextDCEntity> newText(int color, double height, const QString &layer, const QString &description)
{
    auto text = std::make_shared<TextDCEntity>();
    text->entityname = TextDCEntity::drawnName;
    text->color = color;
    text->height = height;
    text->facename = QStringLiteral("Tahoma");
    text->obliqueangle = 0.0;
    text->rotationangle = 0.0;
    text->layername = layer;
    text->description = description;
    return text;
}

// Used for grid tips, areas and crossings, which therefore ignore the NumDecimalElev and
// NumDecimalDist options; those reach the point texts through setFormatDecimal.
QString fmt1(double value) { return numtext::format(DECIMAL_FORMAT1, value); }

// "offset/elevation" in one allocation: there is one such text for every point drawn.
QString slashPair(const QString &first, const QString &second)
{
    QString text;
    text.reserve(first.size() + 1 + second.size());
    text.append(first).append(u'/').append(second);
    return text;
}

// The builders return lists of pointers to a concrete entity type, while the target holds base
// pointers, so the items are converted and appended one at a time. Their order is kept.
template <typename List>
void appendAll(DCEntityList &target, const List &items)
{
    for (const auto &item : items)
        target.append(item);
}

// Positive but extreme scales or spacings can still overflow a grid edge, a row height
// or a table line; no coordinate that is not finite may leave the builder.
void requireFinitePoints(const DCEntityList &entities)
{
    const auto check = [](const PaperPoint &point) {
        for (const double value : point)
            SectionFrame::finite(value, QStringLiteral("paper coordinate"));
    };
    const auto checkAll = [&check](const PaperPointList &points) {
        for (const PaperPoint &point : points)
            check(point);
    };
    // dynamic_cast on a null pointer gives null, so an entry such as the null that
    // createDCTypicalLines may return fails each test and is passed over. A new entity type needs
    // its own branch here, or its coordinates go unchecked.
    for (const DCEntityPtr &entry : entities) {
        const DCEntity *entity = entry.get();
        if (const auto *text = dynamic_cast<const TextDCEntity *>(entity)) {
            check(text->startinsert);
            check(text->stopinsert);
        } else if (const auto *line = dynamic_cast<const LineDCEntity *>(entity)) {
            check(line->startinsert);
            check(line->stopinsert);
        } else if (const auto *outline = dynamic_cast<const PolylineDCEntity *>(entity)) {
            checkAll(outline->vertexes);
        } else if (const auto *path = dynamic_cast<const PolylinePathDCEntity *>(entity)) {
            checkAll(path->vertexes);
        } else if (const auto *area = dynamic_cast<const PolygonPathDCEntity *>(entity)) {
            checkAll(area->vertexes);
        }
    }
}

} // namespace

// dcents points to a list from the start, so the appends in createDCLinesTexts need no null test.
CreateLinesTexts::CreateLinesTexts() : dcents(std::make_shared<DCEntityList>()) {}

// Returns dcents itself, not a copy, and appends to it, so repeated calls pile up entities until
// removeGraphicsEntities is called. A null return means that m_sectionno is not below
// m_numgsections; the border has still been added to dcents in that case.
CreateLinesTexts::EntityListPtr CreateLinesTexts::createDCLinesTexts()
{
    if (!m_dxfinfo)
        throw DrawingInputError(QStringLiteral("The section drawing has no section options"));
    const RecordType &dxfinfo = *m_dxfinfo;

    // Everything is built aside first, so a refused input leaves dcents as it was.
    DCEntityList made;
    // Without m_drawdxf the border is fitted round the section, which needs a ground section at
    // m_sectionno: an index outside that list throws here and never gets to the null return below.
    // With m_drawdxf the border is the sheet's edge and depends on the paper size alone.
    if (!m_drawdxf)
        made.append(createDCBigBorder(dxfinfo, m_groundsections, m_sectionno));
    else {
        if (!m_papersize)
            throw DrawingInputError(QStringLiteral("The section drawing has no paper size"));
        made.append(createDCPaperBorder(*m_papersize));
    }
    // Leaving here skips requireFinitePoints, which is acceptable because both border methods
    // check their own numbers.
    if (!(m_sectionno < m_numgsections)) {
        dcents->append(made);
        return nullptr;
    }
    // Must come before the builders: createDCCuttedFilledPolygonsAndTexts and
    // createIntersectionPointTexts dereference their intersection entry without testing it for
    // null.
    checkSectionInputs(dxfinfo);

    // The order of the calls from here on is the order of the entities in the finished list.
    const auto [hlines, htexts] = createDCHorizontalGridsAndText(dxfinfo, m_groundsections, m_sectionno);
    appendAll(made, hlines);
    appendAll(made, htexts);
    appendAll(made, createDCVerticalGrids(dxfinfo, m_groundsections, m_sectionno));
    made.append(createDCGroundLines(dxfinfo, m_groundsections, m_sectionno));
    made.append(createDCTypicalLines(dxfinfo, m_typicalsections, m_groundsections, m_sectionno));
    // The same test, against exactly -1, stands in checkSectionInputs. The two have to agree, or
    // the interval section would be used without having been checked beforehand.
    if (dxfinfo.real(QStringLiteral("UseIntervalText")) == -1.0)
        appendAll(made, createDCIntervalPointTexts(dxfinfo, m_intervalpoints, m_sectionno));
    else
        appendAll(made, createDCGroundPointTexts(dxfinfo, m_groundsections, m_sectionno));
    appendAll(made, createDCSectionNameAndSideText(dxfinfo, m_groundsections, m_sectionno));
    const auto [polygons, areatexts] =
        createDCCuttedFilledPolygonsAndTexts(dxfinfo, m_gtintersects, m_groundsections, m_sectionno);
    appendAll(made, polygons);
    appendAll(made, areatexts);
    appendAll(made, createIntersectionPointTexts(dxfinfo, m_gtintersects, m_groundsections, m_sectionno));
    // Runs on the local list, before anything is handed over, so an overflow found in the last
    // entity still leaves dcents untouched.
    requireFinitePoints(made);

    dcents->append(made);
    return dcents;
}

// Starts a new list instead of clearing the old one, so a caller still holding the pointer
// returned by createDCLinesTexts keeps its entities.
void CreateLinesTexts::removeGraphicsEntities()
{
    dcents = std::make_shared<DCEntityList>();
}

void CreateLinesTexts::checkSectionInputs(const RecordType &dxfinfo) const
{
    // Called for its exception alone; the section it returns is not needed yet. The calls for the
    // typical and interval sections below work the same way.
    sectionAt(m_groundsections, m_sectionno, "ground section");
    // Tests the whole count, not just the current section: with 3 typical sections announced and 2
    // given, even section 0 is refused.
    if (m_numtsections > m_typicalsections.size())
        throw DrawingInputError(QStringLiteral("%1 typical sections are to be drawn but only %2 are given")
                                    .arg(numtext::repr(m_numtsections))
                                    .arg(numtext::repr(std::int64_t(m_typicalsections.size()))));
    if (m_sectionno < m_numtsections)
        sectionAt(m_typicalsections, m_sectionno, "typical section");
    if (dxfinfo.real(QStringLiteral("UseIntervalText")) == -1.0)
        sectionAt(m_intervalpoints, m_sectionno, "interval section");
    // An index past the end of the intersection list is accepted and means a section without areas
    // or crossings. A null entry inside the list is an error.
    if (m_sectionno < m_gtintersects.size() && !m_gtintersects[m_sectionno])
        throw DrawingInputError(
            QStringLiteral("Section %1 has an empty intersection result").arg(numtext::repr(m_sectionno)));
}

// The one place where a section number is turned into a section. A negative number, one past the
// end and a null entry all give the same error. The reference belongs to the list's entry, so it
// must not outlive that entry.
const CrossSection &CreateLinesTexts::sectionAt(const CrossSectionList &sections, int secno,
                                                const char *listName) const
{
    // The range tests have to stay ahead of the null test, which indexes the list.
    if (secno < 0 || secno >= sections.size() || !sections[secno])
        throw DrawingInputError(QStringLiteral("There is no %1 %2 among %3")
                                    .arg(QLatin1String(listName))
                                    .arg(numtext::repr(secno))
                                    .arg(numtext::repr(std::int64_t(sections.size()))));
    return *sections[secno];
}

// Returns the elevation format first and the distance format second; createDCGroundPoints unpacks
// the pair in that order. Values other than 2 and 3 fall back to DECIMAL_FORMAT1 instead of being
// refused.
QPair<QStringView, QStringView> CreateLinesTexts::setFormatDecimal(const RecordType &dxfinfo)
{
    const auto choose = [&dxfinfo](const QString &field) {
        const double decimals = dxfinfo.real(field);
        if (decimals == 2.0)
            return DECIMAL_FORMAT2;
        if (decimals == 3.0)
            return DECIMAL_FORMAT3;
        return DECIMAL_FORMAT1;
    };
    return {choose(QStringLiteral("NumDecimalElev")), choose(QStringLiteral("NumDecimalDist"))};
}

std::shared_ptr<PolylineDCEntity> CreateLinesTexts::createDCPaperBorder(const RecordType &papersize) const
{
    // Reads one number from the paper record by its position, 1 for the width and 2 for the
    // height, and refuses both text that is not a number and a number that is not finite.
    const auto dimension = [&papersize](int position, const char *name) {
        const std::optional<double> number = paperItemNumber(papersize, position);
        if (!number)
            throw DrawingInputError(QStringLiteral("The paper %1 is not a number").arg(QLatin1String(name)));
        return SectionFrame::finite(*number, QStringLiteral("paper %1").arg(QLatin1String(name)));
    };
    const double W = dimension(1, "width");
    const double H = dimension(2, "height");

    auto border = std::make_shared<PolylineDCEntity>();
    border->entityname = PolylineDCEntity::drawnName;
    border->color = Qt::blue;
    border->canfill = false;
    border->linetype = Qt::SolidLine;
    border->acadltype = QStringLiteral("CONTINUOUS");
    border->lineweight = 2;
    border->closed = true;
    border->layername = QStringLiteral("Titleblock");
    border->description = QStringLiteral("Paper Border");
    // The origin is the sheet's lower left corner. A 420 by 297 sheet gives (0,0), (420,0),
    // (420,297), (0,297) and (0,0) again; the first corner is repeated here although closed is
    // set, whereas createDCBigBorder lists its four corners once.
    border->vertexes = {{0, 0}, {W, 0}, {W, H}, {0, H}, {0, 0}};
    return border;
}

std::shared_ptr<PolylineDCEntity> CreateLinesTexts::createDCBigBorder(const RecordType &dxfinfo,
                                                                      const CrossSectionList &gsections,
                                                                      int secno) const
{
    const SectionFrame frame(dxfinfo, sectionAt(gsections, secno, "ground section"), m_drawdxf);
    const double hgriddist = frame.hozGridSpace;
    const double vgriddist = frame.vertGridSpace;
    const double x0 = 10.0 * frame.paperX;
    const double y0 = 10.0 * frame.paperY;
    // Half the height of the grid on paper, which makes y0 the middle of the grid. With 10
    // spacings of 1 at vidx 1, h is 0.5 * 10 / 1 * 1 * 10 = 50.
    const double h = 0.5 * frame.numHozTopBottom / frame.vidx * vgriddist * 10.0;
    // Each side gets a margin of 15. The top adds vertstagap, the bottom adds the two table rows
    // and the left adds the label column. This room is kept in every layout, so the border does
    // not change size with UseOffsetElevFormat.
    const double ury = y0 + h + vertstagap + 15.0;
    const double urx = x0 + frame.numVertCLRight / frame.hidx * hgriddist * 10.0 + 15.0;
    const double lly = y0 - h - vertdistgap - vertelevgap - 15.0;
    const double llx = x0 - frame.numVertCLLeft / frame.hidx * hgriddist * 10.0 - hozelevgap - 15.0;

    auto border = std::make_shared<PolylineDCEntity>();
    border->entityname = PolylineDCEntity::drawnName;
    border->color = Qt::magenta;
    border->canfill = false;
    border->linetype = Qt::SolidLine;
    border->acadltype = QStringLiteral("CONTINUOUS");
    border->lineweight = 2;
    border->closed = true;
    border->layername = QStringLiteral("BigBorder");
    border->description = QStringLiteral("Big Border");
    border->vertexes = {{llx, lly}, {urx, lly}, {urx, ury}, {llx, ury}};
    // Checked on the spot because createDCLinesTexts can return with just the border, before
    // requireFinitePoints is reached.
    for (const PaperPoint &corner : std::as_const(border->vertexes)) {
        SectionFrame::finite(corner[0], QStringLiteral("border x"));
        SectionFrame::finite(corner[1], QStringLiteral("border y"));
    }
    return border;
}

// Walks down the grid from the top line and makes each line with its elevation text, then adds the
// table's rules and captions for layouts 1 and 2. Lines and texts come back as separate lists.
QPair<CreateLinesTexts::Lines, CreateLinesTexts::Texts>
CreateLinesTexts::createDCHorizontalGridsAndText(const RecordType &dxfinfo, const CrossSectionList &gsections,
                                                 int secno) const
{
    const SectionFrame frame(dxfinfo, sectionAt(gsections, secno, "ground section"), m_drawdxf);
    const double txth1 = 2.5;
    const double layout = dxfinfo.real(QStringLiteral("UseOffsetElevFormat"));
    const double postPrefix = dxfinfo.real(QStringLiteral("UsePostPrefix"));
    const QString prefixText = dxfinfo.text(QStringLiteral("PrefixText"));
    const QString postfixText = dxfinfo.text(QStringLiteral("PostfixText"));
    const QString ltype = gridLineType(dxfinfo);

    // The paper distance between two neighbouring lines. A spacing of 2 at vidx 4 gives 1 / 4 * 2
    // * 10 = 5.
    const double step = 1 / frame.vidx * frame.vertGridSpace * 10;
    const double xL = frame.X - frame.numVertCLLeft * frame.hozGridSpace / frame.hidx * 10;
    const double x2 = frame.X + frame.numVertCLRight * frame.hozGridSpace / frame.hidx * 10;
    const qint64 start = 0;
    // numHozTopBottom counts the spaces between lines, and the loop includes stop, so 10 spaces
    // give 11 lines.
    const qint64 stop = frame.numHozTopBottom;

    Lines lines;
    Texts texts;
    // The text is right-aligned, so x is where it ends and longer elevations grow to the left,
    // away from the grid.
    const auto elevationText = [&](const QString &text, double x, double y, bool condensed) {
        auto txt = newText(Qt::darkYellow, txth1, QStringLiteral("GridElevationText"),
                           QStringLiteral("Elevation Grid Text"));
        txt->hozalignment = Qt::AlignRight;
        txt->vertalignment = Qt::AlignVCenter;
        txt->acadtextstyle = QStringLiteral("GridElevStyle");
        txt->acadtextheight = 1.75;
        txt->stretch = condensed ? QFont::Condensed : QFont::Unstretched;
        txt->text = text;
        txt->startinsert = {x, y};
        texts.append(txt);
    };

    double nn = frame.Y;
    for (qint64 j = start; j <= stop; ++j) {
        // Each line's elevation from its index: repeated subtraction drifts off zero.
        double elevtxt = frame.topgridelev - j * (frame.surveytype * frame.vertGridSpace);
        // Checked here because the elevation goes into texts, which requireFinitePoints does not
        // look at. The sign of surveytype decides whether elevations fall or rise from the top
        // line downwards.
        SectionFrame::finite(elevtxt, QStringLiteral("grid elevation"));
        const bool datum = std::fabs(elevtxt) <= DatumTolerance;
        // Also removes a stray minus sign: 0.3 - 3 * 0.1 comes out slightly below zero and could
        // otherwise be printed as a negative zero.
        if (datum)
            elevtxt = 0.0;
        const bool endLine = j == start || j == stop;

        double x1 = xL;
        // In a table layout the first and last lines run across the whole label column and close
        // it off, while the lines between them stick out by 3 as ticks. createDCVerticalGrids
        // draws its two extra verticals at the same distances, hozelevgap and 3, so these numbers
        // must change together.
        if (isTableLayout(layout))
            x1 = endLine ? xL - hozelevgap : xL - 3;
        auto line = gridLine(ltype, 0, QStringLiteral("Horizontal Grid Line"));
        line->startinsert = {x1, nn};
        line->stopinsert = {x2, nn};
        line->data = QStringLiteral("Elev. = ") + fmt1(elevtxt) + QStringLiteral(" m.");
        lines.append(line);

        const double tx = x1 - 0.5;
        const QString n4 = numtext::format(u"{:4.1f}", elevtxt);
        const QString n1 = fmt1(elevtxt).trimmed();
        if (datum) {
            if (layout == 0.0) {
                QString s;
                if (postPrefix == 0.0)
                    s = n4 + QStringLiteral(" ");
                else if (postPrefix == 1.0)
                    s = prefixText + QStringLiteral(" ") + n4 + QStringLiteral(" ");
                else if (postPrefix == 2.0)
                    s = n4 + QStringLiteral(" ") + postfixText;
                elevationText(s, tx, nn, false);
            } else if (isTableLayout(layout) && !endLine) {
                // Prefix or postfix and number are stacked because the label column is narrow: at
                // 0.6 * 2.5 = 1.5 above and below the line, with the lower text condensed. On the
                // first and last line the datum gets no text.
                if (postPrefix == 0.0) {
                    elevationText(n4 + QStringLiteral(" "), tx, nn, false);
                } else if (postPrefix == 1.0) {
                    elevationText(prefixText + QStringLiteral(" "), tx, nn + 0.6 * txth1, false);
                    elevationText(n4 + QStringLiteral(" "), tx, nn - 0.6 * txth1, true);
                } else if (postPrefix == 2.0) {
                    elevationText(n4, tx, nn + 0.6 * txth1, false);
                    elevationText(postfixText, tx, nn - 0.6 * txth1, true);
                }
            }
        } else if (!(isTableLayout(layout) && endLine)) {
            // On the first and last line of a table layout x1 is the outer edge of the label
            // column, so a text ending there would fall outside the table. Those two lines are
            // left without one.
            elevationText(n1, tx, nn, false);
        }
        nn -= step;
    }
    // The loop leaves nn one step below the last line, so one step is added back. From 200 with a
    // step of 10 and 5 spaces, lines fall at 200 down to 150, nn ends at 140 and yB is 150.
    const double yB = nn + step;

    if (isTableLayout(layout)) {
        // This rule closes the elevation row and the next one the offset row. The lower one lies
        // at the same height as tableFoot in createDCVerticalGrids, where the table's outer
        // verticals end.
        auto rule1 = gridLine(QStringLiteral("CONTINUOUS"), 0, QStringLiteral("Grid Line Table"));
        rule1->startinsert = {xL - hozelevgap, yB - vertelevgap};
        rule1->stopinsert = {x2, yB - vertelevgap};
        lines.append(rule1);
        auto rule2 = gridLine(ltype, 0, QStringLiteral("Grid Line Table"));
        rule2->startinsert = {xL - hozelevgap, yB - vertelevgap - vertdistgap};
        rule2->stopinsert = {x2, yB - vertelevgap - vertdistgap};
        lines.append(rule2);

        const auto caption = [&](const QString &word, double y) {
            auto txt = newText(Qt::darkBlue, 2.75, QStringLiteral("GridElevationText"), word);
            txt->text = word;
            txt->hozalignment = Qt::AlignHCenter;
            txt->vertalignment = Qt::AlignVCenter;
            txt->acadtextstyle = QStringLiteral("GridElevStyle");
            txt->acadtextheight = 1.75;
            txt->acadhvalign = QStringLiteral("MIDDLE_CENTER");
            txt->stretch = QFont::Unstretched;
            txt->weight = 50;
            // Centred in the label column, which spans from xL - hozelevgap to xL; the y passed in
            // is the middle of the row.
            txt->startinsert = {xL - hozelevgap / 2.0, y};
            texts.append(txt);
        };
        caption(QStringLiteral("Elevation"), yB - vertelevgap / 2.0);
        caption(QStringLiteral("Offset"), yB - vertelevgap - vertdistgap / 2.0);
    }
    return {lines, texts};
}

// Walks from left to right: the label column's edges, the lines left of the centre, the centre
// line, then the lines to its right. Paper x and survey offset are stepped side by side, so every
// branch has to advance both.
CreateLinesTexts::Lines CreateLinesTexts::createDCVerticalGrids(const RecordType &dxfinfo,
                                                                const CrossSectionList &gsections, int secno) const
{
    const SectionFrame frame(dxfinfo, sectionAt(gsections, secno, "ground section"), m_drawdxf);
    const bool table = isTableLayout(dxfinfo.real(QStringLiteral("UseOffsetElevFormat")));
    const QString ltype = gridLineType(dxfinfo);
    const double H = 10 * frame.numHozTopBottom * frame.vertGridSpace / frame.vidx;
    const double Y = frame.Y;
    const double tableFoot = Y - H - vertdistgap - vertelevgap;

    double ee = frame.X - 10 * frame.numVertCLLeft * frame.hozGridSpace / frame.hidx;
    // Paper x always grows to the right, while plotswap sets the direction of the offsets. With 3
    // spaces of 5 to the left the tips read -15, -10, -5 for plotswap 1, and 15, 10, 5 for
    // plotswap -1.
    double egrid = -(frame.numVertCLLeft * frame.hozGridSpace) * frame.plotswap;
    const double estep = frame.plotswap * frame.hozGridSpace;
    const double step = 10 * frame.hozGridSpace / frame.hidx;
    const qint64 start = -frame.numVertCLLeft;

    Lines lines;
    const auto vertical = [&](double x, double bottom, double lineweight, const QString &data) {
        auto line = gridLine(ltype, lineweight, QStringLiteral("Vertical Grid Line"));
        line->startinsert = {x, Y};
        line->stopinsert = {x, bottom};
        line->data = data;
        lines.append(line);
    };
    // The offset ends up in text, out of reach of requireFinitePoints, so it is checked while the
    // tip is made.
    const auto offsetTip = [](double offset) {
        return QStringLiteral("Offset = ") + fmt1(SectionFrame::finite(offset, QStringLiteral("grid offset"))) +
               QStringLiteral(" m.");
    };

    if (table) {
        vertical(ee - hozelevgap, tableFoot, 0, QString());
        vertical(ee - 3, Y - H, 0, QString());
    }
    for (qint64 k = start; k <= -1; ++k) {
        // In a table layout the outermost line on each side continues to the table's foot and
        // frames the rows; the others stop at the bottom of the grid.
        vertical(ee, k == start && table ? tableFoot : Y - H, 0, offsetTip(egrid));
        egrid += estep;
        ee += step;
    }

    // Stands in for k = 0, which both loops leave out. The left loop has brought ee to frame.X by
    // now, and with no spaces on the left it starts there.
    auto centre = std::make_shared<LineDCEntity>();
    centre->color = Qt::red;
    centre->linetype = Qt::CustomDashLine;
    centre->acadltype = QStringLiteral("CENTER");
    centre->lineweight = 3;
    centre->layername = QStringLiteral("CenterLine");
    centre->description = QStringLiteral("Center Grid Line");
    centre->data = QStringLiteral("Center Line");
    centre->startinsert = {ee, Y};
    centre->stopinsert = {ee, Y - H};
    lines.append(centre);
    // Moves past the centre, so the first line on the right is one full space away from it.
    ee += step;
    egrid += estep;

    const qint64 stop = frame.numVertCLRight;
    for (qint64 k = 1; k <= stop; ++k) {
        vertical(ee, k == stop && table ? tableFoot : Y - H, 1, offsetTip(egrid));
        ee += step;
        egrid += estep;
    }
    return lines;
}

std::shared_ptr<PolylinePathDCEntity> CreateLinesTexts::createDCGroundLines(const RecordType &dxfinfo,
                                                                            const CrossSectionList &gsections,
                                                                            int secno) const
{
    const CrossSection &section = sectionAt(gsections, secno, "ground section");
    const SectionFrame frame(dxfinfo, section, m_drawdxf);
    auto line = std::make_shared<PolylinePathDCEntity>();
    line->entityname = PolylinePathDCEntity::drawnName;
    line->color = Qt::blue;
    line->linetype = Qt::SolidLine;
    line->lineweight = 3;
    line->acadltype = QStringLiteral("CONTINUOUS");
    line->layername = QStringLiteral("GroundLine");
    line->description = QStringLiteral("Existing Ground Line");
    // The points are joined in the order the section holds them, with no sorting. A section
    // without points gives a path without vertexes.
    for (const SectionPoint &point : section.sectionPoints())
        line->vertexes.append(frame.toPaper(point));
    return line;
}

std::shared_ptr<PolylinePathDCEntity> CreateLinesTexts::createDCTypicalLines(const RecordType &dxfinfo,
                                                                             const CrossSectionList &tsections,
                                                                             const CrossSectionList &gsections,
                                                                             int secno) const
{
    // Having fewer typical sections than ground sections is allowed. The null is passed on to
    // createDCLinesTexts, so code that walks the entities there has to cope with it.
    if (!(secno < m_numtsections))
        return nullptr;
    const CrossSection &typical = sectionAt(tsections, secno, "typical section");
    // Laid out in the ground section's frame: the typical section's own position is never used.
    const SectionFrame frame(dxfinfo, sectionAt(gsections, secno, "ground section"), m_drawdxf);
    auto line = std::make_shared<PolylinePathDCEntity>();
    line->entityname = PolylinePathDCEntity::drawnName;
    line->color = Qt::magenta;
    line->linetype = Qt::SolidLine;
    line->lineweight = 3;
    line->acadltype = QStringLiteral("CONTINUOUS");
    line->layername = QStringLiteral("TypicalLine");
    line->description = QStringLiteral("Typical Line");
    for (const SectionPoint &point : typical.sectionPoints())
        line->vertexes.append(frame.toPaper(point));
    return line;
}

CreateLinesTexts::Texts CreateLinesTexts::createDCGroundPointTexts(const RecordType &dxfinfo,
                                                                   const CrossSectionList &gsections,
                                                                   int secno) const
{
    return createDCGroundPoints(dxfinfo, gsections, secno);
}

// Differs from createDCGroundPointTexts just in the list it passes: the texts then show the
// interval points instead of the ground points.
CreateLinesTexts::Texts CreateLinesTexts::createDCIntervalPointTexts(const RecordType &dxfinfo,
                                                                     const CrossSectionList &gintvs,
                                                                     int secno) const
{
    return createDCGroundPoints(dxfinfo, gintvs, secno);
}

// Writes the offset and elevation of each point below the grid, at the point's own x. The frame
// comes from the section passed in, so interval texts are placed by the interval section's frame,
// unlike createDCTypicalLines, which borrows the ground section's.
CreateLinesTexts::Texts CreateLinesTexts::createDCGroundPoints(const RecordType &dxfinfo,
                                                               const CrossSectionList &gpts, int secno) const
{
    const CrossSection &section = sectionAt(gpts, secno, "point section");
    const SectionFrame frame(dxfinfo, section, m_drawdxf);
    const double layout = dxfinfo.real(QStringLiteral("UseOffsetElevFormat"));
    const double txth1 = 1.8;
    const double H = 10.0 * frame.numHozTopBottom / frame.vidx * frame.vertGridSpace;
    const double Y = frame.Y;
    const auto [elevfmt, distfmt] = setFormatDecimal(dxfinfo);

    Texts texts;
    // Returns the text without storing it, because alignment and rotation depend on the layout.
    // Each branch below finishes the text and appends it.
    const auto pointText = [&](const QString &text, double x, double y) {
        auto txt = newText(Qt::black, txth1, QStringLiteral("OffsetElevText"),
                           QStringLiteral("Offset/Elevation Text"));
        txt->acadtextstyle = QStringLiteral("GroundPointsStyle");
        txt->acadtextheight = 1.75;
        txt->acadtextwidth = 0.75;
        txt->stretch = QFont::SemiCondensed;
        txt->weight = 50;
        txt->text = text;
        txt->startinsert = {x, y};
        return txt;
    };
    // Changes the text it is given and returns the same pointer, so that calls can be nested. The
    // Qt alignment and the acadhvalign name describe the same anchor and must be kept in step.
    const auto vertical = [](const std::shared_ptr<TextDCEntity> &txt) {
        txt->hozalignment = Qt::AlignRight;
        txt->vertalignment = Qt::AlignVCenter;
        txt->rotationangle = 270.0;
        txt->acadhvalign = QStringLiteral("MIDDLE_RIGHT");
        return txt;
    };

    for (const SectionPoint &pt : section.sectionPoints()) {
        // Both numbers become text, which requireFinitePoints cannot check, so the point is tested
        // before it is formatted.
        SectionFrame::checkPoint(pt, QStringLiteral("point"));
        const double x = frame.offsetToX(pt[0]);
        const QString offset = numtext::format(distfmt, pt[0]);
        const QString elevation = numtext::format(elevfmt, pt[1]);
        // Layout 0 writes one turned "offset/elevation" text just under the grid. Layout 1 writes
        // two turned texts, one at the top of each table row. Layout 2 keeps them upright on
        // either side of the rule between the rows. Another value produces no texts.
        if (layout == 0.0) {
            texts.append(vertical(pointText(slashPair(offset, elevation), x, Y - H - 0.5)));
        } else if (layout == 1.0) {
            texts.append(vertical(pointText(elevation, x, Y - H - 0.5)));
            texts.append(vertical(pointText(offset, x, Y - H - vertelevgap - 0.5)));
        } else if (layout == 2.0) {
            // The elevation's bottom edge sits on the rule at Y - H - vertelevgap, and the
            // offset's top edge hangs 0.5 below it, so the two never share a row.
            auto elev = pointText(elevation, x, Y - H - vertelevgap);
            elev->hozalignment = Qt::AlignHCenter;
            elev->vertalignment = Qt::AlignBottom;
            elev->acadhvalign = QStringLiteral("BOTTOM_CENTER");
            texts.append(elev);
            auto off = pointText(offset, x, Y - H - vertelevgap - 0.5);
            off->hozalignment = Qt::AlignHCenter;
            off->vertalignment = Qt::AlignTop;
            off->acadhvalign = QStringLiteral("TOP_CENTER");
            texts.append(off);
        }
    }
    return texts;
}

// Makes one filled polygon per ring and adds up cut and fill separately on the way; the sums go to
// createCutFillAreaText. Without an intersection result for this section both lists are empty, so
// no totals are drawn even if they are switched on.
QPair<CreateLinesTexts::Polygons, CreateLinesTexts::Texts>
CreateLinesTexts::createDCCuttedFilledPolygonsAndTexts(const RecordType &dxfinfo,
                                                       const GroundTypicalIntersectionList &gtints,
                                                       const CrossSectionList &gsections, int secno) const
{
    const SectionFrame frame(dxfinfo, sectionAt(gsections, secno, "ground section"), m_drawdxf);
    if (!(secno < gtints.size()))
        return {};
    PolygonCutFillArea &result = gtints[secno]->polygonareas();
    const QList<OffsetElevationList> &rings = result.polygons();
    const QList<double> &areas = result.areas();
    // Ring k takes its area from areas[k], so a shorter area list would be read past its end.
    // Surplus areas do no harm and are ignored.
    if (areas.size() < rings.size())
        throw DrawingInputError(QStringLiteral("Section %1 has %2 cut and fill polygons but %3 areas")
                                    .arg(numtext::repr(secno))
                                    .arg(numtext::repr(std::int64_t(rings.size())))
                                    .arg(numtext::repr(std::int64_t(areas.size()))));

    double sumcutarea = 0.0;
    double sumfillarea = 0.0;
    Polygons polygons;
    for (qsizetype k = 0; k < rings.size(); ++k) {
        const double value = SectionFrame::finite(areas[k], QStringLiteral("cut or fill area"));
        auto polygon = std::make_shared<PolygonPathDCEntity>();
        polygon->entityname = PolygonPathDCEntity::drawnName;
        polygon->forecolor = Qt::NoPen;
        polygon->canfill = true;
        polygon->linetype = 0;
        polygon->acadltype = QStringLiteral("CONTINUOUS");
        polygon->lineweight = 0;
        polygon->closed = true;
        polygon->layername = QStringLiteral("CutFillArea");
        polygon->description = QStringLiteral("Cut and Fill area");
        polygon->area = {frame.surveytype, value};
        for (const OffsetElevation &vertex : rings[k])
            polygon->vertexes.append(frame.toPaper(vertex));
        // The sign of the product separates cut from fill: with surveytype 1 an area of 12.5 is
        // cut and -12.5 is fill, and with surveytype -1 it is the other way round. A zero area
        // counts as neither, but its polygon is still added, without data text.
        const double signedKind = frame.surveytype * value;
        if (signedKind > 0.0) {
            polygon->data = QStringLiteral("Cut area = ") + fmt1(std::fabs(value)) + QStringLiteral(" sq.m.");
            sumcutarea += std::fabs(value);
        } else if (signedKind < 0.0) {
            polygon->data = QStringLiteral("Fill area = ") + fmt1(std::fabs(value)) + QStringLiteral(" sq.m.");
            sumfillarea += std::fabs(value);
        }
        polygons.append(polygon);
    }
    // Areas that are finite one by one can still overflow when added up, and the totals are
    // printed as text.
    SectionFrame::finite(sumcutarea, QStringLiteral("cut area total"));
    SectionFrame::finite(sumfillarea, QStringLiteral("fill area total"));
    return {polygons, createCutFillAreaText(dxfinfo, gsections, secno, sumcutarea, sumfillarea)};
}

CreateLinesTexts::Texts CreateLinesTexts::createCutFillAreaText(const RecordType &dxfinfo,
                                                                const CrossSectionList &gsections, int secno,
                                                                double sumcutarea, double sumfillarea) const
{
    const double wantCut = dxfinfo.real(QStringLiteral("CalcPlotAreaCut"));
    const double wantFill = dxfinfo.real(QStringLiteral("CalcPlotAreaFill"));
    // The options use 0 for off and -1 for on, as the tests below show. Another value gets past
    // this line but draws no total.
    if (wantCut == 0.0 && wantFill == 0.0)
        return {};
    const SectionFrame frame(dxfinfo, sectionAt(gsections, secno, "ground section"), m_drawdxf);
    const double xr = frame.X + 10.0 * frame.numVertCLRight / frame.hidx * frame.hozGridSpace;
    // The totals stand one and two grid spaces below the top line, against the right edge. With Y
    // at 200, a spacing of 1 and vidx 1 they are at 190 and 180. Fill keeps its lower place even
    // when cut is switched off.
    const double y1 = frame.Y - frame.vertGridSpace * 10 / frame.vidx;
    const double y2 = frame.Y - 2 * frame.vertGridSpace * 10 / frame.vidx;

    Texts texts;
    const auto total = [&](const QString &label, double sum, double y) {
        auto txt = newText(Qt::black, 2.5, QStringLiteral("CutFillAreaText"), QStringLiteral("Cut/Fill Area"));
        txt->text = label + fmt1(std::fabs(sum)) + QStringLiteral(" sq.m.");
        txt->startinsert = {xr, y};
        txt->weight = 63;
        txt->stretch = QFont::Unstretched;
        txt->hozalignment = Qt::AlignRight;
        txt->vertalignment = Qt::AlignBottom;
        txt->acadtextstyle = QStringLiteral("SectionNameStyle");
        txt->acadtextheight = 2.5;
        txt->acadhvalign = QStringLiteral("BOTTOM_RIGHT");
        return txt;
    };
    if (wantCut == -1.0) {
        auto cut = total(QStringLiteral("Cut area = "), sumcutarea, y1);
        cut->acadtextwidth = 0.8;
        texts.append(cut);
    }
    if (wantFill == -1.0)
        texts.append(total(QStringLiteral("Fill area = "), sumfillarea, y2));
    return texts;
}

// Puts three labels along the top grid line: the station name over the centre line and the side
// names flush with the grid's left and right edges.
CreateLinesTexts::Texts CreateLinesTexts::createDCSectionNameAndSideText(const RecordType &dxfinfo,
                                                                         const CrossSectionList &gsections,
                                                                         int secno) const
{
    const CrossSection &section = sectionAt(gsections, secno, "ground section");
    const SectionFrame frame(dxfinfo, section, m_drawdxf);
    const double txth1 = 3.5;
    const double txth2 = 2.75;

    Texts texts;
    // All three share frame.Y and are bottom-aligned, so they stand on the top line. hvalign and
    // halign state the same alignment in two forms, and each call has to pass a matching pair.
    const auto label = [&](const QString &text, double x, double height, const QString &hvalign, int halign,
                           int weight, const QString &description) {
        auto txt = newText(Qt::black, height, QStringLiteral("SectionNameText"), description);
        txt->acadtextstyle = QStringLiteral("SectionNameStyle");
        txt->stretch = QFont::Unstretched;
        txt->vertalignment = Qt::AlignBottom;
        txt->acadtextheight = height;
        txt->acadhvalign = hvalign;
        txt->hozalignment = halign;
        txt->weight = weight;
        txt->text = text;
        txt->startinsert = {x, frame.Y};
        texts.append(txt);
    };
    label(dxfinfo.text(QStringLiteral("StationText")) + QStringLiteral(" ") + section.sectionName(), frame.X, txth1,
          QStringLiteral("BOTTOM_CENTER"), Qt::AlignHCenter, 63, QStringLiteral("Station Name"));
    label(dxfinfo.text(QStringLiteral("LeftSideText")),
          frame.X - 10.0 * frame.numVertCLLeft / frame.hidx * frame.hozGridSpace, txth2,
          QStringLiteral("BOTTOM_LEFT"), Qt::AlignLeft, 50, QStringLiteral("Left Side Text"));
    label(dxfinfo.text(QStringLiteral("RightSideText")),
          frame.X + 10.0 * frame.numVertCLRight / frame.hidx * frame.hozGridSpace, txth2,
          QStringLiteral("BOTTOM_RIGHT"), Qt::AlignRight, 50, QStringLiteral("Right Side Text"));
    return texts;
}

// Labels each point where the ground and typical lines cross with its offset and elevation.
// Nothing is made when CalcInt is 0 or the section has no intersection result; here any value
// other than 0 switches the texts on.
CreateLinesTexts::Texts CreateLinesTexts::createIntersectionPointTexts(const RecordType &dxfinfo,
                                                                       const GroundTypicalIntersectionList &gtints,
                                                                       const CrossSectionList &gsections,
                                                                       int secno) const
{
    if (dxfinfo.real(QStringLiteral("CalcInt")) == 0.0)
        return {};
    const SectionFrame frame(dxfinfo, sectionAt(gsections, secno, "ground section"), m_drawdxf);
    if (!(secno < gtints.size()))
        return {};

    Texts texts;
    for (const OffsetElevation &p : gtints[secno]->pointints()) {
        // The coordinates are printed as well as placed, so they are checked before being
        // formatted.
        SectionFrame::checkPoint(p, QStringLiteral("crossing"));
        const PaperPoint at = frame.toPaper(p[0], p[1]);
        auto txt = newText(Qt::black, 2.5, QStringLiteral("IntersectionPointText"),
                           QStringLiteral("Intersection points"));
        txt->text = slashPair(fmt1(p[0]), fmt1(p[1]));
        // Lifted 0.5 above the crossing so that the text does not start right on the lines.
        txt->startinsert = {at[0], at[1] + 0.5};
        txt->weight = 50;
        txt->stretch = QFont::Unstretched;
        txt->rotationangle = 270;
        txt->obliqueangle = 15.0;
        txt->hozalignment = Qt::AlignLeft;
        txt->vertalignment = Qt::AlignVCenter;
        txt->acadtextstyle = QStringLiteral("GridElevStyle");
        txt->acadtextheight = 2.0;
        txt->acadtextwidth = 0.8;
        txt->acadhvalign = QStringLiteral("MIDDLE_LEFT");
        texts.append(txt);
    }
    return texts;
}
