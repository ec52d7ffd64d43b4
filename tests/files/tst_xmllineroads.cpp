#include "base/errors.h"
#include "base/numtext.h"
#include "files/filereadwritexml.h"
#include "files/xmlelement.h"
#include "model/recordtable.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "testfiles.h"
#include "xmltexts.h"

// A line that holds one empty element in plain form is read without expat when a
// catcher is given. Both roads must give the same start tags, the same tree and the
// same refusals at the same places, above all where the copied names and values just
// fit the reader's fixed buffer or just do not, and where lines meet the pieces expat
// is fed.
namespace {

using Reading = XmlElement::LineReading;

// The bytes the line reader copies out of a tag: every name and value with its zero.
constexpr int TextBytes = 256;
constexpr qsizetype PieceSize = 64 * 1024;

// Takes every element whose parent is "Points", noting the whole start tag.
class TagRecorder final : public XmlElement::Catcher
{
public:
    bool take(const XmlElement &parent, const XmlElement::StartTag &tag) override
    {
        if (parent.name() != QLatin1String("Points"))
            return false;
        QStringList out{parent.name(), tag.qualifiedName()};
        for (const auto &[name, value] : tag.attributes())
            out << name + QLatin1Char('=') + value;
        tags << out.join(QLatin1Char('|'));
        return true;
    }
    QStringList tags;
};

using xmltexts::dump;

// The tags the catcher was offered and the tree, or the refusal with its place.
QStringList parsed(const QByteArray &bytes, Reading reading)
{
    TagRecorder recorder;
    QStringList out;
    try {
        const std::unique_ptr<XmlElement> root = XmlElement::parse(bytes, &recorder, reading);
        dump(*root, out);
    } catch (const QuilletError &e) {
        out << QStringLiteral("refused: ") + e.message();
    }
    return recorder.tags + out;
}

QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double)
        return QStringLiteral("double ") + numtext::repr(value.toDouble());
    return QString::fromLatin1(value.typeName()) + QLatin1Char(' ') + value.toString();
}

QString recordText(const RecordType *record)
{
    if (!record)
        return QStringLiteral("none");
    QStringList out;
    for (const QString &name : record->fieldNames())
        out << name + QLatin1Char('=') + (record->has(name) ? valueText(record->value(name)) : QStringLiteral("-"));
    return out.join(QLatin1Char(';'));
}

// A whole load in one text: records, captions, sections with every point by repr (so
// every bit and -0.0 count), or the kind of error with its message and place. Each
// road fills records of its own, so what one load leaves in them counts for the next.
QString loaded(RecordTable &records, const QString &path, Reading reading)
{
    readWriteXMLFile reader(records);
    reader.setLineReading(reading);
    return xmltexts::outcome([&] {
        const readWriteXMLFile::LoadResult result = reader.loadFile(path);
        QStringList out{result.success ? QStringLiteral("success") : QStringLiteral("not ours"),
                        recordText(result.appheader), recordText(result.projinfo), recordText(result.papersize),
                        recordText(result.sectops)};
        for (const auto &[label, locale] : result.maptexts)
            out << label + QLatin1Char('=') + locale;
        out << xmltexts::sectionLines(result.sections);
        return out.join(QLatin1Char('\n'));
    });
}

QByteArray savedProject()
{
    return testfiles::readBytes(QStringLiteral(QUILLET_TEST_DATA_DIR "/files/ground_saved.gxml"));
}

const QByteArray FirstPoint = "        <Point Offset=\"-50.0\" Elevation=\"100.0\"/>\n";

// The saved project with `lines` in place of its first point, after a comment that
// makes the first of them end `endAt` bytes into the file when endAt is given.
QByteArray projectWith(const QByteArray &lines, qsizetype endAt = -1)
{
    QByteArray text = savedProject();
    const qsizetype at = text.indexOf(FirstPoint);
    text.replace(at, FirstPoint.size(), lines);
    if (endAt < 0)
        return text;
    const qsizetype points = text.lastIndexOf("      <Points>\n", at);
    const qsizetype room = endAt - (text.indexOf('\n', at) + 1);
    text.insert(points, "      <!--" + QByteArray(room - 14, 'c') + "-->\n");
    return text;
}

// A small document with `lines` among its points, the first ending `endAt` bytes in
// when given; `tail` closes it.
QByteArray documentWith(const QByteArray &lines, qsizetype endAt = -1, const QByteArray &tail = "  </Points>\n</r>\n")
{
    const QByteArray head = "<r>\n";
    const QByteArray points = "  <Points>\n";
    QByteArray filler;
    if (endAt >= 0) {
        const qsizetype first = lines.indexOf('\n') + 1;
        const qsizetype room = endAt - head.size() - points.size() - first;
        filler = "  <!--" + QByteArray(room - 10, 'c') + "-->\n";
    }
    return head + filler + points + lines + "    <Point Offset=\"7\" Elevation=\"8\"/>\n" + tail;
}

// One line `<Name a="v" .../>` whose names and values with their zeros take
// `textBytes` bytes; `grown` picks the run made longer to get there.
enum class Grown { ElementName, ValueBeforeEmpty, EmptysName };

QByteArray shapedLine(int count, int empty, Grown grown, int textBytes)
{
    QList<QByteArray> runs{"Point"};
    for (int i = 0; i < count; ++i) {
        runs << (i == 0 ? QByteArray("Offset") : i == 1 ? QByteArray("Elevation") : "X" + QByteArray::number(i));
        runs << (i == empty ? QByteArray() : QByteArray::number(i + 1));
    }
    // With no empty value the last value stands in for it: the run before it is its
    // name, the value before it is itself. Before a first empty value stands only
    // the element's name.
    const int emptyValue = empty >= 0 ? 2 + 2 * empty : 2 * count;
    int grow = 0;
    if (grown == Grown::ValueBeforeEmpty)
        grow = empty < 0 ? emptyValue : std::max(emptyValue - 2, 0);
    else if (grown == Grown::EmptysName)
        grow = std::max(emptyValue - 1, 0);
    qsizetype used = 0;
    for (const QByteArray &run : runs)
        used += run.size() + 1;
    const qsizetype more = textBytes - used;
    if (more < 0)
        return {};
    runs[grow] += QByteArray(more, grow > 0 && grow % 2 == 0 ? '0' : 'x');
    QByteArray line = "        <" + runs[0];
    for (int i = 0; i < count; ++i)
        line += ' ' + runs[1 + 2 * i] + "=\"" + runs[2 + 2 * i] + '"';
    return line + "/>\n";
}

void addShapes()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("empty");
    QTest::addColumn<int>("grown");
    const QList<QPair<Grown, const char *>> grownRuns = {{Grown::ElementName, "name grown"},
                                                          {Grown::ValueBeforeEmpty, "value before grown"},
                                                          {Grown::EmptysName, "its name grown"}};
    for (const int count : {0, 1, 3, 8, 9}) {
        QList<QPair<int, const char *>> empties{{-1, "no empty value"}};
        if (count > 0)
            empties << QPair<int, const char *>{0, "empty first"};
        if (count > 2)
            empties << QPair<int, const char *>{count / 2, "empty middle"};
        if (count > 1)
            empties << QPair<int, const char *>{count - 1, "empty last"};
        for (const auto &[empty, emptyName] : empties)
            for (const auto &[grown, grownName] : grownRuns) {
                if (count == 0 && grown != Grown::ElementName)
                    continue;
                QTest::addRow("%d attributes, %s, %s", count, emptyName, grownName) << count << empty << int(grown);
            }
    }
}

QString differs(int textBytes, const QString &what)
{
    return QStringLiteral("%1 bytes of text: %2").arg(textBytes).arg(what);
}

} // namespace

class TestXmlLineRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void tagsAroundTheBuffer_data() { addShapes(); }
    void tagsAroundTheBuffer();
    void loadsAroundTheBuffer_data() { addShapes(); }
    void loadsAroundTheBuffer();
    void singleRunFillsTheBuffer();
    void knownLines_data();
    void knownLines();
    void pieceEdges_data();
    void pieceEdges();
    void randomLines();

private:
    QString write(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("roads.gxml"));
        if (!testfiles::writeBytes(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QTemporaryDir m_dir;
    RecordTable m_fastRecords;
    RecordTable m_expatRecords;
};

// Every length of copied text from 240 to 270 bytes, an empty value in each place.
void TestXmlLineRoads::tagsAroundTheBuffer()
{
    QFETCH(int, count);
    QFETCH(int, empty);
    QFETCH(int, grown);
    for (int textBytes = 240; textBytes <= 270; ++textBytes) {
        const QByteArray line = shapedLine(count, empty, Grown(grown), textBytes);
        QVERIFY(!line.isEmpty());
        for (const QByteArray &tail : {QByteArray("  </Points>\n</r>\n"), QByteArray("  </Pointz>\n</r>\n")}) {
            const QByteArray document = documentWith(line + line, -1, tail);
            const QStringList fast = parsed(document, Reading::PlainLinesFirst);
            QVERIFY2(fast == parsed(document, Reading::ExpatOnly), qPrintable(differs(textBytes, fast.join('\n'))));
        }
    }
}

void TestXmlLineRoads::loadsAroundTheBuffer()
{
    QFETCH(int, count);
    QFETCH(int, empty);
    QFETCH(int, grown);
    for (int textBytes = 240; textBytes <= 270; ++textBytes) {
        const QString path = write(projectWith(shapedLine(count, empty, Grown(grown), textBytes)));
        const QString fast = loaded(m_fastRecords, path, Reading::PlainLinesFirst);
        QVERIFY2(fast == loaded(m_expatRecords, path, Reading::ExpatOnly), qPrintable(differs(textBytes, fast)));
    }
}

// A name or a value that by itself fills the buffer or overflows it.
void TestXmlLineRoads::singleRunFillsTheBuffer()
{
    for (int size = TextBytes - 12; size <= TextBytes + 4; ++size) {
        const QByteArray run(size, 'x');
        const QByteArray value = "1" + QByteArray(size - 1, '0');
        const QList<QByteArray> lines = {"<" + run + "/>\n", "<Point " + run + "=\"\"/>\n",
                                         "<Point Offset=\"" + value + "\" Elevation=\"\"/>\n",
                                         "<Point Elevation=\"1\" Offset=\"" + value + "\"/>\n"};
        for (const QByteArray &line : lines) {
            const QByteArray document = documentWith(line);
            const QStringList fast = parsed(document, Reading::PlainLinesFirst);
            QVERIFY2(fast == parsed(document, Reading::ExpatOnly), qPrintable(differs(size, fast.join('\n'))));
            const QString path = write(projectWith(line));
            const QString fastLoad = loaded(m_fastRecords, path, Reading::PlainLinesFirst);
            QVERIFY2(fastLoad == loaded(m_expatRecords, path, Reading::ExpatOnly), qPrintable(differs(size, fastLoad)));
        }
    }
}

void TestXmlLineRoads::knownLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("point");
    // The runs before the empty value fill the buffer exactly.
    QTest::newRow("empty value after a full buffer")
        << "        <Point Offset=\"1\" Elevation=\"2" + QByteArray(227, '0') + "\" X=\"\"/>\n"
        << "1.0 2e+227 0.0";
    QTest::newRow("empty value at 256") << "<Point Offset=\"1" + QByteArray(231, '0') + "\" Elevation=\"\"/>\n"
                                        << QString();
    QTest::newRow("plain") << QByteArray("\t<Point Offset=\"-1.5\" Elevation=\"+2_0\"/>\n") << "-1.5 20.0 0.0";
}

// The first of them loaded before the reader of plain lines; the point it holds is
// read in full, the same way from both roads.
void TestXmlLineRoads::knownLines()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, point);
    const QString path = write(projectWith(line));
    const QString fast = loaded(m_fastRecords, path, Reading::PlainLinesFirst);
    QCOMPARE(fast, loaded(m_expatRecords, path, Reading::ExpatOnly));
    if (!point.isEmpty())
        QVERIFY2(fast.contains(QStringLiteral("|") + point + QLatin1Char(';')), qPrintable(fast));
    else
        QVERIFY2(fast.startsWith(QStringLiteral("value: ")), qPrintable(fast));
    const QByteArray document = "<Points>\n" + line + "</Points>\n";
    QCOMPARE(parsed(document, Reading::PlainLinesFirst), parsed(document, Reading::ExpatOnly));
}

void TestXmlLineRoads::pieceEdges_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qsizetype>("endAt");
    const QByteArray plain = "    <Point Offset=\"1.5\" Elevation=\"2.25\"/>\n";
    const QByteArray full = shapedLine(3, 2, Grown::ValueBeforeEmpty, TextBytes);
    const QByteArray over = shapedLine(3, 2, Grown::ValueBeforeEmpty, TextBytes + 1);
    const QByteArray longer = "    <Point Offset=\"1\" Elevation=\"2" + QByteArray(PieceSize + 10, '0') + "\"/>\n";
    for (const qsizetype piece : {PieceSize, 2 * PieceSize}) {
        for (const qsizetype delta : {-2, -1, 0, 1, 2}) {
            QTest::addRow("plain line ends at %lld%+lld", qlonglong(piece), qlonglong(delta)) << plain << piece + delta;
            QTest::addRow("full line ends at %lld%+lld", qlonglong(piece), qlonglong(delta)) << full << piece + delta;
            QTest::addRow("overfull line ends at %lld%+lld", qlonglong(piece), qlonglong(delta)) << over << piece + delta;
        }
        QTest::addRow("full line across %lld", qlonglong(piece)) << full << piece + full.size() / 2;
        QTest::addRow("overfull line across %lld", qlonglong(piece)) << over << piece + over.size() / 2;
    }
    QTest::newRow("line longer than a piece") << longer << qsizetype(2 * PieceSize + 5);
}

// The lines before a plain one go to expat in pieces; the pieces' edges fall inside,
// just before and just after the line, and the places of a later refusal still count
// from the start of the file.
void TestXmlLineRoads::pieceEdges()
{
    QFETCH(QByteArray, line);
    QFETCH(qsizetype, endAt);
    const QByteArray lines = line + line + "    <Point Offset=\"3\" Elevation=\"4\"/>\n" + line;
    for (const QByteArray &tail : {QByteArray("  </Points>\n</r>\n"), QByteArray("  </Points>\n</q>\n")}) {
        const QByteArray document = documentWith(lines, endAt, tail);
        QCOMPARE(document.indexOf(line) + line.size(), endAt);
        QCOMPARE(parsed(document, Reading::PlainLinesFirst), parsed(document, Reading::ExpatOnly));
    }
    for (const QByteArray &after : {QByteArray("</Sections>"), QByteArray("</Sectionz>")}) {
        QByteArray project = projectWith(lines, endAt);
        project.replace("</Sections>", after);
        QCOMPARE(project.indexOf(line) + line.size(), endAt);
        const QString path = write(project);
        QCOMPARE(loaded(m_fastRecords, path, Reading::PlainLinesFirst), loaded(m_expatRecords, path, Reading::ExpatOnly));
    }
}

namespace {

// Lines of many forms, most of them plain, many near the buffer's size, some that
// expat reads differently or refuses.
class LineMaker
{
public:
    explicit LineMaker(quint32 seed) : m_random(seed) {}

    QByteArray line()
    {
        static const QList<QByteArray> blanks = {"", "    ", "\t", " \t "};
        static const QList<QByteArray> names = {"Point", "Point", "Point", "Point", "Point",
                                                "p:Point", "Pt", "_a.b-1", "\xE0\xB8\x81"};
        const QByteArray name = pick(names);
        QByteArray out = pick(blanks) + '<' + name;
        // The bytes the line reader would copy so far, zeros included.
        qsizetype text = name.size() + 1;
        for (int i = below(11); i > 0; --i) {
            const QByteArray attribute = attributeName();
            const QByteArray quote = below(20) == 0 ? "'" : "\"";
            const QByteArray v = value(TextBytes - text - attribute.size() - 2 + below(5) - 2);
            out += separator() + attribute + equals() + quote + v + quote;
            text += attribute.size() + v.size() + 2;
        }
        return out + ending();
    }

private:
    int below(int n) { return int(m_random.bounded(n)); }
    const QByteArray &pick(const QList<QByteArray> &from) { return from[below(int(from.size()))]; }

    QByteArray separator()
    {
        static const QList<QByteArray> forms = {" ", " ", " ", " ", " ", " ", "  ", "\t", "\n    "};
        return pick(forms);
    }

    QByteArray equals()
    {
        static const QList<QByteArray> forms = {"=", "=", "=", "=", "=", "=", "=", " = ", "=\t"};
        return pick(forms);
    }

    QByteArray attributeName()
    {
        static const QList<QByteArray> names = {"Offset", "Elevation", "X", "Y1", "a.b", "_", "xmlns",
                                                "xmlns:p", "xml:lang", "p:q", "Offset"};
        if (below(12) == 0)
            return QByteArray(100 + below(180), 'n');
        return pick(names);
    }

    // Mostly characters the plain form admits; now and then a run of `fill`
    // characters, which brings the line's text to the buffer's end or near it.
    QByteArray value(qsizetype fill)
    {
        static const QList<QByteArray> pieces = {"1", "0", "-", "+", ".", "e", "_", "Z", "9"};
        static const QList<QByteArray> odd = {" ", "\t", "&amp;", "&#9;", "&#x41;", "&lt;", "'", "<", "&", "=",
                                              "\xC3\xA9", "\xFF", ">", "/", "\r", "\n", "&nope;", "]]>"};
        QByteArray out;
        switch (below(4)) {
        case 0: break;
        case 1: out = QByteArray(std::max<qsizetype>(fill, 0), '0'); break;
        default:
            for (int i = below(12); i > 0; --i)
                out += pick(pieces);
            break;
        }
        if (below(10) == 0)
            out.insert(below(int(out.size()) + 1), pick(odd));
        return out;
    }

    QByteArray ending()
    {
        static const QList<QByteArray> forms = {"/>\n", "/>\n", "/>\n", "/>\n", "/>\n", "/>\n", "/>\n",
                                                "/>\n", " />\n", "/>\r\n", "/> \n", "></Point>\n", "/ >\n",
                                                ">\n", "/>", "/>\n    <Point/>\n"};
        return pick(forms);
    }

    QRandomGenerator m_random;
};

} // namespace

// A seeded batch of generated lines, alone and in small groups, through both roads.
void TestXmlLineRoads::randomLines()
{
    LineMaker maker(20240917);
    for (int i = 0; i < 3000; ++i) {
        QByteArray lines;
        for (int n = 1 + i % 3; n > 0; --n)
            lines += maker.line();
        const QByteArray document = documentWith(lines);
        const QStringList fast = parsed(document, Reading::PlainLinesFirst);
        QVERIFY2(fast == parsed(document, Reading::ExpatOnly), document.constData());
        if (i % 4 == 0) {
            const QString path = write(projectWith(lines));
            const QString fastLoad = loaded(m_fastRecords, path, Reading::PlainLinesFirst);
            QVERIFY2(fastLoad == loaded(m_expatRecords, path, Reading::ExpatOnly), lines.constData());
        }
    }
}

QTEST_GUILESS_MAIN(TestXmlLineRoads)
#include "tst_xmllineroads.moc"
