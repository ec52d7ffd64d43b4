#include "import/importhecras.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "import/textfilelines.h"

#include <cmath>
#include <optional>

namespace {

const QString kCutLine = QStringLiteral("CUT LINE:");
const QString kSurfaceLine = QStringLiteral("SURFACE LINE:");
const QString kCrossSection = QStringLiteral("CROSS-SECTION:");

// Splits at every `separator`, keeping empty parts, and insists on `count` parts.
QStringList splitExactly(const QString &line, QChar separator, qsizetype count)
{
    QStringList parts = line.split(separator);
    if (parts.size() != count) {
        throw InvalidValueError(QStringLiteral("expected ") + numtext::repr(std::int64_t(count))
                                + QStringLiteral(" fields separated by '") + separator + QStringLiteral("' in line: ")
                                + line);
    }
    return parts;
}

// The text less its last three characters (empty for a text of three or fewer),
// counting a character outside the BMP as one, as Python does.
QString shortened(const QString &text)
{
    qsizetype end = text.size();
    for (int dropped = 0; dropped < 3 && end > 0; ++dropped) {
        const bool pair = end >= 2 && text.at(end - 1).isLowSurrogate() && text.at(end - 2).isHighSurrogate();
        end -= pair ? 2 : 1;
    }
    return text.left(end);
}

// The number of a text, if it is one.
std::optional<double> numberOf(const QString &text)
{
    double value = 0.0;
    if (!numtext::tryParseFloat(text, &value))
        return std::nullopt;
    return value;
}

// The first surface point whose x and y each lie within 0.01 of the cut point's.
std::optional<int> firstPointNear(const ParseHecRasFile::PointTexts &cut, const ParseHecRasFile::LineTexts &surface)
{
    constexpr double Near = 0.01;
    const std::optional<double> x = numberOf(cut.at(0));
    const std::optional<double> y = numberOf(cut.at(1));
    if (!x || !y)
        return std::nullopt;
    for (qsizetype no = 0; no < surface.size(); ++no) {
        const std::optional<double> sx = numberOf(surface.at(no).at(0));
        const std::optional<double> sy = numberOf(surface.at(no).at(1));
        if (sx && sy && std::abs(*sx - *x) <= Near && std::abs(*sy - *y) <= Near)
            return int(no);
    }
    return std::nullopt;
}

// The station's number: the text without the "*" that marks an interpolated section.
double stationNumber(const QString &station)
{
    QString text = station;
    if (text.endsWith(u'*'))
        text.chop(1);
    return numtext::parseFloat(text);
}

} // namespace

ParseHecRasFile::ParseHecRasFile(const QString &filename)
{
    parseHecRas(filename);
    m_successful = progressOffset();
}

void ParseHecRasFile::parseHecRas(const QString &filename)
{
    QStringList lines = readTextLines(filename);
    for (QString &line : lines)
        line = pyStrip(line);

    // Pass 1: the block markers; the last occurrence of each counts.
    const QStringList markers{"BEGIN HEADER:", "END HEADER:", "BEGIN STREAM NETWORK:", "CENTERLINE:",
                              "END STREAM NETWORK:", "BEGIN CROSS-SECTIONS:", kCrossSection,
                              "END CROSS-SECTIONS:"};
    QList<qsizetype> after(markers.size(), -1);
    qsizetype numxs = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype marker = markers.indexOf(lines.at(i));
        if (marker >= 0)
            after[marker] = i + 1;
        if (lines.at(i) == kCutLine)
            ++numxs;
    }
    if (after.contains(-1) || numxs < 1) {
        throw WrongFormatXSError(
            QStringLiteral("Cannot open file \"%1\" it doesn't appear to be a valid format of HEC-RAS.").arg(filename));
    }

    // Pass 2: the endpoint lines run from the line after the stream network marker
    // to the first empty line, measured up to the reach's closing "END:".
    const qsizetype startstream = after.at(2);
    const qsizetype startcenterline = after.at(3);
    qsizetype numstreampts = 0;
    bool open = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i >= startstream && open) {
            if (lines.at(i).isEmpty())
                open = false;
            else
                ++numstreampts;
        }
        if (i >= startcenterline && lines.at(i) == u"END:")
            break;
    }

    // Pass 3: the endpoints, name before the colon, four fields after it.
    for (qsizetype i = 0; i < numstreampts; ++i) {
        const QStringList nameAndFields = splitExactly(lines.at(startstream + i), u':', 2);
        m_streamcoors.append(splitExactly(nameAndFields.at(1), u',', 4));
    }

    // Pass 4: stations, cut lines and surface lines, as texts. A block ends at an
    // empty line or at a marker line other than its own (exports write the next
    // marker straight after the last point); its own marker again continues it.
    const QStringList closingMarkers{kCutLine, kSurfaceLine, kCrossSection, QStringLiteral("END:")};
    const auto closes = [&](const QString &line) { return line.isEmpty() || closingMarkers.contains(line); };
    int phase = 0;
    int block = 0;
    LineTexts cutline;
    LineTexts surface;
    for (const QString &line : std::as_const(lines)) {
        if (!line.isEmpty()) {
            const QStringList parts = line.split(u':');
            if (parts.size() == 2 && parts.at(0) == u"STATION")
                m_stations.append(pyStrip(parts.at(1)));
        }
        if (block == 1 && line != kCutLine) {
            if (closes(line)) {
                block = 0;
                phase = 2;
                m_cutlines.append(cutline);
                cutline.clear();
            } else {
                cutline.append(splitExactly(line, u',', 2));
            }
        } else if (block == 2 && line != kSurfaceLine) {
            if (closes(line)) {
                block = 0;
                phase = 0;
                m_surfaces.append(surface);
                surface.clear();
            } else {
                surface.append(splitExactly(line, u',', 3));
            }
        }
        if (line == kCrossSection)
            phase = 1;
        if (phase == 1 && line == kCutLine)
            block = 1;
        if (phase == 2 && line == kSurfaceLine)
            block = 2;
    }
}

QMap<QString, int> ParseHecRasFile::findMatchCutLineCoordinates(const LineTexts &cutline, const LineTexts &surfline)
{
    if (cutline.size() != 3) {
        throw InvalidValueError(
            QStringLiteral("a cut line needs exactly 3 points, this one has ") + numtext::repr(std::int64_t(cutline.size())));
    }
    const QStringList names{"match_left", "match_center", "match_right"};
    bool searching[3] = {true, true, true};
    QMap<QString, int> matches;
    for (qsizetype no = 0; no < surfline.size(); ++no) {
        const PointTexts &sls = surfline.at(no);
        for (int c = 0; c < 3; ++c) {
            if (!searching[c])
                continue;
            const PointTexts &cut = cutline.at(c);
            if (sls.at(0).contains(shortened(cut.at(0))) && sls.at(1).contains(shortened(cut.at(1)))) {
                matches.insert(names.at(c), int(no));
                searching[c] = false;
            }
        }
    }
    // Cut-line vertices carry more decimals than the surface points, so the text test
    // misses a vertex whose rounding went up: then the nearest numbers answer.
    for (int c = 0; c < 3; ++c) {
        if (!searching[c])
            continue;
        const std::optional<int> near = firstPointNear(cutline.at(c), surfline);
        if (near)
            matches.insert(names.at(c), *near);
    }
    return matches;
}

bool ParseHecRasFile::progressOffset()
{
    const qsizetype count = std::min({m_stations.size(), m_cutlines.size(), m_surfaces.size()});
    for (qsizetype k = 0; k < count; ++k) {
        const QString &st = m_stations.at(k);
        const LineTexts &cls = m_cutlines.at(k);
        const LineTexts &sps = m_surfaces.at(k);
        SectionLine section(pyStrip(st));
        if (cls.size() < 3) {
            throw InvalidValueError(
                QStringLiteral("a cut line needs exactly 3 points, this one has ") + numtext::repr(std::int64_t(cls.size())));
        }
        const QString &ec = cls.at(1).at(0);
        const QString &nc = cls.at(1).at(1);
        const QMap<QString, int> matches = findMatchCutLineCoordinates(cls, sps);
        if (matches.size() != 3)
            return false;
        const int centre = matches.value(QStringLiteral("match_center"));
        const double ecValue = numtext::parseFloat(ec);
        const double ncValue = numtext::parseFloat(nc);
        const double station = stationNumber(st);
        double sign = -1.0;
        SectionPoints points;
        for (qsizetype i = 0; i < sps.size(); ++i) {
            if (i == centre)
                sign = 1.0;
            const PointTexts &point = sps.at(i);
            const double dx = numtext::parseFloat(point.at(0)) - ecValue;
            const double dy = numtext::parseFloat(point.at(1)) - ncValue;
            const double dist = std::sqrt(dx * dx + dy * dy);
            points.append(SectionPoint{sign * dist, numtext::parseFloat(point.at(2)), station});
        }
        section.addPoints(points);
        m_seclines.append(section);
    }
    return true;
}
