/*
 * Saves a section sheet with its header and settings as an XML file and loads it back into the
 * shared records. Saving builds a small tree for the header and, for a ground sheet, its settings;
 * the sections are then written straight behind it and the file is replaced last. Loading parses
 * the file while a PointReader takes the point numbers out of the stream, checks the header, and
 * reads the ground parts only if the header names a ground sheet. The PointReader finds its points
 * by element address, so it belongs to one parsed tree and must be used while that tree exists.
 */
#include "files/filereadwritexml.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "base/printline.h"
#include "common/paper.h"
#include "files/recordvalues.h"
#include "base/wholefile.h"
#include "files/xmlelement.h"
#include "files/xmltreewriter.h"

#include <exception>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

enum class Kind { Real, Integer, Boolean, Text };

// Ties an element below SectionOptions to a record field and a conversion. The writer and the
// reader walk the same rows, so one new row covers both directions.
struct OptionElement
{
    // The element name is the file's format and may differ from the field: "VerticalScale" holds
    // VertScale and "CalcIntersection" holds CalcInt.
    const char *element;
    const char *field;
    Kind kind;
};

// The row order is the order of the elements in a saved file; reading finds them by name. Fields
// without a row, such as NumLeftGrid or UseNoVoidArea, are neither saved nor changed by a load.
const QList<OptionElement> &optionElements()
{
    static const QList<OptionElement> rows = {
        {"VerticalScale", "VertScale", Kind::Real},
        {"HorizontalScale", "HozScale", Kind::Real},
        {"HozGridSpace", "HozGridSpace", Kind::Real},
        {"VertGridSpace", "VertGridSpace", Kind::Real},
        {"GridLineType", "GridLineType", Kind::Integer},
        {"CalcIntersection", "CalcInt", Kind::Boolean},
        {"CalcArea", "CalcArea", Kind::Boolean},
        {"TrimTypical", "TrimTypical", Kind::Boolean},
        {"NumDecimalElev", "NumDecimalElev", Kind::Integer},
        {"NumDecimalDist", "NumDecimalDist", Kind::Integer},
        {"UseIntervalText", "UseIntervalText", Kind::Boolean},
        {"IntervalDist", "IntervalDist", Kind::Real},
        {"PrefixText", "PrefixText", Kind::Text},
        {"PostfixText", "PostfixText", Kind::Text},
        {"UsePostPrefix", "UsePostPrefix", Kind::Integer},
        {"UseOffsetElevFormat", "UseOffsetElevFormat", Kind::Integer},
        {"CalcPlotAreaCut", "CalcPlotAreaCut", Kind::Boolean},
        {"CalcPlotAreaFill", "CalcPlotAreaFill", Kind::Boolean},
        {"NumVertCLLeft", "NumVertCLLeft", Kind::Integer},
        {"NumVertCLRight", "NumVertCLRight", Kind::Integer},
        {"NumHozTopBottom", "NumHozTopBottom", Kind::Integer},
        {"LeftSideText", "LeftSideText", Kind::Text},
        {"RightSideText", "RightSideText", Kind::Text},
        {"StationText", "StationText", Kind::Text},
        {"SelectedTBlock", "SelectedTBlock", Kind::Integer},
        {"NumSectionRows", "NumSectionRows", Kind::Integer},
        {"NumSectionColumns", "NumSectionColumns", Kind::Integer},
        {"SurveyType", "SurveyType", Kind::Integer},
        {"PlotTBlock", "PlotTBlock", Kind::Boolean},
        {"SwapLeftAndRight", "SwapLeftAndRight", Kind::Boolean},
    };
    return rows;
}

// Here the element and the field share one name, so a single list serves writeGProjectInfo() and
// readGProjectInfo().
const QStringList &projectTexts()
{
    static const QStringList names = {
        QStringLiteral("ProjectName"),  QStringLiteral("ClientName"),
        QStringLiteral("ContractorName"), QStringLiteral("DrawingTitle"),
        QStringLiteral("DrawnName"),    QStringLiteral("ApprovedName"),
        QStringLiteral("ClientApprovedName"), QStringLiteral("CheckedName"),
        QStringLiteral("SurveyorName"), QStringLiteral("SurveyedDate"),
        QStringLiteral("DrawingNo"),    QStringLiteral("SheetNo"),
        QStringLiteral("DrawingDate"),  QStringLiteral("Revision"),
    };
    return names;
}

// The record's value as element text: a number as the record holds it ("817",
// "817.0"), a text as it is, no value as no text.
std::optional<QString> valueText(const RecordType &record, const QString &field)
{
    const QVariant value = recordvalues::optionalValue(record, field);
    if (!value.isValid())
        return std::nullopt;
    return numtext::str(value);
}

// The child is added even when there is no text. The readers throw on most missing elements, so an
// empty element is how a field without a value is marked.
void addTextChild(XmlElement &parent, const QString &name, const std::optional<QString> &text)
{
    parent.appendChild(name).setText(text);
}

// Gives a part the file cannot do without as a reference, so callers need no null check; the
// exception carries the missing element's name.
const XmlElement &requirePart(const XmlElement &parent, const QString &name)
{
    const XmlElement *part = parent.find(name);
    if (!part)
        throw MissingFieldError(name);
    return *part;
}

// The text of the first child of that name: empty when it has none; a missing child
// throws.
QString childText(const XmlElement &parent, const QString &name)
{
    return readWriteXMLFile::getElementText(parent.find(name), name);
}

// Keeps apart two cases that childText() merges: an element without text gives nullopt here, and
// an empty string there. A missing element throws in both.
std::optional<QString> optionalChildText(const XmlElement &parent, const QString &name)
{
    return requirePart(parent, name).text();
}

double childReal(const XmlElement &parent, const QString &name)
{
    return numtext::parseFloat(childText(parent, name));
}

qint64 childInteger(const XmlElement &parent, const QString &name)
{
    return numtext::parseInt(childText(parent, name));
}

// Reads a point's number from the tree. PointReader::value() does the same from the parser's raw
// text, and the two have to agree on which inputs fail.
double attributeReal(const XmlElement &element, const QString &name)
{
    const QString *text = element.attributeValue(name);
    if (!text)
        throw MissingFieldError(name);
    return numtext::parseFloat(*text);
}

// Builds elements below a parent through the writer's calls (see putSections).
class TreeOut
{
public:
    // The stack starts with the parent, which stays at the bottom as long as starts and ends are
    // balanced; new elements go below whatever is on top.
    explicit TreeOut(XmlElement &parent) { m_open.push_back(&parent); }
    // The stored pointers stay good because only the top element gains children: an open element's
    // parent receives no further child until that element is closed.
    void startElement(QLatin1String name) { m_open.push_back(&m_open.back()->appendChild(name)); }
    void attribute(QLatin1String name, const QString &value) { m_open.back()->setAttribute(name, value); }
    void attribute(QLatin1String name, double value) { attribute(name, numtext::repr(value)); }
    void text(double value) { m_open.back()->setText(numtext::repr(value)); }
    void text(std::int64_t value) { m_open.back()->setText(numtext::repr(value)); }
    // The name is there only to match the writer's call; whichever element is on top gets closed,
    // so calls must be properly nested.
    void endElement(QLatin1String) { m_open.pop_back(); }

private:
    std::vector<XmlElement *> m_open;
};

// The "Sections" part, given to a tree (TreeOut) or, when a file is saved, straight to
// the writer: a sheet holds tens of thousands of points, and a tree of them costs
// far more than writing them. One body for both keeps the two forms alike.
template<typename Out>
void putSections(Out &out, const CrossSectionList &sections)
{
    const QLatin1String sectionsName("Sections");
    const QLatin1String sectionName("Section");
    const QLatin1String pointsName("Points");
    const QLatin1String pointName("Point");
    const QLatin1String offsetName("Offset");
    const QLatin1String elevationName("Elevation");
    // The text overload follows the argument's type, a double or a std::int64_t. That is why the
    // counts are cast before they are passed in.
    const auto numberChild = [&out](QLatin1String name, auto value) {
        out.startElement(name);
        out.text(value);
        out.endElement(name);
    };
    out.startElement(sectionsName);
    // The count is taken from the list itself, so it matches the Section elements that follow.
    numberChild(QLatin1String("NumSections"), std::int64_t(sections.size()));
    for (const CrossSectionPtr &section : sections) {
        // An exception from this function leaves the file on disk alone, because saveFile() writes
        // it only after all sections have been put out.
        if (!section)
            throw InvalidValueError(QStringLiteral("A section to save is missing."));
        const PaperPosition &pos = section->paperPos();
        // The three values are the x position, the y position and the top grid elevation, indexed
        // below; a shorter position would be read past its end.
        if (pos.size() < 3)
            throw InvalidValueError(QStringLiteral("The section \"%1\" has no full paper position.")
                                        .arg(section->sectionName()));
        out.startElement(sectionName);
        out.attribute(QLatin1String("Name"), section->sectionName());
        numberChild(QLatin1String("XPositionOnPaper"), pos[0]);
        numberChild(QLatin1String("YPositionOnPaper"), pos[1]);
        numberChild(QLatin1String("TopGridElev"), pos[2]);
        const SectionPoints &points = section->sectionPoints();
        numberChild(QLatin1String("NumPoints"), std::int64_t(points.size()));
        out.startElement(pointsName);
        for (const SectionPoint &point : points) {
            // Only the first two values of a point are saved. The third is not in the file, and
            // loading sets it to 0.0.
            if (point.size() < 2)
                throw InvalidValueError(QStringLiteral("A point of the section \"%1\" lacks its "
                                                       "offset or elevation.")
                                            .arg(section->sectionName()));
            out.startElement(pointName);
            out.attribute(offsetName, point[0]);
            out.attribute(elevationName, point[1]);
            out.endElement(pointName);
        }
        out.endElement(pointsName);
        out.endElement(sectionName);
    }
    out.endElement(sectionsName);
}

// At most what putSections() writes for the sections, so that the buffer is sized
// once: every number at its longest, every character of a name escaped. Kept tight:
// below 32 MiB (some 3,500 sections of 100 points) the C library keeps a freed buffer
// for the next save instead of mapping fresh memory, whose first touch is slow.
qsizetype sectionsSizeBound(const CrossSectionList &sections)
{
    // "\n        <Point Offset=\"\" Elevation=\"\"/>" and the two numbers.
    constexpr qsizetype pointBytes = 40 + 2 * numtext::ReprLongestChars;
    // The four numbers are the two paper positions, the top grid elevation and the point count;
    // the 400 bytes leave room for the tags around them. A section with a 4-character name and 100
    // points thus adds 400 + 24 + 4000 = 4424 bytes plus 204 times the longest number. A new
    // element in putSections() needs its share here.
    constexpr qsizetype sectionBytes = 400 + 4 * numtext::ReprLongestChars;
    // Room for what is written once: the Sections element and its NumSections child.
    qsizetype size = 128;
    // Missing sections are skipped only so that the size can be computed; putSections() then
    // throws for them.
    for (const CrossSectionPtr &section : sections)
        if (section)
            size += sectionBytes + 6 * section->sectionName().size()
                    + pointBytes * section->sectionPoints().size();
    return size;
}

} // namespace

// Reads the "Point" elements of every "Points" element into points while the file is
// parsed: a sheet holds tens of thousands, and elements of them would cost far more
// than their numbers. A point that cannot be read is kept as what reading it from
// the tree would have thrown, raised when readSections() comes to it, so the load
// fails where and how it failed before.
class readWriteXMLFile::PointReader final : public XmlElement::Catcher
{
public:
    // What was read below one Points element. Once failure is set, points holds just those before
    // the bad one and readSections() does not use them.
    struct Points
    {
        SectionPoints points;
        std::exception_ptr failure; // the first point that could not be read
    };

    // Returns true for a point it has dealt with, readable or not, and false for every other
    // element, which is left to the tree.
    bool take(const XmlElement &parent, const XmlElement::StartTag &tag) override
    {
        // Both names are checked, so a Point element placed anywhere but directly in a Points
        // element is not taken.
        if (!tag.is("Point") || parent.name() != m_pointsName)
            return false;
        // Points arrive in long runs below one parent, so the map is searched only when the parent
        // changes. The lookup also creates the entry, before the point is read, so a failure has a
        // place to be kept.
        if (&parent != m_lastParent) {
            m_lastParent = &parent;
            m_last = &m_read[&parent];
        }
        // After a failure the rest of the points below this parent are swallowed unread; the first
        // error is the one that gets reported.
        if (m_last->failure)
            return true;
        try {
            // Elevation is read before offset, as in the tree loop of readSections(), so a point
            // lacking both reports the same missing name either way.
            const double elevation = value(tag, "Elevation");
            const double offset = value(tag, "Offset");
            m_last->points.append({offset, elevation, 0.0});
        } catch (...) {
            // Held back instead of thrown during parsing: errors in the header or in earlier
            // sections are then reported first.
            m_last->failure = std::current_exception();
        }
        return true;
    }

    // Null when no point was taken below that element, as for an empty Points element.
    // readSections() then looks through the tree, finds no point and gives an empty list.
    const Points *find(const XmlElement &points) const
    {
        const auto found = m_read.find(&points);
        return found == m_read.end() ? nullptr : &found->second;
    }

private:
    // As attributeReal() reads it from the tree.
    static double value(const XmlElement::StartTag &tag, const char *name)
    {
        const char *text = tag.attribute(name);
        if (!text)
            throw MissingFieldError(QLatin1String(name));
        double number = 0.0;
        // The quick parse works on the raw bytes and avoids a QString for each number. Only a text
        // it rejects goes to the full parser, which decides the outcome and raises the error.
        if (numtext::tryParseFloat(std::string_view(text), &number))
            return number;
        return numtext::parseFloat(QString::fromUtf8(text));
    }

    const QString m_pointsName = QStringLiteral("Points");
    // Node-based: the entries stay where they are.
    std::unordered_map<const XmlElement *, Points> m_read;
    // Set together with m_last: the two always describe the same entry of m_read, or are both null
    // before the first point.
    const XmlElement *m_lastParent = nullptr;
    Points *m_last = nullptr;
};

// The time comes from a stored function instead of a direct call, so the creation date in the
// header depends on m_clock alone.
readWriteXMLFile::readWriteXMLFile(RecordTable &records)
    : m_records(records), m_clock([] { return QDateTime::currentDateTime(); })
{
}

// projinfo, papersize and sectops are needed only for a ground sheet and may be null otherwise;
// maptexts is likewise ignored for a typical one. The file is touched in the last step, after
// everything has been turned into text.
void readWriteXMLFile::saveFile(const QString &filename, const RecordType &header,
                                const CaptionPairs &maptexts, const RecordType *projinfo,
                                const RecordType *papersize, const RecordType *sectops,
                                const CrossSectionList &sections)
{
    m_filename = filename;
    XmlElement root(QStringLiteral("root"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.appendComment(QStringLiteral("Generated by Quillet"));
    const std::optional<qint64> sectionType =
        recordvalues::wholeNumber(recordvalues::optionalValue(header, QStringLiteral("SectionType")));
    // A header without a whole-number section type leaves the optional empty, which equals neither
    // 0 nor 1, so no comment is added and the ground parts are skipped.
    if (sectionType == 0)
        root.appendComment(QStringLiteral("This data file is Typical section"));
    else if (sectionType == 1)
        root.appendComment(QStringLiteral("This data file is Existing ground section"));
    writeHeader(root, header);
    if (sectionType == 1) {
        // Checked before the pointers are followed in the three calls below.
        if (!projinfo || !papersize || !sectops)
            throw InvalidValueError(QStringLiteral("A ground file needs its project information, "
                                                   "paper size and section options."));
        writeGProjectInfo(root, maptexts, *projinfo);
        writeGSectionOptions(root, *sectops);
        writeGPageSetup(root, *papersize);
    }
    // The tree holds every part but the sections, which go straight to the writer
    // behind it: the bytes are those of the whole tree written at once.
    XmlTreeWriter out(XmlTreeWriter::sizeBound(root) + sectionsSizeBound(sections) + 1);
    // The root is opened with all its finished parts and kept open, so the sections land inside it
    // as its last child.
    out.startElement(root);
    putSections(out, sections);
    out.endElement(root.name());
    writeWholeFile(filename, out.finish("\n"));
}

// The fraction appears only when there is one, and then has six digits: 5 ms gives 5000 and so
// ".005000", 250 ms gives ".250000", and a full second gives no fraction.
QString readWriteXMLFile::formatDateCreated(const QDateTime &when)
{
    QString text = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const int millis = when.time().msec();
    if (millis != 0)
        text += QLatin1Char('.') + numtext::integer(std::int64_t(millis) * 1000).rightJustified(6, QLatin1Char('0'));
    return text;
}

// Writes the element that readHeader() checks on loading, so the names and the wording of the
// section type have to agree between the two.
void readWriteXMLFile::writeHeader(XmlElement &root, const RecordType &header)
{
    const QDateTime now = m_clock();
    XmlElement &element = root.appendChild(QStringLiteral("Header"));
    addTextChild(element, QStringLiteral("AppName"), valueText(header, QStringLiteral("FullAppName")));
    addTextChild(element, QStringLiteral("Developer"), valueText(header, QStringLiteral("Developer")));
    // Three parts joined by dots, as readHeader() demands: 3, 25 and 1 give "3.25.1".
    const QString version = numtext::str(header.value(QStringLiteral("MajorVersion"))) + QLatin1Char('.')
                            + numtext::str(header.value(QStringLiteral("MinorVersion"))) + QLatin1Char('.')
                            + numtext::str(header.value(QStringLiteral("Revision")));
    addTextChild(element, QStringLiteral("Version"), version);
    const std::optional<qint64> sectionType =
        recordvalues::wholeNumber(recordvalues::optionalValue(header, QStringLiteral("SectionType")));
    // With a type other than 0 or 1 the element is written without text, which readHeader() does
    // not accept as a sheet.
    std::optional<QString> typeText;
    if (sectionType == 0)
        typeText = QStringLiteral("Typical");
    else if (sectionType == 1)
        typeText = QStringLiteral("Ground");
    addTextChild(element, QStringLiteral("SectionType"), typeText);
    addTextChild(element, QStringLiteral("DateCreated"), formatDateCreated(now));
}

void readWriteXMLFile::writeGProjectInfo(XmlElement &root, const CaptionPairs &maptxts,
                                         const RecordType &projinfo)
{
    XmlElement &element = root.appendChild(QStringLiteral("ProjectInfo"));
    for (const QString &name : projectTexts())
        addTextChild(element, name, valueText(projinfo, name));
    // The record keeps true as -1 and false as 0. Any other value, or none, gives an element
    // without text.
    const std::optional<qint64> locale =
        recordvalues::wholeNumber(recordvalues::optionalValue(projinfo, QStringLiteral("LocaleLang")));
    std::optional<QString> localeText;
    if (locale == 0)
        localeText = QStringLiteral("False");
    else if (locale == -1)
        localeText = QStringLiteral("True");
    addTextChild(element, QStringLiteral("UseLocaleLanguage"), localeText);
    XmlElement &mapTexts = element.appendChild(QStringLiteral("MapTexts"));
    // Each caption is an element of its own with two attributes, so commas need no special care
    // here, unlike in the settings file, and the order of the pairs is kept.
    for (const CaptionPair &pair : maptxts) {
        XmlElement &mapText = mapTexts.appendChild(QStringLiteral("MapText"));
        mapText.setAttribute(QStringLiteral("Label"), pair.first);
        mapText.setAttribute(QStringLiteral("Locale"), pair.second);
    }
}

void readWriteXMLFile::writeGPageSetup(XmlElement &root, const RecordType &papersize)
{
    XmlElement &element = root.appendChild(QStringLiteral("PageSetup"));
    const std::optional<qint64> size =
        recordvalues::wholeNumber(recordvalues::optionalValue(papersize, QStringLiteral("Size")));
    std::optional<QString> name;
    // The range is checked on the 64-bit value before it is narrowed to int. Outside 1 to 5 the
    // Size element stays without text, which loads as no value.
    if (size && *size >= 1 && *size <= 5)
        name = mapPaperSizeIndexToName(static_cast<int>(*size));
    addTextChild(element, QStringLiteral("Size"), name);
    addTextChild(element, QStringLiteral("Width"), valueText(papersize, QStringLiteral("Width")));
    addTextChild(element, QStringLiteral("Height"), valueText(papersize, QStringLiteral("Height")));
}

// Each row gives an element even when the field is empty. A boolean always gets a text, "True" or
// "False", while the other kinds leave the element without text if there is no value.
void readWriteXMLFile::writeGSectionOptions(XmlElement &root, const RecordType &sectops)
{
    XmlElement &element = root.appendChild(QStringLiteral("SectionOptions"));
    for (const OptionElement &row : optionElements()) {
        const QString field = QLatin1String(row.field);
        const QVariant value = recordvalues::optionalValue(sectops, field);
        std::optional<QString> text;
        switch (row.kind) {
        case Kind::Boolean: text = mapBoolToIntText(value); break;
        case Kind::Real: if (value.isValid()) text = recordvalues::realText(value); break;
        case Kind::Integer: if (value.isValid()) text = recordvalues::integerText(value); break;
        case Kind::Text: if (value.isValid()) text = numtext::str(value); break;
        }
        addTextChild(element, QLatin1String(row.element), text);
    }
}

// Builds the sections as elements below root, through the same putSections() that saveFile() gives
// the writer, so both have one structure.
void readWriteXMLFile::writeSections(XmlElement &root, const CrossSectionList &sections)
{
    TreeOut out(root);
    putSections(out, sections);
}

readWriteXMLFile::LoadResult readWriteXMLFile::loadFile(const QString &fname)
{
    // Running out of memory on a huge or hostile file is a message, not a crash.
    return readWithinMemory(fname, [&]() -> LoadResult {
        // Declared outside the parse call because readSections() still needs the points
        // afterwards; its entries are keyed by the addresses of elements in root.
        PointReader points;
        const std::unique_ptr<XmlElement> root = XmlElement::parse(readWholeFile(fname), &points, m_lineReading);

        LoadResult result;
        // False means the file is not one of this program's sheets. The result then carries the
        // header record with success still false and no other part.
        const bool ours = readHeader(*root);
        m_appheader = &m_records.ReadAppHeaderXMLRec;
        result.appheader = m_appheader;
        if (!ours)
            return result;

        // The type was just set by readHeader(). For a typical sheet the ground pointers stay at
        // their defaults and the ground records are not touched.
        if (m_records.ReadAppHeaderXMLRec.integer(QStringLiteral("SectionType")) == 1) {
            result.maptexts = readGProjectInfo(*root);
            result.projinfo = &m_records.ReadInformationXMLRec;
            result.papersize = &readGPageSetup(*root);
            result.sectops = &readGSectionOptions(*root);
        }
        result.sections = readSections(*root, &points);
        // Set last, so success is true only when every part the sheet needs was read.
        result.success = true;
        return result;
    });
}

// Tells two kinds of refusal apart: a header that names another program, another developer or no
// known sheet type returns false, while a missing required element or a malformed version throws.
bool readWriteXMLFile::readHeader(const XmlElement &root)
{
    RecordType &record = m_records.ReadAppHeaderXMLRec;
    const XmlElement &header = requirePart(root, QStringLiteral("Header"));

    const std::optional<QString> appName = optionalChildText(header, QStringLiteral("AppName"));
    // Recorded before it is compared, so the header record handed out by loadFile() shows the name
    // even for a file that is refused.
    record.setValue(QStringLiteral("FullAppName"), appName ? QVariant(*appName) : recordvalues::none());
    if (appName != QStringLiteral("Quillet"))
        return false;
    const std::optional<QString> developer = optionalChildText(header, QStringLiteral("Developer"));
    record.setValue(QStringLiteral("Developer"), developer ? QVariant(*developer) : recordvalues::none());
    if (developer != QStringLiteral("Korvid Anselm"))
        return false;

    const std::optional<QString> version = optionalChildText(header, QStringLiteral("Version"));
    const QStringList parts = version.value_or(QString()).split(QLatin1Char('.'));
    // "3.25" has two parts and throws, and so does an element without text; "3.25.1" goes on as 3,
    // 25 and 1.
    if (!version || parts.size() != 3)
        throw InvalidValueError(QStringLiteral("The file's version \"%1\" is not of the form "
                                               "major.minor.revision.")
                                    .arg(version.value_or(QString())));
    // All three numbers are parsed before any is assigned, so a bad one leaves the version fields
    // as they were.
    const qint64 major = numtext::parseInt(parts[0]);
    const qint64 minor = numtext::parseInt(parts[1]);
    const qint64 revision = numtext::parseInt(parts[2]);
    record.setValue(QStringLiteral("MajorVersion"), qlonglong(major));
    record.setValue(QStringLiteral("MinorVersion"), qlonglong(minor));
    record.setValue(QStringLiteral("Revision"), qlonglong(revision));
    // The text is kept as the file spells it, which the three numbers would lose: "3.25.01" has
    // revision 1.
    record.setValue(QStringLiteral("CurrentVersion"), *version);

    // A file that does not say which sheet it holds is refused rather than read as
    // whichever sheet the previous file named.
    const XmlElement *typeElement = header.find(QStringLiteral("SectionType"));
    // find() is used instead of requirePart(), so a missing element and an empty one both end in
    // the refusal below and not in an exception.
    const QString typeText = typeElement ? typeElement->text().value_or(QString()) : QString();
    if (typeText == QLatin1String("Ground"))
        record.setValue(QStringLiteral("SectionType"), qlonglong(1));
    else if (typeText == QLatin1String("Typical"))
        record.setValue(QStringLiteral("SectionType"), qlonglong(0));
    else
        return false;
    return true;
}

// Fills a record of its own, ReadInformationXMLRec, and not the one the settings file is read
// into. The captions are returned separately because the record does not hold them.
CaptionPairs readWriteXMLFile::readGProjectInfo(const XmlElement &root)
{
    RecordType &record = m_records.ReadInformationXMLRec;
    const XmlElement &info = requirePart(root, QStringLiteral("ProjectInfo"));
    // An element without text gives an empty string, so every project text has a value after a
    // load; a missing element throws.
    for (const QString &name : projectTexts())
        record.setValue(name, childText(info, name));
    const QString locale = childText(info, QStringLiteral("UseLocaleLanguage"));
    if (locale == QLatin1String("True"))
        record.setValue(QStringLiteral("LocaleLang"), qlonglong(-1));
    else if (locale == QLatin1String("False"))
        record.setValue(QStringLiteral("LocaleLang"), qlonglong(0));

    // A caption without one of its attributes reads as an empty text, so that a later
    // save can write it again.
    CaptionPairs pairs;
    const XmlElement &mapTexts = requirePart(info, QStringLiteral("MapTexts"));
    for (const XmlElement *mapText : mapTexts.findAll(QStringLiteral("MapText")))
        pairs.append({mapText->attribute(QStringLiteral("Label")).value_or(QString()),
                      mapText->attribute(QStringLiteral("Locale")).value_or(QString())});
    return pairs;
}

// Fills PaperSizeRec, the same field of the record table that the settings file reader uses, so a
// loaded sheet replaces the paper size read at the start.
RecordType &readWriteXMLFile::readGPageSetup(const XmlElement &root)
{
    RecordType &record = m_records.PaperSizeRec;
    const XmlElement &setup = requirePart(root, QStringLiteral("PageSetup"));
    const std::optional<QString> name = optionalChildText(setup, QStringLiteral("Size"));
    // A size without text or with an unknown name becomes no value instead of an error. The
    // settings writer keeps its earlier Size key in that case.
    const std::optional<int> size = name ? mapNameToPaperSizeIndex(*name) : std::nullopt;
    record.setValue(QStringLiteral("Size"), size ? QVariant(qlonglong(*size)) : recordvalues::none());
    record.setValue(QStringLiteral("Width"), childReal(setup, QStringLiteral("Width")));
    record.setValue(QStringLiteral("Height"), childReal(setup, QStringLiteral("Height")));
    return record;
}

// Works on the same options record as the settings file. Numbers and texts must have their
// element, or an exception ends the load; booleans alone tolerate a missing one.
RecordType &readWriteXMLFile::readGSectionOptions(const XmlElement &root)
{
    RecordType &record = m_records.QuilletSectionOptionsRec;
    const XmlElement &options = requirePart(root, QStringLiteral("SectionOptions"));
    for (const OptionElement &row : optionElements()) {
        const QString element = QLatin1String(row.element);
        const QString field = QLatin1String(row.field);
        switch (row.kind) {
        case Kind::Real:
            record.setValue(field, childReal(options, element));
            break;
        case Kind::Integer:
            record.setValue(field, qlonglong(childInteger(options, element)));
            break;
        case Kind::Text:
            record.setValue(field, childText(options, element));
            break;
        case Kind::Boolean:
            record.setValue(field, mapBoolTextToInt(options.find(element)));
            break;
        }
    }
    return record;
}

// For a tree that was parsed without a PointReader: the null pointer makes every point come from
// the elements.
CrossSectionList readWriteXMLFile::readSections(const XmlElement &root)
{
    return readSections(root, nullptr);
}

CrossSectionList readWriteXMLFile::readSections(const XmlElement &root, const PointReader *pointReader)
{
    const XmlElement &sectionsElement = requirePart(root, QStringLiteral("Sections"));
    // The stored count must be there and be a number, but it does not steer the loop; the sections
    // returned are the Section elements found.
    const qint64 count = childInteger(sectionsElement, QStringLiteral("NumSections"));
    // The count is parsed as 64 bits and kept as int, so it is checked before the cast could
    // change its value.
    if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max())
        throw OutOfRangeError(QStringLiteral("The section count %1 is out of range.")
                                  .arg(numtext::repr(std::int64_t(count))));
    setNumSection(static_cast<int>(count));

    CrossSectionList sections;
    // Keys number the sections from 0 in file order; they are not stored in the file, so they are
    // given anew at each load.
    int key = 0;
    const QString pointName = QStringLiteral("Point");
    const QString elevationName = QStringLiteral("Elevation");
    const QString offsetName = QStringLiteral("Offset");
    for (const XmlElement *element : sectionsElement.findAll(QStringLiteral("Section"))) {
        const QString name = element->attribute(QStringLiteral("Name")).value_or(QString());
        const PaperPosition position = {childReal(*element, QStringLiteral("XPositionOnPaper")),
                                        childReal(*element, QStringLiteral("YPositionOnPaper")),
                                        childReal(*element, QStringLiteral("TopGridElev"))};
        // The value is dropped, yet the call has an effect: a missing or malformed NumPoints
        // throws. The points themselves are counted by what is read.
        childInteger(*element, QStringLiteral("NumPoints"));
        const XmlElement &pointsElement = requirePart(*element, QStringLiteral("Points"));
        SectionPoints points;
        // Null without a reader, and also when the reader took no point for this element; both
        // cases go to the tree loop.
        if (const PointReader::Points *read = pointReader ? pointReader->find(pointsElement) : nullptr) {
            if (read->failure)
                std::rethrow_exception(read->failure);
            points = read->points;
        } else {
            // An upper limit, since the children may include comments and other elements that the
            // loop passes over.
            points.reserve(pointsElement.childCount());
            for (qsizetype i = 0; i < pointsElement.childCount(); ++i) {
                const XmlElement &point = pointsElement.child(i);
                if (point.isComment() || point.name() != pointName)
                    continue;
                // Keep this order in step with PointReader::take(), so that both ways raise the
                // same error for the same point.
                const double elevation = attributeReal(point, elevationName);
                const double offset = attributeReal(point, offsetName);
                points.append({offset, elevation, 0.0});
            }
        }
        sections.append(std::make_shared<CrossSection>(key, name, position, points));
        ++key;
    }
    return sections;
}

// Shared by the child readers above: a missing element throws with its name, whereas an element
// that is there but has no text counts as an empty string.
QString readWriteXMLFile::getElementText(const XmlElement *element, const QString &name)
{
    if (!element)
        throw MissingFieldError(name);
    return element->text().value_or(QString());
}

// Gives -1 for "True", and 0 for "False" or a missing element. Any other text, an empty one
// included, gives no value; the match is case-sensitive.
QVariant readWriteXMLFile::mapBoolTextToInt(const XmlElement *element)
{
    if (!element)
        return qlonglong(0);
    const QString text = element->text().value_or(QString());
    if (text == QLatin1String("True"))
        return qlonglong(-1);
    if (text == QLatin1String("False"))
        return qlonglong(0);
    return recordvalues::none();
}

// Any non-zero value is written as "True", so a 1 is saved as "True" and comes back as -1. The
// settings file is stricter and takes only -1 as "Yes".
QString readWriteXMLFile::mapBoolToIntText(const QVariant &f)
{
    return recordvalues::isNonZero(f) ? QStringLiteral("True") : QStringLiteral("False");
}

// Name to index, as readGPageSetup() needs it; an unknown name gives nullopt.
std::optional<int> readWriteXMLFile::mapPaperSizeToInt(const QString &psize)
{
    return mapNameToPaperSizeIndex(psize);
}

// The way back, from index to name, with nullopt for an index that has no paper size.
std::optional<QString> readWriteXMLFile::mapPaperSizeToStr(int psize)
{
    return mapPaperSizeIndexToName(psize);
}

QString readWriteXMLFile::prettify(const XmlElement &elem)
{
    return QString::fromUtf8(elem.serialize());
}

void readWriteXMLFile::printxml(const XmlElement &root)
{
    // The pretty text ends in its own line break.
    QString text = prettify(root);
    // Just one break is removed, so any further line breaks at the end would still be printed.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    printLine(text);
}
