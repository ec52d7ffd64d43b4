#include "import/textfilelines.h"

#include <QTemporaryDir>
#include <QTest>
#include "testfiles.h"

class TestTextFileLines : public QObject
{
    Q_OBJECT

private slots:
    void asciiBlocksHoldWholeLines_data();
    void asciiBlocksHoldWholeLines();
    void breaksAtTheReadEdges_data();
    void breaksAtTheReadEdges();
    void otherFilesAreLeftToTheWholeRead();

private:
    QTemporaryDir m_dir;
};

namespace {

// The lines of `text` as forEachTextLine gives them, each with its ended flag.
QStringList linesOf(QStringView text)
{
    QStringList lines;
    forEachTextLine(text, [&](QStringView line, bool ended) {
        lines.append(ended ? line.toString() + u'|' : line.toString());
    });
    return lines;
}

} // namespace

void TestTextFileLines::asciiBlocksHoldWholeLines_data()
{
    QTest::addColumn<QByteArray>("newline");
    QTest::addColumn<bool>("endsWithBreak");
    QTest::addColumn<int>("longLine");
    QTest::newRow("LF") << QByteArray("\n") << true << 0;
    QTest::newRow("CRLF") << QByteArray("\r\n") << true << 0;
    QTest::newRow("CR") << QByteArray("\r") << true << 0;
    QTest::newRow("CRLF, last line unended") << QByteArray("\r\n") << false << 0;
    QTest::newRow("CR, a line over three reads long") << QByteArray("\r") << true << 200 * 1024;
    QTest::newRow("LF, the last line over three reads long") << QByteArray("\n") << false << 200 * 1024;
}

// Lines cross the ends of the 64 KiB reads, and one CR LF pair is split between two
// reads: the blocks give the lines of the whole text, and together are that text.
void TestTextFileLines::asciiBlocksHoldWholeLines()
{
    QFETCH(QByteArray, newline);
    QFETCH(bool, endsWithBreak);
    QFETCH(int, longLine);
    constexpr qsizetype readSize = 64 * 1024;
    QByteArray text = "x" + newline + QByteArray(readSize - 8 - newline.size(), 'a') + " 9,8,7" + newline;
    QCOMPARE(text.at(readSize - 1), newline.at(0));
    for (int i = 0; text.size() < 3 * readSize + 100; ++i) {
        text += QByteArray(1 + i % 97, char('b' + i % 20)) + newline;
        if (i == 100 && longLine > 0 && endsWithBreak)
            text += QByteArray(longLine, 'z') + newline;
    }
    if (!endsWithBreak)
        text += "tail" + QByteArray(longLine, 'z');
    const QString path = m_dir.filePath(QStringLiteral("blocks.txt"));
    QVERIFY(testfiles::writeBytes(path, text));

    QStringList lines;
    QString joined;
    qsizetype blocks = 0;
    bool breakAtEnd = true;
    QVERIFY(readAsciiTextBlocks(path, [&](QStringView block) {
        QVERIFY2(breakAtEnd, "only the last block may end inside a line");
        breakAtEnd = block.endsWith(u'\n') || block.endsWith(u'\r');
        ++blocks;
        joined += block;
        lines += linesOf(block);
    }));
    QVERIFY(blocks >= 3);
    QCOMPARE(joined, QString::fromLatin1(text));
    QCOMPARE(lines, linesOf(QString::fromLatin1(text)));
}

void TestTextFileLines::breaksAtTheReadEdges_data()
{
    QTest::addColumn<QByteArray>("text");
    constexpr qsizetype readSize = 64 * 1024;
    for (const QByteArray &newline : {QByteArray("\n"), QByteArray("\r"), QByteArray("\r\n")}) {
        const char *name = newline == "\n" ? "LF" : newline == "\r" ? "CR" : "CRLF";
        for (const qsizetype delta : {-1, 0, 1}) {
            // The break's first byte one before, at and one after the last byte of a read.
            const QByteArray first = QByteArray(readSize - 1 + delta, 'a') + newline;
            QTest::addRow("%s at the read's end %+lld", name, qlonglong(delta)) << first + "b,1" + newline + "c";
            QTest::addRow("%s at the second read's end %+lld", name, qlonglong(delta))
                << "x" + newline + QByteArray(2 * readSize - 3 + delta, 'a') + newline + "tail" + newline;
            // A file that ends with the break, a read long or one byte either side.
            QTest::addRow("file of a read %+lld ending with %s", qlonglong(delta), name)
                << QByteArray(readSize + delta - newline.size(), 'd') + newline;
            // A line of a read's length, one shorter, one longer, between two others.
            QTest::addRow("line of a read %+lld, %s", qlonglong(delta), name)
                << "1" + newline + QByteArray(readSize + delta, 'e') + newline + "2" + newline;
        }
    }
    QTest::newRow("CR alone at the read's end, text after") << QByteArray(readSize - 1, 'f') + "\rg\rh";
    QTest::newRow("CR at the read's end, CR after") << QByteArray(readSize - 1, 'f') + "\r\r\n";
    QTest::newRow("break only") << QByteArray("\r");
}

// The blocks, against the whole file read and split at once: the same text, the same
// lines, and every block but the last ends with a line break.
void TestTextFileLines::breaksAtTheReadEdges()
{
    QFETCH(QByteArray, text);
    const QString path = m_dir.filePath(QStringLiteral("edges.txt"));
    QVERIFY(testfiles::writeBytes(path, text));
    QStringList blocks;
    QVERIFY(readAsciiTextBlocks(path, [&](QStringView block) { blocks.append(block.toString()); }));
    for (qsizetype i = 0; i + 1 < blocks.size(); ++i)
        QVERIFY(blocks.at(i).endsWith(u'\n') || blocks.at(i).endsWith(u'\r'));
    QStringList lines;
    for (const QString &block : blocks)
        lines += linesOf(block);
    QCOMPARE(blocks.join(QString()), QString::fromLatin1(text));
    QCOMPARE(lines, linesOf(readDecodedText(path)));
}

// A byte outside ASCII, anywhere, or a file that cannot be read, gives false.
void TestTextFileLines::otherFilesAreLeftToTheWholeRead()
{
    const QString path = m_dir.filePath(QStringLiteral("thai.txt"));
    QVERIFY(testfiles::writeBytes(path, QByteArray(200 * 1024, 'a') + "\xe0\xb8\x81\n"));
    QVERIFY(!readAsciiTextBlocks(path, [](QStringView) {}));
    QVERIFY(!readAsciiTextBlocks(m_dir.filePath(QStringLiteral("missing.txt")), [](QStringView) {}));
    QVERIFY(!readAsciiTextBlocks(m_dir.path(), [](QStringView) {}));

    const QString empty = m_dir.filePath(QStringLiteral("empty.txt"));
    QVERIFY(testfiles::writeBytes(empty, QByteArray()));
    qsizetype blocks = 0;
    QVERIFY(readAsciiTextBlocks(empty, [&](QStringView) { ++blocks; }));
    QCOMPARE(blocks, 0);
}

QTEST_GUILESS_MAIN(TestTextFileLines)
#include "tst_textfilelines.moc"
