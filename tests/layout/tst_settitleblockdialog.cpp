/*
 * Exercises SetTitleBlockDialog through its real widgets: texts are typed or set, buttons clicked,
 * and the result is read from the edits, the undo stack, the needsaveevent signal and the record
 * returned by getValues. A table of field places and a set of Thai sample values feed several of
 * the tests. The record under test lives in a RecordTable rebuilt before each test, and the dialog
 * works on it by reference, so a test can look at the record directly to see what has been written
 * and when. The last test saves pictures of both tabs instead of comparing values.
 */
#include "base/numtext.h"
#include "common/icons/images_rc.h"
#include "dismissdialog.h"
#include "layout/settitleblockdialog.h"
#include "layout/titlecaptiontable.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

namespace {

// The project fields: edit name, record field, label, grid row and column of the label.
struct FieldPlace
{
    const char *edit;
    const char *field;
    const char *label;
    int row;
    int column;
};

// The order of the rows matters: it is the expected Tab order, down the label column 0 and then
// down column 2. A new field has to be inserted where Tab should reach it, not just appended.
const QList<FieldPlace> &fieldPlaces()
{
    static const QList<FieldPlace> places = {
        {"projectnameEdit", "ProjectName", "Job Title : ", 1, 0},
        {"clientnameEdit", "ClientName", "Owner/Client : ", 2, 0},
        {"contractornameEdit", "ContractorName", "Contractor : ", 3, 0},
        {"drawingtitleEdit", "DrawingTitle", "Drawing title : ", 4, 0},
        {"drawingnoEdit", "DrawingNo", "Drawing No. : ", 5, 0},
        {"drawnbyEdit", "DrawnName", "Drawn by : ", 6, 0},
        {"checkedbyEdit", "CheckedName", "Checked by : ", 7, 0},
        {"approvedbyEdit", "ApprovedName", "Approved by : ", 1, 2},
        {"capprovedbyEdit", "ClientApprovedName", "Client Approved by : ", 2, 2},
        {"surveyeddateEdit", "SurveyedDate", "Surveyed date : ", 3, 2},
        {"surveyedbyEdit", "SurveyorName", "Surveyed by : ", 4, 2},
        {"sheetnoEdit", "SheetNo", "Sheet No. : ", 5, 2},
        {"plotteddateEdit", "DrawingDate", "Plotted date : ", 6, 2},
        {"revisionEdit", "Revision", "Revision : ", 7, 2},
    };
    return places;
}

// A project as a Thai irrigation office would fill it in.
void fillProject(RecordType &info)
{
    // Only these fourteen texts are set. LocaleLang, the caption fields and Notes keep what the
    // record already held, so a record of its own needs fillDefaultProjectInformation first.
    const QList<QPair<const char *, QString>> values = {
        {"ProjectName", QStringLiteral("โครงการขุดลอกคลองส่งน้ำสายใหญ่ 5 ขวา")},
        {"ClientName", QStringLiteral("กรมชลประทาน")},
        {"ContractorName", QStringLiteral("บริษัท สยามสำรวจ จำกัด")},
        {"DrawingTitle", QStringLiteral("รูปตัดตามขวาง กม. 12+000 - 12+500")},
        {"DrawingNo", QStringLiteral("XS-05/2566")},
        {"DrawnName", QStringLiteral("นายสมชาย ใจดี")},
        {"CheckedName", QStringLiteral("นางสาวมาลี ศรีสุข")},
        {"ApprovedName", QStringLiteral("นายวิทยา มั่นคง")},
        {"ClientApprovedName", QStringLiteral("ผอ.โครงการชลประทานนครปฐม")},
        {"SurveyedDate", QStringLiteral("15 มี.ค. 2566")},
        {"SurveyorName", QStringLiteral("ทีมสำรวจ 3")},
        {"SheetNo", QStringLiteral("5/12")},
        {"DrawingDate", QStringLiteral("2 เม.ย. 2566")},
        {"Revision", QStringLiteral("B")},
    };
    for (const auto &[field, text] : values)
        info.setValue(QLatin1String(field), text);
}

} // namespace

// Each test builds its own dialog as a local over the record owned by m_records. The dialog keeps
// a reference to that record, so the table must outlive it; replacing the table only in init()
// guarantees this, because the previous test's dialog is gone by then.
class TestSetTitleBlockDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerQuilletIcons(); }
    // Qt Test calls this before every test function and again before every data row, so changes
    // one row makes to the record never reach the next.
    void init()
    {
        m_records = std::make_unique<RecordTable>();
        fillDefaultProjectInformation(m_records->QuilletInformationRec);
    }

    void buildsTopLevelWithFieldsInPlace();
    void iconFollowsRatio_data();
    void iconFollowsRatio();
    void sizedByRatioAndCentred();
    void setValuesMarksChangedOncePerDifferingText();
    void typingMarksChangedAndLeavingStoresOneCommand();
    void storeCommandRestoresItsSnapshot();
    void destroyedWhileEditingStoresNothing();
    void localeLanguageBothWays_data();
    void localeLanguageBothWays();
    void getValuesWritesHeldRecordOnly();
    void defaultRestoresCaptionsOnly();
    void setCaptionsShowsDocumentCaptions();
    void dismissalDecidesTheTitleBlock_data();
    void dismissalDecidesTheTitleBlock();
    void pictures();

private:
    // Finds an edit by its object name and never returns null: a wrong name ends the whole run
    // through qFatal. QVERIFY would not compile here, since it expands to a plain return and this
    // function returns a value.
    QLineEdit *edit(SetTitleBlockDialog &dialog, const char *name)
    {
        auto *widget = dialog.findChild<QLineEdit *>(QLatin1String(name));
        if (!widget)
            qFatal("no edit %s", name);
        return widget;
    }
    // Gives the record itself, not a copy, so tests can compare its address with the one getValues
    // hands back.
    RecordType &projinfo() { return m_records->QuilletInformationRec; }

    std::unique_ptr<RecordTable> m_records;
};

void TestSetTitleBlockDialog::buildsTopLevelWithFieldsInPlace()
{
    QWidget owner;
    fillProject(projinfo());
    SetTitleBlockDialog dialog(&owner, {}, projinfo(), 1.0);
    // An owner is passed in, yet the dialog must not become its child.
    QVERIFY(dialog.parent() == nullptr);
    // The window type bits and the system menu hint are masked off. What remains must be exactly
    // the title and close button hints, so an added minimise or maximise button would fail here.
    QCOMPARE(dialog.windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowSystemMenuHint),
             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Title Block"));
    auto *tabs = dialog.findChild<QTabWidget *>();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Project Information"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Map Title Block"));
    QCOMPARE(tabs->currentIndex(), 0);

    auto *grid = qobject_cast<QGridLayout *>(tabs->widget(0)->layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 10);
    QList<QLineEdit *> editsInOrder;
    for (const FieldPlace &place : fieldPlaces()) {
        auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(place.row, place.column)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), QLatin1String(place.label));
        // The edit sits one column right of its label: the label of approvedbyEdit is at row 1,
        // column 2, and the edit itself at row 1, column 3.
        QCOMPARE(grid->itemAtPosition(place.row, place.column + 1)->widget(), edit(dialog, place.edit));
        QCOMPARE(edit(dialog, place.edit)->text(), projinfo().text(QLatin1String(place.field)));
        QCOMPARE(edit(dialog, place.edit)->font().pointSize(), 9);
        editsInOrder.append(edit(dialog, place.edit));
    }
    // Tab goes down the left column, then down the right one.
    for (qsizetype k = 0; k + 1 < editsInOrder.size(); ++k) {
        // The focus chain also runs through widgets that are not edits, so these are skipped. The
        // chain is circular, so the search ends at the latest on the edit it started from. The
        // pair that crosses columns is checkedbyEdit to approvedbyEdit.
        QWidget *next = editsInOrder[k]->nextInFocusChain();
        while (next && !qobject_cast<QLineEdit *>(next))
            next = next->nextInFocusChain();
        QCOMPARE(next, editsInOrder[k + 1]);
    }
    auto *chklocale = dialog.findChild<QCheckBox *>(QStringLiteral("chklocale"));
    QCOMPARE(chklocale->text(), QStringLiteral("Use custom locale language"));
    QVERIFY(chklocale->isChecked()); // the defaults hold LocaleLang -1
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("defbtn"))->text(), QStringLiteral("Default"));
    QCOMPARE(dialog.captionTable()->getValues().size(), 27);
    QCOMPARE(dialog.captionTable()->getValues().first(), CaptionPair("Client", "เจ้าของโครงการ"));
    QCOMPARE(dialog.captionTable()->font().pointSize(), 10);
    // Filling the edits during construction must not count as an edit to undo.
    QCOMPARE(dialog.undoStack().count(), 0);
}

void TestSetTitleBlockDialog::iconFollowsRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::newRow("1.0") << 1.0 << 32;
    QTest::newRow("2.0") << 2.0 << 48;
    QTest::newRow("3.0") << 3.0 << 64;
    // A ratio without a matching picture is written as 0 pixels, which the test reads as no icon
    // at all.
    QTest::newRow("3.5") << 3.5 << 0;
}

void TestSetTitleBlockDialog::iconFollowsRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, pixels);
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), ratio);
    // Without an icon of its own the dialog shows the application's (none here).
    if (pixels == 0)
        QVERIFY(dialog.windowIcon().isNull());
    else
        QCOMPARE(dialog.windowIcon().availableSizes(), QList<QSize>{QSize(pixels, pixels)});
}

void TestSetTitleBlockDialog::sizedByRatioAndCentred()
{
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.5);
    // 900 by 450 is 1.5 times 600 by 300, and the caption column's 225 is 1.5 times 150.
    QCOMPARE(dialog.size(), QSize(900, 450));
    // The dialog has not been shown, so its size and position must already be set by the
    // constructor.
    QCOMPARE(dialog.frameGeometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());
    QCOMPARE(dialog.captionTable()->columnWidth(1), 225);
}

void TestSetTitleBlockDialog::setValuesMarksChangedOncePerDifferingText()
{
    fillProject(projinfo());
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    QSignalSpy spy(&dialog, &SetTitleBlockDialog::needsaveevent);

    // A separate record with the same field names is used, because changing projinfo() would
    // change the record the dialog itself holds.
    RecordType same(QStringLiteral("ReadInformationXMLRec"), projinfo().fieldNames());
    fillDefaultProjectInformation(same);
    fillProject(same);
    same.setValue(QStringLiteral("LocaleLang"), 0); // a check-box change alone marks nothing
    dialog.setValues(same);
    QCOMPARE(spy.count(), 0);

    RecordType other = same;
    other.setValue(QStringLiteral("ClientName"), QStringLiteral("กรมเจ้าท่า"));
    other.setValue(QStringLiteral("SheetNo"), QStringLiteral("6/12"));
    // Clearing a text counts as a difference as well.
    other.setValue(QStringLiteral("SurveyorName"), QString());
    dialog.setValues(other);
    // ClientName, SheetNo and SurveyorName differ and give one signal each; the other eleven texts
    // are equal and give none.
    QCOMPARE(spy.count(), 3);
    for (const QList<QVariant> &arguments : spy)
        QCOMPARE(arguments.first().toInt(), 1);
    QCOMPARE(edit(dialog, "sheetnoEdit")->text(), QStringLiteral("6/12"));
    // Values loaded by code are not user edits, so nothing is stored for undo.
    QCOMPARE(dialog.undoStack().count(), 0);
}

void TestSetTitleBlockDialog::typingMarksChangedAndLeavingStoresOneCommand()
{
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    dialog.show();
    // Key events and focus changes need an exposed window, so the test waits before touching the
    // edit.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy spy(&dialog, &SetTitleBlockDialog::needsaveevent);
    QLineEdit *job = edit(dialog, "projectnameEdit");
    job->setFocus();
    QTest::keyClicks(job, QStringLiteral("K-5"));
    // One signal per typed character: K, the hyphen and 5.
    QCOMPARE(spy.count(), 3);

    QTest::keyClick(job, Qt::Key_Tab); // leaving the edit finishes its editing
    QCOMPARE(dialog.undoStack().count(), 1);
    QCOMPARE(job->text(), QStringLiteral("K-5"));
    // Storing the command leaves the text as it is, so the count stays at three.
    QCOMPARE(spy.count(), 3);
    QVERIFY(edit(dialog, "clientnameEdit")->hasFocus());
}

void TestSetTitleBlockDialog::storeCommandRestoresItsSnapshot()
{
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    QLineEdit *revision = edit(dialog, "revisionEdit");
    revision->setText(QStringLiteral("A"));
    // setText does not emit editingFinished, so the signal is sent by hand to store a command. The
    // two commands hold the snapshots A and B; the later C is never stored.
    emit revision->editingFinished();
    revision->setText(QStringLiteral("B"));
    emit revision->editingFinished();
    QCOMPARE(dialog.undoStack().count(), 2);
    revision->setText(QStringLiteral("C"));

    QSignalSpy spy(&dialog, &SetTitleBlockDialog::needsaveevent);
    // Undo puts back the snapshot of the command being undone, not the state before it. From C the
    // first undo therefore shows B, and the second shows A.
    dialog.undoStack().undo(); // the newest snapshot
    QCOMPARE(revision->text(), QStringLiteral("B"));
    dialog.undoStack().undo();
    QCOMPARE(revision->text(), QStringLiteral("A"));
    // The redo runs the command whose snapshot is A while A is already shown, so neither the text
    // nor the signal count changes.
    dialog.undoStack().redo();
    QCOMPARE(revision->text(), QStringLiteral("A"));
    QCOMPARE(spy.count(), 2); // C -> B -> A; the redo changed nothing
}

void TestSetTitleBlockDialog::destroyedWhileEditingStoresNothing()
{
    // The focused edit finishes its editing as the window is torn down; the dialog
    // must no longer take the signal (the sanitizer build reports the call).
    auto *dialog = new SetTitleBlockDialog(nullptr, {}, projinfo(), 1.0);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QLineEdit *job = edit(*dialog, "projectnameEdit");
    job->setFocus();
    QTest::keyClicks(job, QStringLiteral("x"));
    QVERIFY(job->hasFocus());
    QSignalSpy finished(job, &QLineEdit::editingFinished);
    delete dialog;
    // The edit is destroyed with the dialog and job must not be used any more, but the spy keeps
    // its own count. The 1 proves that the signal really was sent during teardown, without which
    // the test would show nothing.
    QCOMPARE(finished.count(), 1);
}

void TestSetTitleBlockDialog::localeLanguageBothWays_data()
{
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<bool>("checked");
    QTest::newRow("-1") << QVariant(-1) << true;
    // A real number equal to -1 ticks the box like the integer does, while the text "-1" and a
    // missing value leave it clear.
    QTest::newRow("-1 as a real") << QVariant(-1.0) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("1") << QVariant(1) << false;
    QTest::newRow("text -1") << QVariant(QStringLiteral("-1")) << false;
    QTest::newRow("no value") << QVariant() << false;
}

void TestSetTitleBlockDialog::localeLanguageBothWays()
{
    QFETCH(QVariant, given);
    QFETCH(bool, checked);
    projinfo().setValue(QStringLiteral("LocaleLang"), 0);
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    auto *chklocale = dialog.findChild<QCheckBox *>(QStringLiteral("chklocale"));
    // The box starts in the opposite state, so the check passes only if setValues really sets it.
    chklocale->setChecked(!checked);
    RecordType info = projinfo();
    info.setValue(QStringLiteral("LocaleLang"), given);
    dialog.setValues(info);
    QCOMPARE(chklocale->isChecked(), checked);

    // Clicking changes the record only at the next getValues, as an integer.
    QTest::mouseClick(chklocale, Qt::LeftButton, {}, QPoint(6, chklocale->height() / 2));
    // The held record still has the 0 from the start of the test: neither setValues nor the click
    // has written to it.
    QCOMPARE(projinfo().value(QStringLiteral("LocaleLang")), QVariant(0));
    const QVariant written = dialog.getValues().projinfo.value(QStringLiteral("LocaleLang"));
    QCOMPARE(written.typeId(), QMetaType::Int);
    // The click inverted the box. A row that began ticked is now clear and gives 0; one that began
    // clear is now ticked and gives -1.
    QCOMPARE(written.toInt(), checked ? 0 : -1);
}

void TestSetTitleBlockDialog::getValuesWritesHeldRecordOnly()
{
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    RecordType given(QStringLiteral("ReadInformationXMLRec"), projinfo().fieldNames());
    fillDefaultProjectInformation(given);
    fillProject(given);
    dialog.setValues(given);
    // The spaces around the number must come back untrimmed.
    edit(dialog, "drawingnoEdit")->setText(QStringLiteral("  XS-05  "));
    edit(dialog, "revisionEdit")->clear();
    // Set directly in the held record after the dialog was filled. It survives getValues because
    // the dialog has no edit for it and must leave it alone.
    projinfo().setValue(QStringLiteral("Notes"), QStringLiteral("kept"));

    const SetTitleBlockDialog::Values values = dialog.getValues();
    // Values refers to the held record instead of copying it, so the addresses match. A later
    // getValues therefore also changes what an earlier result shows.
    QCOMPARE(&values.projinfo, &projinfo());
    QCOMPARE(projinfo().text(QStringLiteral("DrawingNo")), QStringLiteral("  XS-05  "));
    QCOMPARE(projinfo().text(QStringLiteral("Revision")), QString());
    QCOMPARE(projinfo().text(QStringLiteral("ClientName")), QStringLiteral("กรมชลประทาน"));
    QCOMPARE(projinfo().text(QStringLiteral("Notes")), QStringLiteral("kept"));
    QCOMPARE(projinfo().integer(QStringLiteral("NumMapText")), 27);
    QCOMPARE(projinfo().text(QStringLiteral("MapEngTexts")), kDefaultMapEngTexts);
    // The record passed to setValues is only read; its drawing number stays as it was.
    QCOMPARE(given.text(QStringLiteral("DrawingNo")), QStringLiteral("XS-05/2566"));
    QCOMPARE(values.maptexts.size(), 27);
    QCOMPARE(values.mapdct.size(), 27);
    QCOMPARE(&dialog.getValues().projinfo, &projinfo());
}

void TestSetTitleBlockDialog::defaultRestoresCaptionsOnly()
{
    fillProject(projinfo());
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    const CaptionPairs defaults = dialog.captionTable()->getValues();
    edit(dialog, "projectnameEdit")->setText(QStringLiteral("typed"));
    // Stores one command, so that the count of 1 checked below shows that Default neither adds to
    // the undo stack nor clears it.
    emit edit(dialog, "projectnameEdit")->editingFinished();
    auto *chklocale = dialog.findChild<QCheckBox *>(QStringLiteral("chklocale"));
    chklocale->setChecked(false);
    dialog.captionTable()->item(3, 1)->setText(QStringLiteral("ผู้ออกแบบ"));

    QSignalSpy spy(&dialog, &SetTitleBlockDialog::needsaveevent);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("defbtn")), Qt::LeftButton);
    QCOMPARE(dialog.captionTable()->getValues(), defaults);
    QCOMPARE(edit(dialog, "projectnameEdit")->text(), QStringLiteral("typed"));
    QVERIFY(!chklocale->isChecked());
    QCOMPARE(dialog.undoStack().count(), 1);
    // The box is clear but the record still says -1, since only getValues writes the choice back.
    QCOMPARE(projinfo().integer(QStringLiteral("LocaleLang")), -1);
    QCOMPARE(spy.count(), 0);
}

void TestSetTitleBlockDialog::setCaptionsShowsDocumentCaptions()
{
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    CaptionPairs document = dialog.captionTable()->getValues();
    // The comma inside the caption checks that it is kept whole and not split into two.
    document[0] = {QStringLiteral("Owner, Client"), QStringLiteral("เจ้าของงาน")};
    document[20] = {QStringLiteral("Remarks"), QStringLiteral("หมายเหตุ")};
    QSignalSpy spy(&dialog, &SetTitleBlockDialog::needsaveevent);
    dialog.setCaptions(document);
    QCOMPARE(spy.count(), 0);
    const SetTitleBlockDialog::Values values = dialog.getValues();
    QCOMPARE(values.maptexts, document);
    // The dictionary is keyed by a fixed name and not by the caption shown: row 0 stays under
    // CLIENT TITLE and row 20 under NOTES, whatever their new texts are.
    QCOMPARE(values.mapdct.value(QStringLiteral("CLIENT TITLE")), QStringList({"Owner, Client", "เจ้าของงาน"}));
    QCOMPARE(values.mapdct.value(QStringLiteral("NOTES")), QStringList({"Remarks", "หมายเหตุ"}));
}

// The user changes a project text, the locale choice and, by the Default button, the
// captions of a document, then ends the dialog: OK keeps the changes for the next
// read-back; Cancel, Escape and the close button put back what was shown.
void TestSetTitleBlockDialog::dismissalDecidesTheTitleBlock_data()
{
    dismissdialog::addRows();
}

void TestSetTitleBlockDialog::dismissalDecidesTheTitleBlock()
{
    QFETCH(Dismissal, how);
    fillProject(projinfo());
    SetTitleBlockDialog dialog(nullptr, {}, projinfo(), 1.0);
    const CaptionPairs defaults = dialog.captionTable()->getValues();
    CaptionPairs document = defaults;
    // One caption differs from the defaults, so that the Default button has something to change
    // and a cancelled dialog has something to put back.
    document[0] = {QStringLiteral("Owner"), QStringLiteral("เจ้าของงาน")};
    dialog.setCaptions(document);
    // A copy is needed because getValues writes into projinfo() itself; comparing the record with
    // itself would always succeed.
    const RecordType before = projinfo();

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *sheet = edit(dialog, "sheetnoEdit");
    sheet->setFocus(Qt::TabFocusReason);
    // Selecting the old 5/12 makes the typed text replace it instead of being added to it.
    sheet->selectAll();
    QTest::keyClicks(sheet, QStringLiteral("7/12"));
    auto *tabs = dialog.findChild<QTabWidget *>();
    tabs->setCurrentIndex(1);
    auto *locale = dialog.findChild<QCheckBox *>(QStringLiteral("chklocale"));
    QVERIFY(locale->isChecked()); // the project's LocaleLang is -1
    QTest::mouseClick(locale, Qt::LeftButton, {}, QPoint(6, locale->height() / 2));
    QVERIFY(!locale->isChecked());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("defbtn")), Qt::LeftButton);
    QVERIFY(dialog.captionTable()->getValues() != document);
    tabs->setCurrentIndex(0);
    // Focus returns to the changed edit, so the dialog is ended while that edit is active.
    sheet->setFocus(Qt::TabFocusReason);

    dismissdialog::dismiss(dialog, how);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(how == Dismissal::Ok ? QDialog::Accepted : QDialog::Rejected));
    // Read after the dialog has closed, which is when a caller would fetch the values. getValues
    // copies the widgets into the record, so the checks below cover both the widgets and the
    // record.
    const SetTitleBlockDialog::Values values = dialog.getValues();
    if (how == Dismissal::Ok) {
        QCOMPARE(values.projinfo.value(QStringLiteral("SheetNo")), QVariant(QStringLiteral("7/12")));
        QCOMPARE(values.projinfo.value(QStringLiteral("LocaleLang")), QVariant(0));
        QCOMPARE(values.maptexts, defaults);
        return;
    }
    QCOMPARE(sheet->text(), QStringLiteral("5/12"));
    QVERIFY(locale->isChecked());
    QCOMPARE(values.maptexts, document);
    QCOMPARE(values.mapdct.value(QStringLiteral("CLIENT TITLE")), QStringList({"Owner", "เจ้าของงาน"}));
    // All fourteen texts are compared, not only the sheet number that was changed.
    for (const FieldPlace &place : fieldPlaces())
        QCOMPARE(values.projinfo.value(QLatin1String(place.field)), before.value(QLatin1String(place.field)));
    QCOMPARE(values.projinfo.value(QStringLiteral("LocaleLang")), QVariant(-1));
    QCOMPARE(&values.projinfo, &projinfo());
}

void TestSetTitleBlockDialog::pictures()
{
    const QString dir = QStringLiteral(QUILLET_TEST_OUTPUT_DIR);
    QVERIFY(QDir().mkpath(dir));
    fillProject(projinfo());
    // The ratio is given at construction, so each one needs its own dialog. Two ratios with two
    // tabs give four pictures.
    for (double ratio : {1.0, 2.0}) {
        SetTitleBlockDialog dialog(nullptr, {}, projinfo(), ratio);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *tabs = dialog.findChild<QTabWidget *>();
        for (int tab = 0; tab < 2; ++tab) {
            tabs->setCurrentIndex(tab);
            // Tabs are numbered from 1 in the file names, and the ratio is part of the name so
            // that the second round does not overwrite the first.
            const QString path = QStringLiteral("%1/settitleblock-tab%2-%3.png")
                                     .arg(dir, numtext::repr(tab + 1), numtext::repr(ratio));
            QVERIFY(dialog.grab().save(path));
        }
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSetTitleBlockDialog)
#include "tst_settitleblockdialog.moc"
