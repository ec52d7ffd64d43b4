/*
 * Turns the pattern items of a layout into field actions and separators, and turns the text of
 * single fields into numbers. Layouts read line by line go through getDeepPatternsAB, which passes
 * an item that is neither separator nor known code to getSubAction; group layouts go through
 * getActionsPatternC, which also draws on the layout row. Both build their actions with the
 * createActionDict functions, where role and divisor are settled once per field, so convertScaled
 * can use the stored divisor for each line. Nothing is kept between calls but constant lists.
 */
#include "import/importpattern.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "import/textfilelines.h"

namespace importpattern {

namespace {

const QString kSpace = QStringLiteral("SPACE");
const QString kComma = QStringLiteral("COMMA");
const QString kNoSpace = QStringLiteral("NOSPACE");

// Every field code but "DT", which one-line layouts do not know.
const QStringList &oneLineCodes()
{
    static const QStringList codes{"STA", "STAx10", "STAx100", "STAPLUS", "OS", "OSx10", "OSx100", "EL",
                                   "ELx10", "ELx100", "DIR", "NO", "EA", "DD", "NUL", "NUMP"};
    return codes;
}

// The action for a code that stands as an item of its own and so brings no width: stations get 24
// characters, all other codes 16.
FieldAction oneLineAlone(const QString &code)
{
    if (isStationCode(code))
        return createActionDictPatternAB(code, true, true, 24, true);
    // These fields take up room in the line but are marked as not stored.
    if (code == u"DD" || code == u"NUL" || code == u"NUMP")
        return createActionDictPatternAB(code, false, false, 16, true);
    if (code == u"DIR" || code == u"STAPLUS")
        return createActionDictPatternAB(code, true, true, 16, true);
    // What is left of oneLineCodes() here is the offset and elevation codes, NO and EA.
    return createActionDictPatternAB(code, false, true, 16, true);
}

} // namespace

// The list is built on the first call and never changed, so the returned reference stays valid;
// the same holds for the two lists below.
const QStringList &STAs()
{
    static const QStringList list{"STA", "STAx10", "STAx100"};
    return list;
}

const QStringList &ELEVs()
{
    static const QStringList list{"EL", "ELx10", "ELx100"};
    return list;
}

const QStringList &OFFSETs()
{
    static const QStringList list{"OS", "OSx10", "OSx100"};
    return list;
}

namespace {

// The match is exact and case-sensitive. NO, EA, DD, DT, NUL, NUMP and any unknown title end as
// Other.
FieldRole roleOf(const QString &title)
{
    if (isStationCode(title))
        return FieldRole::Station;
    if (isElevationCode(title))
        return FieldRole::Elevation;
    if (isOffsetCode(title))
        return FieldRole::Offset;
    if (title == u"STAPLUS")
        return FieldRole::PlusStation;
    if (title == u"DIR")
        return FieldRole::Direction;
    return FieldRole::Other;
}

// The suffix tells how far the written number is scaled up: OSx10 gives 10, ELx100 gives 100,
// plain STA gives 1.
double divisorOf(const QString &title)
{
    if (title.endsWith(u"x100"))
        return 100.0;
    if (title.endsWith(u"x10"))
        return 10.0;
    return 1.0;
}

} // namespace

// The views point into the text behind `line`, which must outlive them. A run of separators counts
// as one, and leading or trailing ones yield nothing, so no token is ever empty and a blank field
// shifts the later tokens down.
void tokenViews(QStringView line, QList<QStringView> &out)
{
    out.clear();
    // -1 means that no token is open; otherwise this is the index of its first character.
    qsizetype start = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool separator = isTokenSeparator(line.at(i));
        if (separator) {
            if (start >= 0) {
                out.append(line.mid(start, i - start));
                start = -1;
            }
        } else if (start < 0) {
            start = i;
        }
    }
    // A token that reaches the end of the line has no separator to close it.
    if (start >= 0)
        out.append(line.mid(start));
}

// Copies the tokens, so unlike the views they may outlive the line.
QStringList tokens(QStringView line)
{
    QList<QStringView> views;
    tokenViews(line, views);
    QStringList out;
    out.reserve(views.size());
    for (QStringView view : views)
        out.append(view.toString());
    return out;
}

FieldAction createActionDictPatternAB(const QString &title, bool readstr, bool stored, int maxchar, bool fixedchar)
{
    FieldAction action;
    action.Title = title;
    action.Role = roleOf(title);
    action.Divisor = divisorOf(title);
    action.ReadString = readstr;
    action.Stored = stored;
    action.MaxChar = maxchar;
    action.FixedChar = fixedchar;
    return action;
}

FieldAction createActionDictPatternC(const QString &title, bool readstr, bool stored, int maxchar, bool fixedchar,
                                     std::optional<bool> chkdecimal, std::optional<int> numdecimal,
                                     std::optional<QString> dd, std::optional<QString> dt)
{
    FieldAction action = createActionDictPatternAB(title, readstr, stored, maxchar, fixedchar);
    action.CheckDecimal = chkdecimal;
    action.NumDecimal = numdecimal;
    action.DD = std::move(dd);
    action.DT = std::move(dt);
    return action;
}

// Actions and separators go into two lists, each in item order: STA, COMMA, OS, COMMA, EL gives
// three actions and two separators.
PatternAnalysis getDeepPatternsAB(const QStringList &items)
{
    PatternAnalysis analysis;
    for (const QString &item : items) {
        if (item == kSpace || item == kComma)
            analysis.separators.append(item);
        else if (oneLineCodes().contains(item))
            analysis.actions.append(oneLineAlone(item));
        else
            getSubAction(item, analysis);
    }
    return analysis;
}

// Reads fields with a width in brackets, cut apart at slashes and blanks. "STA[8]/EL[10]" gives a
// station of 8 characters and an elevation of 10, each followed by a NOSPACE separator.
void getSubAction(const QString &item, PatternAnalysis &analysis)
{
    QStringList pieces;
    qsizetype start = -1;
    // Runs one step past the end to close the last piece; the size test must come first, as
    // item.at(i) is not valid there.
    for (qsizetype i = 0; i <= item.size(); ++i) {
        const bool cut = i == item.size() || item.at(i) == u'/' || isPySpace(item.at(i));
        if (cut) {
            if (start >= 0)
                pieces.append(item.mid(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    for (const QString &piece : pieces) {
        const qsizetype open = piece.indexOf(u'[');
        const qsizetype close = piece.indexOf(u']');
        // Python slices: a missing bracket (-1) counts from the end of the piece.
        const qsizetype nameEnd = open >= 0 ? open : piece.size() - 1;
        const qsizetype widthBegin = open + 1;
        const qsizetype widthEnd = close >= 0 ? close : piece.size() - 1;
        const QString name = piece.left(nameEnd);
        const QString widthText = widthEnd > widthBegin ? piece.mid(widthBegin, widthEnd - widthBegin) : QString();
        // An unknown name is dropped before its width is parsed, so it adds neither action nor
        // separator.
        if (!oneLineCodes().contains(name))
            continue;
        const auto width = numtext::parseInt(widthText);
        // The bounds also make the narrowing to int below lossless; a width of 0 is accepted.
        if (width < 0 || width > 1000000)
            throw InvalidValueError(QStringLiteral("field width out of range: ") + widthText);
        if (isStationCode(name))
            analysis.actions.append(createActionDictPatternAB(name, true, true, int(width), true));
        else
            analysis.actions.append(createActionDictPatternAB(name, false, true, int(width), true));
        analysis.separators.append(kNoSpace);
    }
}

// An item that matches no branch is skipped silently. The row's values are asked for only in the
// branch that needs them, so a row may leave unset what its items do not use.
PatternAnalysis getActionsPatternC(const resources::LayoutRow &row, const QStringList &items)
{
    PatternAnalysis analysis;
    for (const QString &raw : items) {
        const QString item = pyStrip(raw);
        if (item == kSpace || item == kComma) {
            analysis.separators.append(item);
        } else if (isStationCode(item)) {
            analysis.actions.append(createActionDictPatternC(item, true, true, 24, true, true,
                                                             required(row.NumStaDecimal, "NumStaDecimal")));
        } else if (isOffsetCode(item)) {
            analysis.actions.append(createActionDictPatternC(item, false, true, 16, true, true,
                                                             required(row.NumOffsetDecimal, "NumOffsetDecimal")));
        } else if (isElevationCode(item)) {
            analysis.actions.append(createActionDictPatternC(item, false, true, 16, true, true,
                                                             required(row.NumElevDecimal, "NumElevDecimal")));
        } else if (item == u"NO" || item == u"EA") {
            analysis.actions.append(createActionDictPatternC(item, false, true, 16, true));
        } else if (item == u"DIR" || item == u"STAPLUS") {
            analysis.actions.append(createActionDictPatternC(item, true, true, 16, true));
        } else if (item == u"DD") {
            // The only field here whose width is not fixed; it carries the row's DD text.
            analysis.actions.append(createActionDictPatternC(item, false, false, 16, false, std::nullopt,
                                                             std::nullopt, required(row.DD, "DD")));
        } else if (item == u"DT") {
            analysis.actions.append(createActionDictPatternC(item, false, true, 16, true, std::nullopt,
                                                             std::nullopt, std::nullopt, required(row.DT, "DT")));
        } else if (item == u"NUL") {
            analysis.actions.append(createActionDictPatternC(item, false, false, 16, true, true,
                                                             required(row.NumLineDecimal, "NumLineDecimal")));
        } else if (item == u"NUMP") {
            analysis.actions.append(createActionDictPatternC(item, false, false, 16, true, true,
                                                             required(row.NumPointsDecimal, "NumPointsDecimal")));
        }
    }
    return analysis;
}

// "12+34.5" gives 12 * 100 + 34.5 = 1234.5. A text without exactly one plus sign, such as "1234",
// does not throw but gives -99999999.9999, which a caller has to tell from a real station.
double plusStation2DoubleStation(QStringView text)
{
    const auto parts = text.split(u'+');
    if (parts.size() != 2)
        return -99999999.9999;
    const double hundreds = numtext::parseFloat(parts.at(0));
    const double rest = numtext::parseFloat(parts.at(1));
    return hundreds * 100.0 + rest;
}

bool isfloat(QStringView text)
{
    double ignored = 0.0;
    return numtext::tryParseFloat(text, &ignored);
}

// Counts the characters after the first dot, trailing zeros included: "12.50" gives 2. A token
// with no dot, or with the dot in first place, gives 0.
int decimalCount(QStringView token)
{
    const qsizetype dot = token.indexOf(u'.');
    return dot > 0 ? int(token.size() - dot - 1) : 0;
}

bool isStationCode(const QString &title)
{
    return STAs().contains(title);
}

bool isElevationCode(const QString &title)
{
    return ELEVs().contains(title);
}

bool isOffsetCode(const QString &title)
{
    return OFFSETs().contains(title);
}

namespace {

double scaledValue(QStringView text, double divisor)
{
    const double value = numtext::parseFloat(text);
    // Comparing with 1.0 exactly is sound, because divisorOf returns only the literals 1, 10 and
    // 100. With a divisor of 100, "12345" becomes 123.45.
    return divisor == 1.0 ? value : value / divisor;
}

} // namespace

// Works out the divisor from the title on each call; the overload below takes the one stored in
// the action.
double convertScaled(const QString &title, QStringView text)
{
    return scaledValue(text, divisorOf(title));
}

double convertScaled(const FieldAction &action, QStringView text)
{
    return scaledValue(text, action.Divisor);
}

// Only LT and L, in capitals, mean the negative side; any other text, even an empty one, gives 1.
int directionSign(QStringView text)
{
    const QString side = pyStrip(text);
    return side == u"LT" || side == u"L" ? -1 : 1;
}

} // namespace importpattern
