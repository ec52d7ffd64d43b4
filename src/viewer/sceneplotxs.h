#pragma once

#include "drawing/dcentities.h"

#include <QFont>
#include <QGraphicsScene>
#include <QPointF>
#include <QSizeF>

#include <map>
#include <tuple>

class QRectF;

// The graphics scene of one drawn section: every entity of the section's list (paper
// millimetres, y up) becomes one item in picture coordinates (y down).
class scenePlotXS : public QGraphicsScene
{
    Q_OBJECT
public:
    // Takes the screen ratio from computeRatio() for its first scene rectangle.
    explicit scenePlotXS(QObject *parent = nullptr);

    // Sets picture_size to four times the scene rectangle, then adds one item per
    // "Line", "PolylinePath", "Polygon", "Text" and "PolygonPath" entity in list order;
    // null entries and other tags add nothing. A null list adds nothing.
    void addEntities(const std::shared_ptr<DCEntityList> &dcents);

    QSizeF get_margin() const { return m_margin; }
    void set_margin(const QSizeF &value) { m_margin = value; }
    QSizeF get_paper_size() const { return m_paper_size; }
    void set_paper_size(const QSizeF &value) { m_paper_size = value; }
    QSizeF get_picture_size() const { return m_picture_size; }
    void set_picture_size(const QSizeF &value) { m_picture_size = value; }

    static const QColor BackgroundColor;

private:
    QPointF toPicture(const PaperPoint &point) const;
    // The vertexes in picture coordinates, joined by straight lines.
    QPainterPath picturePath(const PaperPointList &vertexes) const;
    void addLine(const LineDCEntity &entity);
    void addPolylinePath(const PolylinePathDCEntity &entity);
    void addPolygon(const PolylineDCEntity &entity);
    void addText(const TextDCEntity &entity);
    void addPolygonPath(const PolygonPathDCEntity &entity);

    // The label font of a text entity's weight, size (points) and stretch.
    const QFont &labelFont(int weight, int size, int stretch);
    static QFont createFont(const QString &facename, QFont::Style style, int weight, int size, int stretch);
    static QPointF setTextPosRotatedText(const QRectF &txtbound, const QPointF &txtpos, double rotang, int halign,
                                         int valign);

    QSizeF m_margin{24, 24};
    QSizeF m_paper_size{817, 570};
    QSizeF m_picture_size{1200, 600};
    std::map<std::tuple<int, int, int>, QFont> m_labelFonts;
};
