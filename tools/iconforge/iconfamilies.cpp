/*
 * Draws the program's toolbar pictures from code and renders them as square images. all() lists
 * the families, each with a name, the sizes it is meant for and a draw function; render() runs one
 * such function at a given size. The draw functions work in a space of 128 by 128 units and
 * combine helpers from here and from drawkit, painting from back to front. They leave pen, brush
 * and even the transform changed, which works because render() makes a new painter for each image.
 */
#include "iconfamilies.h"

#include "drawkit.h"

#include <QLinearGradient>
#include <QPolygonF>

#include <cmath>
#include <numbers>

using namespace drawkit;

namespace iconfamilies {
namespace {

const QList<int> kAllSizes{32, 48, 64, 128};

// Draws the path twice, first in ink and then in the fill colour with a pen narrower by kOutline,
// which leaves a rim of 3 units on either side.
void strokeTwice(QPainter &p, const QPainterPath &path, double width, const QColor &fill,
                 Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPen under = outlinePen(width + kOutline, kInk);
    // A flat cap would leave the stroke's ends without a rim, so the ink below gets a square cap,
    // which runs on past the end point by half its width.
    under.setCapStyle(cap == Qt::FlatCap ? Qt::SquareCap : cap);
    p.setBrush(Qt::NoBrush);
    p.setPen(under);
    p.drawPath(path);
    QPen over(fill, width);
    over.setCapStyle(cap);
    over.setJoinStyle(Qt::RoundJoin);
    p.setPen(over);
    p.drawPath(path);
}

void star(QPainter &p, const QPointF &c, double outer, double inner, const QColor &fill)
{
    QPolygonF poly;
    for (int i = 0; i < 16; ++i) {
        // Sixteen corners 22.5 degrees apart, alternating between the two radii, make eight
        // points. Subtracting a quarter turn puts the first point at the top, as y grows
        // downwards.
        const double a = i * std::numbers::pi / 8 - std::numbers::pi / 2;
        const double r = (i % 2 == 0) ? outer : inner;
        poly << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.setPen(outlinePen(kOutline * 0.7));
    p.setBrush(fill);
    p.drawPolygon(poly);
}

// The ground line as fractions of the rectangle, so it fits any size. It runs the full width, and
// a smaller y fraction means higher ground: 0.28 is the highest peak, 0.62 the lowest dip.
QPolygonF groundProfile(const QRectF &r)
{
    static const double xs[] = {0.0, 0.18, 0.36, 0.55, 0.74, 1.0};
    static const double ys[] = {0.40, 0.30, 0.62, 0.55, 0.28, 0.36};
    QPolygonF poly;
    for (int i = 0; i < 6; ++i)
        poly << QPointF(r.left() + xs[i] * r.width(), r.top() + ys[i] * r.height());
    return poly;
}

// An open trough with a flat bottom at 80 percent of the height. It stays 12 percent clear of
// either side, so its round caps do not touch the frame.
QPolygonF typicalProfile(const QRectF &r)
{
    QPolygonF poly;
    poly << QPointF(r.left() + 0.12 * r.width(), r.top() + 0.22 * r.height())
         << QPointF(r.left() + 0.34 * r.width(), r.top() + 0.80 * r.height())
         << QPointF(r.left() + 0.66 * r.width(), r.top() + 0.80 * r.height())
         << QPointF(r.left() + 0.88 * r.width(), r.top() + 0.22 * r.height());
    return poly;
}

// A small section on a grid: the picture that stands for sections everywhere.
void sectionOnGrid(QPainter &p, const QRectF &r, double lineWidth, int cells)
{
    p.setPen(outlinePen(lineWidth * 0.8));
    p.setBrush(Qt::white);
    p.drawRect(r);
    // Rows are two thirds of the columns in whole numbers, but at least 2: 6 cells give 4 rows, 5
    // give 3 and 3 give 2.
    grid(p, r, cells, std::max(2, cells * 2 / 3), lineWidth * 0.35, kGridGrey);
    QPen typical(kRed, lineWidth);
    typical.setJoinStyle(Qt::RoundJoin);
    typical.setCapStyle(Qt::RoundCap);
    p.setPen(typical);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(typicalProfile(r));
    QPen ground(kBrown, lineWidth * 1.1);
    ground.setJoinStyle(Qt::RoundJoin);
    // The ground line starts and ends on the frame; a round cap would stick out beyond it. It is
    // drawn after the template and so lies on top where they cross.
    ground.setCapStyle(Qt::FlatCap);
    p.setPen(ground);
    p.drawPolyline(groundProfile(r));
}

void drawFileNew(QPainter &p)
{
    sheet(p, QRectF(20, 8, 80, 112), 26);
    textLines(p, QRectF(34, 46, 50, 50), 5);
    // Drawn last, over the lower right corner of the sheet.
    star(p, QPointF(94, 96), 30, 13, kYellow);
}

// Painted in three layers: back, optional sheet, front. The sheet reaches from 18 to 78 and the
// front begins at 54, so the sheet's lower part disappears into the folder.
void drawFolder(QPainter &p, bool withSheet)
{
    QPainterPath back;
    back.moveTo(8, 22);
    back.lineTo(46, 22);
    back.lineTo(56, 34);
    back.lineTo(110, 34);
    back.lineTo(110, 110);
    back.lineTo(8, 110);
    back.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(QColor(214, 150, 36));
    p.drawPath(back);
    if (withSheet) {
        p.setBrush(kPaper);
        p.drawRect(QRectF(24, 18, 70, 60));
        textLines(p, QRectF(34, 32, 48, 22), 3, 4.5);
    }
    QPolygonF front;
    front << QPointF(28, 54) << QPointF(124, 54) << QPointF(108, 110) << QPointF(8, 110);
    // textLines() leaves its grey pen set when there is a sheet, so the outline has to be chosen
    // again.
    p.setPen(outlinePen());
    p.setBrush(kYellow);
    p.drawPolygon(front);
}

void drawFileOpen(QPainter &p)
{
    drawFolder(p, true);
}

void floppy(QPainter &p, const QRectF &r)
{
    // One unit of a disk drawn 104 wide; at a width of 90 it is about 0.87. Heights use it as
    // well, so r has to be square for the label, 52 + 52 units down, to end on the bottom edge.
    const double u = r.width() / 104.0;
    QPainterPath body;
    body.moveTo(r.left(), r.top());
    body.lineTo(r.right() - 16 * u, r.top());
    body.lineTo(r.right(), r.top() + 16 * u);
    body.lineTo(r.right(), r.bottom());
    body.lineTo(r.left(), r.bottom());
    body.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(kBlue);
    p.drawPath(body);
    p.setBrush(kLightGrey);
    p.drawRect(QRectF(r.left() + 24 * u, r.top(), 52 * u, 34 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkBlue);
    p.drawRect(QRectF(r.left() + 58 * u, r.top() + 7 * u, 11 * u, 21 * u));
    // Brings back the outline that was switched off for the slot in the shutter.
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + 14 * u, r.top() + 52 * u, 76 * u, 52 * u));
    textLines(p, QRectF(r.left() + 26 * u, r.top() + 66 * u, 52 * u, 24 * u), 2, 5 * u, kRed);
}

void drawFileSave(QPainter &p)
{
    floppy(p, QRectF(12, 12, 104, 104));
}

void drawFileSaveAs(QPainter &p)
{
    // Smaller than the plain disk and moved to the upper left, which leaves room for the pencil.
    // From its tip at (60, 120) that runs up to about (119, 61).
    floppy(p, QRectF(6, 6, 90, 90));
    pencil(p, QPointF(60, 120), 45, 84, 24);
}

void drawImport(QPainter &p)
{
    sheet(p, QRectF(42, 6, 80, 116), 24);
    textLines(p, QRectF(60, 36, 48, 64), 6, 5, kGrey);
    // Starts left of the sheet and ends inside it, so it has to be drawn after the sheet to cross
    // its edge.
    arrow(p, QPointF(4, 70), QPointF(84, 70), 24, 36, 58, kGreen);
}

void titleBlock(QPainter &p, const QRectF &r)
{
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(r);
    // Stroke widths follow the row height, so the block keeps its look at any size. A height of 78
    // gives rows of 26 and a heading stroke of about 7.3.
    const double row = r.height() / 3;
    p.setPen(outlinePen(kOutline * 0.6));
    p.drawLine(QPointF(r.left(), r.top() + row), QPointF(r.right(), r.top() + row));
    p.drawLine(QPointF(r.left(), r.top() + 2 * row), QPointF(r.right(), r.top() + 2 * row));
    const double split = r.left() + r.width() * 0.45;
    // Begins below the first row, which stays undivided for the heading.
    p.drawLine(QPointF(split, r.top() + row), QPointF(split, r.bottom()));
    p.setPen(outlinePen(row * 0.28, kDarkBlue));
    const double pad = r.width() * 0.1;
    p.drawLine(QPointF(r.left() + pad, r.top() + row / 2), QPointF(r.right() - pad, r.top() + row / 2));
    p.setPen(outlinePen(row * 0.2, kGrey));
    // Rows 1 and 2, the two below the heading, each get one stroke per column at mid height.
    for (int k = 1; k < 3; ++k) {
        const double y = r.top() + row * k + row / 2;
        p.drawLine(QPointF(r.left() + pad * 0.7, y), QPointF(split - pad * 0.7, y));
        p.drawLine(QPointF(split + pad * 0.7, y), QPointF(r.right() - pad * 0.7, y));
    }
}

void drawEditTitleBlock(QPainter &p)
{
    titleBlock(p, QRectF(6, 18, 112, 78));
    pencil(p, QPointF(58, 122), 40, 86, 24);
}

// A line with an arrowhead at both ends, in any direction. The points must differ, because the
// direction is divided by their distance.
void dimensionLine(QPainter &p, const QPointF &a, const QPointF &b)
{
    const QLineF line(a, b);
    const QPointF dir = (b - a) / line.length();
    const QPointF normal(-dir.y(), dir.x());
    p.setPen(outlinePen(kOutline * 0.7, kRed));
    // Stops 10 units short of either point. The heads are 16 long, so they cover the round caps
    // and the tips stay sharp.
    p.drawLine(a + dir * 10, b - dir * 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF{a, a + dir * 16 + normal * 8, a + dir * 16 - normal * 8});
    p.drawPolygon(QPolygonF{b, b - dir * 16 + normal * 8, b - dir * 16 - normal * 8});
}

void drawPageSetup(QPainter &p)
{
    // Moved to the right and down to leave a strip at the top and left for the two dimension
    // lines.
    const QRectF paper(22, 26, 100, 96);
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(paper);
    p.setPen(outlinePen(kOutline * 0.5, kDarkBlue));
    p.setBrush(Qt::NoBrush);
    const QRectF border = paper.adjusted(9, 9, -9, -9);
    p.drawRect(border);
    // Placed from the lower right corner of the border, so it stays in that corner if the paper or
    // the margin changes.
    const QRectF block(border.right() - 44, border.bottom() - 28, 44, 28);
    p.setBrush(kLightBlue);
    p.drawRect(block);
    p.drawLine(QPointF(block.left(), block.center().y()), QPointF(block.right(), block.center().y()));
    p.drawLine(QPointF(block.center().x(), block.center().y()), QPointF(block.center().x(), block.bottom()));
    // Dimension lines along two sides: the paper size is what this dialog sets.
    dimensionLine(p, QPointF(22, 10), QPointF(122, 10));
    dimensionLine(p, QPointF(8, 26), QPointF(8, 122));
}

void drawXSectionSetting(QPainter &p)
{
    sectionOnGrid(p, QRectF(6, 10, 116, 92), 7, 6);
    pencil(p, QPointF(62, 110), 30, 70, 22);
}

void drawSectionLayout(QPainter &p)
{
    const QRectF paper(4, 12, 120, 104);
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(paper);
    // Columns begin at 11 and 67 and rows at 19 and 66, so the last section ends at (117, 104),
    // inside the paper's 124 by 116.
    const double w = 50, h = 38;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            sectionOnGrid(p, QRectF(11 + col * (w + 6), 19 + row * (h + 9), w, h), 5, 3);
}

void drawSectionViewer(QPainter &p)
{
    const QRectF window(6, 10, 116, 108);
    p.setPen(outlinePen());
    p.setBrush(kBlue);
    p.drawRoundedRect(window, 8, 8);
    // Begins at 34, which leaves 24 units of the blue window visible as a title bar for the two
    // dots.
    sectionOnGrid(p, QRectF(14, 34, 100, 76), 7, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(100, 22), 5, 5);
    p.drawEllipse(QPointF(84, 22), 5, 5);
}

void drawAutocad(QPainter &p)
{
    sheet(p, QRectF(16, 4, 92, 120), 24);
    p.setPen(outlinePen(kOutline * 0.7, kBlue));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(48, 44), 18, 18);
    p.drawLine(QPointF(28, 64), QPointF(86, 64));
    p.drawLine(QPointF(48, 20), QPointF(48, 64));
    p.drawLine(QPointF(48, 44), QPointF(88, 32));
    p.setPen(outlinePen());
    p.setBrush(kRed);
    // Wider than the sheet on both sides and painted after the drawing lines, so the label stays
    // readable in front of them.
    const QRectF band(4, 74, 120, 42);
    p.drawRoundedRect(band, 8, 8);
    drawText(p, QStringLiteral("DXF"), band, 32, true, Qt::white);
}

void drawWorkbook(QPainter &p)
{
    const QRectF r(8, 6, 96, 116);
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 22));
    grid(p, QRectF(r.left(), r.top() + 22, r.width(), r.height() - 22), 3, 5, 3.5, kGrey);
    // The header fill and the grid lines have covered the inner half of the outline, so the frame
    // is drawn once more without a fill.
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    // A drop of water: the workbook of the irrigation department.
    QPainterPath drop;
    const QPointF c(94, 94);
    // Starts at the tip, 40 above c, and curves out to the right end of the circle at (120, 102).
    drop.moveTo(c.x(), c.y() - 40);
    drop.cubicTo(c.x() + 8, c.y() - 22, c.x() + 26, c.y() - 10, c.x() + 26, c.y() + 8);
    // The negative sweep runs clockwise through the bottom to the left end. The arc starts exactly
    // where the curve ended, so no connecting line is added, and the next curve mirrors the first
    // back to the tip.
    drop.arcTo(QRectF(c.x() - 26, c.y() - 18, 52, 52), 0, -180);
    drop.cubicTo(c.x() - 26, c.y() - 10, c.x() - 8, c.y() - 22, c.x(), c.y() - 40);
    p.setBrush(kBlue);
    p.drawPath(drop);
    p.setPen(outlinePen(5, QColor(255, 255, 255, 210)));
    // From 190 to 250 degrees: a highlight inside the lower left of the drop.
    p.drawArc(QRectF(c.x() - 16, c.y() - 8, 32, 32), 190 * 16, 60 * 16);
}

void drawUndo(QPainter &p)
{
    QPainterPath path;
    path.moveTo(28, 42);
    path.lineTo(70, 42);
    // Starts at the top of the circle, where the line has just arrived, and turns clockwise
    // through the right side to the bottom. The last line then leads back to the left.
    path.arcTo(QRectF(40, 42, 60, 60), 90, -180);
    path.lineTo(44, 102);
    strokeTwice(p, path, 16, kBlue);
    p.setPen(outlinePen());
    p.setBrush(kBlue);
    // Painted after the stroke, so the head covers its start at x = 28 and the cap there.
    p.drawPolygon(QPolygonF{QPointF(4, 42), QPointF(34, 14), QPointF(34, 70)});
}

void drawRedo(QPainter &p)
{
    // Mirrors the undo picture: x becomes 128 - x, so the arrow tip at 4 lands at 124. The shift
    // is needed because flipping alone would move the drawing off the image.
    p.translate(128, 0);
    p.scale(-1, 1);
    drawUndo(p);
}

void drawCut(QPainter &p)
{
    const QPointF pivot(64, 58);
    const QColor steel(188, 198, 206);
    const QPointF rings[2] = {QPointF(38, 96), QPointF(90, 96)};
    // Listed crosswise to the rings: the left ring belongs to the blade that ends at the upper
    // right, so the halves cross at the pivot.
    const QPointF tips[2] = {QPointF(92, 6), QPointF(36, 6)};
    // Separate loops for arms, rings and blades keep the layers apart. A single loop would put the
    // second arm over the first ring and blade.
    for (int side = 0; side < 2; ++side) {
        QPainterPath arm;
        arm.moveTo(pivot);
        arm.lineTo(rings[side]);
        strokeTwice(p, arm, 11, kRed, Qt::RoundCap);
    }
    for (int side = 0; side < 2; ++side) {
        QPainterPath ring;
        ring.addEllipse(rings[side], 16, 16);
        strokeTwice(p, ring, 10, kRed);
    }
    for (int side = 0; side < 2; ++side) {
        const QLineF spine(tips[side], pivot);
        const QPointF dir = (pivot - tips[side]) / spine.length();
        const QPointF normal(-dir.y(), dir.x());
        QPolygonF blade;
        // A narrow kite: the tip, a shoulder 8 units to each side of the pivot and an end 12 units
        // beyond it, which covers the start of the arms.
        blade << tips[side] << pivot + normal * 8 << pivot + dir * 12 << pivot - normal * 8;
        p.setPen(outlinePen(kOutline * 0.8));
        p.setBrush(steel);
        p.drawPolygon(blade);
    }
    p.setPen(outlinePen(kOutline * 0.6));
    p.setBrush(kGrey);
    p.drawEllipse(pivot, 6, 6);
}

void drawCopy(QPainter &p)
{
    // The tinted sheet is the one behind; the second covers its lower right part and alone gets
    // text lines.
    sheet(p, QRectF(8, 6, 72, 90), 20, QColor(226, 236, 246));
    sheet(p, QRectF(46, 32, 74, 90), 20);
    textLines(p, QRectF(58, 62, 48, 46), 4, 5, kBlue);
}

void drawPaste(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(kBrown);
    p.drawRoundedRect(QRectF(10, 16, 92, 106), 8, 8);
    // The board's outline pen is still set here and serves for the clip too.
    p.setBrush(kLightGrey);
    p.drawRoundedRect(QRectF(34, 6, 44, 22), 5, 5);
    sheet(p, QRectF(52, 42, 70, 80), 20);
    textLines(p, QRectF(62, 70, 46, 38), 4, 5, kBlue);
}

// The dark rectangle is the doorway and the brown shape the open leaf. Its free edge runs from 22
// to 114 while the hinge side runs from 8 to 120, which makes it look turned. The arrow comes
// last, to pass in front of both.
void drawExit(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(QColor(70, 52, 40));
    p.drawRect(QRectF(18, 8, 66, 112));
    QPolygonF door;
    door << QPointF(18, 8) << QPointF(58, 22) << QPointF(58, 114) << QPointF(18, 120);
    p.setBrush(kBrown);
    p.drawPolygon(door);
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(49, 70), 5, 5);
    arrow(p, QPointF(56, 66), QPointF(124, 66), 20, 30, 52, kGreen);
}

void drawInfo(QPainter &p)
{
    roundBadge(p, QPointF(64, 64), 56, kBlue);
    // Without outlines the four white shapes merge into one letter; a pen would show the seams
    // between them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(64, 36), 10, 10);
    p.drawRoundedRect(QRectF(54, 54, 20, 50), 4, 4);
    p.drawRect(QRectF(46, 54, 18, 10));
    p.drawRect(QRectF(46, 96, 36, 10));
}

void drawPlus(QPainter &p)
{
    roundBadge(p, QPointF(64, 64), 56, kGreen);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Both bars are 68 by 22 and centred on the badge at (64, 64), so they form an even cross.
    p.drawRoundedRect(QRectF(30, 53, 68, 22), 4, 4);
    p.drawRoundedRect(QRectF(53, 30, 22, 68), 4, 4);
}

void drawMinus(QPainter &p)
{
    roundBadge(p, QPointF(64, 64), 56, kRed);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(28, 53, 72, 22), 4, 4);
}

void drawNext(QPainter &p)
{
    // The four direction pictures share the same shaft and head sizes and differ only in end
    // points and colour. Here the length is 114 and the head takes 54, leaving a shaft of 60.
    arrow(p, QPointF(8, 64), QPointF(122, 64), 38, 54, 104, kBlue);
}

void drawPrevious(QPainter &p)
{
    arrow(p, QPointF(120, 64), QPointF(6, 64), 38, 54, 104, kBlue);
}

void drawUp(QPainter &p)
{
    arrow(p, QPointF(64, 122), QPointF(64, 6), 38, 54, 104, kGreen);
}

void drawDown(QPainter &p)
{
    arrow(p, QPointF(64, 6), QPointF(64, 122), 38, 54, 104, kGreen);
}

// The bars are centred on the lens at (52, 52) and 44 long, well within its diameter of 76. The
// sign has to follow the magnifier, whose lens is filled.
void zoomSign(QPainter &p, bool plus)
{
    magnifier(p, QPointF(52, 52), 38);
    p.setPen(Qt::NoPen);
    p.setBrush(plus ? kGreen : kRed);
    p.drawRoundedRect(QRectF(30, 46, 44, 12), 3, 3);
    if (plus)
        p.drawRoundedRect(QRectF(46, 30, 12, 44), 3, 3);
}

void drawZoomIn(QPainter &p)
{
    zoomSign(p, true);
}

void drawZoomOut(QPainter &p)
{
    zoomSign(p, false);
}

void drawZoomExtent(QPainter &p)
{
    QPen bracket = outlinePen(10, kBlue);
    // Square caps and mitred joins replace the round ones of the shared pen, to give the brackets
    // hard corners.
    bracket.setCapStyle(Qt::SquareCap);
    bracket.setJoinStyle(Qt::MiterJoin);
    p.setPen(bracket);
    p.setBrush(Qt::NoBrush);
    // The brackets begin at a, have arms up to b and end at e. The term e - b + a mirrors b: 120 -
    // 36 + 8 = 92, so the arms are 28 long at every corner.
    const double a = 8, b = 36, e = 120;
    p.drawPolyline(QPolygonF{QPointF(a, b), QPointF(a, a), QPointF(b, a)});
    p.drawPolyline(QPolygonF{QPointF(e - b + a, a), QPointF(e, a), QPointF(e, b)});
    p.drawPolyline(QPolygonF{QPointF(a, e - b + a), QPointF(a, e), QPointF(b, e)});
    p.drawPolyline(QPolygonF{QPointF(e - b + a, e), QPointF(e, e), QPointF(e, e - b + a)});
    magnifier(p, QPointF(54, 54), 26);
    p.setPen(outlinePen(kOutline * 0.7, kDarkBlue));
    // Stays unfilled because magnifier() ends with the brush switched off. It is centred on the
    // lens at (54, 54).
    p.drawRect(QRectF(42, 44, 24, 20));
}

void drawXyCopy(QPainter &p)
{
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    const QRectF table(50, 44, 72, 78);
    p.drawRect(table);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightBlue);
    p.drawRect(QRectF(table.left(), table.top(), table.width(), 18));
    grid(p, QRectF(table.left(), table.top() + 18, table.width(), table.height() - 18), 2, 4, 3.5, kGrey);
    // The header fill and grid have painted over the inner half of the outline, so it is drawn
    // again.
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(table);
    drawText(p, QStringLiteral("XY"), QRectF(4, 4, 62, 40), 42, true, kDarkBlue);
    // Runs from below the letters into the table and is painted last, so it lies over the table's
    // edge.
    arrow(p, QPointF(22, 54), QPointF(70, 102), 16, 28, 42, kGreen);
}

} // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Each entry gives the name, the sizes and the draw function in that order. The last one asks for
// 64 only, the others for all four sizes.
const QList<Family> &all()
{
    static const QList<Family> families{
        {QStringLiteral("autocad"), kAllSizes, drawAutocad},
        {QStringLiteral("copy"), kAllSizes, drawCopy},
        {QStringLiteral("cut"), kAllSizes, drawCut},
        {QStringLiteral("down"), kAllSizes, drawDown},
        {QStringLiteral("edittitleblock"), kAllSizes, drawEditTitleBlock},
        {QStringLiteral("exit"), kAllSizes, drawExit},
        {QStringLiteral("filenew"), kAllSizes, drawFileNew},
        {QStringLiteral("fileopen"), kAllSizes, drawFileOpen},
        {QStringLiteral("filesave"), kAllSizes, drawFileSave},
        {QStringLiteral("filesaveas"), kAllSizes, drawFileSaveAs},
        {QStringLiteral("import"), kAllSizes, drawImport},
        {QStringLiteral("info"), kAllSizes, drawInfo},
        {QStringLiteral("minus"), kAllSizes, drawMinus},
        {QStringLiteral("next"), kAllSizes, drawNext},
        {QStringLiteral("pagesetup"), kAllSizes, drawPageSetup},
        {QStringLiteral("paste"), kAllSizes, drawPaste},
        {QStringLiteral("dozuzozod"), kAllSizes, drawWorkbook},
        {QStringLiteral("plus"), kAllSizes, drawPlus},
        {QStringLiteral("previous"), kAllSizes, drawPrevious},
        {QStringLiteral("redo"), kAllSizes, drawRedo},
        {QStringLiteral("sectionlayout"), kAllSizes, drawSectionLayout},
        {QStringLiteral("sectionviewer"), kAllSizes, drawSectionViewer},
        {QStringLiteral("undo"), kAllSizes, drawUndo},
        {QStringLiteral("up"), kAllSizes, drawUp},
        {QStringLiteral("xsection-setting"), kAllSizes, drawXSectionSetting},
        {QStringLiteral("zoom-extent"), kAllSizes, drawZoomExtent},
        {QStringLiteral("zoom-in"), kAllSizes, drawZoomIn},
        {QStringLiteral("zoom-out"), kAllSizes, drawZoomOut},
        {QStringLiteral("xycopy2xs"), {64}, drawXyCopy},
    };
    return families;
}

// Returns a square image of the given number of pixels. A draw function sees the same 128 units at
// any size: at 32 the scale is 0.25, so an outline of 6 units becomes 1.5 pixels wide.
QImage render(const Family &family, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background has to be cleared before anything is
    // blended onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 128.0, size / 128.0);
    family.draw(p);
    // Painting has to be finished before the pixels are converted below.
    p.end();
    // Painting uses premultiplied alpha, which suits Qt's blending; the result is handed out with
    // plain alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace iconfamilies
