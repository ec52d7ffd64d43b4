#include "files/xmlelement.h"

#include "files/xmltreewriter.h"

#include "base/errors.h"
#include "base/numtext.h"

#include <QStringDecoder>
#include <QSysInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

#include <expat.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Expat hands namespaced names over as "uri<sep>local<sep>prefix". The separator is a
// character XML 1.0 admits neither in names nor in namespace names.
constexpr char NamespaceSeparator = '\x01';

[[noreturn]] void refuse(qint64 line, qint64 column, const QString &why)
{
    throw DamagedFileError(QStringLiteral("The file is not a readable XML document "
                                            "(line %1, column %2): %3")
                                 .arg(numtext::repr(std::int64_t(line)),
                                      numtext::repr(std::int64_t(column)), why));
}

// The name as the document spells it, "prefix:local" or "local", from expat's form.
QString qualifiedName(const char *raw, size_t size)
{
    const std::string_view name(raw, size);
    const size_t first = name.find(NamespaceSeparator);
    if (first == std::string_view::npos)
        return QString::fromUtf8(raw, qsizetype(size));
    const std::string_view rest = name.substr(first + 1);
    const size_t second = rest.find(NamespaceSeparator);
    if (second == std::string_view::npos)
        return QString::fromUtf8(rest.data(), qsizetype(rest.size()));
    const std::string_view local = rest.substr(0, second);
    const std::string_view prefix = rest.substr(second + 1);
    return QString::fromUtf8(prefix.data(), qsizetype(prefix.size())) + QLatin1Char(':')
           + QString::fromUtf8(local.data(), qsizetype(local.size()));
}

// The element and attribute names of a document, each kept once and shared by every
// element that carries it: a section file repeats a handful of names thousands of times.
// A small open-addressed table: a ground file holds some seventy names, the ones
// repeated most (Point, Offset, Elevation) among the last.
class NameTable
{
public:
    QString take(const char *raw)
    {
        // One pass gives the hash and the length.
        size_t hash = 2166136261u;
        const char *end = raw;
        for (; *end; ++end)
            hash = (hash ^ static_cast<unsigned char>(*end)) * 16777619u;
        const std::string_view key(raw, size_t(end - raw));
        size_t slot = hash & (Slots - 1);
        for (; !m_slots[slot].key.empty(); slot = (slot + 1) & (Slots - 1))
            if (m_slots[slot].key == key)
                return m_slots[slot].name;
        QString fresh = qualifiedName(raw, key.size());
        if (m_count < MaxNames) {
            m_slots[slot].key.assign(key);
            m_slots[slot].name = fresh;
            ++m_count;
        }
        return fresh;
    }

private:
    static constexpr size_t Slots = 256;
    static constexpr int MaxNames = 128;
    struct Slot
    {
        std::string key; // never empty in use: XML names are not
        QString name;
    };
    std::array<Slot, Slots> m_slots;
    int m_count = 0;
};

// The scan below looks for a few characters among many; sixteen bytes are compared
// at a time where the processor can. A tag of a section file is some fifty bytes.
#if defined(__SSE2__)
__m128i load16(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

int matches(__m128i block, char c)
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c)));
}
#endif

// The first quote, '=' or '>' from `at` on, or `end`.
const char *findTagMark(const char *at, const char *end)
{
#if defined(__SSE2__)
    for (; end - at >= 16; at += 16) {
        const __m128i block = load16(at);
        if (const int mask = matches(block, '"') | matches(block, '\'') | matches(block, '=') | matches(block, '>'))
            return at + std::countr_zero(unsigned(mask));
    }
#endif
    for (; at < end; ++at)
        if (*at == '"' || *at == '\'' || *at == '=' || *at == '>')
            return at;
    return end;
}

// The first `c` from `at` on, or `end`.
const char *findByte(const char *at, const char *end, char c)
{
    const void *found = std::memchr(at, c, size_t(end - at));
    return found ? static_cast<const char *>(found) : end;
}

// The section files put at most two attributes on an element; a tag with far more
// is refused by a linear scan before parsing. Comments, CDATA, instructions and quoted values may hold any
// characters and are stepped over; declarations and end tags carry no attributes.
void refuseCrowdedStartTags(const QByteArray &bytes)
{
    constexpr int maxAttributes = 64;
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    const auto skipPast = [end](const char *from, std::string_view marker) {
        const size_t at = std::string_view(from, size_t(end - from)).find(marker);
        return at == std::string_view::npos ? end : from + at + marker.size();
    };
    const char *at = begin;
    while ((at = findByte(at, end, '<')) < end) {
        ++at;
        const std::string_view rest(at, size_t(end - at));
        if (rest.starts_with("!--")) {
            at = skipPast(at + 3, "-->");
        } else if (rest.starts_with("![CDATA[")) {
            at = skipPast(at + 8, "]]>");
        } else if (rest.starts_with('?')) {
            at = skipPast(at + 1, "?>");
        } else if (!rest.starts_with('!') && !rest.starts_with('/')) {
            int attributes = 0;
            while ((at = findTagMark(at, end)) < end) {
                const char c = *at;
                if (c == '"' || c == '\'') {
                    at = findByte(at + 1, end, c);
                    if (at == end)
                        break;
                    ++at;
                } else if (c == '=') {
                    if (++attributes > maxAttributes)
                        throw DamagedFileError(
                            QStringLiteral("The file is not a readable XML document (line %1): an element "
                                           "carries more than %2 attributes")
                                .arg(numtext::repr(std::int64_t(std::count(begin, at, '\n') + 1)),
                                     numtext::repr(std::int64_t(maxAttributes))));
                    ++at;
                } else {
                    break; // '>'
                }
            }
        }
    }
}

// Whether a name in expat's form has the qualified name `name`. A name in no
// namespace comes as it is; with a namespace it comes with separators, and the
// qualified name is made to compare.
bool hasQualifiedName(const char *raw, std::string_view name)
{
    if (std::strncmp(raw, name.data(), name.size()) == 0 && raw[name.size()] == '\0')
        return true;
    if (!std::strchr(raw, NamespaceSeparator))
        return false;
    return qualifiedName(raw, std::strlen(raw)) == QLatin1String(name.data(), qsizetype(name.size()));
}

} // namespace

bool XmlElement::StartTag::is(std::string_view name) const
{
    return hasQualifiedName(m_name, name);
}

const char *XmlElement::StartTag::attribute(std::string_view name) const
{
    for (const char *const *at = m_attributes; *at; at += 2)
        if (hasQualifiedName(at[0], name))
            return at[1];
    return nullptr;
}

QString XmlElement::StartTag::qualifiedName() const
{
    return ::qualifiedName(m_name, std::strlen(m_name));
}

QList<QPair<QString, QString>> XmlElement::StartTag::attributes() const
{
    QList<QPair<QString, QString>> all;
    for (const char *const *at = m_attributes; *at; at += 2)
        all.append({::qualifiedName(at[0], std::strlen(at[0])), QString::fromUtf8(at[1])});
    return all;
}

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

// Builds the tree from expat's callbacks. Nothing may be thrown through expat's C
// frames: a refusal or a failure stops the parser and is raised once it returns.
class XmlElement::Builder
{
public:
    // The element names, attribute names and values reach the handlers as UTF-8;
    // `encoding`, when given, overrides the document's own declaration.
    // `plainLines` lets lines in plain form be read without expat (see takeLines()).
    Builder(const char *encoding, Catcher *catcher, bool plainLines)
        : m_parser(XML_ParserCreateNS(encoding, NamespaceSeparator)), m_catcher(catcher),
          m_plainLines(plainLines && catcher && !encoding)
    {
        if (!m_parser)
            throw std::bad_alloc();
        XML_SetUserData(m_parser, this);
        XML_SetReturnNSTriplet(m_parser, 1);
        XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetElementHandler(m_parser, &Builder::onStart, &Builder::onEnd);
        XML_SetCharacterDataHandler(m_parser, &Builder::onText);
        XML_SetCdataSectionHandler(m_parser, &Builder::onCdata, &Builder::onCdataEnd);
        XML_SetCommentHandler(m_parser, &Builder::onComment);
        XML_SetXmlDeclHandler(m_parser, &Builder::onDeclaration);
        XML_SetStartDoctypeDeclHandler(m_parser, &Builder::onDoctype);
        XML_SetEntityDeclHandler(m_parser, &Builder::onEntityDeclaration);
        XML_SetExternalEntityRefHandler(m_parser, &Builder::onExternalEntity);
        XML_SetUnknownEncodingHandler(m_parser, &Builder::onUnknownEncoding, this);
    }
    ~Builder() { XML_ParserFree(m_parser); }
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    // The root, or null when the document names an encoding expat does not know
    // (unknownEncoding() tells which); throws DamagedFileError for a refused document.
    std::unique_ptr<XmlElement> build(const char *data, qsizetype size)
    {
        // The whole file is read at once and files are far below 2 GB; the check keeps
        // the narrowing honest.
        if (size > std::numeric_limits<int>::max())
            refuse(1, 0, QStringLiteral("the file is too large"));
        // Handed over in pieces (see feed()), but for the lines a catcher takes
        // without expat (see takeLines()).
        const char *const end = data + size;
        const char *at = data;
        bool parsed = true;
        // Lines are read without expat only where every ASCII byte is the character it
        // reads as: not in UTF-16, which expat knows by a byte order mark or a zero
        // among the first two bytes, nor in text handed over in a named encoding.
        const bool plainLines = m_plainLines && size >= 2 && data[0] != '\0' && data[1] != '\0'
                                && !(uchar(data[0]) == 0xFE && uchar(data[1]) == 0xFF)
                                && !(uchar(data[0]) == 0xFF && uchar(data[1]) == 0xFE);
        while (parsed && at < end && !m_failure) {
            const char *const line = plainLines ? nextEmptyElementLine(at, end) : end;
            parsed = feed(at, line);
            at = line;
            if (!parsed || at == end || m_failure)
                break;
            const char *const taken = takeLines(data, at, end);
            if (m_failure)
                break;
            if (taken == at) {
                const char *const lineFeed = findByte(at, end, '\n');
                const char *const lineEnd = lineFeed == end ? end : lineFeed + 1;
                parsed = feed(at, lineEnd);
                at = lineEnd;
            } else {
                m_skippedBytes += taken - at;
                m_skippedLines += std::count(at, taken, '\n');
                at = taken;
            }
        }
        if (parsed && !m_failure)
            parsed = XML_Parse(m_parser, "", 0, XML_TRUE) == XML_STATUS_OK;
        if (m_failure)
            std::rethrow_exception(m_failure);
        if (!parsed) {
            const XML_Error code = XML_GetErrorCode(m_parser);
            if (code == XML_ERROR_UNKNOWN_ENCODING && !m_unknownEncoding.isEmpty())
                return nullptr;
            refuseHere(code == XML_ERROR_UNDEFINED_ENTITY ? undefinedEntity(data, size)
                                                         : QString::fromUtf8(XML_ErrorString(code)));
        }
        if (!m_root)
            refuseHere(QStringLiteral("there is no root element"));
        return std::move(m_root);
    }

    const QByteArray &unknownEncoding() const { return m_unknownEncoding; }

    [[noreturn]] void refuseHere(const QString &why) const
    {
        refuse(qint64(XML_GetCurrentLineNumber(m_parser)) + m_skippedLines,
               qint64(XML_GetCurrentColumnNumber(m_parser)), why);
    }

private:
    // The section files nest five levels deep. Far deeper trees are refused: tearing
    // one down (and writing it) recurses once per level.
    static constexpr size_t MaxDepth = 256;

    static Builder &self(void *data) { return *static_cast<Builder *>(data); }

    // Runs a handler's work; a refusal or an exception ends the parse.
    template<typename Work>
    void guarded(Work &&work)
    {
        if (m_failure)
            return;
        try {
            work();
        } catch (...) {
            m_failure = std::current_exception();
            XML_StopParser(m_parser, XML_FALSE);
        }
    }

    // Names the entity of an undefined reference: the error stands at its '&'. In a
    // document that is not UTF-8 the name is not picked out of the bytes.
    QString undefinedEntity(const char *data, qsizetype size) const
    {
        const XML_Index at = XML_GetCurrentByteIndex(m_parser) + m_skippedBytes;
        if (at >= 0 && at < size && data[at] == '&') {
            const std::string_view rest(data + at + 1, size_t(size - at - 1));
            const size_t end = rest.find(';');
            if (end != std::string_view::npos && rest.substr(0, end).find('\0') == std::string_view::npos)
                return QStringLiteral("the entity \"%1\" is not accepted")
                    .arg(QString::fromUtf8(rest.data(), qsizetype(end)));
        }
        return QString::fromUtf8(XML_ErrorString(XML_ERROR_UNDEFINED_ENTITY));
    }

    // The character data before the first child element, gathered as UTF-8 and
    // converted once.
    void flushText()
    {
        if (!m_textSeen)
            return;
        m_open.back()->m_text = QString::fromUtf8(m_pendingText.data(), qsizetype(m_pendingText.size()));
        m_pendingText.clear();
        m_textSeen = false;
    }

    // Expat copies what it is given into a buffer of its own; in pieces that buffer
    // stays small and warm instead of as large as the file. Its places (line,
    // column, byte index) count from the start of what it was given.
    bool feed(const char *from, const char *to)
    {
        constexpr qsizetype pieceSize = 64 * 1024;
        while (from < to) {
            const qsizetype piece = std::min(pieceSize, qsizetype(to - from));
            if (XML_Parse(m_parser, from, int(piece), XML_FALSE) != XML_STATUS_OK)
                return false;
            from += piece;
        }
        return true;
    }

    // The start of the next line, from `at` (a line start) on, that may hold one empty
    // element and nothing else; `end` when there is none.
    static const char *nextEmptyElementLine(const char *at, const char *end)
    {
        while (at < end) {
            const char *const lineEnd = findByte(at, end, '\n');
            if (lineEnd == end)
                return end;
            const char *tag = at;
            while (tag < lineEnd && (*tag == ' ' || *tag == '\t'))
                ++tag;
            if (lineEnd - tag >= 4 && tag[0] == '<' && lineEnd[-2] == '/' && lineEnd[-1] == '>')
                return at;
            at = lineEnd + 1;
        }
        return end;
    }

    // A line of blanks, one empty element with plain attributes, and a line feed, in
    // the form the section files are written in: `<Name a="v" b="w"/>`. Names are
    // ASCII without a prefix, values hold letters, digits and ". + - _" only, so
    // expat would read the line to the very same start tag, with nothing to resolve,
    // normalise or refuse. Names and values are copied out with their terminating
    // zeros, as expat hands them over.
    struct PlainLine
    {
        static constexpr int MaxAttributes = 8;
        std::array<char, 256> text;
        std::array<const char *, 2 * MaxAttributes + 1> attributes;
        const char *name = nullptr;
        const char *tagStart = nullptr; // the end of the blanks before the tag
        const char *next = nullptr;     // the start of the following line

        bool read(const char *at, const char *end)
        {
            const auto isNameStart = [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
            };
            const auto isNameChar = [&](char c) {
                return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
            };
            const auto isValueChar = [&](char c) { return isNameChar(c) || c == '+'; };
            while (at < end && (*at == ' ' || *at == '\t'))
                ++at;
            tagStart = at;
            if (at == end || *at++ != '<')
                return false;
            size_t used = 0;
            // Copies the run of characters `accept` takes, with a zero after it; null
            // when the run and its zero do not fit in what is left of `text`, and the
            // line goes to expat. An empty run needs room for its zero too.
            const auto copyRun = [&](auto accept) -> const char * {
                const char *runEnd = at;
                while (runEnd < end && accept(*runEnd))
                    ++runEnd;
                const size_t length = size_t(runEnd - at);
                if (length >= text.size() - used)
                    return nullptr;
                char *const copy = text.data() + used;
                std::memcpy(copy, at, length);
                copy[length] = '\0';
                used += length + 1;
                at = runEnd;
                return copy;
            };
            if (at == end || !isNameStart(*at) || !(name = copyRun(isNameChar)))
                return false;
            int count = 0;
            while (at < end && *at == ' ') {
                ++at;
                if (count == MaxAttributes || at == end || !isNameStart(*at))
                    return false;
                const char *attributeName = copyRun(isNameChar);
                if (!attributeName || std::strcmp(attributeName, "xmlns") == 0)
                    return false;
                for (int i = 0; i < count; ++i)
                    if (std::strcmp(attributes[size_t(2 * i)], attributeName) == 0)
                        return false;
                if (end - at < 2 || at[0] != '=' || at[1] != '"')
                    return false;
                at += 2;
                const char *value = copyRun(isValueChar);
                if (!value || at == end || *at++ != '"')
                    return false;
                attributes[size_t(2 * count)] = attributeName;
                attributes[size_t(2 * count + 1)] = value;
                ++count;
            }
            attributes[size_t(2 * count)] = nullptr;
            if (end - at < 3 || at[0] != '/' || at[1] != '>' || at[2] != '\n')
                return false;
            next = at + 3;
            return true;
        }
    };

    // Offers the catcher the elements of the lines from `at` on, each a line of its
    // own in plain form (PlainLine), without expat, as long as it takes them; returns
    // the end of the last line taken, `at` when it took none. Only where expat would
    // read such a line as a start tag in the content of the open element: its last
    // report was the line feed just before `at`, outside a CDATA section. Expat never
    // sees these lines; an empty element leaves its state as it was, and its places
    // are set right with the lines and bytes left out.
    const char *takeLines(const char *data, const char *at, const char *end)
    {
        if (m_open.empty() || !m_open.back() || m_inCdata || m_open.size() >= MaxDepth
            || m_lastTextEnd != XML_Index(at - data) - m_skippedBytes)
            return at;
        XmlElement *const parent = m_open.back();
        PlainLine line;
        while (at < end && line.read(at, end)) {
            bool taken = false;
            try {
                taken = m_catcher->take(*parent, StartTag(line.name, line.attributes.data()));
            } catch (...) {
                m_failure = std::current_exception();
            }
            if (!taken)
                break;
            // The blanks before the first child are the parent's text, as from expat.
            if (!parent->m_hasElementChild && line.tagStart > at) {
                m_pendingText.append(at, size_t(line.tagStart - at));
                m_textSeen = true;
            }
            flushText();
            parent->m_hasElementChild = true;
            at = line.next;
        }
        return at;
    }

    // An element a catcher took stands on the open stack as null, and so does
    // everything below it.
    static void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        Builder &builder = self(data);
        builder.guarded([&] {
            if (builder.m_open.size() >= MaxDepth)
                builder.refuseHere(QStringLiteral("elements nest more than %1 levels deep")
                                       .arg(numtext::repr(std::int64_t(MaxDepth))));
            XmlElement *parent = builder.m_open.empty() ? nullptr : builder.m_open.back();
            if (!parent && !builder.m_open.empty()) {
                builder.m_open.push_back(nullptr);
                return;
            }
            if (parent && builder.m_catcher && builder.m_catcher->take(*parent, StartTag(name, attributes))) {
                builder.flushText();
                parent->m_hasElementChild = true;
                builder.m_open.push_back(nullptr);
                return;
            }
            auto element = std::make_unique<XmlElement>(builder.m_names.take(name));
            qsizetype count = 0;
            while (attributes[2 * count])
                ++count;
            element->m_attributes.reserve(count);
            for (qsizetype i = 0; i < count; ++i)
                element->m_attributes.append({builder.m_names.take(attributes[2 * i]),
                                              QString::fromUtf8(attributes[2 * i + 1])});
            XmlElement *raw = element.get();
            if (parent) {
                builder.flushText();
                parent->appendChild(std::move(element));
            } else {
                builder.m_root = std::move(element);
            }
            builder.m_open.push_back(raw);
        });
    }

    static void XMLCALL onEnd(void *data, const XML_Char *)
    {
        Builder &builder = self(data);
        builder.guarded([&] {
            if (builder.m_open.back())
                builder.flushText();
            builder.m_open.pop_back();
        });
    }

    // Only the text before the first child element counts; blanks are text too.
    // Text split by comments or instructions comes in many pieces, joined here.
    static void XMLCALL onText(void *data, const XML_Char *text, int size)
    {
        Builder &builder = self(data);
        if (builder.m_catcher)
            builder.m_lastTextEnd = XML_GetCurrentByteIndex(builder.m_parser) + XML_GetCurrentByteCount(builder.m_parser);
        if (builder.m_failure || builder.m_open.empty() || !builder.m_open.back()
            || builder.m_open.back()->m_hasElementChild)
            return;
        builder.guarded([&] {
            builder.m_pendingText.append(text, size_t(size));
            builder.m_textSeen = true;
        });
    }

    // A CDATA section is text even when empty.
    static void XMLCALL onCdataEnd(void *data) { self(data).m_inCdata = false; }

    static void XMLCALL onCdata(void *data)
    {
        Builder &builder = self(data);
        builder.m_inCdata = true;
        if (!builder.m_failure && !builder.m_open.empty() && builder.m_open.back()
            && !builder.m_open.back()->m_hasElementChild)
            builder.m_textSeen = true;
    }

    static void XMLCALL onComment(void *data, const XML_Char *text)
    {
        Builder &builder = self(data);
        builder.guarded([&] {
            if (!builder.m_open.empty() && builder.m_open.back())
                builder.m_open.back()->appendComment(QString::fromUtf8(text));
        });
    }

    static void XMLCALL onDeclaration(void *data, const XML_Char *version, const XML_Char *, int)
    {
        Builder &builder = self(data);
        builder.guarded([&] {
            if (version && std::strcmp(version, "1.0") != 0)
                builder.refuseHere(QStringLiteral("Unsupported XML version."));
        });
    }

    // Refused where it starts, before any declaration in it is read.
    static void XMLCALL onDoctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        Builder &builder = self(data);
        builder.guarded([&] { builder.refuseHere(QStringLiteral("a document type declaration is not accepted")); });
    }

    static void XMLCALL onEntityDeclaration(void *data, const XML_Char *, int, const XML_Char *, int,
                                            const XML_Char *, const XML_Char *, const XML_Char *,
                                            const XML_Char *)
    {
        Builder &builder = self(data);
        builder.guarded([&] { builder.refuseHere(QStringLiteral("a document type declaration is not accepted")); });
    }

    static int XMLCALL onExternalEntity(XML_Parser, const XML_Char *, const XML_Char *, const XML_Char *,
                                        const XML_Char *)
    {
        return XML_STATUS_ERROR;
    }

    // Expat reads UTF-8, UTF-16, ISO-8859-1 and US-ASCII itself; for any other encoding
    // the document is decoded by Qt and read again (see parse()).
    static int XMLCALL onUnknownEncoding(void *data, const XML_Char *name, XML_Encoding *)
    {
        self(data).m_unknownEncoding = QByteArray(name);
        return XML_STATUS_ERROR;
    }

    XML_Parser m_parser;
    Catcher *m_catcher;
    bool m_plainLines;
    NameTable m_names;
    std::unique_ptr<XmlElement> m_root;
    std::vector<XmlElement *> m_open;
    std::string m_pendingText;
    bool m_textSeen = false;
    bool m_inCdata = false;
    // Where expat's last report of character data ended, in what it was given.
    XML_Index m_lastTextEnd = -1;
    // What takeLines() kept from expat.
    qint64 m_skippedBytes = 0;
    qint64 m_skippedLines = 0;
    QByteArray m_unknownEncoding;
    std::exception_ptr m_failure;
};

std::unique_ptr<XmlElement> XmlElement::parse(const QByteArray &bytes, Catcher *catcher, LineReading reading)
{
    refuseCrowdedStartTags(bytes);
    Builder builder(nullptr, catcher, reading == LineReading::PlainLinesFirst);
    if (std::unique_ptr<XmlElement> root = builder.build(bytes.constData(), bytes.size()))
        return root;

    // A legacy encoding (TIS-620, windows-874 and the like): decoded here and handed to
    // expat as UTF-16, which then passes over the declaration's own encoding name.
    QStringDecoder decoder(builder.unknownEncoding().constData());
    if (!decoder.isValid())
        builder.refuseHere(QStringLiteral("Encoding %1 is unsupported").arg(QString::fromLatin1(builder.unknownEncoding())));
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        builder.refuseHere(QStringLiteral("Encountered incorrectly encoded content."));
    Builder decoded(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", catcher, false);
    std::unique_ptr<XmlElement> root =
        decoded.build(reinterpret_cast<const char *>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    if (!root)
        decoded.refuseHere(QStringLiteral("Encoding %1 is unsupported").arg(QString::fromLatin1(builder.unknownEncoding())));
    return root;
}

QByteArray XmlElement::serialize() const
{
    XmlTreeWriter writer(XmlTreeWriter::sizeBound(*this) + 1);
    writer.write(*this);
    return writer.finish("\n");
}
