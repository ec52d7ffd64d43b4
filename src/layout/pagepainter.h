#pragma once

#include "titleblock/acadlineentity.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPen>
#include <QSize>
#include <QSizeF>
#include <optional>

class QPaintEvent;
class QPainter;
class QRect;

// Paints the page preview: a dark background, the white sheet with its printable
// frame, then the title-block lines and the section lines in the screen colours of
// their AutoCAD colour numbers, all mapped from paper millimetres to the picture with
// one scale that fits the whole sheet. Keeps nothing between paints.
class PagePainter
{
public:
    PagePainter();

    // Draws the whole preview into an active painter; only the event's rectangle is
    // read. The painter's state is the same afterwards.
    void paint(QPainter *painter, QPaintEvent *event);
    void paint(QPainter *painter, const QRect &area);

    // The screen colour of an AutoCAD colour number 1..9; none for any other number
    // (such a line is not drawn).
    static std::optional<QColor> mapAcadColorToSysColor(int cl);

    QSizeF get_margin() const { return m_margin; }
    void set_margin(const QSizeF &value) { m_margin = value; }
    QSizeF get_paper_size() const { return m_paper_size; }
    void set_paper_size(const QSizeF &value) { m_paper_size = value; }
    QSize get_picture_size() const { return m_picture_size; }
    void set_picture_size(const QSize &value) { m_picture_size = value; }
    const QList<ACadLineEntity> &get_tblineents() const { return m_tblineents; }
    void set_tblineents(const QList<ACadLineEntity> &value) { m_tblineents = value; }
    const QList<ACadLineEntity> &get_seclineents() const { return m_seclineents; }
    void set_seclineents(const QList<ACadLineEntity> &value) { m_seclineents = value; }

private:
    void drawMargin(QPainter *painter) const;
    void drawLines(QPainter *painter, const QRect &area) const;
    QPointF toPicture(const QPointF &paper) const;

    QBrush background;
    QPen maxPen;
    QPen bdyPen;

    QSizeF m_margin{24, 24};
    QSizeF m_paper_size{817, 570};
    QSize m_picture_size{700, 400};
    QList<ACadLineEntity> m_tblineents;
    QList<ACadLineEntity> m_seclineents;
};
