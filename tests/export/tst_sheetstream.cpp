#include "export/deflatestream.h"
#include "export/doisheetwriter.h"

#include "base/numtext.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>
#include <zlib.h>

// The workbook's sheet is written through two fixed buffers: the deflate stream's,
// which small writes and reservations fill, and the sheet writer's block of rows.
// Both are filled to one below, exactly and one above their limits, and what comes
// out, inflated, is what went in.
namespace {

QByteArray inflated(const QByteArray &deflated, std::uint64_t size)
{
    QByteArray out(qsizetype(size) + 1, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return "inflateInit2 failed";
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(deflated.constData()));
    stream.avail_in = uInt(deflated.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray("not a whole deflate stream");
}

QByteArray noise(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    // Few distinct bytes: deflate has something to do, and still does not shrink it away.
    for (char &c : bytes)
        c = char('a' + random.bounded(12));
    return bytes;
}

// What the stream was given, and what it made of it, must agree.
void checkMember(DeflateStream &stream, const QByteArray &given)
{
    const DeflatedMember member = stream.finish();
    QCOMPARE(member.size, std::uint64_t(given.size()));
    QCOMPARE(member.crc, std::uint32_t(crc32_z(0, reinterpret_cast<const Bytef *>(given.constData()),
                                              z_size_t(given.size()))));
    QCOMPARE(inflated(member.data, member.size), given);
}

// The sheet XML a row of cells makes, written here by hand.
QByteArray cellsXml(std::int64_t row, const QList<QPair<int, double>> &cells)
{
    QByteArray out;
    for (const auto &[column, value] : cells)
        out += "<c r=\"" + QByteArray(1, char('A' + column)) + QByteArray::number(row + 1) + "\"><v>"
               + numtext::repr(value).toLatin1() + "</v></c>";
    return out;
}

} // namespace

class TestSheetStream : public QObject
{
    Q_OBJECT

private slots:
    void writesAroundTheBuffer_data();
    void writesAroundTheBuffer();
    void reservationsAroundTheBuffer_data();
    void reservationsAroundTheBuffer();
    void rowsAroundTheBlock_data();
    void rowsAroundTheBlock();
};

void TestSheetStream::writesAroundTheBuffer_data()
{
    QTest::addColumn<qsizetype>("first");
    QTest::addColumn<qsizetype>("second");
    constexpr qsizetype buffer = DeflateStream::BufferSize;
    for (const qsizetype delta : {-1, 0, 1}) {
        QTest::addRow("%lld, then one byte", qlonglong(buffer + delta)) << buffer + delta << qsizetype(1);
        QTest::addRow("one byte, then %lld", qlonglong(buffer + delta)) << qsizetype(1) << buffer + delta;
        QTest::addRow("half, then the rest %+lld", qlonglong(delta)) << buffer / 2 << buffer / 2 + delta;
    }
    QTest::newRow("nothing") << qsizetype(0) << qsizetype(0);
    QTest::newRow("three buffers at once") << qsizetype(10) << 3 * buffer;
}

void TestSheetStream::writesAroundTheBuffer()
{
    QFETCH(qsizetype, first);
    QFETCH(qsizetype, second);
    const QByteArray a = noise(first, 1);
    const QByteArray b = noise(second, 2);
    DeflateStream stream(DeflateStream::DefaultLevel);
    stream.write(a.constData(), a.size());
    stream.write(b.constData(), b.size());
    checkMember(stream, a + b);
}

void TestSheetStream::reservationsAroundTheBuffer_data()
{
    QTest::addColumn<qsizetype>("before");
    constexpr qsizetype buffer = DeflateStream::BufferSize;
    constexpr qsizetype reserve = DeflateStream::MaxReserve;
    for (const qsizetype delta : {-1, 0, 1}) {
        QTest::addRow("room for the largest reservation %+lld", qlonglong(delta)) << buffer - reserve - delta;
        QTest::addRow("buffer full %+lld", qlonglong(delta)) << buffer + delta;
    }
}

// The largest reservation, filled to its end, where the buffer has just room for it,
// one byte less or one more; then more writes after it.
void TestSheetStream::reservationsAroundTheBuffer()
{
    QFETCH(qsizetype, before);
    const QByteArray a = noise(before, 3);
    const QByteArray reserved = noise(DeflateStream::MaxReserve, 4);
    DeflateStream stream(DeflateStream::DefaultLevel);
    stream.write(a.constData(), a.size());
    char *at = stream.reserve(DeflateStream::MaxReserve);
    std::copy(reserved.cbegin(), reserved.cend(), at);
    stream.commit(at + reserved.size());
    at = stream.reserve(1);
    *at = 'z';
    stream.commit(at + 1);
    stream.write("tail", 4);
    checkMember(stream, a + reserved + "z" + "tail");
}

void TestSheetStream::rowsAroundTheBlock_data()
{
    QTest::addColumn<int>("rows");
    for (const int rows : {15, 16, 17, 31, 32, 33})
        QTest::addRow("%d rows", rows) << rows;
}

// Rows in blocks of sixteen, each row as wide as its cells get (seven of the longest
// number texts): the rows and their spans, every block's spans the columns used in it.
void TestSheetStream::rowsAroundTheBlock()
{
    QFETCH(int, rows);
    constexpr std::int64_t firstRow = 0;
    constexpr double longest = -2.2250738585072014e-308;
    DeflateStream stream(DeflateStream::DefaultLevel);
    DOISheetWriter sheet(stream, DOISheetWriter::Extent{firstRow, firstRow + rows - 1, 0, 6});
    QByteArray expected;
    QList<QByteArray> blockRows;
    int blockFirst = DOISheetWriter::Columns;
    int blockLast = -1;
    const auto endBlock = [&](std::int64_t firstOfBlock) {
        for (qsizetype r = 0; r < blockRows.size(); ++r)
            expected += "<row r=\"" + QByteArray::number(firstOfBlock + r + 1) + "\" spans=\""
                        + QByteArray::number(blockFirst + 1) + ':' + QByteArray::number(blockLast + 1) + "\">"
                        + blockRows.at(r) + "</row>";
        blockRows.clear();
        blockFirst = DOISheetWriter::Columns;
        blockLast = -1;
    };
    for (int r = 0; r < rows; ++r) {
        const std::int64_t row = firstRow + r;
        // The last block uses fewer columns, so its spans differ from the others'.
        const int columns = r >= 16 * (rows / 16) && rows % 16 != 0 ? 3 : DOISheetWriter::Columns;
        QList<QPair<int, double>> cells;
        for (int c = 0; c < columns; ++c) {
            const double value = c % 2 == 0 ? longest : -1.7976931348623157e308 / (r + 1);
            sheet.number(c, value);
            cells.append({c, value});
        }
        blockFirst = 0;
        blockLast = std::max(blockLast, columns - 1);
        blockRows.append(cellsXml(row, cells));
        sheet.nextRow();
        if (blockRows.size() == 16)
            endBlock(row - 15);
    }
    if (!blockRows.isEmpty())
        endBlock(firstRow + rows - blockRows.size());
    sheet.finish();
    const DeflatedMember member = stream.finish();
    const QByteArray xml = inflated(member.data, member.size);
    const QByteArray dimension = "<dimension ref=\"A" + QByteArray::number(firstRow + 1) + ":G"
                                 + QByteArray::number(firstRow + rows) + "\"/>";
    QVERIFY2(xml.contains(dimension), xml.left(400).constData());
    const qsizetype start = xml.indexOf("<sheetData>");
    const qsizetype end = xml.indexOf("</sheetData>");
    QVERIFY(start > 0 && end > start);
    QCOMPARE(xml.mid(start + 11, end - start - 11), expected);
}

QTEST_GUILESS_MAIN(TestSheetStream)
#include "tst_sheetstream.moc"
