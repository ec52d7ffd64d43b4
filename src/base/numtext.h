#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>

// The one place where numbers become texts and texts become numbers. Every text
// matches what Python prints and parses, byte for byte: Qt and printf round ties
// differently and follow the locale, so nothing else in the program formats numbers.
namespace numtext {

// Python's repr()/str() of a float: the shortest text that reads back the same,
// ".0" on whole values, exponent form below 1e-4 and from 1e16 ("1e-05", "1e+16"),
// "-0.0", "inf", "-inf", "nan".
QString repr(double value);

// repr(value) as ASCII written at `out`, which has room for ReprMaxChars; returns the
// end of the text (no terminating zero). For writers that build bytes.
inline constexpr int ReprMaxChars = 32;
char *reprAscii(double value, char *out);

// The digits of repr(value) in plain notation at every magnitude (no exponent):
// "0.30000000000000004", "0.00001", "10000000000000000.0"; "-0.0", "inf", "nan".
QString plainRepr(double value);

// Python's str() of an int.
QString repr(std::int64_t value);
// str(value) and "{:X}".format(value) (upper-case hex digits) as ASCII written at
// `out`, which has room for IntegerMaxChars; returns the end of the text.
inline constexpr int IntegerMaxChars = 20;
char *integerAscii(std::int64_t value, char *out);
char *hexAscii(std::uint64_t value, char *out);
inline QString repr(int value) { return repr(static_cast<std::int64_t>(value)); }

// str() of a record value as Python shows it: a whole number (int/qlonglong/...) as
// digits, a real as repr(double), a text as itself, a bool as "True"/"False",
// an invalid QVariant as "None", a byte array decoded as Latin-1.
QString str(const QVariant &value);

// Whether a value is a number as Python sees one: a whole number of any integer
// type (a bool included, as in Python) or a real.
bool isNumber(const QVariant &value);
// Whether a value is a real (double or float) rather than a whole number.
bool isReal(const QVariant &value);

// "{:W.Pf}" / "{:W.PF}": fixed notation with `precision` decimals, rounding ties to
// even on the exact binary value, right-aligned in at least `width` characters.
// Upper case gives "INF"/"NAN".
QString fixed(double value, int precision, int width = 0, bool upperCase = false);

// "{:Wd}": an integer right-aligned in at least `width` characters.
QString integer(std::int64_t value, int width = 0);

// A Python format pattern of the forms the program uses, with or without the braces:
// "{:.1f}", "{:7.3f}", "{:.2F}", "{:0.0f}", "{:3d}", "{}" (repr), "{:g}" is not used.
// Throws InvalidValueError for a pattern outside these forms.
QString format(QStringView pattern, double value);
// The same for a pattern written as a plain string literal ("{:7.3f}").
QString format(const char *pattern, double value);

// Python's float(text): blanks around, sign, exponent, "inf"/"infinity"/"nan" in any
// case, one underscore between digits, overflow to +-inf. Throws InvalidValueError
// with Python's message ("could not convert string to float: 'x'").
double parseFloat(QStringView text);

// Python's int(text) in base 10: blanks around, sign, underscores between digits;
// "2.0" is refused. Throws InvalidValueError ("invalid literal for int() with base 10: 'x'").
// Values outside 64 bits throw OutOfRangeError.
std::int64_t parseInt(QStringView text);

// Non-throwing forms for callers that only test.
bool tryParseFloat(QStringView text, double *out);
bool tryParseInt(QStringView text, std::int64_t *out);

} // namespace numtext
