/*
 * Converts between single-byte text and Unicode. The three decoders share decodeWith, which asks a
 * mapping function about one byte at a time and throws at the first byte without a character, so
 * no partial text is returned. Encoding never fails that way: encodeCp874 writes an escape
 * instead.
 */
#include "base/codepage.h"

#include "base/errors.h"
#include "base/pyliteral.h"

#include <QList>

#include <array>
#include <optional>

namespace codepage {

namespace {

// Thai occupies two runs of both pages, each at a fixed distance from Unicode.
constexpr char16_t kThaiOffset = 0x0E01 - 0xA1;


std::optional<char16_t> iso8859_11ToUnicode(unsigned char byte)
{
    if (byte <= 0xA0)
        return byte;
    // Both runs share one offset, 0xD60: 0xA1 becomes U+0E01 and 0xDF becomes U+0E3F. The gap
    // between them stays undefined.
    if ((byte >= 0xA1 && byte <= 0xDA) || (byte >= 0xDF && byte <= 0xFB))
        return static_cast<char16_t>(byte + kThaiOffset);
    return std::nullopt;
}

struct Cp874Extra
{
    unsigned char byte;
    char16_t unicode;
};

// The page's additions in 0x80-0xA0 beyond ASCII.
constexpr std::array<Cp874Extra, 10> kCp874Extras{{
    {0x80, 0x20AC}, {0x85, 0x2026}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
    {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0xA0, 0x00A0},
}};

std::optional<char16_t> cp874ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // The table comes first because it holds 0xA0, which the Thai test below leaves out. Bytes
    // such as 0x81, in neither, end as undefined instead of mapping to themselves as in ISO
    // 8859-11.
    for (const Cp874Extra &extra : kCp874Extras) {
        if (extra.byte == byte)
            return extra.unicode;
    }
    if (byte > 0xA0)
        return iso8859_11ToUnicode(byte);
    return std::nullopt;
}

std::optional<unsigned char> unicodeToCp874(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    for (const Cp874Extra &extra : kCp874Extras) {
        if (extra.unicode == codePoint)
            return extra.byte;
    }
    // The same gap is kept in reverse; without it U+0E3B would become 0xDB, a byte that
    // cp874ToUnicode rejects.
    if ((codePoint >= 0x0E01 && codePoint <= 0x0E3A) || (codePoint >= 0x0E3F && codePoint <= 0x0E5B))
        return static_cast<unsigned char>(codePoint - kThaiOffset);
    return std::nullopt;
}

[[noreturn]] void throwUndefined(const char *codec, const QByteArray &bytes, qsizetype position,
                                 const char *reason)
{
    // Plain char may be signed; without the cast 0xDB would be negative and not print as "db".
    const auto byte = static_cast<unsigned char>(bytes.at(position));
    throw DecodeError(QStringLiteral("'%1' codec can't decode byte 0x%2 in position %3: %4")
                          .arg(QLatin1String(codec))
                          .arg(QString::number(byte, 16).rightJustified(2, u'0'))
                          .arg(QString::number(position))
                          .arg(QLatin1String(reason)));
}

template <typename Map>
QString decodeWith(const QByteArray &bytes, Map map, const char *codec, const char *reason)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const std::optional<char16_t> unicode = map(static_cast<unsigned char>(bytes.at(i)));
        if (!unicode)
            throwUndefined(codec, bytes, i, reason);
        text += QChar(*unicode);
    }
    return text;
}

} // namespace

QString decodeIso8859_11(const QByteArray &bytes)
{
    return decodeWith(bytes, iso8859_11ToUnicode, "charmap", "character maps to <undefined>");
}

QString decodeAscii(const QByteArray &bytes)
{
    const auto asciiToUnicode = [](unsigned char byte) -> std::optional<char16_t> {
        if (byte < 0x80)
            return byte;
        return std::nullopt;
    };
    return decodeWith(bytes, asciiToUnicode, "ascii", "ordinal not in range(128)");
}

QByteArray encodeCp874(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Going by code points gives a character above U+FFFF one escape, not one for each surrogate.
    for (char32_t codePoint : pyliteral::codePoints(text)) {
        if (const std::optional<unsigned char> byte = unicodeToCp874(codePoint)) {
            bytes += static_cast<char>(*byte);
            continue;
        }
        // U+00E9 becomes "\U+00e9" and U+1F600 becomes "\U+0001f600".
        const int digits = codePoint > 0xFFFF ? 8 : 4;
        bytes += "\\U+";
        bytes += QByteArray::number(codePoint, 16).rightJustified(digits, '0');
    }
    return bytes;
}

// An escape written by encodeCp874 comes back as its literal ASCII characters, not as the
// character it replaced.
QString decodeCp874(const QByteArray &bytes)
{
    return decodeWith(bytes, cp874ToUnicode, "charmap", "character maps to <undefined>");
}

} // namespace codepage
