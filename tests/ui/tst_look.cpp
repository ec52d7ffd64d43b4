/*
 * Checks the helpers behind the program's look: icon files chosen by screen ratio, sizes scaled to
 * whole pixels, the wait cursor, centring a window, and the fonts and header style. The icon
 * checks load pixmaps from resources, so the icons are registered once before the other tests run.
 * The cursor tests read the application-wide override cursor, which is shared state, so each has
 * to leave it cleared for the next.
 */
#include "common/icons/images_rc.h"
#include "ui/programlook.h"
#include "ui/ratioicons.h"
#include "ui/waitcursor.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <stdexcept>

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerQuilletIcons(); }
    void iconsByRatio_data();
    void iconsByRatio();
    void scaledPixelsDropTheFraction_data();
    void scaledPixelsDropTheFraction();
    void waitCursorRestoresOnException();
    void waitCursorNests();
    void centresOnAvailableArea();
    void programFontIsTahoma8();
};

void TestLook::iconsByRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("dialogPath");
    QTest::addColumn<QString>("mainPath");
    QTest::newRow("0.9") << 0.9 << 0 << ":filesave-32.png" << ":filesave-32.png";
    QTest::newRow("1.0") << 1.0 << 0 << ":filesave-32.png" << ":filesave-32.png";
    QTest::newRow("1.5") << 1.5 << 1 << ":filesave-48.png" << ":filesave-48.png";
    QTest::newRow("2.0") << 2.0 << 1 << ":filesave-48.png" << ":filesave-48.png";
    QTest::newRow("3.0") << 3.0 << 2 << ":filesave-64.png" << ":filesave-64.png";
    // Above the last step there is no step at all, written here as -1. By default the icon path is
    // then empty, while LargestIcon falls back to the 64 pixel file.
    QTest::newRow("3.5") << 3.5 << -1 << "" << ":filesave-64.png";
}

void TestLook::iconsByRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, step);
    QFETCH(QString, dialogPath);
    QFETCH(QString, mainPath);
    QCOMPARE(ratioStep(ratio).value_or(-1), step);
    QCOMPARE(iconPathForRatio(QStringLiteral("filesave"), ratio), dialogPath);
    QCOMPARE(iconPathForRatio(QStringLiteral("filesave"), ratio, AboveLastStep::LargestIcon), mainPath);
    QVERIFY(!QPixmap(mainPath).isNull());
    if (!dialogPath.isEmpty())
        QVERIFY(!QPixmap(dialogPath).isNull());
}

void TestLook::scaledPixelsDropTheFraction_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::newRow("30 x 1.5") << 30.0 << 1.5 << 45;
    // 75 x 0.9 is 67.5, which must give 67; rounding would give 68. Likewise 10 x 1.99 is 19.9 and
    // gives 19.
    QTest::newRow("75 x 0.9") << 75.0 << 0.9 << 67;
    QTest::newRow("200 x 2") << 200.0 << 2.0 << 400;
    QTest::newRow("10 x 1.99") << 10.0 << 1.99 << 19;
}

void TestLook::scaledPixelsDropTheFraction()
{
    QFETCH(double, base);
    QFETCH(double, ratio);
    QFETCH(int, pixels);
    QCOMPARE(scaledPixels(base, ratio), pixels);
}

void TestLook::waitCursorRestoresOnException()
{
    QVERIFY(!QApplication::overrideCursor());
    try {
        WaitCursor wait;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Leaves the block by unwinding, so only the destructor of the guard can put the cursor
        // back.
        throw std::runtime_error("read failed");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!QApplication::overrideCursor());
}

void TestLook::waitCursorNests()
{
    {
        WaitCursor outer;
        {
            WaitCursor inner;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // Qt keeps override cursors on a stack: the end of the inner guard removes its own entry
        // and the outer one still applies.
        QVERIFY(QApplication::overrideCursor());
    }
    QVERIFY(!QApplication::overrideCursor());
}

void TestLook::centresOnAvailableArea()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    // The window frame is part of the measurement below, and its size is dependable only once the
    // window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    centerOnPrimaryScreen(&window);
    const QPoint want = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint got = window.frameGeometry().center();
    // QRect::center() works in whole pixels, so halving an odd or even size can shift either
    // centre by one.
    QVERIFY2(qAbs(want.x() - got.x()) <= 1 && qAbs(want.y() - got.y()) <= 1,
             qPrintable(QStringLiteral("centre %1,%2").arg(got.x()).arg(got.y())));
}

void TestLook::programFontIsTahoma8()
{
    const QFont font = programFont();
    // QFont::family() reports the family asked for, so this holds even on a machine without
    // Tahoma.
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(font.pointSize(), 8);
    QVERIFY(tableHeaderStyleSheet().startsWith(QStringLiteral("QHeaderView::section:horizontal{\n")));
    // Pins the exact length of the style sheet: adding or removing a single character, even a
    // space, fails here.
    QCOMPARE(tableHeaderStyleSheet().size(), 760);
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
