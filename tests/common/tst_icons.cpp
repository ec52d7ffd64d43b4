/*
 * Checks a set of pictures that are built in as Qt resources. expectedPictures() lists the name,
 * size and PNG colour type of each one, and the tests of the stored bytes, the decoded images and
 * the bundle's file list are built from it. initTestCase() must run first, because it registers
 * the resources that the ":" paths refer to. The last test paints the listed pictures on one sheet
 * and saves it for viewing.
 */
#include "common/icons/images_rc.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

// PNG colour types as stored in the header chunk.
constexpr int kRgb = 2;
constexpr int kGreyAlpha = 4;
constexpr int kRgba = 6;

struct Expected {
    QString fileName;
    int width;
    int height;
    int colourType;
};

// The order matters: contactSheet() takes the leading pictures up to 128 wide as icons and stops
// at the first wider one. An icon added after the splash pictures would be laid out among the
// large ones.
QList<Expected> expectedPictures()
{
    static const char *const families[] = {
        "autocad", "copy", "cut", "down", "edittitleblock", "exit", "filenew", "fileopen",
        "filesave", "filesaveas", "import", "info", "minus", "next", "pagesetup", "paste",
        "dozuzozod", "plus", "previous", "redo", "sectionlayout", "sectionviewer", "undo", "up",
        "xsection-setting", "zoom-extent", "zoom-in", "zoom-out"};
    QList<Expected> list;
    for (const char *family : families) {
        for (int size : {32, 48, 64, 128}) {
            // Two of the cut icons are stored as grey with alpha, so they need another expected
            // colour type than the other icons.
            const bool grey = QLatin1String(family) == QLatin1String("cut") && (size == 48 || size == 128);
            list.append({QStringLiteral("%1-%2.png").arg(QLatin1String(family)).arg(size), size, size,
                         grey ? kGreyAlpha : kRgba});
        }
    }
    list.append({QStringLiteral("xycopy2xs-64.png"), 64, 64, kRgba});
    list.append({QStringLiteral("quillet410.png"), 64, 64, kRgba});
    list.append({QStringLiteral("splash-400x151.png"), 400, 151, kRgb});
    list.append({QStringLiteral("splash-600x226.png"), 600, 226, kRgb});
    list.append({QStringLiteral("splash-823x310.png"), 823, 310, kRgb});
    list.append({QStringLiteral("splash-1645x620.png"), 1645, 620, kRgb});
    list.append({QStringLiteral("paper-size.png"), 450, 318, kRgb});
    list.append({QStringLiteral("oselevtype_a.png"), 1468, 1079, kRgba});
    list.append({QStringLiteral("oselevtype_b.png"), 1505, 1118, kRgba});
    list.append({QStringLiteral("oselevtype_c.png"), 1541, 1138, kRgba});
    list.append({QStringLiteral("prefix_gridelev.png"), 1496, 1046, kRgba});
    list.append({QStringLiteral("postfix_gridelev.png"), 1368, 1023, kRgba});
    list.append({QStringLiteral("topgrid_elev.png"), 1391, 928, kRgba});
    return list;
}

bool hasClearPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                return true;
    return false;
}

// Lists only files directly under the resource root; QDir::Files leaves out folders that libraries
// may register there.
QStringList rootFiles()
{
    return QDir(QStringLiteral(":/")).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestCommonIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureLoadsAtItsSize_data();
    void pictureLoadsAtItsSize();
    void bundleHoldsExactlyTheListedPictures();
    void missingSizesDoNotExist_data();
    void missingSizesDoNotExist();
    void contactSheet();
};

void TestCommonIcons::initTestCase()
{
    // Registered twice, so the tests that follow also cover a repeated registration.
    registerQuilletIcons();
    registerQuilletIcons();
    // 28 families in 4 sizes give 112, and 13 single pictures make 125.
    QCOMPARE(expectedPictures().size(), 125);
}

void TestCommonIcons::pictureLoadsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colourType");
    for (const Expected &e : expectedPictures())
        QTest::newRow(qPrintable(e.fileName)) << (u':' + e.fileName) << e.width << e.height << e.colourType;
}

void TestCommonIcons::pictureLoadsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colourType);

    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The PNG signature and header chunk take 33 bytes together (8 + 4 + 4 + 13 + 4). This check
    // must come before the fixed offsets below are read.
    QVERIFY(bytes.size() > 33);
    QCOMPARE(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 16), quint32(width));
    QCOMPARE(qFromBigEndian<quint32>(bytes.constData() + 20), quint32(height));
    QCOMPARE(int(quint8(bytes.at(24))), 8);
    QCOMPARE(int(quint8(bytes.at(25))), colourType);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.hasAlphaChannel(), colourType != kRgb);
    if (colourType == kGreyAlpha)
        QVERIFY(image.allGray());
    else
        QVERIFY(!image.allGray());
    // A channel that is opaque everywhere would still pass the alpha check above, so at least one
    // pixel with alpha 0 is required.
    if (colourType != kRgb)
        QVERIFY2(hasClearPixel(image), "the alpha channel is never used");
}

// Comparing whole lists catches a missing picture as well as one that is in the bundle but not
// listed. Both sides must be sorted, since the comparison depends on order.
void TestCommonIcons::bundleHoldsExactlyTheListedPictures()
{
    QStringList expected;
    for (const Expected &e : expectedPictures())
        expected << e.fileName;
    expected.sort();
    QCOMPARE(rootFiles(), expected);
}

// The names resemble listed ones but have a size that is not in the list: xycopy2xs, for example,
// comes in 64 only.
void TestCommonIcons::missingSizesDoNotExist_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("xycopy2xs 128") << QStringLiteral(":xycopy2xs-128.png");
    QTest::newRow("xycopy2xs 32") << QStringLiteral(":xycopy2xs-32.png");
    QTest::newRow("filenew 16") << QStringLiteral(":filenew-16.png");
    QTest::newRow("zoom-in 24") << QStringLiteral(":zoom-in-24.png");
    QTest::newRow("quillet icon 32") << QStringLiteral(":quillet410-32.png");
}

void TestCommonIcons::missingSizesDoNotExist()
{
    QFETCH(QString, path);
    QVERIFY(!QFile::exists(path));
    QVERIFY(QImage(path).isNull());
}

// All pictures on one sheet, so a person can look them over at once.
void TestCommonIcons::contactSheet()
{
    const QList<Expected> pictures = expectedPictures();
    const int iconCell = 150;
    const int columns = 12;
    int iconCount = 0;
    while (iconCount < pictures.size() && pictures.at(iconCount).width <= 128)
        ++iconCount;
    // Rounds up to whole rows: 114 icons in 12 columns give (114 + 11) / 12 = 10. The 11 large
    // pictures in 4 columns give 3 rows in the same way.
    const int iconRows = (iconCount + columns - 1) / columns;
    const int bigCellW = 450, bigCellH = 380;
    const int bigColumns = 4;
    const int bigCount = pictures.size() - iconCount;
    const int bigRows = (bigCount + bigColumns - 1) / bigColumns;
    const int sheetW = std::max(columns * iconCell, bigColumns * bigCellW);
    const int sheetH = iconRows * iconCell + bigRows * bigCellH;

    QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
    sheet.fill(QColor(236, 238, 240));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        const Expected &e = pictures.at(i);
        const QImage image(u':' + e.fileName);
        QRect cell;
        QRect area;
        if (i < iconCount) {
            cell = QRect((i % columns) * iconCell, (i / columns) * iconCell, iconCell, iconCell);
            // Icons keep their own size and are centred: one of 64 starts 43 from the left of its
            // cell and 6 + 32 = 38 from the top.
            area = QRect(cell.left() + (iconCell - e.width) / 2, cell.top() + 6 + (128 - e.height) / 2,
                         e.width, e.height);
        } else {
            const int k = i - iconCount;
            cell = QRect((k % bigColumns) * bigCellW, iconRows * iconCell + (k / bigColumns) * bigCellH,
                         bigCellW, bigCellH);
            // Fits the picture into 430 by 340 with its proportions kept. Smaller pictures are
            // enlarged, so the 400 wide splash becomes 430 wide.
            const QSize fitted = image.size().scaled(bigCellW - 20, bigCellH - 40, Qt::KeepAspectRatio);
            area = QRect(QPoint(cell.left() + (bigCellW - fitted.width()) / 2, cell.top() + 10), fitted);
        }
        // A checkerboard behind each picture shows where it is transparent.
        for (int y = area.top(); y < area.bottom(); y += 8)
            for (int x = area.left(); x < area.right(); x += 8)
                p.fillRect(QRect(x, y, 8, 8).intersected(area),
                           ((x - area.left()) / 8 + (y - area.top()) / 8) % 2 ? QColor(204, 204, 204)
                                                                              : QColor(255, 255, 255));
        p.drawImage(area, image);
        p.setPen(Qt::black);
        p.drawText(QRect(cell.left(), cell.bottom() - 18, cell.width(), 16), Qt::AlignCenter, e.fileName);
    }
    // Painting on the sheet must be finished before the image is saved.
    p.end();

    // The build must define QUILLET_TEST_OUTPUT_DIR as a string literal, as QStringLiteral takes
    // nothing else.
    const QString dir = QStringLiteral(QUILLET_TEST_OUTPUT_DIR);
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/icons-contact-sheet.png");
    QVERIFY(sheet.save(path, "PNG"));
    QCOMPARE(QImage(path).size(), sheet.size());
}

// Drawing text with a QFont needs a GUI application object, so the guiless variant would not do
// here.
QTEST_MAIN(TestCommonIcons)
#include "tst_icons.moc"
