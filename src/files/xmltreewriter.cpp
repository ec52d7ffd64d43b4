#include "files/xmltreewriter.h"

#include "files/xmlelement.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Writes an element tree as UTF-8 in the very layout of Qt's stream writer with auto
// formatting and an indent of two, so that saved files keep their bytes: a line break
// and indent go before every tag and comment but those that follow text directly. The bytes go through a cursor
// into one buffer, made room for before each piece.
class TreeWriter
{
public:
    TreeWriter(QByteArray &out, qsizetype expectedSize) : m_bytes(out)
    {
        m_bytes.resize(std::max<qsizetype>(expectedSize, 64));
        m_at = m_bytes.data();
        m_end = m_at + m_bytes.size();
    }

    void write(const XmlElement &element)
    {
        if (element.isComment()) {
            comment(element.text().value_or(QString()));
            return;
        }
        startElement(element.name());
        for (const auto &[name, value] : element.attributes())
            attribute(name, value);
        if (element.text())
            text(*element.text());
        for (qsizetype i = 0; i < element.childCount(); ++i)
            write(element.child(i));
        endElement(element.name());
    }

    // Cuts the buffer to what was written.
    void finish() { m_bytes.resize(written()); }

private:
    enum class Escape { None, Text, Attribute };

    // The ASCII characters written as they are in every context.
    static constexpr std::array<bool, 128> PlainAscii = [] {
        std::array<bool, 128> plain{};
        for (char16_t c = 0x20; c < 0x80; ++c)
            plain[c] = c != '<' && c != '>' && c != '&' && c != '"';
        return plain;
    }();

    // The most bytes one UTF-16 unit becomes: "&quot;".
    static constexpr qsizetype MaxBytesPerUnit = 6;

    qsizetype written() const { return m_at - m_bytes.constData(); }

    void makeRoom(qsizetype bytes)
    {
        if (m_end - m_at >= bytes)
            return;
        const qsizetype used = written();
        m_bytes.resize(std::max(2 * m_bytes.size(), used + bytes));
        m_at = m_bytes.data() + used;
        m_end = m_bytes.data() + m_bytes.size();
    }

    void put(char c) { *m_at++ = c; }
    template<qsizetype N>
    void put(const char (&text)[N])
    {
        std::memcpy(m_at, text, N - 1);
        m_at += N - 1;
    }

    // Closes a pending start tag; answers whether text came just before.
    bool finishStartElement(bool contents)
    {
        const bool hadSomethingWritten = m_wroteSomething;
        m_wroteSomething = contents;
        if (m_inStartElement) {
            makeRoom(1);
            put('>');
            m_inStartElement = false;
        }
        return hadSomethingWritten;
    }

    // The file begins with its first element, not with the line break before it.
    void indent(int level)
    {
        makeRoom(1 + 2 * qsizetype(level));
        if (written() > 0)
            put('\n');
        for (int i = 0; i < level; ++i)
            put("  ");
    }

    void startElement(const QString &name)
    {
        if (!finishStartElement(false))
            indent(m_depth);
        ++m_depth;
        makeRoom(1);
        put('<');
        appendName(name);
        m_inStartElement = true;
    }

    void endElement(const QString &name)
    {
        if (m_inStartElement) {
            makeRoom(2);
            put("/>");
            m_inStartElement = false;
            --m_depth;
            return;
        }
        if (!finishStartElement(false))
            indent(m_depth - 1);
        --m_depth;
        makeRoom(2);
        put("</");
        appendName(name);
        makeRoom(1);
        put('>');
    }

    void attribute(const QString &name, const QString &value)
    {
        makeRoom(1);
        put(' ');
        appendName(name);
        makeRoom(2);
        put("=\"");
        appendChecked(value, Escape::Attribute);
        makeRoom(1);
        put('"');
    }

    // A text that loses every character to the check writes nothing: the element
    // stays empty ("<a/>").
    void text(const QString &text)
    {
        if (text.isEmpty())
            return;
        const qsizetype mark = written();
        if (m_inStartElement) {
            makeRoom(1);
            put('>');
        }
        const qsizetype from = written();
        appendChecked(text, Escape::Text);
        if (written() == from) {
            m_at = m_bytes.data() + mark;
            return;
        }
        m_inStartElement = false;
        m_wroteSomething = true;
    }

    void comment(const QString &text)
    {
        if (!finishStartElement(false))
            indent(m_depth);
        makeRoom(4);
        put("<!--");
        appendChecked(text, Escape::None);
        makeRoom(3);
        put("-->");
    }

    // Names are written as given, like the stream writer does.
    void appendName(const QString &name)
    {
        const char16_t *chars = reinterpret_cast<const char16_t *>(name.constData());
        const qsizetype size = name.size();
        for (qsizetype i = 0; i < size; ++i)
            if (chars[i] >= 0x80) {
                const QByteArray utf8 = name.toUtf8();
                makeRoom(utf8.size());
                std::memcpy(m_at, utf8.constData(), size_t(utf8.size()));
                m_at += utf8.size();
                return;
            }
        makeRoom(size);
        for (qsizetype i = 0; i < size; ++i)
            put(char(chars[i]));
    }

    // Leaves out what XML 1.0 cannot hold (C0 controls but tab, line feed and carriage
    // return, lone surrogates, U+FFFE, U+FFFF) and escapes the rest as the stream writer
    // does: a carriage return in text is written as a reference, since a raw one would
    // come back as a line feed; blanks in attribute values likewise.
    void appendChecked(const QString &text, Escape escape)
    {
        const char16_t *chars = reinterpret_cast<const char16_t *>(text.constData());
        const qsizetype size = text.size();
        makeRoom(MaxBytesPerUnit * size);
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t c = chars[i];
            if (c < 0x80 && PlainAscii[c]) {
                put(char(c));
            } else if (c < 0x80) {
                switch (c) {
                case '<': escape == Escape::None ? put('<') : put("&lt;"); break;
                case '>': escape == Escape::None ? put('>') : put("&gt;"); break;
                case '&': escape == Escape::None ? put('&') : put("&amp;"); break;
                case '"': escape == Escape::None ? put('"') : put("&quot;"); break;
                case '\t': escape == Escape::Attribute ? put("&#9;") : put('\t'); break;
                case '\n': escape == Escape::Attribute ? put("&#10;") : put('\n'); break;
                case '\r': escape == Escape::None ? put('\r') : put("&#13;"); break;
                default: break; // the other C0 controls
                }
            } else if (QChar::isHighSurrogate(c)) {
                if (i + 1 < size && QChar::isLowSurrogate(chars[i + 1])) {
                    putUtf8(QChar::surrogateToUcs4(c, chars[i + 1]));
                    ++i;
                }
            } else if (!QChar::isLowSurrogate(c) && isXmlChar(c)) {
                putUtf8(c);
            }
        }
    }

    void putUtf8(char32_t c)
    {
        if (c < 0x800) {
            put(char(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            put(char(0xE0 | (c >> 12)));
            put(char(0x80 | ((c >> 6) & 0x3F)));
        } else {
            put(char(0xF0 | (c >> 18)));
            put(char(0x80 | ((c >> 12) & 0x3F)));
            put(char(0x80 | ((c >> 6) & 0x3F)));
        }
        put(char(0x80 | (c & 0x3F)));
    }

    QByteArray &m_bytes;
    char *m_at = nullptr;
    char *m_end = nullptr;
    int m_depth = 0;
    bool m_inStartElement = false;
    bool m_wroteSomething = false;
};

// The text's length at one byte a character; Thai text grows the buffer once or twice.
qsizetype estimatedSize(const XmlElement &element, int depth)
{
    qsizetype size = 2 * depth + 1 + 8;
    if (element.isComment())
        return size + element.text().value_or(QString()).size();
    size += 2 * element.name().size() + 2 * depth + 1;
    for (const auto &[name, value] : element.attributes())
        size += name.size() + value.size() + 4;
    if (element.text())
        size += element.text()->size();
    for (qsizetype i = 0; i < element.childCount(); ++i)
        size += estimatedSize(element.child(i), depth + 1);
    return size;
}

} // namespace

QByteArray writeXmlTree(const XmlElement &root)
{
    QByteArray bytes;
    // Slack for the room each piece asks for before it is escaped.
    TreeWriter writer(bytes, estimatedSize(root, 0) + 256);
    writer.write(root);
    writer.finish();
    return bytes;
}
