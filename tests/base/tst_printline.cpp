/*
 * Points standard output's descriptor at a temporary file to see what printLine writes by default,
 * then uses nested CapturedLines objects to see which sink receives a line and what the discard
 * switch does. Sinks and the switch affect later calls too, so each test ends with them put back.
 */
#include "base/printline.h"

#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include "capturedlines.h"

// Diagnostics reach standard output as UTF-8 lines unless a sink takes them.
class TestPrintLine : public QObject
{
    Q_OBJECT

private slots:
    void standardOutputByDefault();
    void sinksNestAndRestore();
    void discardedLinesReachNoSink();
};

void TestPrintLine::standardOutputByDefault()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    // Text already buffered in stdout would otherwise land in the file after the swap.
    std::fflush(stdout);
    const int saved = ::dup(fileno(stdout));
    ::dup2(file.handle(), fileno(stdout));
    printLine(QStringLiteral("ratio =  1.0"));
    printLine(QStringLiteral("✓ ส่งออก"));
    std::fflush(stdout);
    ::dup2(saved, fileno(stdout));
    ::close(saved);
    // The duplicated descriptor shares its offset with the file, so the writes moved it to the
    // end.
    file.seek(0);
    QCOMPARE(file.readAll(), QByteArray("ratio =  1.0\n") + QStringLiteral("✓ ส่งออก\n").toUtf8());
}

void TestPrintLine::sinksNestAndRestore()
{
    CapturedLines outer;
    printLine(QStringLiteral("a"));
    {
        CapturedLines inner;
        printLine(QStringLiteral("b"));
        QCOMPARE(inner.lines(), QStringList{"b"});
    }
    // The inner sink ended with its scope, so "c" goes to the outer one.
    printLine(QStringLiteral("c"));
    QCOMPARE(outer.lines(), (QStringList{"a", "c"}));
    QCOMPARE(outer.bytes(), QByteArray("a\nc\n"));
}

void TestPrintLine::discardedLinesReachNoSink()
{
    CapturedLines captured;
    QVERIFY(linesWanted());
    setLinesDiscarded(true);
    QVERIFY(!linesWanted());
    printLine(QStringLiteral("dropped"));
    setLinesDiscarded(false);
    QVERIFY(linesWanted());
    printLine(QStringLiteral("kept"));
    QCOMPARE(captured.lines(), QStringList{"kept"});
}

QTEST_GUILESS_MAIN(TestPrintLine)
#include "tst_printline.moc"
