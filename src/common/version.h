#pragma once

#include <QString>

// The program's name, version and release texts (all texts; the version is "5.00",
// not a number).
namespace appinfo {

inline const QString appname = QStringLiteral("Quillet");
inline const QString version = QStringLiteral("5.00");
inline const QString build = QStringLiteral("1001");
inline const QString status = QStringLiteral("Release");
inline const QString author = QStringLiteral("Korvid Anselm");
// The licence terms are kept with the program's distribution; the note links to them.
inline const QString license = QStringLiteral(
    "Use of this program is subject to its <a href=\"https://quillet.app/license\">licence terms</a>.");
inline const QString comment = QStringLiteral(
    "Cross-sections of existing ground and design templates, plotted to drawing sheets.");

} // namespace appinfo
