#include "viewer/sectiontextitem.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The text document's margin around its text, in pixels (QTextDocument::documentMargin).
constexpr qreal DocumentMargin = 4.0;
// The widest line QTextLine takes; a document without a text width lays out at it.
constexpr qreal UnboundedWidth = 8388607.0;

// Characters that make a text document lay a text out otherwise than one line of it:
// paragraph and line breaks, tabs and the other controls, and the document's own marks.
bool needsDocument(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029 || u == 0xfdd0 || u == 0xfdd1 ||
            u == QChar::ObjectReplacementCharacter)
            return true;
    }
    return false;
}

} // namespace

SectionTextItem::SectionTextItem(const QString &text, const QFont &font, const QColor &color)
    : m_text(text), m_font(font), m_color(color)
{
    m_bound = QRectF(QPointF(0, 0), measure(m_text, m_font));
}

QSizeF SectionTextItem::measure(const QString &text, const QFont &font)
{
    if (needsDocument(text))
        return layoutDocument(text, font).size();
    // The size the document gives a single line of plain text, without building the
    // document: its one unwrapped line, leading included, inside the document margin.
    // A scene has hundreds of labels, and a document spends most of its time on
    // setting up and clearing its blocks, frames and formats.
    QTextLayout layout(text, font);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    line.setLineWidth(UnboundedWidth);
    const QSizeF size(line.naturalTextWidth() + 2 * DocumentMargin, line.height() + 2 * DocumentMargin);
    layout.endLayout();
    return size;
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
