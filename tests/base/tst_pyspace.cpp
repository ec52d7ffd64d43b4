/*
 * Checks the two blank predicates on single code points, then the two strip functions on whole
 * strings. Each _data function fills rows, and Qt Test runs the function of the matching name once
 * per row, which fetches the columns by name and type.
 */
#include "base/pyspace.h"

#include <QTest>

// Python's blanks: str methods and float()/int() draw the line in different places.
class TestPySpace : public QObject
{
    Q_OBJECT

private slots:
    void blanks_data();
    void blanks();
    void strips_data();
    void strips();
};

void TestPySpace::blanks_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<bool>("strSpace");
    QTest::addColumn<bool>("numberSpace");
    // As Python 3.11 answers str.isspace() and float(chr(c) + "1").
    const uint both[] = {0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x20, 0x85, 0xa0, 0x1680, 0x2000, 0x200a,
                         0x2028, 0x2029, 0x202f, 0x205f, 0x3000};
    for (uint c : both)
        QTest::addRow("U+%04X", c) << c << true << true;
    // U+001C to U+001F are the only rows where the two predicates must disagree.
    for (uint c = 0x1c; c <= 0x1f; ++c)
        QTest::addRow("U+%04X separator", c) << c << true << false;
    // Several values sit right beside a blank and catch a range one too wide: 0x08 before 0x09,
    // 0x1b before 0x1c, 0x200b after 0x200a.
    const uint neither[] = {0x00, 0x08, 0x1b, 0x21, 0x61, 0x180e, 0x200b, 0xfeff, 0x0e01, 0x1f600};
    for (uint c : neither)
        QTest::addRow("U+%04X", c) << c << false << false;
}

void TestPySpace::blanks()
{
    QFETCH(uint, codePoint);
    QFETCH(bool, strSpace);
    QFETCH(bool, numberSpace);
    QCOMPARE(isPySpace(char32_t(codePoint)), strSpace);
    QCOMPARE(isPyNumberSpace(char32_t(codePoint)), numberSpace);
}

void TestPySpace::strips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stripped");
    QTest::addColumn<QString>("rstripped");
    QTest::newRow("empty") << "" << "" << "";
    // U+001C is a blank for str only, so the empty result shows that stripping follows the str
    // set.
    QTest::newRow("all blank") << QStringLiteral(" \t\u001c\u3000") << "" << "";
    // pyRstrip drops the no-break space and newline but keeps the leading U+001F and space.
    QTest::newRow("both ends") << QStringLiteral("\u001f a b\u00a0\n") << "a b" << QStringLiteral("\u001f a b");
    QTest::newRow("zero width space stays") << QStringLiteral("\u200bx\u200b") << QStringLiteral("\u200bx\u200b")
                                            << QStringLiteral("\u200bx\u200b");
}

void TestPySpace::strips()
{
    QFETCH(QString, text);
    QFETCH(QString, stripped);
    QFETCH(QString, rstripped);
    QCOMPARE(pyStrip(text), stripped);
    QCOMPARE(pyRstrip(text), rstripped);
}

QTEST_APPLESS_MAIN(TestPySpace)
#include "tst_pyspace.moc"
