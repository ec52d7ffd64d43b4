#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// A small element tree for the XML section files: elements with ordered attributes,
// a text (the character data before the first child, blanks kept) and children,
// plus comment nodes for writing. Parsing never expands a document type declaration
// or an external entity: a document that carries one is refused.
class XmlElement
{
public:
    explicit XmlElement(const QString &name) : m_name(name) {}

    const QString &name() const { return m_name; }
    bool isComment() const { return m_comment; }

    void setAttribute(const QString &name, const QString &value);
    std::optional<QString> attribute(const QString &name) const;
    // The attribute's value in place, or null: no copy.
    const QString *attributeValue(QStringView name) const;
    const QList<QPair<QString, QString>> &attributes() const { return m_attributes; }

    // No value leaves the element without text.
    void setText(const std::optional<QString> &text) { m_text = text; }
    const std::optional<QString> &text() const { return m_text; }

    // Appends a new child element and returns it; the reference stays valid.
    XmlElement &appendChild(const QString &name);
    void appendChild(std::unique_ptr<XmlElement> child);
    void appendComment(const QString &text);

    // The first child element with the name (direct children only), or null.
    const XmlElement *find(const QString &name) const;
    // Every child element with the name, in document order.
    QList<const XmlElement *> findAll(const QString &name) const;
    qsizetype childCount() const { return static_cast<qsizetype>(m_children.size()); }
    const XmlElement &child(qsizetype i) const { return *m_children[static_cast<size_t>(i)]; }

    // A start tag as the parser hands it over, read without making any strings.
    class StartTag
    {
    public:
        StartTag(const char *name, const char *const *attributes) : m_name(name), m_attributes(attributes) {}
        // Whether the element's qualified name is `name`, an ASCII name.
        bool is(std::string_view name) const;
        // The value, as UTF-8, of the attribute whose qualified name is `name` (ASCII),
        // or null.
        const char *attribute(std::string_view name) const;
        // The element's qualified name, and every attribute's qualified name and value
        // in document order, made into strings.
        QString qualifiedName() const;
        QList<QPair<QString, QString>> attributes() const;

    private:
        const char *m_name;
        const char *const *m_attributes; // name, value, ..., null
    };

    // Takes elements out of a parse as the parser meets them: a reader that wants
    // thousands of small elements as values spares building them into the tree.
    class Catcher
    {
    public:
        virtual ~Catcher() = default;
        // Offered every element but the root, with its parent as built so far; true
        // takes it: the element, its text and everything below it stay out of the
        // tree (the depth limit still counts them). What it throws ends the parse.
        virtual bool take(const XmlElement &parent, const StartTag &tag) = 0;
    };

    // Throws DamagedFileError for text that is not a well-formed XML document, or one
    // with a document type declaration, an unresolved entity reference or elements
    // nested more than 256 levels deep, or a start tag with more than 64 attributes (far
    // more than any section file holds). Read with expat; a document in a legacy
    // encoding that expat does not know (TIS-620, windows-874) is decoded by Qt first.
    // With a catcher, a line that holds nothing but one empty element with plain
    // attributes (`<Point Offset="1.5" Elevation="2.0"/>`) is offered to it without
    // expat reading the line, where expat would read it as such; refusals keep their
    // places in the whole file.
    // ExpatOnly hands every line to expat: tests compare the two roads with it.
    enum class LineReading { PlainLinesFirst, ExpatOnly };
    static std::unique_ptr<XmlElement> parse(const QByteArray &bytes, Catcher *catcher = nullptr,
                                             LineReading reading = LineReading::PlainLinesFirst);

    // The element as UTF-8 text, pretty printed, without an XML declaration. Characters
    // that XML 1.0 cannot hold are left out, so the text stays well-formed.
    QByteArray serialize() const;

private:
    class Builder;

    QString m_name;
    bool m_comment = false;
    bool m_hasElementChild = false;
    QList<QPair<QString, QString>> m_attributes;
    std::optional<QString> m_text;
    std::vector<std::unique_ptr<XmlElement>> m_children;
};
