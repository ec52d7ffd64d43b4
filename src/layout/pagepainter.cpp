#include "layout/pagepainter.h"

#include "common/paper.h"
#include "common/resources.h"

#include <QLineF>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

PagePainter::PagePainter()
    : background(QColor(0, 32, 64), Qt::SolidPattern),
      maxPen(QBrush(Qt::white), 2, Qt::SolidLine),
      bdyPen(QBrush(Qt::blue), 1, Qt::SolidLine)
{
}

std::optional<QColor> PagePainter::mapAcadColorToSysColor(int cl)
{
    switch (cl) {
    case acRed: return QColor(Qt::red);
    case acBlue: return QColor(Qt::blue);
    case acYellow: return QColor(Qt::yellow);
    case acCyan: return QColor(Qt::cyan);
    case acWhite: return QColor(Qt::white);
    case acMagenta: return QColor(Qt::magenta);
    case acGreen: return QColor(Qt::green);
    case acDarkGray: return QColor(Qt::darkGray);
    case acGray: return QColor(Qt::gray);
    default: return std::nullopt;
    }
}

void PagePainter::paint(QPainter *painter, QPaintEvent *event)
{
    paint(painter, event->rect());
}

void PagePainter::paint(QPainter *painter, const QRect &area)
{
    painter->save();
    painter->fillRect(area, background);
    drawMargin(painter);
    drawLines(painter, m_tblineents);
    drawLines(painter, m_seclineents);
    painter->restore();
}

QPointF PagePainter::toPicture(const QPointF &paper) const
{
    return transformCoorsPaperToPicture(QSizeF(m_picture_size), m_margin, m_paper_size, paper);
}

void PagePainter::drawMargin(QPainter *painter) const
{
    painter->save();
    const QPointF sheet1 = toPicture(QPointF(-m_margin.width(), -m_margin.height()));
    const QPointF sheet2 = toPicture(QPointF(m_paper_size.width() + m_margin.width(),
                                             m_paper_size.height() + m_margin.height()));
    painter->setBrush(QBrush(QColor(255, 255, 255), Qt::SolidPattern));
    painter->setPen(maxPen);
    painter->drawRect(QRectF(sheet1.x(), sheet1.y(), sheet2.x() - sheet1.x(), sheet2.y() - sheet1.y()));

    const QPointF frame1 = toPicture(QPointF(0, 0));
    const QPointF frame2 = toPicture(QPointF(m_paper_size.width(), m_paper_size.height()));
    painter->setPen(bdyPen);
    painter->drawRect(QRectF(frame1.x(), frame1.y(), frame2.x() - frame1.x(), frame2.y() - frame1.y()));
    painter->restore();
}

void PagePainter::drawLines(QPainter *painter, const QList<ACadLineEntity> &lines) const
{
    // Neighbouring lines of one colour go to the painter together: the order of
    // drawing stays the list's order, with one pen change per run instead of per line.
    QVarLengthArray<QLineF, 512> run;
    int runColor = 0;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        if (const auto color = mapAcadColorToSysColor(runColor)) {
            painter->setPen(QPen(QBrush(*color), 1, Qt::SolidLine));
            painter->drawLines(run.constData(), int(run.size()));
        }
        run.clear();
    };
    for (const ACadLineEntity &line : lines) {
        if (!line.startinsert || !line.endinsert)
            continue;
        if (line.entitycolor != runColor)
            flush();
        runColor = line.entitycolor;
        run.append(QLineF(toPicture(*line.startinsert), toPicture(*line.endinsert)));
    }
    flush();
}
