/*
 * Checks XmlElement's serializer and parser by running the same input through a second
 * implementation built on Qt's stream classes and comparing the results. Generated trees and fixed
 * shapes go through both writers; the resulting bytes and a table of hand-written documents go
 * through both readers. Trees are compared as lists of text lines made by dump, where a refusal is
 * the single line "refused", so agreeing to refuse counts as agreement. Messages, places and the
 * catcher have no counterpart in Qt and are tested against literal expectations.
 */
#include "base/errors.h"
#include "files/xmlelement.h"
#include "xmltexts.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// The element tree's own reader and writer are checked against Qt's stream classes,
// which wrote and read the section files before: the same trees must give the same
// bytes, and the same bytes the same trees or the same refusals.
namespace reference {

// The characters XML 1.0 admits. Surrogates (0xD800 to 0xDFFF), U+FFFE, U+FFFF and the control
// characters other than tab, line feed and carriage return fall outside the ranges.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Drops what XML cannot hold instead of failing, working on UTF-16 units: "a", U+0000, a lone
// 0xD800, "b" comes out as "ab".
QString xmlSafe(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A complete pair always encodes U+10000 to U+10FFFF, which is admitted, so it is copied
        // without asking isXmlChar. The inner increment uses up the low half; otherwise the next
        // round would meet it alone and drop it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// Writes attributes, then text, then children and comments in their stored order, calling itself
// for each child. The start tag stays open in the writer until content arrives, which decides
// between "<a/>" and "<a></a>".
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
        // A raw carriage return would be read back as a line feed, so the text is cut at each one
        // and a character reference put between the pieces: "\r" alone gives two empty pieces and
        // thus just "&#13;".
        const QStringList pieces = xmlSafe(*element.text()).split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                writer.writeEntityReference(QStringLiteral("#13"));
            // Writing even an empty string would close the start tag. Text made only of dropped
            // characters leaves one empty piece, and skipping it keeps "<a/>".
            if (!pieces[i].isEmpty())
                writer.writeCharacters(pieces[i]);
        }
    }
    for (qsizetype i = 0; i < element.childCount(); ++i)
        writeElement(writer, element.child(i));
    writer.writeEndElement();
}

QByteArray serialize(const XmlElement &root)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writeElement(writer, root);
    // Auto-formatting puts a line break before the first element. It is removed, and one is added
    // at the end, to match the layout of XmlElement::serialize.
    while (bytes.startsWith('\n'))
        bytes.remove(0, 1);
    return bytes + '\n';
}

// The tree Qt's reader gives, or null where the document was refused.
std::unique_ptr<XmlElement> parse(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    std::unique_ptr<XmlElement> root;
    // Three stacks with one entry per open element, pushed and popped together. The pointers in
    // open do not own; the elements belong to the tree under root. A null entry in texts means no
    // character data was seen, which differs from empty text.
    QList<XmlElement *> open;
    QList<std::optional<QString>> texts;
    QList<bool> hasChild;
    // Hands the collected text to the innermost open element. It runs before each child, but text
    // stops growing at the first one, so later calls set the same value again.
    const auto closeText = [&] {
        if (texts.last())
            open.last()->setText(texts.last());
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // With 256 elements open, the one now starting would be the 257th level.
            if (open.size() >= 256)
                return nullptr;
            auto element = std::make_unique<XmlElement>(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element->setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            // The address is taken before ownership moves to root or to the parent, and stays
            // valid because moving the pointer does not move the element.
            XmlElement *raw = element.get();
            if (open.isEmpty()) {
                root = std::move(element);
            } else {
                closeText();
                hasChild.last() = true;
                open.last()->appendChild(std::move(element));
            }
            open.append(raw);
            texts.append(std::nullopt);
            hasChild.append(false);
            break;
        }
        case QXmlStreamReader::EndElement:
            // With a child present the text was already set when that child began.
            if (!hasChild.last())
                closeText();
            open.removeLast();
            texts.removeLast();
            hasChild.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Only text before the first child counts: "<r>one<a/>two</r>" gives r the text "one".
            // Character data outside the root is passed over.
            if (!open.isEmpty() && !hasChild.last()) {
                if (!texts.last())
                    texts.last().emplace();
                texts.last()->append(reader.text());
            }
            break;
        case QXmlStreamReader::Comment:
            // Comments outside the root are dropped. One inside does not set hasChild, so text
            // goes on across it: "A<!--c-->B" gives "AB".
            if (!open.isEmpty())
                open.last()->appendComment(reader.text().toString());
            break;
        // Qt's reader would carry on after a document type; it is refused here because
        // XmlElement::parse accepts none.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return nullptr;
        default:
            break;
        }
    }
    // An error also ends the loop, with a partly built tree in root, which must not be returned.
    if (reader.hasError())
        return nullptr;
    return root;
}

} // namespace reference

namespace {

using xmltexts::dump;

// Null becomes "refused", which no real tree can equal since its dump begins with "<" and the
// root's name. The two-argument call below goes to xmltexts::dump.
QStringList dump(const XmlElement *element)
{
    QStringList out;
    if (element)
        dump(*element, out);
    else
        out << QStringLiteral("refused");
    return out;
}

// The new reader's outcome in the same terms; a refusal must be a DamagedFileError in
// the one message form.
QStringList parsed(const QByteArray &bytes, QString *message = nullptr)
{
    try {
        return dump(XmlElement::parse(bytes).get());
    } catch (const DamagedFileError &e) {
        // The column is optional because some refusals name only the line. The dot matches line
        // breaks too, so a reason spanning lines still fits the form.
        static const QRegularExpression form(QStringLiteral(
            R"(^The file is not a readable XML document \(line \d+(, column \d+)?\): \S.*$)"),
                                             QRegularExpression::DotMatchesEverythingOption);
        // The odd message becomes the result, so the caller's comparison fails and shows it.
        if (!form.match(e.message()).hasMatch())
            return {QStringLiteral("refused in another form: ") + e.message()};
        if (message)
            *message = e.message();
        return dump(nullptr);
    }
}

// Builds random trees from a seeded generator, so a failing tree comes back on the next run. Names
// are always valid XML; texts deliberately are not.
class TreeMaker
{
public:
    explicit TreeMaker(quint32 seed) : m_random(seed) {}

    std::unique_ptr<XmlElement> tree()
    {
        auto root = std::make_unique<XmlElement>(name());
        fill(*root, 0);
        return root;
    }

private:
    int below(int n) { return int(m_random.bounded(n)); }

    QString name()
    {
        static const QStringList starts = {"a", "Point", "_x", "ถนน", "é", "Z"};
        // Digits, "-", "." and the Thai vowel sign may continue a name but not begin it, so they
        // are kept out of the first list.
        static const QStringList rests = {"", "1", "-", ".", "b", "ก", "ั", "Offset", "_"};
        QString name = starts[below(int(starts.size()))];
        for (int i = below(4); i > 0; --i)
            name += rests[below(int(rests.size()))];
        return name;
    }

    // Every character that needs care, those XML cannot hold among them.
    QString text(bool comment)
    {
        // Pieces also matter side by side: the lone 0xD800 followed by the lone 0xDC00 forms a
        // valid pair, and "\r" followed by "\n" tests that the two are not merged. U+0000 needs
        // the QChar form because a plain literal would end there.
        static const QList<QString> pieces = {
            "&", "<", ">", "\"", "'", "\t", "\n", "\r", "\r\n", " ", "  ", "a", "0.125", "]]>",
            "กม.", "เจ้าของ", QString::fromUcs4(U"\U0001F600"), QString::fromUcs4(U"\U00010000"),
            QString(QChar(0)), "\x01", "\x0B", "\x0C", "\x1F", QString(QChar(0xD800)), QString(QChar(0xDC00)),
            QString(QChar(0xFFFE)), QString(QChar(0xFFFF)), QString(QChar(0xFFFD)), QString(QChar(0xE000)),
            QString(QChar(0xD7FF)), QString(QChar(0x7F)), QString(QChar(0x85)), "-"};
        QString text;
        for (int i = below(6); i > 0; --i)
            text += pieces[below(int(pieces.size()))];
        // A comment may not hold "--" nor end in '-', even once the characters XML
        // cannot hold are left out.
        if (comment)
            text.remove(QLatin1Char('-'));
        return text;
    }

    void fill(XmlElement &element, int depth)
    {
        // The counter as last character keeps the names distinct within one element, whatever
        // name() returns.
        for (int i = below(4); i > 0; --i)
            element.setAttribute(name() + QString::number(i), text(false));
        // No text, empty text and random text are separate states of an element; the random one
        // can come out empty as well.
        switch (below(3)) {
        case 0: break;
        case 1: element.setText(QString()); break;
        default: element.setText(text(false)); break;
        }
        // The root has depth 0 and elements at depth 4 get no children, so a tree has at most five
        // levels, far below the reader's limit.
        for (int i = depth < 4 ? below(5) : 0; i > 0; --i) {
            if (below(4) == 0)
                element.appendComment(text(true));
            else
                fill(element.appendChild(name()), depth + 1);
        }
    }

    QRandomGenerator m_random;
};

} // namespace

class TestXmlElement : public QObject
{
    Q_OBJECT

private slots:
    void serializeAsStreamWriter();
    void serializeShapes_data();
    void serializeShapes();
    void parseAsStreamReader_data();
    void parseAsStreamReader();
    void refusalReasons_data();
    void refusalReasons();
    void catcherTakesElements();
};

// Many generated trees: the bytes match Qt's writer, and both readers take them back
// to the same tree.
void TestXmlElement::serializeAsStreamWriter()
{
    TreeMaker maker(20240506);
    for (int i = 0; i < 600; ++i) {
        const std::unique_ptr<XmlElement> tree = maker.tree();
        const QByteArray bytes = tree->serialize();
        QCOMPARE(bytes, reference::serialize(*tree));
        // The expectation is read from the bytes and not taken from the tree, since writing drops
        // characters and the tree need not survive unchanged.
        const QStringList expected = dump(reference::parse(bytes).get());
        // Makes sure that Qt's reader accepted the bytes. Otherwise two refusals would compare
        // equal below and hide output that is not XML.
        QCOMPARE(expected.first(), QStringLiteral("<") + tree->name());
        QCOMPARE(parsed(bytes), expected);
    }
}

void TestXmlElement::serializeShapes_data()
{
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("shape");
    QTest::newRow("empty element") << QByteArray("<a/>\n") << 0;
    QTest::newRow("empty text") << QByteArray("<a/>\n") << 1;
    // The attribute stays with an empty value, whereas text that loses all its characters leaves
    // no trace.
    QTest::newRow("only characters XML cannot hold") << QByteArray("<a b=\"\"/>\n") << 2;
    QTest::newRow("carriage return alone") << QByteArray("<a>&#13;</a>\n") << 3;
    // Text before a child suppresses the line break and indent in front of it; the comment after
    // that child is indented again.
    QTest::newRow("text, child, comment") << QByteArray("<a>t<b/>\n  <!--c-->\n</a>\n") << 4;
    QTest::newRow("comment only") << QByteArray("<a>\n  <!--&<-->\n</a>\n") << 5;
}

// The layouts that follow from the writer's state, each checked against Qt's writer too.
void TestXmlElement::serializeShapes()
{
    QFETCH(QByteArray, expected);
    QFETCH(int, shape);
    XmlElement a(QStringLiteral("a"));
    switch (shape) {
    case 1: a.setText(QString()); break;
    case 2:
        a.setAttribute(QStringLiteral("b"), QString(QChar(0)) + QChar(0xFFFF));
        a.setText(QStringLiteral("\x01\x02") + QChar(0xDC00));
        break;
    case 3: a.setText(QStringLiteral("\r")); break;
    case 4:
        a.setText(QStringLiteral("t"));
        a.appendChild(QStringLiteral("b"));
        a.appendComment(QStringLiteral("c"));
        break;
    case 5: a.appendComment(QStringLiteral("&<")); break;
    default: break;
    }
    QCOMPARE(a.serialize(), expected);
    QCOMPARE(reference::serialize(a), expected);
}

void TestXmlElement::parseAsStreamReader_data()
{
    // Rows carry no expected result. They pass when both readers give the same tree or both
    // refuse, so a row's name does not say which of the two happens.
    QTest::addColumn<QByteArray>("document");
    const auto add = [](const char *name, const QByteArray &document) { QTest::newRow(name) << document; };
    add("declaration and blanks", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\" b='2'>\n  <c> x </c>\n</r>\n");
    add("text before the first child only", "<r>one<a/>two<b>three</b>four</r>");
    add("text across comments, instructions, CDATA", "<r>A<!--c-->B<?pi x?>C<![CDATA[<D>]]>E<x/></r>");
    add("empty CDATA", "<r><e><![CDATA[]]></e></r>");
    add("comments inside and around", "<!--before--><r><!--one--><a/><!-- two --></r><!--after-->");
    // Blanks written as references are kept as they are, while the literal ones in the next row
    // turn into spaces: "x\ty\nz\r\nw" reads as "x y z w".
    add("predefined and character references",
        "<r a=\"&lt;&gt;&amp;&quot;&apos;&#9;&#10;&#13;&#x10000;\">&lt;&#13;&#xE01;&#x1F600;</r>");
    add("attribute blanks normalised", "<r a=\"x\ty\nz\r\nw\"/>");
    add("line ends normalised", "<r>a\r\nb\rc\n</r>");
    add("Thai in UTF-8 with BOM", "\xEF\xBB\xBF<r n=\"\xE0\xB8\x81\">\xE0\xB8\x96\xE0\xB8\x99\xE0\xB8\x99</r>");
    // In TIS-620 a Thai letter is its code point less 0xD60: 0xA1 is U+0E01 and 0xB6 is U+0E16.
    add("Thai in TIS-620", "<?xml version=\"1.0\" encoding=\"TIS-620\"?><r n=\"\xA1\">\xB6\xB9\xB9</r>");
    add("Thai in windows-874", "<?xml version='1.0' encoding='windows-874'?><r>\xA1\x80</r>");
    add("Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>");
    // The length is given because the literal holds zero bytes: two for the byte order mark and
    // two for each of eight characters make 18. The bytes 01 0E are U+0E01, low byte first.
    add("UTF-16 with BOM", QByteArray("\xFF\xFE<\0r\0>\0\x01\x0E<\0/\0r\0>\0", 18));
    add("namespace declarations left out, prefixes kept",
        "<r xmlns=\"u\" xmlns:p=\"v\" p:x=\"1\" y=\"2\" xml:lang=\"th\"><p:b/><c/></r>");
    add("unknown encoding", "<?xml version=\"1.0\" encoding=\"bogus\"?><r/>");
    add("version 1.1", "<?xml version=\"1.1\"?><r/>");
    add("invalid UTF-8", "<r>\xFF\xFE</r>");
    add("invalid UTF-8 in a value", "<r a=\"\xC3\"/>");
    add("TIS-620 byte without its declaration", "<r>\xA1</r>");
    add("document type", "<!DOCTYPE r><r/>");
    add("internal entity", "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>");
    add("external entity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>");
    add("undefined entity", "<r>&e;</r>");
    add("undefined entity in a value", "<r a=\"&e;\"/>");
    add("unbound prefix", "<p:r/>");
    // The names differ as written, but both prefixes stand for "u", so they are the same attribute
    // once namespaces are resolved.
    add("two names for one attribute", "<r xmlns:p=\"u\" xmlns:q=\"u\" p:x=\"1\" q:x=\"2\"/>");
    add("repeated attribute", "<r a=\"1\" a=\"2\"/>");
    add("empty namespace prefix", "<r xmlns:p=\"\"/>");
    add("mismatched tag", "<r><a></b></r>");
    add("cut short", "<r><a>");
    add("empty", "");
    add("blanks only", "  \n");
    add("comment only", "<!--x-->");
    add("two roots", "<r/><s/>");
    add("text after the root", "<r/>x");
    add("declaration late", " <?xml version=\"1.0\"?><r/>");
    add("declaration inside", "<r><?xml version=\"1.0\"?></r>");
    add("forbidden character", "<r>\x01</r>");
    add("forbidden reference", "<r>&#0;</r>");
    add("U+FFFE reference", "<r>&#xFFFE;</r>");
    add("]]> in text", "<r>]]></r>");
    add("< in a value", "<r a=\"<\"/>");
    // The two sides of the depth limit: 256 nested elements are read, and the 257th is refused.
    add("256 levels", QByteArray("<a>").repeated(256) + QByteArray("</a>").repeated(256));
    add("257 levels", QByteArray("<a>").repeated(257) + QByteArray("</a>").repeated(257));
}

void TestXmlElement::parseAsStreamReader()
{
    QFETCH(QByteArray, document);
    QCOMPARE(parsed(document), dump(reference::parse(document).get()));
}

void TestXmlElement::refusalReasons_data()
{
    // Each reason is the end of the message. Where it starts with "(line" the place is checked
    // too; where it starts with a colon the place is left open. Lines count from 1 and columns
    // from 0: in " <a>&nbsp;" four characters precede the ampersand, so it stands at column 4.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    QTest::newRow("document type") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>")
                                   << "(line 2, column 12): a document type declaration is not accepted";
    QTest::newRow("undefined entity") << QByteArray("<r>\n <a>&nbsp;</a></r>") << "(line 2, column 4): the entity \"nbsp\" is not accepted";
    QTest::newRow("undefined entity in UTF-16")
        << QByteArray("\xFF\xFE<\0r\0>\0&\0e\0;\0<\0/\0r\0>\0", 22) << "(line 1, column 4): undefined entity";
    // The elements are never closed, so the depth must be refused before the end of the input is
    // reached.
    QTest::newRow("too deep") << QByteArray("<a>").repeated(300) << ": elements nest more than 256 levels deep";
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"bogus\"?><r/>") << ": Encoding bogus is unsupported";
    QTest::newRow("mismatched tag") << QByteArray("<r>\n<a></b></r>") << "(line 2, column 5): mismatched tag";
    QTest::newRow("no root") << QByteArray("<!--x-->") << ": no element found";
    // One attribute over the limit of 64. This message carries a line but no column.
    QTest::newRow("attributes") << QByteArray("<r>\n<a") + QByteArray(" a=\"1\"").repeated(65) + "/></r>"
                                << "(line 2): an element carries more than 64 attributes";
    // Far into a large file the places still count from its start.
    const QByteArray lines = QByteArray("<a b=\"1\">x</a>\n").repeated(10000);
    QTest::newRow("mismatched tag far in") << "<r>" + lines + "<b></c></r>" << "(line 10001, column 5): mismatched tag";
    QTest::newRow("undefined entity far in") << "<r>" + lines + "  <a>&nbsp;</a></r>"
                                             << "(line 10001, column 5): the entity \"nbsp\" is not accepted";
}

// The message names the place and the reason.
void TestXmlElement::refusalReasons()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    try {
        XmlElement::parse(document);
        QFAIL("not refused");
    } catch (const DamagedFileError &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("The file is not a readable XML document ")), qPrintable(e.message()));
        QVERIFY2(e.message().endsWith(reason), qPrintable(e.message()));
    }
}

namespace {

// Takes every element named "p" and notes its parent and its attribute "v".
class PCatcher : public XmlElement::Catcher
{
public:
    // Called at a start tag: true keeps the element out of the tree, false lets it be built as
    // usual. A missing "v" gives a null pointer and is noted as "-", unlike an empty value.
    bool take(const XmlElement &parent, const XmlElement::StartTag &tag) override
    {
        if (!tag.is("p"))
            return false;
        const char *value = tag.attribute("v");
        taken << parent.name() + QLatin1Char('=') + (value ? QString::fromUtf8(value) : QStringLiteral("-"));
        return true;
    }
    QStringList taken;
};

} // namespace

// A taken element stays out of the tree with all below it, yet counts as a child and
// for the depth; plain lines (the last two p) come without expat, in their order.
void TestXmlElement::catcherTakesElements()
{
    // The p inside the comment stands on a line of its own, just like a plain element line, yet
    // must stay comment text. The one marked "inner" lies below a taken element and must not be
    // offered.
    const QByteArray document = "<r xmlns=\"urn:d\">\n"
                                "  a<p v=\"1\"/>b<q>t</q>\n"
                                "  <p v=\"2\"><c>c</c>text<!--comment--><p v=\"inner\"/></p>\n"
                                "  <!--\n"
                                "  <p v=\"in a comment\"/>\n"
                                "  -->\n"
                                "  <q><p v=\"3\"/>\n"
                                "    <p v=\"4\"/>\n"
                                "  </q>\n"
                                "</r>\n";
    PCatcher catcher;
    // The text of r ends at "a" because the taken p counts as its first child, so "b" is lost. The
    // second q has no text for the same reason: its taken p comes before the blanks.
    QCOMPARE(dump(XmlElement::parse(document, &catcher).get()),
             (QStringList{"<r", "text:\n  a", "<q", "text:t", "/q", "!--\n  <p v=\"in a comment\"/>\n  ",
                          "<q", "no text", "/q", "/r"}));
    QCOMPARE(catcher.taken, (QStringList{"r=1", "r=2", "q=3", "q=4"}));

    PCatcher deep;
    // r, p and 255 nested a make 257 levels. All but r lie in the taken element, so the limit is
    // reached only if skipped levels are counted.
    const QByteArray tooDeep = "<r><p>" + QByteArray("<a>").repeated(255) + QByteArray("</a>").repeated(255) + "</p></r>";
    try {
        XmlElement::parse(tooDeep, &deep);
        QFAIL("not refused");
    } catch (const DamagedFileError &e) {
        QVERIFY2(e.message().endsWith(QStringLiteral("elements nest more than 256 levels deep")), qPrintable(e.message()));
    }
}

// The .moc include has to follow the test class, since the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestXmlElement)
#include "tst_xmlelement.moc"
