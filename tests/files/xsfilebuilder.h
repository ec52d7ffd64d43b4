#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstring>

// Builds old binary section files byte by byte for the tests: little-endian, packed,
// at the offsets the file format fixes. Independent of the reader's own layout tables.
namespace xsfixture {

inline QByteArray int16(std::int16_t v)
{
    const auto u = static_cast<std::uint16_t>(v);
    QByteArray out;
    out.append(char(u & 0xFF)).append(char(u >> 8));
    return out;
}

inline QByteArray int32(std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(char((u >> (8 * i)) & 0xFF));
    return out;
}

inline QByteArray float64(double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    QByteArray out;
    for (int i = 0; i < 8; ++i)
        out.append(char((u >> (8 * i)) & 0xFF));
    return out;
}

// text padded (or cut) to width with pad bytes.
inline QByteArray field(const QByteArray &text, int width, char pad = ' ')
{
    QByteArray out = text.left(width);
    out.append(QByteArray(width - out.size(), pad));
    return out;
}

// A fixed-width block that starts as blanks; values are written at their offsets.
struct Block
{
    explicit Block(int size) : bytes(size, ' ') {}
    Block &put(int offset, const QByteArray &raw)
    {
        bytes.replace(offset, raw.size(), raw);
        return *this;
    }
    Block &text(int offset, const QByteArray &t, int width, char pad = ' ') { return put(offset, field(t, width, pad)); }
    Block &i16(int offset, std::int16_t v) { return put(offset, int16(v)); }
    Block &i32(int offset, std::int32_t v) { return put(offset, int32(v)); }
    Block &f64(int offset, double v) { return put(offset, float64(v)); }
    QByteArray bytes;
};

struct Header
{
    QByteArray appName = field("Quillet for Windows", 48);
    QByteArray developer = field("By Korvid Anselm", 26);
    std::int16_t major = 3, minor = 24, revision = 7;
    QByteArray version = field("3.24.7", 16);
    std::int16_t sectionType = 1;

    QByteArray bytes() const
    {
        return appName + developer + int16(major) + int16(minor) + int16(revision) + version
               + int16(sectionType);
    }
};

// Project information (24456 bytes) with blank texts and WGS 84 numbers.
inline Block information()
{
    Block b(24456);
    b.f64(1512, 6378137.0).f64(1520, 298.257223563).f64(1528, 0.9996).f64(1536, 500000.0)
        .f64(1544, 0.0).f64(1552, 99.0).i16(1560, -1).i16(1562, 27);
    return b;
}

// Caption slot k (0..48) of the English (1564) or locale (3132) area.
inline void caption(Block &info, bool english, int k, const QByteArray &text, char pad = ' ')
{
    info.text((english ? 1564 : 3132) + 32 * k, text, 32, pad);
}

// Section options (639 bytes) with plain values.
inline Block options()
{
    Block b(639);
    b.text(0, "A1", 17).i16(17, 2).i16(19, 3).f64(21, 0.0).f64(29, 0.0).f64(37, 0.0).f64(45, 0.0)
        .f64(53, 100.0).f64(61, 1000.0).i16(69, 5).i16(71, 5).f64(73, 10.0).f64(81, 1.0)
        .f64(89, 2.0).i16(97, 10).i16(99, 0).i16(101, 0).i16(103, 0).i16(105, -1).i16(107, 3)
        .i16(109, 3).i16(111, 0).f64(113, 1.0).i16(497, 0).i16(499, 0).i32(501, 0).i16(505, 0)
        .i16(507, 0).i16(509, 5).i16(511, 5).i16(513, 5).text(515, "LT.", 32).text(547, "RT.", 32)
        .text(579, "STATION", 32).i16(611, 3).i16(613, 2).i16(615, 3).i16(617, 0)
        .f64(619, 0.0).f64(627, 0.0).i16(635, -1).i16(637, 0);
    return b;
}

// Stored point: elevation, offset, third value.
struct StoredPoint
{
    double e0, e1, e2;
};

inline QByteArray points(const QList<StoredPoint> &pts)
{
    QByteArray out = int16(static_cast<std::int16_t>(pts.size()));
    for (const StoredPoint &p : pts)
        out += float64(p.e0) + float64(p.e1) + float64(p.e2);
    return out;
}

// A ground section record: name, stored y, x, top, spot step, centre line, points.
inline QByteArray groundSection(const QByteArray &name, double y, double x, double top,
                                const QList<StoredPoint> &pts)
{
    return field(name, 32) + float64(y) + float64(x) + float64(top) + float64(0.5)
           + float64(1000.0) + float64(2000.0) + float64(3.0) + points(pts);
}

inline QByteArray typicalSection(const QByteArray &name, double y, double x, double top,
                                 const QList<StoredPoint> &pts)
{
    return field(name, 32) + float64(y) + float64(x) + float64(top) + points(pts);
}

} // namespace xsfixture
