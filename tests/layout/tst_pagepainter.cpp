/*
 * Renders a PagePainter into an in-memory image and checks it by sampling pixels, so the expected
 * coordinates come from working the mapping out by hand. The 817 x 570 paper grows by the margin
 * of 24 on each side to 865 x 618, is scaled to fit the picture size and is centred there. Lines
 * are given in paper units and pass through the same mapping, title block lines first and section
 * lines after them. The painter's settings must be set before it paints, since each image shows a
 * single paint call.
 */
#include "common/resources.h"
#include "layout/pagepainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Compared exactly, not by tolerance, so it has to equal the colour that paint() fills around the
// sheet.
const QColor kBackground(0, 32, 64);

// Paints over the whole device area. The black fill matters because a new QImage holds undefined
// pixels, and black is none of the background, sheet or frame colours, so a spot that paint()
// misses fails the comparison. Antialiasing is switched on here, which the crisp-line checks
// further down rely on.
QImage render(PagePainter &pp, const QSize &device)
{
    QImage image(device, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    pp.paint(&painter, QRect(QPoint(0, 0), device));
    painter.end();
    return image;
}

// The ends are in paper units, not pixels, and the colour is a table number such as acRed.
ACadLineEntity line(QPointF a, QPointF b, int color)
{
    ACadLineEntity e;
    e.startinsert = a;
    e.endinsert = b;
    e.entitycolor = color;
    e.entitythickness = 5.0; // drawn 1 pixel wide all the same
    return e;
}

// Mostly blue: a 1-pixel antialiased line covers most of its pixel.
bool blueish(QColor c)
{
    // Blue blended over white keeps blue at 255 while red and green are 255 x (1 - coverage), so
    // staying below 90 needs about 65% coverage. The frame edge at x 85.60 spans 85.10 to 86.10
    // and covers 90% of column 85, which passes.
    return c.blue() > 200 && c.red() < 90 && c.green() < 90;
}

} // namespace

class TestPagePainter : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void sheetAndFrame_data();
    void sheetAndFrame();
    void mappingFollowsPictureSizeNotDevice();
    void colourTable_data();
    void colourTable();
    void laterLinesDrawOver_data();
    void laterLinesDrawOver();
    void onlyLinesPaintedOverAreLeftOut();
    void painterStateIsRestored();
};

void TestPagePainter::defaults()
{
    PagePainter pp;
    QCOMPARE(pp.get_margin(), QSizeF(24, 24));
    QCOMPARE(pp.get_paper_size(), QSizeF(817, 570));
    QCOMPARE(pp.get_picture_size(), QSize(700, 400));
    QVERIFY(pp.get_tblineents().isEmpty());
    QVERIFY(pp.get_seclineents().isEmpty());
}

// The tighter direction sets the scale. For 700 x 400, 700 / 865 = 0.809 and 400 / 618 = 0.647, so
// height decides, the sheet is 865 x 0.647 = 559.9 wide and 70.06 is left over on either side. For
// 600 x 600, width decides with 600 / 865 = 0.694. The samples lie close to both sides of the
// edges, so a small shift in the mapping is noticed.
void TestPagePainter::sheetAndFrame_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QList<QPoint>>("background");
    QTest::addColumn<QList<QPoint>>("white");
    QTest::addColumn<QList<QPoint>>("blue");
    // 700 x 400: sheet x 70.06..629.94, y 0..400; frame x 85.60..614.40, y 15.54..384.47.
    QTest::newRow("700 x 400, centred across")
        << QSize(700, 400) << QList<QPoint>{{30, 200}, {67, 200}, {633, 200}, {690, 10}}
        << QList<QPoint>{{72, 200}, {628, 200}, {300, 200}, {80, 5}}
        << QList<QPoint>{{85, 200}, {614, 200}, {300, 15}, {300, 384}};
    // 600 x 600: sheet y 85.67..514.34; frame x 16.65..583.36, y 102.31..497.69.
    QTest::newRow("600 x 600, centred up and down")
        << QSize(600, 600) << QList<QPoint>{{300, 80}, {300, 520}, {10, 40}}
        << QList<QPoint>{{300, 88}, {300, 300}, {8, 300}}
        << QList<QPoint>{{16, 300}, {583, 300}, {300, 102}, {300, 497}};
}

void TestPagePainter::sheetAndFrame()
{
    QFETCH(QSize, canvas);
    QFETCH(QList<QPoint>, background);
    QFETCH(QList<QPoint>, white);
    QFETCH(QList<QPoint>, blue);
    PagePainter pp;
    // Needed for the 600 x 600 row, as the picture size does not follow the device and would stay
    // at its default of 700 x 400.
    pp.set_picture_size(canvas);
    const QImage image = render(pp, canvas);
    for (const QPoint &p : background)
        QCOMPARE(image.pixelColor(p), kBackground);
    for (const QPoint &p : white)
        QCOMPARE(image.pixelColor(p), QColor(Qt::white));
    for (const QPoint &p : blue)
        QVERIFY2(blueish(image.pixelColor(p)), qPrintable(image.pixelColor(p).name()));
}

void TestPagePainter::mappingFollowsPictureSizeNotDevice()
{
    // The sheet is drawn for the picture size; the background fills the whole area.
    PagePainter pp;
    // The picture size is left at 700 x 400 on a larger device. Row 450 would be inside a sheet
    // scaled to 800 x 500, so finding background there shows that the device size is not used for
    // the mapping.
    const QImage image = render(pp, QSize(800, 500));
    QCOMPARE(image.pixelColor(300, 200), QColor(Qt::white));
    QCOMPARE(image.pixelColor(300, 450), kBackground);
    QCOMPARE(image.pixelColor(780, 480), kBackground);
}

void TestPagePainter::colourTable_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << acRed << QColor(Qt::red);
    QTest::newRow("yellow") << acYellow << QColor(Qt::yellow);
    QTest::newRow("green") << acGreen << QColor(Qt::green);
    QTest::newRow("cyan") << acCyan << QColor(Qt::cyan);
    QTest::newRow("blue") << acBlue << QColor(Qt::blue);
    QTest::newRow("magenta") << acMagenta << QColor(Qt::magenta);
    QTest::newRow("white") << acWhite << QColor(Qt::white);
    QTest::newRow("dark gray") << acDarkGray << QColor(Qt::darkGray);
    QTest::newRow("gray") << acGray << QColor(Qt::gray);
    // An invalid QColor in this column stands for "no mapped colour"; colourTable() turns it into
    // an empty optional.
    QTest::newRow("0 has none") << 0 << QColor();
    QTest::newRow("10 has none") << 10 << QColor();
}

void TestPagePainter::colourTable()
{
    QFETCH(int, number);
    QFETCH(QColor, colour);
    const std::optional<QColor> mapped = PagePainter::mapAcadColorToSysColor(number);
    QCOMPARE(mapped.has_value(), colour.isValid());
    if (mapped)
        QCOMPARE(*mapped, colour);
}

void TestPagePainter::laterLinesDrawOver_data()
{
    QTest::addColumn<int>("titleColour");
    QTest::addColumn<int>("sectionColour");
    QTest::addColumn<QColor>("seen");
    QTest::newRow("section over title block") << acGreen << acRed << QColor(Qt::red);
    // A section colour of -1 means that no section line is set at all, unlike 0, which is a number
    // without a colour.
    QTest::newRow("title block alone") << acGreen << -1 << QColor(Qt::green);
    QTest::newRow("dark gray section") << acGreen << acDarkGray << QColor(Qt::darkGray);
    QTest::newRow("unknown colour is not drawn") << 0 << -1 << QColor(Qt::white);
}

void TestPagePainter::laterLinesDrawOver()
{
    QFETCH(int, titleColour);
    QFETCH(int, sectionColour);
    QFETCH(QColor, seen);
    PagePainter pp;
    // Paper x 400 lands at picture x 344.5; sample the row across it.
    const QPointF a(400, 100), b(400, 500);
    // Both lists get the same line, so the colour seen depends on the drawing order alone.
    pp.set_tblineents({line(a, b, titleColour)});
    if (sectionColour >= 0)
        pp.set_seclineents({line(a, b, sectionColour)});
    const QImage image = render(pp, QSize(700, 400));
    QList<QColor> row;
    // These 21 columns lie inside the sheet and well clear of the frame, so a pixel that is not
    // white belongs to the line.
    for (int x = 335; x <= 355; ++x)
        row.append(image.pixelColor(x, 200));
    // The darkest pixel across the line shows its colour most.
    const QColor darkest = *std::min_element(row.begin(), row.end(), [](QColor l, QColor r) {
        return l.lightness() < r.lightness();
    });
    // Wide enough for some blending with the white sheet, yet narrow enough to tell the expected
    // colours apart: dark gray at 128 is still 127 away from white at 255.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 70; };
    QVERIFY2(near(darkest.red(), seen.red()) && near(darkest.green(), seen.green())
                 && near(darkest.blue(), seen.blue()),
             qPrintable(darkest.name() + " for " + seen.name()));
    // One pixel wide: at most two columns touched whatever the thickness.
    const int touched = int(std::count_if(row.begin(), row.end(), [](QColor c) { return c != QColor(Qt::white); }));
    // With the undrawn colour the count is 0, and the thickness of 5.0 set by line() would touch
    // more than two columns if it were used.
    QVERIFY(touched <= 2);
}

void TestPagePainter::onlyLinesPaintedOverAreLeftOut()
{
    // Paper y 285 lands on picture row 200; x 100..300 on columns 150..279.
    PagePainter pp;
    // Red runs on to paper x 700, about column 538, so the later green and blue lines cover just
    // its left part. A painter that drops lines hidden by later ones must therefore keep red,
    // while green is covered completely.
    pp.set_tblineents({line({100, 285}, {700, 285}, acRed), line({100, 285}, {300, 285}, acGreen)});
    pp.set_seclineents({line({300, 285}, {100, 285}, acBlue), // the green line's pixels, drawn backwards
                        line({100, 100}, {100, 500}, acMagenta)});
    const QImage image = render(pp, QSize(700, 400));
    // Blue has the same ends as green in reverse order, so direction must not change which pixels
    // are covered.
    QCOMPARE(image.pixelColor(200, 200), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(400, 200), QColor(Qt::red)); // beyond the later lines
    // Paper x 100 is 85.60 + 64.7 = column 150, where the magenta line runs from about row 80 to
    // row 339.
    QCOMPARE(image.pixelColor(150, 100), QColor(Qt::magenta));
    // Lines are drawn crisp on whole pixels: the rows beside stay white.
    QCOMPARE(image.pixelColor(400, 199), QColor(Qt::white));
    QCOMPARE(image.pixelColor(400, 201), QColor(Qt::white));
}

void TestPagePainter::painterStateIsRestored()
{
    PagePainter pp;
    // A line is needed so that paint() has to use a pen for it as well as for the sheet and frame.
    pp.set_seclineents({line({0, 0}, {817, 570}, acRed)});
    // Left unfilled, since this test reads the painter's settings and no pixels.
    QImage image(700, 400, QImage::Format_ARGB32);
    QPainter painter(&image);
    const QPen pen(Qt::magenta, 3);
    const QBrush brush(Qt::yellow);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    pp.paint(&painter, image.rect());
    QCOMPARE(painter.pen(), pen);
    QCOMPARE(painter.brush(), brush);
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
}

QTEST_MAIN(TestPagePainter)
#include "tst_pagepainter.moc"
