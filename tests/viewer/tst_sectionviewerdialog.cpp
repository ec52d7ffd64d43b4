// The viewer window as built: icons and sizes by ratio, toolbar, flags, fonts, tips,
// and pictures of the whole window with real sections.
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "scripteddialogs.h"
#include "viewer/sectionviewerdialog.h"
#include "viewerfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

// Creates SectionViewerDialog at chosen ratios, finds its parts by object name and checks their
// look and behaviour. Some tests inspect the window straight after construction and others show it
// first, which matters because showing it without sections clears the name field. The ratio
// reaches the dialog as a constructor argument, while the global override is set separately and
// put back after each test. The last test feeds in sections before showing the window and writes
// pictures to the test output directory.
class TestSectionViewerDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerQuilletIcons();
        setRatioOverride(1.0);
    }
    // Runs after each test and each data row, even a failed one, so the override set in
    // savesPictures cannot leak into later tests.
    void cleanup() { setRatioOverride(1.0); }
    void iconsByRatio_data();
    void iconsByRatio();
    void sizesAtRatioOneAndAHalf();
    void toolbarOrder();
    void flagsTitleAndIcon();
    void fonts();
    void nameFieldIsReadOnly();
    void statusTipWhileHoveringPrevious();
    void exitClosesAndKeepsPosition();
    void savesPictures_data();
    void savesPictures();
};

namespace {

// Searches the whole tree below the parent. A missing name aborts the run through qFatal, so
// callers can use the result without a null check, but renaming an object in the dialog stops
// every test after it too.
template <typename T>
T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// An icon without any sizes counts as 0, which lets iconsByRatio treat "no icon" as just another
// expected side.
int iconSide(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? 0 : sizes.first().width();
}

} // namespace

// The side does not simply follow the ratio: 1.5 and 2.0 share the 48-pixel icons. 3.0 is the last
// ratio tested that still has icons, as 3.01 already gives none.
void TestSectionViewerDialog::iconsByRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("side");
    QTest::newRow("1.0") << 1.0 << 32;
    QTest::newRow("1.5") << 1.5 << 48;
    QTest::newRow("2.0") << 2.0 << 48;
    QTest::newRow("3.0") << 3.0 << 64;
    QTest::newRow("3.01") << 3.01 << 0;
}

void TestSectionViewerDialog::iconsByRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, side);
    SectionViewerDialog dialog(nullptr, ratio);
    const QStringList texts{"Zoom in", "Zoom out", "Zoom Extent", "Exit"};
    const char *names[] = {"zoomInAction", "zoomOutAction", "zoomExAction", "exitAction"};
    for (int i = 0; i < 4; ++i) {
        auto *action = child<QAction>(dialog, names[i]);
        QCOMPARE(action->text(), texts[i]);
        QCOMPARE(action->toolTip(), texts[i]);
        QCOMPARE(iconSide(action->icon()), side);
        QCOMPARE(action->icon().isNull(), side == 0);
    }
    QCOMPARE(iconSide(child<QPushButton>(dialog, "leftbtn")->icon()), side);
    QCOMPARE(iconSide(child<QPushButton>(dialog, "rightbtn")->icon()), side);
    // The window icon is the 64-pixel one at every ratio.
    QCOMPARE(iconSide(dialog.windowIcon()), 64);
}

// The window is not shown here, so these are the sizes and the position set during construction.
// The window itself scales from 1200 by 600: 1200 * 1.5 = 1800 and 600 * 1.5 = 900.
void TestSectionViewerDialog::sizesAtRatioOneAndAHalf()
{
    SectionViewerDialog dialog(nullptr, 1.5);
    auto *toolbar = child<QToolBar>(dialog, "toolbar");
    QCOMPARE(toolbar->height(), 48);
    QCOMPARE(toolbar->maximumHeight(), 48);
    QCOMPARE(toolbar->iconSize(), QSize(48, 48));
    QCOMPARE(child<QPushButton>(dialog, "leftbtn")->iconSize(), QSize(48, 48));
    QCOMPARE(child<QPushButton>(dialog, "rightbtn")->iconSize(), QSize(48, 48));
    QCOMPARE(child<QStatusBar>(dialog, "statusbar")->maximumHeight(), 30);
    QCOMPARE(dialog.size(), QSize(1800, 900));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Compared with the available area, which leaves out task bars and the like, not with the full
    // screen.
    QCOMPARE(dialog.frameGeometry().center(), available.center());
}

void TestSectionViewerDialog::toolbarOrder()
{
    SectionViewerDialog dialog(nullptr, 1.0);
    auto *toolbar = child<QToolBar>(dialog, "toolbar");
    QStringList order;
    for (QAction *action : toolbar->actions()) {
        QWidget *widget = toolbar->widgetForAction(action);
        // For a plain action the toolbar makes a QToolButton, and the name sits on the action. For
        // an inserted widget the name sits on the widget. leftbtn and rightbtn are QPushButton,
        // which does not inherit QToolButton, so they count as widgets.
        const bool isWidgetAction = widget && widget->objectName() != QString() &&
                                    !widget->inherits("QToolButton");
        order.append(isWidgetAction ? widget->objectName() : action->objectName());
    }
    QCOMPARE(order, (QStringList{"zoomInAction", "zoomOutAction", "zoomExAction", "exitAction", "rightspacer",
                                 "secnumlab", "leftbtn", "sectionname", "rightbtn"}));
    QCOMPARE(child<QLabel>(dialog, "secnumlab")->text(), QStringLiteral(" Section : "));
    // The expanding spacer takes up the free width and so pushes the section label, buttons and
    // name field to the right end.
    QCOMPARE(child<QWidget>(dialog, "rightspacer")->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(!toolbar->isMovable());
    QCOMPARE(toolbar->windowTitle(), QStringLiteral("View"));
}

void TestSectionViewerDialog::flagsTitleAndIcon()
{
    QWidget owner;
    SectionViewerDialog dialog(&owner, 1.0);
    // The dialog is given an owner but does not become its child, so the owner will not delete it
    // and whoever creates the dialog has to.
    QCOMPARE(dialog.parent(), nullptr);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Section Viewer"));
}

void TestSectionViewerDialog::fonts()
{
    SectionViewerDialog dialog(nullptr, 1.0);
    QCOMPARE(dialog.font().family(), QStringLiteral("Noto Serif"));
    QCOMPARE(dialog.font().pointSize(), 9);
    // The package list brings the face itself; a fallback would show another family.
    QCOMPARE(QFontInfo(dialog.font()).family(), QStringLiteral("Noto Serif"));
    for (const char *name : {"secnumlab", "sectionname"}) {
        const QFont font = child<QWidget>(dialog, name)->font();
        QCOMPARE(font.family(), QStringLiteral("Tahoma"));
        QCOMPARE(font.pointSize(), 10);
        QVERIFY(font.bold());
    }
    // The buttons sit in the same toolbar as the Tahoma widgets but keep the dialog's own font.
    QCOMPARE(child<QPushButton>(dialog, "leftbtn")->font().family(), QStringLiteral("Noto Serif"));
}

void TestSectionViewerDialog::nameFieldIsReadOnly()
{
    ScriptedDialogs scripted;
    SectionViewerDialog dialog(nullptr, 1.0);
    auto *name = child<QLineEdit>(dialog, "sectionname");
    // This is the text from construction, so it has to be checked before show() clears it.
    QCOMPARE(name->text(), QStringLiteral("3 + 550"));
    QVERIFY(name->isReadOnly());
    // The alignment value can also carry vertical bits, and the mask keeps them from spoiling the
    // comparison.
    QCOMPARE(name->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Focus is given first so that the typed keys are refused because the field is read-only, not
    // because it lacks focus.
    name->setFocus();
    QTest::keyClicks(name, "12");
    QCOMPARE(name->text(), QString()); // no ground sections: the field is cleared, and stays so
}

// The Thai tips say roughly "move to the previous section" and "section name". Moving on to a
// second widget shows that the message is replaced, not just set once.
void TestSectionViewerDialog::statusTipWhileHoveringPrevious()
{
    ScriptedDialogs scripted;
    SectionViewerDialog dialog(nullptr, 1.0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *status = child<QStatusBar>(dialog, "statusbar");
    QCOMPARE(status->currentMessage(), QString());
    auto *left = child<QPushButton>(dialog, "leftbtn");
    QTest::mouseMove(left, left->rect().center());
    // The tip arrives through the event loop after the mouse move, so the check is repeated until
    // it holds or times out.
    QTRY_COMPARE(status->currentMessage(), QStringLiteral("เลื่อนรูปตัดไปก่อนหน้านี้"));
    auto *name = child<QLineEdit>(dialog, "sectionname");
    QTest::mouseMove(name, name->rect().center());
    QTRY_COMPARE(status->currentMessage(), QStringLiteral("ชื่อรูปตัด"));
}

void TestSectionViewerDialog::exitClosesAndKeepsPosition()
{
    ScriptedDialogs scripted;
    SectionViewerDialog dialog(nullptr, 1.0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The user moves it (on screen: the offscreen platform nudges windows that stick out).
    dialog.resize(600, 400);
    dialog.move(37, 21);
    QApplication::processEvents();
    // The position is read back rather than assumed to be (37, 21), since the platform may adjust
    // it. The test is that showing the window again does not centre it anew.
    const QPoint moved = dialog.pos();
    child<QAction>(dialog, "exitAction")->trigger();
    QVERIFY(!dialog.isVisible());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), moved);
}

// The row names become part of the file names, so they have to differ or one row would overwrite
// the other's pictures.
void TestSectionViewerDialog::savesPictures_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("layout");
    QTest::newRow("1.0") << 1.0 << 0;
    QTest::newRow("2.0") << 2.0 << 2;
}

// The pictures are meant to be looked at: the test checks their size and that they were saved, not
// what they show.
void TestSectionViewerDialog::savesPictures()
{
    QFETCH(double, ratio);
    QFETCH(int, layout);
    // The global override is set to the same ratio the dialog receives, so code that reads the
    // override agrees with the window.
    setRatioOverride(ratio);
    ScriptedDialogs scripted;
    ViewerFixture project(3, layout);
    SectionViewerDialog dialog(nullptr, ratio);
    // Sections go in before show(), because showing the window without them clears the name field.
    project.feed(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    child<QPushButton>(dialog, "rightbtn")->click();
    auto *left = child<QPushButton>(dialog, "leftbtn");
    QTest::mouseMove(left, left->rect().center());
    // Waits for the status tip so that the saved picture includes it.
    QTRY_VERIFY(!child<QStatusBar>(dialog, "statusbar")->currentMessage().isEmpty());
    const QImage picture = dialog.grab().toImage();
    // grab() returns device pixels, so the window size is multiplied by the device pixel ratio
    // before comparing.
    QCOMPARE(picture.size(), dialog.size() * picture.devicePixelRatio());
    QVERIFY(QDir().mkpath(QUILLET_TEST_OUTPUT_DIR));
    const QString path = QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/sectionviewer-ratio-%1.png")
                             .arg(QLatin1String(QTest::currentDataTag()));
    QVERIFY(picture.save(path));

    // Zoomed in on the section, the pointer resting on the cut area under the centre line.
    child<QAction>(dialog, "zoomInAction")->trigger();
    child<QAction>(dialog, "zoomInAction")->trigger();
    auto *view = child<QGraphicsView>(dialog, "grview");
    QTest::mouseMove(view->viewport(), view->viewport()->rect().center());
    const QString zoomed = QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/sectionviewer-ratio-%1-zoomed.png")
                               .arg(QLatin1String(QTest::currentDataTag()));
    QVERIFY(dialog.grab().save(zoomed));
}

QTEST_MAIN(TestSectionViewerDialog)
#include "tst_sectionviewerdialog.moc"
