#include "viewer/sectiontextitem.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTextDocument>

SectionTextItem::SectionTextItem(const QString &text, const QFont &font, const QColor &color)
    : m_text(text), m_font(font), m_color(color)
{
    m_bound = QRectF(QPointF(0, 0), layoutDocument(m_text, m_font).size());
}

QTextDocument &SectionTextItem::layoutDocument(const QString &text, const QFont &font)
{
    // Owned by the application, so it goes before the font system does.
    static QPointer<QTextDocument> document;
    if (!document)
        document = new QTextDocument(QCoreApplication::instance());
    if (document->defaultFont() != font)
        document->setDefaultFont(font);
    document->setPlainText(text);
    return *document;
}

QRectF SectionTextItem::boundingRect() const
{
    return m_bound;
}

void SectionTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QTextDocument &document = layoutDocument(m_text, m_font);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color);
    context.clip = m_bound;
    painter->save();
    painter->setClipRect(m_bound, Qt::IntersectClip);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}
