/*
 * Pins the exact text handed to the system and to Qt: the command that shows the examples folder,
 * the application id, the splash picture's path and the tab style sheet. Qt Test calls the slot
 * ending in _data first, then runs the slot of the same name once per row it added. The tests only
 * compare what the functions return; they start no command themselves.
 */
#include "app/platform.h"
#include "app/sectiontabwidget.h"
#include "app/startup.h"

#include <QTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void examplesCommandLine_data();
    void examplesCommandLine();
    void examplesCommandBySystem();
    void splashAndTabStyleFollowTheRatioSteps_data();
    void splashAndTabStyleFollowTheRatioSteps();
};

void TestPlatform::examplesCommandLine_data()
{
    QTest::addColumn<QString>("appData");
    QTest::addColumn<QString>("line");
    const QString want = QStringLiteral("explorer /select,C:\\Users\\som\\AppData\\Roaming\\Quillet\\examples data");
    QTest::newRow("plain") << "C:\\Users\\som\\AppData\\Roaming" << want;
    // Same result as the plain row: a separator already at the end must not be doubled before
    // "Quillet".
    QTest::newRow("trailing backslash") << "C:\\Users\\som\\AppData\\Roaming\\" << want;
    QTest::newRow("unset") << "" << "";
}

void TestPlatform::examplesCommandLine()
{
    QFETCH(QString, appData);
    QFETCH(QString, line);
    // No command reads as an empty string here, which is what the "unset" row expects.
    QCOMPARE(platform::windowsExamplesCommandLine(appData).value_or(QString()), line);
}

void TestPlatform::examplesCommandBySystem()
{
    const auto windows = platform::examplesFolderCommand(QStringLiteral("Windows"), QStringLiteral("D:\\data"), {});
    // QVERIFY leaves the slot on failure, so the dereferences below always have a value.
    QVERIFY(windows);
    QCOMPARE(windows->program, QStringLiteral("explorer"));
    // One argument despite the space in "examples data"; split there, the list would hold two
    // entries and differ.
    QCOMPARE(windows->arguments, QStringList{QStringLiteral("/select,D:\\data\\Quillet\\examples data")});
    const auto mac = platform::examplesFolderCommand(QStringLiteral("Darwin"), {}, QStringLiteral("/Apps/Q/Resources"));
    QVERIFY(mac);
    QCOMPARE(mac->program, QStringLiteral("open"));
    QCOMPARE(mac->arguments, QStringList{QStringLiteral("/Apps/Q/Resources/examples data")});
    QVERIFY(!platform::examplesFolderCommand(QStringLiteral("Linux"), QStringLiteral("D:\\data"), {}));
    QVERIFY(!platform::examplesFolderCommand(QStringLiteral("Windows"), {}, {}));
    QCOMPARE(platform::appUserModelId(), QStringLiteral("tormundi.brantovel.quillet.5.00"));
}

void TestPlatform::splashAndTabStyleFollowTheRatioSteps_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("splash");
    QTest::addColumn<QString>("tabWidth");
    QTest::newRow("1.0") << 1.0 << ":splash-400x151.png" << "width: 140px";
    QTest::newRow("2.0") << 2.0 << ":splash-600x226.png" << "width: 220px";
    // 2.5 already takes the 3.0 step rather than falling back to 2.0.
    QTest::newRow("2.5") << 2.5 << ":splash-823x310.png" << "width: 360px";
    QTest::newRow("3.0") << 3.0 << ":splash-823x310.png" << "width: 360px";
    // Past 3.0 the two part: the largest splash stays, but the style sheet is empty.
    QTest::newRow("3.5") << 3.5 << ":splash-823x310.png" << "";
}

void TestPlatform::splashAndTabStyleFollowTheRatioSteps()
{
    QFETCH(double, ratio);
    QFETCH(QString, splash);
    QFETCH(QString, tabWidth);
    QCOMPARE(startup::splashPicturePath(ratio), splash);
    const QString sheet = SectionTabWidget::styleSheetForRatio(ratio);
    // Every string contains the empty string, so without this branch the 3.5 row would accept any
    // width.
    if (tabWidth.isEmpty()) {
        QVERIFY(sheet.isEmpty());
    } else {
        QVERIFY(sheet.contains(tabWidth));
        QVERIFY(sheet.contains(QStringLiteral("QTabBar::tab:selected { font: bold; color: green}")));
        QVERIFY(sheet.contains(QStringLiteral("QTabBar {font-size: 9pt; font-family: Tahoma;}")));
    }
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
