#pragma once

#include "dxfgroupreader.h"

#include "export/sheetplacement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRectF>
#include <QSet>
#include <QSizeF>

#include <algorithm>

// Where the sections of a written drawing stand, read back from the file: each
// section's ground line, and the layout cells those lines fall in.
namespace drawnsections {

// The box [x, y] of each ground line, as our own reader reads the drawing.
inline QList<QRectF> groundLineBoxes(const QList<DxfRecord> &entities)
{
    QList<QRectF> boxes;
    for (const DxfRecord &e : entities) {
        if (e.type != QLatin1String("LWPOLYLINE") || e.value(8) != QLatin1String("GroundLine") || !e.has(10))
            continue;
        double left = e.real(10), right = left, bottom = e.real(20), top = bottom;
        for (int i = 1; i < e.count(10); ++i) {
            left = std::min(left, e.real(10, i));
            right = std::max(right, e.real(10, i));
            bottom = std::min(bottom, e.real(20, i));
            top = std::max(top, e.real(20, i));
        }
        boxes.append(QRectF(QPointF(left, bottom), QPointF(right, top)));
    }
    return boxes;
}

// The same boxes as the independent reader (dxfaudit.py) printed them.
inline QList<QRectF> groundLineBoxes(const QJsonObject &audit)
{
    QList<QRectF> boxes;
    for (const QJsonValue &value : audit.value(QStringLiteral("groundboxes")).toArray()) {
        const QJsonArray b = value.toArray();
        boxes.append(QRectF(QPointF(b[0].toDouble(), b[1].toDouble()), QPointF(b[2].toDouble(), b[3].toDouble())));
    }
    return boxes;
}

// The cell (layout column, layout row from the top) that holds a paper point (mm).
inline QPoint cellOf(const QPointF &point, const SectionLayoutInput &input)
{
    const double titleHeight = input.titlesize.height();
    const double cellWidth = input.papersize.width() / input.cols;
    const double cellHeight = (input.papersize.height() - titleHeight) / input.rows;
    return QPoint(int(point.x() / cellWidth), input.rows - 1 - int((point.y() - titleHeight) / cellHeight));
}

inline bool onPaper(const QRectF &box, const QSizeF &paper)
{
    return box.left() >= 0 && box.top() >= 0 && box.right() <= paper.width() && box.bottom() <= paper.height();
}

// How many of the boxes lie on the paper, and the distinct cells they stand in.
struct Cells
{
    int onPaper = 0;
    QSet<QPair<int, int>> cells;
};

inline Cells cellsOf(const QList<QRectF> &boxes, const SectionLayoutInput &input)
{
    Cells result;
    for (const QRectF &box : boxes) {
        if (!onPaper(box, input.papersize))
            continue;
        ++result.onPaper;
        const QPoint cell = cellOf(box.center(), input);
        result.cells.insert({cell.x(), cell.y()});
    }
    return result;
}

} // namespace drawnsections
