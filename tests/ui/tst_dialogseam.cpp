/*
 * Checks the dialog layer from both sides: the real message box and file dialog run in their own
 * modal loops, and a scripted replacement hands back answers queued beforehand without a user.
 * Constructing a ScriptedDialogs makes it the object that dialogs() returns, so the scripted tests
 * queue answers first, call through dialogs(), then read the logged requests. The tests of real
 * dialogs call RealDialogSeam directly, and must arrange the input that ends the dialog before the
 * call, because the call blocks until the dialog is gone.
 */
#include "modalsteps.h"
#include "scripteddialogs.h"

#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestDialogSeam : public QObject {
    Q_OBJECT
private slots:
    void realBoxIsBuiltAsRequested();
    // Qt Test pairs the slots by name: the _data slot fills the table and the slot without the
    // suffix then runs once for each row.
    void realBoxDismissal_data();
    void realBoxDismissal();
    void scriptedAnswersInOrderAndLogsRequests();
    void scriptedFileDialogsReportCaptionAndFilters();
    void scriptedDialogRunsItsAction();
    void defaultSuffixAsTheRealDialogAddsIt_data();
    void defaultSuffixAsTheRealDialogAddsIt();
};

// Only builds the box and inspects it; nothing is shown, so no modal loop runs and no input is
// needed.
void TestDialogSeam::realBoxIsBuiltAsRequested()
{
    QWidget parent;
    MessageBoxRequest request;
    request.kind = MessageKind::Question;
    request.parent = &parent;
    request.title = QStringLiteral("Save");
    request.text = QStringLiteral("Save changes?");
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::No;
    request.informativeText = QStringLiteral("more");
    const auto box = buildMessageBox(request);
    QCOMPARE(box->windowTitle(), request.title);
    QCOMPARE(box->text(), request.text);
    QCOMPARE(box->informativeText(), QStringLiteral("more"));
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(), request.buttons);
    // button() returns the box's own button object, so this compares pointers: the default must be
    // the very No button in this box.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    // The request sets no escape button, yet the box must already have Cancel as one before it is
    // shown.
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
    QCOMPARE(box->parentWidget(), &parent);
}

// Escape and the window's close button on the real box: a box that offers Cancel
// answers Cancel (a question about unsaved work must never drop it), else No.
void TestDialogSeam::realBoxDismissal_data()
{
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    const QMessageBox::StandardButtons yesNoCancel = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QTest::newRow("Yes/No/Cancel, Escape") << yesNoCancel << true << QMessageBox::Cancel;
    QTest::newRow("Yes/No/Cancel, closed") << yesNoCancel << false << QMessageBox::Cancel;
    QTest::newRow("Yes/No, Escape") << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No) << true
                                    << QMessageBox::No;
    QTest::newRow("Yes/No, closed") << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No) << false
                                    << QMessageBox::No;
    QTest::newRow("Ok/Cancel, closed") << QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel)
                                       << false << QMessageBox::Cancel;
}

void TestDialogSeam::realBoxDismissal()
{
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(bool, escape);
    QFETCH(QMessageBox::StandardButton, answer);
    RealDialogSeam seam;
    MessageBoxRequest request;
    request.kind = MessageKind::Question;
    request.title = QStringLiteral("Save file?");
    request.text = QStringLiteral("Save changes?");
    request.buttons = buttons;
    // An Ok/Cancel box has no No button, so that row asks for NoButton instead of naming a default
    // the box does not contain.
    request.defaultButton = buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::NoButton;
    // Shows that the answer came through a real modal box. Without it, an answer returned with
    // nothing on screen would pass the comparison too.
    bool shown = false;
    // Must be queued before messageBox(), which blocks. The zero delay lets the callback run as
    // soon as the box's own event loop starts, when the box is the active modal widget.
    QTimer::singleShot(0, [escape, &shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = true;
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QCOMPARE(seam.messageBox(request), answer);
    QVERIFY(shown);
}

void TestDialogSeam::scriptedAnswersInOrderAndLogsRequests()
{
    ScriptedDialogs scripted;
    // The cast gives both sides the same pointer type; equal addresses mean that calls through
    // dialogs() reach this object.
    QCOMPARE(&dialogs(), static_cast<DialogSeam *>(&scripted));
    // Answers are used in the order they were queued: Yes goes to the question below and Cancel to
    // the warning after it.
    scripted.answerBox(QMessageBox::Yes);
    scripted.answerBox(QMessageBox::Cancel);
    QCOMPARE(dialogs().question(nullptr, QStringLiteral("A"), QStringLiteral("first")), QMessageBox::Yes);
    QCOMPARE(dialogs().warning(nullptr, QStringLiteral("B"), QStringLiteral("second"),
                               QMessageBox::Ok | QMessageBox::Cancel),
             QMessageBox::Cancel);
    const auto boxes = scripted.boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].kind, MessageKind::Question);
    QCOMPARE(boxes[0].text, QStringLiteral("first"));
    QCOMPARE(boxes[1].kind, MessageKind::Warning);
    QCOMPARE(boxes[1].title, QStringLiteral("B"));
    // Both queued answers were used up; a count above zero would mean that a call had not taken
    // its answer.
    QCOMPARE(scripted.pendingAnswers(), 0);
}

void TestDialogSeam::scriptedFileDialogsReportCaptionAndFilters()
{
    ScriptedDialogs scripted;
    // The second argument is the filter the scripted user picks. It comes back through the filter
    // pointer given to getOpenFileName.
    scripted.answerFile(QStringLiteral("/tmp/a.xml"), QStringLiteral("XML (*.xml)"));
    scripted.cancelFile();
    QString filter;
    QCOMPARE(dialogs().getOpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/tmp"),
                                       QStringLiteral("XML (*.xml);;All (*.*)"), &filter),
             QStringLiteral("/tmp/a.xml"));
    QCOMPARE(filter, QStringLiteral("XML (*.xml)"));
    // Takes the queued cancellation, which the caller sees as an empty path.
    QCOMPARE(dialogs().getSaveFileName(nullptr, QStringLiteral("Save"), QString(), QStringLiteral("DXF (*.dxf)")),
             QString());
    const auto &log = scripted.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].file.caption, QStringLiteral("Open"));
    // The request holds the filters already split at ";;", so the one string passed in becomes two
    // entries.
    QCOMPARE(log[0].file.nameFilters, QStringList({"XML (*.xml)", "All (*.*)"}));
    QCOMPARE(log[0].file.acceptMode, QFileDialog::AcceptOpen);
    QCOMPARE(log[1].file.acceptMode, QFileDialog::AcceptSave);
}

void TestDialogSeam::scriptedDialogRunsItsAction()
{
    ScriptedDialogs scripted;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Options"));
    bool seen = false;
    // The action stands in for the user: it receives the dialog that was passed to execDialog, and
    // the number it returns becomes the result of execDialog.
    scripted.answerDialog([&seen](QDialog &d) {
        seen = d.windowTitle() == QStringLiteral("Options");
        return int(QDialog::Accepted);
    });
    QCOMPARE(dialogs().execDialog(dialog), int(QDialog::Accepted));
    QVERIFY(seen);
    QCOMPARE(scripted.requests().first().dialogClass, QStringLiteral("QDialog"));
}

// A name typed into a save dialog with a default suffix ends the same way through the
// real dialog and through the program's own completion of a scripted answer.
void TestDialogSeam::defaultSuffixAsTheRealDialogAddsIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("real"); // typed into the real dialog too
    QTest::newRow("bare name") << "out2" << "out2.xlsx" << true;
    QTest::newRow("own extension") << "out2.xlsx" << "out2.xlsx" << true;
    QTest::newRow("other extension") << "out2.txt" << "out2.txt" << true;
    // The suffix is added only to a name without a dot, whatever follows that dot: "out2" becomes
    // "out2.xlsx", but "road.1" stays as typed and does not become "road.1.xlsx". Just the last
    // part of the path counts, so the dot in the folder "v1.2" does not stop "out2" from getting
    // its suffix.
    QTest::newRow("digits after a dot") << "road.1" << "road.1" << true;
    // A folder typed in the real dialog's field opens its list of names as the folder
    // is typed, at a moment no test can wait for.
    QTest::newRow("dot in the folder only") << "v1.2/out2" << "v1.2/out2.xlsx" << false;
}

void TestDialogSeam::defaultSuffixAsTheRealDialogAddsIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, real);
    QTemporaryDir dir;
    // Created for every row, though only the row with a folder in its name uses it.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("v1.2")));
    const QString expected = dir.filePath(saved);

    ScriptedDialogs scripted;
    // The queued path is the bare typed one, so the suffix in the result must have been added by
    // getSaveFileName.
    scripted.answerFile(dir.filePath(typed));
    QCOMPARE(dialogs().getSaveFileName(nullptr, QStringLiteral("Save"), dir.path(), QStringLiteral("Excel (*.xlsx)"),
                                       nullptr, QStringLiteral("xlsx")),
             expected);
    QCOMPARE(scripted.requests().first().file.defaultSuffix, QStringLiteral("xlsx"));
    // The completion rule called on its own must agree with what came through the dialog call.
    QCOMPARE(withDefaultSuffix(dir.filePath(typed), QStringLiteral("xlsx")), expected);
    if (!real)
        return;

    QFileDialog dialog(nullptr, QStringLiteral("Save"), dir.path(), QStringLiteral("Excel (*.xlsx)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // Set up before fileDialog() blocks; it types the name into the dialog once that is open.
    ModalSteps modal({ModalSteps::typeFileName(typed)});
    // The scripted object is still what dialogs() returns here, so the real dialog has to be
    // reached through a seam of its own.
    RealDialogSeam realSeam;
    const FileDialogResult result = realSeam.fileDialog(dialog);
    // One modal window titled "Save" was met, and no second one such as a further question.
    QCOMPARE(modal.seen(), QStringList{QStringLiteral("Save")});
    QVERIFY(result.accepted);
    QCOMPARE(result.file(), expected);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDialogSeam)
#include "tst_dialogseam.moc"
