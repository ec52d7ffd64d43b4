#include "files/xmlelement.h"

#include "base/errors.h"
#include "base/numtext.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstring>

namespace {

// The element and attribute names of a document, each kept once and shared by every
// element that carries it: a section file repeats a handful of names thousands of times.
class NameTable
{
public:
    QString take(QStringView name)
    {
        for (const QString &known : m_names)
            if (known == name)
                return known;
        QString fresh = name.toString();
        if (m_names.size() < MaxNames)
            m_names.append(fresh);
        return fresh;
    }

private:
    static constexpr qsizetype MaxNames = 64;
    QList<QString> m_names;
};

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Drops the characters XML 1.0 cannot carry: NUL and the other C0 controls but tab,
// line feed and carriage return, lone surrogates, U+FFFE and U+FFFF.
QString xmlSafe(const QString &text)
{
    bool clean = true;
    for (const QChar c : text)
        if (c.isSurrogate() || !isXmlChar(c.unicode())) {
            clean = false;
            break;
        }
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

void writeElement(QXmlStreamWriter &writer, const XmlElement &element)
{
    if (element.isComment()) {
        writer.writeComment(xmlSafe(element.text().value_or(QString())));
        return;
    }
    writer.writeStartElement(element.name());
    for (const auto &[name, value] : element.attributes())
        writer.writeAttribute(name, xmlSafe(value));
    if (element.text() && !element.text()->isEmpty()) {
        // A raw carriage return would come back as a line feed: write it as a reference.
        const QStringList pieces = xmlSafe(*element.text()).split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                writer.writeEntityReference(QStringLiteral("#13"));
            if (!pieces[i].isEmpty())
                writer.writeCharacters(pieces[i]);
        }
    }
    for (qsizetype i = 0; i < element.childCount(); ++i)
        writeElement(writer, element.child(i));
    writer.writeEndElement();
}

[[noreturn]] void refuse(const QXmlStreamReader &reader, const QString &why)
{
    throw DamagedFileError(QStringLiteral("The file is not a readable XML document "
                                            "(line %1, column %2): %3")
                                 .arg(numtext::repr(std::int64_t(reader.lineNumber())),
                                      numtext::repr(std::int64_t(reader.columnNumber())), why));
}

// Qt's reader takes time quadratic in the attributes of one start tag. The section
// files put at most two on an element; a tag with far more is refused by a linear
// scan before parsing. Comments, CDATA, instructions and quoted values may hold any
// characters and are stepped over; declarations and end tags carry no attributes.
void refuseCrowdedStartTags(const QByteArray &bytes)
{
    constexpr int maxAttributes = 64;
    const auto skipPast = [&bytes](qsizetype from, const char *end) {
        const qsizetype at = bytes.indexOf(end, from);
        return at < 0 ? bytes.size() : at + qsizetype(std::strlen(end));
    };
    qsizetype i = 0;
    const qsizetype size = bytes.size();
    while ((i = bytes.indexOf('<', i)) >= 0) {
        ++i;
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        if (rest.startsWith("!--")) {
            i = skipPast(i + 3, "-->");
        } else if (rest.startsWith("![CDATA[")) {
            i = skipPast(i + 8, "]]>");
        } else if (rest.startsWith("?")) {
            i = skipPast(i + 1, "?>");
        } else if (!rest.startsWith("!") && !rest.startsWith("/")) {
            int attributes = 0;
            char quote = 0;
            for (; i < size; ++i) {
                const char c = bytes[i];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=' && ++attributes > maxAttributes) {
                    throw DamagedFileError(
                        QStringLiteral("The file is not a readable XML document (line %1): an element "
                                       "carries more than %2 attributes")
                            .arg(numtext::repr(std::int64_t(bytes.left(i).count('\n') + 1)),
                                 numtext::repr(std::int64_t(maxAttributes))));
                } else if (c == '>') {
                    break;
                }
            }
        }
        if (i >= size)
            break;
    }
}

} // namespace

void XmlElement::setAttribute(const QString &name, const QString &value)
{
    for (auto &attribute : m_attributes)
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    m_attributes.append({name, value});
}

std::optional<QString> XmlElement::attribute(const QString &name) const
{
    if (const QString *value = attributeValue(name))
        return *value;
    return std::nullopt;
}

const QString *XmlElement::attributeValue(QStringView name) const
{
    for (const auto &attribute : m_attributes)
        if (attribute.first == name)
            return &attribute.second;
    return nullptr;
}

XmlElement &XmlElement::appendChild(const QString &name)
{
    m_children.push_back(std::make_unique<XmlElement>(name));
    m_hasElementChild = true;
    return *m_children.back();
}

void XmlElement::appendChild(std::unique_ptr<XmlElement> child)
{
    m_hasElementChild = m_hasElementChild || !child->m_comment;
    m_children.push_back(std::move(child));
}

void XmlElement::appendComment(const QString &text)
{
    auto comment = std::make_unique<XmlElement>(QString());
    comment->m_comment = true;
    comment->m_text = text;
    m_children.push_back(std::move(comment));
}

const XmlElement *XmlElement::find(const QString &name) const
{
    for (const auto &child : m_children)
        if (!child->m_comment && child->m_name == name)
            return child.get();
    return nullptr;
}

QList<const XmlElement *> XmlElement::findAll(const QString &name) const
{
    QList<const XmlElement *> found;
    for (const auto &child : m_children)
        if (!child->m_comment && child->m_name == name)
            found.append(child.get());
    return found;
}

std::unique_ptr<XmlElement> XmlElement::parse(const QByteArray &bytes)
{
    // The section files nest five levels deep. Far deeper trees are refused: tearing
    // one down (and writing it) recurses once per level and would exhaust the stack.
    constexpr qsizetype maxDepth = 256;
    refuseCrowdedStartTags(bytes);
    QXmlStreamReader reader(bytes);
    NameTable names;
    std::unique_ptr<XmlElement> root;
    QList<XmlElement *> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (open.size() >= maxDepth)
                refuse(reader, QStringLiteral("elements nest more than %1 levels deep")
                                   .arg(numtext::repr(std::int64_t(maxDepth))));
            auto element = std::make_unique<XmlElement>(names.take(reader.qualifiedName()));
            // A const copy: iterating the reader's list directly would detach it first.
            const QXmlStreamAttributes attributes = reader.attributes();
            element->m_attributes.reserve(attributes.size());
            for (const QXmlStreamAttribute &attribute : attributes)
                element->m_attributes.append({names.take(attribute.qualifiedName()), attribute.value().toString()});
            XmlElement *raw = element.get();
            if (open.isEmpty())
                root = std::move(element);
            else
                open.last()->appendChild(std::move(element));
            open.append(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Only the text before the first child element counts; blanks are text too.
            // Appended in place: text split by comments or instructions comes in many
            // pieces, and rebuilding the whole text for each would take quadratic time.
            if (!open.isEmpty() && !open.last()->hasElementChild()) {
                std::optional<QString> &text = open.last()->m_text;
                if (!text)
                    text.emplace();
                text->append(reader.text());
            }
            break;
        case QXmlStreamReader::Comment:
            if (!open.isEmpty())
                open.last()->appendComment(reader.text().toString());
            break;
        case QXmlStreamReader::DTD:
            refuse(reader, QStringLiteral("a document type declaration is not accepted"));
        case QXmlStreamReader::EntityReference:
            refuse(reader, QStringLiteral("the entity \"%1\" is not accepted")
                               .arg(reader.name().toString()));
        default:
            break;
        }
    }
    if (reader.hasError())
        refuse(reader, reader.errorString());
    if (!root)
        refuse(reader, QStringLiteral("there is no root element"));
    return root;
}

QByteArray XmlElement::serialize() const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writeElement(writer, *this);
    // The writer starts its first element on a new line; the file begins with it.
    qsizetype start = 0;
    while (start < bytes.size() && bytes[start] == '\n')
        ++start;
    bytes.remove(0, start);
    bytes.append('\n');
    return bytes;
}
