/*
 * Turns a DxfDocument into the bytes of an ASCII DXF file in one forward pass and hands them piece
 * by piece to a sink, which appends them to a byte array or writes them to a save file. Serializer
 * decides what is written and in which order; GroupWriter puts each value into a fixed buffer as a
 * code line and a value line. All handles are given out before the first byte is written, because
 * the header holds the next free handle and objects refer to others that come later. The entity
 * pass must skip exactly the entities that the numbering pass skipped.
 */
#include "export/dxfserializer.h"

#include "base/codepage.h"
#include "base/numtext.h"
#include "base/wholefile.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Handles are numbers, written in upper-case hex; 0 names no owner.
using Handle = std::uint64_t;

// Handles of the fixed structure, given out before the table entries and entities.
struct StructureHandles
{
    // Each table owns the records written under it; the tables themselves are written with owner
    // 0.
    Handle vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable, dimstyleTable,
        blockRecordTable;
    // The dictionaries of the OBJECTS section, and the two objects listed in them that are neither
    // dictionaries nor layouts.
    Handle rootDict, groupDict, layoutDict, mlineStyleDict, plotStyleDict, plotStyleNormal, mlineStyleStandard;
    // Each space has a block record, the BLOCK and ENDBLK owned by that record, and a layout;
    // record and layout name each other.
    Handle modelRecord, paperRecord, modelBlock, modelEndBlock, paperBlock, paperEndBlock, modelLayout,
        paperLayout;
};

// Where the written bytes go, a piece at a time.
using ByteSink = std::function<void(const char *data, std::size_t size)>;

// The line of each group code, "  0\r\n" to "1071\r\n", made once for all writers.
class CodeLines
{
public:
    // One past the highest code held. writeCode builds the line itself for a code outside the
    // table.
    static constexpr int Count = 1072;
    static constexpr std::size_t Width = 8; // room for the widest line, copied whole

    // The table is built on the first call. The language runs that initialisation once even with
    // several threads, and afterwards the table is only read.
    static const CodeLines &instance()
    {
        static const CodeLines lines;
        return lines;
    }
    const char *text(int code) const { return m_text[std::size_t(code)].data(); }
    std::size_t size(int code) const { return m_size[std::size_t(code)]; }

private:
    CodeLines()
    {
        // The number is padded to three characters, so code 0 takes 5 bytes with its line end and
        // code 1071 takes 6.
        for (int code = 0; code < Count; ++code) {
            const QByteArray line = (numtext::integer(code, 3) + QStringLiteral("\r\n")).toLatin1();
            std::copy(line.begin(), line.end(), m_text[std::size_t(code)].begin());
            m_size[std::size_t(code)] = std::uint8_t(line.size());
        }
    }
    // Zero-filled, so the bytes past the end of a line are defined when writeCode copies the full
    // width.
    std::array<std::array<char, Width>, Count> m_text{};
    std::array<std::uint8_t, Count> m_size{};
};

// Writes group lines into a buffer of a fixed size that is handed to the sink each
// time it fills, so the whole output is never in memory at once. Every group starts
// with room() and then writes through a plain pointer: numbers straight into the
// buffer, code lines as one fixed-size copy.
class GroupWriter
{
public:
    // The write position is taken from m_buffer, so m_buffer has to stay declared before m_pos:
    // members are initialised in the order of their declaration.
    explicit GroupWriter(ByteSink sink)
        : m_sink(std::move(sink)), m_buffer(std::make_unique<char[]>(FlushBytes + Headroom)),
          m_pos(m_buffer.get()), m_lines(CodeLines::instance())
    {
    }

    // Hands the rest of the buffer to the sink.
    void finish() { flush(); }

    // Takes one of three ways: a text with a character outside ASCII is encoded first, an ASCII
    // text longer than the buffer goes through bytes(), and any other is narrowed unit by unit
    // straight into the buffer.
    void text(int code, const QString &value)
    {
        // ASCII is its own code page 874 byte; only other texts need the encoder.
        const char16_t *units = reinterpret_cast<const char16_t *>(value.utf16());
        const std::size_t count = std::size_t(value.size());
        // Collects the bits of all units, so a single test after the loop tells whether one of
        // them is 0x80 or above: 'A' (0x41) with U+0E01 gives 0x0E41, while pure ASCII stays at
        // 0x7F or below. An empty text leaves 0 and is written as an empty value line.
        char16_t seen = 0;
        for (std::size_t i = 0; i < count; ++i)
            seen |= units[i];
        if (seen >= 0x80) {
            const QByteArray encoded = codepage::encodeCp874(value);
            bytes(code, encoded.constData(), std::size_t(encoded.size()));
            return;
        }
        if (count > FlushBytes) {
            // The text is known to be ASCII here, one byte a character, so count is also the size
            // of the converted text.
            const QByteArray latin = value.toLatin1();
            bytes(code, latin.constData(), count);
            return;
        }
        room(count);
        writeCode(code);
        for (std::size_t i = 0; i < count; ++i)
            m_pos[i] = static_cast<char>(units[i]);
        m_pos += count;
        endLine();
    }
    // The value must end in a zero byte and is copied without encoding, so this is for fixed names
    // and markers, not for texts from the document.
    void ascii(int code, const char *value) { bytes(code, value, std::strlen(value)); }
    // Number texts are ASCII and short: written straight into the buffer.
    void integer(int code, std::int64_t value)
    {
        room(numtext::IntegerMaxChars);
        writeCode(code);
        // The conversion writes at the position and returns the place after its last character, so
        // no length has to be measured.
        m_pos = numtext::integerAscii(value, m_pos);
        endLine();
    }
    void handle(int code, Handle value)
    {
        // A 64-bit number has at most 16 hex digits, fewer than the 20 characters of the longest
        // signed decimal, so the bound for integers serves here too.
        room(numtext::IntegerMaxChars);
        writeCode(code);
        m_pos = numtext::hexAscii(value, m_pos);
        endLine();
    }
    void real(int code, double value)
    {
        room(numtext::ReprMaxChars);
        writeCode(code);
        m_pos = numtext::reprAscii(value, m_pos);
        endLine();
    }
    // Spreads a point over three groups whose codes lie 10 apart: code 10 gives 10, 20 and 30 for
    // x, y and z. The drawing is flat, so z is 0.
    void point(int code, const QPointF &p)
    {
        real(code, p.x());
        real(code + 10, p.y());
        real(code + 20, 0.0);
    }
    // For places that hold only x and y, such as polyline vertices, where no z group belongs.
    void point2(int code, const QPointF &p)
    {
        real(code, p.x());
        real(code + 10, p.y());
    }

private:
    // A group whose value is given as bytes, of any length.
    void bytes(int code, const char *data, std::size_t size)
    {
        // A value of exactly FlushBytes still fits: room() empties the buffer for it, and the code
        // line and line end spill into the headroom.
        if (size <= FlushBytes) {
            room(size);
            writeCode(code);
            std::memcpy(m_pos, data, size);
            m_pos += size;
        } else {
            // Room for the code line alone, as the value goes past the buffer. The flush before
            // the direct call keeps the order: everything still buffered, the code line included,
            // has to reach the sink ahead of the value.
            room(0);
            writeCode(code);
            flush();
            m_sink(data, size);
        }
        endLine();
    }
    // Makes room for a group whose value takes up to `valueBytes`, passing a full
    // buffer to the sink first.
    void room(std::size_t valueBytes)
    {
        // Counts only the value, because the code line and the line end fit in Headroom. A value
        // above FlushBytes would overrun the buffer even after a flush, so text() and bytes() send
        // those another way before they get here.
        if (std::size_t(m_pos - m_buffer.get()) + valueBytes > FlushBytes)
            flush();
    }
    // The sink gets the buffer itself, which is refilled from the start right afterwards, so it
    // has to use or copy the bytes before it returns. With nothing buffered the sink is not
    // called.
    void flush()
    {
        if (m_pos != m_buffer.get())
            m_sink(m_buffer.get(), std::size_t(m_pos - m_buffer.get()));
        m_pos = m_buffer.get();
    }
    void writeCode(int code)
    {
        // A code outside the table is formatted on the spot with the same padding. A negative one
        // must not reach the lookup, where the cast would turn it into a huge index.
        if (code < 0 || code >= CodeLines::Count) {
            const QByteArray line = (numtext::integer(code, 3) + QStringLiteral("\r\n")).toLatin1();
            std::memcpy(m_pos, line.constData(), std::size_t(line.size()));
            m_pos += line.size();
            return;
        }
        // Copies 8 bytes each time, a size known at compile time, but moves on by the real length:
        // for code 0 the position advances by 5, and what is written next goes over the other 3.
        std::memcpy(m_pos, m_lines.text(code), CodeLines::Width);
        m_pos += m_lines.size(code);
    }
    void endLine()
    {
        std::memcpy(m_pos, "\r\n", 2);
        m_pos += 2;
    }

    // Below the size from which the C library maps memory afresh, so the buffer comes
    // from the heap and its pages are reused from one drawing to the next.
    static constexpr std::size_t FlushBytes = 64 * 1024;
    // Past the last value: a code line (even an unusual code's), its full copy, the
    // line end.
    static constexpr std::size_t Headroom = 64;
    ByteSink m_sink;
    std::unique_ptr<char[]> m_buffer;
    // The next free byte; everything from the start of the buffer up to here still waits for the
    // sink.
    char *m_pos;
    const CodeLines &m_lines;
};

// Writes one document, once. The handle counter carries on from where it stopped, so a second
// run() would number everything differently; each output gets a Serializer of its own. The
// document is held by reference and has to outlive it unchanged, since its entities are walked
// twice.
class Serializer
{
public:
    Serializer(const DxfDocument &doc, ByteSink sink) : m_doc(doc), m_w(std::move(sink)) {}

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
        // The writer does not flush when it is destroyed, so without this call the last part of
        // the drawing would never reach the sink.
        m_w.finish();
    }

private:
    // Numbers everything from 1 up without gaps. The 27 fixed handles take 1 to 27, so the first
    // line type gets 28, written 1C; with three line types the layers start at 31, written 1F.
    // Only the first handle of each range is kept, and the table writers add the index of the
    // entry to it.
    void assignHandles()
    {
        StructureHandles &h = m_h;
        // A handle added to StructureHandles has to be listed here as well, or it stays 0.
        for (Handle *handle : {&h.vportTable, &h.ltypeTable, &h.layerTable, &h.styleTable, &h.viewTable,
                               &h.ucsTable, &h.appidTable, &h.dimstyleTable, &h.blockRecordTable, &h.rootDict,
                               &h.groupDict, &h.layoutDict, &h.mlineStyleDict, &h.plotStyleDict,
                               &h.plotStyleNormal, &h.mlineStyleStandard, &h.modelRecord, &h.paperRecord,
                               &h.modelBlock, &h.modelEndBlock, &h.paperBlock, &h.paperEndBlock, &h.modelLayout,
                               &h.paperLayout, &m_vportActive, &m_appidAcad, &m_dimstyleStandard})
            *handle = m_next++;
        m_firstLtype = m_next;
        m_next += Handle(m_doc.lineTypes().size());
        m_firstLayer = m_next;
        m_next += Handle(m_doc.layers().size());
        m_firstStyle = m_next;
        m_next += Handle(m_doc.textStyles().size());
        // Entities take the handles that follow, in order, each one written.
        m_firstEntity = m_next;
        for (const DxfEntity &entity : m_doc.modelspace()) {
            if (isWritten(entity))
                ++m_next;
        }
    }

    // An outline without points is left out altogether instead of going out with a vertex count of
    // 0. Both assignHandles and writeEntities ask here, which keeps the numbers and the output in
    // step.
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
        // The first number not in use, from which a program that edits the drawing numbers its new
        // objects. It is final by now only because the entities have been counted already.
        m_w.handle(5, m_next);
        // Metric drawing in millimetres: one unit is one paper millimetre.
        m_w.ascii(9, "$INSUNITS");
        m_w.integer(70, 4);
        m_w.ascii(9, "$MEASUREMENT");
        m_w.integer(70, 1);
        endSection();
    }

    // Declares an object type by its DXF name and its class name. The three zeros say that it has
    // no proxy abilities, was not a proxy and is not an entity.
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

    // These are the types that writeObjects uses besides plain dictionaries and the multiline
    // style; another of that kind added there belongs in this list too.
    void writeClasses()
    {
        beginSection("CLASSES");
        writeClass("ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault");
        writeClass("ACDBPLACEHOLDER", "AcDbPlaceHolder");
        writeClass("LAYOUT", "AcDbLayout");
        endSection();
    }

    // The count is written as given and nothing compares it with the records that follow, so a
    // caller that adds a record has to raise it as well.
    void beginTable(const char *name, Handle handle, qsizetype count)
    {
        m_w.ascii(0, "TABLE");
        m_w.ascii(2, name);
        m_w.handle(5, handle);
        m_w.ascii(330, "0");
        m_w.ascii(100, "AcDbSymbolTable");
        m_w.integer(70, count);
    }
    void endTable() { m_w.ascii(0, "ENDTAB"); }

    // Common start of a table entry; the caller goes on with the groups of the subclass. An entry
    // has no end marker: it ends where the next group 0 begins.
    void beginRecord(const char *type, Handle handle, Handle owner, const char *subclass,
                     int handleCode = 5)
    {
        m_w.ascii(0, type);
        m_w.handle(handleCode, handle);
        m_w.handle(330, owner);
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
        // There is nothing to list in these two, but each still goes out with its handle and a
        // count of 0.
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

    // The single *Active entry is a fixed set of values that takes nothing from the document, so
    // the opening view does not follow the size of the sheet.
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

    // The count in 73 and the loop come from the same list, so they agree. Each length in 49 is
    // followed by a 74 of 0, which marks a plain dash, gap or dot without a shape or text in it.
    void writeLineTypeTable()
    {
        beginTable("LTYPE", m_h.ltypeTable, m_doc.lineTypes().size());
        for (qsizetype i = 0; i < m_doc.lineTypes().size(); ++i) {
            const DxfLineType &lt = m_doc.lineTypes().at(i);
            beginRecord("LTYPE", m_firstLtype + Handle(i), m_h.ltypeTable, "AcDbLinetypeTableRecord");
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
            beginRecord("LAYER", m_firstLayer + Handle(i), m_h.layerTable, "AcDbLayerTableRecord");
            m_w.text(2, layer.name);
            m_w.integer(70, 0);
            m_w.integer(62, layer.color);
            m_w.text(6, layer.linetype);
            // A layer without a weight of its own gets -3, which stands for the default line
            // weight. Other weights are in hundredths of a millimetre, so 50 is 0.50 mm.
            m_w.integer(370, layer.lineweight.value_or(-3));
            // Every layer points to the same placeholder, which writeObjects lists as Normal in
            // the plot style dictionary.
            m_w.handle(390, m_h.plotStyleNormal);
        }
        endTable();
    }

    void writeStyleTable()
    {
        beginTable("STYLE", m_h.styleTable, m_doc.textStyles().size());
        for (qsizetype i = 0; i < m_doc.textStyles().size(); ++i) {
            const DxfTextStyle &style = m_doc.textStyles().at(i);
            beginRecord("STYLE", m_firstStyle + Handle(i), m_h.styleTable, "AcDbTextStyleTableRecord");
            m_w.text(2, style.name);
            m_w.integer(70, 0);
            // A height of 0 means that the style fixes none and each text brings its own.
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

    // Unlike the other tables, this one has a subclass marker of its own between its head and its
    // entry, and the entry gives its handle in group 105 instead of 5.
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
        // This needs a document with at least one text style: with none, m_firstStyle would be the
        // same number as m_firstEntity.
        m_w.handle(340, m_firstStyle); // the first style, "Standard"
        endTable();
    }

    // Record and layout point at each other: 340 here names the layout, and the last 330 in
    // writeLayout names the record. The layouts come much later in the output, which works because
    // their handles are already known.
    void writeBlockRecordTable()
    {
        beginTable("BLOCK_RECORD", m_h.blockRecordTable, 2);
        beginRecord("BLOCK_RECORD", m_h.modelRecord, m_h.blockRecordTable, "AcDbBlockTableRecord");
        m_w.ascii(2, "*Model_Space");
        m_w.handle(340, m_h.modelLayout);
        beginRecord("BLOCK_RECORD", m_h.paperRecord, m_h.blockRecordTable, "AcDbBlockTableRecord");
        m_w.ascii(2, "*Paper_Space");
        m_w.handle(340, m_h.paperLayout);
        endTable();
    }

    // Writes a block without contents: BLOCK and ENDBLK follow each other, each with its own
    // handle and both owned by the record. Model space entities are not nested here but go to the
    // ENTITIES section, where beginEntity names the model record as their owner. The name has to
    // be the one in the block record.
    void writeBlock(const char *name, Handle record, Handle begin, Handle end, bool paper)
    {
        m_w.ascii(0, "BLOCK");
        m_w.handle(5, begin);
        m_w.handle(330, record);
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
        m_w.handle(5, end);
        m_w.handle(330, record);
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
    // Entities name a handful of entries many times over, so each name is looked up
    // once; the entry is found only on the first use.
    struct Spellings
    {
        // Keyed by the name as it was asked for, so two names that differ only in case are two
        // keys that lead to one spelling.
        QHash<QString, QString> known;
        // The last name asked for, kept alive here: a name held in the same memory
        // (most often the very same literal) is the same text.
        QString lastName;
        QString lastSpelling;
    };

    // Answers from the last name asked for, then from the hash, and only then searches the
    // document with the member function passed in. The result refers to lastSpelling, so it holds
    // until the next call with the same cache; the callers write it out at once.
    template <typename Entry>
    const QString &spelling(Spellings &spellings, const Entry *(DxfDocument::*find)(const QString &) const,
                            const QString &name)
    {
        // Compares addresses, not characters. The size counts too, because strings of different
        // lengths can start at the same address. A null name is kept out, as lastName is itself
        // null before the first lookup.
        if (name.constData() == spellings.lastName.constData() && name.size() == spellings.lastName.size()
            && !name.isNull())
            return spellings.lastSpelling;
        auto found = spellings.known.constFind(name);
        if (found == spellings.known.constEnd()) {
            // A name that is not found is cached as well, so it costs one search and not one for
            // each entity that uses it.
            const Entry *entry = (m_doc.*find)(name);
            found = spellings.known.insert(name, entry ? entry->name : name);
        }
        spellings.lastName = name;
        spellings.lastSpelling = *found;
        return spellings.lastSpelling;
    }

    // Every entity is owned by the model space record. Line type and colour are written only if
    // the entity has its own; where they are left out, it follows its layer.
    void beginEntity(const char *type, Handle handle, const DxfEntityStyle &style)
    {
        m_w.ascii(0, type);
        m_w.handle(5, handle);
        m_w.handle(330, m_h.modelRecord);
        m_w.ascii(100, "AcDbEntity");
        m_w.text(8, spelling(m_layerSpellings, &DxfDocument::findLayer, style.layer));
        if (!style.linetype.isEmpty())
            m_w.text(6, spelling(m_lineTypeSpellings, &DxfDocument::findLineType, style.linetype));
        if (style.color)
            m_w.integer(62, *style.color);
    }

    // There is one overload for each kind of entity, picked by the visitor in writeEntities, so a
    // new kind in DxfEntity needs its own here.
    void writeEntity(const DxfLine &line, Handle handle)
    {
        beginEntity("LINE", handle, line.style);
        m_w.ascii(100, "AcDbLine");
        m_w.point(10, line.start);
        m_w.point(11, line.end);
    }

    // isWritten keeps empty polylines away, so the count in 90 is at least 1.
    void writeEntity(const DxfLwPolyline &polyline, Handle handle)
    {
        beginEntity("LWPOLYLINE", handle, polyline.style);
        m_w.ascii(100, "AcDbPolyline");
        m_w.integer(90, polyline.vertices.size());
        m_w.integer(70, polyline.closed ? 1 : 0);
        for (const QPointF &vertex : polyline.vertices)
            m_w.point2(10, vertex);
    }

    // The AcDbText marker stands twice: the vertical justification belongs to the second part, the
    // horizontal one to the first. The point in 11 places the text as soon as either justification
    // is not 0; with both 0, the point in 10 does.
    void writeEntity(const DxfText &text, Handle handle)
    {
        beginEntity("TEXT", handle, text.style);
        m_w.ascii(100, "AcDbText");
        m_w.point(10, text.insert);
        m_w.real(40, text.height);
        m_w.text(1, text.text);
        m_w.real(50, text.rotation);
        m_w.real(41, text.widthFactor);
        m_w.text(7, spelling(m_styleSpellings, &DxfDocument::findTextStyle, text.textStyle));
        m_w.integer(72, text.halign);
        m_w.point(11, text.align);
        m_w.ascii(100, "AcDbText");
        m_w.integer(73, text.valign);
    }

    // The order of the groups carries meaning: 10 is first the elevation point and later a
    // boundary vertex, told apart only by where it stands.
    void writeEntity(const DxfHatch &hatch, Handle handle)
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
        // The value adds bit 1 for external and bit 2 for polyline. Because of the polyline bit,
        // the boundary follows as two flags, a count and plain x and y pairs.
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
            // A pattern line without dashes writes 0 here and no 49 after it, and is drawn
            // unbroken.
            m_w.integer(79, line.dashes.size());
            for (double dash : line.dashes)
                m_w.real(49, dash);
        }
        m_w.integer(98, 0); // no seed points
    }

    // Repeats the walk of assignHandles and moves the handle on only for entities that are
    // written. If the first handle is 50 and the second of three entities is an empty polyline,
    // the other two get 50 and 51 (32 and 33 in hex), and the seed in the header is 52.
    void writeEntities()
    {
        beginSection("ENTITIES");
        Handle handle = m_firstEntity;
        for (const DxfEntity &entity : m_doc.modelspace()) {
            if (!isWritten(entity))
                continue;
            std::visit([&](const auto &each) { writeEntity(each, handle); }, entity);
            ++handle;
        }
        endSection();
    }

    // A dictionary has no end marker, and entry() adds to the one begun last, so its entries have
    // to be written before the next object starts.
    void beginDictionary(Handle handle, Handle owner, const char *type = "DICTIONARY")
    {
        m_w.ascii(0, type);
        m_w.handle(5, handle);
        m_w.handle(330, owner);
        m_w.ascii(100, "AcDbDictionary");
        m_w.integer(281, 1);
    }
    void entry(const char *name, Handle handle)
    {
        m_w.ascii(3, name);
        m_w.handle(350, handle);
    }

    // Codes such as 1, 70 and 76 occur under AcDbPlotSettings and again under AcDbLayout with
    // another meaning, so each group has to stay below its own marker.
    void writeLayout(Handle handle, const char *name, int order, Handle record)
    {
        m_w.ascii(0, "LAYOUT");
        m_w.handle(5, handle);
        m_w.handle(330, m_h.layoutDict);
        m_w.ascii(100, "AcDbPlotSettings");
        m_w.ascii(1, "");
        m_w.ascii(2, "none_device");
        m_w.ascii(4, "");
        m_w.ascii(6, "");
        for (int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141})
            m_w.real(code, 0.0);
        m_w.real(142, 1.0);
        m_w.real(143, 1.0);
        // The flag 1024 marks the plot settings of model space, which is the layout with order 0.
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
        // The first 330 of the object names the dictionary that owns it; this one names the block
        // record whose contents the layout shows.
        m_w.handle(330, record);
    }

    // The root dictionary has to come first, since readers take the first object of the section as
    // the root. The others hang below it through their owner handles.
    void writeObjects()
    {
        beginSection("OBJECTS");
        beginDictionary(m_h.rootDict, 0);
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
        // The part for the default comes after the entries: 340 names the object that serves a
        // name without an entry, here Normal itself.
        m_w.ascii(100, "AcDbDictionaryWithDefault");
        m_w.handle(340, m_h.plotStyleNormal);
        m_w.ascii(0, "ACDBPLACEHOLDER");
        m_w.handle(5, m_h.plotStyleNormal);
        m_w.handle(330, m_h.plotStyleDict);
        writeMlineStyle();
        writeLayout(m_h.modelLayout, "Model", 0, m_h.modelRecord);
        writeLayout(m_h.paperLayout, "Layout1", 1, m_h.paperRecord);
        endSection();
    }

    // The dictionary is named twice, inside the braces as a reactor and after them as the owner.
    void writeMlineStyle()
    {
        m_w.ascii(0, "MLINESTYLE");
        m_w.handle(5, m_h.mlineStyleStandard);
        m_w.ascii(102, "{ACAD_REACTORS");
        m_w.handle(330, m_h.mlineStyleDict);
        m_w.ascii(102, "}");
        m_w.handle(330, m_h.mlineStyleDict);
        m_w.ascii(100, "AcDbMlineStyle");
        m_w.ascii(2, "Standard");
        m_w.integer(70, 0);
        m_w.ascii(3, "");
        m_w.integer(62, 256);
        m_w.real(51, 90.0);
        m_w.real(52, 90.0);
        // The number of lines in the style, which has to match the offsets in the loop below.
        m_w.integer(71, 2);
        for (double offset : {0.5, -0.5}) {
            m_w.real(49, offset);
            m_w.integer(62, 256);
            m_w.ascii(6, "BYLAYER");
        }
    }

    const DxfDocument &m_doc;
    GroupWriter m_w;
    // The next handle to give out. Once assignHandles is done it no longer moves and serves as the
    // seed in the header.
    Handle m_next = 1;
    StructureHandles m_h{};
    Handle m_vportActive = 0, m_appidAcad = 0, m_dimstyleStandard = 0;
    Handle m_firstLtype = 0, m_firstLayer = 0, m_firstStyle = 0, m_firstEntity = 0;
    // One cache for each table, because a layer and a line type may share a name and yet be
    // spelled differently in their tables.
    Spellings m_layerSpellings, m_lineTypeSpellings, m_styleSpellings;
};

} // namespace

QByteArray DxfSerializer::toBytes(const DxfDocument &document)
{
    // A sheet takes some 300 bytes an entity after about 40 kB of tables.
    QByteArray bytes;
    // Only an estimate that saves regrowing: 1000 entities reserve 65,536 + 320,000 = 385,536
    // bytes, and a longer output still makes the array grow.
    bytes.reserve(qsizetype(64 * 1024 + document.modelspace().size() * 320));
    Serializer serializer(document,
                          [&bytes](const char *data, std::size_t size) { bytes.append(data, qsizetype(size)); });
    serializer.run();
    return bytes;
}

void DxfSerializer::saveAs(const DxfDocument &document, const QString &path)
{
    // The drawing goes to the file as it is written, a buffer at a time: a large
    // drawing's text is never held whole next to the drawing itself.
    WholeFileWriter file(path);
    Serializer serializer(document,
                          [&file](const char *data, std::size_t size) { file.write(data, qsizetype(size)); });
    serializer.run();
    // Reached only if run() did not throw, and after it has passed on the last buffer. A commit
    // any earlier would put an incomplete drawing in place.
    file.commit();
}
