#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>

class XmlElement;

// Writes XML as UTF-8 in the very layout of Qt's stream writer with auto formatting
// and an indent of two, without a declaration or a final line break, so that saved
// files keep their bytes: a line break and indent go before every tag and comment but
// those that follow text directly. Characters XML 1.0 cannot hold are left out.
//
// Whole trees go through write(); a part too large to be worth a tree (thousands of
// points) can be written piece by piece between them, numbers straight from their
// values. Everything goes into one buffer, sized from the caller's estimate.
class XmlTreeWriter
{
public:
    // `expectedSize` in bytes; the buffer grows past it when needed, at the cost of a
    // copy of what was written.
    explicit XmlTreeWriter(qsizetype expectedSize);

    // The element and everything below it.
    void write(const XmlElement &element);
    // The element's start tag, attributes, text and children, left open for more
    // children; endElement() closes it.
    void startElement(const XmlElement &element);

    // Names are written as given. A QLatin1String name must be plain ASCII: it is
    // copied as it is.
    void startElement(QStringView name);
    void startElement(QLatin1String name);
    void attribute(QStringView name, QStringView value);
    void attribute(QLatin1String name, QStringView value);
    // Python's repr() of the number.
    void attribute(QLatin1String name, double value);
    void text(QStringView text);
    void text(double value);
    void text(std::int64_t value);
    void comment(QStringView text);
    void endElement(QStringView name);
    void endElement(QLatin1String name);

    // The bytes written, with `tail` (a final line break) after them.
    QByteArray finish(QByteArrayView tail = {});

    // At most what write() of the element takes at `depth`, and so what it asks room
    // for: a UTF-16 unit of a name becomes at most three bytes, of a text six
    // ("&quot;").
    static qsizetype sizeBound(const XmlElement &element, int depth = 0);

private:
    enum class Escape { None, Text, Attribute };

    qsizetype written() const { return m_at - m_bytes.constData(); }
    void makeRoom(qsizetype bytes)
    {
        if (m_end - m_at < bytes)
            grow(bytes);
    }
    void grow(qsizetype bytes);
    void put(char c) { *m_at++ = c; }
    template<qsizetype N>
    void put(const char (&text)[N]);
    bool finishStartElement(bool contents);
    void indent(int level);
    template<typename Name>
    void openTag(Name name);
    template<typename Name>
    void closeTag(Name name);
    template<typename Name>
    void attributeName(Name name);
    void appendName(QStringView name);
    void appendName(QLatin1String name);
    void appendChecked(QStringView text, Escape escape);
    void appendNumber(double value);
    void putUtf8(char32_t c);

    QByteArray m_bytes;
    char *m_at = nullptr;
    char *m_end = nullptr;
    int m_depth = 0;
    bool m_inStartElement = false;
    bool m_wroteSomething = false;
};
