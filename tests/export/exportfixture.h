#pragma once

#include "model/crosssection.h"
#include "sectionfixture.h"
#include "export/dxfsheetexport.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace exportfixture {

inline QString outputDir(const QString &sub)
{
    const QString dir = QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/export/") + sub;
    QDir().mkpath(dir);
    return dir;
}

using testfiles::readBytes;
using testfiles::writeBytes;

// Runs one of the reader scripts beside this file with the Debian interpreter, which
// has ezdxf and openpyxl; the script prints one JSON object.
struct ScriptResult
{
    int exitCode = -1;
    QJsonObject json;
    QString errors;
};

inline ScriptResult runReader(const char *script, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(QUILLET_EXPORT_TEST_DIR "/") + QLatin1String(script), path});
    ScriptResult result;
    if (!process.waitForFinished(120000)) {
        result.errors = QStringLiteral("the reader did not finish: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    result.errors = QString::fromUtf8(process.readAllStandardError());
    result.json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    return result;
}

// The records of one sheet: the program's start values, A1 paper, a test grid of
// 10 m by 1 m at 1:1000 / 1:100, Thai captions.
struct SheetFixture
{
    RecordTable records;
    RecordType &options = records.QuilletSectionOptionsRec;
    RecordType &paper = records.PaperSizeRec;
    RecordType &info = records.QuilletInformationRec;
    TitleCaptionMap captions;

    SheetFixture()
    {
        fillDefaultSectionOptions(options);
        fillDefaultPaperSize(paper);
        fillDefaultProjectInformation(info);
        for (const TitleBlockCaption &caption : titleBlockCaptions())
            captions.insert(caption.key, {caption.english, caption.locale});
        set({{"HozScale", 1000.0}, {"VertScale", 100.0}, {"HozGridSpace", 10.0}, {"VertGridSpace", 1.0},
             {"NumVertCLLeft", 2}, {"NumVertCLRight", 3}, {"NumHozTopBottom", 4}});
    }

    void set(std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        for (const auto &[name, value] : values)
            options.setValue(QLatin1String(name), value);
    }

    static constexpr auto section = testsections::section;

    // A section of ground points around the centre line at a given place on the paper.
    static CrossSectionPtr groundSection(const QString &name, double xcm, double ycm)
    {
        return section(name, {xcm, ycm, 14.0},
                       {{-15.0, 10.4}, {-5.0, 10.2}, {0.0, 9.8}, {5.0, 10.1}, {15.0, 10.6}});
    }

    DxfSheetInputs inputs(const CrossSectionList &ground, const CrossSectionList &typical = {})
    {
        DxfSheetInputs in;
        in.papersize = &paper;
        in.gsections = ground;
        in.tsections = typical;
        in.sectopts = &options;
        in.mapdict = captions;
        in.projinfo = &info;
        in.numgsections = int(ground.size());
        in.numtsections = int(typical.size());
        return in;
    }
};

} // namespace exportfixture
