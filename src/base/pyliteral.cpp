/*
 * Builds Python literal text for a QVariant by recursing through lists and maps and handing texts,
 * byte arrays and numbers to the formatter for their type. Text is first split into whole code
 * points, so a character beyond U+FFFF is judged and written once rather than as two surrogates.
 * Text and byte quoting share the hex writer but part above ASCII: printable characters stay as
 * they are in text, while bytes there become \x escapes.
 */
#include "base/pyliteral.h"

#include "base/numtext.h"

#include <QChar>
#include <QVariantList>
#include <QVariantMap>

namespace pyliteral {
namespace {

// Fills a string of zeros from the right, four bits at a time, so 0x1F in four digits gives 001f.
// Bits beyond the asked width are dropped, so callers choose a width that fits.
QString hexDigits(char32_t value, int digits)
{
    static const char table[] = "0123456789abcdef";
    QString out(digits, QLatin1Char('0'));
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = QLatin1Char(table[value & 0xF]);
        value >>= 4;
    }
    return out;
}

QString escapeCodePoint(char32_t c)
{
    if (c < 0x100)
        return QStringLiteral("\\x") + hexDigits(c, 2);
    if (c < 0x10000)
        return QStringLiteral("\\u") + hexDigits(c, 4);
    return QStringLiteral("\\U") + hexDigits(c, 8);
}

} // namespace

QString bytesLiteral(const QByteArray &bytes)
{
    // When both kinds of quote occur, single quotes enclose the literal and those inside are
    // escaped.
    const bool useDouble = bytes.contains('\'') && !bytes.contains('"');
    const char quoteChar = useDouble ? '"' : '\'';
    QString out = QStringLiteral("b");
    out += QLatin1Char(quoteChar);
    for (char ch : bytes) {
        // Unsigned, so the range tests below see byte 0xE9 as 233 and not as a negative number
        // where char is signed.
        const auto b = static_cast<unsigned char>(ch);
        if (b == '\\' || b == static_cast<unsigned char>(quoteChar)) {
            out += QLatin1Char('\\');
            out += QLatin1Char(ch);
        } else if (b == '\t') {
            out += QStringLiteral("\\t");
        } else if (b == '\n') {
            out += QStringLiteral("\\n");
        } else if (b == '\r') {
            out += QStringLiteral("\\r");
        } else if (b < 0x20 || b >= 0x7F) {
            out += QStringLiteral("\\x") + hexDigits(b, 2);
        } else {
            out += QLatin1Char(ch);
        }
    }
    out += QLatin1Char(quoteChar);
    return out;
}

QList<char32_t> codePoints(QStringView text)
{
    QList<char32_t> points;
    points.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The bound on i + 1 lets a high surrogate at the very end fall through and be kept alone.
        // The pair D83D DE00 becomes the one code point 1F600.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points.append(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            points.append(c.unicode());
        }
    }
    return points;
}

// Python's str.isprintable(): every category but Cc, Cf, Cs, Co, Cn, Zl, Zp and the
// Zs separators other than the plain blank.
bool isPrintable(char32_t c)
{
    // Tested ahead of the switch, which would refuse the blank along with the other
    // Separator_Space characters.
    if (c == U' ')
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
        return false;
    default:
        return true;
    }
}

QString quote(QStringView text)
{
    const bool useDouble = text.contains(QLatin1Char('\'')) && !text.contains(QLatin1Char('"'));
    const QChar quoteChar = useDouble ? QLatin1Char('"') : QLatin1Char('\'');
    QString out(quoteChar);
    for (char32_t c : codePoints(text)) {
        if (c == U'\\' || c == quoteChar.unicode()) {
            out += QLatin1Char('\\');
            out += QChar(static_cast<char16_t>(c));
        } else if (c == U'\t') {
            out += QStringLiteral("\\t");
        } else if (c == U'\n') {
            out += QStringLiteral("\\n");
        } else if (c == U'\r') {
            out += QStringLiteral("\\r");
        } else if (c < 0x20 || c == 0x7F) {
            out += escapeCodePoint(c);
        } else if (c < 0x7F) {
            out += QChar(static_cast<char16_t>(c));
        } else if (isPrintable(c)) {
            // fromUcs4 writes a surrogate pair for a code point above U+FFFF, which a single QChar
            // could not hold.
            out += QString::fromUcs4(&c, 1);
        } else {
            out += escapeCodePoint(c);
        }
    }
    out += quoteChar;
    return out;
}

QString literal(const QVariant &value)
{
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return QStringLiteral("None");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return numtext::repr(static_cast<std::int64_t>(value.toLongLong()));
    case QMetaType::ULongLong:
        // Kept off the cast above, because a value over the std::int64_t maximum would turn
        // negative there.
        return numtext::str(value);
    case QMetaType::Double:
    case QMetaType::Float:
        return numtext::repr(value.toDouble());
    case QMetaType::QString:
        return quote(value.toString());
    case QMetaType::QChar:
        return quote(QString(value.toChar()));
    case QMetaType::QByteArray:
        return bytesLiteral(value.toByteArray());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QStringList parts;
        // Each item goes through literal() again, so nested lists and maps come out in full and an
        // empty list gives [].
        for (const QVariant &item : value.toList())
            parts << literal(item);
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        // A hash is turned into a map too, so its entries come out sorted by key and the text does
        // not change with hash order.
        const QVariantMap map = value.toMap();
        QStringList parts;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parts << quote(it.key()) + QStringLiteral(": ") + literal(it.value());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    default:
        // Other types fall back on QVariant's own conversion, without quotes; a type that has none
        // gives an empty text.
        return value.toString();
    }
}

} // namespace pyliteral
