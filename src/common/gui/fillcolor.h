#pragma once

#include <QColor>

// Translucent brush of cut and fill areas on screen.
inline const QColor FILL_BCOLOR{142, 155, 207, 100};
