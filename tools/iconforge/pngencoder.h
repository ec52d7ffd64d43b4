#pragma once

#include <QByteArray>
#include <QImage>

// A small PNG encoder, used for every picture so the colour type is exactly the
// one asked for (Qt's writer has no grey-with-alpha form) and no metadata chunk
// varies between runs.
namespace pngencoder {

enum class ColourType { Rgb, Rgba, GreyAlpha };

QByteArray encode(const QImage &image, ColourType type);

} // namespace pngencoder
