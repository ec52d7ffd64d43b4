/*
 * Drives a PageSetupDialog through its child widgets and checks the paper that it hands back. A
 * paper goes in as a record through setValues(), the radio buttons and edits then change it, and
 * getValues() writes the current choice into the PaperSizeRec of the RecordTable given to the
 * constructor. Size codes 1 to 4 stand for the fixed sheets A0 to A3 and give whole numbers, while
 * code 5 takes its width and height from the edits. Widgets are found by object name, so renaming
 * one in the dialog breaks these tests. The ratio override is shared by all dialogs, so a test
 * that changes it puts it back to 1.0.
 */
#include "base/numtext.h"
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "layout/pagesetupdialog.h"
#include "model/recordtable.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "dismissdialog.h"
#include "scripteddialogs.h"

namespace {

// A copy of the three fields. getValues() returns a reference to one shared record, so a result
// that must outlast the next call has to be copied out like this.
struct Paper
{
    QVariant size;
    QVariant width;
    QVariant height;
};

Paper paperOf(const RecordType &record)
{
    return {record.value(QStringLiteral("Size")), record.value(QStringLiteral("Width")),
            record.value(QStringLiteral("Height"))};
}

// QVariant keeps the kind that the caller passes, so 420 and 420.0 arrive in the record as an
// integer and a real, which the dialog shows differently.
void setPaper(RecordType &record, const QVariant &size, const QVariant &width, const QVariant &height)
{
    record.setValue(QStringLiteral("Size"), size);
    record.setValue(QStringLiteral("Width"), width);
    record.setValue(QStringLiteral("Height"), height);
}

// Compares values and kinds: 817 (whole) and 817.0 (real) are different results.
#define COMPARE_HELD(actual, expected)                                                          \
    do {                                                                                        \
        const QVariant a_ = (actual);                                                           \
        const QVariant e_ = (expected);                                                         \
        QCOMPARE(a_.typeId() == QMetaType::Double, e_.typeId() == QMetaType::Double);           \
        QCOMPARE(a_.toDouble(), e_.toDouble());                                                 \
    } while (false)

} // namespace

class TestPageSetupDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the tests. Fixing the ratio at 1.0 keeps dialog sizes independent of the screen
    // that the tests run on.
    void initTestCase()
    {
        registerQuilletIcons();
        setRatioOverride(1.0);
    }
    // Drops the override, so the ratio is no longer forced once the tests are over.
    void cleanupTestCase() { setRatioOverride(std::nullopt); }

    void newDialogShowsA1AndGivesIntegers();
    void setValuesChoosesPaperAndKeepsEdits();
    void setValuesShowsNumbersAsHeld_data();
    void setValuesShowsNumbersAsHeld();
    void typedCustomSizeReadsAsReals();
    void editsStandUnderTheirHeadings();
    void getValuesFillsOneSharedRecord();
    void dismissalDecidesThePaper_data();
    void dismissalDecidesThePaper();
    void refusedCustomSizeLeavesRecordAndKeepsDialogOpen_data();
    void refusedCustomSizeLeavesRecordAndKeepsDialogOpen();
    void validCustomSizeAccepts();
    void windowFollowsRatio();
    void pictures();

private:
    // On the indicator: a radio button stretched by its grid cell takes clicks only
    // on its indicator and text.
    static void clickRadio(QRadioButton *button)
    {
        // Six pixels from the left edge at half height falls on the indicator.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Looks a widget up by type and object name at any depth. A missing one ends the whole run
    // through qFatal, so callers can use the result without checking for null.
    template <typename T> static T *child(const QDialog &dialog, const char *name)
    {
        T *widget = dialog.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
};

void TestPageSetupDialog::newDialogShowsA1AndGivesIntegers()
{
    // The table is declared before the dialog here and in the other tests, so it is destroyed
    // after the dialog that was given it.
    RecordTable records;
    QWidget owner;
    PageSetupDialog dialog(&owner, records);
    // An owner is passed in, yet the dialog must not become its child, so the owner's destruction
    // does not delete this stack object.
    QVERIFY(dialog.parent() == nullptr);
    // Title and close button only (Qt adds the system menu that carries the close button).
    QCOMPARE(dialog.windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowSystemMenuHint),
             Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    QVERIFY(dialog.isWindow());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Page Setup"));
    QVERIFY(child<QRadioButton>(dialog, "radA1")->isChecked());
    // Until the custom size is chosen both edits are locked, and they start empty instead of
    // showing the sizes of A1.
    for (const char *name : {"widEdit", "hiEdit"}) {
        QVERIFY(!child<QLineEdit>(dialog, name)->isEnabled());
        QVERIFY(child<QLineEdit>(dialog, name)->text().isEmpty());
    }

    RecordType &paper = dialog.getValues();
    const Paper held = paperOf(paper);
    // A1 is code 2, as the codes count from A0 at 1.
    QCOMPARE(held.size, QVariant(2));
    QCOMPARE(held.width.typeId(), QMetaType::Int);
    QCOMPARE(held.width.toInt(), 817);
    QCOMPARE(held.height.typeId(), QMetaType::Int);
    QCOMPARE(held.height.toInt(), 570);
}

// Works through one dialog in steps, each building on the state that the one before left: custom
// size, fixed sheet, ignored codes, then custom again by hand.
void TestPageSetupDialog::setValuesChoosesPaperAndKeepsEdits()
{
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    auto *widEdit = child<QLineEdit>(dialog, "widEdit");
    auto *hiEdit = child<QLineEdit>(dialog, "hiEdit");
    auto *radUser = child<QRadioButton>(dialog, "radUser");

    RecordType given(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"));
    // Reals are shown with their ".0", and reading the edits back gives reals again.
    setPaper(given, 5, 420.0, 297.0);
    dialog.setValues(given);
    QVERIFY(radUser->isChecked());
    QVERIFY(widEdit->isEnabled() && hiEdit->isEnabled());
    QCOMPARE(widEdit->text(), QStringLiteral("420.0"));
    QCOMPARE(hiEdit->text(), QStringLiteral("297.0"));
    Paper held = paperOf(dialog.getValues());
    COMPARE_HELD(held.size, QVariant(5));
    COMPARE_HELD(held.width, QVariant(420.0));
    COMPARE_HELD(held.height, QVariant(297.0));

    // For a fixed sheet the record's own width and height are ignored: 1.0 x 1.0 goes in and 570 x
    // 396 comes out. The edits keep 420.0 and 297.0 but are locked.
    setPaper(given, 3, 1.0, 1.0);
    dialog.setValues(given);
    QVERIFY(child<QRadioButton>(dialog, "radA2")->isChecked());
    QVERIFY(!widEdit->isEnabled() && !hiEdit->isEnabled());
    QCOMPARE(widEdit->text(), QStringLiteral("420.0"));
    QCOMPARE(hiEdit->text(), QStringLiteral("297.0"));
    held = paperOf(dialog.getValues());
    COMPARE_HELD(held.size, QVariant(3));
    COMPARE_HELD(held.width, QVariant(570));
    COMPARE_HELD(held.height, QVariant(396));

    // Codes outside 1..5 (and a record with no code) change nothing.
    RecordType empty(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"));
    dialog.setValues(empty);
    // The values just outside the range at both ends, plus a negative one. The 100.0 must not
    // reach the edits either.
    for (int code : {0, 6, -1}) {
        setPaper(given, code, 100.0, 100.0);
        dialog.setValues(given);
    }
    QVERIFY(child<QRadioButton>(dialog, "radA2")->isChecked());
    QVERIFY(!widEdit->isEnabled());
    QCOMPARE(widEdit->text(), QStringLiteral("420.0"));

    // Choosing custom by the button instead of setValues() unlocks the edits with their old texts
    // still there.
    radUser->setChecked(true);
    QVERIFY(widEdit->isEnabled() && hiEdit->isEnabled());
    QCOMPARE(hiEdit->text(), QStringLiteral("297.0"));
}

// The text must show the kind as well as the value: integers have no decimal point, and reals show
// the shortest digits that read back as the same number. That is why 0.1 + 0.2 appears as
// 0.30000000000000004 and 12.0 keeps its ".0". The last row also shows that a size code held as
// the real 5.0 is accepted as 5.
void TestPageSetupDialog::setValuesShowsNumbersAsHeld_data()
{
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("height");
    QTest::addColumn<QString>("widthText");
    QTest::addColumn<QString>("heightText");
    QTest::newRow("integers") << QVariant(5) << QVariant(420) << QVariant(297) << "420" << "297";
    QTest::newRow("reals") << QVariant(5) << QVariant(297.5) << QVariant(1e16) << "297.5" << "1e+16";
    QTest::newRow("code as real") << QVariant(5.0) << QVariant(0.1 + 0.2) << QVariant(12.0)
                                  << "0.30000000000000004" << "12.0";
}

void TestPageSetupDialog::setValuesShowsNumbersAsHeld()
{
    QFETCH(QVariant, size);
    QFETCH(QVariant, width);
    QFETCH(QVariant, height);
    QFETCH(QString, widthText);
    QFETCH(QString, heightText);
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    RecordType given(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"));
    setPaper(given, size, width, height);
    dialog.setValues(given);
    QVERIFY(child<QRadioButton>(dialog, "radUser")->isChecked());
    QCOMPARE(child<QLineEdit>(dialog, "widEdit")->text(), widthText);
    QCOMPARE(child<QLineEdit>(dialog, "hiEdit")->text(), heightText);
}

void TestPageSetupDialog::typedCustomSizeReadsAsReals()
{
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // This has to come before the typing, because a locked edit takes no keys.
    clickRadio(child<QRadioButton>(dialog, "radUser"));
    // The spaces around the number are ignored when it is read but stay in the edit. "500" without
    // a decimal point still gives the real 500.0, so a typed size differs in kind from that of a
    // fixed sheet.
    QTest::keyClicks(child<QLineEdit>(dialog, "widEdit"), QStringLiteral(" 500 "));
    QTest::keyClicks(child<QLineEdit>(dialog, "hiEdit"), QStringLiteral("350.5"));
    const Paper held = paperOf(dialog.getValues());
    COMPARE_HELD(held.size, QVariant(5));
    COMPARE_HELD(held.width, QVariant(500.0));
    COMPARE_HELD(held.height, QVariant(350.5));

    // Another sheet disables the edits without clearing them, and they no longer count.
    clickRadio(child<QRadioButton>(dialog, "radA0"));
    QVERIFY(!child<QLineEdit>(dialog, "widEdit")->isEnabled());
    QCOMPARE(child<QLineEdit>(dialog, "widEdit")->text(), QStringLiteral(" 500 "));
    const Paper a0 = paperOf(dialog.getValues());
    COMPARE_HELD(a0.size, QVariant(1));
    COMPARE_HELD(a0.width, QVariant(1165));
    COMPARE_HELD(a0.height, QVariant(817));
}

void TestPageSetupDialog::editsStandUnderTheirHeadings()
{
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    // The cast gives null if the group ever gets another kind of layout, and the check after it
    // stops the test before the positions are read.
    auto *grid = qobject_cast<QGridLayout *>(child<QGroupBox>(dialog, "paperGroup")->layout());
    QVERIFY(grid);
    // Gives an empty string for an empty cell or one holding another kind of widget, so a
    // misplaced heading shows up as a failed comparison and not as a crash.
    auto textAt = [grid](int row, int column) {
        QLayoutItem *item = grid->itemAtPosition(row, column);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    // Height stands on the left in column 2 and width in column 3, the reverse of the record's
    // field order, so the edits are easy to swap by mistake.
    QCOMPARE(textAt(6, 2), QStringLiteral("Height"));
    QCOMPARE(grid->itemAtPosition(7, 2)->widget(), child<QLineEdit>(dialog, "hiEdit"));
    QCOMPARE(textAt(6, 3), QStringLiteral("Width"));
    QCOMPARE(grid->itemAtPosition(7, 3)->widget(), child<QLineEdit>(dialog, "widEdit"));
    QCOMPARE(textAt(1, 2), QStringLiteral(" 841 x 1189 "));
    QCOMPARE(textAt(4, 3), QStringLiteral(" 273 x 396 "));
    QCOMPARE(grid->itemAtPosition(5, 1)->widget(), child<QRadioButton>(dialog, "radUser"));
}

void TestPageSetupDialog::getValuesFillsOneSharedRecord()
{
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    RecordType &first = dialog.getValues();
    // Compares addresses: the result is the table's own record and not a copy.
    QCOMPARE(&first, &records.PaperSizeRec);
    child<QRadioButton>(dialog, "radA3")->setChecked(true);
    RecordType &second = dialog.getValues();
    QCOMPARE(&second, &first);
    // Read through the first reference after the second call, which shows that each call
    // overwrites what earlier callers see. A3 is code 4.
    COMPARE_HELD(first.value(QStringLiteral("Size")), QVariant(4));
    COMPARE_HELD(first.value(QStringLiteral("Width")), QVariant(396));
}

// A document's paper, changed by the user and the dialog ended: OK takes the new
// paper; Cancel, Escape and the close button leave the dialog showing the paper of
// before, so the next collection writes that paper.
void TestPageSetupDialog::dismissalDecidesThePaper_data()
{
    QTest::addColumn<Dismissal>("how");
    QTest::addColumn<bool>("startCustom");
    // Two rows for each way of ending the dialog, one starting from a fixed sheet and one from a
    // custom size, because restoring each of them takes different widgets.
    for (const auto &[name, how] : dismissdialog::ways()) {
        QTest::addRow("A2 to custom, %s", name.constData()) << how << false;
        QTest::addRow("custom to A3, %s", name.constData()) << how << true;
    }
}

// The paper expected afterwards depends on where the dialog began and on whether OK ended it. From
// A2, OK gives 600 x 400 and the other ways give A2 back; from 500 x 300, OK gives A3 and the
// other ways give 500 x 300 back.
void TestPageSetupDialog::dismissalDecidesThePaper()
{
    QFETCH(Dismissal, how);
    QFETCH(bool, startCustom);
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    // Separate from records.PaperSizeRec, so the paper checked at the end can have got there only
    // through the dialog.
    RecordType document(QStringLiteral("Paper"), QStringLiteral("Size Width Height"));
    if (startCustom)
        setPaper(document, 5, 500.0, 300.0);
    else
        setPaper(document, 3, 570, 396);
    dialog.setValues(document);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *width = child<QLineEdit>(dialog, "widEdit");
    auto *height = child<QLineEdit>(dialog, "hiEdit");
    if (startCustom) {
        // Selects the shown "500.0" so that the typed 600 replaces it instead of being added to
        // it. It is typed before A3 is clicked, since that click locks the edits. Cancelling then
        // has to bring back the text as well as the button.
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("600"));
        clickRadio(child<QRadioButton>(dialog, "radA3"));
    } else {
        clickRadio(child<QRadioButton>(dialog, "radUser"));
        QTest::keyClicks(width, QStringLiteral("600"));
        QTest::keyClicks(height, QStringLiteral("400"));
        width->setFocus(Qt::TabFocusReason);
    }
    dismissdialog::dismiss(dialog, how);
    QVERIFY(!dialog.isVisible());
    // The result alone cannot tell a rejected dialog from one still open, as both give 0, which is
    // why visibility is checked before it.
    QCOMPARE(dialog.result(), int(how == Dismissal::Ok ? QDialog::Accepted : QDialog::Rejected));

    const bool kept = how == Dismissal::Ok;
    const Paper held = paperOf(dialog.getValues());
    // Equal flags mean a fixed sheet: false and false is a cancelled change away from A2, true and
    // true is an accepted change to A3. Unequal flags mean a custom size.
    if (startCustom == kept) {
        COMPARE_HELD(held.size, QVariant(kept ? 4 : 3));
        COMPARE_HELD(held.width, QVariant(kept ? 396 : 570));
    } else {
        COMPARE_HELD(held.size, QVariant(5));
        COMPARE_HELD(held.width, QVariant(kept ? 600.0 : 500.0));
        COMPARE_HELD(held.height, QVariant(kept ? 400.0 : 300.0));
    }
    // The edits follow the restored choice: typing only while the custom size is on.
    const bool custom = startCustom != kept;
    QCOMPARE(width->isEnabled(), custom);
    QCOMPARE(height->isEnabled(), custom);
    // After a rejection the edits hold the texts of before: "500.0" from the document, or nothing
    // when it began at A2, even though 600 had been typed.
    if (!kept)
        QCOMPARE(width->text(), startCustom ? QStringLiteral("500.0") : QString());
}

// Each row has at least one side that is not a finite number above zero. In the last row both
// fail: 1e999 is too large for a double, and -0.0 is not above zero.
void TestPageSetupDialog::refusedCustomSizeLeavesRecordAndKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("empty") << "" << "300";
    QTest::newRow("not a number") << "abc" << "300";
    QTest::newRow("zero") << "400" << "0";
    QTest::newRow("negative") << "-5" << "300";
    QTest::newRow("infinite") << "inf" << "300";
    QTest::newRow("not finite") << "400" << "nan";
    QTest::newRow("both bad") << "1e999" << "-0.0";
}

void TestPageSetupDialog::refusedCustomSizeLeavesRecordAndKeepsDialogOpen()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    RecordTable records;
    setPaper(records.PaperSizeRec, 5, 420.0, 297.0);
    PageSetupDialog dialog(nullptr, records);
    dialog.setValues(records.PaperSizeRec);
    child<QLineEdit>(dialog, "widEdit")->setText(width);
    child<QLineEdit>(dialog, "hiEdit")->setText(height);
    // Switching to A1 and collecting puts 2, 817 and 570 into the record. When the custom size is
    // then refused, those values must still be there; a partial write would show as code 5 or a
    // changed side.
    child<QRadioButton>(dialog, "radA1")->setChecked(true);
    dialog.getValues(); // A1 is written whatever the edits hold
    child<QRadioButton>(dialog, "radUser")->setChecked(true);

    // A refused size is not reported here: the same record comes back with its previous contents,
    // so a caller cannot learn of the refusal from the return value.
    RecordType &paper = dialog.getValues();
    QCOMPARE(&paper, &records.PaperSizeRec);
    const Paper held = paperOf(paper);
    COMPARE_HELD(held.size, QVariant(2));
    COMPARE_HELD(held.width, QVariant(817));
    COMPARE_HELD(held.height, QVariant(570));

    ScriptedDialogs scripted;
    // Set up before the click, because the warning appears while the click is still being handled
    // and needs its answer then.
    scripted.answerBox(QMessageBox::Ok);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "btns")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // One warning even when both sides are bad.
    QCOMPARE(scripted.boxes().size(), 1);
    QCOMPARE(scripted.boxes().first().kind, MessageKind::Warning);
    QCOMPARE(scripted.boxes().first().parent.data(), &dialog);
    // This is the check that proves the dialog stayed open, since the result of 0 below is also
    // what a rejected dialog gives.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
}

void TestPageSetupDialog::validCustomSizeAccepts()
{
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    ScriptedDialogs scripted; // any warning would fail the test
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickRadio(child<QRadioButton>(dialog, "radUser"));
    // An underscore between digits is accepted as grouping, so 1_000 reads as 1000.0, and the
    // exponent form 7e2 reads as 700.0.
    QTest::keyClicks(child<QLineEdit>(dialog, "widEdit"), QStringLiteral("1_000"));
    QTest::keyClicks(child<QLineEdit>(dialog, "hiEdit"), QStringLiteral("7e2"));
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "btns")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(scripted.requests().isEmpty());
    // The values can still be collected after the dialog has closed.
    const Paper held = paperOf(dialog.getValues());
    COMPARE_HELD(held.width, QVariant(1000.0));
    COMPARE_HELD(held.height, QVariant(700.0));
}

void TestPageSetupDialog::windowFollowsRatio()
{
    // Set just for the constructor and put back before the first check. A failed check leaves the
    // function at once, and the 1.5 would otherwise carry over into later tests. It also shows
    // that the sizes are fixed at construction.
    setRatioOverride(1.5);
    RecordTable records;
    PageSetupDialog dialog(nullptr, records);
    setRatioOverride(1.0);
#ifdef Q_OS_LINUX
    // At a ratio of 1.0 this would be 600 x 340, and 520 x 320 on the other platforms.
    QCOMPARE(dialog.size(), QSize(900, 510));
#else
    QCOMPARE(dialog.size(), QSize(780, 480));
#endif
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred on the available area, which leaves out panels and task bars, not on the full
    // screen.
    QCOMPARE(dialog.frameGeometry().center(), available.center());
    QCOMPARE(child<QLabel>(dialog, "pictureLab")->pixmap().size(), QSize(300, 212));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
}

// Saves a picture of the dialog at two ratios for viewing by eye. It fails only when the folder,
// the window or the file cannot be made, not when the look changes.
void TestPageSetupDialog::pictures()
{
    const QString dir = QStringLiteral(QUILLET_TEST_OUTPUT_DIR);
    // Creates missing parent folders too, and succeeds if the folder is already there.
    QVERIFY(QDir().mkpath(dir));
    for (double ratio : {1.0, 2.0}) {
        setRatioOverride(ratio);
        RecordTable records;
        PageSetupDialog dialog(nullptr, records);
        // Put back as soon as the dialog is built, for the same reason as in windowFollowsRatio().
        setRatioOverride(1.0);
        RecordType custom(QStringLiteral("PaperSizeRec"), QStringLiteral("Size, Width, Height"));
        setPaper(custom, 5, 1000.0, 707.5);
        dialog.setValues(custom);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The ratio is part of the name, so the second picture does not overwrite the first.
        const QString path = QStringLiteral("%1/pagesetup-%2.png").arg(dir, numtext::repr(ratio));
        QVERIFY(dialog.grab().save(path));
    }
}

QTEST_MAIN(TestPageSetupDialog)
#include "tst_pagesetupdialog.moc"
