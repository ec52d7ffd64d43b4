#pragma once

#include "model/crosssection.h"
#include "common/importformats.h"
#include "import/fileline.h"
#include "import/importpattern.h"
#include "import/sectionruns.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Reads the lines of a survey text file in one of the 25 known text layouts and
// turns the text of each fitting line into station, offset and elevation: one point
// a line, many points a line, or groups of a station line and point lines. The
// points are grouped into one section per run of equal stations.
//
// A reader serves one import. Errors are thrown, never returned: WrongFormatXSError
// for a layout whose patterns yield no fields, InvalidValueError (DecodeError) for a
// field that is no number or a file that is not UTF-8, OutOfRangeError or
// MissingFieldError for a line or layout that lacks a part it needs, FileError for a
// file that cannot be opened. When a line's fields cause the error, failedLine() tells
// which line it was.
class ProcessXSTextFile
{
public:
    ProcessXSTextFile(const QString &filename, int formatindex);

    // The sections of the file, or no value when the layout is unknown or no point
    // was read. Writes the check lines of the sections to the diagnostic stream.
    std::optional<QList<SectionLine>> mainProcess();
    // The sections of the last read; empty before any.
    const QList<SectionLine> &sectionLines() const { return m_seclines; }
    // The points of the last read, [offset, elevation, station] in file order.
    const SectionPoints &points() const;
    // The layout row of the last read.
    const resources::LayoutRow &importedformat() const { return m_importedformat; }
    // The line whose reading threw in the last read; no value when the read failed on
    // no particular line (a file that cannot be opened or decoded) or did not fail.
    const std::optional<FileLine> &failedLine() const { return m_failedLine; }

private:
    // The working point; x and y stay unset until a field sets them, as the group
    // reading keeps them from line to line.
    struct WorkingPoint
    {
        std::optional<double> x;
        std::optional<double> y;
        std::optional<double> z;
    };

    std::pair<int, resources::LayoutRow> checkFormatPatternFromName(const QString &name);
    static std::pair<int, resources::LayoutRow> getindex(const QList<resources::LayoutRow> &seq,
                                                         QString resources::LayoutRow::*attr, const QString &value);
    static QList<SectionLine> transferPoints2SectionLinesABC(SectionRuns &npoints);
    void printCheckSectionLines(const QList<SectionLine> &sectlines) const;
    PointValues takePoint(bool withSign) const;
    void resetOneLinePoint();
    // Runs `read` on line `number` of the file; what it throws goes on, and the line
    // is kept as the failed line.
    template <typename Read>
    void readLine(qsizetype number, QStringView line, Read &&read);

    // One point a line.
    importpattern::PatternAnalysis identifyPatternsA(const resources::LayoutRow &imp) const;
    void readOneLineOnePoint(const QString &sfilename, const resources::LayoutRow &imp,
                             const importpattern::PatternAnalysis &pattern, SectionRuns &npoints);
    PointValues processPatternGetPointsA(const importpattern::LineTokens &pieces,
                                         const importpattern::PatternAnalysis &pattern);
    // A pattern of delimited fields gives field n token n. Where each such field is a
    // coordinate or ignored, this lists the coordinate that each token sets (none for an
    // ignored one), so that a line is read without deciding the fields' roles again;
    // none for any other pattern, or one whose fields the line's tokens do not cover.
    struct DelimitedField
    {
        std::optional<double> WorkingPoint::*target = nullptr;
        const importpattern::FieldAction *action = nullptr;
    };
    static std::optional<QList<DelimitedField>> delimitedFieldsA(const importpattern::PatternAnalysis &pattern,
                                                                 qsizetype lineTokens);
    PointValues readDelimitedPointA(const importpattern::LineTokens &pieces, const QList<DelimitedField> &fields);
    void applyFieldA(const importpattern::FieldAction &action, QStringView text);
    // Sets the station, elevation or offset of the working point from a field of that
    // role; false, touching nothing, for a field of any other role.
    bool applyCoordinate(const importpattern::FieldAction &action, QStringView text);
    int processFixedSpacePatternA(int start, QStringView piece, const importpattern::PatternAnalysis &pattern);

    // Many points a line.
    QStringList getQuickPatternB(const resources::LayoutRow &imp) const;
    importpattern::PatternAnalysis identifyPatternsB(const resources::LayoutRow &imp) const;
    void readOneLineManyPoints(const QString &sfilename, const resources::LayoutRow &imp,
                               const importpattern::PatternAnalysis &pattern, SectionRuns &npoints);
    void processSeparatedPatternB(SectionRuns &npoints, const QString &line,
                                  const importpattern::PatternAnalysis &pattern);
    void processFixedSpacePatternB(SectionRuns &npoints, const QString &sline,
                                   const importpattern::PatternAnalysis &pattern);

    // Groups of a station line and point lines.
    struct GroupPatternPair
    {
        importpattern::PatternAnalysis main;
        importpattern::PatternAnalysis sub;
    };
    GroupPatternPair identifyPatternsC(const resources::LayoutRow &impgrp) const;
    void readGroups(const QString &sfilename, const resources::LayoutRow &impgrp, const GroupPatternPair &patterns,
                    SectionRuns &npoints);
    static bool checkMainPatternC(const resources::LayoutRow &imp, const QStringList &lineTokens,
                                  const importpattern::FieldActions &mactions);
    static bool checkSubPatternC(const resources::LayoutRow &impgrp, const QStringList &lineTokens,
                                 const importpattern::FieldActions &sactions);
    double processPatternGetPointsC(const resources::LayoutRow &imp, double doldsta, const QString &line,
                                    SectionRuns &npoints, const importpattern::PatternAnalysis &pattern);
    bool processMainPatternC(int k, const QString &sline, const QStringList &lineTokens,
                             const importpattern::PatternAnalysis &pattern, SectionRuns &npoints);
    void processFixedSpacePatternC(int k, const QString &sline, const importpattern::PatternAnalysis &pattern,
                                   SectionRuns &npoints);

    QList<SectionLine> m_seclines;
    // The points of the last read are kept as its sections and the index of each
    // section's centre-line point; points() lists them on demand.
    QList<qsizetype> m_centres;
    mutable SectionPoints m_points;
    mutable bool m_pointsListed = true;
    resources::LayoutRow m_importedformat;
    std::optional<FileLine> m_failedLine;
    QString m_filename;
    int m_formatindex;
    int m_signeddir = 1;
    WorkingPoint m_point;
};
