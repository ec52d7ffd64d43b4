#include "export/dxfserializer.h"

#include "base/codepage.h"
#include "base/numtext.h"
#include "base/wholefile.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace {

// Handles of the fixed structure, given out before the table entries and entities.
struct StructureHandles
{
    QString vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable, dimstyleTable,
        blockRecordTable;
    QString rootDict, groupDict, layoutDict, mlineStyleDict, plotStyleDict, plotStyleNormal, mlineStyleStandard;
    QString modelRecord, paperRecord, modelBlock, modelEndBlock, paperBlock, paperEndBlock, modelLayout,
        paperLayout;
};

// Writes group lines into one growing buffer: a std::string, whose appends of a few
// bytes cost far less than QByteArray's.
class GroupWriter
{
public:
    explicit GroupWriter(std::size_t expectedBytes) { m_out.reserve(expectedBytes); }

    QByteArray bytes() const { return QByteArray(m_out.data(), qsizetype(m_out.size())); }

    void text(int code, const QString &value)
    {
        writeCode(code);
        // ASCII is its own code page 874 byte; only other texts need the encoder.
        const char16_t *units = reinterpret_cast<const char16_t *>(value.utf16());
        const bool ascii = std::all_of(units, units + value.size(), [](char16_t unit) { return unit < 0x80; });
        if (ascii) {
            for (qsizetype i = 0; i < value.size(); ++i)
                m_out.push_back(static_cast<char>(units[i]));
        } else {
            const QByteArray encoded = codepage::encodeCp874(value);
            m_out.append(encoded.constData(), std::size_t(encoded.size()));
        }
        m_out.append("\r\n", 2);
    }
    void ascii(int code, const char *value)
    {
        writeCode(code);
        m_out.append(value);
        m_out.append("\r\n", 2);
    }
    // Number texts are ASCII: written straight as bytes, no code page work for them.
    void integer(int code, std::int64_t value)
    {
        std::array<char, 24> buffer{};
        const char *end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        number(code, buffer.data(), end);
    }
    void real(int code, double value)
    {
        std::array<char, numtext::ReprMaxChars> buffer{};
        number(code, buffer.data(), numtext::reprAscii(value, buffer.data()));
    }
    void point(int code, const QPointF &p)
    {
        real(code, p.x());
        real(code + 10, p.y());
        real(code + 20, 0.0);
    }
    void point2(int code, const QPointF &p)
    {
        real(code, p.x());
        real(code + 10, p.y());
    }

private:
    void number(int code, const char *begin, const char *end)
    {
        writeCode(code);
        m_out.append(begin, std::size_t(end - begin));
        m_out.append("\r\n", 2);
    }
    // Group codes run from 0 to 1071: each one's line is made once.
    void writeCode(int code)
    {
        if (code < 0 || code >= CodeLines) {
            m_out.append((numtext::integer(code, 3) + QStringLiteral("\r\n")).toLatin1().constData());
            return;
        }
        std::string &line = m_codes[std::size_t(code)];
        if (line.empty())
            line = (numtext::integer(code, 3) + QStringLiteral("\r\n")).toLatin1().toStdString();
        m_out.append(line);
    }
    static constexpr int CodeLines = 1072;
    std::string m_out;
    std::vector<std::string> m_codes = std::vector<std::string>(CodeLines);
};

class HandleSeed
{
public:
    QString take() { return QString::number(m_next++, 16).toUpper(); }
    QString seed() const { return QString::number(m_next, 16).toUpper(); }

private:
    qulonglong m_next = 1;
};

class Serializer
{
public:
    Serializer(const DxfDocument &doc, std::size_t expectedBytes) : m_doc(doc), m_w(expectedBytes) {}

    QByteArray bytes() const { return m_w.bytes(); }

    void run()
    {
        assignHandles();
        writeHeader();
        writeClasses();
        writeTables();
        writeBlocks();
        writeEntities();
        writeObjects();
        m_w.ascii(0, "EOF");
    }

private:
    void assignHandles()
    {
        StructureHandles &h = m_h;
        for (QString *handle : {&h.vportTable, &h.ltypeTable, &h.layerTable, &h.styleTable, &h.viewTable,
                                &h.ucsTable, &h.appidTable, &h.dimstyleTable, &h.blockRecordTable, &h.rootDict,
                                &h.groupDict, &h.layoutDict, &h.mlineStyleDict, &h.plotStyleDict,
                                &h.plotStyleNormal, &h.mlineStyleStandard, &h.modelRecord, &h.paperRecord,
                                &h.modelBlock, &h.modelEndBlock, &h.paperBlock, &h.paperEndBlock, &h.modelLayout,
                                &h.paperLayout, &m_vportActive, &m_appidAcad, &m_dimstyleStandard})
            *handle = m_seed.take();
        for (qsizetype i = 0; i < m_doc.lineTypes().size(); ++i)
            m_ltypeHandles.append(m_seed.take());
        for (qsizetype i = 0; i < m_doc.layers().size(); ++i)
            m_layerHandles.append(m_seed.take());
        for (qsizetype i = 0; i < m_doc.textStyles().size(); ++i)
            m_styleHandles.append(m_seed.take());
        for (const DxfEntity &entity : m_doc.modelspace())
            m_entityHandles.append(isWritten(entity) ? m_seed.take() : QString());
    }

    static bool isWritten(const DxfEntity &entity)
    {
        if (const auto *polyline = std::get_if<DxfLwPolyline>(&entity))
            return !polyline->vertices.isEmpty();
        if (const auto *hatch = std::get_if<DxfHatch>(&entity))
            return !hatch->boundary.isEmpty();
        return true;
    }

    void beginSection(const char *name)
    {
        m_w.ascii(0, "SECTION");
        m_w.ascii(2, name);
    }
    void endSection() { m_w.ascii(0, "ENDSEC"); }

    void writeHeader()
    {
        beginSection("HEADER");
        m_w.ascii(9, "$ACADVER");
        m_w.ascii(1, "AC1015");
        m_w.ascii(9, "$DWGCODEPAGE");
        m_w.text(3, m_doc.dwgCodepage());
        m_w.ascii(9, "$HANDSEED");
        m_w.text(5, m_seed.seed());
        // Metric drawing in millimetres: one unit is one paper millimetre.
        m_w.ascii(9, "$INSUNITS");
        m_w.integer(70, 4);
        m_w.ascii(9, "$MEASUREMENT");
        m_w.integer(70, 1);
        endSection();
    }

    void writeClass(const char *dxfName, const char *cppName)
    {
        m_w.ascii(0, "CLASS");
        m_w.ascii(1, dxfName);
        m_w.ascii(2, cppName);
        m_w.ascii(3, "ObjectDBX Classes");
        m_w.integer(90, 0);
        m_w.integer(280, 0);
        m_w.integer(281, 0);
    }

    void writeClasses()
    {
        beginSection("CLASSES");
        writeClass("ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault");
        writeClass("ACDBPLACEHOLDER", "AcDbPlaceHolder");
        writeClass("LAYOUT", "AcDbLayout");
        endSection();
    }

    void beginTable(const char *name, const QString &handle, qsizetype count)
    {
        m_w.ascii(0, "TABLE");
        m_w.ascii(2, name);
        m_w.text(5, handle);
        m_w.ascii(330, "0");
        m_w.ascii(100, "AcDbSymbolTable");
        m_w.integer(70, count);
    }
    void endTable() { m_w.ascii(0, "ENDTAB"); }

    void beginRecord(const char *type, const QString &handle, const QString &owner, const char *subclass,
                     int handleCode = 5)
    {
        m_w.ascii(0, type);
        m_w.text(handleCode, handle);
        m_w.text(330, owner);
        m_w.ascii(100, "AcDbSymbolTableRecord");
        m_w.ascii(100, subclass);
    }

    void writeTables()
    {
        beginSection("TABLES");
        writeVportTable();
        writeLineTypeTable();
        writeLayerTable();
        writeStyleTable();
        beginTable("VIEW", m_h.viewTable, 0);
        endTable();
        beginTable("UCS", m_h.ucsTable, 0);
        endTable();
        beginTable("APPID", m_h.appidTable, 1);
        beginRecord("APPID", m_appidAcad, m_h.appidTable, "AcDbRegAppTableRecord");
        m_w.ascii(2, "ACAD");
        m_w.integer(70, 0);
        endTable();
        writeDimStyleTable();
        writeBlockRecordTable();
        endSection();
    }

    void writeVportTable()
    {
        beginTable("VPORT", m_h.vportTable, 1);
        beginRecord("VPORT", m_vportActive, m_h.vportTable, "AcDbViewportTableRecord");
        m_w.ascii(2, "*Active");
        m_w.integer(70, 0);
        m_w.point2(10, {0.0, 0.0});
        m_w.point2(11, {1.0, 1.0});
        m_w.point2(12, {0.0, 0.0});
        m_w.point2(13, {0.0, 0.0});
        m_w.point2(14, {0.5, 0.5});
        m_w.point2(15, {0.5, 0.5});
        m_w.point(16, {0.0, 0.0});
        m_w.real(36, 1.0);
        m_w.point(17, {0.0, 0.0});
        m_w.real(40, 1000.0);
        m_w.real(41, 1.34);
        m_w.real(42, 50.0);
        m_w.real(43, 0.0);
        m_w.real(44, 0.0);
        m_w.real(50, 0.0);
        m_w.real(51, 0.0);
        m_w.integer(71, 0);
        m_w.integer(72, 1000);
        m_w.integer(73, 1);
        m_w.integer(74, 3);
        m_w.integer(75, 0);
        m_w.integer(76, 0);
        m_w.integer(77, 0);
        m_w.integer(78, 0);
        endTable();
    }

    void writeLineTypeTable()
    {
        beginTable("LTYPE", m_h.ltypeTable, m_doc.lineTypes().size());
        for (qsizetype i = 0; i < m_doc.lineTypes().size(); ++i) {
            const DxfLineType &lt = m_doc.lineTypes().at(i);
            beginRecord("LTYPE", m_ltypeHandles.at(i), m_h.ltypeTable, "AcDbLinetypeTableRecord");
            m_w.text(2, lt.name);
            m_w.integer(70, 0);
            m_w.text(3, lt.description);
            m_w.integer(72, 65); // alignment 'A'
            m_w.integer(73, lt.elements.size());
            m_w.real(40, lt.patternLength);
            for (double element : lt.elements) {
                m_w.real(49, element);
                m_w.integer(74, 0);
            }
        }
        endTable();
    }

    void writeLayerTable()
    {
        beginTable("LAYER", m_h.layerTable, m_doc.layers().size());
        for (qsizetype i = 0; i < m_doc.layers().size(); ++i) {
            const DxfLayer &layer = m_doc.layers().at(i);
            beginRecord("LAYER", m_layerHandles.at(i), m_h.layerTable, "AcDbLayerTableRecord");
            m_w.text(2, layer.name);
            m_w.integer(70, 0);
            m_w.integer(62, layer.color);
            m_w.text(6, layer.linetype);
            m_w.integer(370, layer.lineweight.value_or(-3));
            m_w.text(390, m_h.plotStyleNormal);
        }
        endTable();
    }

    void writeStyleTable()
    {
        beginTable("STYLE", m_h.styleTable, m_doc.textStyles().size());
        for (qsizetype i = 0; i < m_doc.textStyles().size(); ++i) {
            const DxfTextStyle &style = m_doc.textStyles().at(i);
            beginRecord("STYLE", m_styleHandles.at(i), m_h.styleTable, "AcDbTextStyleTableRecord");
            m_w.text(2, style.name);
            m_w.integer(70, 0);
            m_w.real(40, style.fixedHeight);
            m_w.real(41, style.widthFactor);
            m_w.real(50, 0.0);
            m_w.integer(71, 0);
            m_w.real(42, 2.5);
            m_w.text(3, style.font);
            m_w.ascii(4, "");
        }
        endTable();
    }

    void writeDimStyleTable()
    {
        beginTable("DIMSTYLE", m_h.dimstyleTable, 1);
        m_w.ascii(100, "AcDbDimStyleTable");
        beginRecord("DIMSTYLE", m_dimstyleStandard, m_h.dimstyleTable, "AcDbDimStyleTableRecord", 105);
        m_w.ascii(2, "Standard");
        m_w.integer(70, 0);
        m_w.real(40, 1.0);
        m_w.real(41, 2.5);
        m_w.real(42, 0.625);
        m_w.real(43, 3.75);
        m_w.real(44, 1.25);
        m_w.real(140, 2.5);
        m_w.real(141, 2.5);
        m_w.real(147, 0.625);
        m_w.integer(77, 1);
        m_w.integer(78, 8);
        m_w.text(340, m_styleHandles.value(0));
        endTable();
    }

    void writeBlockRecordTable()
    {
        beginTable("BLOCK_RECORD", m_h.blockRecordTable, 2);
        beginRecord("BLOCK_RECORD", m_h.modelRecord, m_h.blockRecordTable, "AcDbBlockTableRecord");
        m_w.ascii(2, "*Model_Space");
        m_w.text(340, m_h.modelLayout);
        beginRecord("BLOCK_RECORD", m_h.paperRecord, m_h.blockRecordTable, "AcDbBlockTableRecord");
        m_w.ascii(2, "*Paper_Space");
        m_w.text(340, m_h.paperLayout);
        endTable();
    }

    void writeBlock(const char *name, const QString &record, const QString &begin, const QString &end, bool paper)
    {
        m_w.ascii(0, "BLOCK");
        m_w.text(5, begin);
        m_w.text(330, record);
        m_w.ascii(100, "AcDbEntity");
        if (paper)
            m_w.integer(67, 1);
        m_w.ascii(8, "0");
        m_w.ascii(100, "AcDbBlockBegin");
        m_w.ascii(2, name);
        m_w.integer(70, 0);
        m_w.point(10, {0.0, 0.0});
        m_w.ascii(3, name);
        m_w.ascii(1, "");
        m_w.ascii(0, "ENDBLK");
        m_w.text(5, end);
        m_w.text(330, record);
        m_w.ascii(100, "AcDbEntity");
        if (paper)
            m_w.integer(67, 1);
        m_w.ascii(8, "0");
        m_w.ascii(100, "AcDbBlockEnd");
    }

    void writeBlocks()
    {
        beginSection("BLOCKS");
        writeBlock("*Model_Space", m_h.modelRecord, m_h.modelBlock, m_h.modelEndBlock, false);
        writeBlock("*Paper_Space", m_h.paperRecord, m_h.paperBlock, m_h.paperEndBlock, true);
        endSection();
    }

    // A name as its table entry spells it: tables compare names without regard to
    // case, but not every reader does, and a reader that compares exactly would
    // lose the entry's colour and line type. A name without an entry stays as given.
    template <typename Entry>
    static const QString &tableSpelling(const Entry *entry, const QString &name)
    {
        return entry ? entry->name : name;
    }

    void beginEntity(const char *type, const QString &handle, const DxfEntityStyle &style)
    {
        m_w.ascii(0, type);
        m_w.text(5, handle);
        m_w.text(330, m_h.modelRecord);
        m_w.ascii(100, "AcDbEntity");
        m_w.text(8, tableSpelling(m_doc.findLayer(style.layer), style.layer));
        if (!style.linetype.isEmpty())
            m_w.text(6, tableSpelling(m_doc.findLineType(style.linetype), style.linetype));
        if (style.color)
            m_w.integer(62, *style.color);
    }

    void writeEntity(const DxfLine &line, const QString &handle)
    {
        beginEntity("LINE", handle, line.style);
        m_w.ascii(100, "AcDbLine");
        m_w.point(10, line.start);
        m_w.point(11, line.end);
    }

    void writeEntity(const DxfLwPolyline &polyline, const QString &handle)
    {
        beginEntity("LWPOLYLINE", handle, polyline.style);
        m_w.ascii(100, "AcDbPolyline");
        m_w.integer(90, polyline.vertices.size());
        m_w.integer(70, polyline.closed ? 1 : 0);
        for (const QPointF &vertex : polyline.vertices)
            m_w.point2(10, vertex);
    }

    void writeEntity(const DxfText &text, const QString &handle)
    {
        beginEntity("TEXT", handle, text.style);
        m_w.ascii(100, "AcDbText");
        m_w.point(10, text.insert);
        m_w.real(40, text.height);
        m_w.text(1, text.text);
        m_w.real(50, text.rotation);
        m_w.real(41, text.widthFactor);
        m_w.text(7, tableSpelling(m_doc.findTextStyle(text.textStyle), text.textStyle));
        m_w.integer(72, text.halign);
        m_w.point(11, text.align);
        m_w.ascii(100, "AcDbText");
        m_w.integer(73, text.valign);
    }

    void writeEntity(const DxfHatch &hatch, const QString &handle)
    {
        beginEntity("HATCH", handle, hatch.style);
        m_w.ascii(100, "AcDbHatch");
        m_w.point(10, {0.0, 0.0}); // elevation point
        m_w.real(210, 0.0);
        m_w.real(220, 0.0);
        m_w.real(230, 1.0);
        m_w.text(2, hatch.patternName);
        m_w.integer(70, 0); // pattern fill
        m_w.integer(71, 0); // not associative
        m_w.integer(91, 1); // one boundary path
        m_w.integer(92, 3); // external polyline
        m_w.integer(72, 0); // no bulges
        m_w.integer(73, 1); // closed
        m_w.integer(93, hatch.boundary.size());
        for (const QPointF &vertex : hatch.boundary)
            m_w.point2(10, vertex);
        m_w.integer(97, 0); // no source boundary objects
        m_w.integer(75, hatch.hatchStyle);
        m_w.integer(76, 1); // predefined pattern
        m_w.real(52, hatch.patternAngle);
        m_w.real(41, hatch.patternScale);
        m_w.integer(77, 0); // not double
        m_w.integer(78, hatch.patternLines.size());
        for (const DxfPatternLine &line : hatch.patternLines) {
            m_w.real(53, line.angle);
            m_w.real(43, line.base.x());
            m_w.real(44, line.base.y());
            m_w.real(45, line.offset.x());
            m_w.real(46, line.offset.y());
            m_w.integer(79, line.dashes.size());
            for (double dash : line.dashes)
                m_w.real(49, dash);
        }
        m_w.integer(98, 0); // no seed points
    }

    void writeEntities()
    {
        beginSection("ENTITIES");
        for (qsizetype i = 0; i < m_doc.modelspace().size(); ++i) {
            if (m_entityHandles.at(i).isEmpty())
                continue;
            std::visit([&](const auto &entity) { writeEntity(entity, m_entityHandles.at(i)); },
                       m_doc.modelspace().at(i));
        }
        endSection();
    }

    void beginDictionary(const QString &handle, const QString &owner, const char *type = "DICTIONARY")
    {
        m_w.ascii(0, type);
        m_w.text(5, handle);
        m_w.text(330, owner);
        m_w.ascii(100, "AcDbDictionary");
        m_w.integer(281, 1);
    }
    void entry(const char *name, const QString &handle)
    {
        m_w.ascii(3, name);
        m_w.text(350, handle);
    }

    void writeLayout(const QString &handle, const char *name, int order, const QString &record)
    {
        m_w.ascii(0, "LAYOUT");
        m_w.text(5, handle);
        m_w.text(330, m_h.layoutDict);
        m_w.ascii(100, "AcDbPlotSettings");
        m_w.ascii(1, "");
        m_w.ascii(2, "none_device");
        m_w.ascii(4, "");
        m_w.ascii(6, "");
        for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141})
            m_w.real(code, 0.0);
        m_w.real(142, 1.0);
        m_w.real(143, 1.0);
        m_w.integer(70, order == 0 ? 1024 : 0);
        m_w.integer(72, 1);
        m_w.integer(73, 0);
        m_w.integer(74, 5);
        m_w.ascii(7, "");
        m_w.integer(75, 16);
        m_w.integer(76, 0);
        m_w.integer(77, 2);
        m_w.integer(78, 300);
        m_w.real(147, 1.0);
        m_w.real(148, 0.0);
        m_w.real(149, 0.0);
        m_w.ascii(100, "AcDbLayout");
        m_w.ascii(1, name);
        m_w.integer(70, 1);
        m_w.integer(71, order);
        m_w.point2(10, {0.0, 0.0});
        m_w.point2(11, {420.0, 297.0});
        m_w.point(12, {0.0, 0.0});
        m_w.point(14, {1e20, 1e20});
        m_w.real(34, 1e20);
        m_w.point(15, {-1e20, -1e20});
        m_w.real(35, -1e20);
        m_w.real(146, 0.0);
        m_w.point(13, {0.0, 0.0});
        m_w.point(16, {1.0, 0.0});
        m_w.point(17, {0.0, 1.0});
        m_w.integer(76, 1);
        m_w.text(330, record);
    }

    void writeObjects()
    {
        beginSection("OBJECTS");
        beginDictionary(m_h.rootDict, QStringLiteral("0"));
        entry("ACAD_GROUP", m_h.groupDict);
        entry("ACAD_LAYOUT", m_h.layoutDict);
        entry("ACAD_MLINESTYLE", m_h.mlineStyleDict);
        entry("ACAD_PLOTSTYLENAME", m_h.plotStyleDict);
        beginDictionary(m_h.groupDict, m_h.rootDict);
        beginDictionary(m_h.layoutDict, m_h.rootDict);
        entry("Layout1", m_h.paperLayout);
        entry("Model", m_h.modelLayout);
        beginDictionary(m_h.mlineStyleDict, m_h.rootDict);
        entry("Standard", m_h.mlineStyleStandard);
        beginDictionary(m_h.plotStyleDict, m_h.rootDict, "ACDBDICTIONARYWDFLT");
        entry("Normal", m_h.plotStyleNormal);
        m_w.ascii(100, "AcDbDictionaryWithDefault");
        m_w.text(340, m_h.plotStyleNormal);
        m_w.ascii(0, "ACDBPLACEHOLDER");
        m_w.text(5, m_h.plotStyleNormal);
        m_w.text(330, m_h.plotStyleDict);
        writeMlineStyle();
        writeLayout(m_h.modelLayout, "Model", 0, m_h.modelRecord);
        writeLayout(m_h.paperLayout, "Layout1", 1, m_h.paperRecord);
        endSection();
    }

    void writeMlineStyle()
    {
        m_w.ascii(0, "MLINESTYLE");
        m_w.text(5, m_h.mlineStyleStandard);
        m_w.ascii(102, "{ACAD_REACTORS");
        m_w.text(330, m_h.mlineStyleDict);
        m_w.ascii(102, "}");
        m_w.text(330, m_h.mlineStyleDict);
        m_w.ascii(100, "AcDbMlineStyle");
        m_w.ascii(2, "Standard");
        m_w.integer(70, 0);
        m_w.ascii(3, "");
        m_w.integer(62, 256);
        m_w.real(51, 90.0);
        m_w.real(52, 90.0);
        m_w.integer(71, 2);
        for (double offset : {0.5, -0.5}) {
            m_w.real(49, offset);
            m_w.integer(62, 256);
            m_w.ascii(6, "BYLAYER");
        }
    }

    const DxfDocument &m_doc;
    GroupWriter m_w;
    HandleSeed m_seed;
    StructureHandles m_h;
    QString m_vportActive, m_appidAcad, m_dimstyleStandard;
    QStringList m_ltypeHandles, m_layerHandles, m_styleHandles, m_entityHandles;
};

} // namespace

QByteArray DxfSerializer::toBytes(const DxfDocument &document)
{
    // A sheet takes some 300 bytes an entity after about 40 kB of tables.
    Serializer serializer(document, std::size_t(64 * 1024 + document.modelspace().size() * 320));
    serializer.run();
    return serializer.bytes();
}

void DxfSerializer::saveAs(const DxfDocument &document, const QString &path)
{
    writeWholeFile(path, toBytes(document));
}
