#pragma once

#include <QByteArray>
#include <QString>

// The two single-byte code pages the program meets: ISO 8859-11 in the old binary
// section files, code page 874 in DXF drawings.
namespace codepage {

// Decodes ISO 8859-11: bytes below 0xA1 map to themselves (0x00-0xA0),
// 0xA1-0xDA to U+0E01-U+0E3A, 0xDF-0xFB to U+0E3F-U+0E5B. The undefined bytes
// 0xDB-0xDE and 0xFC-0xFF throw DecodeError.
QString decodeIso8859_11(const QByteArray &bytes);

// Decodes strict ASCII; a byte above 0x7F throws DecodeError.
QString decodeAscii(const QByteArray &bytes);

// Encodes code page 874 (ASCII, 0x80 euro, 0x85 ellipsis, 0x91-0x97 quotes and dashes,
// 0xA0 no-break space, Thai as in ISO 8859-11). A character the page cannot hold
// becomes "\U+" and its code point in lower-case hex: 4 digits, 8 above U+FFFF.
QByteArray encodeCp874(const QString &text);

// Decodes code page 874 (for reading drawings back); undefined bytes throw DecodeError.
QString decodeCp874(const QByteArray &bytes);

} // namespace codepage
