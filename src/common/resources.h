#pragma once

#include <QString>
#include <Qt>

// The program's fixed codes, colours and font settings, shared by the title-block
// scripts and compiler, the page layout, the section drawing and the export.
// Every value is bound once and never written.

// Screen colour of the grid (the fill colour of cut and fill areas, a QColor, is in
// common/gui/fillcolor.h).
inline constexpr Qt::GlobalColor GRID_FCOLOR = Qt::gray;

inline const QString THAI_FONT_NAME = QStringLiteral("Arial");
inline constexpr int THAI_FONT_SIZE = 12;

// Line styles, numbered like Qt::PenStyle.
inline constexpr int noLine = 0;
inline constexpr int solidLine = 1;
inline constexpr int dashLine = 2;
inline constexpr int dotLine = 3;
inline constexpr int dashDotLine = 4;
inline constexpr int dashDotDotLine = 5;

// The first nine numbers of the AutoCAD Color Index.
inline constexpr int acRed = 1;
inline constexpr int acYellow = 2;
inline constexpr int acGreen = 3;
inline constexpr int acCyan = 4;
inline constexpr int acBlue = 5;
inline constexpr int acMagenta = 6;
inline constexpr int acWhite = 7;
inline constexpr int acDarkGray = 8;
inline constexpr int acGray = 9;

// Text alignment: two separate scales sharing 0..2. These are the program's own
// codes, not DXF group values (vertical bottom is 0, there is no baseline code).
inline constexpr int acHorizontalAlignmentLeft = 0;
inline constexpr int acHorizontalAlignmentCenter = 1;
inline constexpr int acHorizontalAlignmentRight = 2;
inline constexpr int acVerticalAlignmentBottom = 0;
inline constexpr int acVerticalAlignmentMiddle = 1;
inline constexpr int acVerticalAlignmentTop = 2;

// Border-line bits of a title-block box; a box's border value is their sum.
inline constexpr int STD_LINE_NO = 0;
inline constexpr int STD_LINE_HT = 1;
inline constexpr int STD_LINE_VR = 2;
inline constexpr int STD_LINE_HB = 4;
inline constexpr int STD_LINE_VL = 8;

// Where the title block stands on the paper. RIGHT is 0: compare, never test as bool.
inline constexpr int STD_TB_ALIGNRIGHT = 0;
inline constexpr int STD_TB_ALIGNBOTTOM = 1;
inline constexpr int STD_TB_ALIGNBOTTOMRIGHT = 2;
inline constexpr int STD_TB_ALIGNBOTTOMLEFT = 3;
