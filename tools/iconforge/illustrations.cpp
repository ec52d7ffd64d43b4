/*
 * Paints the single pictures with QPainter and returns each as a QImage. The section pictures
 * share fixed tables of ground and typical points, which a SectionFrame turns into pixels. The
 * dialog illustrations keep one order: card lays the background, elevationGrid the labelled grid,
 * sectionLines the two lines, and texts and red marks come last, since later painting covers
 * earlier. The helpers leave their pen and brush set on the painter, so shapes drawn after them
 * need their own. The icon, banner and paper diagram use no card; the first two are drawn in fixed
 * units and scaled to the requested size.
 */
#include "illustrations.h"

#include "drawkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>

using namespace drawkit;

namespace illustrations {
namespace {

const QColor kLabelBlue(24, 84, 196);
const QColor kMarkRed(224, 32, 32);
const QColor kGround(40, 40, 40);
const QColor kTypical(200, 40, 40);

// One surveyed ground section with its texts written out, so the pictures show the
// numbers exactly as the sheet prints them.
struct GroundPoint {
    // The numbers place the point and the texts are what gets printed. Nothing compares them, so
    // change both together.
    double offset;
    double elevation;
    const char *offsetText;
    const char *elevationText;
};

// Kept in rising offset order, because the polylines join the points in table order and would
// double back otherwise.
const std::array<GroundPoint, 11> kGroundPoints{{
    {-20.0, 296.35, "-20.000", "296.350"},
    {-15.0, 296.10, "-15.000", "296.100"},
    {-10.5, 295.42, "-10.500", "295.420"},
    {-6.0, 293.80, "-6.000", "293.800"},
    {-3.0, 292.65, "-3.000", "292.650"},
    {0.0, 292.40, "0.000", "292.400"},
    {3.2, 292.71, "3.200", "292.710"},
    {6.5, 294.12, "6.500", "294.120"},
    {11.0, 295.60, "11.000", "295.600"},
    {15.5, 296.02, "15.500", "296.020"},
    {20.0, 296.28, "20.000", "296.280"},
}};

// The same line sampled every 5 m, as the level texts show it.
const std::array<GroundPoint, 9> kLevelPoints{{
    {-20.0, 296.35, "-20.00", "296.35"},
    {-15.0, 296.10, "-15.00", "296.10"},
    {-10.0, 295.24, "-10.00", "295.24"},
    {-5.0, 293.42, "-5.00", "293.42"},
    {0.0, 292.40, "0.00", "292.40"},
    {5.0, 293.48, "5.00", "293.48"},
    {10.0, 295.27, "10.00", "295.27"},
    {15.0, 295.97, "15.00", "295.97"},
    {20.0, 296.28, "20.00", "296.28"},
}};

// Offset and elevation pairs from left to right: a flat bottom 10 wide at 293, with sides rising 3
// over a width of 7.
const std::array<std::array<double, 2>, 4> kTypicalPoints{{
    {-12.0, 296.0}, {-5.0, 293.0}, {5.0, 293.0}, {12.0, 296.0}}};

// Maps offsets and elevations into a pixel rectangle.
struct SectionFrame {
    // The range must not be empty in either direction, as map divides by both spans.
    QRectF rect;
    double offsetMin, offsetMax, elevationMin, elevationMax;

    // Scales linearly and flips the vertical axis, since pixel y grows downwards. In the splash
    // frame (left 1070, bottom 490, 500 by 380, offsets -20 to 20, elevations 291 to 298) the
    // point 0/294.5 lands at x = 1070 + 20/40 * 500 = 1320 and y = 490 - 3.5/7 * 380 = 300.
    // Nothing is clamped: a point outside the range falls outside the rectangle.
    QPointF map(double offset, double elevation) const
    {
        const double x = rect.left() + (offset - offsetMin) / (offsetMax - offsetMin) * rect.width();
        const double y = rect.bottom()
            - (elevation - elevationMin) / (elevationMax - elevationMin) * rect.height();
        return {x, y};
    }
};

// Gives the dialog illustrations their white rounded card on a transparent ground. Antialiasing
// belongs to the painter and not to the image, so callers switch it on again for their own.
QImage card(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kLightGrey, 3));
    p.setBrush(Qt::white);
    // Half of the 3 pixel pen lies outside the path, so the inset of 1.5 keeps the whole border
    // inside the image.
    p.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), 28, 28);
    return image;
}

// The elevation grid with its labels at the left; the labels are given top to bottom.
void elevationGrid(QPainter &p, const SectionFrame &f, const QStringList &labels, double labelSize,
                   double offsetStep, bool closeRight = true)
{
    p.setPen(QPen(kGridGrey, 2));
    // Starts at the first multiple of the step inside the frame: from -22 with step 5, ceil(-4.4)
    // * 5 gives -20. The small tolerance keeps a line that falls on offsetMax from being lost to
    // rounding.
    for (double o = std::ceil(f.offsetMin / offsetStep) * offsetStep; o <= f.offsetMax + 1e-9; o += offsetStep) {
        const QPointF top = f.map(o, f.elevationMax);
        p.drawLine(top, QPointF(top.x(), f.rect.bottom()));
    }
    for (int i = 0; i < labels.size(); ++i) {
        // Labels are placed by index and not by value, so they must be evenly spaced and run from
        // elevationMax down to elevationMin. At least two are needed, because one label would
        // divide by zero.
        const double y = f.rect.top() + f.rect.height() * i / (labels.size() - 1);
        p.setPen(QPen(kGridGrey, 2));
        p.drawLine(QPointF(f.rect.left(), y), QPointF(f.rect.right(), y));
        // The box is two text sizes high and centred on the grid line, and ends 16 pixels left of
        // the grid. The frame's left edge therefore has to leave room for the widest label.
        drawText(p, labels[i], QRectF(0, y - labelSize, f.rect.left() - 16, 2 * labelSize), labelSize,
                 false, kLabelBlue, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The frame comes after the grid lines so that it covers their ends. Without closeRight the
    // right side stays open, which shows a grid that continues.
    p.setPen(QPen(kGrey, 3));
    p.setBrush(Qt::NoBrush);
    if (closeRight)
        p.drawRect(f.rect);
    else
        p.drawPolyline(QPolygonF{f.rect.topRight(), f.rect.topLeft(), f.rect.bottomLeft(),
                                 f.rect.bottomRight()});
}

// A template, so that it takes both point tables despite their different lengths. The result keeps
// the table's order, and callers rely on that to pair pixel i with the texts of entry i. The shift
// is added to the elevation before mapping, for a frame that counts from another datum.
template <std::size_t N>
QPolygonF groundPolyline(const SectionFrame &f, const std::array<GroundPoint, N> &points,
                         double elevationShift = 0.0)
{
    QPolygonF line;
    for (const auto &pt : points)
        line << f.map(pt.offset, pt.elevation + elevationShift);
    return line;
}

// Draws the typical section first and the ground over it, so the ground stays visible where they
// cross. The other measures follow from width: at 5 the typical line is 4 wide and the dots have a
// radius of 6.5.
void sectionLines(QPainter &p, const SectionFrame &f, double width, double elevationShift = 0.0)
{
    QPolygonF typical;
    for (const auto &pt : kTypicalPoints)
        typical << f.map(pt[0], pt[1] + elevationShift);
    QPen typicalPen(kTypical, width * 0.8);
    typicalPen.setJoinStyle(Qt::RoundJoin);
    p.setPen(typicalPen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(typical);
    QPen groundPen(kGround, width);
    groundPen.setJoinStyle(Qt::RoundJoin);
    p.setPen(groundPen);
    const QPolygonF ground = groundPolyline(f, kGroundPoints, elevationShift);
    p.drawPolyline(ground);
    p.setBrush(kGround);
    // Without a pen the dots keep exactly the radius given below.
    p.setPen(Qt::NoPen);
    for (const QPointF &pt : ground)
        p.drawEllipse(pt, width * 1.3, width * 1.3);
}

// Takes points already mapped to pixels and runs a dashed line from each down to the bottom of the
// grid.
void dropLines(QPainter &p, const SectionFrame &f, const QPolygonF &points)
{
    QPen dash(kGrey, 2, Qt::DashLine);
    p.setPen(dash);
    for (const QPointF &pt : points)
        p.drawLine(pt, QPointF(pt.x(), f.rect.bottom()));
}

// A red ellipse round a text with an arrow pointing at it from the given side.
void markRed(QPainter &p, const QRectF &around, const QPointF &arrowFrom)
{
    p.setPen(QPen(kMarkRed, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(around);
    // The tip stops 6 pixels right of the ellipse at mid height, so arrowFrom should lie to the
    // right of it or the arrow would cross the text.
    const QPointF target(around.right() + 6, around.center().y());
    const QLineF line(arrowFrom, target);
    const double len = line.length();
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkRed);
    QPolygonF head;
    // The arrow is built along the x axis with its tip at (len, 0): a shaft 10 thick and a head 46
    // long and 44 wide. The line must be longer than 46, or the shaft would run backwards.
    head << QPointF(0, -5) << QPointF(len - 46, -5) << QPointF(len - 46, -22) << QPointF(len, 0)
         << QPointF(len - 46, 22) << QPointF(len - 46, 5) << QPointF(0, 5);
    QTransform t;
    // Points are rotated first and then moved, as Qt applies the last added step first. QLineF
    // measures angles counter-clockwise while rotate turns clockwise on screen, hence the minus: a
    // line going straight up has angle 90 and needs rotate(-90).
    t.translate(arrowFrom.x(), arrowFrom.y());
    t.rotate(-line.angle());
    p.drawPolygon(t.map(head));
}

// Top to bottom for frames from 291 to 298. Eight labels make seven intervals of 1.0, so the list
// and the frame's range must change together.
const QStringList kElevations298{QStringLiteral("298.0"), QStringLiteral("297.0"), QStringLiteral("296.0"),
                                 QStringLiteral("295.0"), QStringLiteral("294.0"), QStringLiteral("293.0"),
                                 QStringLiteral("292.0"), QStringLiteral("291.0")};

} // namespace

// Drawn in a 128-unit square and scaled as a whole, line widths included: at size 64 a 4-unit
// outline becomes 2 pixels. The order is tile, grid, ground line, feather, so the feather lies on
// top.
QImage programIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    QLinearGradient bg(0, 0, 0, 128);
    bg.setColorAt(0, QColor(36, 98, 168));
    bg.setColorAt(1, QColor(16, 50, 98));
    p.setPen(outlinePen(4));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 22, 22);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    // Five lines each way at 24, 44, 64, 84 and 104, which divide the 120-unit tile into six equal
    // parts.
    for (int i = 1; i < 6; ++i) {
        p.drawLine(QPointF(4 + i * 20, 10), QPointF(4 + i * 20, 118));
        p.drawLine(QPointF(10, 4 + i * 20), QPointF(118, 4 + i * 20));
    }
    QPen ground(QColor(240, 196, 110), 7);
    ground.setJoinStyle(Qt::RoundJoin);
    ground.setCapStyle(Qt::RoundCap);
    p.setPen(ground);
    p.drawPolyline(QPolygonF{QPointF(12, 84), QPointF(32, 80), QPointF(50, 100), QPointF(74, 102),
                             QPointF(94, 82), QPointF(116, 86)});
    QPainterPath feather;
    // Two curves from the quill end to the tip and back to the same point, so the outline is
    // closed and can be filled.
    feather.moveTo(34, 96);
    feather.quadTo(40, 36, 114, 10);
    feather.quadTo(100, 72, 34, 96);
    p.setPen(outlinePen(4));
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(feather);
    p.setPen(outlinePen(3, QColor(120, 130, 140)));
    p.drawLine(QPointF(36, 94), QPointF(108, 18));
    p.setPen(outlinePen(6, kInk));
    // The nib starts where the shaft line ends, at (36, 94), so the two read as one quill.
    p.drawLine(QPointF(26, 106), QPointF(36, 94));
    p.end();
    // Painting is done on premultiplied pixels; the caller gets straight alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Laid out on 1645 by 620 units. The two axes are scaled separately, so a size with another ratio
// stretches the picture; 400 by 151 gives 0.2432 and 0.2435, which is close enough not to show.
QImage splash(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 1645.0, size.height() / 620.0);
    QLinearGradient bg(0, 0, 1645, 620);
    bg.setColorAt(0, QColor(14, 42, 82));
    bg.setColorAt(1, QColor(26, 96, 140));
    // The new image holds undefined pixels until this fill covers it completely.
    p.fillRect(QRectF(0, 0, 1645, 620), bg);

    const SectionFrame f{QRectF(1070, 110, 500, 380), -20.0, 20.0, 291.0, 298.0};
    p.setPen(QPen(QColor(255, 255, 255, 46), 3));
    for (int i = 0; i <= 8; ++i)
        p.drawLine(f.map(-20 + i * 5, 291), f.map(-20 + i * 5, 298));
    for (int e = 291; e <= 298; ++e)
        p.drawLine(f.map(-20, e), f.map(20, e));
    QPolygonF typical;
    for (const auto &pt : kTypicalPoints)
        typical << f.map(pt[0], pt[1]);
    const QPolygonF ground = groundPolyline(f, kGroundPoints);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 120, 90));
    // Collects the ground points between the ends of the typical section at -12 and 12, which are
    // the seven from -10.5 to 11.
    QPolygonF cut;
    for (const auto &pt : kGroundPoints)
        if (pt.offset >= -12.0 && pt.offset <= 12.0)
            cut << f.map(pt.offset, pt.elevation);
    // The outline follows the typical section left to right and the ground back right to left.
    // Appending the ground forwards would send an edge across the whole section. The gaps at the
    // ends, such as from 12/296.0 to 11/295.60, are closed by straight edges.
    QPolygonF area = typical;
    for (auto it = cut.crbegin(); it != cut.crend(); ++it)
        area << *it;
    p.drawPolygon(area);
    QPen typicalPen(QColor(255, 120, 90), 7);
    typicalPen.setJoinStyle(Qt::RoundJoin);
    p.setPen(typicalPen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(typical);
    QPen groundPen(QColor(240, 200, 120), 9);
    groundPen.setJoinStyle(Qt::RoundJoin);
    p.setPen(groundPen);
    p.drawPolyline(ground);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 190));
    for (const QPointF &pt : ground)
        p.drawEllipse(pt, 10, 10);

    // The same feather outline as in programIcon, enlarged 2.2 times and moved: (34, 96) lands at
    // (144.8, 331.2). The restore brings back banner units for the texts that follow.
    p.save();
    p.translate(70, 120);
    p.scale(2.2, 2.2);
    p.setOpacity(1.0);
    QPainterPath feather;
    feather.moveTo(34, 96);
    feather.quadTo(40, 36, 114, 10);
    feather.quadTo(100, 72, 34, 96);
    p.setPen(outlinePen(3, QColor(200, 220, 240)));
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(feather);
    p.setPen(outlinePen(2.5, QColor(120, 140, 160)));
    p.drawLine(QPointF(36, 94), QPointF(108, 18));
    p.setPen(outlinePen(5, QColor(200, 220, 240)));
    p.drawLine(QPointF(24, 108), QPointF(36, 94));
    p.restore();

    drawText(p, QStringLiteral("Quillet"), QRectF(370, 150, 520, 200), 170, true, Qt::white,
             Qt::AlignLeft | Qt::AlignBottom);
    p.setPen(QPen(QColor(240, 200, 120), 6));
    p.drawLine(QPointF(376, 392), QPointF(860, 392));
    drawText(p, QStringLiteral("Cross-section sheets"), QRectF(376, 420, 520, 50), 40, false,
             QColor(200, 224, 248), Qt::AlignLeft | Qt::AlignTop);
    drawText(p, QStringLiteral("for civil engineers and surveyors"), QRectF(376, 478, 520, 50), 34,
             false, QColor(170, 200, 230), Qt::AlignLeft | Qt::AlignTop);
    p.end();
    return image;
}

// Halves the remaining area again and again: one half becomes the next paper size, the other is
// split in the next round. For 450 by 318 the rest starts as 446 by 314, A1 takes 223 by 314, and
// A2 takes 223 by 157 of what is left.
QImage paperSizes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor tints[] = {QColor(214, 232, 250), QColor(226, 244, 224), QColor(252, 240, 212),
                                   QColor(244, 226, 244)};
    // One text size for each of the eight levels and a ninth for the second A8.
    static const double labelSizes[] = {56, 46, 36, 28, 21, 16, 12, 9, 9};
    QRectF rest(2, 2, size.width() - 4, size.height() - 4);
    for (int level = 1; level <= 8; ++level) {
        QRectF part;
        const bool landscape = rest.width() >= rest.height();
        // Two rounds take the left or upper half and the next two the right or lower half. This
        // turns the pieces inwards in a spiral: A1 left, A2 top, A3 right, A4 bottom, then A5 left
        // again.
        const int turn = (level - 1) % 4;
        if (landscape) {
            const double half = rest.width() / 2;
            part = turn < 2 ? QRectF(rest.left(), rest.top(), half, rest.height())
                            : QRectF(rest.left() + half, rest.top(), half, rest.height());
            rest = turn < 2 ? QRectF(rest.left() + half, rest.top(), half, rest.height())
                            : QRectF(rest.left(), rest.top(), half, rest.height());
        } else {
            const double half = rest.height() / 2;
            part = turn < 2 ? QRectF(rest.left(), rest.top(), rest.width(), half)
                            : QRectF(rest.left(), rest.top() + half, rest.width(), half);
            rest = turn < 2 ? QRectF(rest.left(), rest.top() + half, rest.width(), half)
                            : QRectF(rest.left(), rest.top(), rest.width(), half);
        }
        p.setPen(QPen(kInk, 2));
        p.setBrush(tints[(level - 1) % 4]);
        p.drawRect(part);
        // Adding the level to the digit zero only works for levels up to 9.
        drawText(p, QStringLiteral("A") + QChar(u'0' + level), part, labelSizes[level - 1], true, kDarkBlue);
        // After the last split the rest is as large as the A8 just drawn, so it is shown as a
        // second A8. Its tint index is 8 % 4 = 0 against 3 for its neighbour, which keeps the two
        // apart.
        if (level == 8) {
            p.setBrush(tints[level % 4]);
            p.drawRect(rest);
            drawText(p, QStringLiteral("A8"), rest, labelSizes[8], true, kDarkBlue);
        }
    }
    // The whole sheet is A0: its own frame and name in the corner.
    p.setPen(QPen(kRed, 4));
    // With a brush still set, this frame would paint over the finished pieces.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, size.width() - 4, size.height() - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(2, 2, 50, 32));
    drawText(p, QStringLiteral("A0"), QRectF(2, 2, 50, 32), 22, true, Qt::white);
    p.end();
    return image;
}

// The three styles share the card, grid and section lines and differ only in the texts below.
// UnderPoints returns early, as it has no bands.
QImage offsetElevation(OffsetElevationStyle style, QSize size)
{
    QImage image = card(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The texts under the grid take this much room; the grid gets the rest.
    const double bandHeight = style == OffsetElevationStyle::Bands ? 180 : 110;
    // For Bands this is 30 + 2 * 180 = 390. At a height of 1118 the grid ends at 678, the bands
    // run from 708 to 1068, and 50 pixels stay free at the bottom.
    const double below = style == OffsetElevationStyle::UnderPoints ? 340 : 30 + 2 * bandHeight;
    const double gridBottom = size.height() - 50 - below;
    // The range goes 2 beyond the outermost points at -20 and 20, so these don't sit on the frame.
    const SectionFrame f{QRectF(250, 60, size.width() - 300, gridBottom - 60), -22.0, 22.0, 291.0, 298.0};
    elevationGrid(p, f, kElevations298, 34, 5.0);
    sectionLines(p, f, 5);
    const QPolygonF ground = groundPolyline(f, kGroundPoints);
    const double textSize = 30;

    if (style == OffsetElevationStyle::UnderPoints) {
        dropLines(p, f, ground);
        for (std::size_t i = 0; i < kGroundPoints.size(); ++i) {
            // Both values go into one text, such as -20.000/296.350.
            const QString text = QString::fromLatin1(kGroundPoints[i].offsetText) + u'/'
                + QString::fromLatin1(kGroundPoints[i].elevationText);
            drawTextRotated(p, text, QPointF(ground[int(i)].x(), f.rect.bottom() + 24), textSize,
                            false, kInk);
        }
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }

    const QRectF elevationBand(f.rect.left(), f.rect.bottom() + 30, f.rect.width(), bandHeight);
    const QRectF offsetBand(f.rect.left(), elevationBand.bottom(), f.rect.width(), bandHeight);
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(elevationBand);
    p.drawRect(offsetBand);
    drawText(p, QStringLiteral("Elevation"), QRectF(20, elevationBand.top(), f.rect.left() - 36, bandHeight),
             34, true, kInk, Qt::AlignRight | Qt::AlignVCenter);
    drawText(p, QStringLiteral("Offset"), QRectF(20, offsetBand.top(), f.rect.left() - 36, bandHeight), 34,
             true, kInk, Qt::AlignRight | Qt::AlignVCenter);

    // One column for each surveyed point: a short tick at the top of the elevation band, then
    // turned texts, which take little width where points lie close together.
    if (style == OffsetElevationStyle::Bands) {
        dropLines(p, f, ground);
        for (std::size_t i = 0; i < kGroundPoints.size(); ++i) {
            const double x = ground[int(i)].x();
            p.setPen(QPen(kGrey, 2));
            p.drawLine(QPointF(x, elevationBand.top()), QPointF(x, elevationBand.top() + 14));
            drawTextRotated(p, QString::fromLatin1(kGroundPoints[i].elevationText),
                            QPointF(x, elevationBand.top() + 24), textSize, false, kInk);
            drawTextRotated(p, QString::fromLatin1(kGroundPoints[i].offsetText),
                            QPointF(x, offsetBand.top() + 24), textSize, false, kInk);
        }
    } else {
        // The samples lie on the ground line already drawn. At -10 the table has 295.24, which is
        // the value between 295.42 at -10.5 and 293.80 at -6, so the blue dot meets the line.
        const QPolygonF levels = groundPolyline(f, kLevelPoints);
        dropLines(p, f, levels);
        // Set after dropLines, which leaves its dashed pen behind; the dots would get a dashed rim
        // otherwise.
        p.setBrush(kBlue);
        p.setPen(Qt::NoPen);
        for (const QPointF &pt : levels)
            p.drawEllipse(pt, 8, 8);
        for (std::size_t i = 0; i < kLevelPoints.size(); ++i) {
            const double x = levels[int(i)].x();
            // Cells are centred on the sample's x, so the texts stand upright under their drop
            // lines.
            const QRectF cellE(x - 80, elevationBand.top(), 160, bandHeight);
            const QRectF cellO(x - 80, offsetBand.top(), 160, bandHeight);
            drawText(p, QString::fromLatin1(kLevelPoints[i].elevationText), cellE, textSize, false, kInk);
            drawText(p, QString::fromLatin1(kLevelPoints[i].offsetText), cellO, textSize, false, kInk);
        }
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Shows the datum text above the zero line with prefix and below it without; the zero label takes
// the other place.
QImage gridDatum(bool prefix, QSize size)
{
    QImage image = card(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sixth entry, at elevation 0, has no text because both texts for that line are drawn
    // separately below.
    const QStringList labels{QStringLiteral("5.0"), QStringLiteral("4.0"), QStringLiteral("3.0"),
                             QStringLiteral("2.0"), QStringLiteral("1.0"), QString(), QStringLiteral("-1.0")};
    const SectionFrame f{QRectF(300, 80, size.width() - 360, size.height() - 170), -20.0, 20.0, -1.0, 5.0};
    elevationGrid(p, f, labels, 40, 5.0);
    // The shift brings the surveyed elevations into the range of -1 to 5: the lowest point,
    // 292.40, is drawn at 0.40.
    sectionLines(p, f, 6, -292.0);

    // The zero datum: its label and the datum text stacked across the grid line.
    const double zeroY = f.map(0.0, 0.0).y();
    const double textSize = 40;
    const QRectF upper(0, zeroY - 56, f.rect.left() - 16, 50);
    const QRectF lower(0, zeroY + 6, f.rect.left() - 16, 50);
    const QString datum = QStringLiteral("MSL");
    const QString zero = QStringLiteral("0.0");
    // In either position the datum is bold and red and the zero label plain and blue, so weight
    // and colour swap together with the text.
    drawText(p, prefix ? datum : zero, upper, textSize, prefix, prefix ? kMarkRed : kLabelBlue,
             Qt::AlignRight | Qt::AlignVCenter);
    drawText(p, prefix ? zero : datum, lower, textSize, !prefix, prefix ? kLabelBlue : kMarkRed,
             Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QPen(kInk, 4));
    p.drawLine(QPointF(f.rect.left(), zeroY), QPointF(f.rect.right(), zeroY));

    const QRectF datumBox = prefix ? upper : lower;
    // Measured in bold, as the datum is drawn, so that the ring fits it. The text is right-aligned
    // in its box, so the ring is measured from the right edge and reaches 34 pixels beyond the
    // text on both sides.
    const double textWidth = textPath(datum, textSize, true).boundingRect().width();
    const QRectF ring(datumBox.right() - textWidth - 34, datumBox.top() - 8, textWidth + 68,
                      datumBox.height() + 16);
    // The arrow comes from the side of the zero line on which the datum stands, from above with
    // prefix and from below without.
    markRed(p, ring, QPointF(f.rect.left() + 240, prefix ? zeroY - 170 : zeroY + 110));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage topGridElevation(QSize size)
{
    QImage image = card(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList labels{QStringLiteral("300.0"), QStringLiteral("299.0"), QStringLiteral("298.0"),
                             QStringLiteral("297.0"), QStringLiteral("296.0"), QStringLiteral("295.0"),
                             QStringLiteral("294.0"), QStringLiteral("293.0"), QStringLiteral("292.0")};
    // Only the upper left part of the grid: it runs on past the right edge.
    const SectionFrame f{QRectF(260, 70, size.width() - 250, size.height() - 120), -26.0, 0.0, 292.0, 300.0};
    elevationGrid(p, f, labels, 40, 4.0, false);
    // sectionLines maps points up to offset 20 while this frame ends at 0, so the clip holds the
    // drawing to the grid. It has to be lifted again before the ring, which lies mostly left of
    // the grid.
    p.save();
    p.setClipRect(f.rect);
    sectionLines(p, f, 6);
    p.restore();
    // The same box elevationGrid uses for its first label at size 40. If the size or the gap of 16
    // changes there, the ring no longer meets the text.
    const QRectF topLabel(0, f.rect.top() - 40, f.rect.left() - 16, 80);
    const double textWidth = textPath(labels.first(), 40, false).boundingRect().width();
    const QRectF ring(topLabel.right() - textWidth - 30, topLabel.top() + 6, textWidth + 60, topLabel.height() - 12);
    markRed(p, ring, QPointF(f.rect.left() + 380, f.rect.top() + 200));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace illustrations
