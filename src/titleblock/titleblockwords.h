#pragma once

#include <QString>
#include <optional>

// The word maps of title-block scripts. Words match exactly, case and blanks included.
namespace titleblockwords {

// "BLUE", "RED", "YELLOW", "MAGENTA", "GREEN", "CYAN", "WHITE"; anything else acWhite.
int colorCode(const QString &word);

// "HAL", "HAC", "HAR"; anything else (also "HAM") left.
int horizontalJustify(const QString &word);

// "VBT", "VMD", "VTP"; anything else middle.
int verticalJustify(const QString &word);

// "RIGHT", "BOTTOM", "BOTTOMRIGHT"; any other word has no side.
std::optional<int> titleSide(const QString &word);

} // namespace titleblockwords
