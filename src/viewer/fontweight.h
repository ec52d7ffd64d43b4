#pragma once

#include <QFont>

// The Qt 6 weight of a weight number on Qt 5's 0..99 scale, the scale the drawing
// entities use: 25, 50 and 63 are Light, Normal and DemiBold; any other number takes
// the nearest named Qt 5 weight (the lighter one on a tie). A raw number would land
// near the bottom of Qt 6's 1..1000 scale and pick an extra-light face.
QFont::Weight qtFontWeight(int qt5Weight);
