/*
 * Turns a survey text file into section lines, guided by a layout row that tells which field of a
 * line holds what. mainProcess looks the row up by name, has its pattern split into actions and
 * separators, and hands both to the reader of the row's family: one point a line, many points a
 * line, or groups of lines. The readers set the shared working point m_point and append finished
 * points to a SectionRuns, from which the sections are taken at the end. They run their lines
 * through readLine, so a failure leaves the line's number and text in m_failedLine.
 */
#include "import/compilexsfile.h"

#include "base/errors.h"
#include "base/printline.h"
#include "base/numtext.h"
#include "import/textfilelines.h"

using namespace importpattern;
using resources::LayoutRow;

namespace {

// Stands among a pattern's separators where two fields touch without a delimiter; such fields are
// cut by their MaxChar widths instead of being taken from the line's tokens.
const QString kNoSpace = QStringLiteral("NOSPACE");

// The values a one-line reading starts every line from, so a coordinate that no
// field sets is recognisable.
constexpr double kUnsetOffset = -9999999.999;
constexpr double kUnsetValue = -999999.999;

QString pointListText(const SectionPoints &points)
{
    QString text = QStringLiteral("[");
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += u'[';
        const SectionPoint &point = points.at(i);
        for (qsizetype j = 0; j < point.size(); ++j) {
            if (j > 0)
                text += QStringLiteral(", ");
            text += numtext::repr(point.at(j));
        }
        text += u']';
    }
    return text + u']';
}

// Python's text[start:start + length]: shorter at the end of the text, empty past it.
// Columns count characters as Python does, so a character outside the BMP (two
// UTF-16 units) takes one column and does not shift the fields after it.
QStringView slice(QStringView text, qsizetype start, qsizetype length)
{
    if (length <= 0)
        return {};
    // `unit` counts UTF-16 units while skip() counts characters. In "AB12.5", start 2 and length 4
    // give "12.5", start 4 and length 10 give ".5", and start 9 gives an empty view.
    qsizetype unit = 0;
    auto skip = [&](qsizetype characters) {
        for (; characters > 0 && unit < text.size(); --characters) {
            const bool pair = text.at(unit).isHighSurrogate() && unit + 1 < text.size()
                              && text.at(unit + 1).isLowSurrogate();
            unit += pair ? 2 : 1;
        }
    };
    skip(start);
    const qsizetype begin = unit;
    skip(length);
    return text.mid(begin, unit - begin);
}

// A line and its pattern need not agree in length, so a mismatch becomes an exception that
// readLine can tie to its line.
const FieldAction &actionAt(const FieldActions &actions, qsizetype index)
{
    if (index < 0 || index >= actions.size())
        throw OutOfRangeError(QStringLiteral("the line has more fields than its pattern"));
    return actions.at(index);
}

QStringView pieceAt(const LineTokens &pieces, qsizetype index)
{
    if (index < 0 || index >= pieces.size())
        throw OutOfRangeError(QStringLiteral("the line has fewer fields than its pattern"));
    return pieces.at(index);
}

} // namespace

ProcessXSTextFile::ProcessXSTextFile(const QString &filename, int formatindex)
    : m_filename(filename), m_formatindex(formatindex)
{
}

// Gives nothing when the name is in no table, the family is unknown or no section came out; a bad
// index, an empty pattern analysis or an unreadable line throws instead.
std::optional<QList<SectionLine>> ProcessXSTextFile::mainProcess()
{
    const QStringList &names = resources::KNOWNFORMATS();
    if (m_formatindex < 0 || m_formatindex >= names.size())
        throw OutOfRangeError(QStringLiteral("no survey text layout has the index ") + numtext::repr(m_formatindex));
    m_failedLine.reset();
    const QString name = names.at(m_formatindex);
    const auto [position, row] = checkFormatPatternFromName(name);
    if (position < 0)
        return std::nullopt;
    m_importedformat = row;

    const QString family = row.PatternName;
    const QString wrongFormat =
        QStringLiteral("Cannot open file \"%1\" it doesn't appear to be a valid format of %2.").arg(m_filename, name);
    SectionRuns points;
    if (family == u"ONELINEONEPOINT") {
        const PatternAnalysis pattern = identifyPatternsA(row);
        if (pattern.actions.isEmpty())
            throw WrongFormatXSError(wrongFormat);
        readOneLineOnePoint(m_filename, row, pattern, points);
    } else if (family == u"ONELINEMANYPOINTS") {
        const PatternAnalysis pattern = identifyPatternsB(row);
        if (pattern.actions.isEmpty())
            throw WrongFormatXSError(wrongFormat);
        readOneLineManyPoints(m_filename, row, pattern, points);
    } else if (family == u"GROUP") {
        const GroupPatternPair patterns = identifyPatternsC(row);
        if (patterns.main.actions.isEmpty() || patterns.sub.actions.isEmpty())
            throw WrongFormatXSError(wrongFormat);
        readGroups(m_filename, row, patterns, points);
    } else {
        return std::nullopt;
    }

    m_seclines = transferPoints2SectionLinesABC(points);
    m_centres = points.centreIndexes();
    // points() builds the flat list anew from m_seclines and m_centres when next asked. Without
    // this reset it would go on showing the former run's points.
    m_points.clear();
    m_pointsListed = false;
    if (m_seclines.isEmpty())
        return std::nullopt;
    printCheckSectionLines(m_seclines);
    return m_seclines;
}

// The tables are searched in a fixed order and the first match wins, so a name present in two of
// them gets the earlier table's row. The index counts within the table that matched, which is why
// mainProcess uses just its sign.
std::pair<int, LayoutRow> ProcessXSTextFile::checkFormatPatternFromName(const QString &name)
{
    for (const QList<LayoutRow> *table :
         {&resources::OneLineOnePointPatterns(), &resources::OneLineManyPointsPatterns(), &resources::GroupPatterns()}) {
        auto found = getindex(*table, &LayoutRow::ImportName, name);
        if (found.first >= 0)
            return found;
    }
    printLine(QStringLiteral(">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>> Not found >>>>>>>>>>>>"));
    return {-1, LayoutRow()};
}

std::pair<int, LayoutRow> ProcessXSTextFile::getindex(const QList<LayoutRow> &seq, QString LayoutRow::*attr,
                                                      const QString &value)
{
    for (qsizetype i = 0; i < seq.size(); ++i) {
        if (seq.at(i).*attr == value)
            return {int(i), seq.at(i)};
    }
    return {-1, LayoutRow()};
}

const SectionPoints &ProcessXSTextFile::points() const
{
    if (!m_pointsListed) {
        m_points = SectionRuns::appendedPoints(m_seclines, m_centres);
        m_pointsListed = true;
    }
    return m_points;
}

QList<SectionLine> ProcessXSTextFile::transferPoints2SectionLinesABC(SectionRuns &npoints)
{
    // The readers group the points into runs of equal stations as they read them.
    return npoints.takeSections();
}

void ProcessXSTextFile::printCheckSectionLines(const QList<SectionLine> &sectlines) const
{
    if (!linesWanted())
        return;
    for (const SectionLine &section : sectlines) {
        printLine(QStringLiteral(">>>>>>>>>>>>>>>>>> section name =  ") + section.sectionName());
        printLine(QStringLiteral("<<<<<<<<<<<<<<<<<< points =  ") + pointListText(section.sectionPoints()));
    }
}

// Returns offset, elevation and station, in that order. The working point isn't cleared, so a
// station read once serves the later points of its line. withSign applies m_signeddir: 12.5 with a
// sign of -1 becomes -12.5.
PointValues ProcessXSTextFile::takePoint(bool withSign) const
{
    if (!m_point.x)
        throw MissingFieldError(QStringLiteral("x"));
    if (!m_point.y)
        throw MissingFieldError(QStringLiteral("y"));
    if (!m_point.z)
        throw MissingFieldError(QStringLiteral("z"));
    const double offset = withSign ? *m_point.x * m_signeddir : *m_point.x;
    return {offset, *m_point.y, *m_point.z};
}

// Runs the reading of one line and, when it throws, records the line before passing the exception
// on. `number` counts from 1, header lines included; the text is stored without its line feed.
template <typename Read>
void ProcessXSTextFile::readLine(qsizetype number, QStringView line, Read &&read)
{
    try {
        read();
    } catch (const std::exception &) {
        if (line.endsWith(u'\n'))
            line.chop(1);
        m_failedLine = FileLine{number, line.toString()};
        throw;
    }
}

// With all three values filled in, takePoint finds no field missing: a coordinate the pattern
// doesn't name comes from its placeholder. m_signeddir isn't touched, so a direction read on one
// line holds until another is read.
void ProcessXSTextFile::resetOneLinePoint()
{
    m_point.x = kUnsetOffset;
    m_point.y = kUnsetValue;
    m_point.z = kUnsetValue;
}

// One point a line.

PatternAnalysis ProcessXSTextFile::identifyPatternsA(const LayoutRow &imp) const
{
    return getDeepPatternsAB(required(imp.Pattern, "Pattern").split(u','));
}

void ProcessXSTextFile::readOneLineOnePoint(const QString &sfilename, const LayoutRow &imp,
                                            const PatternAnalysis &pattern, SectionRuns &npoints)
{
    const int header = imp.Header;
    const qsizetype exampleTokens = tokens(required(imp.Example, "Example")).size();
    const QStringList &seps = pattern.separators;
    // A pattern without separators has a single delimited field, so it must not count as fixed.
    bool allFixed = !seps.isEmpty();
    for (const QString &sep : seps)
        allFixed = allFixed && sep == kNoSpace;
    const std::optional<QList<DelimitedField>> delimited = delimitedFieldsA(pattern, exampleTokens);
    LineTokens pieces;
    QString fixedLine;
    qsizetype index = 0;
    const auto readLines = [&](QStringView text) {
        // A line break is a separator, so the tokens of a line do not depend on it.
        forEachTokenizedLine(text, pieces, [&](QStringView line, bool ended) {
            // The count goes up for skipped lines too, so past this test index is the line's
            // number from 1. With a header of 2, the third line is the first to pass and has index
            // 3.
            if (index++ < header)
                return;
            if (pieces.size() != exampleTokens)
                return;
            readLine(index, line, [&] {
                if (delimited) {
                    npoints.append(readDelimitedPointA(pieces, *delimited));
                    return;
                }
                if (allFixed) {
                    // A pattern of fixed columns reads the whole line, break included, as its one piece.
                    fixedLine = line.toString();
                    if (ended)
                        fixedLine += u'\n';
                    // Widths are measured from the start of the line, blanks included, which the
                    // tokens have lost; so the whole line replaces them as one piece.
                    pieces.clear();
                    pieces.append(fixedLine);
                }
                npoints.append(processPatternGetPointsA(pieces, pattern));
            });
        });
    };
    // A plain ASCII file, as nearly every survey file is, is read block by block and
    // never held whole. Any other file, and one whose reading fails, is read again as
    // one decoded text: its error is then the one that the whole file's decoding gives
    // before any line is read, and the reader's state is as the first attempt found it.
    const int signeddir = m_signeddir;
    const WorkingPoint point = m_point;
    try {
        if (readAsciiTextBlocks(sfilename, readLines))
            return;
    } catch (const std::exception &) {
    }
    // The first attempt may have appended points and counted lines before it stopped. Without
    // these resets its points would come twice, and index would already be past the header, so
    // header lines could be read as data.
    m_signeddir = signeddir;
    m_point = point;
    m_failedLine.reset();
    npoints.clear();
    index = 0;
    readLines(readDecodedText(sfilename));
}

// n is the field being read and k the number of fields done. A fixed field hands its piece to
// processFixedSpacePatternA, which reads on up to the separators' count and returns that count, so
// the loop ends there. The point is taken after the fields are read, so a direction may stand
// behind the offset it applies to.
PointValues ProcessXSTextFile::processPatternGetPointsA(const LineTokens &pieces, const PatternAnalysis &pattern)
{
    const QStringList &seps = pattern.separators;

    resetOneLinePoint();
    if (seps.isEmpty()) {
        // A pattern of one delimited field: the whole line is its token.
        applyFieldA(actionAt(pattern.actions, 0), pieceAt(pieces, 0));
        return takePoint(true);
    }
    int n = 0;
    int k = 0;
    bool lastFixed = false;
    for (const QString &code : seps) {
        lastFixed = code == kNoSpace;
        if (lastFixed) {
            k = processFixedSpacePatternA(n, pieceAt(pieces, n), pattern);
        } else {
            applyFieldA(actionAt(pattern.actions, n), pieceAt(pieces, n));
            ++k;
        }
        ++n;
        if (k >= seps.size())
            break;
    }
    // The last delimited field has no separator behind it, so the loop leaves it over. With two
    // separators n and k are both 2 here, and the third action reads the third token.
    if (!lastFixed)
        applyFieldA(actionAt(pattern.actions, n), pieceAt(pieces, k));
    return takePoint(true);
}

std::optional<QList<ProcessXSTextFile::DelimitedField>>
ProcessXSTextFile::delimitedFieldsA(const PatternAnalysis &pattern, qsizetype lineTokens)
{
    // processPatternGetPointsA reads fields 0 to separators.size() when no separator is
    // a fixed-width one.
    const qsizetype count = pattern.separators.size() + 1;
    // Made once for the file, these checks let readDelimitedPointA index the pieces without a
    // test, because readOneLineOnePoint hands on just lines with exactly lineTokens pieces. Two
    // separators make three fields, which need three actions and three tokens.
    if (pattern.separators.contains(kNoSpace) || count > pattern.actions.size() || count > lineTokens)
        return std::nullopt;
    QList<DelimitedField> fields;
    for (qsizetype n = 0; n < count; ++n) {
        const FieldAction &action = pattern.actions.at(n);
        // A null target marks a field that is passed over. The action is held by address, so the
        // fields must not outlive the pattern.
        DelimitedField field{nullptr, &action};
        switch (action.Role) {
        case FieldRole::Station: field.target = &WorkingPoint::z; break;
        case FieldRole::Elevation: field.target = &WorkingPoint::y; break;
        case FieldRole::Offset: field.target = &WorkingPoint::x; break;
        case FieldRole::Other: break;
        // These two need something other than convertScaled into a coordinate, so one such field
        // sends the whole pattern to processPatternGetPointsA.
        case FieldRole::PlusStation:
        case FieldRole::Direction: return std::nullopt;
        }
        fields.append(field);
    }
    return fields;
}

// Does the work of processPatternGetPointsA for patterns that delimitedFieldsA accepts, with the
// roles already resolved to members of WorkingPoint. The sign in m_signeddir still applies.
PointValues ProcessXSTextFile::readDelimitedPointA(const LineTokens &pieces,
                                                    const QList<DelimitedField> &fields)
{
    resetOneLinePoint();
    for (qsizetype n = 0; n < fields.size(); ++n) {
        const DelimitedField &field = fields.at(n);
        if (field.target)
            m_point.*field.target = convertScaled(*field.action, pieces.at(n));
    }
    return takePoint(true);
}

void ProcessXSTextFile::applyFieldA(const FieldAction &action, QStringView text)
{
    switch (action.Role) {
    case FieldRole::Station: m_point.z = convertScaled(action, text); break;
    case FieldRole::PlusStation: m_point.z = plusStation2DoubleStation(text); break;
    case FieldRole::Elevation: m_point.y = convertScaled(action, text); break;
    case FieldRole::Offset: m_point.x = convertScaled(action, text); break;
    case FieldRole::Direction: m_signeddir = directionSign(text); break;
    case FieldRole::Other: break;
    }
}

// Answers whether the field filled a coordinate; plus stations and directions answer false and set
// nothing. Callers count the true answers to know when a point is complete, so handling another
// role here would change where points are cut.
bool ProcessXSTextFile::applyCoordinate(const FieldAction &action, QStringView text)
{
    switch (action.Role) {
    case FieldRole::Station: m_point.z = convertScaled(action, text); return true;
    case FieldRole::Elevation: m_point.y = convertScaled(action, text); return true;
    case FieldRole::Offset: m_point.x = convertScaled(action, text); return true;
    default: return false;
    }
}

// Each field starts where the one before ended: widths 5 and 8 are columns 0 to 4 and 5 to 12. The
// field at `start` is read in any case, and the returned index is the first field not read.
int ProcessXSTextFile::processFixedSpacePatternA(int start, QStringView piece, const PatternAnalysis &pattern)
{
    qsizetype m = 0;
    int j = start;
    do {
        const FieldAction &action = actionAt(pattern.actions, j);
        applyFieldA(action, slice(piece, m, action.MaxChar));
        m += action.MaxChar;
        ++j;
    } while (j < pattern.separators.size());
    return j;
}

// Many points a line.

QStringList ProcessXSTextFile::getQuickPatternB(const LayoutRow &imp) const
{
    // The first point takes Pattern, every further one RepeatedPattern. Three items, two repeated
    // ones and four points a line make 3 + 3 * 2 = 9 items; one point a line leaves Pattern alone.
    QStringList items = required(imp.Pattern, "Pattern").split(u',');
    const QStringList repeated = required(imp.RepeatedPattern, "RepeatedPattern").split(u',');
    const int maxPoints = required(imp.MaxPointsPerLine, "MaxPointsPerLine");
    for (int i = 1; i < maxPoints; ++i)
        items += repeated;
    return items;
}

PatternAnalysis ProcessXSTextFile::identifyPatternsB(const LayoutRow &imp) const
{
    return getDeepPatternsAB(getQuickPatternB(imp));
}

void ProcessXSTextFile::readOneLineManyPoints(const QString &sfilename, const LayoutRow &imp,
                                              const PatternAnalysis &pattern, SectionRuns &npoints)
{
    const QStringList lines = readTextLines(sfilename);
    const int header = imp.Header;
    const int minimum = required(imp.MinimumPatterns, "MinimumPatterns");
    if (pattern.separators.isEmpty())
        throw OutOfRangeError(QStringLiteral("the layout's pattern has no separator"));
    // The first separator decides the way of reading for the whole pattern; first() needs the
    // non-empty list tested above.
    const bool fixedWidth = pattern.separators.first() == kNoSpace;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < header || tokens(lines.at(i)).size() < minimum)
            continue;
        readLine(i + 1, lines.at(i), [&] {
            if (fixedWidth)
                processFixedSpacePatternB(npoints, lines.at(i), pattern);
            else
                processSeparatedPatternB(npoints, lines.at(i), pattern);
        });
    }
}

void ProcessXSTextFile::processSeparatedPatternB(SectionRuns &npoints, const QString &line,
                                                 const PatternAnalysis &pattern)
{
    const QStringList lineTokens = tokens(line);
    if (lineTokens.isEmpty())
        return;
    resetOneLinePoint();
    int start = 0;
    int stop = 3;
    qsizetype k = 0;
    do {
        if (applyCoordinate(actionAt(pattern.actions, k), lineTokens.at(k)))
            ++start;
        ++k;
        if (start == stop) {
            npoints.append(takePoint(true));
            start = 0;
            stop = 2;
        }
    } while (k < lineTokens.size() && k < pattern.actions.size());
}

void ProcessXSTextFile::processFixedSpacePatternB(SectionRuns &npoints, const QString &sline,
                                                  const PatternAnalysis &pattern)
{
    if (pyStrip(sline).isEmpty())
        return;
    resetOneLinePoint();
    qsizetype m = 0;
    qsizetype j = 0;
    int finished = 0;
    int stop = 3;
    do {
        const FieldAction &action = actionAt(pattern.actions, j);
        const QStringView text = slice(sline, m, action.MaxChar);
        // A blank field ends the line's points: a line with fewer points than the pattern allows
        // runs out of text here, since slice() gives an empty view past the end.
        if (pyStrip(text).isEmpty())
            break;
        if (applyCoordinate(action, text))
            ++finished;
        m += action.MaxChar;
        ++j;
        if (finished == stop) {
            npoints.append(takePoint(true));
            finished = 0;
            stop = 2;
        }
    } while (j < pattern.separators.size());
}

// Groups of a station line and point lines.

ProcessXSTextFile::GroupPatternPair ProcessXSTextFile::identifyPatternsC(const LayoutRow &impgrp) const
{
    const QStringList mainItems = required(impgrp.MainPattern, "MainPattern").split(u',');
    const QStringList subItems = required(impgrp.SubPattern, "SubPattern").split(u',');
    return {getActionsPatternC(impgrp, mainItems), getActionsPatternC(impgrp, subItems)};
}

void ProcessXSTextFile::readGroups(const QString &sfilename, const LayoutRow &impgrp,
                                   const GroupPatternPair &patterns, SectionRuns &npoints)
{
    const QStringList lines = readTextLines(sfilename);
    const int header = impgrp.Header;
    // Carried from line to line: a station line sets it and the point lines after it take it over.
    // Points read before any station get 0.0.
    double station = 0.0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i < header)
            continue;
        readLine(i + 1, lines.at(i), [&] {
            const QStringList lineTokens = tokens(lines.at(i));
            // The main pattern is tried first, so a line that fits both counts as a station line.
            // One that fits neither is skipped without an error.
            if (checkMainPatternC(impgrp, lineTokens, patterns.main.actions))
                station = processPatternGetPointsC(impgrp, station, lines.at(i), npoints, patterns.main);
            else if (checkSubPatternC(impgrp, lineTokens, patterns.sub.actions))
                station = processPatternGetPointsC(impgrp, station, lines.at(i), npoints, patterns.sub);
        });
    }
}

namespace {

// The decimal test of an elevation or offset token: a number must have `decimals`
// decimals, a token that is no number passes.
bool decimalsFit(const QString &token, int decimals)
{
    // With two decimals asked for, 12.50 fits and 12.5 doesn't.
    return !isfloat(token) || decimalCount(token) == decimals;
}

// Takes ASCII digits with at least one that isn't zero: 12 and 007 pass, while 0, -3, 1.0 and an
// empty token don't.
bool isPointCount(const QString &token)
{
    bool nonZero = false;
    for (const QChar c : token) {
        if (c < u'0' || c > u'9')
            return false;
        nonZero = nonZero || c != u'0';
    }
    return !token.isEmpty() && nonZero;
}

} // namespace

bool ProcessXSTextFile::checkMainPatternC(const LayoutRow &imp, const QStringList &lineTokens,
                                          const FieldActions &mactions)
{
    if (lineTokens.isEmpty() || lineTokens.size() > required(imp.MaxTokensOfMainPattern, "MaxTokensOfMainPattern"))
        return false;
    // Just the fields that have a token are compared, so a line shorter than the main pattern can
    // still fit. Titles without a branch below accept any token.
    for (qsizetype i = 0; i < mactions.size() && i < lineTokens.size(); ++i) {
        const FieldAction &action = mactions.at(i);
        const QString &token = lineTokens.at(i);
        const QString &title = action.Title;
        bool ok = true;
        if (title == u"DD")
            ok = action.DD && token == *action.DD;
        else if (isStationCode(title))
            ok = isfloat(token) && decimalCount(token) == required(imp.NumStaDecimal, "NumStaDecimal");
        else if (isElevationCode(title))
            ok = decimalsFit(token, required(imp.NumElevDecimal, "NumElevDecimal"));
        else if (isOffsetCode(title))
            ok = decimalsFit(token, required(imp.NumOffsetDecimal, "NumOffsetDecimal"));
        else if (title == u"NUMP")
            ok = isPointCount(token);
        if (!ok)
            return false;
    }
    return true;
}

bool ProcessXSTextFile::checkSubPatternC(const LayoutRow &impgrp, const QStringList &lineTokens,
                                         const FieldActions &sactions)
{
    if (lineTokens.isEmpty() || lineTokens.size() > required(impgrp.MaxTokensOfSubPattern, "MaxTokensOfSubPattern"))
        return false;
    // Lifts the decimals test for elevations and offsets; stations are held to their number of
    // decimals in any case.
    const bool anyDecimals = required(impgrp.DontFixDecimal, "DontFixDecimal");
    for (qsizetype i = 0; i < sactions.size(); ++i) {
        // Unlike in the main pattern, every field of the sub pattern needs its token.
        if (i >= lineTokens.size())
            return false;
        const FieldAction &action = sactions.at(i);
        const QString &token = lineTokens.at(i);
        const QString &title = action.Title;
        bool ok = true;
        if (title == u"DT")
            ok = action.DT && token == *action.DT;
        else if (isElevationCode(title))
            ok = anyDecimals || decimalsFit(token, required(impgrp.NumElevDecimal, "NumElevDecimal"));
        else if (isOffsetCode(title))
            ok = anyDecimals || decimalsFit(token, required(impgrp.NumOffsetDecimal, "NumOffsetDecimal"));
        else if (isStationCode(title))
            ok = isfloat(token) && decimalCount(token) == required(impgrp.NumStaDecimal, "NumStaDecimal");
        else if (title == u"NUMP")
            ok = isPointCount(token);
        if (!ok)
            return false;
    }
    return true;
}

double ProcessXSTextFile::processPatternGetPointsC(const LayoutRow &imp, double doldsta, const QString &line,
                                                   SectionRuns &npoints, const PatternAnalysis &pattern)
{
    // The number of stored fields that complete the line's first point; later points take two. A
    // line of four stored offset and elevation fields with a threshold of 2 gives two points.
    int threshold = required(imp.NumRowToStore, "NumRowToStore");
    int count = 0;
    double station = doldsta;
    // Set before the fields are read, so a line without a station field places its points at the
    // station handed in, and z has a value where it is read below.
    m_point.z = doldsta;
    const QStringList lineTokens = tokens(line);
    for (qsizetype k = 0; k < pattern.actions.size(); ++k) {
        if (!processMainPatternC(int(k), line, lineTokens, pattern, npoints))
            continue;
        ++count;
        station = *m_point.z;
        if (count == threshold) {
            npoints.append(takePoint(false));
            count = 0;
            threshold = 2;
        }
    }
    return station;
}

// Serves main and sub patterns alike. Answers whether the field counts towards a point, which for
// a field read from its token is decided by Stored, not by its role.
bool ProcessXSTextFile::processMainPatternC(int k, const QString &sline, const QStringList &lineTokens,
                                            const PatternAnalysis &pattern, SectionRuns &npoints)
{
    if (k >= lineTokens.size())
        return false;
    const FieldAction &action = pattern.actions.at(k);
    const QString &title = action.Title;
    // applyCoordinate stands first because it does the conversion as well as the test; the titles
    // are compared just for fields that set no coordinate.
    if (!applyCoordinate(action, lineTokens.at(k)) && title != u"DT" && title != u"DD" && title != u"NUMP"
        && title != u"NUL") {
        printLine(QStringLiteral(
            "++++++++++++++++++++++++++++++++++++ Switch to Fixed pattern ++++++++++++++++"));
        processFixedSpacePatternC(k, sline, pattern, npoints);
        // The fixed reading appends its own points, so the caller must not count this field.
        return false;
    }
    return action.Stored;
}

// Reached only for codes that no built-in group layout uses (NO, EA, DIR, STAPLUS):
// cuts the line by the fields' widths from column 1 on, reads station, elevation and
// offset fields into the working point, and takes a point after three and then
// every two such values, while the fields are joined without separators.
void ProcessXSTextFile::processFixedSpacePatternC(int k, const QString &sline, const PatternAnalysis &pattern,
                                                  SectionRuns &npoints)
{
    qsizetype column = 1;
    int counted = 0;
    int stop = 3;
    for (qsizetype j = k; j < pattern.actions.size(); ++j) {
        // Separator j - 1 stands between fields j - 1 and j, so the run stops at the first real
        // delimiter or when the separators end.
        if (j > k && (j - 1 >= pattern.separators.size() || pattern.separators.at(j - 1) != kNoSpace))
            break;
        const FieldAction &action = pattern.actions.at(j);
        const QStringView text = slice(sline, column, action.MaxChar);
        // The column moves on before the role is looked at, so a field that sets no coordinate
        // still takes up its width.
        column += action.MaxChar;
        if (!applyCoordinate(action, text))
            continue;
        if (++counted == stop) {
            npoints.append(takePoint(false));
            counted = 0;
            stop = 2;
        }
    }
}
