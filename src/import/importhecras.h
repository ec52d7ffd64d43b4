#pragma once

#include "model/crosssection.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads the cross-sections of a HEC-RAS GIS export text. The constructor does the
// whole read: it checks the block markers, collects each cross-section's station,
// cut line and surface line as the texts of the file, then turns every surface point
// into [signed plan distance from the cut line's middle point, elevation, station].
// A block of points ends at an empty line or at the next marker line. The station
// of an interpolated cross-section ("840.*") keeps its "*" in the section's name;
// its number is read without it.
//
// Throws WrongFormatXSError when a block marker or every "CUT LINE:" is missing,
// InvalidValueError (DecodeError) for a line with the wrong number of fields, a cut
// line that is not exactly three points, a text that is no number or a file that is
// not UTF-8, and FileError for a file that cannot be opened.
class ParseHecRasFile
{
public:
    using PointTexts = QStringList;
    using LineTexts = QList<PointTexts>;

    explicit ParseHecRasFile(const QString &filename);

    // False when a cross-section's three cut points were not all found on its
    // surface line; the sections before it are kept.
    bool success() const { return m_successful; }
    const QList<SectionLine> &sectionLines() const { return m_seclines; }

    const QStringList &stations() const { return m_stations; }
    const QList<PointTexts> &streamcoors() const { return m_streamcoors; }
    const QList<LineTexts> &cutlines() const { return m_cutlines; }
    const QList<LineTexts> &surfaces() const { return m_surfaces; }

    // Where each of the cut line's three points is first found on the surface line,
    // under "match_left", "match_center" and "match_right"; a point not found has no
    // entry. The test is textual first: the cut text less its last three characters
    // must occur anywhere in the surface text, for x and for y. A cut point that no
    // surface point matches so takes the first surface point whose x and y numbers
    // each lie within 0.01 of its own.
    static QMap<QString, int> findMatchCutLineCoordinates(const LineTexts &cutline, const LineTexts &surfline);

private:
    void parseHecRas(const QString &filename);
    bool progressOffset();

    QStringList m_stations;
    QList<PointTexts> m_streamcoors;
    QList<LineTexts> m_cutlines;
    QList<LineTexts> m_surfaces;
    QList<SectionLine> m_seclines;
    bool m_successful = false;
};
