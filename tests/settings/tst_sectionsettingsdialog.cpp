/*
 * Drives the section settings dialog through its own controls and compares what it shows, what it
 * signals and what it writes back. A test builds a SettingsFixture, changes the option record or
 * the controls, and then reads the result. The data runs in a circle: setValues fills the controls
 * from a record and a list of sections, and getValues writes the controls back into that same
 * record and into the list it is given. A changed record therefore shows only after setValues, and
 * a changed control reaches the record only after getValues. Later tests show the dialog and end
 * it in different ways, to see which changes stay.
 */
#include "settingsfixture.h"

#include "celltyping.h"
#include "common/icons/images_rc.h"
#include "dismissdialog.h"
#include "recorddifference.h"
#include "scripteddialogs.h"
#include "sectionfixture.h"
#include "ui/storecommand.h"

#include "base/numtext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QToolTip>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

// Section B's row in the top grid table, which the typing tests type into.
constexpr int TypedRow = 1;

// The dialog over sections A (top grid 250) and B (260), shown on the top grid page,
// with typed written into B's top grid editor and not entered; the editor, or null
// when none opened.
QLineEdit *typeIntoTopGrid(const SettingsFixture &f, const QString &typed)
{
    // The third number in the first list is the top grid, which paperPos()[2] gives back, so B
    // starts at 260.
    f.dialog->setValues(f.options, {testsections::section("A", {1.0, 2.0, 250.0}, {{0.0, 287.5}}),
                                    testsections::section("B", {1.0, 2.0, 260.0}, {{0.0, 291.2}})});
    f.dialog->show();
    // Typing into a cell needs an active window. Without one the result is null, and the callers
    // stop at their check of the editor.
    if (!QTest::qWaitForWindowActive(f.dialog.get()))
        return nullptr;
    // Index 3 is the top grid page, the last of the four tabs; the table has to be on the visible
    // page before a cell in it can be edited.
    f.child<QTabWidget>("tab_widget")->setCurrentIndex(3);
    return celltyping::typeWithoutEnter(*f.dialog->gridTable(), TypedRow, SetTopElevGridWidget::TopGridColumn, typed);
}

// Section B's top grid as the dialog writes it into the sections.
double collectedTopGrid(SectionSettingsDialog &dialog)
{
    // Both sections start with a top grid of 0, so a result such as 260 or 130.5 can only have
    // come from the dialog.
    CrossSectionList collected = {testsections::section("A", {1.0, 2.0, 0.0}, {{0.0, 287.5}}),
                                  testsections::section("B", {1.0, 2.0, 0.0}, {{0.0, 291.2}})};
    dialog.getValues(collected);
    return collected[TypedRow]->paperPos()[2];
}

} // namespace

// The frame, the first three tabs and what the dialog reports.
class TestSectionSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so the icons are registered before a
    // dialog is built.
    void initTestCase() { registerQuilletIcons(); }

    void frameByRatio_data();
    void frameByRatio();
    void frameLooksTheSameAtEveryRatio();
    void initVariablesSetsTheDefaultsAndReports();

    void fillAndReadBack_data();
    void fillAndReadBack();
    void fillWritesThreeForTheBinaryBlankDecimals();
    void intervalEditFollowsItsCheckBox();
    void datumTextsFollowTheirChoice();
    void getValuesReturnsTheHeldRecordAndTheGivenList();

    void setValuesReportsEachChangedControl_data();
    void setValuesReportsEachChangedControl();
    void userChangesReport_data();
    void userChangesReport();
    void returnInAScaleStoresTheTextOnce();
    void exaggerationFollowsTheScales();
    void exaggerationOnShow_data();
    void exaggerationOnShow();
    void scaleValidatorsAreLocaleFree();

    void okRefusesABadScaleOrInterval_data();
    void okRefusesABadScaleOrInterval();
    void getValuesKeepsFieldsWhoseTextIsNoNumber_data();
    void getValuesKeepsFieldsWhoseTextIsNoNumber();
    void dismissalDecidesWhatStays_data();
    void dismissalDecidesWhatStays();
    void eachShowingStartsAfresh();
    void topGridBeingTypedMeetsTheEnd_data();
    void topGridBeingTypedMeetsTheEnd();
    void topGridBeingTypedMeetsATabSwitch_data();
    void topGridBeingTypedMeetsATabSwitch();
};

void TestSectionSettingsDialog::frameByRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<QString>("tabWidth");
    QTest::newRow("1.0") << 1.0 << QSize(650, 400) << 32 << "width: 160px";
    QTest::newRow("2.0") << 2.0 << QSize(1300, 800) << 48 << "width: 220px";
    QTest::newRow("3.0") << 3.0 << QSize(1950, 1200) << 64 << "width: 340px";
    // At 3.5 neither an icon nor a style sheet is expected. The 0 and the empty text stand for
    // "none" and are treated apart in the test.
    QTest::newRow("3.5") << 3.5 << QSize(2275, 1400) << 0 << "";
    // A ratio between the whole steps: 650 * 1.37 is 890.5 and the expected width is 890, while
    // 400 * 1.37 gives 548. Icon and tab width are those of the 2.0 row.
    QTest::newRow("1.37") << 1.37 << QSize(890, 548) << 48 << "width: 220px";
}

void TestSectionSettingsDialog::frameByRatio()
{
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    QFETCH(int, iconSize);
    QFETCH(QString, tabWidth);
    // Built without filling, so what is measured here comes from the constructor alone.
    SettingsFixture f(ratio, false);
    QCOMPARE(f.dialog->size(), size);
    const QList<QSize> icons = f.dialog->windowIcon().availableSizes();
    // Without an icon the list of sizes is empty, and first() must not be called on an empty list;
    // 0 takes its place.
    QCOMPARE(icons.isEmpty() ? 0 : icons.first().width(), iconSize);
    const QString sheet = f.child<QTabWidget>("tab_widget")->styleSheet();
    // An empty width needs a comparison of its own, because contains() with an empty text is true
    // for every style sheet and would prove nothing.
    if (tabWidth.isEmpty())
        QCOMPARE(sheet, QString());
    else
        QVERIFY2(sheet.contains(tabWidth) && sheet.contains(QLatin1String("QTabBar::tab:selected { font: bold; }")),
                 qPrintable(sheet));
    // The expected width goes through scaledPixels as well, so this line holds the button to 240
    // units at whatever rounding that function uses.
    QCOMPARE(f.child<QPushButton>("btnauto")->width(), scaledPixels(240, ratio));
}

void TestSectionSettingsDialog::frameLooksTheSameAtEveryRatio()
{
    // No filling here: the checks further down look at the controls as the constructor leaves
    // them.
    SettingsFixture f(1.0, false);
    SectionSettingsDialog &d = *f.dialog;
    QVERIFY(!d.parent());
    QCOMPARE(d.windowTitle(), QStringLiteral("Section settings"));
    const Qt::WindowFlags hints = d.windowFlags();
    // testFlags asks for both hints at once, while the masked test on the next line fails as soon
    // as one of the unwanted buttons is there.
    QVERIFY(hints.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    QVERIFY(!(hints & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
    QCOMPARE(d.font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(d.font().pointSize(), 8);
    auto *tabs = f.child<QTabWidget>("tab_widget");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    QCOMPARE(captions, (QStringList{"General", "Offset/Elevation format", "Grid datum postfix/prefix",
                                    "Top grid elevation"}));
    auto *buttons = f.child<QDialogButtonBox>("buttons");
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // Before the first fill nothing is chosen and the label waits for a scale.
    for (const char *name : {"radlandsurvey", "radhysurvey", "radCont", "radDotted", "radoselevtype1",
                             "radoselevtype2", "radoselevtype3", "raddontuse", "radprefix", "radpostfix"})
        QCOMPARE(f.state(name), QStringLiteral("off"));
    // An unfilled combo box stands on its first item, "1". The default of 3 decimals arrives with
    // initVariables.
    QCOMPARE(f.state("cmbndelev"), QStringLiteral("1"));
    QCOMPARE(f.exaggeration(), QStringLiteral("***"));
    QCOMPARE(f.edit("edithscale")->text(), QString());

    // Captions and fonts that are easy to get wrong.
    QVERIFY(d.findChildren<QLabel *>().end()
            != std::find_if(d.findChildren<QLabel *>().begin(), d.findChildren<QLabel *>().end(),
                            [](QLabel *l) { return l->text() == QLatin1String("Horizontal scale (H)  1 : "); }));
    QCOMPARE(f.button("radprefix")->font(), d.font());
    QCOMPARE(f.combo("cmbnddist")->count(), 3);
}

void TestSectionSettingsDialog::initVariablesSetsTheDefaultsAndReports()
{
    SettingsFixture f(1.0, false);
    // The spy has to be attached between construction and initVariables, since it records only
    // what is emitted after it exists.
    QSignalSpy spy(f.dialog.get(), &SectionSettingsDialog::needsaveevent);
    f.dialog->initVariables();
    // How many signals the defaults cause is left open; what counts is that there are some and
    // that each carries 1.
    QVERIFY(spy.count() > 0);
    for (const QList<QVariant> &args : spy)
        QCOMPARE(args.at(0).toInt(), 1);
    // The entry " (disabled)" is an empty line edit: state() gives its text, here nothing,
    // followed by the suffix.
    const QList<std::pair<const char *, QString>> expected = {
        {"radlandsurvey", "on"}, {"radDotted", "on"}, {"cmbndelev", "3"}, {"cmbnddist", "3"},
        {"edithscale", "1000"}, {"editvscale", "100"}, {"radoselevtype2", "on"}, {"raddontuse", "on"},
        {"editprefix", " (disabled)"}, {"editpostfix", " (disabled)"}, {"chkuseint", "off"}, {"chkints", "off"}};
    for (const auto &[name, state] : expected)
        QCOMPARE(f.state(name), state);
    // Horizontal over vertical scale, 1000 / 100, with two decimals.
    QCOMPARE(f.exaggeration(), QStringLiteral("10.00"));
}

// One field at a time over the start values: what the controls show, and what the
// read-back stores (as the record shows it: "-1" whole, "2500.0" real).
void TestSectionSettingsDialog::fillAndReadBack_data()
{
    // A row names the record field, the value put into it, the control to look at, the state that
    // control must show, and the text of the field after the read-back. The last column often
    // differs from the value put in, because the dialog writes its own code for a choice and not
    // the one it was given.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    const QVariant none;
    auto row = [](const char *tag, const char *field, const QVariant &value, const char *control, const char *shown,
                  const char *stored) {
        QTest::newRow(tag) << QString::fromLatin1(field) << value << QString::fromLatin1(control)
                           << QString::fromLatin1(shown) << QString::fromLatin1(stored);
    };
    row("land", "SurveyType", 0, "radlandsurvey", "on", "0");
    // Everything but 0 in these rows selects the hydrographic button, a missing value included,
    // and the read-back turns it into -1. A record holding 1 thus comes back changed.
    row("hydro -1", "SurveyType", -1, "radhysurvey", "on", "-1");
    row("hydro 1", "SurveyType", 1, "radhysurvey", "on", "-1");
    row("survey no value", "SurveyType", none, "radhysurvey", "on", "-1");
    row("continuous", "GridLineType", 0, "radCont", "on", "0");
    // Here the code 2 selects the dotted line and is read back as 1, not as -1 like the survey
    // type.
    row("dotted 2", "GridLineType", 2, "radDotted", "on", "1");
    row("elev decimals 8224", "NumDecimalElev", 8224, "cmbndelev", "3", "3");
    row("elev decimals 1", "NumDecimalElev", 1, "cmbndelev", "1", "1");
    // The box offers three choices, so 0, 4 or a missing value leaves it without a current item.
    // It then shows an empty text, which reads back as 0.
    row("elev decimals 0", "NumDecimalElev", 0, "cmbndelev", "", "0");
    row("dist decimals 2", "NumDecimalDist", 2, "cmbnddist", "2", "2");
    // A real number with a whole value selects the same item as the integer, and is stored as an
    // integer afterwards.
    row("dist decimals 2.0", "NumDecimalDist", 2.0, "cmbnddist", "2", "2");
    row("dist decimals 4", "NumDecimalDist", 4, "cmbnddist", "", "0");
    row("dist decimals no value", "NumDecimalDist", none, "cmbnddist", "", "0");
    row("interval off", "UseIntervalText", 0, "chkuseint", "off", "0");
    row("interval 1", "UseIntervalText", 1, "chkuseint", "on", "-1");
    row("interval no value", "UseIntervalText", none, "chkuseint", "on", "-1");
    row("crossings -1", "CalcInt", -1, "chkints", "on", "-1");
    // This box is stricter than the interval box above: 1 and a missing value leave it off, where
    // UseIntervalText turns its box on for both. Sharing one conversion between the two would
    // break one of these groups.
    row("crossings 1", "CalcInt", 1, "chkints", "off", "0");
    row("crossings no value", "CalcInt", none, "chkints", "off", "0");
    row("cut -1", "CalcPlotAreaCut", -1, "chkcutarea", "on", "-1");
    row("fill -1", "CalcPlotAreaFill", -1, "chkfillarea", "on", "-1");
    row("trim 0", "TrimTypical", 0, "chktrim", "off", "0");
    row("trim -1", "TrimTypical", -1, "chktrim", "on", "-1");
    row("hoz scale real", "HozScale", 2500.0, "edithscale", "2500.0", "2500.0");
    // The edit shows the number as the record holds it, so 500 has no decimal point, but the
    // read-back always stores a real: "500" becomes 500.0.
    row("hoz scale whole", "HozScale", 500, "edithscale", "500", "500.0");
    row("vert scale", "VertScale", 50.5, "editvscale", "50.5", "50.5");
    row("type 1", "UseOffsetElevFormat", 0, "radoselevtype1", "on", "0");
    row("type 2", "UseOffsetElevFormat", 1, "radoselevtype2", "on", "1");
    row("type 3", "UseOffsetElevFormat", 2, "radoselevtype3", "on", "2");
    // Out of range: the Type chosen before (type 2 after the defaults) stays.
    row("type code 3", "UseOffsetElevFormat", 3, "radoselevtype2", "on", "1");
    row("type code -1", "UseOffsetElevFormat", -1, "radoselevtype2", "on", "1");
    row("don't use", "UsePostPrefix", 0, "raddontuse", "on", "0");
    row("prefix", "UsePostPrefix", 1, "radprefix", "on", "1");
    row("postfix", "UsePostPrefix", 2, "radpostfix", "on", "2");
    row("datum code 3", "UsePostPrefix", 3, "raddontuse", "on", "0");
}

void TestSectionSettingsDialog::fillAndReadBack()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    SettingsFixture f;
    // The start values differ from every row's value but the out-of-range ones.
    f.options.setValue(QStringLiteral("UseOffsetElevFormat"), 1);
    // The first fill sets a known state, with type 2 chosen. The rows with type codes 3 and -1
    // depend on it, because they expect that choice to survive the second fill.
    f.dialog->setValues(f.options, {});
    f.options.setValue(field, value);
    f.dialog->setValues(f.options, {});
    // The suffix is cut off because a row says only what a control shows, not whether it can be
    // used at that moment.
    QCOMPARE(f.state(control.toLatin1().constData()).remove(QStringLiteral(" (disabled)")), shown);
    CrossSectionList none;
    // The returned opts refers to the record the dialog was filled from, so these are the values
    // just written into f.options.
    const RecordType &values = f.dialog->getValues(none).opts;
    // The text form keeps whole and real numbers apart: "-1" against "2500.0". A plain comparison
    // of numbers would let a changed type pass.
    QCOMPARE(numtext::str(values.value(field)), stored);
}

void TestSectionSettingsDialog::fillWritesThreeForTheBinaryBlankDecimals()
{
    SettingsFixture f;
    f.options.setValue(QStringLiteral("NumDecimalElev"), 8224);
    f.options.setValue(QStringLiteral("NumDecimalDist"), 2);
    f.dialog->setValues(f.options, {});
    // No getValues has run yet: it is setValues itself that replaces 8224 by 3 in the record it is
    // given. A normal value such as the 2 in the other field is left as it is.
    QCOMPARE(f.options.integer(QStringLiteral("NumDecimalElev")), 3);
    QCOMPARE(f.options.integer(QStringLiteral("NumDecimalDist")), 2);
    QCOMPARE(f.state("cmbndelev"), QStringLiteral("3"));
    QCOMPARE(f.state("cmbnddist"), QStringLiteral("2"));
}

void TestSectionSettingsDialog::intervalEditFollowsItsCheckBox()
{
    SettingsFixture f;
    // A text that is not in the record, so that the checks below can tell whether the fill touched
    // the edit.
    f.edit("editintdist")->setText(QStringLiteral("7"));
    f.options.setValue(QStringLiteral("UseIntervalText"), 0);
    f.options.setValue(QStringLiteral("IntervalDist"), 5.0);
    f.dialog->setValues(f.options, {});
    // With the box off the fill leaves the edit alone: it shows 7 and not the 5.0 of the record.
    QCOMPARE(f.state("editintdist"), QStringLiteral("7 (disabled)"));
    CrossSectionList none;
    f.dialog->getValues(none);
    // The read-back is just as restrained: while the box is off, the 7 in the edit does not
    // replace the stored 5.0.
    QCOMPARE(numtext::str(f.options.value(QStringLiteral("IntervalDist"))), QStringLiteral("5.0"));
    QCOMPARE(f.options.integer(QStringLiteral("UseIntervalText")), 0);

    f.options.setValue(QStringLiteral("UseIntervalText"), -1);
    f.options.setValue(QStringLiteral("IntervalDist"), 2.5);
    f.dialog->setValues(f.options, {});
    QCOMPARE(f.state("chkuseint"), QStringLiteral("on"));
    QCOMPARE(f.state("editintdist"), QStringLiteral("2.5"));

    // A whole number shows without a decimal point and reads back as a real.
    f.options.setValue(QStringLiteral("IntervalDist"), 1);
    f.dialog->setValues(f.options, {});
    QCOMPARE(f.state("editintdist"), QStringLiteral("1"));
    f.dialog->getValues(none);
    QCOMPARE(numtext::str(f.options.value(QStringLiteral("IntervalDist"))), QStringLiteral("1.0"));

    // The dialog must be visible for the clicks that follow. They switch the edit off and on
    // again, and its text has to outlive both.
    f.dialog->show();
    f.click("chkuseint");
    QCOMPARE(f.state("editintdist"), QStringLiteral("1 (disabled)"));
    f.click("chkuseint");
    QCOMPARE(f.state("editintdist"), QStringLiteral("1"));
}

void TestSectionSettingsDialog::datumTextsFollowTheirChoice()
{
    SettingsFixture f;
    f.dialog->show();
    // Placed before the fill to show that only the text of the chosen side is loaded. With the
    // prefix chosen, "MSL" from the record never reaches the postfix edit, which keeps "old".
    f.edit("editpostfix")->setText(QStringLiteral("old"));
    f.options.setValue(QStringLiteral("UsePostPrefix"), 1);
    f.options.setValue(QStringLiteral("PrefixText"), QStringLiteral(" DATUM "));
    f.options.setValue(QStringLiteral("PostfixText"), QStringLiteral("MSL"));
    f.dialog->setValues(f.options, {});
    // The blanks around the text are kept on the way in, and the read-back below keeps them too.
    QCOMPARE(f.state("editprefix"), QStringLiteral(" DATUM "));
    QCOMPARE(f.state("editpostfix"), QStringLiteral("old (disabled)"));

    // The postfix chosen by hand takes the text its field held before.
    f.click("radpostfix");
    QCOMPARE(f.state("editprefix"), QStringLiteral(" DATUM  (disabled)"));
    QCOMPARE(f.state("editpostfix"), QStringLiteral("old"));
    CrossSectionList none;
    f.dialog->getValues(none);
    QCOMPARE(f.options.integer(QStringLiteral("UsePostPrefix")), 2);
    // The read-back stores the text of the chosen side, so "old" replaces "MSL" in the record,
    // while the prefix keeps the value it had.
    QCOMPARE(f.options.text(QStringLiteral("PostfixText")), QStringLiteral("old"));
    QCOMPARE(f.options.text(QStringLiteral("PrefixText")), QStringLiteral(" DATUM "));

    // "Don't use" disables both and stores neither text; an empty prefix is stored.
    f.click("raddontuse");
    QCOMPARE(f.state("editprefix"), QStringLiteral(" DATUM  (disabled)"));
    QCOMPARE(f.state("editpostfix"), QStringLiteral("old (disabled)"));
    // Changes the record behind the dialog's back. If the read-back stored the postfix in spite of
    // "don't use", the "old" in the edit would overwrite this.
    f.options.setValue(QStringLiteral("PostfixText"), QStringLiteral("kept"));
    f.dialog->getValues(none);
    QCOMPARE(f.options.integer(QStringLiteral("UsePostPrefix")), 0);
    QCOMPARE(f.options.text(QStringLiteral("PostfixText")), QStringLiteral("kept"));
    f.click("radprefix");
    // An empty text of the chosen side is a value like any other: it replaces " DATUM " and is not
    // taken for "nothing entered".
    f.edit("editprefix")->clear();
    f.dialog->getValues(none);
    QCOMPARE(f.options.text(QStringLiteral("PrefixText")), QString());
}

void TestSectionSettingsDialog::getValuesReturnsTheHeldRecordAndTheGivenList()
{
    SettingsFixture f;
    RecordTable other;
    fillDefaultSectionOptions(other.QuilletSectionOptionsRec);
    // A second fill from another record makes the dialog hold that one. From here on a read-back
    // writes there and no longer into f.options.
    f.dialog->setValues(other.QuilletSectionOptionsRec, {});
    CrossSectionList sections;
    const SectionSettingsValues values = f.dialog->getValues(sections);
    // Addresses are compared, not contents: the caller gets references to the held record and to
    // its own list, so whatever it does with them acts on the originals.
    QCOMPARE(&values.opts, &other.QuilletSectionOptionsRec);
    QCOMPARE(&values.sections, &sections);
    QCOMPARE(&f.dialog->sectops(), &other.QuilletSectionOptionsRec);
}

void TestSectionSettingsDialog::setValuesReportsEachChangedControl_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<int>("emitted");
    QTest::newRow("nothing differs") << QVariantMap{} << 0;
    // Texts do not report during a fill. The prefix and the interval are not even shown, since
    // their choices are off at the start.
    QTest::newRow("texts only") << QVariantMap{{"HozScale", 2500.0}, {"PrefixText", "X"}, {"IntervalDist", 3.0}}
                                << 0;
    // One signal, although choosing one radio button also unchecks the other.
    QTest::newRow("survey") << QVariantMap{{"SurveyType", -1}} << 1;
    QTest::newRow("decimals") << QVariantMap{{"NumDecimalElev", 1}, {"NumDecimalDist", 2}} << 2;
    // The interval box counts twice, as does the datum choice in the next row. Other controls that
    // change give one signal each.
    QTest::newRow("interval box") << QVariantMap{{"UseIntervalText", -1}} << 2;
    QTest::newRow("datum choice") << QVariantMap{{"UsePostPrefix", 2}} << 2;
    QTest::newRow("area boxes") << QVariantMap{{"CalcInt", -1}, {"CalcPlotAreaCut", -1}} << 2;
    QTest::newRow("type") << QVariantMap{{"UseOffsetElevFormat", 2}} << 1;
    QTest::newRow("many") << QVariantMap{{"SurveyType", 1}, {"GridLineType", 1}, {"UseIntervalText", 1},
                                         {"UsePostPrefix", 1}, {"TrimTypical", 0}}
                          << 1 + 1 + 2 + 2 + 1;
}

void TestSectionSettingsDialog::setValuesReportsEachChangedControl()
{
    QFETCH(QVariantMap, changes);
    QFETCH(int, emitted);
    SettingsFixture f;
    for (auto it = changes.begin(); it != changes.end(); ++it)
        f.options.setValue(it.key(), it.value());
    // Attached after the fixture has done its own filling, whose signals must not be counted.
    QSignalSpy spy(f.dialog.get(), &SectionSettingsDialog::needsaveevent);
    f.dialog->setValues(f.options, {});
    QCOMPARE(spy.count(), emitted);
    spy.clear();
    // Filling again with the same record changes no control, so nothing is emitted. A signal per
    // assignment instead of per change would fail here.
    f.dialog->setValues(f.options, {});
    QCOMPARE(spy.count(), 0);
}

void TestSectionSettingsDialog::userChangesReport_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("emitted");
    QTest::newRow("survey radio") << "click radhysurvey" << 1;
    // Clicking the button that is already on leaves the choice as it was, so nothing is reported.
    QTest::newRow("checked radio again") << "click radlandsurvey" << 0;
    QTest::newRow("grid radio") << "click radDotted" << 1;
    QTest::newRow("type radio") << "click radoselevtype3" << 1;
    QTest::newRow("interval box") << "click chkuseint" << 2;
    QTest::newRow("area box") << "click chkfillarea" << 1;
    QTest::newRow("datum prefix") << "click radprefix" << 2;
    QTest::newRow("decimals") << "combo cmbnddist" << 1;
    // Two keys and Return give one signal: the finished edit reports, not each key. The prefix and
    // postfix edits in the next rows do not report at all.
    QTest::newRow("interval text") << "type editintdist" << 1;
    QTest::newRow("prefix text") << "type editprefix" << 0;
    QTest::newRow("postfix text") << "type editpostfix" << 0;
}

void TestSectionSettingsDialog::userChangesReport()
{
    QFETCH(QString, action);
    QFETCH(int, emitted);
    SettingsFixture f;
    // Switches the interval box on, so that its edit is enabled and can take the keys of the
    // "interval text" row.
    f.options.setValue(QStringLiteral("UseIntervalText"), -1);
    f.options.setValue(QStringLiteral("UsePostPrefix"), 0);
    f.dialog->setValues(f.options, {});
    f.dialog->show();
    // The datum edits take typing only while their choice is on.
    f.edit("editprefix")->setEnabled(true);
    f.edit("editpostfix")->setEnabled(true);
    // The fill above has switched the box on. It is switched off here, before the spy exists, so
    // the click under test turns it on and only that step is counted.
    if (action.contains(QLatin1String("chkuseint")))
        f.button("chkuseint")->setChecked(false);
    QSignalSpy spy(f.dialog.get(), &SectionSettingsDialog::needsaveevent);
    // The part after the first blank is the control's name: "click radprefix" gives "radprefix".
    const QByteArray name = action.section(' ', 1).toLatin1();
    if (action.startsWith(QLatin1String("click")))
        f.click(name.constData());
    else if (action.startsWith(QLatin1String("combo")))
        f.combo(name.constData())->setCurrentIndex(0);
    else {
        QTest::keyClicks(f.edit(name.constData()), QStringLiteral("12"));
        QTest::keyClick(f.edit(name.constData()), Qt::Key_Return);
    }
    QCOMPARE(spy.count(), emitted);
}

void TestSectionSettingsDialog::returnInAScaleStoresTheTextOnce()
{
    SettingsFixture f;
    QUndoStack *stack = f.dialog->undoStack();
    // The fill may have left commands on the stack, so the checks count from here and not from
    // zero.
    const int before = stack->count();
    QSignalSpy spy(f.dialog.get(), &SectionSettingsDialog::needsaveevent);
    QLineEdit *vscale = f.edit("editvscale");
    // Return is enough: the text was not changed, and still one command is pushed and one signal
    // sent.
    QTest::keyClick(vscale, Qt::Key_Return);
    QCOMPARE(stack->count(), before + 1);
    QCOMPARE(spy.count(), 1);
    const auto *command = dynamic_cast<const StoreCommand *>(stack->command(stack->count() - 1));
    // The cast gives null for any other kind of command, so this must come before the command is
    // used.
    QVERIFY(command);
    QCOMPARE(command->field(), vscale);
    QCOMPARE(command->text(), QStringLiteral("100.0"));

    // Typing into a scale only refreshes the exaggeration; the finished edit reports.
    spy.clear();
    QTest::keyClicks(f.edit("edithscale"), QStringLiteral("5"));
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(f.edit("edithscale"), Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    // One command from each of the two Returns. The key typed in between added none.
    QCOMPARE(stack->count(), before + 2);
}

void TestSectionSettingsDialog::exaggerationFollowsTheScales()
{
    SettingsFixture f;
    QCOMPARE(f.exaggeration(), QStringLiteral("10.00"));
    // Each setText refreshes the label at once, without a finished edit: 500 / 1000 gives 0.50.
    f.edit("edithscale")->setText(QStringLiteral("500"));
    f.edit("editvscale")->setText(QStringLiteral("1000"));
    QCOMPARE(f.exaggeration(), QStringLiteral("0.50"));
    f.edit("editvscale")->clear();
    // Without a vertical scale there is no ratio to show, so the label goes blank instead of
    // keeping an old number.
    QCOMPARE(f.exaggeration(), QString());
    // A zero must be caught before the division; the label goes blank just as it does for an empty
    // text.
    f.options.setValue(QStringLiteral("VertScale"), 0.0);
    f.dialog->setValues(f.options, {});
    QCOMPARE(f.edit("editvscale")->text(), QStringLiteral("0.0"));
    QCOMPARE(f.exaggeration(), QString());
}

void TestSectionSettingsDialog::exaggerationOnShow_data()
{
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("label");
    QTest::newRow("200") << "200" << "12.50";
    // Showing the dialog treats a missing or zero scale differently from editing one: the label
    // keeps its text here, where an edit would blank it.
    QTest::newRow("empty keeps") << "" << "kept";
    QTest::newRow("zero keeps") << "0" << "kept";
}

void TestSectionSettingsDialog::exaggerationOnShow()
{
    QFETCH(QString, vertical);
    QFETCH(QString, label);
    SettingsFixture f;
    QLineEdit *hscale = f.edit("edithscale");
    QLineEdit *vscale = f.edit("editvscale");
    // With their signals blocked, the edits do not refresh the label when their texts are set.
    // What the label shows at the end is then the work of show() alone, 2500 / 200 = 12.50 in the
    // first row.
    const QSignalBlocker hold(hscale), hold2(vscale);
    hscale->setText(QStringLiteral("2500"));
    vscale->setText(vertical);
    f.child<QLabel>("lblexag")->setText(QStringLiteral("kept"));
    f.dialog->show();
    QCOMPARE(f.exaggeration(), label);
}

void TestSectionSettingsDialog::scaleValidatorsAreLocaleFree()
{
    // German uses the comma as its decimal sign. It is the default only while the dialog is built,
    // which is when validators made with the default locale would pick it up.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SettingsFixture f;
    // Done before the first comparison, because a failed one leaves the function at once and the
    // tests after it would run with German numbers.
    QLocale::setDefault(QLocale::c());
    f.dialog->show();
    QLineEdit *hscale = f.edit("edithscale");
    hscale->clear();
    // Keys that do not fit are dropped one by one: the comma, and the second 5 because one decimal
    // is allowed. What stays is 1000.5.
    QTest::keyClicks(hscale, QStringLiteral("1,000.55"));
    QCOMPARE(hscale->text(), QStringLiteral("1000.5"));
    QLineEdit *vscale = f.edit("editvscale");
    vscale->clear();
    QTest::keyClicks(vscale, QStringLiteral("2000"));
    // The vertical scale has a limit of its own below 2000, so this text must not count as
    // acceptable input.
    QVERIFY(!vscale->hasAcceptableInput());
}

void TestSectionSettingsDialog::okRefusesABadScaleOrInterval_data()
{
    QTest::addColumn<QString>("hoz");
    QTest::addColumn<QString>("vert");
    QTest::addColumn<bool>("useInterval");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString h = QStringLiteral("Horizontal scale must be a number greater than 0.");
    const QString v = QStringLiteral("Vertical scale must be a number greater than 0.");
    const QString i = QStringLiteral("Interval distance must be a number greater than 0.");
    // The last two columns name the edit that must get the focus and the warning to expect. Both
    // are empty where OK has to close the dialog.
    QTest::newRow("hoz empty") << "" << "100" << false << "" << "edithscale" << h;
    QTest::newRow("hoz zero") << "0" << "100" << false << "" << "edithscale" << h;
    QTest::newRow("vert zero") << "1000" << "0" << false << "" << "editvscale" << v;
    QTest::newRow("vert negative") << "1000" << "-5" << false << "" << "editvscale" << v;
    // With both scales missing there is one warning, for the horizontal scale, because checking
    // stops at the first bad field.
    QTest::newRow("both: first wins") << "" << "" << false << "" << "edithscale" << h;
    QTest::newRow("interval abc") << "1000" << "100" << true << "abc" << "editintdist" << i;
    // "inf" can be read as a number, so a check for "greater than 0" alone would let it pass.
    QTest::newRow("interval inf") << "1000" << "100" << true << "inf" << "editintdist" << i;
    QTest::newRow("interval 0") << "1000" << "100" << true << "0" << "editintdist" << i;
    // The same bad text as above is no obstacle while the interval box is off.
    QTest::newRow("interval unused") << "1000" << "100" << false << "abc" << "" << "";
    QTest::newRow("interval 2.5") << "1000" << "100" << true << "2.5" << "" << "";
}

void TestSectionSettingsDialog::okRefusesABadScaleOrInterval()
{
    QFETCH(QString, hoz);
    QFETCH(QString, vert);
    QFETCH(bool, useInterval);
    QFETCH(QString, interval);
    QFETCH(QString, field);
    QFETCH(QString, message);
    SettingsFixture f;
    ScriptedDialogs seam;
    f.dialog->show();
    // Starts on the last tab, so that the jump back to the General tab after a refusal can be
    // seen.
    f.child<QTabWidget>("tab_widget")->setCurrentIndex(3);
    f.button("chkuseint")->setChecked(useInterval);
    // setText bypasses the validators, which is how texts that could not be typed get into the
    // edits.
    f.edit("edithscale")->setText(hoz);
    f.edit("editvscale")->setText(vert);
    f.edit("editintdist")->setText(interval);
    const QVariant hozBefore = f.options.value(QStringLiteral("HozScale"));
    // An answer is queued only where a warning is expected. In the other rows the list of boxes
    // has to stay empty.
    if (!message.isEmpty())
        seam.answerBox(QMessageBox::Ok);
    QTest::mouseClick(f.child<QDialogButtonBox>("buttons")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    if (message.isEmpty()) {
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
        QVERIFY(seam.boxes().isEmpty());
        return;
    }
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(seam.boxes().size(), 1);
    const MessageBoxRequest box = seam.boxes().first();
    QCOMPARE(box.kind, MessageKind::Warning);
    QCOMPARE(box.title, QStringLiteral("Section settings"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.parent.data(), static_cast<QWidget *>(f.dialog.get()));
    // The bad field is on the General tab, so the dialog must turn there before the focus means
    // anything to the user.
    QCOMPARE(f.child<QTabWidget>("tab_widget")->currentIndex(), 0);
    // focusWidget() names the child that was given the focus within the dialog, so this holds even
    // when the window is not the active one.
    QCOMPARE(f.dialog->focusWidget(), f.edit(field.toLatin1().constData()));
    // Refusing OK writes nothing.
    QCOMPARE(f.options.value(QStringLiteral("HozScale")), hozBefore);

    // Cancel still closes.
    QTest::mouseClick(f.child<QDialogButtonBox>("buttons")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
}

void TestSectionSettingsDialog::getValuesKeepsFieldsWhoseTextIsNoNumber_data()
{
    QTest::addColumn<QString>("hoz");
    QTest::addColumn<QString>("vert");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("storedHoz");
    QTest::addColumn<QString>("storedVert");
    QTest::addColumn<QString>("storedInterval");
    // The interval stays the whole number 1 from the start values. Had it been written back, it
    // would read "1.0", so the missing decimal shows that the field was not touched.
    QTest::newRow("all bad") << "" << "abc" << "inf" << "1000.0" << "100.0" << "1";
    QTest::newRow("zero and negative") << "0" << "-100" << "-1" << "1000.0" << "100.0" << "1";
    // "nan" and "1e400" look like numbers, but the first is none and the second is too large for a
    // double. Both leave the stored scale alone.
    QTest::newRow("nan") << "nan" << "1e400" << "0.0" << "1000.0" << "100.0" << "1";
    // Blanks around a number do no harm: " 2500 " is stored as 2500.0.
    QTest::newRow("good") << " 2500 " << "1_00" << "0.5" << "2500.0" << "100.0" << "0.5";
}

void TestSectionSettingsDialog::getValuesKeepsFieldsWhoseTextIsNoNumber()
{
    QFETCH(QString, hoz);
    QFETCH(QString, vert);
    QFETCH(QString, interval);
    QFETCH(QString, storedHoz);
    QFETCH(QString, storedVert);
    QFETCH(QString, storedInterval);
    SettingsFixture f;
    // The interval is read only while its box is on. The other box is switched on to have a field
    // whose change shows that reading goes on after a bad text.
    f.button("chkuseint")->setChecked(true);
    f.button("chkints")->setChecked(true);
    f.edit("edithscale")->setText(hoz);
    f.edit("editvscale")->setText(vert);
    f.edit("editintdist")->setText(interval);
    CrossSectionList none;
    f.dialog->getValues(none);
    QCOMPARE(numtext::str(f.options.value(QStringLiteral("HozScale"))), storedHoz);
    QCOMPARE(numtext::str(f.options.value(QStringLiteral("VertScale"))), storedVert);
    QCOMPARE(numtext::str(f.options.value(QStringLiteral("IntervalDist"))), storedInterval);
    // The fields after a bad text are read all the same.
    QCOMPARE(f.options.integer(QStringLiteral("CalcInt")), -1);
    QCOMPARE(f.options.integer(QStringLiteral("UseIntervalText")), -1);
}

namespace {

// The controls a user changes in dismissalDecidesWhatStays, on every tab.
const char *const ChangedControls[] = {"radlandsurvey", "radhysurvey", "cmbndelev", "chkuseint", "editintdist",
                                       "edithscale", "radoselevtype3", "raddontuse", "radprefix", "editprefix"};

QStringList controlStates(const SettingsFixture &f)
{
    QStringList states;
    for (const char *name : ChangedControls)
        states << QLatin1String(name) + u'=' + f.state(name);
    // The label is no button, combo box or line edit, so state() would give nothing for it and its
    // text is added by hand.
    states << QStringLiteral("exaggeration=") + f.exaggeration();
    // Column 3 holds the top grid. With one entry per row, two lists of states differ as soon as a
    // single cell does.
    for (int row = 0; row < f.dialog->gridTable()->rowCount(); ++row)
        states << QStringLiteral("topgrid=") + f.dialog->gridTable()->item(row, 3)->text();
    return states;
}

// Types over a line edit's text without ending the edit: Return would press OK.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// The user changes a control on each tab and the top grid table (by the automatic
// button and by typing in a cell), then ends the dialog. OK keeps it all; every other
// way puts the controls back, so the next read-back gives the values of before.
void TestSectionSettingsDialog::dismissalDecidesWhatStays_data()
{
    dismissdialog::addRows();
}

void TestSectionSettingsDialog::dismissalDecidesWhatStays()
{
    QFETCH(Dismissal, how);
    SettingsFixture f;
    const CrossSectionList loaded = {testsections::section("A", {1.0, 2.0, 250.0}, {{0.0, 287.5}}),
                                     testsections::section("B", {1.0, 2.0, 260.0}, {{0.0, 291.2}})};
    f.dialog->setValues(f.options, loaded);
    CrossSectionList collected = {testsections::section("A", {1.0, 2.0, 0.0}, {{0.0, 287.5}}),
                                  testsections::section("B", {1.0, 2.0, 0.0}, {{0.0, 291.2}})};
    // Reads the untouched controls back once before the record is remembered. The read-back may
    // rewrite values in its own form, such as a whole scale as a real, and without this step the
    // comparison at the end would report such differences as changes.
    f.dialog->getValues(collected);
    const RecordType before = f.options;

    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // Taken after show(), because showing can refresh the exaggeration, and that is no change made
    // by the user.
    const QStringList shown = controlStates(f);
    f.click("radhysurvey");
    f.combo("cmbndelev")->setCurrentIndex(0);
    f.click("chkuseint");
    retype(f.edit("editintdist"), QStringLiteral("5"));
    retype(f.edit("edithscale"), QStringLiteral("2500"));
    auto *tabs = f.child<QTabWidget>("tab_widget");
    // A control can be clicked only while its page is the current one, so each group of changes is
    // preceded by its tab.
    tabs->setCurrentIndex(1);
    f.click("radoselevtype3");
    tabs->setCurrentIndex(2);
    f.click("radprefix");
    retype(f.edit("editprefix"), QStringLiteral("EL."));
    tabs->setCurrentIndex(3);
    ScriptedDialogs seam;
    // The automatic button asks before it fills the table. The Yes has to be queued before the
    // click, since the question is put during it.
    seam.answerBox(QMessageBox::Yes);
    QTest::mouseClick(f.child<QPushButton>("btnauto"), Qt::LeftButton);
    SetTopElevGridWidget &grid = *f.dialog->gridTable();
    grid.setCurrentCell(1, 3);
    grid.editItem(grid.item(1, 3));
    // An open cell editor is a child of the table's viewport, not of the table item.
    QLineEdit *editor = grid.viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("301.5"));
    // Tab enters the number into the cell. The case of a number still being typed is tested
    // separately below.
    QTest::keyClick(editor, Qt::Key_Tab);
    tabs->setCurrentIndex(0);
    // Moves the focus out of the table, so the dismissal starts from a line edit on the General
    // tab with no cell editor open.
    f.edit("edithscale")->setFocus(Qt::TabFocusReason);
    // Guards the test itself: if the steps above had changed nothing, "everything is put back"
    // would hold trivially.
    QVERIFY(controlStates(f) != shown);

    dismissdialog::dismiss(*f.dialog, how);
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->result(), int(how == Dismissal::Ok ? QDialog::Accepted : QDialog::Rejected));
    // Nothing is left in the queue, so the automatic button did ask its question, and the
    // dismissal used up no further answer.
    QCOMPARE(seam.pendingAnswers(), 0);
    // Reads back after the dialog is closed, as a caller would. After OK the new values arrive,
    // otherwise the old ones.
    f.dialog->getValues(collected);
    if (how == Dismissal::Ok) {
        QCOMPARE(f.options.value(QStringLiteral("HozScale")), QVariant(2500.0));
        QCOMPARE(f.options.value(QStringLiteral("SurveyType")), QVariant(qlonglong(-1)));
        QCOMPARE(f.options.value(QStringLiteral("NumDecimalElev")), QVariant(qlonglong(1)));
        QCOMPARE(f.options.value(QStringLiteral("IntervalDist")), QVariant(5.0));
        QCOMPARE(f.options.value(QStringLiteral("UseOffsetElevFormat")), QVariant(qlonglong(2)));
        QCOMPARE(f.options.value(QStringLiteral("PrefixText")), QVariant(QStringLiteral("EL.")));
        // Automatic in a hydrographic survey: the whole metre at or below the lowest value.
        QCOMPARE(collected[0]->paperPos()[2], 287.0);
        // The automatic button had filled this cell too; the number typed afterwards wins.
        QCOMPARE(collected[1]->paperPos()[2], 301.5);
        return;
    }
    QCOMPARE(controlStates(f), shown);
    // An empty text means no difference. The record is compared as a whole, so a field the test
    // never names would show up as well.
    QCOMPARE(recordDifference(f.options, before), QString());
    // A leftover from the automatic button would give 287 here instead of the loaded 250.
    QCOMPARE(collected[0]->paperPos()[2], 250.0);
    QCOMPARE(collected[1]->paperPos()[2], 260.0);
}

// Cancel goes back to the start of its own showing, not to an earlier one.
void TestSectionSettingsDialog::eachShowingStartsAfresh()
{
    SettingsFixture f;
    // The first showing is accepted with 2500, the second is left by Escape with 5000 typed in.
    for (const auto &[scale, how] : {std::pair{QStringLiteral("2500"), Dismissal::Ok},
                                     std::pair{QStringLiteral("5000"), Dismissal::Escape}}) {
        f.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
        retype(f.edit("edithscale"), scale);
        dismissdialog::dismiss(*f.dialog, how);
        QVERIFY(!f.dialog->isVisible());
    }
    // Escape goes back to 2500, which was there when the second showing began, and not to the
    // scale from before the first. The label follows: 2500 / 100 = 25.00.
    QCOMPARE(f.edit("edithscale")->text(), QStringLiteral("2500"));
    QCOMPARE(f.exaggeration(), QStringLiteral("25.00"));
    // A rejection that follows no showing of its own puts nothing back.
    f.edit("edithscale")->setText(QStringLiteral("750"));
    // The dialog is hidden, so there is nothing to put back. If the state saved for the last
    // showing were still in use, 2500 would replace the 750.
    f.dialog->reject();
    QCOMPARE(f.edit("edithscale")->text(), QStringLiteral("750"));
}

void TestSectionSettingsDialog::topGridBeingTypedMeetsTheEnd_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("end");    // "OK", "Enter", "Cancel"
    QTest::addColumn<bool>("closes");
    QTest::addColumn<double>("kept");    // section 2's top grid once the dialog is left
    // The value section B is loaded with. It must come back wherever the typed number is not
    // accepted.
    const double old = 260.0;
    QTest::newRow("a number the cell takes, OK") << "130.5" << "OK" << true << 130.5;
    QTest::newRow("above the limits, OK") << "12345.5" << "OK" << false << old;
    // A sign can be the beginning of a valid number, so the editor lets it be typed, but it cannot
    // be entered as it stands.
    QTest::newRow("a lone sign, OK") << "-" << "OK" << false << old;
    // Return goes to the cell editor here and not to a button. A refused number must neither close
    // the editor nor set off OK.
    QTest::newRow("above the limits, Enter") << "12345.5" << "Enter" << false << old;
    QTest::newRow("a number the cell takes, Cancel") << "130.5" << "Cancel" << true << old;
    QTest::newRow("above the limits, Cancel") << "12345.5" << "Cancel" << true << old;
}

// A number typed into the top grid table and not entered when the dialog is ended: OK
// takes it, or stays open with the editor and the cell's limits when the cell will not
// take it, so the user can correct it or cancel; Cancel drops it without a word.
void TestSectionSettingsDialog::topGridBeingTypedMeetsTheEnd()
{
    QFETCH(QString, typed);
    QFETCH(QString, end);
    QFETCH(bool, closes);
    QFETCH(double, kept);
    SettingsFixture f;
    QLineEdit *editor = typeIntoTopGrid(f, typed);
    QVERIFY(editor);
    SetTopElevGridWidget &grid = *f.dialog->gridTable();
    const int row = TypedRow;
    const int col = SetTopElevGridWidget::TopGridColumn;
    // The cell keeps its text while the editor is open.
    const QString shown = grid.item(row, col)->text();

    auto *buttons = f.child<QDialogButtonBox>("buttons");
    if (end == QLatin1String("Enter"))
        QTest::keyClick(editor, Qt::Key_Return);
    else
        QTest::mouseClick(buttons->button(end == QLatin1String("OK") ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    // Lets anything the key or click has queued run first, so the checks see the final state.
    QCoreApplication::processEvents();

    QCOMPARE(f.dialog->isVisible(), !closes);
    if (!closes) {
        // The editor stays with what was typed, the cell with its old value, and the
        // tip at the editor gives the limits.
        QVERIFY(grid.indexWidget(grid.model()->index(row, col)));
        // The text must be left exactly as typed, so that the user can correct it and need not
        // start again.
        QCOMPARE(editor->text(), typed);
        QCOMPARE(grid.item(row, col)->text(), shown);
        // The typed text comes first, then the reason. For "-" the tip begins with "-" in quotes
        // and "is not a complete number."; for 12345.5 the reason is that it lies outside the
        // limits.
        const QString said = QStringLiteral("\"%1\" %2 It takes a number from -10000 to 10000 with at most 1 decimal; "
                                            "Escape keeps the old value.")
                                 .arg(typed, typed == QLatin1String("-")
                                                 ? QStringLiteral("is not a complete number.")
                                                 : QStringLiteral("is outside the limits of this cell."));
        QCOMPARE(editor->toolTip(), said);
        // A tool tip may come up a little late, so this waits for it instead of looking once.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), said);
        // The user gives up: Cancel leaves the old value, and nothing more is said.
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    }
    // Holds for all rows: no tip may outlast the dialog, and one that was shown may need a moment
    // to vanish.
    QTRY_VERIFY(!QToolTip::isVisible());
    // Pressing OK is not enough to be accepted. In the refused rows the dialog was left by the
    // Cancel above, so the result is Rejected there too.
    QCOMPARE(f.dialog->result(), int(end == QLatin1String("OK") && closes ? QDialog::Accepted : QDialog::Rejected));
    // After an accepted dialog the list holds the row typed into, here {1}. After a rejected one
    // it is empty, even though a number had been typed.
    QCOMPARE(f.dialog->chosenTopGrids(), f.dialog->result() == QDialog::Accepted ? QList<int>{row} : QList<int>());
    QCOMPARE(collectedTopGrid(*f.dialog), kept);
}

void TestSectionSettingsDialog::topGridBeingTypedMeetsATabSwitch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how"); // "click" on the General tab, "wheel" over the tab bar
    QTest::addColumn<bool>("taken");
    QTest::newRow("a number the cell takes, click") << "130.5" << "click" << true;
    QTest::newRow("above the limits, click") << "12345.5" << "click" << false;
    QTest::newRow("a lone sign, click") << "-" << "click" << false;
    // The wheel reaches the tab bar without a click on a tab, so it needs a refusal just as the
    // click does.
    QTest::newRow("above the limits, wheel") << "12345.5" << "wheel" << false;
}

// A number typed into the top grid table and not entered when the user turns to another
// tab: the cell takes it and the tab changes, or the page stays with the editor open and
// the cell's limits said there, while the user can still correct it.
void TestSectionSettingsDialog::topGridBeingTypedMeetsATabSwitch()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(bool, taken);
    SettingsFixture f;
    QLineEdit *editor = typeIntoTopGrid(f, typed);
    QVERIFY(editor);
    auto *tabs = f.child<QTabWidget>("tab_widget");
    SetTopElevGridWidget &grid = *f.dialog->gridTable();
    const int row = TypedRow;
    const int col = SetTopElevGridWidget::TopGridColumn;
    const QString shown = grid.item(row, col)->text();

    QTabBar *bar = tabs->tabBar();
    if (how == QLatin1String("click")) {
        // Tab 0 is the General tab, three places away from the table's page.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    } else {
        // Turning the wheel over the tab bar steps through the tabs.
        const QPoint at = bar->tabRect(3).center();
        // One notch upwards, which asks the tab bar for the tab before the current one, so an
        // unhindered wheel would leave index 2 and not 3.
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
    }
    QCoreApplication::processEvents();

    if (taken) {
        QCOMPARE(tabs->currentIndex(), 0);
        // Turning to another tab has entered the number: the cell already shows 130.5, though the
        // dialog is still open.
        QCOMPARE(grid.item(row, col)->text(), typed);
    } else {
        // The page must not change, because the open editor and its tip would be out of sight on
        // another tab.
        QCOMPARE(tabs->currentIndex(), 3);
        QVERIFY(grid.indexWidget(grid.model()->index(row, col)));
        QCOMPARE(editor->text(), typed);
        QCOMPARE(grid.item(row, col)->text(), shown);
        // Only the ending is compared, as the beginning depends on what was typed.
        QVERIFY2(editor->toolTip().endsWith(QLatin1String(
                     "It takes a number from -10000 to 10000 with at most 1 decimal; Escape keeps the old value.")),
                 qPrintable(editor->toolTip()));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), editor->toolTip());
        // OK meets the same refusal; Cancel leaves the old value.
        auto *buttons = f.child<QDialogButtonBox>("buttons");
        // The refused tab switch must not have dropped the editor or its check, so OK is still
        // held back by the same text.
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(f.dialog->isVisible());
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
    }
    // The accepted rows never end the dialog, yet the read-back gives 130.5, because the tab
    // switch alone has put the number into the table. In the others Cancel leaves 260.
    QCOMPARE(collectedTopGrid(*f.dialog), taken ? 130.5 : 260.0);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestSectionSettingsDialog)
#include "tst_sectionsettingsdialog.moc"
