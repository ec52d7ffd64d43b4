/*
 * Builds the DXF drawing of a sheet of cross sections and saves it. Line types, layers and text
 * styles are set up first, then come the lines and texts of the title block, and then the entities
 * that CreateLinesTexts makes for each section. The drawing methods translate points, alignments
 * and angles into the fields of DXF entities and throw on a missing point, an unknown alignment or
 * an angle that is not finite. The drawing is complete in memory before the serializer starts on
 * the file, so such an error comes before anything is written.
 */
#include "export/dxfsheetexport.h"

#include "drawing/createlinetexts.h"
#include "export/dxfserializer.h"
#include "export/sheetplacement.h"
#include "base/errors.h"
#include "base/numtext.h"
#include "model/paperitem.h"
#include "model/recordtype.h"
#include "common/resources.h"
#include "common/titleblockchoice.h"

#include <QHash>
#include <QMetaType>
#include <climits>
#include <cmath>

namespace {

// DXF justification (72, 73) of each text alignment name.
const QHash<QString, QPair<int, int>> &alignmentTable()
{
    // Each pair is the horizontal value (0 left, 1 center, 2 right) and then the vertical one (0
    // baseline, 1 bottom, 2 middle, 3 top), so TOP_CENTER is 1, 3. The three names without a
    // vertical part sit on the baseline. Names have to match exactly, case included.
    static const QHash<QString, QPair<int, int>> table{
        {QStringLiteral("LEFT"), {0, 0}},          {QStringLiteral("CENTER"), {1, 0}},
        {QStringLiteral("RIGHT"), {2, 0}},         {QStringLiteral("BOTTOM_LEFT"), {0, 1}},
        {QStringLiteral("BOTTOM_CENTER"), {1, 1}}, {QStringLiteral("BOTTOM_RIGHT"), {2, 1}},
        {QStringLiteral("MIDDLE_LEFT"), {0, 2}},   {QStringLiteral("MIDDLE_CENTER"), {1, 2}},
        {QStringLiteral("MIDDLE_RIGHT"), {2, 2}},  {QStringLiteral("TOP_LEFT"), {0, 3}},
        {QStringLiteral("TOP_CENTER"), {1, 3}},    {QStringLiteral("TOP_RIGHT"), {2, 3}},
    };
    return table;
}

// An unknown name stops the export; falling back to a default would move the text without notice.
QPair<int, int> justification(const QString &alignment)
{
    const auto found = alignmentTable().constFind(alignment);
    if (found == alignmentTable().constEnd())
        throw InvalidValueError(QStringLiteral("Unknown text alignment '%1'").arg(alignment));
    return *found;
}

// Values after the second are ignored.
QPointF paperPoint(const PaperPoint &point)
{
    if (point.size() < 2)
        throw InvalidValueError(QStringLiteral("A drawing point needs an x and a y value"));
    return {point.at(0), point.at(1)};
}

// An empty list gives an empty outline, which the serializer leaves out of the file.
QList<QPointF> paperPoints(const PaperPointList &points)
{
    QList<QPointF> out;
    out.reserve(points.size());
    for (const PaperPoint &point : points)
        out.append(paperPoint(point));
    return out;
}

// The field name goes into the error, so that it tells which point was missing.
QPointF titlePoint(const std::optional<QPointF> &point, const char *field)
{
    if (!point)
        throw MissingFieldError(QLatin1String(field));
    return *point;
}

// Standard metric ANSI31: lines at 45 degrees, 3.175 mm apart.
DxfPatternLine ansi31Line()
{
    // The offset is the step to the next line, at right angles to the 45 degrees: 3.175 x 0.70711
    // = 2.24506 along each axis. The empty dash list makes the line unbroken.
    return {45.0, {0.0, 0.0}, {-2.2450640303, 2.2450640303}, {}};
}

// Leaves the colour unset, so the entity takes that of its layer.
DxfEntityStyle entityStyle(const QString &layer, const QString &linetype)
{
    return {layer, linetype, std::nullopt};
}

} // namespace

void DxfSheetExport::saveToDXF(const DxfSheetInputs &inputs, const QString &fname,
                               std::shared_ptr<ProcessTBScript> *processtbs)
{
    const DxfDocument drawing = buildDrawing(inputs, processtbs);
    DxfSerializer::saveAs(drawing, fname);
}

// The title block script is handed back through processtbs, which may be null if the caller has no
// use for it.
DxfDocument DxfSheetExport::buildDrawing(const DxfSheetInputs &inputs, std::shared_ptr<ProcessTBScript> *processtbs)
{
    // Both pointers are dereferenced below, so they are checked before any work is done.
    if (!inputs.papersize)
        throw InvalidValueError(QStringLiteral("No paper size was given for the drawing"));
    if (!inputs.sectopts)
        throw InvalidValueError(QStringLiteral("No section options were given for the drawing"));

    DxfDocument drawing;
    drawing.setCodepage(QStringLiteral("cp874"));
    createLineTypes(drawing);
    createLayers(drawing);
    createTextStyle(drawing);

    const QSizeF paper = sheetplacement::paperOf(*inputs.papersize);
    // Keeps the count between 0 and the number of sections at hand: with 5 sections, a count of 8
    // gives 5 and a count of -1 gives 0.
    const int drawn = int(std::min<qsizetype>(inputs.gsections.size(), std::max(inputs.numgsections, 0)));
    const sheetplacement::SheetLayout sheet =
        sheetplacement::layOut(*inputs.sectopts, paper, inputs.mapdict, inputs.projinfo, drawn);
    const std::shared_ptr<ProcessTBScript> &compiler = sheet.titleblock;
    // Set before anything is drawn, so the caller has the script even if a later step throws.
    if (processtbs)
        *processtbs = compiler;
    if (!compiler->get_lineents().isEmpty())
        drawTitleblockLineEntities(compiler->get_lineents(), drawing);
    if (!compiler->get_textents().isEmpty())
        drawTitleblockTextEntities(compiler->get_textents(), drawing);

    // Only -1 turns the interval points on; any other value, 1 included, leaves the builder
    // without them.
    const bool useIntervals = inputs.sectopts->integer(QStringLiteral("UseIntervalText")) == -1;
    // Sections without a position of their own are drawn at their place in the layout.
    const CrossSectionList groundsections = sheetplacement::placedSections(inputs.gsections, sheet.sections);
    for (qsizetype v = 0; v < inputs.gsections.size(); ++v) {
        // Each section gets a new builder, so nothing set for one carries over to the next. The
        // builder receives the full list of sections and is told by number which one to make.
        CreateLinesTexts builder;
        builder.set_dxfinfo(inputs.sectopts);
        builder.set_groundsections(groundsections);
        builder.set_typicalsections(inputs.tsections);
        builder.set_numtsections(inputs.numtsections);
        builder.set_numgsections(inputs.numgsections);
        builder.set_papersize(inputs.papersize);
        builder.set_gtintersects(inputs.gtints);
        builder.set_sectionno(int(v));
        builder.set_drawdxf(true);
        if (useIntervals)
            builder.set_intervalpoints(inputs.gintervals);
        const CreateLinesTexts::EntityListPtr dcents = builder.createDCLinesTexts();
        // A null or empty result adds nothing, and the loop goes on with the next section.
        if (dcents && !dcents->isEmpty())
            drawSectionEntities(*dcents, drawing);
    }
    return drawing;
}

void DxfSheetExport::createLineTypes(DxfDocument &drawing)
{
    // The third value is the length of one repeat, the sum of the elements without their signs: 0
    // + 0.125 here, and 1.25 + 0.25 + 0.25 + 0.25 = 2.0 for CENTER. A positive element is a dash,
    // a negative one a gap and 0 a dot.
    drawing.addLineType({QStringLiteral("DOT2"), QStringLiteral("........"), 0.125, {0.0, -0.125}});
    drawing.addLineType({QStringLiteral("CENTER"), QStringLiteral("____ _ ____ _ ____ _ ____ _ ____ _ ____"), 2.0,
                         {1.25, -0.25, 0.25, -0.25}});
}

void DxfSheetExport::createLayers(DxfDocument &drawing)
{
    const QString continuous = QStringLiteral("CONTINUOUS");
    // Stays empty, which the serializer turns into the default line weight.
    const std::optional<int> byDefault;
    // CENTER and DOT2 have to be spelled as in createLineTypes, because the serializer writes the
    // line type of a layer as given, without looking it up.
    const QList<DxfLayer> layers{
        {QStringLiteral("AreaText"), acWhite, continuous, byDefault},
        {QStringLiteral("CenterLine"), acRed, QStringLiteral("CENTER"), 50},
        {QStringLiteral("DistanceText"), acBlue, continuous, byDefault},
        {QStringLiteral("OffsetElevText"), acWhite, continuous, byDefault},
        {QStringLiteral("GridLine"), acDarkGray, QStringLiteral("DOT2"), byDefault},
        {QStringLiteral("GridElevationText"), acYellow, continuous, byDefault},
        {QStringLiteral("GroundLine"), acBlue, continuous, 50},
        {QStringLiteral("IntersectionText"), acMagenta, continuous, byDefault},
        {QStringLiteral("SectionNameText"), acWhite, continuous, 50},
        {QStringLiteral("IntersectionPointText"), acWhite, continuous, 50},
        {QStringLiteral("CutFillAreaText"), acWhite, continuous, 50},
        {QStringLiteral("Titleblock"), acBlue, continuous, byDefault},
        {QStringLiteral("TypicalLine"), acMagenta, continuous, 50},
        {QStringLiteral("CutFillArea"), acWhite, continuous, byDefault},
    };
    for (const DxfLayer &layer : layers)
        drawing.addLayer(layer);
}

void DxfSheetExport::createTextStyle(DxfDocument &drawing)
{
    // Texts refer to a style by these names. The serializer matches them when it writes, and a
    // style name without an entry goes into the file unchanged.
    drawing.addTextStyle({QStringLiteral("GridElevStyle"), QStringLiteral("romans.shx"), 0.9, 0.0});
    drawing.addTextStyle({QStringLiteral("GroundPointsStyle"), QStringLiteral("romans.shx"), 0.8, 0.0});
    drawing.addTextStyle({QStringLiteral("SectionNameStyle"), QStringLiteral("romans.shx"), 1.0, 0.0});
    drawing.addTextStyle({QStringLiteral("TitleBlockStyle"), QStringLiteral("Tahoma"), 1.0, 0.0});
}

// Each line becomes a polyline of two vertices, not a LINE entity. A missing end throws and so
// ends the whole export.
void DxfSheetExport::drawTitleblockLineEntities(const QList<ACadLineEntity> &lineents, DxfDocument &drawing)
{
    for (const ACadLineEntity &line : lineents) {
        DxfLwPolyline polyline;
        polyline.style = entityStyle(line.layername, line.linetypename);
        polyline.vertices = {titlePoint(line.startinsert, "startinsert"), titlePoint(line.endinsert, "endinsert")};
        drawing.add(std::move(polyline));
    }
}

void DxfSheetExport::drawTitleblockTextEntities(const QList<ACadTextEntity> &textents, DxfDocument &drawing)
{
    drawing.setCodepage(QStringLiteral("cp874"));
    for (const ACadTextEntity &ent : textents) {
        const QPointF point = titlePoint(ent.startinsert, "startinsert");
        const auto [halign, valign] = justification(mapAcadTextAlignmentToEnum(ent));
        DxfText text;
        // The text brings its own colour, where the texts of the sections take that of their
        // layer. The empty line type means that none is written.
        text.style = {ent.layername, QString(), ent.entitycolor};
        text.text = ent.primarytext;
        // Both points get the same place, so the text sits there whichever of them its
        // justification makes a reader use.
        text.insert = point;
        text.align = point;
        text.textStyle = ent.textstylename;
        text.height = ent.entityheight;
        text.widthFactor = ent.xscalefactor;
        text.rotation = dxfRotation(ent.rotationangle);
        text.halign = halign;
        text.valign = valign;
        drawing.add(std::move(text));
    }
}

// Joins the two parts with the vertical one first, as the alignment table spells them: middle and
// right give MIDDLE_RIGHT. A value not tested for falls back to left or bottom, so the result is
// one of nine names, all of which justification() knows.
QString DxfSheetExport::mapAcadTextAlignmentToEnum(const ACadTextEntity &ent)
{
    QString horizontal = QStringLiteral("LEFT");
    if (ent.texthozjust == acHorizontalAlignmentCenter)
        horizontal = QStringLiteral("CENTER");
    else if (ent.texthozjust == acHorizontalAlignmentRight)
        horizontal = QStringLiteral("RIGHT");
    QString vertical = QStringLiteral("BOTTOM");
    if (ent.textvertjust == acVerticalAlignmentMiddle)
        vertical = QStringLiteral("MIDDLE");
    else if (ent.textvertjust == acVerticalAlignmentTop)
        vertical = QStringLiteral("TOP");
    return vertical + QLatin1Char('_') + horizontal;
}

// Tries the entity types one after another and takes the first that fits; an entry that fits none
// is passed over without an error.
void DxfSheetExport::drawSectionEntities(const DCEntityList &dcents, DxfDocument &drawing)
{
    for (const DCEntityPtr &entry : dcents) {
        // Texts first: most entries are texts.
        if (const auto *textEntity = drawnEntity<TextDCEntity>(entry)) {
            const QPointF point = paperPoint(textEntity->startinsert);
            // The alignment name comes straight from the entity here, so unlike in the title block
            // it can be one the table does not hold, and then this throws.
            const auto [halign, valign] = justification(textEntity->acadhvalign);
            DxfText text;
            text.style = entityStyle(textEntity->layername, QString());
            text.text = textEntity->text;
            text.insert = point;
            text.align = point;
            text.height = textEntity->acadtextheight;
            text.widthFactor = textEntity->acadtextwidth;
            text.rotation = dxfRotation(textEntity->rotationangle);
            text.textStyle = textEntity->acadtextstyle;
            text.halign = halign;
            text.valign = valign;
            drawing.add(std::move(text));
        } else if (const auto *line = drawnEntity<LineDCEntity>(entry)) {
            drawing.add(DxfLine{entityStyle(line->layername, line->acadltype), paperPoint(line->startinsert),
                                paperPoint(line->stopinsert)});
        } else if (const auto *path = drawnEntity<PolylinePathDCEntity>(entry)) {
            drawing.add(DxfLwPolyline{entityStyle(path->layername, path->acadltype), paperPoints(path->vertexes)});
        } else if (const auto *polygon = drawnEntity<PolylineDCEntity>(entry)) {
            // The viewer's frame; in the drawing the paper border stands in its place.
            if (polygon->layername == QLatin1String("BigBorder"))
                continue;
            drawing.add(
                DxfLwPolyline{entityStyle(polygon->layername, polygon->acadltype), paperPoints(polygon->vertexes)});
        } else if (const auto *area = drawnEntity<PolygonPathDCEntity>(entry)) {
            DxfHatch hatch;
            // The hatch gets a fixed colour instead of following its layer.
            hatch.style = {area->layername, area->acadltype, acWhite};
            hatch.boundary = paperPoints(area->vertexes);
            hatch.patternName = QStringLiteral("ANSI31");
            hatch.patternLines = {ansi31Line()};
            drawing.add(std::move(hatch));
        }
    }
}

// Turns the angle by half a turn: 30 gives 210, 90 gives 270 and 270 gives 90. Exactly 0, 180 and
// 360, and finite angles outside that range, fail both tests and come out as 0.
double DxfSheetExport::dxfRotation(double screenAngle)
{
    // A NaN would fall through every comparison to 0.0 and hide the fault.
    if (!std::isfinite(screenAngle))
        throw InvalidValueError(
            QStringLiteral("The drawing cannot hold a rotation angle that is not finite: %1").arg(numtext::repr(screenAngle)));
    if (screenAngle > 0.0 && screenAngle < 180.0)
        return screenAngle + 180.0;
    if (screenAngle > 180.0 && screenAngle < 360.0)
        return screenAngle - 180.0;
    return 0.0;
}
