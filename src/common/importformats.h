#pragma once

#include <QList>
#include <QStringList>
#include <QVariantMap>

// The survey text layouts that the section import knows, and one example file of
// each. Read-only data; accessors instead of global objects so that no static
// initialisation order matters to a caller.
namespace resources {

// One layout: key text to value (a QString or an int), as the import reader looks
// them up by name. Flags such as DontFixDecimal are the texts "True"/"False".
using LayoutRow = QVariantMap;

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
