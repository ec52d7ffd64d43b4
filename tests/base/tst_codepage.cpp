/*
 * Pins the byte-to-character tables of the codepage functions: strict decoding of ISO 8859-11,
 * cp874 and ASCII, and cp874 encoding. Slots ending in _data fill a table, and Qt Test runs the
 * slot of the same name once per row. Decoding raises DecodeError on a byte the page leaves
 * undefined, while encoding replaces a character the page lacks with a \U+ hex escape. The two
 * loops over all 256 byte values back up the hand-written rows.
 */
#include "base/codepage.h"
#include "base/errors.h"

#include <QTest>

class TestBaseCodepage : public QObject
{
    Q_OBJECT

private slots:
    void iso8859_11Decodes_data();
    void iso8859_11Decodes();
    void iso8859_11CoversEveryDefinedByte();
    void undefinedBytesRefused_data();
    void undefinedBytesRefused();
    void asciiDecodes();
    void cp874Encodes_data();
    void cp874Encodes();
    void cp874RoundTrips();
};

void TestBaseCodepage::iso8859_11Decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii") << QByteArray("Sta 0+100") << "Sta 0+100";
    // The explicit length 4 is needed because the data starts with a NUL byte, where a length
    // found by scanning would stop at zero.
    QTest::newRow("low half and nbsp") << QByteArray("\x00\x80\x9f\xa0", 4)
                                       << QStringLiteral("\u0000\u0080\u009f\u00a0");
    QTest::newRow("thai edges") << QByteArray("\xa1\xda\xdf\xfb")
                                << QStringLiteral("\u0e01\u0e3a\u0e3f\u0e5b");
    QTest::newRow("thai word") << QByteArray("\xa1\xc3\xc1") << QStringLiteral("กรม");
}

void TestBaseCodepage::iso8859_11Decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(codepage::decodeIso8859_11(bytes), expected);
}

void TestBaseCodepage::iso8859_11CoversEveryDefinedByte()
{
    int defined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        // Two gaps of four bytes each, 0xDB to 0xDE and 0xFC to 0xFF, leave 256 - 8 = 248 defined
        // bytes.
        const bool undefined = (byte >= 0xDB && byte <= 0xDE) || byte >= 0xFC;
        const QByteArray one(1, static_cast<char>(byte));
        if (undefined) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, codepage::decodeIso8859_11(one));
            continue;
        }
        const QString text = codepage::decodeIso8859_11(one);
        QCOMPARE(text.size(), 1);
        // Up to 0xA0 the byte is its own code point; above that the Thai block follows at a fixed
        // offset, so 0xDF gives 0xDF - 0xA1 + 0x0E01 = 0x0E3F.
        const char16_t expected = byte <= 0xA0 ? char16_t(byte) : char16_t(byte - 0xA1 + 0x0E01);
        QCOMPARE(text.at(0).unicode(), expected);
        ++defined;
    }
    QCOMPARE(defined, 248);
}

void TestBaseCodepage::undefinedBytesRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("0xdb") << QByteArray("ab\xdb")
        << "'charmap' codec can't decode byte 0xdb in position 2: character maps to <undefined>";
    // An empty message means that only the exception type is checked for this row.
    QTest::newRow("0xde") << QByteArray("\xde") << QString();
    QTest::newRow("0xfc") << QByteArray("\xa1\xfc") << QString();
    QTest::newRow("0xff") << QByteArray("\xff") << QString();
}

void TestBaseCodepage::undefinedBytesRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        codepage::decodeIso8859_11(bytes);
        QFAIL("no error");
    } catch (const DecodeError &error) {
        if (!message.isEmpty())
            QCOMPARE(error.message(), message);
    }
    // cp874 has to refuse the same bytes, but its message is not compared.
    QVERIFY_THROWS_EXCEPTION(DecodeError, codepage::decodeCp874(bytes));
}

void TestBaseCodepage::asciiDecodes()
{
    // 0x7f is the highest byte ASCII allows; 0x80 below is the first one refused.
    QCOMPARE(codepage::decodeAscii(QByteArray("XS 1\t\x7f")), QStringLiteral("XS 1\t\u007f"));
    try {
        codepage::decodeAscii(QByteArray("ok\x80"));
        QFAIL("no error");
    } catch (const DecodeError &error) {
        QCOMPARE(error.message(), QStringLiteral("'ascii' codec can't decode byte 0x80 in position 2: "
                                                 "ordinal not in range(128)"));
    }
    QVERIFY_THROWS_EXCEPTION(DecodeError, codepage::decodeAscii(QByteArray("\xa1")));
}

void TestBaseCodepage::cp874Encodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("ascii") << "A-1 (cut)" << QByteArray("A-1 (cut)");
    QTest::newRow("thai and baht") << QStringLiteral("ก฿") << QByteArray("\xa1\xdf");
    QTest::newRow("thai edges") << QStringLiteral("\u0e3a\u0e5b") << QByteArray("\xda\xfb");
    QTest::newRow("euro ellipsis") << QStringLiteral("€…") << QByteArray("\x80\x85");
    QTest::newRow("quotes dashes") << QStringLiteral("\u2018\u2019\u201c\u201d\u2022\u2013\u2014")
                                   << QByteArray("\x91\x92\x93\x94\x95\x96\x97");
    // The literal is split because a hex escape swallows following hex digits, so \xa02 would be
    // read as one escape.
    QTest::newRow("nbsp") << QStringLiteral("1\u00a02") << QByteArray("1\xa0" "2");
    QTest::newRow("latin escapes") << QStringLiteral("é°") << QByteArray("\\U+00e9\\U+00b0");
    QTest::newRow("thai gap") << QStringLiteral("\u0e3b") << QByteArray("\\U+0e3b");
    // ISO 8859-11 decodes byte 0x81 to this character, but cp874 has no byte for it.
    QTest::newRow("C1 control") << QStringLiteral("\u0081") << QByteArray("\\U+0081");
    // Escapes have four lower-case hex digits, and eight above U+FFFF, where the surrogate pair is
    // written as one code point.
    QTest::newRow("above bmp") << QStringLiteral("a\U0001F600b") << QByteArray("a\\U+0001f600b");
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << QByteArray("\\U+d800");
}

void TestBaseCodepage::cp874Encodes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(codepage::encodeCp874(text), expected);
}

void TestBaseCodepage::cp874RoundTrips()
{
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        QString text;
        try {
            text = codepage::decodeCp874(one);
        } catch (const DecodeError &) {
            continue;
        }
        // Getting the same byte back also proves that no two bytes decode to the same text.
        QCOMPARE(codepage::encodeCp874(text), one);
        every += one;
    }
    // 256 less the 31 bytes the page leaves undefined.
    QCOMPARE(every.size(), 225);
    // A round trip alone would pass with a consistently shuffled table, so a few bytes are tied to
    // their real characters.
    QCOMPARE(codepage::decodeCp874(QByteArray("\x80\x85\xa1")), QStringLiteral("€…ก"));
}

QTEST_APPLESS_MAIN(TestBaseCodepage)
#include "tst_codepage.moc"
