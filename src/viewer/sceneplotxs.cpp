/*
 * Turns a list of drawing entities into graphics items. addEntities fixes the picture size, then
 * passes each entity by its type to an add method, which converts paper coordinates with
 * toPicture, prepares a pen, brush or font and hands the item to the scene, which owns it from
 * then on. The add methods rely on the picture size, so it has to be set before they run. Items
 * are added to those already present; nothing here clears the scene.
 */
#include "viewer/sceneplotxs.h"

#include "common/paper.h"
#include "common/gui/screenratio.h"
#include "viewer/cutfillareapathgraphicsitem.h"
#include "viewer/fontweight.h"
#include "viewer/polylinepathgraphicsitem.h"
#include "viewer/sectiontextitem.h"

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>
#include <limits>
#include <numbers>

const QColor scenePlotXS::BackgroundColor(192, 255, 192, 100);

namespace {

// A picture coordinate cut toward zero to whole scene units.
int cutToInt(double value)
{
    // The negated test also catches NaN, which becomes 0; values too large for an int go to the
    // limit of their sign. In range, 7.9 gives 7 and -7.9 gives -7.
    if (!(std::abs(value) < double(std::numeric_limits<int>::max())))
        return std::isnan(value) ? 0 : (value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

QPointF cutToWhole(const QPointF &point)
{
    return QPointF(cutToInt(point.x()), cutToInt(point.y()));
}

QColor entityColor(int color)
{
    // The number is taken as a Qt::GlobalColor value, so 7 is Qt::red.
    return QColor(static_cast<Qt::GlobalColor>(color));
}

// Pen widths are whole units: a fractional lineweight is cut toward zero.
int wholeWidth(double lineweight)
{
    // Negative weights become 0, and so does 0.7; Qt draws width 0 as a one-pixel line.
    return std::max(0, cutToInt(lineweight));
}

} // namespace

scenePlotXS::scenePlotXS(QObject *parent) : QGraphicsScene(parent)
{
    const double ratio = computeRatio();
    setBackgroundBrush(BackgroundColor);
    // A ratio of 1.5 gives a scene of 1800 x 900. With the rectangle set explicitly, Qt does not
    // grow it as items are added.
    setSceneRect(0, 0, 1200 * ratio, 600 * ratio);
}

QPointF scenePlotXS::toPicture(const PaperPoint &point) const
{
    return transformCoorsPaperToPicture(m_picture_size, m_margin, m_paper_size,
                                        QPointF(point.value(0), point.value(1)));
}

void scenePlotXS::addEntities(const std::shared_ptr<DCEntityList> &dcents)
{
    // The picture is four times the scene rectangle each way, 4800 x 2400 at ratio 1. This comes
    // before the null check, so the size is set even when there is no list.
    m_picture_size = QSizeF(width() * 4, height() * 4);
    if (!dcents)
        return;
    for (const DCEntityPtr &entry : *dcents) {
        if (!entry)
            continue;
        // The first type that matches draws the entry; an entry that matches none is skipped.
        if (const auto *line = drawnEntity<LineDCEntity>(entry))
            addLine(*line);
        else if (const auto *polyline = drawnEntity<PolylinePathDCEntity>(entry))
            addPolylinePath(*polyline);
        else if (const auto *polygon = drawnEntity<PolylineDCEntity>(entry))
            addPolygon(*polygon);
        else if (const auto *text = drawnEntity<TextDCEntity>(entry))
            addText(*text);
        else if (const auto *area = drawnEntity<PolygonPathDCEntity>(entry))
            addPolygonPath(*area);
    }
}

void scenePlotXS::addLine(const LineDCEntity &entity)
{
    const QPointF p1 = cutToWhole(toPicture(entity.startinsert));
    const QPointF p2 = cutToWhole(toPicture(entity.stopinsert));
    QPen pen(entityColor(entity.color));
    pen.setWidth(wholeWidth(entity.lineweight));
    // Qt counts dash lengths in pen widths: at width 2 this is 2 on, 8 off, 10 on, 8 off.
    // setDashPattern also switches the pen to the custom style.
    if (entity.linetype == Qt::CustomDashLine)
        pen.setDashPattern({1, 4, 5, 4});
    else
        pen.setStyle(static_cast<Qt::PenStyle>(entity.linetype));
    // A cosmetic pen keeps its width on screen whatever the view's zoom.
    pen.setCosmetic(true);
    auto *item = new QGraphicsLineItem(QLineF(p1, p2));
    item->setPen(pen);
    item->setToolTip(entity.data);
    addItem(item);
}

QPainterPath scenePlotXS::picturePath(const PaperPointList &vertexes) const
{
    QPainterPath path;
    // Points keep their fractions here, unlike the ends of lines and the anchors of texts. The
    // path is left open, which suits polylines; filling an area closes it implicitly. An empty
    // list gives an empty path.
    for (qsizetype i = 0; i < vertexes.size(); ++i) {
        const QPointF point = toPicture(vertexes[i]);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

void scenePlotXS::addPolylinePath(const PolylinePathDCEntity &entity)
{
    const QPainterPath path = picturePath(entity.vertexes);
    addItem(new PolylinePathGraphicsItem(path, entityColor(entity.color), static_cast<Qt::PenStyle>(entity.linetype),
                                         wholeWidth(entity.lineweight)));
}

void scenePlotXS::addPolygon(const PolylineDCEntity &entity)
{
    QPolygonF polygon;
    for (const PaperPoint &vertex : entity.vertexes)
        polygon.append(toPicture(vertex));
    // No brush is set, so only the outline shows, and Qt joins the last vertex to the first.
    auto *item = new QGraphicsPolygonItem;
    item->setPolygon(polygon);
    QPen pen(entityColor(entity.color));
    pen.setWidth(wholeWidth(entity.lineweight));
    pen.setCosmetic(true);
    item->setPen(pen);
    addItem(item);
}

void scenePlotXS::addText(const TextDCEntity &entity)
{
    // The point size is three times the entity's height, cut to whole: 2.5 gives 7.
    const QFont &font = labelFont(entity.weight, cutToInt(entity.height * 3), entity.stretch);
    const QPointF anchor = cutToWhole(toPicture(entity.startinsert));
    auto *item = new SectionTextItem(entity.text, font, entityColor(entity.color));
    // The bounding rectangle is in the item's own unrotated coordinates, so the rotation has to be
    // passed along for the alignment shift to turn with the text.
    const QPointF pos = setTextPosRotatedText(item->boundingRect(), anchor, entity.rotationangle, entity.hozalignment,
                                              entity.vertalignment);
    item->setRotation(entity.rotationangle);
    item->setPos(pos);
    addItem(item);
}

void scenePlotXS::addPolygonPath(const PolygonPathDCEntity &entity)
{
    const QPainterPath path = picturePath(entity.vertexes);
    auto *item = new CutFillAreaPathGraphicsItem(path, entity.area);
    item->setToolTip(entity.data);
    addItem(item);
}

const QFont &scenePlotXS::labelFont(int weight, int size, int stretch)
{
    // One font object per style: the font engines that a font finds stay with it, so
    // the labels of one style do not look them up one by one.
    const auto key = std::make_tuple(weight, size, stretch);
    // The key holds the size after cutting, so heights 2.4 and 2.5 both become size 7 and share a
    // font if weight and stretch agree.
    auto found = m_labelFonts.find(key);
    if (found == m_labelFonts.end())
        found = m_labelFonts.emplace(key, createFont(QStringLiteral("Arial"), QFont::StyleNormal, weight, size, stretch))
                    .first;
    return found->second;
}

QFont scenePlotXS::createFont(const QString &facename, QFont::Style style, int weight, int size, int stretch)
{
    QFont font;
    font.setFamily(facename);
    font.setStyle(style);
    font.setWeight(qtFontWeight(weight));
    // Qt refuses sizes below one point and keeps its own; say so without the warning.
    if (size > 0)
        font.setPointSize(size);
    font.setStretch(stretch);
    return font;
}

QPointF scenePlotXS::setTextPosRotatedText(const QRectF &txtbound, const QPointF &txtpos, double rotang, int halign,
                                           int valign)
{
    const double dtx = txtpos.x();
    const double dty = txtpos.y();
    const double dtsx = txtbound.width();
    const double dtsy = txtbound.height();
    double dshfx = 0.0;
    double dshfy = 0.0;
    // The shifts move the text's top left corner away from the anchor: left by the whole or half
    // width, up by the whole or half height. Without a matching flag the shift stays 0, as for
    // left and top.
    if (halign & Qt::AlignRight)
        dshfx = -1 * dtsx;
    else if (halign & Qt::AlignHCenter)
        dshfx = (-1 * dtsx) / 2.0;
    else if (halign & Qt::AlignLeft)
        dshfx = 0;
    if (valign & Qt::AlignTop)
        dshfy = 0.0;
    else if (valign & Qt::AlignBottom)
        dshfy = dtsy;
    else if (valign & Qt::AlignVCenter)
        dshfy = dtsy / 2.0;
    // With a = 90 - rotang, sin(a) is the cosine of the rotation and cos(a) its sine. The two sums
    // below therefore turn the offset (dshfx + 3, -dshfy) by rotang and add the anchor.
    double a = 90 - rotang;
    if (a < 0.0)
        a = 360.0 + a;
    const double dRad = a * std::numbers::pi / 180.0;
    // The 3 moves the text along its own direction. A 40 x 10 text aligned right and bottom at
    // (100, 50) lands at (63, 40) unrotated and at (110, 13) when turned by 90 degrees.
    const double dnewx = (dshfx + 3) * std::sin(dRad) + dshfy * std::cos(dRad) + dtx;
    const double dnewy = (dshfx + 3) * std::cos(dRad) - dshfy * std::sin(dRad) + dty;
    return QPointF(dnewx, dnewy);
}
