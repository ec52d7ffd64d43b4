/*
 * Builds the settings dialog through a fixture and checks the pictures on its tabs, first by size
 * and then by pixel, before saving an image of each tab. The size test works at several pixel
 * ratios and never shows the dialog, while the other two show it and wait for exposure, since they
 * depend on painted content. Each test run makes its own fixture, so no dialog state passes from
 * one to the next. What they share is the icon registration done once at the start.
 */
#include "settingsfixture.h"

#include "base/numtext.h"
#include "common/icons/images_rc.h"
#include "sectionfixture.h"
#include "settings/settopelevgridwidget.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>

// The pictures of the tabs, and a PNG of every tab for a person to look at.
class TestSettingsPictures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the registration is done before any ":"
    // resource path is read.
    void initTestCase() { registerQuilletIcons(); }
    void picturesFitTheirBox_data();
    void picturesFitTheirBox();
    void picturesShownAreTheScaledDrawings();
    void tabsGrabbed_data();
    void tabsGrabbed();
};

void TestSettingsPictures::picturesFitTheirBox_data()
{
    // The column name and type must match the QFETCH in the test. At 1.37 a 250 box comes to
    // 342.5, so this row also covers a box side that is not a whole number.
    QTest::addColumn<double>("ratio");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("2.0") << 2.0;
    QTest::newRow("1.37") << 1.37;
}

void TestSettingsPictures::picturesFitTheirBox()
{
    QFETCH(double, ratio);
    SettingsFixture f(ratio, false);
    const struct {
        const char *page;
        const char *label;
        const char *resource;
        QSize box;
    } pictures[] = {
        {"tab2", "lblimg1", ":oselevtype_a.png", QSize(scaledPixels(250, ratio), scaledPixels(250, ratio))},
        {"tab2", "lblimg2", ":oselevtype_b.png", QSize(scaledPixels(250, ratio), scaledPixels(250, ratio))},
        {"tab2", "lblimg3", ":oselevtype_c.png", QSize(scaledPixels(250, ratio), scaledPixels(250, ratio))},
        {"tab3", "lblimg1", ":prefix_gridelev.png", QSize(scaledPixels(240, ratio), scaledPixels(240, ratio))},
        {"tab3", "lblimg2", ":postfix_gridelev.png", QSize(scaledPixels(240, ratio), scaledPixels(240, ratio))},
        {"tab4", "lblimg", ":topgrid_elev.png", QSize(scaledPixels(306, ratio), scaledPixels(155, ratio))},
    };
    for (const auto &p : pictures) {
        // The search starts from the page because lblimg1 and lblimg2 exist on both tab2 and tab3;
        // a search of the whole dialog could return the wrong one.
        const QLabel *label = f.child(p.page)->findChild<QLabel *>(QLatin1String(p.label));
        QVERIFY2(label, p.label);
        const QSize source = QPixmap(QLatin1String(p.resource)).size();
        // A resource that fails to load has width 0, which would make the expected size below
        // meaningless.
        QVERIFY(source.width() > 0);
        QCOMPARE(label->pixmap().size(), source.scaled(p.box, Qt::KeepAspectRatio));
    }
    // The sizes above are derived from the drawing, so this pins one of them to plain numbers.
    // Height is the limit here: the drawing fills 155 of 155 but only 232 of 306 in width.
    if (ratio == 1.0)
        QCOMPARE(f.child("tab4")->findChild<QLabel *>(QStringLiteral("lblimg"))->pixmap().size(), QSize(232, 155));
}

// The dialog is built with blank pictures of the right size; a label shows its drawing
// once it is painted, smoothly scaled into its box.
void TestSettingsPictures::picturesShownAreTheScaledDrawings()
{
    SettingsFixture f;
    const struct {
        int tab;
        const char *page;
        const char *label;
        const char *resource;
        QSize box;
    } pictures[] = {
        {1, "tab2", "lblimg2", ":oselevtype_b.png", QSize(250, 250)},
        {2, "tab3", "lblimg1", ":prefix_gridelev.png", QSize(240, 240)},
        {3, "tab4", "lblimg", ":topgrid_elev.png", QSize(306, 155)},
    };
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    auto *tabs = f.child<QTabWidget>("tab_widget");
    for (const auto &p : pictures) {
        tabs->setCurrentIndex(p.tab);
        const QLabel *label = f.child(p.page)->findChild<QLabel *>(QLatin1String(p.label));
        // Grabbing renders the current tab and so paints the label; the pixmap read below would
        // otherwise still be the blank one.
        QVERIFY(!f.dialog->grab().isNull());
        const QImage expected = QImage(QLatin1String(p.resource))
                                    .scaled(p.box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // QImage equality also compares the format, so both sides are converted to the same one
        // first.
        QCOMPARE(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
}

void TestSettingsPictures::tabsGrabbed_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("2.0") << 2.0;
}

void TestSettingsPictures::tabsGrabbed()
{
    QFETCH(double, ratio);
    SettingsFixture f(ratio);
    // A realistic sheet: a hydrographic survey with interval labels and a postfix.
    const QList<std::pair<const char *, QVariant>> values = {
        {"SurveyType", -1}, {"NumDecimalElev", 2}, {"UseIntervalText", -1}, {"IntervalDist", 2.5},
        {"HozScale", 500.0}, {"VertScale", 50.0}, {"CalcInt", -1}, {"CalcPlotAreaCut", -1},
        {"UseOffsetElevFormat", 1}, {"UsePostPrefix", 2}, {"PostfixText", QStringLiteral("MSL")}};
    for (const auto &[name, value] : values)
        f.options.setValue(QLatin1String(name), value);
    CrossSectionList ground;
    CrossSectionList typical;
    for (int i = 0; i < 9; ++i) {
        const double top = 287.0 + i * 0.731;
        // Four stations make one whole unit: i = 1 gives "0+250", i = 5 gives "1+250" and i = 8
        // gives "2+000", with the remainder padded to three digits.
        ground << testsections::section(QStringLiteral("%1+%2").arg(i / 4).arg((i % 4) * 250, 3, 10, QLatin1Char('0')),
                                        {20.0 + i * 40, 15.0, i < 5 ? 300.0 : 0.0},
                                        {{-25.0, top - 1.2}, {-3.0, top}, {0.0, top - 2.5}, {18.0, top - 0.4}});
        typical << testsections::section(QStringLiteral("T%1").arg(i), {0.0, 0.0, 0.0},
                                         {{-12.0, 298.5 + i * 0.25}, {12.0, 298.5 + i * 0.25}});
    }
    f.dialog->setGroundValues(ground);
    f.dialog->setValues(f.options, ground);
    f.dialog->setTypicalValues(typical);
    f.edit("editprefix")->setText(QStringLiteral("DATUM"));
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));

    const QString dir = QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/settings");
    QVERIFY(QDir().mkpath(dir));
    auto *tabs = f.child<QTabWidget>("tab_widget");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Lets pending layout and paint events run after the tab change, before geometry is read.
        QApplication::processEvents();
        // Every tab caption shows whole (the tab bar's offset may take the last tab's
        // border pixel).
        const QTabBar *bar = tabs->tabBar();
        // right() is x + width - 1, so in a bar 400 wide a flush last tab ends at 399 and the
        // check tolerates 400.
        QVERIFY(bar->tabRect(tabs->count() - 1).right() <= bar->width());
        const QPixmap shot = f.dialog->grab();
        QVERIFY(!shot.isNull());
        // Tab number and ratio are both in the name, so the two data rows don't overwrite each
        // other's images.
        const QString file = QStringLiteral("%1/sectionsettings_tab%2_ratio%3.png").arg(dir).arg(i + 1).arg(numtext::fixed(ratio, 1));
        QVERIFY2(shot.save(file), qPrintable(file));
    }
}

// The moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSettingsPictures)
#include "tst_settingspictures.moc"
