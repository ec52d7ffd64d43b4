/*
 * Compiles a title-block script, given as lines of comma-separated fields, into rectangles, texts
 * and lines in paper millimetres. readTitleBlock runs the stages in a fixed order: records are
 * read, the main box gets its size, its children are scaled into it, and each child is split into
 * cells. The stages share the box objects in m_boxtxts and replace script text in them by numbers,
 * so each relies on what earlier ones wrote. The last three stages read the finished boxes and
 * build the output lists. The checks made here end the run with a TitleBlockError.
 */
#include "titleblock/compiletitleblock.h"

#include "base/numtext.h"
#include "common/resources.h"
#include "titleblock/scriptvalue.h"
#include "titleblock/titleblockerror.h"
#include "titleblock/titleblockwords.h"

#include <QPointF>
#include <cstdint>

namespace {

// The script's words are compared exactly: "main" in lower case or " BOX" with a leading space
// does not match.
const QString kBox = QStringLiteral("BOX");
const QString kText = QStringLiteral("TEXT");
const QString kMain = QStringLiteral("MAIN");
const QString kNone = QStringLiteral("NONE");
const QString kTrue = QStringLiteral("T");
const QString kFalse = QStringLiteral("F");

// Far more cells than any title block on paper holds; a damaged script with huge
// column and row counts must not build millions of boxes.
constexpr qsizetype kMaxCells = 4096;

// Field i of a record line; a short line is an error, never a read past its end.
const QString &field(const QStringList &tkens, qsizetype i)
{
    // The reference handed back points into tkens, so the list must outlive it. The message uses
    // value(0), which gives an empty text where an empty list has no first field.
    if (i < 0 || i >= tkens.size())
        throw TitleBlockError(TitleBlockError::Kind::Index,
                              QStringLiteral("Title-block script: the %1 record \"%2\" has no field %3")
                                  .arg(tkens.value(0), tkens.join(u','), numtext::repr(static_cast<std::int64_t>(i))));
    return tkens.at(i);
}

// A count of column or row parts; a negative one would move the later fields backwards.
int partCount(const QString &text)
{
    const int count = scriptvalue::whole(text);
    if (count < 0)
        throw TitleBlockError(TitleBlockError::Kind::Index,
                              QStringLiteral("Title-block script: negative count \"%1\"").arg(text));
    return count;
}

// The lower-left point of a box. The coordinates may still be script text or already numbers,
// depending on the stage, and are converted on each call.
QPointF corner(const TitleBlockScript &box)
{
    if (box.originpt.size() < 2)
        throw TitleBlockError(TitleBlockError::Kind::Index,
                              QStringLiteral("Title block: the box \"%1\" has no corner").arg(box.name));
    return QPointF(scriptvalue::number(box.originpt.at(0)), scriptvalue::number(box.originpt.at(1)));
}

double divide(double numerator, double denominator, const TitleBlockScript &box, const char *what)
{
    // Exactly zero is refused, as when a box lists no parts at all; the message then names the box
    // and the axis.
    if (denominator == 0.0)
        throw TitleBlockError(TitleBlockError::Kind::DivisionByZero,
                              QStringLiteral("Title block: the %1 parts of the box \"%2\" sum to zero")
                                  .arg(QLatin1String(what), box.name));
    return numerator / denominator;
}

// A 0-based cell index into one of the main box's part lists.
qsizetype cellIndex(const QString &written, qsizetype count, const TitleBlockScript &child, const char *what)
{
    // The script counts cells from 1: with three columns, "3" gives index 2, while "0" and "4" are
    // refused.
    const std::int64_t index = std::int64_t(scriptvalue::whole(written)) - 1; // 64-bit: no overflow at the int minimum
    if (index < 0 || index >= count)
        throw TitleBlockError(TitleBlockError::Kind::Index,
                              QStringLiteral("Title block: the box \"%1\" names %2 %3, which the main box lacks")
                                  .arg(child.name, QLatin1String(what), written));
    return index;
}

QString drawFlag(const QString &drawchildline)
{
    // Anything other than "T" counts as "F", so later stages can test for "T" alone.
    return drawchildline == kTrue ? kTrue : kFalse;
}

bool isChildBox(const TitleBlockScript &box)
{
    return box.entityname == kBox && box.parent == kMain;
}

} // namespace

void ProcessTBScript::readTitleBlock(const QStringList &tbscript)
{
    // Both pointers are dereferenced just below, before any record is read.
    if (!m_projinfo || !m_sectopts)
        throw TitleBlockError(TitleBlockError::Kind::MissingInput,
                              QStringLiteral("Title block: no project information or section options"));
    m_tbinfo = titleblockfields::createTitleBlockInfo(*m_projinfo, *m_sectopts);
    readRecords(tbscript);
    modifyMainBox();
    setChildBox();
    addNewBoxToOldCollection(createSubChildBox());
    // Cells yield rectangles and lines of their own, and texts find their cell by key, so the
    // cells must already be in m_boxtxts here.
    m_boxents = createBoxEntityFromBoxTextScript();
    m_textents = createTextEntityFromBoxTextScript();
    m_lineents = createLineEntityFromBoxTextScript();
}

void ProcessTBScript::readRecords(const QStringList &tbscript)
{
    // Records count only between BEGIN and END. END stops the reading even when no BEGIN came
    // before it.
    bool collecting = false;
    for (const QString &line : tbscript) {
        // The marker may stand anywhere: a record with "//" inside one of its fields is dropped
        // whole.
        if (line.contains(QStringLiteral("//")))
            continue;
        const QStringList tkens = line.split(u',');
        // A line without a comma is a control word or nothing: blank lines and unknown words land
        // here and are passed over.
        if (tkens.size() == 1) {
            if (tkens.front() == u"BEGIN")
                collecting = true;
            else if (tkens.front() == u"END")
                break;
            continue;
        }
        if (collecting)
            setNodesAndLink(tkens);
    }
}

void ProcessTBScript::setNodesAndLink(const QStringList &tkens)
{
    const QString &kind = tkens.front();
    if (kind == kBox) {
        BoxPtr box = setTokensToBox(tkens);
        // A top box is stored under its name, a child under parent, column and row as written:
        // parent MAIN, column 2, row 1 gives "MAIN2,1". A second record for the same cell
        // therefore replaces the first. The key is built in its own statement because the box is
        // moved away in the next one.
        const QString key = box->parent == kNone
            ? box->name
            : box->parent + box->maincolumns + QLatin1Char(',') + box->mainrows;
        m_boxtxts.store(key, std::move(box));
    } else if (kind == kText) {
        m_textrecs.append(setTokensToText(tkens));
    }
}

ProcessTBScript::BoxPtr ProcessTBScript::setTokensToBox(const QStringList &tkens)
{
    // Fields 0 to 10 are fixed; then come the column parts, the row parts and four closing fields.
    // With 2 columns and 3 rows the widths are fields 11 and 12, the heights 13 to 15 and the
    // closing fields 16 to 19, so the record needs 20 fields.
    auto box = std::make_shared<TitleBlockScript>();
    box->entityname = field(tkens, 0);
    box->name = field(tkens, 1);
    box->parent = field(tkens, 2);
    box->originpt = {field(tkens, 3), field(tkens, 4)};
    box->width = field(tkens, 5);
    box->height = field(tkens, 6);
    box->maincolumns = field(tkens, 7);
    box->mainrows = field(tkens, 8);
    box->columns = field(tkens, 9);
    box->rows = field(tkens, 10);

    // Field positions in 64 bits: a count near the int maximum must not overflow them.
    const qsizetype nc = partCount(box->columns);
    double running = 0.0;
    for (qsizetype k = 11; k <= 10 + nc; ++k) {
        const double part = scriptvalue::decimal(field(tkens, k));
        box->columnwidths.append(part);
        // The offset is taken before the part is added, so it marks the near edge: parts 30, 50,
        // 20 give childx 0, 30, 80 and sumx 100. Parts are relative shares, turned into
        // millimetres later by the scale of the box.
        box->childx.append(running);
        running += part;
    }
    box->sumx = running;

    const qsizetype nr = partCount(box->rows);
    running = 0.0;
    for (qsizetype k = 11 + nc; k <= 10 + nc + nr; ++k) {
        const double part = scriptvalue::decimal(field(tkens, k));
        box->rowheights.append(part);
        box->childy.append(running);
        running += part;
    }
    box->sumy = running;

    // First field after both part lists; its place moves with the two counts, which is why they
    // must not be negative.
    const qsizetype rest = 11 + nc + nr;
    box->drawchildline = field(tkens, rest);
    box->color = field(tkens, rest + 1);
    box->layername = field(tkens, rest + 2);
    const QString &last = field(tkens, rest + 3);
    // The last field has two meanings: the side the title block stands on for a top box, the
    // border bits for any other.
    if (box->parent == kNone) {
        box->titlealignment = titleblockwords::titleSide(last);
        set_titlealignment(box->titlealignment);
    } else {
        box->drawborder = scriptvalue::whole(last);
    }
    return box;
}

TextEntity ProcessTBScript::setTokensToText(const QStringList &tkens) const
{
    // The record needs 13 fields, and further ones are ignored. Values stay as text here, because
    // "?" is still a valid entry for some; createTextEntityFromBoxTextScript resolves them.
    TextEntity text;
    text.entityname = field(tkens, 0);
    text.name = field(tkens, 1);
    text.parent = field(tkens, 2);
    text.text = field(tkens, 3);
    text.columns = field(tkens, 4);
    text.rows = field(tkens, 5);
    text.hozalignment = field(tkens, 6);
    text.veralignment = field(tkens, 7);
    text.textheight = field(tkens, 8);
    text.color = field(tkens, 9);
    text.layername = field(tkens, 10);
    text.textstylename = field(tkens, 11);
    text.textobliqueangle = field(tkens, 12);
    return text;
}

// A size the script writes wins and is handed back; "?" takes the caller's size.
void ProcessTBScript::modifyMainBox()
{
    // Throws when the script defined no box under the key MAIN, so the later stages can count on
    // one.
    const BoxPtr main = m_boxtxts.at(kMain);
    if (main->parent != kNone)
        return;
    // The width holds either text or a number. get_if gives null for a number, which then takes
    // the else branch like a written size.
    const QString *width = std::get_if<QString>(&main->width);
    if (width && *width == u"?") {
        main->width = get_titlewidthmm();
    } else {
        // The conversion has to come first: std::get<double> throws while the width still holds
        // text.
        main->width = scriptvalue::number(main->width);
        set_titlewidthmm(std::get<double>(main->width));
    }
    const QString *height = std::get_if<QString>(&main->height);
    if (height && *height == u"?") {
        main->height = get_titleheightmm();
    } else {
        main->height = scriptvalue::number(main->height);
        set_titleheightmm(std::get<double>(main->height));
    }
}

void ProcessTBScript::setChildBox()
{
    const BoxPtr main = m_boxtxts.at(kMain);
    // Both scales stay empty unless MAIN is a top box. A script without children then passes, but
    // the first child found raises the error below.
    std::optional<double> dXNewScale;
    std::optional<double> dYNewScale;
    QPointF origin;
    if (main->parent == kNone) {
        // Millimetres per part: a main box 180 wide whose column parts sum to 90 gets scale 2, so
        // a column at offset 30 starts 60 mm from the corner.
        dXNewScale = divide(scriptvalue::number(main->width), main->sumx, *main, "column");
        dYNewScale = divide(scriptvalue::number(main->height), main->sumy, *main, "row");
        // Both right-hand sides stand against the paper's right edge.
        if (main->titlealignment == STD_TB_ALIGNBOTTOMRIGHT || main->titlealignment == STD_TB_ALIGNRIGHT) {
            // Called for its check alone: it throws unless originpt has two entries, so the
            // assignment to entry 0 stays in range.
            corner(*main);
            // On paper 420 wide, a title block of 180 starts at x = 240; the x written in the
            // script is dropped and its y stays.
            main->originpt[0] = m_paperwidthmm - m_titlewidthmm;
        }
        // The main box is outlined on all four sides whatever its record says; createSubChildBox
        // copies these border bits to the outlines of the children.
        main->drawownline = kTrue;
        main->drawborder = STD_LINE_HT + STD_LINE_VR + STD_LINE_HB + STD_LINE_VL;
        // The children fill the main box wherever its corner stands.
        origin = corner(*main);
    }

    for (const BoxPtr &child : m_boxtxts.boxes()) {
        if (!isChildBox(*child))
            continue;
        if (!dXNewScale || !dYNewScale)
            throw TitleBlockError(TitleBlockError::Kind::MissingKey,
                                  QStringLiteral("Title block: the box \"MAIN\" is no main box"));
        const qsizetype c = cellIndex(child->maincolumns, main->childx.size(), *child, "column");
        const qsizetype r = cellIndex(child->mainrows, main->childy.size(), *child, "row");
        // The corner and size in the child's own record are overwritten: its column and row in the
        // main box decide both.
        child->originpt = {origin.x() + main->childx.at(c) * *dXNewScale,
                           origin.y() + main->childy.at(r) * *dYNewScale};
        child->width = main->columnwidths.at(c) * *dXNewScale;
        child->height = main->rowheights.at(r) * *dYNewScale;
        // The main box's flag decides whether its children are outlined; a child's own
        // drawchildline is applied to its cells in createSubChildBox.
        child->drawownline = drawFlag(main->drawchildline);
    }
}

BoxCollection ProcessTBScript::createSubChildBox()
{
    BoxCollection newboxtxts;
    const BoxPtr main = m_boxtxts.at(kMain);
    const QList<BoxPtr> boxes = m_boxtxts.boxes();
    // Counted over all children together before a single cell is built, so an oversized script
    // fails early. Exactly kMaxCells still passes.
    qsizetype cells = 0;
    for (const BoxPtr &child : boxes) {
        if (!isChildBox(*child))
            continue;
        // Each factor is below the script's field count, so the product cannot overflow.
        cells += child->columnwidths.size() * child->rowheights.size();
        if (cells > kMaxCells)
            throw TitleBlockError(TitleBlockError::Kind::Index,
                                  QStringLiteral("Title block: the child boxes hold more than %1 cells")
                                      .arg(numtext::repr(static_cast<std::int64_t>(kMaxCells))));
    }
    for (const BoxPtr &child : boxes) {
        if (!isChildBox(*child))
            continue;
        // The child's own colour survives on its outline only; the child and its
        // cells take the main box's.
        auto outline = std::make_shared<TitleBlockScript>();
        outline->entityname = kBox;
        outline->name = child->name;
        outline->parent = child->name;
        // The copy must precede the next line, which overwrites the colour in the shared child
        // record; cells made below then pick up the main box's colour from it.
        outline->color = child->color;
        child->color = main->color;
        outline->originpt = child->originpt;
        outline->width = child->width;
        outline->height = child->height;
        outline->layername = child->layername;
        outline->drawborder = main->drawborder;
        outline->drawownline = drawFlag(main->drawchildline);
        // The outline goes under the child's name while the child stays under its MAIN key, so the
        // same rectangle appears twice later: once in the child's own colour with the main box's
        // border, once in the main colour with the child's border.
        newboxtxts.store(outline->name, outline);

        // A child with no columns or no rows gets no cells, just its outline, and its part sums
        // are never divided by.
        for (qsizetype m = 0; m < child->columnwidths.size(); ++m) {
            for (qsizetype n = 0; n < child->rowheights.size(); ++n) {
                auto cell = std::make_shared<TitleBlockScript>();
                cell->entityname = kBox;
                // Cell names count from 0, unlike the script: column 1, row 2 of a child named
                // INFO is "INFO0,1". Text records are matched by this exact form, so both places
                // must change together.
                cell->name = child->name + numtext::repr(static_cast<std::int64_t>(m)) + QLatin1Char(',')
                    + numtext::repr(static_cast<std::int64_t>(n));
                cell->parent = child->name;
                cell->color = child->color;
                const double w = scriptvalue::number(child->width);
                const double h = scriptvalue::number(child->height);
                // The child's size is shared out by parts: a width of 60 with parts 1 and 2 gives
                // cells of 20 and 40.
                cell->width = divide(w, child->sumx, *child, "column") * child->columnwidths.at(m);
                cell->height = divide(h, child->sumy, *child, "row") * child->rowheights.at(n);
                const QPointF at = corner(*child);
                // The offsets scale the same way, so the second of those cells starts 20 from the
                // child's corner. A zero sum was already refused by divide above, so these
                // divisions need no check of their own.
                cell->originpt = {at.x() + child->childx.at(m) / child->sumx * w,
                                  at.y() + child->childy.at(n) / child->sumy * h};
                cell->drawownline = drawFlag(child->drawchildline);
                cell->layername = child->layername;
                cell->drawborder = child->drawborder;
                newboxtxts.store(cell->name, cell);
            }
        }
    }
    return newboxtxts;
}

void ProcessTBScript::addNewBoxToOldCollection(const BoxCollection &newboxtxts)
{
    // New keys go behind the ones already there, so each output list has the script's boxes first,
    // then the outlines, each followed by its cells column by column. A name that is already a key
    // replaces that box in its old place.
    for (const BoxPtr &box : newboxtxts.boxes())
        m_boxtxts.store(box->name, box);
}

QList<BoxEntity> ProcessTBScript::createBoxEntityFromBoxTextScript() const
{
    QList<BoxEntity> boxents;
    for (const BoxPtr &box : m_boxtxts.boxes()) {
        if (box->entityname != kBox)
            continue;
        // The corner is the lower-left one and y grows upwards: the top side lies at y plus
        // height.
        const QPointF bl = corner(*box);
        const double w = scriptvalue::number(box->width);
        const double h = scriptvalue::number(box->height);
        BoxEntity rect;
        rect.bottomleft = bl;
        rect.topright = QPointF(bl.x() + w, bl.y() + h);
        rect.topleft = QPointF(bl.x(), rect.topright->y());
        rect.bottomright = QPointF(rect.topright->x(), bl.y());
        rect.linecolor = titleblockwords::colorCode(box->color);
        int sides = STD_LINE_NO;
        // Picks out the four known side bits; any other bit in the script's number is dropped.
        for (int bit : {STD_LINE_HT, STD_LINE_VL, STD_LINE_VR, STD_LINE_HB}) {
            if (box->drawborder & bit)
                sides += bit;
        }
        // A box that is not to be drawn still gets its rectangle, with no border sides.
        rect.drawborder = box->drawownline == kTrue ? sides : STD_LINE_NO;
        boxents.append(rect);
    }
    return boxents;
}

QList<ACadTextEntity> ProcessTBScript::createTextEntityFromBoxTextScript() const
{
    QList<ACadTextEntity> textents;
    for (const TextEntity &record : m_textrecs) {
        if (record.entityname != kText)
            continue;
        // Text records count columns and rows from 1, cell names from 0, hence the minus one. It
        // is done in 64 bits, since the smallest int would overflow.
        const std::int64_t nc = std::int64_t(scriptvalue::whole(record.columns)) - 1;
        const std::int64_t nr = std::int64_t(scriptvalue::whole(record.rows)) - 1;
        // Parent INFO, column "1", row "2" looks up "INFO0,1". A text naming a cell that does not
        // exist ends the compile, as at() throws for the missing key.
        const BoxPtr cell = m_boxtxts.at(record.parent + numtext::repr(nc) + QLatin1Char(',') + numtext::repr(nr));

        ACadTextEntity text;
        // "?" and "@" are placeholders: the text is looked up by the record's name in the
        // title-block data. Other text is used as written, behind one leading space.
        if (record.text == u"?" || record.text == u"@")
            text.primarytext = titleblockfields::fieldText(*m_tbinfo, record.name, record.text, m_mapdict);
        else
            text.primarytext = QLatin1Char(' ') + record.text;
        text.linetypename = QStringLiteral("CONTINUOUS");
        text.textstylename = record.textstylename;
        text.layername = record.layername;
        text.xscalefactor = 1.0;
        text.rotationangle = 0.0;
        text.entitycolor = titleblockwords::colorCode(record.color);
        text.texthozjust = titleblockwords::horizontalJustify(record.hozalignment);
        text.textvertjust = titleblockwords::verticalJustify(record.veralignment);

        // The anchor stands 1 mm inside the left or right side, 2 mm inside the
        // bottom or top side, or on the cell's middle.
        const QPointF bl = corner(*cell);
        const double w = scriptvalue::number(cell->width);
        const double h = scriptvalue::number(cell->height);
        const QPointF tr(bl.x() + w, bl.y() + h);
        const QPointF mb(0.5 * (bl.x() + tr.x()), bl.y() + 0.5 * (tr.y() - bl.y()));
        QPointF anchor;
        // For a cell with its corner at (100, 20), 40 wide and 10 high, a text set right and top
        // is anchored at (139, 28), a centred and middle one at (120, 25).
        switch (text.texthozjust) {
        case acHorizontalAlignmentCenter: anchor.setX(mb.x()); break;
        case acHorizontalAlignmentRight: anchor.setX(tr.x() - 1); break;
        // Left has no case of its own: whatever is neither centre nor right is anchored at the
        // left side.
        default: anchor.setX(bl.x() + 1); break;
        }
        switch (text.textvertjust) {
        case acVerticalAlignmentBottom: anchor.setY(bl.y() + 2); break;
        case acVerticalAlignmentTop: anchor.setY(tr.y() - 2); break;
        default: anchor.setY(mb.y()); break;
        }
        text.startinsert = anchor;
        text.alignmentpt = QPointF(0.0, 0.0);
        // Without a written height the text takes 30 percent of the cell's height, so a 10 mm row
        // gives 3 mm text; an open oblique angle means upright.
        text.entityheight = record.textheight == u"?" ? 0.3 * h : scriptvalue::decimal(record.textheight);
        text.obliqueangle = record.textobliqueangle == u"?" ? 0.0 : scriptvalue::decimal(record.textobliqueangle);
        textents.append(text);
    }
    return textents;
}

// Every line a box asks for is kept, also where boxes share an edge.
QList<ACadLineEntity> ProcessTBScript::createLineEntityFromBoxTextScript() const
{
    QList<ACadLineEntity> lineents;
    for (const BoxPtr &box : m_boxtxts.boxes()) {
        if (box->entityname != kBox)
            continue;
        const QPointF bl = corner(*box);
        const double x = bl.x();
        const double y = bl.y();
        const double w = scriptvalue::number(box->width);
        const double h = scriptvalue::number(box->height);
        // Cells, children and outlines got this flag from the box above them; the main box has it
        // set in setChildBox.
        if (box->drawownline != kTrue)
            continue;

        // One line serves as the pattern for all sides of the box: the loop below changes just its
        // end points and appends a copy.
        ACadLineEntity edge;
        edge.entityname = QStringLiteral("Line");
        edge.layername = box->layername;
        edge.linetypename = QStringLiteral("CONTINUOUS");
        edge.entityelevation = 0.0;
        edge.entitythickness = 0.0;
        edge.entitycolor = titleblockwords::colorCode(box->color);

        // Clockwise from the lower-left corner: left, top, right, bottom.
        const struct {
            int bit;
            QPointF start;
            QPointF end;
        } sides[] = {
            {STD_LINE_VL, QPointF(x, y), QPointF(x, y + h)},
            {STD_LINE_HT, QPointF(x, y + h), QPointF(x + w, y + h)},
            {STD_LINE_VR, QPointF(x + w, y + h), QPointF(x + w, y)},
            {STD_LINE_HB, QPointF(x + w, y), QPointF(x, y)},
        };
        // A box at (0, 0), 40 wide and 10 high, with just the left and bottom bits set gives two
        // lines: (0, 0) to (0, 10) and (40, 0) to (0, 0).
        for (const auto &side : sides) {
            if (!(box->drawborder & side.bit))
                continue;
            edge.startinsert = side.start;
            edge.endinsert = side.end;
            lineents.append(edge);
        }
    }
    return lineents;
}
