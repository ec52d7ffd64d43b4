#pragma once

#include <QImage>
#include <QSize>

// The single pictures: program icon, splash banners, the paper-size diagram and
// the settings dialog's illustrations.
namespace illustrations {

enum class OffsetElevationStyle { UnderPoints, Bands, LevelBands };

QImage programIcon(int size);
QImage splash(QSize size);
QImage paperSizes(QSize size);
QImage offsetElevation(OffsetElevationStyle style, QSize size);
QImage gridDatum(bool prefix, QSize size);
QImage topGridElevation(QSize size);

} // namespace illustrations
