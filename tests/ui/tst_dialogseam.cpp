#include "scripteddialogs.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestDialogSeam : public QObject {
    Q_OBJECT
private slots:
    void realBoxIsBuiltAsRequested();
    void realBoxTurnsEscapeIntoNo();
    void scriptedAnswersInOrderAndLogsRequests();
    void scriptedFileDialogsReportCaptionAndFilters();
    void scriptedDialogRunsItsAction();
};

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
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
    QCOMPARE(box->parentWidget(), &parent);
}

void TestDialogSeam::realBoxTurnsEscapeIntoNo()
{
    RealDialogSeam seam;
    MessageBoxRequest request;
    request.kind = MessageKind::Warning;
    request.title = QStringLiteral("Close");
    request.text = QStringLiteral("Really?");
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::Yes;
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(seam.messageBox(request), QMessageBox::No);

    // Closing a box without a No button still answers No.
    request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    const auto answer = seam.messageBox(request);
    QVERIFY(answer == QMessageBox::No || answer == QMessageBox::Cancel);
}

void TestDialogSeam::scriptedAnswersInOrderAndLogsRequests()
{
    ScriptedDialogs scripted;
    QCOMPARE(&dialogs(), static_cast<DialogSeam *>(&scripted));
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
    QCOMPARE(scripted.pendingAnswers(), 0);
}

void TestDialogSeam::scriptedFileDialogsReportCaptionAndFilters()
{
    ScriptedDialogs scripted;
    scripted.answerFile(QStringLiteral("/tmp/a.xml"), QStringLiteral("XML (*.xml)"));
    scripted.cancelFile();
    QString filter;
    QCOMPARE(dialogs().getOpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/tmp"),
                                       QStringLiteral("XML (*.xml);;All (*.*)"), &filter),
             QStringLiteral("/tmp/a.xml"));
    QCOMPARE(filter, QStringLiteral("XML (*.xml)"));
    QCOMPARE(dialogs().getSaveFileName(nullptr, QStringLiteral("Save"), QString(), QStringLiteral("DXF (*.dxf)")),
             QString());
    const auto &log = scripted.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(log[0].file.caption, QStringLiteral("Open"));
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
    scripted.answerDialog([&seen](QDialog &d) {
        seen = d.windowTitle() == QStringLiteral("Options");
        return int(QDialog::Accepted);
    });
    QCOMPARE(dialogs().execDialog(dialog), int(QDialog::Accepted));
    QVERIFY(seen);
    QCOMPARE(scripted.requests().first().dialogClass, QStringLiteral("QDialog"));
}

QTEST_MAIN(TestDialogSeam)
#include "tst_dialogseam.moc"
