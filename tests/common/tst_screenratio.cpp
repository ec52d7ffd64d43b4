/*
 * Checks the screen ratio with its printed diagnostics, the outlines made from pens, the choice of
 * a title block script and the application texts. The ratio is tested first as a calculation on
 * given sides and dpi, then on the real primary screen, which needs a running GUI application. The
 * override set in that second test outlives the call that sets it, so the test has to clear it
 * again. Printed text is caught by a helper that wraps a callable.
 */
#include "common/gui/screenratio.h"
#include "common/gui/strokepath.h"
#include "common/titleblockchoice.h"
#include "common/titleblockscripts.h"
#include "common/version.h"

#include <QGuiApplication>
#include <QTest>

#include "capturedlines.h"

namespace {

// Runs f and returns what it printed.
template <typename F> QByteArray captureStdout(F &&f)
{
    // Has to exist before f runs and be read before it goes out of scope. The return value of f is
    // dropped, so callers bring results out through variables captured by reference.
    const CapturedLines printed;
    f();
    return printed.bytes();
}

} // namespace

class TestScreenRatio : public QObject
{
    Q_OBJECT

private slots:
    void ratioAndDiagnostics_data();
    void ratioAndDiagnostics();
    void screenIsMeasuredUnlessOverridden();
    void steps();
    void strokeOfZeroWidthPen();
    void strokeIgnoresDashPattern();
    void titleBlockChoice_data();
    void titleBlockChoice();
    void versionTexts();
};

void TestScreenRatio::ratioAndDiagnostics_data()
{
    QTest::addColumn<int>("side1");
    QTest::addColumn<int>("side2");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QByteArray>("printed");
    // The ratio is the dpi divided by 100.45. The printed text is compared byte for byte,
    // including the two blanks after each equals sign and the shortest decimal form, such as 96.0.
    QTest::newRow("96 dpi") << 1080 << 1920 << 96.0 << 96.0 / 100.45
                            << QByteArray("+++++ height, width, dpi =  1080 1920 96.0\n"
                                          "ratio =  0.9556993529118964\n");
    QTest::newRow("reference dpi") << 1080 << 1920 << 100.45 << 1.0
                                   << QByteArray("+++++ height, width, dpi =  1080 1920 100.45\n"
                                                 "ratio =  1.0\n");
    // The sides are given long side first, yet the output must show 1440 before 2560: the smaller
    // one is reported as the height, whatever the order of the arguments.
    QTest::newRow("portrait, double dpi") << 2560 << 1440 << 200.9 << 2.0
                                          << QByteArray("+++++ height, width, dpi =  1440 2560 200.9\n"
                                                        "ratio =  2.0\n");
}

void TestScreenRatio::ratioAndDiagnostics()
{
    QFETCH(int, side1);
    QFETCH(int, side2);
    QFETCH(double, dpi);
    QFETCH(double, ratio);
    QFETCH(QByteArray, printed);
    double result = 0.0;
    const QByteArray output = captureStdout([&] { result = computeRatioFor(side1, side2, dpi); });
    QCOMPARE(result, ratio);
    QCOMPARE(output, printed);
}

void TestScreenRatio::screenIsMeasuredUnlessOverridden()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Ends the test here if there is no screen, before the pointer is used below.
    QVERIFY(screen);
    double measured = 0.0;
    const QByteArray output = captureStdout([&] { measured = computeRatio(); });
    QCOMPARE(measured, screen->physicalDotsPerInch() / 100.45);
    // Only the number of lines and the start of the text are checked, because sizes and dpi depend
    // on the machine that runs the test.
    QCOMPARE(output.count('\n'), 2);
    QVERIFY(output.startsWith("+++++ height, width, dpi =  "));

    setRatioOverride(2.5);
    double overridden = 0.0;
    // With an override in place the ratio is returned as given and no diagnostics are printed.
    QVERIFY(captureStdout([&] { overridden = computeRatio(); }).isEmpty());
    QCOMPARE(overridden, 2.5);
    // Clears the override, as later calls would otherwise still return 2.5. The next check
    // confirms that measuring resumes with the same value as before.
    setRatioOverride(std::nullopt);
    QCOMPARE(computeRatio(), measured);
}

void TestScreenRatio::steps()
{
    // The size comes first: a failing QCOMPARE leaves the function, so the indexing below stays in
    // range.
    QCOMPARE(STEPPPIRATIO.size(), size_t(3));
    QCOMPARE(STEPPPIRATIO[0], 1.0);
    QCOMPARE(STEPPPIRATIO[1], 2.0);
    QCOMPARE(STEPPPIRATIO[2], 3.0);
}

void TestScreenRatio::strokeOfZeroWidthPen()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 0);
    // A width of 0 means a cosmetic pen in Qt, not an invisible one. The outline must therefore
    // still have an area, but one no taller than 2e-9, so that it adds no visible thickness.
    const QPainterPath stroke = strokePath(path, QPen(Qt::black, 0));
    const QRectF bounds = stroke.boundingRect();
    QVERIFY(!stroke.isEmpty());
    QVERIFY(bounds.height() > 0.0);
    QVERIFY(bounds.height() <= 2e-9);
    QVERIFY(bounds.width() >= 100.0);
}

void TestScreenRatio::strokeIgnoresDashPattern()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(100, 0);
    // Qt's dash line is 4 pen widths on and 2 off, here 12 and 6. Of the points tested below, x =
    // 14 and x = 50 (2 * 18 + 14) would fall into gaps, while 5 and 95 would lie on dashes.
    QPen dashed(Qt::black, 3, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    QPen solid(Qt::black, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPainterPath fromDashed = strokePath(path, dashed);
    // The pen's width of 3 is spread evenly about the line at y = 0, from -1.5 to 1.5, and flat
    // caps add nothing at the ends.
    QCOMPARE(fromDashed.boundingRect(), QRectF(0, -1.5, 100, 3));
    QCOMPARE(fromDashed.boundingRect(), strokePath(path, solid).boundingRect());
    // Points in what would be the gaps of a dash pattern are covered.
    for (double x : {5.0, 14.0, 50.0, 95.0})
        QVERIFY(fromDashed.contains(QPointF(x, 0.5)));
    // The pen's cap style is kept: a square cap reaches beyond the end point.
    dashed.setCapStyle(Qt::SquareCap);
    // The square cap adds half the pen width at each end, so x starts at -1.5 and the width is 100
    // + 2 * 1.5 = 103.
    QCOMPARE(strokePath(path, dashed).boundingRect(), QRectF(-1.5, -1.5, 103, 3));
}

void TestScreenRatio::titleBlockChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("script");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    // Indexes outside 0 to 3 fall back to the first script and are not treated as errors.
    QTest::newRow("4") << 4 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void TestScreenRatio::titleBlockChoice()
{
    QFETCH(int, index);
    QFETCH(int, script);
    // The order of this array gives the script column its meaning: position 0 is the first script,
    // position 3 the last.
    const QStringList *scripts[] = {&resources::Standard_TitleBlock_NO_02(), &resources::Standard_TitleBlock_NO_03(),
                                    &resources::Standard_TitleBlock_NO_04(), &resources::TitleBlock_M926_Style()};
    // The shared script itself, not a copy.
    QCOMPARE(&findIndexOfTitleBlock(index), scripts[script]);
}

void TestScreenRatio::versionTexts()
{
    // The version and build are texts, not numbers, so the trailing zeros of 5.00 count. The
    // license is checked only for containing a link in rich text form.
    QCOMPARE(appinfo::appname, QStringLiteral("Quillet"));
    QCOMPARE(appinfo::version, QStringLiteral("5.00"));
    QCOMPARE(appinfo::build, QStringLiteral("1001"));
    QCOMPARE(appinfo::status, QStringLiteral("Release"));
    QCOMPARE(appinfo::author, QStringLiteral("Korvid Anselm"));
    QVERIFY(appinfo::license.contains(QStringLiteral("<a href=")));
}

// Creates a GUI application before the tests run, without which primaryScreen would have no screen
// to return.
QTEST_MAIN(TestScreenRatio)
#include "tst_screenratio.moc"
