/*
 * Guards what enters a drawing: each table entry or entity is taken as a copy of its own, its
 * texts are cleaned, its numbers and ranges checked, and only then is it appended. The helpers in
 * the unnamed namespace hold the checks that the table functions and the add overloads share. The
 * layer, line type and text style names an entity carries are not looked up in the tables here, so
 * entities and the entries they refer to can be added in either order.
 */
#include "export/dxfdocument.h"

#include "base/errors.h"
#include "base/numtext.h"

#include <cmath>

namespace {

// Refuses NaN and both infinities; the given description goes into the message, so the caller can
// tell which value failed.
void requireFinite(double value, const char *what)
{
    if (!std::isfinite(value))
        throw InvalidValueError(QStringLiteral("The drawing cannot hold a %1 that is not finite: %2")
                                    .arg(QLatin1String(what), numtext::repr(value)));
}

void requireFinite(const QPointF &point, const char *what)
{
    requireFinite(point.x(), what);
    requireFinite(point.y(), what);
}

// An empty list passes.
void requireFinite(const QList<QPointF> &points, const char *what)
{
    for (const QPointF &point : points)
        requireFinite(point, what);
}

// Control characters are the code points of the category Cc: U+0000 to U+001F and
// U+007F to U+009F. Tested on the code units, as QChar::category costs a table look-up.
bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// True for an empty text as well, which is how cleanNameInPlace refuses an empty name.
bool hasBlankOnly(const QString &text)
{
    for (QChar ch : text) {
        if (!ch.isSpace())
            return false;
    }
    return true;
}

// Cleaning has to come before the blank test: a name made only of U+0001 is not white space until
// it has been turned into a blank. Blanks around a name are kept, so " A" and "A" are different
// names.
void cleanNameInPlace(QString &name, const char *table)
{
    DxfDocument::cleanInPlace(name);
    if (hasBlankOnly(name))
        throw InvalidValueError(QStringLiteral("A %1 table entry needs a name").arg(QLatin1String(table)));
}

QString cleanName(const QString &name, const char *table)
{
    QString cleaned = name;
    cleanNameInPlace(cleaned, table);
    return cleaned;
}

// Searches from the front and returns a pointer into the list itself. Appending to that list may
// move its entries, so a result from findLineType, findLayer or findTextStyle should not be kept
// across a later addition to the same table.
template <typename Entry>
const Entry *findByName(const QList<Entry> &entries, const QString &name)
{
    for (const Entry &entry : entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// Expects the cleaned name, since the entries already held were cleaned before they were stored.
template <typename Entry>
void refuseDuplicate(const QList<Entry> &entries, const QString &name, const char *table)
{
    if (findByName(entries, name))
        throw InvalidValueError(
            QStringLiteral("The %1 table already holds an entry named '%2'").arg(QLatin1String(table), name));
}

} // namespace

// Changes the style in place, which reaches only the entity copy held by add. The layer must have
// a name, while the line type is merely cleaned because it may be empty. An absent colour passes.
void DxfDocument::cleanStyle(DxfEntityStyle &style)
{
    cleanNameInPlace(style.layer, "LAYER");
    DxfDocument::cleanInPlace(style.linetype);
    // 0 BYBLOCK and 256 BYLAYER are the two ends of the entity colour range.
    if (style.color && (*style.color < 0 || *style.color > 256))
        throw InvalidValueError(
            QStringLiteral("An entity colour must lie between 0 and 256, not %1").arg(numtext::repr(*style.color)));
}

DxfDocument::DxfDocument()
{
    // These entries are stored directly, yet they count in later duplicate checks: adding a line
    // type named "CONTINUOUS" throws.
    m_lineTypes = {
        {QStringLiteral("ByBlock"), QString(), 0.0, {}},
        {QStringLiteral("ByLayer"), QString(), 0.0, {}},
        {QStringLiteral("Continuous"), QStringLiteral("Solid line"), 0.0, {}},
    };
    m_layers = {{QStringLiteral("0"), 7, QStringLiteral("Continuous"), std::nullopt}};
    m_textStyles = {{QStringLiteral("Standard"), QStringLiteral("txt"), 1.0, 0.0}};
}

// "CP874" is accepted too and stored in lower case; any other name throws and leaves the code page
// as it was.
void DxfDocument::setCodepage(const QString &name)
{
    if (name.compare(QLatin1String("cp874"), Qt::CaseInsensitive) != 0)
        throw InvalidValueError(QStringLiteral("The drawing writer has no code page '%1'").arg(name));
    m_codepage = QStringLiteral("cp874");
}

QString DxfDocument::dwgCodepage() const
{
    // Can be a constant because setCodepage admits no other code page; the two have to change
    // together.
    return QStringLiteral("ANSI_874");
}

void DxfDocument::addLineType(const DxfLineType &lineType)
{
    DxfLineType entry = lineType;
    entry.name = cleanName(entry.name, "LTYPE");
    entry.description = cleanText(entry.description);
    // Compares the name after cleaning: "A" and "B" joined by a tab becomes "A B" and collides
    // with an existing "A B".
    refuseDuplicate(m_lineTypes, entry.name, "LTYPE");
    requireFinite(entry.patternLength, "pattern length");
    for (double element : entry.elements)
        requireFinite(element, "pattern element");
    m_lineTypes.append(entry);
}

void DxfDocument::addLayer(const DxfLayer &layer)
{
    DxfLayer entry = layer;
    entry.name = cleanName(entry.name, "LAYER");
    // The line type must be named here, unlike in an entity's style, but it need not be in the
    // table yet.
    entry.linetype = cleanName(entry.linetype, "LTYPE");
    refuseDuplicate(m_layers, entry.name, "LAYER");
    // Narrower than the entity range: 0 and 256 refer to a block's or layer's colour, so a layer
    // itself cannot use them.
    if (entry.color < 1 || entry.color > 255)
        throw InvalidValueError(
            QStringLiteral("A layer colour must lie between 1 and 255, not %1").arg(numtext::repr(entry.color)));
    // -3 default, -2 by block, -1 by layer, else hundredths of a millimetre up to 2.11 mm.
    if (entry.lineweight && (*entry.lineweight < -3 || *entry.lineweight > 211))
        throw InvalidValueError(
            QStringLiteral("A lineweight must lie between -3 and 211, not %1").arg(numtext::repr(*entry.lineweight)));
    m_layers.append(entry);
}

void DxfDocument::addTextStyle(const DxfTextStyle &style)
{
    DxfTextStyle entry = style;
    entry.name = cleanName(entry.name, "STYLE");
    // The font is cleaned but, unlike the name, may be empty.
    entry.font = cleanText(entry.font);
    refuseDuplicate(m_textStyles, entry.name, "STYLE");
    requireFinite(entry.widthFactor, "width factor");
    requireFinite(entry.fixedHeight, "text height");
    m_textStyles.append(entry);
}

const DxfLineType *DxfDocument::findLineType(const QString &name) const
{
    return findByName(m_lineTypes, name);
}

const DxfLayer *DxfDocument::findLayer(const QString &name) const
{
    return findByName(m_layers, name);
}

const DxfTextStyle *DxfDocument::findTextStyle(const QString &name) const
{
    return findByName(m_textStyles, name);
}

// As in the other overloads, the entity arrives by value and is appended last, so a failed check
// discards only this parameter. A caller that moved its entity in has given it up even when this
// throws.
void DxfDocument::add(DxfLine line)
{
    cleanStyle(line.style);
    requireFinite(line.start, "coordinate");
    requireFinite(line.end, "coordinate");
    m_modelspace.append(std::move(line));
}

void DxfDocument::add(DxfLwPolyline polyline)
{
    cleanStyle(polyline.style);
    requireFinite(polyline.vertices, "coordinate");
    m_modelspace.append(std::move(polyline));
}

void DxfDocument::add(DxfText text)
{
    cleanStyle(text.style);
    // The text itself may be empty; the style name on the next line may not.
    cleanInPlace(text.text);
    cleanNameInPlace(text.textStyle, "STYLE");
    requireFinite(text.insert, "coordinate");
    requireFinite(text.align, "coordinate");
    requireFinite(text.height, "text height");
    requireFinite(text.widthFactor, "width factor");
    requireFinite(text.rotation, "rotation angle");
    // Justification 1, 2 (centre, middle) passes; 3, 0 throws, as do the other horizontal codes
    // above 2.
    if (text.halign < 0 || text.halign > 2 || text.valign < 0 || text.valign > 3)
        throw InvalidValueError(QStringLiteral("A text justification %1, %2 does not exist")
                                    .arg(numtext::repr(text.halign), numtext::repr(text.valign)));
    m_modelspace.append(std::move(text));
}

void DxfDocument::add(DxfHatch hatch)
{
    cleanStyle(hatch.style);
    cleanNameInPlace(hatch.patternName, "pattern");
    requireFinite(hatch.boundary, "coordinate");
    requireFinite(hatch.patternAngle, "pattern angle");
    requireFinite(hatch.patternScale, "pattern scale");
    // Each line family is checked down to its single dashes; a hatch without families passes.
    for (const DxfPatternLine &line : hatch.patternLines) {
        requireFinite(line.angle, "pattern angle");
        requireFinite(line.base, "pattern coordinate");
        requireFinite(line.offset, "pattern coordinate");
        for (double dash : line.dashes)
            requireFinite(dash, "pattern dash");
    }
    m_modelspace.append(std::move(hatch));
}

QString DxfDocument::cleanText(const QString &text)
{
    // The copy shares its characters with the source until cleanInPlace has to change one.
    QString cleaned = text;
    cleanInPlace(cleaned);
    return cleaned;
}

void DxfDocument::cleanInPlace(QString &text)
{
    // Reads through constData, which does not detach, so a text without control characters costs
    // no copy. Testing single code units is enough, as surrogates lie far above U+009F.
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && !isControl(units[i]))
        ++i;
    if (i == size)
        return;
    // Calling data detaches a shared text, after which units may point at the old characters; the
    // second loop therefore uses chars. It resumes at the first control character found and
    // replaces one for one, so the length stays the same: a carriage return and line feed become
    // two blanks.
    QChar *chars = text.data();
    for (; i < size; ++i) {
        if (isControl(chars[i].unicode()))
            chars[i] = QLatin1Char(' ');
    }
}
