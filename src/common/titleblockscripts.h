#pragma once

#include <QStringList>

// The four built-in title-block scripts, one text line per list element, "BEGIN"
// first and "END" last. The title-block compiler reads them; nothing writes them.
// Accessors rather than global objects so that no static initialisation order
// matters to a caller.
namespace resources {

// Index 0, "Type No.1": a 22 mm strip along the bottom, width from the caller.
const QStringList &Standard_TitleBlock_NO_02();
// Index 1, "Type No.2": a 40 mm strip along the bottom with two amendment tables.
const QStringList &Standard_TitleBlock_NO_03();
// Index 2, "Type No.3": a 40 mm strip along the bottom with two revision tables.
const QStringList &Standard_TitleBlock_NO_04();
// Index 3, "Type No.4": a fixed 150 x 70 mm box in the bottom right corner.
const QStringList &TitleBlock_M926_Style();

// Number of built-in scripts.
inline constexpr int NumBuiltInTitleBlocks = 4;

} // namespace resources
