/*
 * Drawing primitives for icons: lettering, sheets, arrows, pencils, a magnifier, grids and badges,
 * all painted with plain QPainter calls. Text is turned into a path first and then placed by its
 * bounding box, so it is filled like any other shape. The text functions and pencil() restore the
 * painter, while the others leave their pen and brush set, so a caller has to choose its own
 * before drawing on. Later shapes cover earlier ones, which makes the order of calls part of each
 * picture.
 */
#include "drawkit.h"

#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace drawkit {

const QString &fontFamily()
{
    static const QString family = QStringLiteral("DejaVu Sans");
    return family;
}

// Round caps reach half the pen width past the end points, so a line drawn with this pen is longer
// than its coordinates say.
QPen outlinePen(double width, const QColor &colour)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The path starts at the origin with its baseline on y = 0, so letters lie mostly at negative y
// and callers have to move it into place.
QPainterPath textPath(const QString &text, double pixelSize, bool bold)
{
    QFont font(fontFamily());
    // At least 1, since Qt rejects a pixel size of zero or less. A request for 10.3 becomes a 41
    // pixel font and ends up as 10.25.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize * 4.0))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    // The font is laid out four times larger and scaled down, so sizes are not
    // rounded to whole pixels.
    return QTransform::fromScale(0.25, 0.25).map(path);
}

// Returns the shift that moves bounds into box. Each axis starts centred and is replaced only if
// an edge flag is set. For bounds from 2 to 12 in a box from 0 to 40, the x shift is 20 - 7 = 13
// centred and 0 - 2 = -2 at the left.
static QPointF alignedOrigin(const QRectF &bounds, const QRectF &box, Qt::Alignment align)
{
    double x = box.center().x() - bounds.center().x();
    if (align & Qt::AlignLeft)
        x = box.left() - bounds.left();
    else if (align & Qt::AlignRight)
        x = box.right() - bounds.right();
    double y = box.center().y() - bounds.center().y();
    if (align & Qt::AlignTop)
        y = box.top() - bounds.top();
    else if (align & Qt::AlignBottom)
        y = box.bottom() - bounds.bottom();
    return {x, y};
}

void drawText(QPainter &p, const QString &text, const QRectF &box, double pixelSize, bool bold,
              const QColor &colour, Qt::Alignment align)
{
    const QPainterPath path = textPath(text, pixelSize, bold);
    // The box of the drawn outline is used, not the font's line height, so capitals without
    // descenders sit truly centred.
    const QPointF origin = alignedOrigin(path.boundingRect(), box, align);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.translate(origin);
    p.drawPath(path);
    p.restore();
}

void drawTextRotated(QPainter &p, const QString &text, const QPointF &anchor, double pixelSize,
                     bool bold, const QColor &colour)
{
    const QPainterPath path = textPath(text, pixelSize, bold);
    const QRectF b = path.boundingRect();
    p.save();
    // The last transform acts on the path first: the middle of its right edge goes to the origin,
    // the quarter turn makes +x point up, and then everything moves to the anchor. The text
    // therefore hangs below the anchor.
    p.translate(anchor);
    p.rotate(-90.0);
    p.translate(-b.right(), -b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void sheet(QPainter &p, const QRectF &r, double fold, const QColor &fill)
{
    QPainterPath body;
    body.moveTo(r.topLeft());
    body.lineTo(r.right() - fold, r.top());
    body.lineTo(r.right(), r.top() + fold);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(fill);
    p.drawPath(body);
    // With a fold of 0 the two corner points coincide, the body is a plain rectangle and no ear is
    // needed.
    if (fold > 0.0) {
        QPainterPath ear;
        ear.moveTo(r.right() - fold, r.top());
        ear.lineTo(r.right() - fold, r.top() + fold);
        ear.lineTo(r.right(), r.top() + fold);
        ear.closeSubpath();
        p.setBrush(kPaperShade);
        p.drawPath(ear);
    }
}

void textLines(QPainter &p, const QRectF &r, int count, double width, const QColor &colour)
{
    p.setPen(outlinePen(width, colour));
    // The first line lies on the top edge and the last on the bottom edge: 5 lines over a height
    // of 50 are 12.5 apart. A single line stays at the top.
    const double step = count > 1 ? r.height() / (count - 1) : 0.0;
    for (int i = 0; i < count; ++i) {
        const double y = r.top() + i * step;
        // Every third line is cut to 62 percent, like the end of a paragraph.
        const double right = (i % 3 == 2) ? r.left() + r.width() * 0.62 : r.right();
        p.drawLine(QPointF(r.left(), y), QPointF(right, y));
    }
}

void arrow(QPainter &p, const QPointF &from, const QPointF &to, double shaft, double headLength,
           double headWidth, const QColor &fill)
{
    const QLineF line(from, to);
    const double len = line.length();
    // Without a length there is no direction, so nothing is drawn.
    if (len <= 0.0)
        return;
    QPolygonF poly;
    // For an arrow shorter than its head the neck stays at 0 and the head alone fills the length.
    const double neck = std::max(0.0, len - headLength);
    poly << QPointF(0, -shaft / 2) << QPointF(neck, -shaft / 2) << QPointF(neck, -headWidth / 2)
         << QPointF(len, 0) << QPointF(neck, headWidth / 2) << QPointF(neck, shaft / 2)
         << QPointF(0, shaft / 2);
    QTransform t;
    t.translate(from.x(), from.y());
    // QLineF measures angles counter-clockwise while a positive painter rotation turns clockwise,
    // hence the sign.
    t.rotate(-line.angle());
    p.setPen(outlinePen(kOutline * 0.8));
    p.setBrush(fill);
    p.drawPolygon(t.map(poly));
}

void pencil(QPainter &p, const QPointF &tip, double angleDeg, double length, double width)
{
    // Drawn along +x from the tip, then turned: the tip points down-left for 45 degrees.
    p.save();
    p.translate(tip);
    p.rotate(-angleDeg);
    const double w = width / 2;
    // Cone, ferrule and eraser take 1.3 + 0.8 + 0.8 = 2.9 widths, so length must exceed that to
    // leave a yellow body. At length 84 and width 24 the body is 14.4 long.
    const double cone = width * 1.3;
    const double ferrule = width * 0.8;
    p.setPen(outlinePen(kOutline * 0.8));
    QPolygonF wood;
    wood << QPointF(0, 0) << QPointF(cone, -w) << QPointF(cone, w);
    p.setBrush(QColor(236, 200, 150));
    p.drawPolygon(wood);
    p.setBrush(kYellow);
    p.drawRect(QRectF(cone, -w, length - cone - ferrule * 2, width));
    p.setBrush(kLightGrey);
    p.drawRect(QRectF(length - ferrule * 2, -w, ferrule, width));
    p.setBrush(QColor(232, 120, 140));
    p.drawRoundedRect(QRectF(length - ferrule, -w, ferrule, width), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPolygonF lead;
    // Same taper as the wood, scaled by 0.38 from the tip, so the edges line up; drawn last to lie
    // on top of it.
    lead << QPointF(0, 0) << QPointF(cone * 0.38, -w * 0.38) << QPointF(cone * 0.38, w * 0.38);
    p.drawPolygon(lead);
    p.restore();
}

void magnifier(QPainter &p, const QPointF &centre, double radius)
{
    const double handleAngle = std::numbers::pi / 4;
    // With y pointing down, 45 degrees leads to the lower right.
    const QPointF dir(std::cos(handleAngle), std::sin(handleAngle));
    const QPointF start = centre + dir * (radius + 2);
    const QPointF end = centre + dir * (radius * 2.25);
    // A wide ink line with a narrower brown one on it gives the handle its rim. The lens comes
    // afterwards and covers the joint.
    p.setPen(outlinePen(radius * 0.42 + kOutline, kInk));
    p.drawLine(start, end);
    p.setPen(outlinePen(radius * 0.42, kBrown));
    p.drawLine(start + dir * 4, end - dir * 3);
    p.setPen(outlinePen(kOutline * 1.5, kInk));
    p.setBrush(QColor(220, 238, 252, 235));
    p.drawEllipse(centre, radius, radius);
    p.setPen(outlinePen(kOutline * 0.7, QColor(255, 255, 255, 220)));
    p.setBrush(Qt::NoBrush);
    const double hr = radius * 0.68;
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right: a
    // highlight from 100 to 160 degrees, at the upper left.
    p.drawArc(QRectF(centre.x() - hr, centre.y() - hr, 2 * hr, 2 * hr), 100 * 16, 60 * 16);
}

void grid(QPainter &p, const QRectF &r, int columns, int rows, double width, const QColor &colour)
{
    p.setPen(QPen(colour, width));
    // Inner lines only; the frame is left to the caller. Three columns give two lines.
    for (int i = 1; i < columns; ++i) {
        const double x = r.left() + r.width() * i / columns;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int j = 1; j < rows; ++j) {
        const double y = r.top() + r.height() * j / rows;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

void roundBadge(QPainter &p, const QPointF &centre, double radius, const QColor &fill)
{
    p.setPen(outlinePen());
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

} // namespace drawkit
