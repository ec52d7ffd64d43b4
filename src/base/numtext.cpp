#include "base/numtext.h"

#include "base/errors.h"
#include "base/pyliteral.h"
#include "base/pyspace.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace numtext {

namespace {

// Room for the longest shortest-round-trip text of a double in any notation.
constexpr int kShortBuffer = 64;
// The integer part of DBL_MAX has 309 digits; a sign and a point come on top.
constexpr int kFixedIntegerRoom = 320;

QString fromAscii(const char *first, const char *last)
{
    return QString::fromLatin1(first, static_cast<qsizetype>(last - first));
}

QString padLeft(QString text, int width, QChar fill = u' ')
{
    if (text.size() < width)
        text.prepend(QString(width - text.size(), fill));
    return text;
}

// Pads with zeros between the sign and the digits, as Python's '0' flag does.
QString padZeros(QString text, int width)
{
    if (text.size() >= width)
        return text;
    const qsizetype signLength = (text.startsWith(u'-') || text.startsWith(u'+')) ? 1 : 0;
    text.insert(signLength, QString(width - text.size(), u'0'));
    return text;
}

// Python first maps every Unicode space to ' ' and every Unicode decimal digit
// (Thai digits among them) to its ASCII digit; anything else non-ASCII can never
// be part of a number, so it becomes '?'.
std::string toAsciiNumberText(QStringView text)
{
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.unicode() < 0x80) {
            ascii += static_cast<char>(unit.unicode());
            continue;
        }
        char32_t codePoint = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(unit, text[++i]);
        if (codePoint < 0x80)
            ascii += static_cast<char>(codePoint);
        else if (isPyNumberSpace(codePoint))
            ascii += ' ';
        else if (QChar::category(codePoint) == QChar::Number_DecimalDigit)
            ascii += static_cast<char>('0' + QChar::digitValue(codePoint));
        else
            ascii += '?';
    }
    return ascii;
}

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiSpace(char c)
{
    return isPyNumberSpace(char32_t(static_cast<unsigned char>(c)));
}

std::string_view stripped(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Drops the underscores of "1_000"; false when one is not between two digits.
bool removeUnderscores(std::string &text)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_') {
            kept += text[i];
            continue;
        }
        const bool digitBefore = i > 0 && isAsciiDigit(text[i - 1]);
        const bool digitAfter = i + 1 < text.size() && isAsciiDigit(text[i + 1]);
        if (!digitBefore || !digitAfter)
            return false;
    }
    text = std::move(kept);
    return true;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    if (text.size() != lowerWord.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerWord[i])
            return false;
    }
    return true;
}

// The decimal exponent of the first significant digit of a checked decimal text,
// saturated far beyond the double range; tells overflow from underflow.
long long leadingExponent(std::string_view text)
{
    constexpr long long kSaturation = 1'000'000'000LL;
    const std::size_t ePos = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, ePos);
    const std::size_t pointPos = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leadPos = mantissa.find_first_of("123456789");
    if (leadPos == std::string_view::npos)
        return 0;
    long long position = leadPos < pointPos
        ? static_cast<long long>(pointPos - leadPos) - 1
        : -static_cast<long long>(leadPos - pointPos);

    long long exponent = 0;
    std::size_t i = ePos + 1;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    for (; i < text.size(); ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), kSaturation);
    position += negative ? -exponent : exponent;
    return position;
}

// digits [. digits] [e [sign] digits], with at least one mantissa digit.
bool isDecimalText(std::string_view text)
{
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isAsciiDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isAsciiDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isAsciiDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == text.size();
}

bool parseFloatAscii(std::string text, double *out)
{
    if (text.find('_') != std::string::npos && !removeUnderscores(text))
        return false;
    std::string_view body = stripped(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    double magnitude = 0.0;
    if (equalsIgnoringCase(body, "inf") || equalsIgnoringCase(body, "infinity")) {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (equalsIgnoringCase(body, "nan")) {
        magnitude = std::numeric_limits<double>::quiet_NaN();
    } else {
        if (!isDecimalText(body))
            return false;
        const auto result = std::from_chars(body.data(), body.data() + body.size(), magnitude,
                                            std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range) {
            magnitude = leadingExponent(body) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
            return false;
        }
    }
    *out = negative ? -magnitude : magnitude;
    return true;
}

// Every text float() takes, the way Python reads it; apart from the plain decimals'
// reader, which most texts never leave.
Q_NEVER_INLINE bool parseFloatText(QStringView text, double *out)
{
    return parseFloatAscii(toAsciiNumberText(text), out);
}

[[noreturn]] Q_NEVER_INLINE void refuseFloat(QStringView text)
{
    throw InvalidValueError(QStringLiteral("could not convert string to float: ") + pyliteral::quote(text));
}

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The longest text that the plain decimals' reader takes.
constexpr qsizetype kPlainDecimalMaxChars = 40;

// The digits of a plain decimal too long for one exact division, through from_chars.
// Apart, so that the short texts' reader keeps a small frame.
Q_NEVER_INLINE bool parseLongPlainDecimal(QStringView body, double *magnitude)
{
    char ascii[kPlainDecimalMaxChars];
    const qsizetype size = std::min(body.size(), kPlainDecimalMaxChars);
    for (qsizetype k = 0; k < size; ++k)
        ascii[k] = static_cast<char>(body[k].unicode());
    const auto result = std::from_chars(ascii, ascii + size, *magnitude, std::chars_format::fixed);
    return result.ec == std::errc() && result.ptr == ascii + size;
}

// Four UTF-16 units that are all ASCII digits, as the number they write; -1 otherwise.
int fourDigits(const char16_t *units)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word;
        std::memcpy(&word, units, sizeof word);
        // Each unit less '0' in 16 bits of its own: 0 to 9 for a digit; anything else
        // has a bit from 0x80 up, itself or once 0x76 is added.
        const std::uint64_t values = word ^ 0x0030003000300030ULL;
        if (((values + 0x0076007600760076ULL) | values) & 0xff80ff80ff80ff80ULL)
            return -1;
        // The first unit is the lowest: one product weighs them by 1000, 100, 10 and 1
        // and adds them up in its top 16 bits.
        return int((values * 0x03e80064000a0001ULL) >> 48);
    } else {
        int value = 0;
        for (int k = 0; k < 4; ++k) {
            const unsigned digit = unsigned(units[k]) - unsigned(u'0');
            if (digit > 9)
                return -1;
            value = value * 10 + int(digit);
        }
        return value;
    }
}

// The common number text of survey and project files, "[+-]digits[.digits]" in
// ASCII, read without building any string. False leaves every other text (blanks,
// underscores, exponents, "inf", non-ASCII, long or empty texts) to the general
// reader. A value of at most 2^53 in its digits and at most 22 decimals is one exact
// IEEE division of two exact doubles, so it rounds as Python's float() does; longer
// texts go through from_chars, which rounds correctly as well.
bool parsePlainDecimal(QStringView text, double *out)
{
    constexpr qsizetype kExactDigits = 19; // 19 digits always fit 64 bits
    const qsizetype size = text.size();
    if (size == 0 || size > kPlainDecimalMaxChars)
        return false;
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    qsizetype i = 0;
    const bool negative = units[0] == u'-';
    if (negative || units[0] == u'+')
        ++i;
    const qsizetype begin = i;
    std::uint64_t digits = 0;
    for (; i < size; ++i) {
        const unsigned digit = unsigned(units[i]) - unsigned(u'0');
        if (digit > 9)
            break;
        digits = digits * 10 + digit;
    }
    const bool point = i < size;
    qsizetype decimals = 0;
    if (point) {
        if (units[i] != u'.')
            return false;
        const qsizetype fractionBegin = ++i;
        // Decimals, often many in survey files, four at a time where the text has them.
        for (; size - i >= 4; i += 4) {
            const int four = fourDigits(units + i);
            if (four < 0)
                return false;
            digits = digits * 10000 + unsigned(four);
        }
        for (; i < size; ++i) {
            const unsigned digit = unsigned(units[i]) - unsigned(u'0');
            if (digit > 9)
                return false;
            digits = digits * 10 + digit;
        }
        decimals = size - fractionBegin;
    }
    const qsizetype digitCount = size - begin - (point ? 1 : 0);
    if (digitCount == 0)
        return false;
    double magnitude = 0.0;
    if (digitCount <= kExactDigits && digits <= (std::uint64_t(1) << 53) && decimals <= 22)
        magnitude = static_cast<double>(digits) / kExactPowersOfTen[static_cast<std::size_t>(decimals)];
    else if (!parseLongPlainDecimal(text.sliced(begin), &magnitude))
        return false;
    *out = negative ? -magnitude : magnitude;
    return true;
}

enum class IntParse { Ok, Invalid, OutOfRange };

IntParse parseIntAscii(std::string text, std::int64_t *out)
{
    std::string_view body = stripped(text);
    std::string kept(body);
    std::size_t start = 0;
    if (!kept.empty() && (kept.front() == '+' || kept.front() == '-'))
        start = 1;
    std::string digits = kept.substr(start);
    if (digits.empty() || !removeUnderscores(digits))
        return IntParse::Invalid;
    for (char c : digits) {
        if (!isAsciiDigit(c))
            return IntParse::Invalid;
    }
    // The sign goes back in front so that the most negative value still fits.
    if (start == 1 && kept.front() == '-')
        digits.insert(digits.begin(), '-');
    std::int64_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return IntParse::OutOfRange;
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return IntParse::Invalid;
    *out = value;
    return IntParse::Ok;
}

// Python shows at most 200 characters of the quoted text: characters, so a pair of
// UTF-16 units is kept or cut whole.
QString quotedStart(QStringView text)
{
    const QString quoted = pyliteral::quote(text);
    qsizetype end = 0;
    for (int count = 0; end < quoted.size() && count < 200; ++count)
        end += (quoted[end].isHighSurrogate() && end + 1 < quoted.size() && quoted[end + 1].isLowSurrogate()) ? 2 : 1;
    return quoted.left(end);
}

QString intErrorText(QStringView text)
{
    return QStringLiteral("invalid literal for int() with base 10: ") + quotedStart(text);
}

QString nonFiniteText(double value, bool upperCase)
{
    QString text;
    if (std::isnan(value))
        text = QStringLiteral("nan");
    else
        text = std::signbit(value) ? QStringLiteral("-inf") : QStringLiteral("inf");
    return upperCase ? text.toUpper() : text;
}

// "{:.Pf}" of a value below 1e15 with at most 9 decimals, or null for any other: the
// exact binary value m * 2^e times 10^P, rounded half to even in integer arithmetic,
// which is what Python does, without the general formatter's long path.
char *fixedShort(double value, int precision, char *out)
{
    constexpr std::array<std::uint64_t, 10> kPowersOf10{
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    if (!(std::fabs(value) < 1e15) || precision < 0 || precision >= int(kPowersOf10.size()))
        return nullptr;
    // |value| = mantissa / 2^shift exactly; below 1e15 < 2^50 the shift is at least 3.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = int((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    if (biasedExponent != 0)
        mantissa |= std::uint64_t(1) << 52;
    const int shift = 1075 - std::max(biasedExponent, 1);
    const unsigned __int128 scaled =
        static_cast<unsigned __int128>(mantissa) * kPowersOf10[std::size_t(precision)];
    unsigned __int128 rounded = 0;
    if (shift < 128) {
        rounded = scaled >> shift;
        const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (rounded & 1) != 0))
            ++rounded;
    }
    if (rounded > std::numeric_limits<std::uint64_t>::max())
        return nullptr;
    // The digits with zeros in front, so that at least one stands before the point.
    std::array<char, 32> digits{};
    const char *end = std::to_chars(digits.data() + precision, digits.data() + digits.size(),
                                    static_cast<std::uint64_t>(rounded)).ptr;
    const char *first = std::min<const char *>(digits.data() + precision, end - precision - 1);
    std::fill(digits.data(), digits.data() + precision, '0');
    if (std::signbit(value))
        *out++ = '-';
    out = std::copy(first, end - precision, out);
    if (precision > 0) {
        *out++ = '.';
        out = std::copy(end - precision, end, out);
    }
    return out;
}

QString fixedUnpadded(double value, int precision, bool upperCase)
{
    if (!std::isfinite(value))
        return nonFiniteText(value, upperCase);
    std::array<char, 48> shortText;
    if (const char *end = fixedShort(value, precision, shortText.data()))
        return fromAscii(shortText.data(), end);
    // The usual few decimals fit on the stack; only a long precision needs the heap.
    constexpr int kStackPrecision = 40;
    std::array<char, kFixedIntegerRoom + kStackPrecision> onStack;
    std::string onHeap;
    char *buffer = onStack.data();
    if (precision > kStackPrecision) {
        onHeap.resize(static_cast<std::size_t>(kFixedIntegerRoom + precision));
        buffer = onHeap.data();
    }
    const auto result = std::to_chars(buffer, buffer + kFixedIntegerRoom + precision, value,
                                      std::chars_format::fixed, precision);
    return fromAscii(buffer, result.ptr);
}

// The parts of a format pattern "[0][width][.precision][type]".
struct FormatSpec
{
    bool zeroPad = false;
    int width = 0;
    int precision = -1;
    char type = '\0';
};

// Reads optional ASCII digits; false for a number too large to be meant.
bool readNumber(QStringView pattern, qsizetype &pos, int *number)
{
    long long value = 0;
    while (pos < pattern.size() && pattern[pos] >= u'0' && pattern[pos] <= u'9') {
        value = value * 10 + (pattern[pos].unicode() - u'0');
        if (value > 100000)
            return false;
        ++pos;
    }
    *number = static_cast<int>(value);
    return true;
}

FormatSpec parseSpec(QStringView pattern)
{
    const auto refuse = [&pattern]() {
        return InvalidValueError(QStringLiteral("unsupported number format: ") + pattern.toString());
    };
    QStringView body = pattern;
    if (body.startsWith(u'{')) {
        if (!body.endsWith(u'}'))
            throw refuse();
        body = body.sliced(1, body.size() - 2);
        if (body.startsWith(u':'))
            body = body.sliced(1);
        else if (!body.isEmpty())
            throw refuse();
    }
    FormatSpec parsed;
    qsizetype pos = 0;
    if (pos < body.size() && body[pos] == u'0') {
        parsed.zeroPad = true;
        ++pos;
    }
    if (!readNumber(body, pos, &parsed.width))
        throw refuse();
    if (pos < body.size() && body[pos] == u'.') {
        ++pos;
        const qsizetype digitsStart = pos;
        if (!readNumber(body, pos, &parsed.precision) || pos == digitsStart)
            throw refuse();
    }
    if (pos < body.size()) {
        const char16_t type = body[pos].unicode();
        if (type != u'f' && type != u'F' && type != u'd')
            throw refuse();
        parsed.type = static_cast<char>(type);
        ++pos;
    }
    if (pos != body.size() || (parsed.type == 'd' && parsed.precision >= 0))
        throw refuse();
    return parsed;
}

QString wholeDigits(double value)
{
    // Python's int() of -0.0 is 0, so the sign of a zero goes.
    return fixedUnpadded(value == 0.0 ? 0.0 : value, 0, false);
}

} // namespace

namespace {

// Most values of survey and drawing files carry a few decimals. Their shortest text
// comes without the general algorithm. Take the value times 10^k for the largest k up
// to six that stays below 2^50, rounded to a whole number w. When w / 10^k gives the
// value back (a division of two exact doubles, so correctly rounded, as reading the
// text is), the text of w with k decimals reads back as the value, and with its
// trailing zeros taken off it is the shortest such text: the product lies within a
// quarter of any whole number whose k-decimal text reads back, so a shorter text
// would have been found as w with more zeros, and below 2^50 two texts of k decimals
// cannot both read back, so w is the nearest. When the division misses, no text of k
// decimals or fewer reads back. The range is the one Python writes without an
// exponent. False leaves the value to the general path.
bool shortFixedRepr(double value, char *&out)
{
    constexpr int kMostDecimals = 6;
    constexpr double kLimit = 1125899906842624.0; // 2^50
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        if (std::signbit(value))
            *out++ = '-';
        out = std::copy_n("0.0", 3, out);
        return true;
    }
    if (!(magnitude >= 1e-4 && magnitude < kLimit))
        return false;
    int decimals = kMostDecimals;
    double scaled = magnitude * kExactPowersOfTen[kMostDecimals];
    while (scaled >= kLimit) {
        --decimals;
        scaled = magnitude * kExactPowersOfTen[static_cast<std::size_t>(decimals)];
    }
    auto whole = static_cast<std::uint64_t>(scaled + 0.5);
    if (static_cast<double>(whole) / kExactPowersOfTen[static_cast<std::size_t>(decimals)] != magnitude)
        return false;
    while (decimals > 0 && whole % 10 == 0) {
        whole /= 10;
        --decimals;
    }
    std::array<char, 20> digits{};
    char *end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
    const int count = static_cast<int>(end - digits.data());
    if (value < 0)
        *out++ = '-';
    if (decimals == 0) {
        out = std::copy(digits.data(), end, out);
        *out++ = '.';
        *out++ = '0';
    } else if (count > decimals) {
        out = std::copy(digits.data(), end - decimals, out);
        *out++ = '.';
        out = std::copy(end - decimals, end, out);
    } else {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, decimals - count, '0');
        out = std::copy(digits.data(), end, out);
    }
    return true;
}

} // namespace

char *reprAscii(double value, char *out)
{
    auto put = [&out](std::string_view text) {
        out = std::copy(text.begin(), text.end(), out);
        return out;
    };
    if (shortFixedRepr(value, out))
        return out;
    if (std::isnan(value))
        return put("nan");
    if (std::isinf(value))
        return put(value < 0 ? "-inf" : "inf");
    std::array<char, kShortBuffer> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    // The exponent is the last few characters.
    const std::size_t ePos = text.rfind('e');
    std::string_view mantissa = text.substr(0, ePos);
    int exponent = 0;
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent);
    if (mantissa.front() == '-') {
        *out++ = '-';
        mantissa.remove_prefix(1);
    }
    // At most 17 significant digits.
    std::array<char, 24> digitBuffer{};
    std::size_t count = 0;
    for (char c : mantissa) {
        if (c != '.')
            digitBuffer[count++] = c;
    }
    const std::string_view digits(digitBuffer.data(), count);

    if (exponent < -4 || exponent >= 16) {
        *out++ = digits[0];
        if (digits.size() > 1) {
            *out++ = '.';
            put(digits.substr(1));
        }
        put(exponent < 0 ? "e-" : "e+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            *out++ = '0';
        out = std::to_chars(out, out + 4, magnitude).ptr;
    } else if (exponent < 0) {
        put("0.");
        out = std::fill_n(out, -exponent - 1, '0');
        put(digits);
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            put(digits);
            out = std::fill_n(out, integerDigits - digits.size(), '0');
            put(".0");
        } else {
            put(digits.substr(0, integerDigits));
            *out++ = '.';
            put(digits.substr(integerDigits));
        }
    }
    return out;
}

QString repr(double value)
{
    std::array<char, ReprMaxChars> buffer{};
    const char *end = reprAscii(value, buffer.data());
    return QString::fromLatin1(buffer.data(), static_cast<qsizetype>(end - buffer.data()));
}

QString plainRepr(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value, false);
    // Shortest round-trip digits in fixed form; at most 17 significant digits and
    // 324 zeros after the point.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    std::string out(buffer.data(), result.ptr);
    if (out.find('.') == std::string::npos)
        out += ".0";
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

char *integerAscii(std::int64_t value, char *out)
{
    return std::to_chars(out, out + IntegerMaxChars, value).ptr;
}

char *hexAscii(std::uint64_t value, char *out)
{
    char *end = std::to_chars(out, out + IntegerMaxChars, value, 16).ptr;
    std::transform(out, end, out, [](char c) { return c >= 'a' ? char(c - 'a' + 'A') : c; });
    return end;
}

QString repr(std::int64_t value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return fromAscii(buffer.data(), result.ptr);
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isReal(const QVariant &value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

QString str(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("None");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
        return repr(static_cast<std::int64_t>(value.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
        std::array<char, 24> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          value.toULongLong());
        return fromAscii(buffer.data(), result.ptr);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return repr(value.toDouble());
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray());
    default:
        return value.toString();
    }
}

QString fixed(double value, int precision, int width, bool upperCase)
{
    if (precision < 0)
        throw InvalidValueError(QStringLiteral("negative precision in a fixed format"));
    return padLeft(fixedUnpadded(value, precision, upperCase), width);
}

QString integer(std::int64_t value, int width)
{
    return padLeft(repr(value), width);
}

QString format(QStringView pattern, double value)
{
    const FormatSpec parsed = parseSpec(pattern);
    QString text;
    switch (parsed.type) {
    case 'f':
    case 'F':
        text = fixedUnpadded(value, parsed.precision < 0 ? 6 : parsed.precision, parsed.type == 'F');
        break;
    case 'd':
        if (!std::isfinite(value) || std::trunc(value) != value)
            throw InvalidValueError(QStringLiteral("format '") + pattern.toString()
                                    + QStringLiteral("' needs a whole number, not ") + repr(value));
        text = wholeDigits(value);
        break;
    default:
        // No type: Python's str(), or the shortest text at a given precision.
        if (parsed.precision >= 0)
            throw InvalidValueError(QStringLiteral("unsupported number format: ") + pattern.toString());
        text = repr(value);
        break;
    }
    return parsed.zeroPad ? padZeros(text, parsed.width) : padLeft(text, parsed.width);
}

QString format(const char *pattern, double value)
{
    return format(QString::fromLatin1(pattern), value);
}

double parseFloat(QStringView text)
{
    double value = 0.0;
    if (!tryParseFloat(text, &value))
        refuseFloat(text);
    return value;
}

std::int64_t parseInt(QStringView text)
{
    std::int64_t value = 0;
    switch (parseIntAscii(toAsciiNumberText(text), &value)) {
    case IntParse::Ok:
        return value;
    case IntParse::OutOfRange:
        throw OutOfRangeError(QStringLiteral("integer out of range: ") + quotedStart(text));
    case IntParse::Invalid:
        break;
    }
    throw InvalidValueError(intErrorText(text));
}

bool tryParseFloat(QStringView text, double *out)
{
    double value = 0.0;
    if (!parsePlainDecimal(text, &value) && !parseFloatText(text, &value))
        return false;
    if (out)
        *out = value;
    return true;
}

bool tryParseFloat(std::string_view utf8, double *out)
{
    // The plain decimals' reader takes UTF-16: a short text is widened on the stack.
    // A byte from 0x80 up widens to no digit, sign or point, so such a text goes on to
    // the general reader, decoded.
    double value = 0.0;
    if (!utf8.empty() && qsizetype(utf8.size()) <= kPlainDecimalMaxChars) {
        std::array<char16_t, kPlainDecimalMaxChars> units{};
        for (size_t i = 0; i < utf8.size(); ++i)
            units[i] = static_cast<unsigned char>(utf8[i]);
        if (parsePlainDecimal(QStringView(units.data(), qsizetype(utf8.size())), &value)) {
            if (out)
                *out = value;
            return true;
        }
    }
    return tryParseFloat(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), out);
}

bool tryParseInt(QStringView text, std::int64_t *out)
{
    std::int64_t value = 0;
    if (parseIntAscii(toAsciiNumberText(text), &value) != IntParse::Ok)
        return false;
    if (out)
        *out = value;
    return true;
}

} // namespace numtext
