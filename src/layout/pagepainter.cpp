#include "layout/pagepainter.h"

#include "common/paper.h"
#include "common/resources.h"

#include <QLineF>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>
#include <vector>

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
    drawLines(painter, area);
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

namespace {

// The centre of the pixel that holds a point: a 1-pixel line through pixel centres
// is drawn crisp, and lines that land on the same pixels become the same line.
QPointF pixelCentre(const QPointF &p)
{
    return QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5);
}

struct MappedLine
{
    QLineF line;
    int color = 0;
    bool axisAligned = false; // horizontal or vertical through pixel centres: crisp
    bool keyed = false;       // cut to the area and compared with later lines
};

// A horizontal or vertical line cut to the bounds; false when nothing of it is inside.
bool clipAxisAligned(QLineF &line, const QRectF &bounds)
{
    auto clampX = [&](double x) { return std::clamp(x, bounds.left(), bounds.right()); };
    auto clampY = [&](double y) { return std::clamp(y, bounds.top(), bounds.bottom()); };
    if (line.y1() == line.y2()) {
        if (line.y1() < bounds.top() || line.y1() > bounds.bottom()
            || std::max(line.x1(), line.x2()) < bounds.left() || std::min(line.x1(), line.x2()) > bounds.right())
            return false;
    } else if (line.x1() < bounds.left() || line.x1() > bounds.right()
               || std::max(line.y1(), line.y2()) < bounds.top()
               || std::min(line.y1(), line.y2()) > bounds.bottom()) {
        return false;
    }
    line = QLineF(pixelCentre(QPointF(clampX(line.x1()), clampY(line.y1()))),
                  pixelCentre(QPointF(clampX(line.x2()), clampY(line.y2()))));
    return true;
}

// The pixels of a crisp axis-aligned line, whichever way it was drawn.
quint64 pixelKey(const QLineF &line)
{
    int x1 = int(std::floor(line.x1())), y1 = int(std::floor(line.y1()));
    int x2 = int(std::floor(line.x2())), y2 = int(std::floor(line.y2()));
    if (std::tie(x2, y2) < std::tie(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    auto field = [](int v) { return quint64(quint16(v + 0x4000)); };
    return field(x1) << 48 | field(y1) << 32 | field(x2) << 16 | field(y2);
}

} // namespace

void PagePainter::drawLines(QPainter *painter, const QRect &area) const
{
    // Title-block lines, then section lines over them. All lines are mapped to pixel
    // centres; a horizontal or vertical line is then cut to the painted area, and
    // one that a later line paints over pixel for pixel is left out: at the largest
    // grids a sheet holds 142,000 lines, mostly of a few pixels' spacing, and the
    // picture is the same without the hidden ones.
    const QRectF bounds = QRectF(area).adjusted(-2, -2, 2, 2);
    const bool keyable = bounds.left() > -0x4000 && bounds.top() > -0x4000 && bounds.right() < 0x4000
                         && bounds.bottom() < 0x4000;
    std::vector<MappedLine> mapped;
    mapped.reserve(size_t(m_tblineents.size() + m_seclineents.size()));
    for (const QList<ACadLineEntity> *list : {&m_tblineents, &m_seclineents}) {
        for (const ACadLineEntity &line : *list) {
            if (!line.startinsert || !line.endinsert || !mapAcadColorToSysColor(line.entitycolor))
                continue;
            MappedLine m;
            m.line = QLineF(pixelCentre(toPicture(*line.startinsert)), pixelCentre(toPicture(*line.endinsert)));
            m.color = line.entitycolor;
            m.axisAligned = m.line.x1() == m.line.x2() || m.line.y1() == m.line.y2();
            m.keyed = keyable && m.axisAligned;
            if (m.keyed && !clipAxisAligned(m.line, bounds))
                continue;
            mapped.push_back(m);
        }
    }

    std::vector<bool> hidden(mapped.size(), false);
    std::unordered_set<quint64> later;
    later.reserve(mapped.size());
    for (size_t i = mapped.size(); i-- > 0;) {
        if (mapped[i].keyed && !later.insert(pixelKey(mapped[i].line)).second)
            hidden[i] = true;
    }

    // Neighbouring lines of one colour go to the painter together, in list order. A
    // crisp line looks the same without antialiasing, which costs three times as much.
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    QVarLengthArray<QLineF, 512> run;
    int runColor = 0;
    bool runCrisp = false;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        painter->setRenderHint(QPainter::Antialiasing, antialiased && !runCrisp);
        painter->setPen(QPen(QBrush(*mapAcadColorToSysColor(runColor)), 1, Qt::SolidLine));
        painter->drawLines(run.constData(), int(run.size()));
        run.clear();
    };
    for (size_t i = 0; i < mapped.size(); ++i) {
        if (hidden[i])
            continue;
        if (mapped[i].color != runColor || mapped[i].axisAligned != runCrisp)
            flush();
        runColor = mapped[i].color;
        runCrisp = mapped[i].axisAligned;
        run.append(mapped[i].line);
    }
    flush();
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}
