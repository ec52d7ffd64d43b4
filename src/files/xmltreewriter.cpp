#include "files/xmltreewriter.h"

#include "files/xmlelement.h"

#include "base/numtext.h"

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

// The ASCII characters written as they are in every context.
constexpr std::array<bool, 128> PlainAscii = [] {
    std::array<bool, 128> plain{};
    for (char16_t c = 0x20; c < 0x80; ++c)
        plain[c] = c != '<' && c != '>' && c != '&' && c != '"';
    return plain;
}();

// The most bytes one UTF-16 unit becomes: "&quot;".
constexpr qsizetype MaxBytesPerUnit = 6;

} // namespace

XmlTreeWriter::XmlTreeWriter(qsizetype expectedSize)
{
    // Reserved first: resize() alone would round the block up to a power of two.
    const qsizetype size = std::max<qsizetype>(expectedSize, 64);
    m_bytes.reserve(size);
    m_bytes.resize(size);
    m_at = m_bytes.data();
    m_end = m_at + m_bytes.size();
}

void XmlTreeWriter::write(const XmlElement &element)
{
    if (element.isComment()) {
        comment(element.text().value_or(QString()));
        return;
    }
    startElement(element);
    endElement(element.name());
}

void XmlTreeWriter::startElement(const XmlElement &element)
{
    startElement(element.name());
    for (const auto &[name, value] : element.attributes())
        attribute(name, value);
    if (element.text())
        text(*element.text());
    for (qsizetype i = 0; i < element.childCount(); ++i)
        write(element.child(i));
}

QByteArray XmlTreeWriter::finish(QByteArrayView tail)
{
    if (!tail.isEmpty()) {
        makeRoom(tail.size());
        std::memcpy(m_at, tail.data(), size_t(tail.size()));
        m_at += tail.size();
    }
    // A smaller size keeps the block: no copy.
    m_bytes.resize(written());
    m_at = m_end = nullptr;
    return std::move(m_bytes);
}

void XmlTreeWriter::grow(qsizetype bytes)
{
    const qsizetype used = written();
    m_bytes.resize(std::max(2 * m_bytes.size(), used + bytes));
    m_at = m_bytes.data() + used;
    m_end = m_bytes.data() + m_bytes.size();
}

template<qsizetype N>
void XmlTreeWriter::put(const char (&text)[N])
{
    std::memcpy(m_at, text, N - 1);
    m_at += N - 1;
}

// Closes a pending start tag; answers whether text came just before.
bool XmlTreeWriter::finishStartElement(bool contents)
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
void XmlTreeWriter::indent(int level)
{
    makeRoom(1 + 2 * qsizetype(level));
    if (written() > 0)
        put('\n');
    std::memset(m_at, ' ', size_t(2 * level));
    m_at += 2 * level;
}

template<typename Name>
void XmlTreeWriter::openTag(Name name)
{
    if (!finishStartElement(false))
        indent(m_depth);
    ++m_depth;
    makeRoom(1);
    put('<');
    appendName(name);
    m_inStartElement = true;
}

template<typename Name>
void XmlTreeWriter::closeTag(Name name)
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

// The blank, the name and the opening quote.
template<typename Name>
void XmlTreeWriter::attributeName(Name name)
{
    makeRoom(1);
    put(' ');
    appendName(name);
    makeRoom(2);
    put("=\"");
}

void XmlTreeWriter::startElement(QStringView name) { openTag(name); }
void XmlTreeWriter::startElement(QLatin1String name) { openTag(name); }
void XmlTreeWriter::endElement(QStringView name) { closeTag(name); }
void XmlTreeWriter::endElement(QLatin1String name) { closeTag(name); }

void XmlTreeWriter::attribute(QStringView name, QStringView value)
{
    attributeName(name);
    appendChecked(value, Escape::Attribute);
    makeRoom(1);
    put('"');
}

void XmlTreeWriter::attribute(QLatin1String name, QStringView value)
{
    attributeName(name);
    appendChecked(value, Escape::Attribute);
    makeRoom(1);
    put('"');
}

// A number's text is plain ASCII: nothing to escape or leave out.
void XmlTreeWriter::attribute(QLatin1String name, double value)
{
    attributeName(name);
    makeRoom(numtext::ReprLongestChars + 1);
    appendNumber(value);
    put('"');
}

// A text that loses every character to the check writes nothing: the element
// stays empty ("<a/>").
void XmlTreeWriter::text(QStringView text)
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

void XmlTreeWriter::text(double value)
{
    makeRoom(1 + numtext::ReprLongestChars);
    if (m_inStartElement)
        put('>');
    appendNumber(value);
    m_inStartElement = false;
    m_wroteSomething = true;
}

void XmlTreeWriter::text(std::int64_t value)
{
    makeRoom(1 + numtext::IntegerMaxChars);
    if (m_inStartElement)
        put('>');
    m_at = numtext::integerAscii(value, m_at);
    m_inStartElement = false;
    m_wroteSomething = true;
}

void XmlTreeWriter::comment(QStringView text)
{
    if (!finishStartElement(false))
        indent(m_depth);
    makeRoom(4);
    put("<!--");
    appendChecked(text, Escape::None);
    makeRoom(3);
    put("-->");
}

void XmlTreeWriter::appendName(QLatin1String name)
{
    makeRoom(name.size());
    std::memcpy(m_at, name.data(), size_t(name.size()));
    m_at += name.size();
}

// Names are written as given, like the stream writer does.
void XmlTreeWriter::appendName(QStringView name)
{
    const char16_t *chars = name.utf16();
    const qsizetype size = name.size();
    makeRoom(size);
    char *const start = m_at;
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] >= 0x80) {
            m_at = start;
            const QByteArray utf8 = name.toUtf8();
            makeRoom(utf8.size());
            std::memcpy(m_at, utf8.constData(), size_t(utf8.size()));
            m_at += utf8.size();
            return;
        }
        put(char(chars[i]));
    }
}

// Leaves out what XML 1.0 cannot hold (C0 controls but tab, line feed and carriage
// return, lone surrogates, U+FFFE, U+FFFF) and escapes the rest as the stream writer
// does: a carriage return in text is written as a reference, since a raw one would
// come back as a line feed; blanks in attribute values likewise.
void XmlTreeWriter::appendChecked(QStringView text, Escape escape)
{
    const char16_t *chars = text.utf16();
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

// The caller made room for numtext::ReprLongestChars.
void XmlTreeWriter::appendNumber(double value)
{
    m_at = numtext::reprAscii(value, m_at);
}

void XmlTreeWriter::putUtf8(char32_t c)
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

qsizetype XmlTreeWriter::sizeBound(const XmlElement &element, int depth)
{
    // A line break and the indent before the tag and before the end tag.
    qsizetype size = 2 * (1 + 2 * qsizetype(depth));
    if (element.isComment())
        return size + 7 + MaxBytesPerUnit * element.text().value_or(QString()).size();
    size += 5 + 2 * 3 * element.name().size();
    for (const auto &[name, value] : element.attributes())
        size += 4 + 3 * name.size() + MaxBytesPerUnit * value.size();
    if (element.text())
        size += MaxBytesPerUnit * element.text()->size();
    for (qsizetype i = 0; i < element.childCount(); ++i)
        size += sizeBound(element.child(i), depth + 1);
    return size;
}
