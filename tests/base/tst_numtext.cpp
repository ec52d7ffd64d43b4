/*
 * Checks that numtext writes and reads numbers with the texts, roundings, refusals and error
 * messages of Python's repr(), format(), str(), float() and int(). Slots ending in _data supply
 * rows to the slot of the same name; others loop over fixed and seeded random values. Three slots
 * use runPython to hand a whole batch to the system interpreter and compare its output line by
 * line, so they need /usr/bin/python3. Doubles are compared through sameDouble or through their
 * repr text, because == would miss a lost sign of zero.
 */
#include "base/errors.h"
#include "base/numtext.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Compares bit for bit so that -0.0 differs from 0.0 and nan equals nan.
bool sameDouble(double a, double b)
{
    // NaN is unequal even to itself, so it is settled before the == below; its sign bit and
    // payload are ignored.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 is true, so the sign bits have to be compared as well.
    return a == b && std::signbit(a) == std::signbit(b);
}

// Runs a script under the Debian interpreter with the lines given on its standard input;
// false, with the reason printed, when it cannot run or fails.
bool runPython(const QString &script, const QStringList &input, QStringList &output)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    if (!python.waitForStarted()) {
        qWarning("python3 did not start: %s", qPrintable(python.errorString()));
        return false;
    }
    // Lines are joined without a final newline, so a script that splits on newlines sees exactly
    // one item per input line.
    python.write(input.join(u'\n').toUtf8());
    // The scripts read standard input to its end, so they would wait until the timeout below if
    // this channel stayed open.
    python.closeWriteChannel();
    // The wait is in milliseconds, one minute for the whole batch. An exception the script does
    // not catch gives a nonzero exit code and ends here too.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning("python3 failed: %s", python.readAllStandardError().constData());
        return false;
    }
    // Dropping empty parts removes the one after the last newline. It would also drop a blank
    // result line, so a script has to print something for each input; callers compare the counts
    // before pairing by index.
    output = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return true;
}
} // namespace

// Keeps no fields, so the slots do not depend on each other and can be run singly by name. Random
// generators are local and start from fixed seeds, which makes a failing value come back on the
// next run.
class TestBaseNumtext : public QObject
{
    Q_OBJECT

private slots:
    void reprOfFloat_data();
    void reprOfFloat();
    void reprRoundTrips();
    void plainRepr_data();
    void plainRepr();
    void reprOfInt();
    void integerBytes_data();
    void integerBytes();
    void textsAtTheirBufferLimits_data();
    void textsAtTheirBufferLimits();
    void formatSpec_data();
    void formatSpec();
    void fixedAndInteger();
    void formatRefused_data();
    void formatRefused();
    void strOfVariant_data();
    void strOfVariant();
    void parseFloatAccepted_data();
    void parseFloatAccepted();
    void parseFloatRefused_data();
    void parseFloatRefused();
    void parseIntAccepted_data();
    void parseIntAccepted();
    void parseIntRefused_data();
    void parseIntRefused();
    void parseIntOutOfRange();
    void plainDecimalsReadAsPython();
    void numbersWriteAsPython();
    void reprOfComputedValuesAsPython();
    void errorMessagesQuoteAsPython_data();
    void errorMessagesQuoteAsPython();
};

// The rows surround the points where the notation changes: fixed from 1e-4 up to below 1e16,
// exponent outside. So 0.0001 stays fixed while 1e-05 does not, and 9999999999999998.0 stays fixed
// while 1e16 becomes 1e+16.
void TestBaseNumtext::reprOfFloat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 570.0 << "570.0";
    QTest::newRow("whole 817") << 817.0 << "817.0";
    QTest::newRow("small exponent") << 1e-05 << "1e-05";
    QTest::newRow("smallest fixed") << 0.0001 << "0.0001";
    QTest::newRow("exponent 16") << 1e16 << "1e+16";
    QTest::newRow("mantissa with exponent") << 1.5e16 << "1.5e+16";
    QTest::newRow("largest fixed") << 9999999999999998.0 << "9999999999999998.0";
    QTest::newRow("whole below 1e15") << -999999999999999.0 << "-999999999999999.0";
    QTest::newRow("whole 1e15") << 1e15 << "1000000000000000.0";
    QTest::newRow("whole with zeros") << -3000.0 << "-3000.0";
    // This is the next double above 3, one step of 2^-51 away; a test for whole values that
    // allowed a tolerance would print 3.0.
    QTest::newRow("just above whole") << 3.0000000000000004 << "3.0000000000000004";
    QTest::newRow("quarters") << -1.75 << "-1.75";
    QTest::newRow("1/1024") << 0.0009765625 << "0.0009765625";
    QTest::newRow("1/2048") << 0.00048828125 << "0.00048828125";
    QTest::newRow("half of 15 digits") << 12345678901234.5 << "12345678901234.5";
    QTest::newRow("eighth of 16 digits") << 1234567890123.125 << "1234567890123.125";
    // The exact decimal has 17 significant digits, but 16 are enough to name the double. The
    // dropped 5 is a tie, which goes to the even digit 2.
    QTest::newRow("1/1024 of 17 digits") << 9876543.0009765625 << "9876543.000976562";
    QTest::newRow("hundred thousand") << 100000.0 << "100000.0";
    QTest::newRow("shortest sum") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("fraction") << 12345.678 << "12345.678";
    QTest::newRow("negative zero") << -0.0 << "-0.0";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("seven digit exponent") << 1.5e-7 << "1.5e-07";
    // Doubles lie 16 apart at this size, so the literal is stored as 123456789012345680 and 17
    // digits describe it.
    QTest::newRow("long with exponent") << 123456789012345678.0 << "1.2345678901234568e+17";
    QTest::newRow("denormal") << 5e-324 << "5e-324";
    QTest::newRow("max") << 1.7976931348623157e308 << "1.7976931348623157e+308";
    QTest::newRow("inf") << kInf << "inf";
    QTest::newRow("-inf") << -kInf << "-inf";
    QTest::newRow("nan") << kNan << "nan";
    // The sign bit of a NaN must not reach the text.
    QTest::newRow("negative nan") << -kNan << "nan";
}

// The digits are those of repr, but the exponent is spelled out with zeros: 1.5e-7 becomes
// 0.00000015 and 1e16 becomes 10000000000000000.0.
void TestBaseNumtext::plainRepr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 570.0 << "570.0";
    QTest::newRow("shortest sum") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("below 1e-4") << 1e-05 << "0.00001";
    QTest::newRow("digits below 1e-4") << 1.5e-7 << "0.00000015";
    QTest::newRow("1e16") << 1e16 << "10000000000000000.0";
    QTest::newRow("long") << 123456789012345678.0 << "123456789012345680.0";
    QTest::newRow("negative zero") << -0.0 << "-0.0";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("inf") << kInf << "inf";
    QTest::newRow("nan") << kNan << "nan";
}

void TestBaseNumtext::plainRepr()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numtext::plainRepr(value), expected);
    // Padding zeros must not change the number, so each finite text has to read back as the same
    // double, sign of zero included.
    if (std::isfinite(value))
        QVERIFY(sameDouble(numtext::parseFloat(numtext::plainRepr(value)), value));
}

void TestBaseNumtext::reprOfFloat()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numtext::repr(value), expected);
    // A pattern without any specification has to fall back to the repr text, not to six decimals.
    QCOMPARE(numtext::format("{}", value), expected);
}

void TestBaseNumtext::reprRoundTrips()
{
    const double values[] = {0.1, 2.675, 1e-300, 123.456e200, 7.0 / 9.0, 4.35, -1e-5, 5e-324};
    for (double value : values)
        QVERIFY2(sameDouble(numtext::parseFloat(numtext::repr(value)), value),
                 qPrintable(numtext::repr(value)));
    // A whole value exact in a double reads as its one-decimal fixed text, on both
    // sides of 1e15 (the writers' quick way for whole values ends there).
    QRandomGenerator random(24);
    // The scale runs from 2^0 to 2^53 and the random factor from -0.5 to 0.5, so magnitudes reach
    // 2^52, about 4.5e15: past 1e15 but below 1e16, where repr would switch to an exponent. Small
    // negative values round to -0.0, whose sign both texts must keep.
    for (int i = 0; i < 2000; ++i) {
        const double value = std::round(std::ldexp(random.generateDouble() - 0.5, int(random.bounded(54))));
        QCOMPARE(numtext::repr(value), numtext::fixed(value, 1));
    }
    // So does a value of few binary places (halves ... 1/1024ths) as its exact decimal,
    // while that has at most 15 significant digits; a longer one still reads back.
    for (int i = 0; i < 4000; ++i) {
        // A whole number of at most 2^48 is divided by 2^0 to 2^10. Scaling by a power of two is
        // exact here, so the value has at most ten binary places and its exact decimal at most ten
        // decimals, which is why fixed with 10 loses nothing.
        const double whole = std::round(std::ldexp(random.generateDouble() - 0.5, int(random.bounded(50))));
        const double value = std::ldexp(whole, -int(random.bounded(11)));
        QString exact = numtext::fixed(value, 10);
        // Strips padding but keeps one digit after the point: 2.5000000000 becomes 2.5 and
        // 3.0000000000 becomes 3.0.
        while (exact.endsWith(QLatin1Char('0')) && !exact.endsWith(QLatin1String(".0")))
            exact.chop(1);
        QString digits = exact;
        digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
        // Leading zeros are not significant: 0.0009765625 is reduced to 9765625, seven digits.
        while (digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        // Whole values are let through separately because their final .0 counts as a digit:
        // 123456789012345.0 gives 16 here and must still match exactly.
        if (digits.size() <= 15 || value == std::trunc(value))
            QCOMPARE(numtext::repr(value), exact);
        else
            QVERIFY2(sameDouble(numtext::parseFloat(numtext::repr(value)), value), qPrintable(exact));
    }
}

void TestBaseNumtext::reprOfInt()
{
    QCOMPARE(numtext::repr(817), QStringLiteral("817"));
    QCOMPARE(numtext::repr(-5), QStringLiteral("-5"));
    // The lowest value has no positive counterpart in 64 bits, so a writer that simply negates it
    // would overflow.
    QCOMPARE(numtext::repr(std::numeric_limits<std::int64_t>::min()),
             QStringLiteral("-9223372036854775808"));
}

// Hex is the 64-bit two's complement pattern in upper case without leading zeros, so -5 is 2^64 -
// 5, FFFFFFFFFFFFFFFB. The lowest value gives the longest decimal, 20 characters with its sign.
void TestBaseNumtext::integerBytes_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QByteArray>("decimal");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("zero") << qint64(0) << QByteArray("0") << QByteArray("0");
    QTest::newRow("letters upper case") << qint64(0xAF3) << QByteArray("2803") << QByteArray("AF3");
    QTest::newRow("negative") << qint64(-5) << QByteArray("-5") << QByteArray("FFFFFFFFFFFFFFFB");
    QTest::newRow("widest") << std::numeric_limits<qint64>::min() << QByteArray("-9223372036854775808")
                            << QByteArray("8000000000000000");
}

// The byte forms that writers put straight into their output.
void TestBaseNumtext::integerBytes()
{
    QFETCH(qint64, value);
    QFETCH(QByteArray, decimal);
    QFETCH(QByteArray, hex);
    // The writers return the position after the last character, so the length comes from pointer
    // subtraction and no terminator is needed.
    std::array<char, numtext::IntegerMaxChars> buffer{};
    QCOMPARE(QByteArray(buffer.data(), numtext::integerAscii(value, buffer.data()) - buffer.data()), decimal);
    // Overwrites the decimal digits, so that leftovers from the first call cannot pass for hex
    // output.
    buffer.fill('x');
    QCOMPARE(QByteArray(buffer.data(), numtext::hexAscii(std::uint64_t(value), buffer.data()) - buffer.data()), hex);
}

// The columns mean different things by kind. For fixed, precision is the number of decimals and
// the text stays empty because the test computes it; for repr, precision is unused; for parse,
// precision is the expected length of the text and value is unused.
void TestBaseNumtext::textsAtTheirBufferLimits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    constexpr double max = std::numeric_limits<double>::max();
    // The fixed texts of up to 40 decimals are made on the stack, longer ones on the
    // heap; the integer part of the largest double takes 309 digits.
    for (const int precision : {39, 40, 41}) {
        // With 40 decimals this takes 1 sign + 309 digits + 1 point + 40 = 351 characters.
        QTest::addRow("fixed, -max, %d decimals", precision) << "fixed" << -max << precision << QString();
        // The opposite extreme: the first nonzero digit lies hundreds of places out, so the text
        // is zeros throughout.
        QTest::addRow("fixed, least subnormal, %d decimals", precision) << "fixed" << 5e-324 << precision << QString();
    }
    // The quick fixed texts: below 1e15, up to 9 decimals, the scaled value within 64 bits.
    for (const double value : {999999999999999.9, 1e15, 1000000000000000.1, -18446744073.709549, -18446744073.709553})
        for (const int precision : {8, 9, 10})
            QTest::addRow("fixed, %.17g, %d decimals", value, precision) << "fixed" << value << precision << QString();
    // repr into a buffer of exactly ReprMaxChars.
    QTest::newRow("repr, longest") << "repr" << -2.2250738585072014e-308 << 0 << "-2.2250738585072014e-308";
    // Also 24 characters long, like the row above, but with a positive exponent.
    QTest::newRow("repr, -max") << "repr" << -max << 0 << "-1.7976931348623157e+308";
    // Three zeros after the point come on top of 17 digits, the longest a fixed-notation fraction
    // gets before repr turns to an exponent.
    QTest::newRow("repr, longest plain") << "repr" << -0.00012345678901234567 << 0 << "-0.00012345678901234567";
    // The literal is 2^53 + 1, which a double cannot hold; the tie goes to the even neighbour
    // ending in 992.
    QTest::newRow("repr, widest whole") << "repr" << -9007199254740993.0 << 0 << "-9007199254740992.0";
    // Plain decimals of up to 40 characters are read on the stack.
    for (const int size : {39, 40, 41}) {
        QTest::addRow("parse, %d digits", size) << "parse" << 0.0 << size << "9" + QString(size - 1, u'7');
        // The sign, the leading 1 and the point take three characters, hence size - 3 decimals.
        QTest::addRow("parse, %d characters with sign and point", size)
            << "parse" << 0.0 << size << "-1." + QString(size - 3, u'3');
        // The first 17 characters are 2^53 + 1 and a point, halfway between the doubles ending in
        // 992 and 994. Only zeros follow, so the tie stands and goes to 992; a reader that drops
        // the tail carelessly or rounds twice could differ.
        QTest::addRow("parse, %d characters, a tie far out", size)
            << "parse" << 0.0 << size << "9007199254740993." + QString(size - 17, u'0');
    }
}

// Each number text made or read in a fixed buffer, one below, at and one above its
// limit, against the standard library's correctly rounded conversions (which Python
// matches); the sanitizer build sees any write past a buffer.
void TestBaseNumtext::textsAtTheirBufferLimits()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(QString, text);
    if (kind == QLatin1String("fixed")) {
        // The widest text needs a sign, 309 digits, a point and the decimals, 311 + precision, so
        // 400 + precision always holds it.
        std::vector<char> reference(400 + std::size_t(precision));
        const auto end = std::to_chars(reference.data(), reference.data() + reference.size(), value,
                                       std::chars_format::fixed, precision).ptr;
        QCOMPARE(numtext::fixed(value, precision), QString::fromLatin1(reference.data(), end - reference.data()));
    } else if (kind == QLatin1String("repr")) {
        // The buffer has exactly the promised size, so a longer text would write past its end.
        std::array<char, numtext::ReprMaxChars> buffer{};
        const char *end = numtext::reprAscii(value, buffer.data());
        QCOMPARE(QString::fromLatin1(buffer.data(), end - buffer.data()), text);
        QVERIFY(text.size() <= numtext::ReprLongestChars);
        QCOMPARE(numtext::repr(value), text);
    } else {
        // Guards the table itself: a text of another length would no longer sit at the limit its
        // row names.
        QCOMPARE(text.size(), precision);
        const QByteArray ascii = text.toLatin1();
        double expected = 0.0;
        const auto result = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), expected);
        // from_chars stops at the first character it cannot use, so the end position shows that
        // the reference covers the whole text.
        QVERIFY(result.ptr == ascii.constData() + ascii.size());
        double read = 0.0;
        QVERIFY(numtext::tryParseFloat(text, &read));
        QVERIFY2(sameDouble(read, expected), qPrintable(numtext::repr(read) + " " + numtext::repr(expected)));
        // The UTF-8 overload must give the same double as the QString one.
        QVERIFY(numtext::tryParseFloat(std::string_view(ascii.constData(), std::size_t(ascii.size())), &read));
        QVERIFY(sameDouble(read, expected));
    }
}

void TestBaseNumtext::formatSpec_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // Ties go to even only where the binary value really is a tie.
    QTest::newRow("tie down") << "{:.1f}" << 0.25 << "0.2";
    // 0.35 is stored slightly below itself, as 0.34999..., so this is no tie and it rounds down.
    QTest::newRow("binary below half") << "{:.1f}" << 0.35 << "0.3";
    // 2.675 is stored as 2.67499999..., so two decimals give 2.67; scaling by 100 first could land
    // on 267.5 and round up.
    QTest::newRow("2.675 to 2") << "{:.2f}" << 2.675 << "2.67";
    QTest::newRow("2.675 to 1") << "{:.1f}" << 2.675 << "2.7";
    QTest::newRow("1.005") << "{:.2f}" << 1.005 << "1.00";
    // Here the stored value is slightly above 0.05, so it rounds up to 0.1.
    QTest::newRow("0.05 binary above") << "{:.1f}" << 0.05 << "0.1";
    // Halves are exact in binary, so these are true ties: 2.5 goes to 2 and 3.5 to 4.
    QTest::newRow("tie 2.5") << "{:0.0f}" << 2.5 << "2";
    QTest::newRow("tie 3.5") << "{:0.0f}" << 3.5 << "4";
    QTest::newRow("tie 0.5") << "{:.0f}" << 0.5 << "0";
    QTest::newRow("tie 1.5") << "{:.0f}" << 1.5 << "2";
    QTest::newRow("negative zero 1") << "{:.1f}" << -0.0 << "-0.0";
    QTest::newRow("negative zero 0") << "{:.0f}" << -0.0 << "-0";
    // The sign survives even when all digits round away.
    QTest::newRow("negative rounds to zero") << "{:.0f}" << -0.4 << "-0";
    QTest::newRow("width pads") << "{:7.3f}" << 3.14159 << "  3.142";
    // Width is a minimum: a longer text is neither cut nor rounded further.
    QTest::newRow("width exceeded") << "{:7.3f}" << -1234.5678 << "-1234.568";
    QTest::newRow("narrow width") << "{:4.2f}" << 123.456 << "123.46";
    // 1e22 is exact in a double, so all 23 digits before the point are known and must be written
    // out.
    QTest::newRow("large") << "{:.3f}" << 1e22 << "10000000000000000000000.000";
    QTest::newRow("default precision") << "{:f}" << 1.0 << "1.000000";
    // Zeros go between sign and digits: -1.50 has five characters, so two zeros fill the width of
    // 7.
    QTest::newRow("zero padding") << "{:07.2f}" << -1.5 << "-001.50";
    QTest::newRow("upper inf") << "{:.2F}" << kInf << "INF";
    QTest::newRow("upper nan") << "{:.2F}" << kNan << "NAN";
    QTest::newRow("lower -inf") << "{:.2f}" << -kInf << "-inf";
    QTest::newRow("nan padded") << "{:7.2f}" << kNan << "    nan";
    // A pattern without braces is taken as the bare specification. 0.0005 is stored slightly above
    // itself, so it rounds up.
    QTest::newRow("no braces") << ".3f" << 0.0005 << "0.001";
    // The d type takes a double as long as its value is whole; formatRefused covers 2.5, inf and
    // nan.
    QTest::newRow("int width") << "{:3d}" << 5.0 << "  5";
    QTest::newRow("int negative") << "{:3d}" << -5.0 << " -5";
    QTest::newRow("int wider") << "{:3d}" << 12345.0 << "12345";
    QTest::newRow("int plain") << "{:d}" << 0.0 << "0";
    // An integer has no negative zero, so the sign is dropped here, unlike with the f type.
    QTest::newRow("int negative zero") << "{:d}" << -0.0 << "0";
    // 1e20 exceeds even an unsigned 64-bit integer, so the digits cannot come from a plain integer
    // cast.
    QTest::newRow("int beyond 64 bits") << "{:d}" << 1e20 << "100000000000000000000";
    QTest::newRow("empty pattern") << "{:}" << 0.1 << "0.1";
    // Without a type the width pads the repr text, here from three characters to five.
    QTest::newRow("repr with width") << "{:5}" << 2.0 << "  2.0";
}

void TestBaseNumtext::formatSpec()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numtext::format(pattern, value), expected);
}

void TestBaseNumtext::fixedAndInteger()
{
    QCOMPARE(numtext::fixed(2.675, 2), QStringLiteral("2.67"));
    QCOMPARE(numtext::fixed(3.14159, 3, 7), QStringLiteral("  3.142"));
    // The third argument is the width and the fourth asks for upper case; infinity ignores the
    // precision but still gets padded.
    QCOMPARE(numtext::fixed(-kInf, 2, 6, true), QStringLiteral("  -INF"));
    QCOMPARE(numtext::integer(7, 3), QStringLiteral("  7"));
    QCOMPARE(numtext::integer(-1234, 3), QStringLiteral("-1234"));
    // A negative precision is an error, not a request for the default.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, numtext::fixed(1.0, -1));
}

// The accepted patterns are a subset of Python's: the .2e, .3 and 0: field-name rows are valid
// there but are refused here, so that an unsupported pattern cannot silently produce some other
// text.
void TestBaseNumtext::formatRefused_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::newRow("float with d") << "{:d}" << 2.5;
    QTest::newRow("inf with d") << "{:3d}" << kInf;
    QTest::newRow("nan with d") << "{:d}" << kNan;
    QTest::newRow("precision with d") << "{:.2d}" << 2.0;
    QTest::newRow("unknown type") << "{:.2e}" << 2.0;
    QTest::newRow("general precision") << "{:.3}" << 2.0;
    QTest::newRow("unclosed brace") << "{:.2f" << 2.0;
    QTest::newRow("field name") << "{0:.2f}" << 2.0;
    QTest::newRow("point without digits") << "{:.f}" << 2.0;
    QTest::newRow("trailing text") << "{:.2fx}" << 2.0;
    // The width does not fit in 32 bits, so reading it must not wrap round to a small number.
    QTest::newRow("huge width") << "{:99999999999.2f}" << 2.0;
}

void TestBaseNumtext::formatRefused()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, numtext::format(pattern, value));
}

// Rows cover each variant type that str has to tell apart. Booleans and the invalid variant take
// Python's names, True, False and None, while a null string stays an empty text.
void TestBaseNumtext::strOfVariant_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("int") << QVariant(817) << "817";
    // Above the signed 32-bit range, so a conversion through int would turn it negative.
    QTest::newRow("uint") << QVariant(4000000000u) << "4000000000";
    QTest::newRow("longlong") << QVariant(qlonglong(-9000000000LL)) << "-9000000000";
    QTest::newRow("ulonglong") << QVariant(qulonglong(18446744073709551615ULL)) << "18446744073709551615";
    QTest::newRow("double whole") << QVariant(570.0) << "570.0";
    QTest::newRow("double small") << QVariant(1e-05) << "1e-05";
    // 0.5 is exact in both float and double, so widening adds no stray digits.
    QTest::newRow("float") << QVariant(0.5f) << "0.5";
    // Strings pass through as they are; 1.50 keeps its final zero.
    QTest::newRow("string") << QVariant(QStringLiteral("ก 1.50")) << "ก 1.50";
    QTest::newRow("empty string") << QVariant(QString()) << "";
    QTest::newRow("true") << QVariant(true) << "True";
    QTest::newRow("false") << QVariant(false) << "False";
    QTest::newRow("invalid") << QVariant() << "None";
    // Each byte becomes the code point of the same value, as in Latin-1; a lone 0xe9 would not be
    // valid UTF-8.
    QTest::newRow("bytes") << QVariant(QByteArray("a\xe9")) << QStringLiteral("a\u00e9");
}

void TestBaseNumtext::strOfVariant()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(numtext::str(value), expected);
}

void TestBaseNumtext::parseFloatAccepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "1.5" << 1.5;
    QTest::newRow("blanks and underscore") << " 1_000.5 " << 1000.5;
    QTest::newRow("tabs and newline") << "\t-2.25\n" << -2.25;
    QTest::newRow("unicode blanks") << QStringLiteral("\u00a01.5\u2003") << 1.5;
    QTest::newRow("vertical tab, form feed, line separators")
        << QStringLiteral("\v\f\u2028\u00851.5\u3000\r") << 1.5;
    QTest::newRow("plus upper exponent") << "+1E5" << 1e5;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    // Underscores may separate digits in the exponent too, so 1_0 is ten.
    QTest::newRow("underscore in exponent") << "1e1_0" << 1e10;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("negative zero") << "-0" << -0.0;
    QTest::newRow("-inf") << "-inf" << -kInf;
    QTest::newRow("Infinity") << "Infinity" << kInf;
    QTest::newRow("INF signed") << "+INF" << kInf;
    QTest::newRow("nAn") << "nAn" << kNan;
    QTest::newRow("negative nan") << "-nan" << kNan;
    QTest::newRow("overflow") << "1e500" << kInf;
    QTest::newRow("negative overflow") << "-1e500" << -kInf;
    // Just past the halfway point above the largest double, so correct rounding gives infinity;
    // the next row is the largest double itself.
    QTest::newRow("rounds to overflow") << "1.7976931348623159e308" << kInf;
    QTest::newRow("max") << "1.7976931348623157e308" << 1.7976931348623157e308;
    // The exponent does not fit in 64 bits. It has to saturate, since a wrapped value could come
    // out small or negative.
    QTest::newRow("huge exponent") << "1e99999999999999999999" << kInf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    // Underflow keeps the sign, and sameDouble tells -0.0 from 0.0.
    QTest::newRow("negative underflow") << "-1e-400" << -0.0;
    // Digits and exponent count together: the value is 1e-329, far below the least subnormal,
    // although e-320 alone would still be representable.
    QTest::newRow("underflow many digits") << "0.000000001e-320" << 0.0;
    // Slightly more than half the least subnormal, so it rounds up to 5e-324 and not down to zero.
    QTest::newRow("rounds to denormal") << "2.4703282292062328e-324" << 5e-324;
    // A zero stays zero whatever its exponent, so overflow may not be decided from the exponent
    // alone.
    QTest::newRow("zero big exponent") << "0e999999999" << 0.0;
    // Decimal digits of other scripts count by their value: U+0E51 is 1 and U+0E55 is 5.
    QTest::newRow("thai digits") << QStringLiteral("\u0e51.\u0e55") << 1.5;
    QTest::newRow("thai decimals, four of them") << QStringLiteral("1.\u0e51\u0e52\u0e53\u0e54") << 1.1234;
    QTest::newRow("exact value") << "0.1" << 0.1;
}

void TestBaseNumtext::parseFloatAccepted()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double parsed = numtext::parseFloat(text);
    QVERIFY2(sameDouble(parsed, expected), qPrintable(numtext::repr(parsed)));
    // The throwing form, the try form and the UTF-8 form must agree on each row. In UTF-8 a Thai
    // digit takes three bytes, so that overload cannot go byte by byte as it could for ASCII.
    double viaTry = 0.0;
    QVERIFY(numtext::tryParseFloat(text, &viaTry));
    QVERIFY(sameDouble(viaTry, expected));
    const QByteArray utf8 = text.toUtf8();
    double viaUtf8 = 0.0;
    QVERIFY(numtext::tryParseFloat(std::string_view(utf8.constData(), size_t(utf8.size())), &viaUtf8));
    QVERIFY(sameDouble(viaUtf8, expected));
}

void TestBaseNumtext::parseFloatRefused_data()
{
    QTest::addColumn<QString>("text");
    // An underscore is allowed only between two digits, so it fails when doubled, at either end,
    // or beside the point or the e. Near misses of inf and nan, and blanks inside the number, fail
    // as well.
    const char *refused[] = {"", "   ", "1__0", "_1", "1_", "1_.5", "1._5", "1_e5", "0x10",
                             "1,5", "1e", "1e+", "in f", "infinit", "infinityy", "nana", "+-1",
                             "- 1", "1 2", ".", "-", "e5", "1.5.2", "1e5.0", "i_nf", "1\x01"};
    for (const char *text : refused)
        QTest::newRow(text) << QString::fromLatin1(text);
    QTest::newRow("letter") << QStringLiteral("1\u0e01");
    // Decimals are read four at a time: a unit that only looks like a digit in its low
    // byte, or an ASCII neighbour of the digits, among them.
    QTest::newRow("unit ending in a digit byte among decimals") << QStringLiteral("1.0\u01300");
    // The colon is 0x3A, right after 9, and the slash in the next row is 0x2F, right before 0; a
    // digit check off by one at either end would let one of them in.
    QTest::newRow("colon among decimals") << QStringLiteral("1.00:0");
    QTest::newRow("slash among decimals") << QStringLiteral("1.0/00");
    // str.strip() takes the information separators as blanks, float() does not.
    for (char16_t separator = 0x1c; separator <= 0x1f; ++separator) {
        QTest::addRow("separator %x before", unsigned(separator)) << QString(QChar(separator)) + QStringLiteral("1.5");
        QTest::addRow("separator %x after", unsigned(separator)) << QStringLiteral("1.5") + QChar(separator);
    }
    // A reader that treats the text as a C string would stop at the NUL and accept 1.
    QTest::newRow("nul inside") << QString(QStringLiteral("1")).append(QChar(0)).append(u'2');
}

void TestBaseNumtext::parseFloatRefused()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, numtext::parseFloat(text));
    // A failed try must leave the caller's variable alone, so one variable goes through both
    // overloads and is checked at the end.
    double untouched = 42.0;
    QVERIFY(!numtext::tryParseFloat(text, &untouched));
    const QByteArray utf8 = text.toUtf8();
    QVERIFY(!numtext::tryParseFloat(std::string_view(utf8.constData(), size_t(utf8.size())), &untouched));
    QCOMPARE(untouched, 42.0);
}

void TestBaseNumtext::parseIntAccepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("blanks sign") << " -12 " << -12LL;
    QTest::newRow("underscore") << "1_000" << 1000LL;
    // Zeros in front are plain decimal digits, with or without an underscore; they neither mean
    // octal nor cause a refusal.
    QTest::newRow("underscore after zero") << "0_7" << 7LL;
    QTest::newRow("plus zero") << "+0" << 0LL;
    QTest::newRow("leading zeros") << "007" << 7LL;
    QTest::newRow("thai digits") << QStringLiteral("\u0e51\u0e52") << 12LL;
    QTest::newRow("max") << "9223372036854775807" << 9223372036854775807LL;
    // The magnitude is one more than the largest positive value, so a parser may not collect it as
    // a positive 64-bit number and negate afterwards. The literal is written as -max - 1 for the
    // same reason.
    QTest::newRow("min") << "-9223372036854775808" << (-9223372036854775807LL - 1);
}

void TestBaseNumtext::parseIntAccepted()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, expected);
    QCOMPARE(qlonglong(numtext::parseInt(text)), expected);
    std::int64_t viaTry = 0;
    QVERIFY(numtext::tryParseInt(text, &viaTry));
    QCOMPARE(qlonglong(viaTry), expected);
}

void TestBaseNumtext::parseIntRefused_data()
{
    QTest::addColumn<QString>("text");
    // Whole-valued floats such as 2.0 and 1e3 are refused, not truncated, and so are inf and nan,
    // which parseFloat accepts.
    const char *refused[] = {"", " ", "2.0", "1e3", "1__0", "_1", "1_", "-_1", "--1", "+-1",
                             "1 000", "- 1", "0x10", "inf", "nan", "+", "1.", "12a"};
    for (const char *text : refused)
        QTest::newRow(text) << QString::fromLatin1(text);
    // The information separators are not stripped as blanks for integers either.
    for (char16_t separator = 0x1c; separator <= 0x1f; ++separator)
        QTest::addRow("separator %x around", unsigned(separator))
            << QString(QChar(separator)) + QStringLiteral("12") + QChar(separator);
}

void TestBaseNumtext::parseIntRefused()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, numtext::parseInt(text));
    // As with floats, a refused text must not change the output variable.
    std::int64_t untouched = 42;
    QVERIFY(!numtext::tryParseInt(text, &untouched));
    QCOMPARE(untouched, std::int64_t(42));
}

void TestBaseNumtext::parseIntOutOfRange()
{
    // A well-formed number that does not fit gets its own error type: here the largest value plus
    // one, below the smallest minus one, where the underscores must not hide the overflow.
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, numtext::parseInt(u"9223372036854775808"));
    QVERIFY_THROWS_EXCEPTION(OutOfRangeError, numtext::parseInt(u"-9_223_372_036_854_775_809"));
    // tryParseInt reports the overflow as plain false, and with nothing to store a null pointer is
    // accepted.
    QVERIFY(!numtext::tryParseInt(u"99999999999999999999", nullptr));
}

// Plain decimal texts take a shorter road than other number texts; every value it
// gives must be the one Python's float() gives (compared through repr, which names
// each double once). The texts sit on the edges of that road: 15 to 20 digits around
// 2^53, 22 and 23 decimals, leading zeros, signs, points at either end.
void TestBaseNumtext::plainDecimalsReadAsPython()
{
    QRandomGenerator random(20261217);
    // 9007199254740993 is 2^53 + 1, a tie between two doubles; 18446744073709551615 is 2^64 - 1,
    // the last value 64 bits hold; 1e-22 needs 10^22, the largest power of ten exact in a double.
    // The malformed texts at the end must be refused by both sides.
    QStringList texts = {"9007199254740992", "9007199254740993", "9007199254740993.0", "0.9007199254740993",
                         "900719925474099.3", "18446744073709551615", "18446744073709551616.5",
                         "0.0000000000000000000001", "0.00000000000000000000001", "1.7976931348623157",
                         "-0.0", "+0.", "-.5", "00000000000000000000000000000123.25", "123456789012345678901234567890",
                         "0.1000000000000000055511151231257827", "2.675", "-1e5", "1.2.3", "--1", "+-1", ".", "-"};
    const QString digits = QStringLiteral("0123456789");
    for (int i = 0; i < 3000; ++i) {
        QString text;
        const int sign = random.bounded(4);
        if (sign == 1)
            text += u'-';
        else if (sign == 2)
            text += u'+';
        // Every third text has up to 24 digits and the others up to 38, so both short and overlong
        // numbers occur often.
        const int count = 1 + random.bounded(i % 3 == 0 ? 24 : 38);
        // Position 0 puts the point in front; a position equal to count is never reached in the
        // loop, which gives a text without a point.
        const int point = random.bounded(count + 1);
        for (int d = 0; d < count; ++d) {
            if (d == point)
                text += u'.';
            text += digits.at(random.bounded(10));
        }
        texts.append(text);
    }

    // A refused text prints a line of its own, so output line i still belongs to input i.
    const QString script = QStringLiteral("import sys\n"
                                          "for t in sys.stdin.read().split('\\n'):\n"
                                          "    try: print(repr(float(t)))\n"
                                          "    except ValueError: print('refused')\n");
    QStringList expected;
    QVERIFY(runPython(script, texts, expected));
    QCOMPARE(expected.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        double value = 0.0;
        // A refusal becomes the same word the script prints, so accepting too much and refusing
        // too much both show up as a mismatch.
        const QString ours = numtext::tryParseFloat(texts.at(i), &value) ? numtext::repr(value) : QStringLiteral("refused");
        QVERIFY2(ours == expected.at(i), qPrintable(texts.at(i) + QStringLiteral(" read as ") + ours + QStringLiteral(", Python: ") + expected.at(i)));
    }
}

// repr() and "{:.Pf}" of values a drawing or a table holds (short decimals and their
// ties, binary fractions, whole numbers) and of values of every magnitude, against
// Python itself; each value goes over as its bits.
void TestBaseNumtext::numbersWriteAsPython()
{
    QRandomGenerator random(20261218);
    QList<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.0625, 2.675, 1.005, 0.045, 999999999999999.9,
                            1e15, 123456789.125, 5e-324, 1e-10, 0.00049999999999999999, 1e300};
    for (int i = 0; i < 3000; ++i) {
        const double sign = random.bounded(2) ? -1.0 : 1.0;
        switch (i % 4) {
        case 0: // a short decimal, often a tie one place further
            // For example 2675 / 1000 = 2.675, which looks like a tie at two decimals although its
            // binary value is not one.
            values.append(sign * double(random.bounded(2000000)) / std::pow(10.0, double(random.bounded(6))));
            break;
        case 1: // a binary fraction
            // These have at most 15 binary places, so real ties occur, such as 0.125 at two
            // decimals.
            values.append(sign * std::ldexp(double(random.bounded(1 << 30)), -int(random.bounded(16))));
            break;
        case 2: // any value of a drawing's range
            // The upper bound of bounded is exclusive, so the scale runs from 1e-5 to 1e15.
            values.append(sign * random.generateDouble() * std::pow(10.0, double(random.bounded(-5, 16))));
            break;
        default: { // any bits at all
            double value = 0.0;
            const quint64 bits = random.generate64();
            std::memcpy(&value, &bits, sizeof value);
            // Random bits can also form an infinity or a NaN; 1.0 stands in for those.
            values.append(std::isfinite(value) ? value : 1.0);
        }
        }
    }
    QStringList lines;
    for (double value : values) {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        // Sending the bits as an integer keeps decimal conversion of doubles out of the transfer,
        // so a writing error cannot cancel itself. The script turns the integer back into eight
        // little-endian bytes and unpacks them.
        lines.append(QString::number(bits));
    }

    const QString script = QStringLiteral("import struct, sys\n"
                                          "for t in sys.stdin.read().split():\n"
                                          "    v = struct.unpack('<d', int(t).to_bytes(8, 'little'))[0]\n"
                                          "    print(' '.join([repr(v)] + [('{:.%df}' % p).format(v) for p in (0, 1, 2, 3, 4, 9, 10)]))\n");
    QStringList expected;
    QVERIFY(runPython(script, lines, expected));
    QCOMPARE(expected.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double value = values.at(i);
        QStringList ours{numtext::repr(value)};
        // The precisions must match the tuple in the script in content and order, since whole
        // lines are compared. 9 and 10 lie on either side of the limit of the quick fixed texts.
        for (int precision : {0, 1, 2, 3, 4, 9, 10})
            ours.append(numtext::fixed(value, precision));
        QCOMPARE(ours.join(u' '), expected.at(i));
    }
}

// Values with a few decimals take a shorter road to their text than others; every
// text must be Python's repr() of the same double, handed over exactly in hex. The
// values are what survey arithmetic gives (sums and products that miss their decimal
// by an ulp), their neighbours, short decimals of every size the road takes, its
// edges (1e-4, 2^50) and random doubles.
void TestBaseNumtext::reprOfComputedValuesAsPython()
{
    QRandomGenerator random(20261218);
    QList<double> values = {0.0, -0.0, 1e-4, 0x1p50, 1e16, 0.1 + 0.2, 1.0 / 3.0, 2.675, 1e-7,
                            -2.2250738585072014e-308, -1.7976931348623157e308};
    // 100 times 30 steps with three values each give 9000 results of ordinary sums and products,
    // many of them beside the short decimal they aim at.
    for (int p = 0; p < 100; ++p)
        for (int s = 0; s < 30; ++s) {
            values.append(-50.0 + p * 1.01);
            values.append(100.0 + (p % 7) * 0.125 - s * 0.01);
            values.append((p - 50) * 0.1 * (s + 1));
        }
    for (int i = 0; i < 4000; ++i) {
        const int digits = 1 + random.bounded(16);
        const int decimals = random.bounded(11);
        const double whole = std::floor(random.generateDouble() * std::pow(10.0, digits));
        // Dividing by a power of ten gives the double nearest to the decimal, while multiplying by
        // its inexact inverse may miss it: 3 / 10 is 0.3 but 3 * 0.1 is 0.30000000000000004.
        // Alternating covers both the short texts and their long neighbours.
        const double value = i % 2 ? whole / std::pow(10.0, decimals) : whole * std::pow(10.0, -decimals);
        values.append(i % 3 ? value : -value);
    }
    for (double edge : {1e-4, 0x1p50, 0x1p50 / 1e6, 1e9, 1.125899906842624e9, 0.001, 1e16})
        for (int k = 0; k < 3; ++k)
            values.append(edge / std::pow(10.0, k));
    // The count is taken before the loop because the body appends; testing against the growing
    // size would never end. Stepping down from the largest negative double adds -inf, which
    // float.fromhex reads too.
    for (qsizetype i = 0, count = values.size(); i < count; ++i) {
        values.append(std::nextafter(values[i], kInf));
        values.append(std::nextafter(values[i], -kInf));
    }
    for (int i = 0; i < 2000; ++i) {
        double value = 0.0;
        const quint64 bits = random.generate64();
        std::memcpy(&value, &bits, sizeof value);
        // Non-finite patterns are left out here instead of replaced, so the number of values is
        // not fixed beforehand.
        if (std::isfinite(value))
            values.append(value);
    }

    QStringList hex;
    for (double value : values) {
        // Hex digits map straight onto the mantissa bits, so nothing is rounded on the way. The
        // longest such text has about 22 characters, well within 40.
        std::array<char, 40> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::hex);
        hex.append(QString::fromLatin1(buffer.data(), result.ptr - buffer.data()));
    }
    const QString script = QStringLiteral("import sys\n"
                                          "for t in sys.stdin.read().split():\n"
                                          "    print(repr(float.fromhex(t)))\n");
    QStringList expected;
    QVERIFY(runPython(script, hex, expected));
    QCOMPARE(expected.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        // ReprLongestChars is promised as an upper bound, so it is checked on each value, not only
        // on the known longest ones.
        QVERIFY(numtext::repr(values[i]).size() <= numtext::ReprLongestChars);
        QVERIFY2(numtext::repr(values[i]) == expected[i],
                 qPrintable(hex[i] + QStringLiteral(": ") + numtext::repr(values[i]) + QStringLiteral(", Python: ") + expected[i]));
    }
}

void TestBaseNumtext::errorMessagesQuoteAsPython_data()
{
    QTest::addColumn<bool>("asInt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("float plain") << false << "1,5" << "could not convert string to float: '1,5'";
    // The message quotes the text as it was passed in, not the stripped form that was parsed.
    QTest::newRow("float blanks kept") << false << " x " << "could not convert string to float: ' x '";
    // A text holding only single quotes is wrapped in double quotes, which saves an escape. With
    // both kinds, as in the next row, single quotes return and the inner one is escaped.
    QTest::newRow("float single quote") << false << "it's"
                                        << "could not convert string to float: \"it's\"";
    QTest::newRow("float both quotes") << false << "a\t\"b'"
                                       << "could not convert string to float: 'a\\t\"b\\''";
    QTest::newRow("float backslash") << false << "a\\b"
                                     << "could not convert string to float: 'a\\\\b'";
    QTest::newRow("float control") << false << QStringLiteral("\u0001\u00a0\u200b\u0e01")
                                   << "could not convert string to float: '\\x01\\xa0\\u200b\u0e01'";
    QTest::newRow("int") << true << "2.0" << "invalid literal for int() with base 10: '2.0'";
    QTest::newRow("int empty") << true << "" << "invalid literal for int() with base 10: ''";
    // The integer message cuts the quoted text at 200 characters including the opening quote, so
    // 199 letters remain and the closing quote is lost.
    QTest::newRow("int long text") << true << QString(300, u'x')
                                   << "invalid literal for int() with base 10: '" + QString(199, u'x');
    // 200 characters, not UTF-16 units: the cut never halves a pair.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 199 whole characters here are 398 UTF-16 units; cutting by units would keep only about half
    // of them.
    QTest::newRow("int long text of pairs") << true << emoji.repeated(300)
                                            << "invalid literal for int() with base 10: '" + emoji.repeated(199);
    // The separator is not a blank, so it causes the refusal and appears escaped in the message.
    QTest::newRow("int separator") << true << QStringLiteral("\u001c1")
                                   << "invalid literal for int() with base 10: '\\x1c1'";
}

void TestBaseNumtext::errorMessagesQuoteAsPython()
{
    QFETCH(bool, asInt);
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        if (asInt)
            numtext::parseInt(text);
        else
            numtext::parseFloat(text);
        // Reached only if the parser returned normally, so a text that is wrongly accepted fails
        // instead of passing unnoticed.
        QFAIL("no error");
    } catch (const InvalidValueError &error) {
        QCOMPARE(error.message(), message);
    }
}

// No application object is created. That is enough for runPython, because QProcess is driven
// through its blocking waitFor calls and needs no event loop.
QTEST_APPLESS_MAIN(TestBaseNumtext)
#include "tst_numtext.moc"
