#include "import/importhecras.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "import/textfilelines.h"

#include <cmath>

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

    // Pass 4: stations, cut lines and surface lines, as texts.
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
        if (line == kCrossSection)
            phase = 1;
        if (phase == 1 && line == kCutLine) {
            block = 1;
        } else if (block == 1 && line != kCutLine) {
            if (line.isEmpty()) {
                block = 0;
                phase = 2;
                m_cutlines.append(cutline);
                cutline.clear();
            } else {
                cutline.append(splitExactly(line, u',', 2));
            }
        }
        if (phase == 2 && line == kSurfaceLine) {
            block = 2;
        } else if (block == 2 && line != kSurfaceLine) {
            if (line.isEmpty()) {
                block = 0;
                phase = 0;
                m_surfaces.append(surface);
                surface.clear();
            } else {
                surface.append(splitExactly(line, u',', 3));
            }
        }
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
        const double station = numtext::parseFloat(st);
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
