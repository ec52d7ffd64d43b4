/*
 * Turns a QImage into the bytes of a PNG held in memory. encode packs the pixels into tight rows
 * of two to four bytes per pixel, filterRows puts a filter byte before each row and swaps the
 * samples for prediction differences, and qCompress deflates the result. appendChunk then frames
 * header, pixel data and end marker with a length and checksum. Nothing is kept between calls
 * except the checksum table.
 */
#include "pngencoder.h"

#include <QtEndian>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace pngencoder {
namespace {

std::uint32_t crc32(const QByteArray &bytes)
{
    // Built once, on the first call; each entry is the CRC of a single byte value, so the loop
    // below takes a byte per step instead of a bit.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes)
        c = table[(c ^ std::uint8_t(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendU32(QByteArray &out, std::uint32_t v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    // The length counts the data alone, while the checksum also covers the four type bytes, hence
    // the joined body.
    appendU32(out, std::uint32_t(data.size()));
    QByteArray body(type, 4);
    body.append(data);
    out.append(body);
    appendU32(out, crc32(body));
}

int paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    // Ties must resolve in the order a, b, c, because decoders repeat the same choice. With a=10,
    // b=20, c=15, p is 15, the distances are 5, 5 and 0, and c wins.
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// The usual heuristic: per row, the filter whose output has the smallest sum of
// absolute signed bytes.
QByteArray filterRows(const QByteArray &raw, int rowBytes, int bpp, int height)
{
    QByteArray out;
    out.reserve((rowBytes + 1) * height);
    // Stands in for the row above the first one, which PNG defines as all zeros.
    const QByteArray zeroRow(rowBytes, '\0');
    QByteArray candidate(rowBytes, '\0');
    QByteArray best(rowBytes, '\0');
    for (int y = 0; y < height; ++y) {
        const auto *cur = reinterpret_cast<const std::uint8_t *>(raw.constData() + y * rowBytes);
        const auto *up = reinterpret_cast<const std::uint8_t *>(
            y > 0 ? raw.constData() + (y - 1) * rowBytes : zeroRow.constData());
        long bestScore = -1;
        int bestFilter = 0;
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (int i = 0; i < rowBytes; ++i) {
                const int a = i >= bpp ? cur[i - bpp] : 0;
                const int b = up[i];
                const int c = i >= bpp ? up[i - bpp] : 0;
                int pred = 0;
                switch (f) {
                case 1: pred = a; break;
                case 2: pred = b; break;
                case 3: pred = (a + b) / 2; break;
                case 4: pred = paeth(a, b, c); break;
                default: break;
                }
                // The difference wraps modulo 256, and a decoder undoes it by adding pred back: 3
                // - 5 is stored as 254, which scores 2 below.
                const auto v = std::uint8_t(cur[i] - pred);
                candidate[i] = char(v);
                score += v < 128 ? v : 256 - v;
            }
            // Strictly less, so on a tie the lower filter number stays.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = f;
                best = candidate;
            }
        }
        out.append(char(bestFilter));
        out.append(best);
    }
    return out;
}

} // namespace

QByteArray encode(const QImage &image, ColourType type)
{
    // This format holds 8-bit colour not multiplied by alpha, as PNG requires, and lets each scan
    // line be read as QRgb.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height();
    const int bpp = type == ColourType::Rgba ? 4 : type == ColourType::Rgb ? 3 : 2;
    const int rowBytes = w * bpp;
    QByteArray raw;
    raw.reserve(rowBytes * h);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb px = line[x];
            switch (type) {
            case ColourType::Rgba:
                raw.append(char(qRed(px))).append(char(qGreen(px))).append(char(qBlue(px)))
                    .append(char(qAlpha(px)));
                break;
            case ColourType::Rgb:
                raw.append(char(qRed(px))).append(char(qGreen(px))).append(char(qBlue(px)));
                break;
            case ColourType::GreyAlpha:
                raw.append(char(qGray(px))).append(char(qAlpha(px)));
                break;
            }
        }
    }

    QByteArray header;
    appendU32(header, std::uint32_t(w));
    appendU32(header, std::uint32_t(h));
    header.append(char(8));
    // PNG colour type codes; they must agree with the channel count in bpp.
    header.append(char(type == ColourType::Rgba ? 6 : type == ColourType::Rgb ? 2 : 4));
    header.append(char(0)).append(char(0)).append(char(0));

    // qCompress writes a four-byte length before the zlib stream.
    const QByteArray zlib = qCompress(filterRows(raw, rowBytes, bpp, h), 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace pngencoder
