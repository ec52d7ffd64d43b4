#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

// The shared palette and drawing primitives, so every picture uses the same
// outline, colours and lettering.
namespace drawkit {

inline const QColor kInk(38, 50, 56);
inline const QColor kPaper(252, 252, 247);
inline const QColor kPaperShade(224, 228, 232);
inline const QColor kBlue(52, 120, 200);
inline const QColor kDarkBlue(28, 72, 140);
inline const QColor kLightBlue(150, 196, 240);
inline const QColor kGreen(56, 158, 72);
inline const QColor kRed(208, 58, 48);
inline const QColor kYellow(246, 192, 52);
inline const QColor kOrange(232, 132, 40);
inline const QColor kGrey(150, 160, 168);
inline const QColor kLightGrey(205, 211, 216);
inline const QColor kBrown(150, 98, 56);
inline const QColor kGridGrey(176, 182, 188);

// Icon outlines in the 128-unit design space.
inline constexpr double kOutline = 6.0;

const QString &fontFamily();

QPen outlinePen(double width = kOutline, const QColor &colour = kInk);

// Lettering as filled outlines: independent of hinting, so output stays the same.
QPainterPath textPath(const QString &text, double pixelSize, bool bold);
void drawText(QPainter &p, const QString &text, const QRectF &box, double pixelSize, bool bold,
              const QColor &colour, Qt::Alignment align = Qt::AlignCenter);
// Reads upwards; the anchor is where the text ends, at the top of its column.
void drawTextRotated(QPainter &p, const QString &text, const QPointF &anchor, double pixelSize,
                     bool bold, const QColor &colour);

void sheet(QPainter &p, const QRectF &r, double fold = 24.0, const QColor &fill = kPaper);
void textLines(QPainter &p, const QRectF &r, int count, double width = 5.0,
               const QColor &colour = kGrey);
void arrow(QPainter &p, const QPointF &from, const QPointF &to, double shaft, double headLength,
           double headWidth, const QColor &fill);
void pencil(QPainter &p, const QPointF &tip, double angleDeg, double length, double width);
void magnifier(QPainter &p, const QPointF &centre, double radius);
void grid(QPainter &p, const QRectF &r, int columns, int rows, double width, const QColor &colour);
void roundBadge(QPainter &p, const QPointF &centre, double radius, const QColor &fill);

} // namespace drawkit
