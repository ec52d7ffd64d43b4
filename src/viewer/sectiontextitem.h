#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

class QTextDocument;

// A plain-text label of the section scene. It measures and draws its text as a
// QGraphicsTextItem of the same text and font does (same bounding rectangle, text set
// in by the document margin), but it keeps no text document of its own: it is measured
// as one text line when it is made (a text with breaks or controls by the shared
// document), and one shared document lays it out when it is painted. A scene holds
// hundreds of labels, and a document per label costs megabytes per section.
class SectionTextItem : public QGraphicsItem
{
public:
    SectionTextItem(const QString &text, const QFont &font, const QColor &color);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    const QString &text() const { return m_text; }
    const QFont &font() const { return m_font; }
    const QColor &color() const { return m_color; }

private:
    // The size of the document that shows the text in the font.
    static QSizeF measure(const QString &text, const QFont &font);
    // The document shared by every label, laid out with the given text and font.
    static QTextDocument &layoutDocument(const QString &text, const QFont &font);

    QString m_text;
    QFont m_font;
    QColor m_color;
    QRectF m_bound;
};
