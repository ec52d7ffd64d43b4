/*
 * Loads a binary section file into the shared records and a list of cross sections. loadFile takes
 * the whole file into memory and passes one cursor through the header, the information block, the
 * options block and the sections, so the readers must run in stored order. The section type in the
 * header decides which of these blocks follow. Each block is unpacked by the model's layout,
 * checked against a local field table, then converted to text or numbers by the rule in that
 * table. The converted values are held in lists and set in the shared records only after all
 * reading has succeeded.
 */
#include "files/filereadbin.h"

#include "model/binarylayout.h"
#include "files/bytecursor.h"
#include "base/codepage.h"
#include "base/printline.h"
#include "base/pyspace.h"
#include "base/errors.h"
#include "base/numtext.h"
#include "base/pyliteral.h"
#include "base/wholefile.h"


namespace {

// How a stored value enters its shared record.
enum class Into {
    Number,         // as stored
    Raw,            // the field's bytes unchanged
    Ascii,          // stripped, ASCII
    Thai,           // stripped, ISO 8859-11
    ThaiNoNul,      // stripped, ISO 8859-11, every NUL removed (the revision)
    ThaiWhole,      // ISO 8859-11, nothing stripped (the caption areas)
    PaperName,      // stripped, ISO 8859-11, "USER DEFINED SIZE" read as "Custom"
    Skip,           // read, not passed on
};

// What the reader does with each field of a block; the widths and kinds come from
// the model's block layouts, matched by name and order.
struct Field
{
    // Compared as text with the model's field name and also used as the key of the shared record,
    // so a rename must be made in both places.
    const char *name;
    Into into;
    const char *label; // trace label, or nullptr for an untraced field
};

// The table is built on the first call and lives until the program ends, so callers may hold the
// reference. Every header field needs a label here, because readHeader prints them all without a
// null test.
const QList<Field> &headerFields()
{
    static const QList<Field> fields = {
        {"FullAppName", Into::Ascii, "App Name = "},
        {"Developer", Into::Ascii, "App By = "},
        {"MajorVersion", Into::Number, "Major Version = "},
        {"MinorVersion", Into::Number, "Minor Version = "},
        {"Revision", Into::Number, "Revision = "},
        {"CurrentVersion", Into::Ascii, "Current App Version = "},
        {"SectionType", Into::Number, "Section Type = "},
    };
    return fields;
}

// The order is that of the stored block, not of the trace. The two caption areas are kept whole
// because their captions sit at fixed 32-character slots, which stripping the front would shift.
const QList<Field> &informationFields()
{
    static const QList<Field> fields = {
        {"ProjectName", Into::Thai, "Project Name = "},
        {"ClientName", Into::Thai, "Client Name = "},
        {"ContractorName", Into::Thai, "Contractor Name"},
        {"ChannelName", Into::Thai, nullptr},
        {"Reserved1", Into::Raw, nullptr},
        {"Notes", Into::Thai, nullptr},
        {"DrawingTitle", Into::Thai, "Drawing Title = "},
        {"DrawnName", Into::Thai, "Drawn by = "},
        {"ApprovedName", Into::Thai, "Approved by = "},
        {"ClientApprovedName", Into::Thai, "Client approved by = "},
        {"CheckedName", Into::Thai, "Checked by = "},
        {"SurveyorName", Into::Thai, "Surveyor = "},
        {"SurveyedDate", Into::Thai, "Surveyed Date = "},
        {"DrawingNo", Into::Thai, "Drawing No = "},
        {"SheetNo", Into::Thai, nullptr},
        {"DrawingDate", Into::Thai, "Drawing Date = "},
        {"Reserved2", Into::Raw, nullptr},
        {"Revision", Into::ThaiNoNul, nullptr},
        {"NotesInfo", Into::Thai, nullptr},
        {"Projection", Into::Thai, "Projection = "},
        {"Spheroid", Into::Thai, "Spheroid = "},
        {"A", Into::Number, "A = "},
        {"F", Into::Number, "F = "},
        {"SF", Into::Number, "SF = "},
        {"FE", Into::Number, "FE = "},
        {"FN", Into::Number, "FN ="},
        {"CM", Into::Number, "CM = "},
        {"LocaleLang", Into::Number, "Locale Language = "},
        {"NumMapText", Into::Number, "Num map text = "},
        {"MapEngTexts", Into::ThaiWhole, "Map English Label = "},
        {"MapLocaleTexts", Into::ThaiWhole, "Map Locale Label = "},
        {"Reserved5", Into::Raw, nullptr},
        {"Reserved6", Into::Raw, nullptr},
    };
    return fields;
}

// Fields that are not passed on must still be listed, as readBlock compares the table with the
// layout entry by entry and needs each width to reach the next field.
const QList<Field> &optionsFields()
{
    static const QList<Field> fields = {
        {"PaperSizeName", Into::PaperName, "Paper size = "},
        {"PaperSize", Into::Number, "Paper Size Index = "},
        {"NumSection", Into::Number, "Number of Section = "},
        {"NorthMin", Into::Number, "North(Min) = "},
        {"EastMin", Into::Number, "East(Min) = "},
        {"UserPaperHeight", Into::Number, "Custom Paper Height = "},
        {"UserPaperWidth", Into::Number, "Custom Paper Width = "},
        {"VertScale", Into::Number, "Vertical Scale = "},
        {"HozScale", Into::Number, "Horizontal Scale = "},
        {"NumLeftGrid", Into::Number, "Number of Left Grid = "},
        {"NumRightGrid", Into::Number, "Number of Right Grid = "},
        {"HozGridSpace", Into::Number, "Horizontal Grid Space = "},
        {"VertGridSpace", Into::Number, "Vertical Grid Space = "},
        {"TopGridElev", Into::Number, "Top Grid Elevation = "},
        {"NumHozGrid", Into::Number, "Number of Horizontal Grid = "},
        {"GridLineType", Into::Number, "Grid Line Type = "},
        {"CalcInt", Into::Number, "Calculate Intersection = "},
        {"CalcArea", Into::Number, "Calculate Area = "},
        {"TrimTypical", Into::Number, "Trim Typical = "},
        {"NumDecimalElev", Into::Number, "Number of Decimal Elevation = "},
        {"NumDecimalDist", Into::Number, "Number of Decimal Distance = "},
        {"UseIntervalText", Into::Number, "Interval Text = "},
        {"IntervalDist", Into::Number, "Interval Distance = "},
        {"AutocadFontFile", Into::Raw, nullptr},
        {"PrefixText", Into::Thai, "Prefix Text = "},
        {"PostfixText", Into::Thai, "Postfix Text = "},
        {"UsePostPrefix", Into::Number, "Use Postfix/Prefix Text = "},
        {"UseOffsetElevFormat", Into::Number, "Offset/Elev. Text format = "},
        {"UseNoVoidArea", Into::Number, "No Void Area = "},
        {"CalcPlotAreaCut", Into::Number, "Plot Area Cut = "},
        {"CalcPlotAreaFill", Into::Number, "Plot Area Fill = "},
        {"NumVertCLLeft", Into::Number, "Number of Vertical CL Left = "},
        {"NumVertCLRight", Into::Number, "Number of Vertical CL Right = "},
        {"NumHozTopBottom", Into::Number, "Number of Horizontal TopBottom = "},
        {"LeftSideText", Into::Thai, "Left Side Text = "},
        {"RightSideText", Into::Thai, "Right Side Text = "},
        {"StationText", Into::Thai, "Station Text = "},
        {"SelectedTBlock", Into::Number, "Selected Title Block = "},
        {"NumSectionRows", Into::Number, "Number of Section Rows = "},
        {"NumSectionColumns", Into::Number, "Number of Section Columns = "},
        {"SurveyType", Into::Number, "Survey Type = "},
        {"Reserved1", Into::Skip, nullptr},
        {"Reserved2", Into::Skip, nullptr},
        {"PlotTBlock", Into::Number, "Plot Title Block = "},
        {"SwapLeftAndRight", Into::Number, "Swap Left to Right = "},
    };
    return fields;
}

using binarylayout::BinaryBlockLayout;
using binarylayout::BinaryFieldKind;

// Unpacks one block in the model's layout. The local table must name the same fields
// in the same order; a mismatch is a program fault, reported rather than misread.
QVariantList readBlock(ByteCursor &f, const BinaryBlockLayout &block, const QList<Field> &fields)
{
    // The sizes are compared first so that one index can serve both tables in the loop below.
    if (block.fields.size() != static_cast<size_t>(fields.size()))
        throw InvalidValueError(QStringLiteral("The %1 layout does not match the reader.")
                                    .arg(QLatin1String(block.recordName)));
    const qsizetype start = f.position();
    QVariantList values;
    values.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const binarylayout::BinaryField &field = block.fields[static_cast<size_t>(i)];
        // Name and offset are both checked before the field is read. The offset counts from the
        // start of the block, so a gap or a wrong width in the layout shows at the next field
        // instead of shifting the values after it.
        if (qstrcmp(field.name, fields[i].name) != 0 || f.position() - start != field.offset)
            throw InvalidValueError(QStringLiteral("The %1 layout does not match the reader.")
                                        .arg(QLatin1String(block.recordName)));
        switch (field.kind) {
        case BinaryFieldKind::Text:
        case BinaryFieldKind::Raw: values.append(f.readBytes(field.width)); break;
        // Both integer widths are widened to qlonglong, so later code handles a single integer
        // type.
        case BinaryFieldKind::Int16: values.append(qlonglong(f.readInt16())); break;
        case BinaryFieldKind::Int32: values.append(qlonglong(f.readInt32())); break;
        case BinaryFieldKind::Double: values.append(f.readFloat64()); break;
        }
    }
    return values;
}

// The index is used for the model's layout and the local table alike, which holds only because
// readBlock has already matched the two.
bool isStoredBytes(const BinaryBlockLayout &block, int index)
{
    const BinaryFieldKind kind = block.fields[static_cast<size_t>(index)].kind;
    return kind == BinaryFieldKind::Text || kind == BinaryFieldKind::Raw;
}

bool isStripByte(char c)
{
    // Tab to carriage return are the codes 9 to 13. Thai bytes lie above 0x7F and fall outside
    // this range whether char is signed or not.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Removes tab, line feed, vertical tab, form feed, carriage return and space from
// both ends; NUL is no white space, so NUL padding stays.
QByteArray stripBytes(const QByteArray &bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isStripByte(bytes[begin]))
        ++begin;
    while (end > begin && isStripByte(bytes[end - 1]))
        --end;
    // When every byte is white space the two ends meet and the result is empty. A space in front
    // of NUL padding is kept, since the scan from the end stops at the last NUL.
    return bytes.mid(begin, end - begin);
}

// Applies the rule of the field's table entry to the value from readBlock. Stripping is done on
// the bytes before decoding, so only the white space named in isStripByte is removed.
QVariant convert(const Field &field, const QVariant &stored)
{
    switch (field.into) {
    case Into::Number:
    case Into::Raw:
    case Into::Skip:
        return stored;
    case Into::Ascii:
        return codepage::decodeAscii(stripBytes(stored.toByteArray()));
    case Into::Thai:
        return codepage::decodeIso8859_11(stripBytes(stored.toByteArray()));
    case Into::ThaiNoNul:
        // NULs go after the strip, not before: "R1 " followed by two NULs becomes "R1 " with its
        // space kept, because the NULs shielded it.
        return codepage::decodeIso8859_11(stripBytes(stored.toByteArray())).remove(QChar(0));
    case Into::ThaiWhole:
        return codepage::decodeIso8859_11(stored.toByteArray());
    case Into::PaperName: {
        const QString name = codepage::decodeIso8859_11(stripBytes(stored.toByteArray()));
        // The match is exact, including case; other names pass through as decoded.
        return name == QLatin1String("USER DEFINED SIZE") ? QStringLiteral("Custom") : name;
    }
    }
    return stored;
}

// Gives -1 for an unknown name. The callers use the result as an index without a test, so the
// names they pass must be in the table.
int indexOf(const QList<Field> &layout, const char *name)
{
    for (int i = 0; i < layout.size(); ++i)
        if (qstrcmp(layout[i].name, name) == 0)
            return i;
    return -1;
}

QString labelled(const char *label, const QString &value)
{
    // Most labels already end in a space, so the trace shows two: "A = " with 5 prints "A =  5".
    // The label must not be null.
    return QLatin1String(label) + QLatin1Char(' ') + value;
}

QString numberText(double a)
{
    // Pads to eight characters with three decimals: 12.5 becomes "  12.500". Longer numbers take
    // the width they need.
    return numtext::format(u"{:8.3f}", a);
}

} // namespace

OpenXSFile::OpenXSFile(const QString &filename, RecordTable &records)
    : m_filename(filename), m_records(records)
{
}


QStringList OpenXSFile::splitCount(const QString &s, int count)
{
    QStringList pieces;
    // A count of zero would never advance the loop below.
    if (count <= 0)
        return pieces;
    // Only full pieces are taken: 70 characters cut by 32 give the pieces at 0 and 32, and the
    // last 6 characters are dropped.
    for (qsizetype start = 0; start + count <= s.size(); start += count)
        pieces.append(s.mid(start, count));
    return pieces;
}

// Turns the two caption areas into pairs. Both must come in unstripped, since the cut into slots
// counts from the first character.
CaptionPairs OpenXSFile::buildMapLocaleList(const QString &mapeng, const QString &maplocale)
{
    const auto compact = [](const QString &text) {
        QStringList kept;
        for (const QString &slot : splitCount(text, 32)) {
            const QString caption = pyStrip(slot);
            // Blank slots are dropped before pairing, so captions are matched by their rank among
            // the filled slots and not by slot number.
            if (!caption.isEmpty())
                kept.append(caption);
        }
        return kept;
    };
    const QStringList english = compact(mapeng);
    const QStringList locale = compact(maplocale);
    CaptionPairs pairs;
    // Stops at the shorter list: 5 English and 3 locale captions give 3 pairs, and the rest are
    // left out.
    for (qsizetype k = 0; k < english.size() && k < locale.size(); ++k)
        pairs.append({english[k], locale[k]});
    return pairs;
}

// Reads in stored order, then publishes. The setValue calls come after the last read, so an
// exception from a damaged or foreign file skips them all.
OpenXSFile::LoadResult OpenXSFile::loadFile()
{
    // Running out of memory on a huge or hostile file is a message, not a crash.
    return readWithinMemory(m_filename, [&]() -> LoadResult {
        const QByteArray bytes = readWholeFile(m_filename);
        // The cursor keeps a reference to the array and not a copy, so bytes has to stay alive and
        // unchanged while f is in use.
        ByteCursor f(bytes);

        LoadResult result;
        const Assignments header = readHeader(f);
        // Starts at a value that matches neither branch below. A file with a type other than 0 or
        // 1 still loads, but with its header alone and no sections read.
        qint64 sectionType = -1;
        for (const auto &[name, value] : header)
            if (name == QLatin1String("SectionType"))
                sectionType = value.toLongLong();

        Assignments information;
        Assignments options;
        // Type 1 stores information and options ahead of its ground sections. Type 0 has its
        // typical sections straight after the header, so reading the blocks in another order would
        // misplace the cursor.
        if (sectionType == 1) {
            information = readGInformations(f, result.maptexts);
            options = readGSectionSettings(f);
            result.sections = readSections(f, true);
        } else if (sectionType == 0) {
            result.sections = readSections(f, false);
        }

        // Everything is read and decoded: only now do the shared records change.
        for (const auto &[name, value] : header)
            m_records.QuilletAppHeaderRec.setValue(name, value);
        // For a type 0 file this list and the options list are empty, so those two shared records
        // keep the values they had before.
        for (const auto &[name, value] : information)
            m_records.QuilletInformationRec.setValue(name, value);
        for (const auto &[name, value] : options)
            m_records.QuilletSectionOptionsRec.setValue(name, value);

        result.success = true;
        result.header = &m_records.QuilletAppHeaderRec;
        // The pointers refer to the shared records themselves, so a later load that changes the
        // records shows through an earlier result.
        if (sectionType == 1) {
            result.sectinfos = &m_records.QuilletInformationRec;
            result.sectopts = &m_records.QuilletSectionOptionsRec;
        }
        return result;
    });
}

OpenXSFile::Assignments OpenXSFile::readHeader(ByteCursor &f)
{
    const QList<Field> &layout = headerFields();
    // The only absolute jump in the load. Every later block is read from where the one before it
    // ended.
    f.seek(binarylayout::kAppHeaderOffset);
    const FixedRecordType::Value raw =
        m_records.ReadAppHeaderBinRec.make(readBlock(f, binarylayout::appHeaderLayout(), layout));
    printLine(QStringLiteral(">>>>>>>>>>>>>>>>>>>>> App Name =  ")
          + pyliteral::bytesLiteral(raw.value(QStringLiteral("FullAppName")).toByteArray()));

    // All three texts are decoded before either check.
    Assignments converted;
    // Filled in table order, so converted and layout can be read with the same index below.
    for (const Field &field : layout) {
        const QString name = QLatin1String(field.name);
        converted.append({name, convert(field, raw.value(name))});
    }
    const QString appName = converted[indexOf(layout, "FullAppName")].second.toString();
    const QString developer = converted[indexOf(layout, "Developer")].second.toString();
    // Both texts must match exactly. This check comes before any other block is read, so a foreign
    // file is turned away before its bytes are taken for sections.
    if (appName != QLatin1String("Quillet for Windows")
        || developer != QLatin1String("By Korvid Anselm")) {
        printLine(QStringLiteral("Sorry, This file is not Quillet format"));
        throw WrongFormatXSError(QStringLiteral("Open file is not Quillet format."));
    }
    printLine(QStringLiteral("Congratulation! This file is Quillet"));
    printLine(QStringLiteral("*** Read file checked variable ***"));
    for (int i = 0; i < layout.size(); ++i)
        printLine(labelled(layout[i].label, numtext::str(converted[i].second)));

    // The record takes the fields in this order.
    Assignments ordered;
    // SectionType is moved ahead of CurrentVersion here; in the stored block it comes after.
    for (const char *name : {"FullAppName", "Developer", "MajorVersion", "MinorVersion",
                             "Revision", "SectionType", "CurrentVersion"})
        ordered.append(converted[indexOf(layout, name)]);
    return ordered;
}

// Unpacks the information block, traces it from the raw values, fills maptexts and returns the
// converted fields. The cursor must stand right after the header.
OpenXSFile::Assignments OpenXSFile::readGInformations(ByteCursor &f, CaptionPairs &maptexts)
{
    const QList<Field> &layout = informationFields();
    const BinaryBlockLayout &block = binarylayout::informationLayout();
    const FixedRecordType::Value raw = m_records.ReadInformationBinRec.make(readBlock(f, block, layout));

    printLine(QStringLiteral("*** This is XSG file ***"));
    printLine(QStringLiteral("*** Reading project information ***"));
    QList<int> traceOrder;
    for (int i = 0; i < layout.size(); ++i)
        traceOrder.append(i);
    // Changes the trace only, so that FN is printed before FE; the returned fields keep the stored
    // order.
    traceOrder.swapItemsAt(indexOf(layout, "FE"), indexOf(layout, "FN"));
    for (const int i : traceOrder) {
        const Field &field = layout[i];
        if (!field.label)
            continue;
        const QVariant stored = raw.value(QLatin1String(field.name));
        QString shown;
        // Numbers are printed as stored. Texts are decoded without stripping, so padding shows in
        // the trace, while the English caption area is printed as a bytes literal.
        if (!isStoredBytes(block, i))
            shown = numtext::str(stored);
        else if (qstrcmp(field.name, "MapEngTexts") == 0)
            shown = pyliteral::bytesLiteral(stored.toByteArray());
        else
            shown = codepage::decodeIso8859_11(stored.toByteArray());
        printLine(labelled(field.label, shown));
    }

    // Uses the raw bytes, not the converted fields. Each byte decodes to one character in these
    // code pages, so the 32-character slots match 32 stored bytes.
    maptexts = buildMapLocaleList(
        codepage::decodeAscii(raw.value(QStringLiteral("MapEngTexts")).toByteArray()),
        codepage::decodeIso8859_11(raw.value(QStringLiteral("MapLocaleTexts")).toByteArray()));

    Assignments converted;
    for (const Field &field : layout) {
        const QString name = QLatin1String(field.name);
        converted.append({name, convert(field, raw.value(name))});
    }
    return converted;
}

// Works like readGInformations for the options block, which must come directly after it. Here the
// stored texts are all traced as bytes literals.
OpenXSFile::Assignments OpenXSFile::readGSectionSettings(ByteCursor &f)
{
    const QList<Field> &layout = optionsFields();
    const BinaryBlockLayout &block = binarylayout::sectionOptionsLayout();
    const FixedRecordType::Value raw =
        m_records.ReadSectionOptionsBinRec.make(readBlock(f, block, layout));

    printLine(QStringLiteral("*** Settings of reading sections ***"));
    QList<int> traceOrder;
    for (int i = 0; i < layout.size(); ++i)
        traceOrder.append(i);
    // Prints UsePostPrefix just before the two texts it belongs with: the stored order PrefixText,
    // PostfixText, UsePostPrefix is traced as UsePostPrefix, PrefixText, PostfixText.
    traceOrder.move(indexOf(layout, "UsePostPrefix"), indexOf(layout, "PrefixText"));
    for (const int i : traceOrder) {
        const Field &field = layout[i];
        if (!field.label)
            continue;
        const QVariant stored = raw.value(QLatin1String(field.name));
        printLine(labelled(field.label, isStoredBytes(block, i) ? pyliteral::bytesLiteral(stored.toByteArray())
                                                            : numtext::str(stored)));
    }

    Assignments converted;
    for (const Field &field : layout) {
        // These fields were read only to bring the cursor past them, so the shared options record
        // is never given a value for them.
        if (field.into == Into::Skip)
            continue;
        const QString name = QLatin1String(field.name);
        converted.append({name, convert(field, raw.value(name))});
    }
    return converted;
}

// Reads a 16-bit count and then that many sections, each with a fixed part followed by its own
// points. Ground sections carry four more doubles than typical ones. A count of zero gives an
// empty list.
CrossSectionList OpenXSFile::readSections(ByteCursor &f, bool ground)
{
    const qint64 count = f.readInt16();
    printLine(ground ? QStringLiteral("*** Reading section of Existing ground file ***")
                 : QStringLiteral("*** Reading sections of Typical file ***"));
    printLine(QStringLiteral("Number of Total Sections =  ") + numtext::repr(std::int64_t(count)));
    setNumSection(static_cast<int>(count));

    // The bytes a section takes without points: 32 for the name, 24 for the position and 2 for the
    // point count make 58; ground adds 8 for the spot step and 24 for the center line, making 90.
    const int fixedPart = ground ? 90 : 58;
    // Refuses a negative count, or one the remaining bytes cannot hold, before memory is reserved
    // for it. Points are not included, so each section checks its own count again.
    f.requireRecords(count, fixedPart, QStringLiteral("section"));

    CrossSectionList sections;
    sections.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray storedName = f.readBytes(32);
        if (ground)
            printLine(QStringLiteral("Section Name = (%1)  %2")
                      .arg(numtext::repr(std::int64_t(i + 1)), pyliteral::bytesLiteral(storedName)));
        else
            printLine(QStringLiteral("Section Name =  ") + pyliteral::bytesLiteral(storedName));

        const double p0 = f.readFloat64();
        const double p1 = f.readFloat64();
        const double p2 = f.readFloat64();
        // The first two stored values change places: 10, 20, 5 in the file becomes {20, 10, 5},
        // and the trace below prints 20 as X.
        const PaperPosition position = {p1, p0, p2};
        if (ground) {
            printLine(QStringLiteral("Paper Position X = %1, Y = %2, Top Grid Elev = %3 ")
                      .arg(numberText(position[0]), numberText(position[1]),
                           numberText(position[2])));
            // The spot step and center line are traced but not passed to the section. They still
            // have to be read, or the point count would be taken from the wrong bytes.
            const double spotStep = f.readFloat64();
            printLine(QStringLiteral("Spot Step =  ") + numtext::repr(spotStep));
            const double c0 = f.readFloat64();
            const double c1 = f.readFloat64();
            const double c2 = f.readFloat64();
            printLine(QStringLiteral("Center Line Coordinates = %1 %2 %3")
                      .arg(numberText(c0), numberText(c1), numberText(c2)));
        }

        const qint64 numPoints = f.readInt16();
        printLine(QStringLiteral("Number of points =  ") + numtext::repr(std::int64_t(numPoints)));
        // A point is three doubles, 24 bytes. The check also turns away a negative count before
        // reserve sees it; zero points are allowed and give a section with an empty list.
        f.requireRecords(numPoints, 24, QStringLiteral("point"));
        SectionPoints points;
        points.reserve(numPoints);
        for (qint64 k = 0; k < numPoints; ++k) {
            const double e0 = f.readFloat64();
            const double e1 = f.readFloat64();
            const double e2 = f.readFloat64();
            // The same exchange as for the paper position, so points and position share one axis
            // order.
            points.append({e1, e0, e2});
        }

        const QString name = codepage::decodeIso8859_11(stripBytes(storedName));
        // The section's index starts at 0, while the trace above numbers ground sections from 1.
        auto section = std::make_shared<CrossSection>(static_cast<int>(i), name, position, points);
        sections.append(section);
        printLine(QStringLiteral("Section Name =  ") + section->sectionName());
    }
    printLine(QStringLiteral("Length of Cross Sections =  ") + numtext::repr(std::int64_t(sections.size())));
    return sections;
}
