#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The survey text layouts that the section import knows, and one example file of
// each. Read-only data; accessors instead of global objects so that no static
// initialisation order matters to a caller.
namespace resources {

// One layout. The fields of another family are absent (std::nullopt): a reader
// that needs an absent field raises MissingFieldError (importpattern::required).
// Every field has its default written out, so a table row names only what it sets.
struct LayoutRow
{
    QString ImportName = QString();
    QString PatternName = QString(); // "ONELINEONEPOINT", "ONELINEMANYPOINTS" or "GROUP"
    int Header = 0;                  // lines to skip before the data

    // One-line families.
    std::optional<int> MaxPointsPerLine = std::nullopt;
    std::optional<int> MinimumPatterns = std::nullopt;
    std::optional<QString> Pattern = std::nullopt;
    std::optional<QString> RepeatedPattern = std::nullopt;
    std::optional<QString> RepeatSta = std::nullopt;
    std::optional<QString> Example = std::nullopt; // one data line, for the token count

    // The group family.
    std::optional<int> MaxTokensOfMainPattern = std::nullopt;
    std::optional<QString> MainPattern = std::nullopt;
    std::optional<int> MaxTokensOfSubPattern = std::nullopt;
    std::optional<QString> SubPattern = std::nullopt;
    std::optional<QString> DD = std::nullopt; // the marker of a DD field, where a pattern has one
    std::optional<QString> DT = std::nullopt; // the marker of a DT field, where a pattern has one
    std::optional<bool> DontFixDecimal = std::nullopt;
    std::optional<int> NumStaDecimal = std::nullopt;
    std::optional<int> NumOffsetDecimal = std::nullopt;
    std::optional<int> NumElevDecimal = std::nullopt;
    std::optional<int> NumPointsDecimal = std::nullopt;
    std::optional<int> NumLineDecimal = std::nullopt;
    std::optional<int> NumRowToStore = std::nullopt;
};

// The 26 layout names; a name's position is the format index (25 is HEC-RAS).
const QStringList &KNOWNFORMATS();
inline constexpr int NumKnownFormats = 26;
inline constexpr int HecRasFormatIndex = 25;

// The three layout families, in table order (8, 8 and 9 rows).
const QList<LayoutRow> &OneLineOnePointPatterns();
const QList<LayoutRow> &OneLineManyPointsPatterns();
const QList<LayoutRow> &GroupPatterns();

// Example files: each a list holding exactly one text, the whole example.
const QStringList &Arial_services_kork();
const QStringList &ADOT_Serif();
const QStringList &Civilcad_Ascii_Xsec();
const QStringList &Cooper_Eng();
const QStringList &Diginetic();
const QStringList &Geodimeter();
const QStringList &Hydronav();
const QStringList &Illinois_DOT();
const QStringList &Intra();
const QStringList &Iowa_DOT();
const QStringList &Jones_Demille();
const QStringList &KBM();
const QStringList &Markhurd();
const QStringList &Moss();
const QStringList &MossGenIO();
const QStringList &North_Dakota_Dot();
const QStringList &Ragan_Smith();
const QStringList &RDS();
const QStringList &Roadcalc_ITF();
const QStringList &Station_Offset();
const QStringList &Wild_Cip_Grid();
const QStringList &WSPro();
const QStringList &TerraModel_4d();
const QStringList &TerraModel_3d();
const QStringList &Dotsoft_Mapworks();
const QStringList &HEC_RAS();
// A further sample that no layout uses.
const QStringList &MMSTest();

// The 26 examples in KNOWNFORMATS order: entry i is the example of layout i.
const QList<QStringList> &EXAMPLES();

} // namespace resources
