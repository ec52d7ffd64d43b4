// What a showing of the viewer builds and how the user moves through it: scenes per
// section, paging, zoom kept per section, and the failures a showing survives.
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "scripteddialogs.h"
#include "viewer/sceneplotxs.h"
#include "viewer/sectiontextitem.h"
#include "viewer/sectionviewerdialog.h"
#include "viewer/polylinepathgraphicsitem.h"
#include "viewer/viewplotxs.h"
#include "viewerfixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <limits>
#include <memory>

// Each test creates its ScriptedDialogs before its Shown, so a box raised while showing is
// answered by the script instead of blocking the run, and the script outlives the dialog.
class TestNavigation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerQuilletIcons();
        // Fixes the ratio, so the results do not depend on the screen of the machine running the
        // tests.
        setRatioOverride(1.0);
    }
    void showingBuildsOneFittedScenePerSection();
    void pagingBothWaysAndPastTheEnds();
    void nextStopsAtTheOptionsSectionCount();
    void zoomSteps();
    void zoomAndPanSurvivePaging();
    void reopeningStartsOverAndDeletesOldScenes();
    void intervalPointsOnlyWhenSwitchedOn_data();
    void intervalPointsOnlyWhenSwitchedOn();
    void emptyGroundList();
    void drawingErrorKeepsScenesBuiltSoFar();
    void sectionZeroRendered();

private:
    // A viewer with its project data and the controls the tests use. The project is declared first
    // so that it is destroyed last: the view inside the dialog holds a pointer to the project's
    // options.
    struct Shown
    {
        ViewerFixture project;
        SectionViewerDialog dialog{nullptr, 1.0};
        viewPlotXS *view = nullptr;
        QLineEdit *name = nullptr;
        QPushButton *left = nullptr;
        QPushButton *right = nullptr;

        explicit Shown(int count = 3, int layout = 0) : project(count, layout)
        {
            // Found by object name, so renaming a control in the dialog leaves a null pointer here
            // and the tests that use it break.
            view = dialog.findChild<viewPlotXS *>(QStringLiteral("grview"));
            name = dialog.findChild<QLineEdit *>(QStringLiteral("sectionname"));
            left = dialog.findChild<QPushButton *>(QStringLiteral("leftbtn"));
            right = dialog.findChild<QPushButton *>(QStringLiteral("rightbtn"));
            // Hands over the data without showing anything. Scenes are built on show(), so a test
            // can still change options or sections in between.
            project.feed(dialog);
        }
        // Returns the outcome rather than checking it here, so that the calling test can stop
        // through QVERIFY.
        bool show()
        {
            dialog.show();
            return QTest::qWaitForWindowExposed(&dialog);
        }
        // The argument is the object name of an action in the dialog, and it has to exist.
        void trigger(const char *action) { dialog.findChild<QAction *>(QLatin1String(action))->trigger(); }
        QPoint scroll() const { return {view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()}; }
    };
};

void TestNavigation::showingBuildsOneFittedScenePerSection()
{
    ScriptedDialogs scripted;
    Shown shown;
    QVERIFY(shown.show());
    QCOMPARE(shown.dialog.scenes().size(), 3);
    QCOMPARE(shown.dialog.transforms().size(), 3);
    QCOMPARE(shown.dialog.secno(), 0);
    QCOMPARE(shown.name->text(), QStringLiteral("0+0"));
    QCOMPARE(shown.view->scene(), shown.dialog.scenes()[0]);
    QCOMPARE(shown.view->transform(), shown.dialog.transforms()[0]);
    for (scenePlotXS *scene : shown.dialog.scenes()) {
        // The dialog is the parent of its scenes, so they cannot outlive it.
        QCOMPARE(scene->parent(), &shown.dialog);
        // No spare border: the scene rectangle is exactly what the items cover, which is what the
        // fit then works on.
        QCOMPARE(scene->sceneRect(), scene->itemsBoundingRect());
        QCOMPARE(scene->get_picture_size(), QSizeF(4800, 2400));
    }
    // Fitted whole, aspect kept: the scene fills the viewport along one side.
    const QRectF onView = shown.view->mapFromScene(shown.dialog.scenes()[0]->sceneRect()).boundingRect();
    const QRect viewport = shown.view->viewport()->rect();
    // One pixel of slack on each side allows for rounding when scene coordinates are mapped to
    // whole pixels.
    QVERIFY(viewport.adjusted(-1, -1, 1, 1).contains(onView.toAlignedRect()));
    // fitInView keeps a margin of two pixels on each side.
    QVERIFY(qAbs(onView.width() - viewport.width()) <= 5 || qAbs(onView.height() - viewport.height()) <= 5);
    // The same object and not a copy, so a later change to the options is visible to the view.
    QCOMPARE(shown.view->get_dxfinfo(), &shown.project.options);
    QCOMPARE(shown.view->get_paper_size(), QSizeF(817, 570));
    QVERIFY(scripted.boxes().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestNavigation::pagingBothWaysAndPastTheEnds()
{
    ScriptedDialogs scripted;
    Shown shown;
    QVERIFY(shown.show());
    const QStringList names{"0+0", "0+100 สะพาน", "0+200"};
    // The third click comes at the last section and must change nothing, hence 2 twice; going
    // back, 0 repeats in the same way.
    for (int expected : {1, 2, 2}) {
        QTest::mouseClick(shown.right, Qt::LeftButton);
        QCOMPARE(shown.dialog.secno(), expected);
        QCOMPARE(shown.name->text(), names[expected]);
        QCOMPARE(shown.view->scene(), shown.dialog.scenes()[expected]);
    }
    for (int expected : {1, 0, 0}) {
        QTest::mouseClick(shown.left, Qt::LeftButton);
        QCOMPARE(shown.dialog.secno(), expected);
        QCOMPARE(shown.name->text(), names[expected]);
        QCOMPARE(shown.view->scene(), shown.dialog.scenes()[expected]);
    }
    // The buttons are not disabled at the ends; a click there simply has no effect.
    QVERIFY(shown.left->isEnabled() && shown.right->isEnabled());
}

void TestNavigation::nextStopsAtTheOptionsSectionCount()
{
    ScriptedDialogs scripted;
    Shown shown;
    QVERIFY(shown.show());
    shown.project.options.setValue(QStringLiteral("NumSection"), 2); // read at the click
    // With a count of 2 the first click reaches section 1 and the second is held there, although a
    // third scene exists.
    shown.right->click();
    shown.right->click();
    QCOMPARE(shown.dialog.secno(), 1);
    // A count above the scenes that exist pages no further than the last scene.
    shown.project.options.setValue(QStringLiteral("NumSection"), 9);
    for (int i = 0; i < 5; ++i)
        shown.right->click();
    QCOMPARE(shown.dialog.secno(), 2);
    QCOMPARE(shown.view->scene(), shown.dialog.scenes()[2]);
}

void TestNavigation::zoomSteps()
{
    ScriptedDialogs scripted;
    Shown shown;
    QVERIFY(shown.show());
    const double fitted = shown.dialog.transforms()[0].m11();
    QVERIFY(fitted > 0);
    shown.trigger("zoomInAction");
    // Each step in doubles the scale and each step out halves it, so in, in, out goes from 2 to 4
    // and back to 2 times the fitted scale.
    QCOMPARE(shown.view->transform().m11(), 2 * fitted);
    QCOMPARE(shown.view->dragMode(), QGraphicsView::NoDrag);
    shown.trigger("zoomInAction");
    QCOMPARE(shown.view->transform().m11(), 4 * fitted);
    QCOMPARE(shown.view->transform().m22(), 4 * fitted);
    shown.trigger("zoomOutAction");
    QCOMPARE(shown.view->transform().m11(), 2 * fitted);
    shown.trigger("zoomExAction");
    QVERIFY(qFuzzyCompare(shown.view->transform().m11(), fitted));
    // Zooming never writes the kept transforms; paging does.
    QCOMPARE(shown.dialog.transforms()[0].m11(), fitted);
}

void TestNavigation::zoomAndPanSurvivePaging()
{
    ScriptedDialogs scripted;
    Shown shown;
    QVERIFY(shown.show());
    // Copied before any zooming, because paging away overwrites the kept transform of the section
    // being left.
    const QTransform fitted0 = shown.dialog.transforms()[0];
    const QTransform fitted1 = shown.dialog.transforms()[1];
    shown.trigger("zoomInAction");
    shown.trigger("zoomInAction");
    // Moves the view off the place where zooming left it, so that a section merely centred again
    // would not pass. The position is checked apart from the transform because a view's transform
    // does not include its scroll bars.
    shown.view->horizontalScrollBar()->setValue(shown.view->horizontalScrollBar()->value() + 40);
    shown.view->verticalScrollBar()->setValue(shown.view->verticalScrollBar()->value() + 25);
    const QTransform zoomed = shown.view->transform();
    const QPoint panned = shown.scroll();
    const QPointF centre = shown.view->mapToScene(shown.view->viewport()->rect().center());

    shown.right->click();
    // Section 1 has not been visited, so it appears with its own fitted transform and not with the
    // zoom of section 0.
    QCOMPARE(shown.view->transform(), fitted1);
    // Paging away is what stores the zoom of the section left behind.
    QCOMPARE(shown.dialog.transforms()[0], zoomed);
    shown.left->click();
    QCOMPARE(shown.view->transform(), zoomed);
    QCOMPARE(shown.scroll(), panned);
    const QPointF back = shown.view->mapToScene(shown.view->viewport()->rect().center());
    QVERIFY2(QLineF(centre, back).length() < 1.0, "the section comes back where it was left");
    // Guards the test itself: had the zoom changed nothing, the comparisons above would prove
    // nothing.
    QVERIFY(fitted0 != zoomed);
}

void TestNavigation::reopeningStartsOverAndDeletesOldScenes()
{
    ScriptedDialogs scripted;
    Shown shown;
    QVERIFY(shown.show());
    const double fitted = shown.dialog.transforms()[0].m11();
    shown.trigger("zoomInAction");
    shown.right->click();
    shown.trigger("zoomInAction");
    // A QPointer turns null when its object is deleted, which makes it possible to ask about the
    // old scenes after the rebuild.
    QList<QPointer<scenePlotXS>> old;
    for (scenePlotXS *scene : shown.dialog.scenes())
        old.append(scene);
    shown.dialog.close();
    QVERIFY(old[1]); // kept while the dialog is closed
    QVERIFY(shown.show());
    // The old scenes have to be gone once the dialog is shown again; otherwise every reopening
    // would pile up another set.
    for (const auto &scene : old)
        QVERIFY(scene.isNull());
    QCOMPARE(shown.dialog.scenes().size(), 3);
    QCOMPARE(shown.dialog.secno(), 0);
    QCOMPARE(shown.name->text(), QStringLiteral("0+0"));
    QCOMPARE(shown.view->scene(), shown.dialog.scenes()[0]);
    QVERIFY(qFuzzyCompare(shown.view->transform().m11(), fitted));
    // Sections 0 and 1 were both zoomed before closing, so this also shows that no kept zoom leaks
    // into the new showing.
    for (const QTransform &transform : shown.dialog.transforms())
        QVERIFY(qFuzzyCompare(transform.m11(), fitted));
}

void TestNavigation::intervalPointsOnlyWhenSwitchedOn_data()
{
    QTest::addColumn<int>("useIntervals");
    QTest::addColumn<bool>("drawn");
    // The option is a number: -1 switches the interval points on and 0 switches them off.
    QTest::newRow("-1") << -1 << true;
    QTest::newRow("0") << 0 << false;
}

void TestNavigation::intervalPointsOnlyWhenSwitchedOn()
{
    QFETCH(int, useIntervals);
    QFETCH(bool, drawn);
    ScriptedDialogs scripted;
    Shown shown;
    shown.project.options.setValue(QStringLiteral("UseIntervalText"), useIntervals);
    // Interval points the ground does not have: their texts tell which list was drawn.
    CrossSectionList intervals;
    // One interval section for each of the three ground sections, with the same two points in all
    // of them.
    for (int s = 0; s < 3; ++s)
        intervals.append(std::make_shared<CrossSection>(
            s, QStringLiteral("i"), PaperPosition{40.0, 30.0, 103.0},
            SectionPoints{{-17.777, 100.5, 0.0}, {21.125, 99.25, 0.0}}));
    // Comes after the constructor has fed the dialog and before show(), which does the drawing.
    shown.dialog.set_gintervals(intervals);
    QVERIFY(shown.show());
    QStringList texts;
    for (QGraphicsItem *item : shown.dialog.scenes()[0]->items(Qt::AscendingOrder))
        if (auto *text = dynamic_cast<SectionTextItem *>(item))
            texts.append(text->text());
    // A point's text is its offset and elevation with three decimals, so {-17.777, 100.5} reads
    // "-17.777/100.500".
    QCOMPARE(texts.contains(QStringLiteral("-17.777/100.500")), drawn);
    // The text at -45.000 belongs to the ground points. It must be missing exactly when the
    // interval points are drawn, so the two lists replace each other and are never mixed.
    QCOMPARE(texts.filter(QStringLiteral("-45.000/")).isEmpty(), drawn);
}

void TestNavigation::emptyGroundList()
{
    ScriptedDialogs scripted;
    Shown shown(0);
    QVERIFY(shown.show());
    QVERIFY(shown.dialog.scenes().isEmpty());
    QVERIFY(shown.dialog.transforms().isEmpty());
    QCOMPARE(shown.name->text(), QString());
    QCOMPARE(shown.view->scene(), nullptr);
    // With no scene on view, paging and zooming must all do nothing, so this transform has to come
    // out unchanged at the end.
    const QTransform before = shown.view->transform();
    shown.right->click();
    shown.left->click();
    shown.trigger("zoomInAction");
    shown.trigger("zoomOutAction");
    shown.trigger("zoomExAction");
    QCOMPARE(shown.dialog.secno(), 0);
    QCOMPARE(shown.view->transform(), before);
    QCOMPARE(shown.view->scene(), nullptr);
    QVERIFY(scripted.boxes().isEmpty());
}

void TestNavigation::drawingErrorKeepsScenesBuiltSoFar()
{
    ScriptedDialogs scripted;
    // Queued for the one warning that the failed section raises during show().
    scripted.answerBox(QMessageBox::Ok);
    Shown shown;
    // Changes the section after the dialog was fed. The drawing still meets the NaN, so the dialog
    // works on the same section objects as the fixture.
    shown.project.ground[1]->setSectionPoints(
        {{-10.0, 100.0, 0.0}, {0.0, std::numeric_limits<double>::quiet_NaN(), 0.0}, {10.0, 100.0, 0.0}});
    QVERIFY(shown.show());
    // The wait cursor must be taken down on the failing path as well.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(scripted.boxes().size(), 1);
    const MessageBoxRequest box = scripted.boxes().first();
    QCOMPARE(box.kind, MessageKind::Warning);
    QCOMPARE(box.title, QStringLiteral("Section Viewer"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Cannot draw section 0+100 สะพาน: ")), qPrintable(box.text));
    // Something must follow the prefix, so that the user is told the reason and not only which
    // section failed.
    QVERIFY(box.text.size() > QStringLiteral("Cannot draw section 0+100 สะพาน: ").size());
    // Section 0 was finished before the failure and is kept. Building stops at section 1, so
    // section 2 gets no scene although its data is good.
    QCOMPARE(shown.dialog.scenes().size(), 1);
    QCOMPARE(shown.dialog.transforms().size(), 1);
    QCOMPARE(shown.view->scene(), shown.dialog.scenes()[0]);
    // Paging stays within the scenes that exist; zoom still works on the one on view.
    shown.right->click();
    // The project still counts three sections, but only one scene exists, so the click stays on 0.
    QCOMPARE(shown.dialog.secno(), 0);
    QCOMPARE(shown.view->scene(), shown.dialog.scenes()[0]);
    shown.trigger("zoomInAction");
    // The kept transform is still the fitted one, because the click above did not leave the
    // section; one step in is therefore twice its scale.
    QVERIFY(qFuzzyCompare(shown.view->transform().m11(), 2 * shown.dialog.transforms()[0].m11()));
}

void TestNavigation::sectionZeroRendered()
{
    ScriptedDialogs scripted;
    Shown shown;
    QVERIFY(shown.show());
    scenePlotXS *scene = shown.dialog.scenes()[0];
    // One to one around the middle of the ground line's first segment, on white.
    PolylinePathGraphicsItem *ground = nullptr;
    // Goes through the items from the bottom of the stack up and keeps the last blue line it
    // meets.
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (auto *line = dynamic_cast<PolylinePathGraphicsItem *>(item); line && line->color == QColor(Qt::blue))
            ground = line;
    QVERIFY(ground);
    const QPainterPath path = ground->path();
    // The middle of a straight segment lies on the line whatever its slope, so the centre of the
    // picture must show its colour.
    const QPointF middle = (QPointF(path.elementAt(0)) + QPointF(path.elementAt(1))) / 2;
    // An odd side gives the picture a true centre pixel, 20 of 0 to 40. The source rectangle below
    // is also 41 x 41, so nothing is scaled.
    QImage image(41, 41, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, 41, 41), QRectF(middle - QPointF(20, 20), QSizeF(41, 41)));
    }
    const QColor centre = image.pixelColor(20, 20);
    // Wide limits rather than pure blue, since smoothing at the edge of the line may mix in some
    // of the background.
    QVERIFY2(centre.blue() > 200 && centre.red() < 80 && centre.green() < 80, qPrintable(centre.name()));

    // The pale green background just inside the frame's top-left corner, on the view.
    const QImage onView = shown.view->viewport()->grab().toImage();
    // A little inside the corner, to keep clear of the frame line itself.
    const QPoint inside = shown.view->mapFromScene(scene->sceneRect().topLeft() + QPointF(25, 25));
    const QColor background = onView.pixelColor(inside);
    // The colour (192, 255, 192) laid over white, with white contributing 155 parts of 255: 63 x
    // 155 / 255 is 38 in whole numbers, and 192 + 38 gives 230, so (230, 255, 230) is expected.
    // The margin of 2 below covers rounding in the painting.
    const QColor expected(192 + (255 - 192) * 155 / 255, 255, 192 + (255 - 192) * 155 / 255);
    QVERIFY2(qAbs(background.red() - expected.red()) <= 2 && background.green() == 255 &&
                 qAbs(background.blue() - expected.blue()) <= 2,
             qPrintable(background.name()));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
