/*
 * Drives the main window through its save, close, New, Open and undo paths, and checks what
 * reaches the disk, which questions are asked and what state the window keeps. Each test makes its
 * own work folder and window, puts a sheet into a known state through its table cells, file name
 * and change flag, and then triggers an action or sends a close event. Dialog answers are mostly
 * queued in a ScriptedDialogs before the action that asks for them, and a count of zero pending
 * answers then shows that the expected dialogs came up. A few tests show the real window and
 * operate the real modal boxes instead. Saved files are read back to compare sections, captions
 * and top grid values with what the window shows.
 */
#include "appfixture.h"
#include "modalsteps.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "unwritable.h"

#include "app/appconstants.h"
#include "files/filereadwriteini.h"
#include "layout/pagesetupdialog.h"
#include "layout/settitleblockdialog.h"
#include "settings/sectionsettings.h"
#include "settings/settopelevgridwidget.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

using namespace appfixture;

namespace {

// How a sheet relates to its file when the window is closed: None leaves the sheet without a file
// name, Exists loads a file that stays on disk, Vanished loads a file and then deletes it, so the
// sheet keeps a name with nothing behind it.
enum class FileState { None, Exists, Vanished };

// Closes the window through its close handling; true when the close was accepted.
bool closeWindow(MainApp &w)
{
    // A new QCloseEvent starts out accepted, so the result is false only when the window's
    // handling ignores the event. sendEvent delivers it before returning and works on a window
    // that was not shown.
    QCloseEvent event;
    QApplication::sendEvent(&w, &event);
    return event.isAccepted();
}

} // namespace

namespace {

// Queues the answers a script spells: Y, N, C answer a question; S completes a save
// dialog with `saveAs`, any other letter cancels it.
void queueAnswers(ScriptedDialogs &seam, const QString &script, const QString &saveAs = {})
{
    // The letters are queued in the order the questions are expected. An S without a `saveAs` name
    // falls through to the cancelling branch, so scripts for callers that pass no name can only
    // cancel a save dialog.
    for (const QChar c : script) {
        if (c == 'Y')
            seam.answerBox(QMessageBox::Yes);
        else if (c == 'N')
            seam.answerBox(QMessageBox::No);
        else if (c == 'C')
            seam.answerBox(QMessageBox::Cancel);
        else if (c == 'S' && !saveAs.isEmpty())
            seam.answerFile(saveAs);
        else
            seam.cancelFile();
    }
}

// The top grid elevations of the sections a file holds.
QList<double> savedTopGrids(const QString &path)
{
    // The values come from the file itself, not from the window, so a test sees what a save really
    // wrote. One value is listed for each section, in file order.
    RecordTable records;
    QList<double> values;
    for (const CrossSectionPtr &section : readBack(path, records).sections)
        values << section->paperPos().value(2);
    // Index 2 of the paper position is the top grid elevation, the same entry that
    // loadThreeWithOwnTopGrid fills with 250.
    return values;
}

// Types a point into block k of the sheet, in point column p.
void typePoint(InputTableWidget &table, int k, int p, const QString &offset, const QString &elevation)
{
    // A section takes six table rows; row 3 of its block holds the offsets and row 4 the
    // elevations. Block 2, column 0 is therefore rows 15 and 16. The cells must already have
    // items, because the pointer from item() is used directly.
    table.item(6 * k + 3, p)->setText(offset);
    table.item(6 * k + 4, p)->setText(elevation);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once for each row and fetches the
// row's columns with QFETCH.
class TestMainSave : public QObject
{
    Q_OBJECT
private:
    // A member and not a local of initTestCase, because the temporary folder is deleted with its
    // object and has to last for the whole run.
    QTemporaryDir m_configHome;

    // A ground file of three sections, each with a top grid of its own (250 m), opened.
    static void loadThreeWithOwnTopGrid(Window &w, const QString &path)
    {
        // The values are set on the stored sections before the file is written, so the window
        // meets them as values read from a file. The helper returns void because QVERIFY leaves a
        // failing function with a bare return.
        CrossSectionList stored = makeSections(3);
        for (const CrossSectionPtr &section : stored)
            section->setPaperPos({10.0, 20.0, 250.0});
        QVERIFY(openGroundFile(w, path, stored));
    }

private slots:
    // initTestCase runs once before the first test, while init runs again before every test and
    // every data row, so no row starts with recent files left by an earlier one.
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    // The close sequence: sheet states x answers. Script letters: Y, N, C answer a
    // question; S completes a save dialog, X cancels it. Expected questions: U the
    // untitled text, G / T the named text of the ground / typical file.
    void closeSequence_data()
    {
        // gDirty and tDirty are the change flags put on the ground and typical sheets, gFile and
        // tFile their FileState. The last four columns are results: whether quillet.ini exists
        // afterwards, whether the close is accepted, and which sheet's data was written.
        QTest::addColumn<bool>("gDirty");
        QTest::addColumn<int>("gFile");
        QTest::addColumn<bool>("tDirty");
        QTest::addColumn<int>("tFile");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<bool>("iniWritten");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("gSaved");
        QTest::addColumn<bool>("tSaved");
        // The states travel as int so that the columns need no registered metatype; closeSequence
        // casts them back to FileState.
        const int none = int(FileState::None), exists = int(FileState::Exists), gone = int(FileState::Vanished);
        // With neither sheet changed the close asks nothing and leaves no settings file, which
        // makes this the base case for the rows below.
        QTest::newRow("nothing changed") << false << none << false << none << "" << "" << false << true << false << false;
        QTest::newRow("ground untitled, No") << true << none << false << none << "N" << "U" << true << true << false << false;
        QTest::newRow("ground untitled, Yes, saved") << true << none << false << none << "YS" << "U" << true << true << true << false;
        // Cancelling the save dialog after a Yes refuses the close, yet the settings file is
        // there. A refused close therefore does not imply that nothing was written.
        QTest::newRow("ground untitled, Yes, dialog cancelled") << true << none << false << none << "YX" << "U" << true << false << false << false;
        QTest::newRow("ground named, Yes") << true << exists << false << none << "Y" << "G" << true << true << true << false;
        QTest::newRow("ground file gone, asked by name, No") << true << gone << false << none << "N" << "G" << true << true << false << false;
        // Cancel on the ground question ends the sequence at once: the typical sheet is changed
        // too, but the expected questions hold only G, and no settings file appears.
        QTest::newRow("ground Cancel") << true << exists << true << none << "C" << "G" << false << false << false << false;
        // For a typical sheet the settings file depends on both the name and the answer: an
        // untitled No and a named Yes leave none, while an untitled Yes with a cancelled dialog
        // and a named No write it.
        QTest::newRow("typical untitled, No") << false << none << true << none << "N" << "U" << false << true << false << false;
        QTest::newRow("typical untitled, Yes, dialog cancelled") << false << none << true << none << "YX" << "U" << true << false << false << false;
        QTest::newRow("typical named, Yes") << false << none << true << exists << "Y" << "T" << false << true << false << true;
        QTest::newRow("typical named, No") << false << none << true << exists << "N" << "T" << true << true << false << false;
        // The ground sheet is asked about first. The settings file exists although the Cancel on
        // the second question keeps the window open.
        QTest::newRow("both, ground No, typical Cancel") << true << exists << true << exists << "NC" << "GT" << true << false << false << false;
        // The first Y saves the ground sheet to its own file without a dialog. The second Y meets
        // an untitled typical sheet, so the S is needed to complete its save dialog.
        QTest::newRow("both, ground Yes, typical untitled Yes") << true << exists << true << none << "YYS" << "GU" << true << true << true << true;
    }

    // Brings the window to the row's state, closes it once and compares the questions asked, the
    // settings file, the end of the program and the bytes of the sheet files with the row.
    void closeSequence()
    {
        QFETCH(bool, gDirty);
        QFETCH(int, gFile);
        QFETCH(bool, tDirty);
        QFETCH(int, tFile);
        QFETCH(QString, script);
        QFETCH(QString, questions);
        QFETCH(bool, iniWritten);
        QFETCH(bool, ends);
        QFETCH(bool, gSaved);
        QFETCH(bool, tSaved);
        WorkFolder work;
        const QString gpath = work.path("g.gxml");
        const QString tpath = work.path("t.txml");
        Window w;
        // The file is loaded before it is removed in the Vanished case, since loading is what
        // gives the sheet its name.
        if (FileState(gFile) != FileState::None) {
            writeGroundFile(gpath, makeSections(6));
            QVERIFY(w->loadXMLFile(gpath));
            if (FileState(gFile) == FileState::Vanished)
                QVERIFY(QFile::remove(gpath));
        }
        if (FileState(tFile) != FileState::None) {
            writeTypicalFile(tpath, makeSections(6));
            QVERIFY(w->loadXMLFile(tpath));
        }
        // Both sheets are edited whatever the row says, so that a save changes the bytes of its
        // file and can be told from no save.
        w->gtable->item(0, 0)->setText(QStringLiteral("edited"));
        w->ttable->item(0, 0)->setText(QStringLiteral("edited"));
        // Set after the edits, because editing a cell can raise a flag by itself; the row alone
        // decides which sheet counts as changed.
        w->fGDirty = gDirty;
        w->fTDirty = tDirty;
        // Taken just before the close, so any later difference in the bytes comes from the close
        // sequence.
        const QByteArray gBefore = testfiles::readBytes(gpath);
        const QByteArray tBefore = testfiles::readBytes(tpath);
        const QString saveAs = work.path("saved-as.xml");

        ScriptedDialogs seam;
        queueAnswers(seam, script, saveAs);
        const bool accepted = closeWindow(*w.app);
        // An answer left over would mean that the window asked fewer questions than the script
        // expects.
        QCOMPARE(seam.pendingAnswers(), 0);

        // Spells the expected texts from the letters. \"GT\" gives two named questions, first with
        // the ground path and then with the typical one; the space before the closing quote
        // belongs to the text.
        QStringList expected;
        for (const QChar q : questions)
            expected << (q == 'U' ? QStringLiteral("Save changes to file before closing?")
                                  : QStringLiteral("Save changes to file \"%1 \" before closing").arg(q == 'G' ? gpath : tpath));
        QStringList asked;
        // The loop covers every message box, so an unexpected error box fails here on its title
        // before the texts are compared.
        for (const MessageBoxRequest &box : seam.boxes()) {
            QCOMPARE(box.title, QStringLiteral("Save file?"));
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            asked << box.text;
        }
        QCOMPARE(asked, expected);
        QCOMPARE(QFile::exists(work.path("quillet.ini")), iniWritten);
        QCOMPARE(accepted, ends);
        QCOMPARE(w.ended.has_value(), ends);
        // The value is read only when the close should end the program, since `ended` is an
        // optional that stays empty otherwise.
        if (ends)
            QCOMPARE(*w.ended, 0);
        // A named ground sheet counts as written when the bytes of its file changed. An untitled
        // one has no such file, so the Save As target stands in for it; !tSaved keeps a file
        // written by the typical sheet from being counted here. In \"ground untitled, Yes, saved\"
        // g.gxml stays absent and saved-as.xml appears, which gives true.
        const bool groundWritten = testfiles::readBytes(gpath) != gBefore ||
                                   (FileState(gFile) == FileState::None && QFile::exists(saveAs) && !tSaved);
        const bool typicalWritten = testfiles::readBytes(tpath) != tBefore;
        // Rows in which the ground sheet has no file on disk and no save is expected are skipped,
        // as there is nothing to compare.
        if (FileState(gFile) == FileState::Exists || gSaved)
            QCOMPARE(groundWritten, gSaved);
        if (FileState(tFile) == FileState::Exists)
            QCOMPARE(typicalWritten, tSaved);
    }

    // The real "Save file?" box dismissed with Escape or its window's close button is a
    // Cancel: the window stays open, the program does not end and nothing is dropped.
    void dismissedSaveQuestionKeepsTheWork_data()
    {
        // Two sheets, two ways to reach the question and two ways to dismiss it make eight rows.
        QTest::addColumn<bool>("ground");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<bool>("escape");
        for (const bool ground : {true, false})
            for (const bool closing : {true, false})
                for (const bool escape : {true, false})
                    QTest::addRow("%s, %s, %s", ground ? "ground" : "typical", closing ? "close" : "new",
                                  escape ? "Escape" : "close button")
                        << ground << closing << escape;
    }

    // Uses the real message box instead of scripted answers, because what Escape and the window's
    // close button mean is decided by the box itself.
    void dismissedSaveQuestionKeepsTheWork()
    {
        QFETCH(bool, ground);
        QFETCH(bool, closing);
        QFETCH(bool, escape);
        WorkFolder work;
        Window w;
        const QString path = work.path(ground ? "g.gxml" : "t.txml");
        // Ten sections, not the six of a new sheet, so that the count checked at the end would
        // show a sheet that had been reset.
        if (ground)
            writeGroundFile(path, makeSections(10));
        else
            writeTypicalFile(path, makeSections(10));
        QVERIFY(w->loadXMLFile(path));
        InputTableWidget *table = ground ? w->gtable : w->ttable;
        table->item(0, 0)->setText(QStringLiteral("edited"));
        // Only the sheet under test is marked as changed, so exactly one question can come up.
        w->fGDirty = ground;
        w->fTDirty = !ground;
        w.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.app.get()));

        QString asked;
        // Queued before the action because the modal box blocks the call that opens it; the timer
        // fires inside the box's own event loop. If no box is open, `asked` stays empty and the
        // title check below fails.
        QTimer::singleShot(0, [&asked, escape] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            asked = box->windowTitle();
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        // QWidget::close returns whether the close was accepted, so a dismissed question has to
        // make it false. New gives no such result and is judged by the state checked below.
        if (closing)
            QVERIFY(!w.app->close());
        else
            w->newfileAction->trigger();

        // The flag, the edited cell, the section count and the file name are checked together,
        // since a reset that went halfway could leave some of them intact.
        QCOMPARE(asked, QStringLiteral("Save file?"));
        QVERIFY(w.app->isVisible());
        QVERIFY(!w.ended.has_value());
        QCOMPARE(ground ? w->fGDirty : w->fTDirty, true);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("edited"));
        QCOMPARE(ground ? w->NumGSection : w->NumTSection, 10);
        QCOMPARE(ground ? w->FileGName : w->FileTName, path);
        QVERIFY(!QFile::exists(work.path("quillet.ini")));
        // With both flags cleared, a close while the test is torn down has nothing to ask; no one
        // would be there to answer a real box.
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // A failed write of the settings file at close warns; the close goes on.
    void closeWithUnwritableSettings()
    {
        WorkFolder work;
        Window w;
        // Known content is written first, so that the comparison at the end can prove the failed
        // write left it alone.
        QVERIFY(testfiles::writeBytes(work.path("quillet.ini"), "old"));
        testfiles::UnwritableGuard guard(work.path("quillet.ini"));
        // The lock must really hold. Otherwise the settings would be written, no error box would
        // come up and the checks below would fail for the wrong reason.
        QVERIFY(guard.locked());
        // The settings file is written after the question about a changed sheet.
        w->fGDirty = true;
        ScriptedDialogs seam;
        // Two boxes are expected in this order: No for the changed ground sheet, then Ok for the
        // error about the settings file.
        seam.answerBox(QMessageBox::No);
        seam.answerBox(QMessageBox::Ok);
        QVERIFY(closeWindow(*w.app));
        QCOMPARE(seam.boxes().last().title, QStringLiteral("Error"));
        QVERIFY(seam.boxes().last().text.startsWith(QStringLiteral("Cannot save settings file quillet.ini.\n")));
        // The old content is still there and the program has ended with 0, so the failure is
        // reported without holding up the close.
        QCOMPARE(testfiles::readBytes(work.path("quillet.ini")), QByteArray("old"));
        QCOMPARE(w.ended, std::optional<int>(0));
    }

    // Open, save, close: the captions and records of the file survive into the saved
    // file and the settings file.
    void groundRoundTrip()
    {
        WorkFolder work;
        const QString path = work.path("g.gxml");
        CaptionPairs captions = defaultCaptions();
        // One caption gets text outside ASCII, so the comparisons also cover the encoding in both
        // the sheet file and the settings file.
        captions[2] = {QStringLiteral("Drafted"), QStringLiteral("ผู้เขียนแบบ")};
        Window w;
        QVERIFY(openGroundFile(w, path, makeSections(3), captions));
        // Row 4 of block 0 is the elevation row and column 2 the third point, so the value has to
        // come back as sectionPoints().at(2).at(1). The edit also raises the change flag without
        // help from the test.
        w->gtable->item(4, 2)->setText(QStringLiteral("55.5"));
        QVERIFY(w->fGDirty);
        ScriptedDialogs seam;
        w->savefileAction->trigger();
        // The sheet already has a file name, so Save asks nothing. Success shows in the cleared
        // flag, the window title and the status bar message.
        QVERIFY(seam.requests().isEmpty());
        QVERIFY(!w->fGDirty);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00 : ") + path);
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("บันทึกไฟล์ ") + path + QStringLiteral(" สำเร็จ"));

        RecordTable records;
        const auto read = readBack(path, records);
        QVERIFY(read.success);
        QCOMPARE(read.maptexts, captions);
        QCOMPARE(read.sections.size(), 3);
        QCOMPARE(read.sections.at(0)->sectionPoints().at(2).at(1), 55.5);
        QCOMPARE(read.projinfo->text("ProjectName"), QStringLiteral("คลองส่งน้ำ"));
        QCOMPARE(read.papersize->integer("Size"), 4);
        QCOMPARE(read.sectops->real("HozScale"), 500.0);

        // An unchanged window closes without writing quillet.ini, so the flag is raised by hand.
        // Answering No still writes the settings file, which the rest of the test reads.
        w->fGDirty = true;
        seam.answerBox(QMessageBox::No);
        QVERIFY(closeWindow(*w.app));
        RecordTable iniRecords;
        const auto ini = readWriteIniFile(work.path("quillet.ini"), iniRecords).readConfiguration();
        // The captions are an optional part of the settings, so their presence is checked before
        // they are dereferenced.
        QVERIFY(ini.maptexts);
        QCOMPARE(*ini.maptexts, captions);
    }

    // Follows one typical sheet through a cancelled first save, a Save As, and a Save while it
    // carries the name of an old binary file. The steps build on each other through FileTName and
    // the change flag.
    void saveAsTypicalAndBinaryNames()
    {
        WorkFolder work;
        Window w;
        // Tab 0 is the typical sheet and tab 1 the ground sheet; the save commands act on the
        // sheet of the current tab.
        w->tabs->setCurrentIndex(0);
        ScriptedDialogs seam;
        // Untitled, Save, Cancel: nothing written, still untitled, still changed.
        w->fTDirty = true;
        seam.cancelFile();
        w->savefileAction->trigger();
        QCOMPARE(w->FileTName, QString());
        QVERIFY(w->fTDirty);
        // Entry 1 of the save filters belongs to the typical sheet and entry 0 to the ground
        // sheet. The sheet's own filter is the only one offered.
        QCOMPARE(seam.requests().last().file.nameFilters, QStringList{XS_Save_Filters.at(1)});
        QCOMPARE(seam.requests().last().file.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(seam.requests().last().file.acceptLabel, QStringLiteral("&Save"));
        QCOMPARE(seam.requests().last().file.rejectLabel, QStringLiteral("&Cancel"));

        // Save As writes a typical file under the very name typed.
        const QString name = work.path("typed.gxml");
        seam.answerFile(name, XS_Save_Filters.at(1));
        w->saveasfileAction->trigger();
        RecordTable records;
        const auto read = readBack(name, records);
        // SectionType 0 marks a typical file although the name ends in .gxml, so the sheet being
        // saved decides what is written, not the extension. The six sections are those of a new
        // sheet.
        QCOMPARE(read.appheader->integer("SectionType"), 0);
        QCOMPARE(read.sections.size(), 6);
        QCOMPARE(w->FileTName, name);
        QVERIFY(!w->fTDirty);

        // A sheet named after an old binary file is saved under a new name; Cancel in
        // the dialog keeps the old one.
        w->FileTName = work.path("OLD.XST");
        // The sheet is unchanged by now and has a name, yet Save still opens the dialog because of
        // that name. Without the queued cancel there would be no answer for it.
        seam.cancelFile();
        w->savefileAction->trigger();
        QCOMPARE(w->FileTName, work.path("OLD.XST"));
        const QString fresh = work.path("fresh.txml");
        seam.answerFile(fresh, XS_Save_Filters.at(1));
        w->savefileAction->trigger();
        QCOMPARE(w->FileTName, fresh);
        QVERIFY(QFile::exists(fresh));
        QVERIFY(!QFile::exists(work.path("OLD.XST")));
        // All three dialogs were opened, and nothing was written under the old binary name.
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // A refused write leaves the old file byte for byte, the flag and the title.
    // A name chosen in the dialog of a sheet named after an old binary file is not taken
    // either.
    void saveFailures_data()
    {
        // The two columns choose the cause of the failure and the way the name reaches the save:
        // from the sheet itself or from the save dialog.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("read-only file") << true << false;
        QTest::newRow("missing folder") << false << false;
        QTest::newRow("missing folder, chosen in the dialog") << false << true;
    }

    // Sets up a target that cannot be written, saves once and checks that the file, the flag, the
    // title and the sheet's name are all as before.
    void saveFailures()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, chosen);
        WorkFolder work;
        // The folder \"gone\" is not created, so a path inside it cannot be opened for writing.
        const QString path = readOnly ? work.path("g.gxml") : work.path("gone/g.gxml");
        Window w;
        if (readOnly) {
            writeGroundFile(path, makeSections(2));
            QVERIFY(w->loadXMLFile(path));
        } else {
            // The name is set directly, as there is no file to load. old.xsg makes Save ask for a
            // new name; otherwise the failing path is already the sheet's own.
            w->FileGName = chosen ? work.path("old.xsg") : path;
        }
        const QString name = w->FileGName;
        const QByteArray before = testfiles::readBytes(path);
        w->fGDirty = true;
        const QString title = w->windowTitle();
        // An optional, because only the read-only row needs the lock. It is set after the file has
        // been written, loaded and read, and as a local of the test it lasts beyond the checks
        // below.
        std::optional<testfiles::UnwritableGuard> guard;
        if (readOnly) {
            guard.emplace(path);
            QVERIFY(guard->locked());
        }
        ScriptedDialogs seam;
        // The row with a chosen name needs an answer for the save dialog before the Ok for the
        // error box.
        if (chosen)
            seam.answerFile(path);
        seam.answerBox(QMessageBox::Ok);
        w->savefileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("Error"));
        // The message names the path that failed, which in the chosen row is the one from the
        // dialog and not the sheet's old.xsg.
        QVERIFY(seam.boxes().first().text.startsWith(QStringLiteral("Cannot save file %1.\n").arg(path)));
        QCOMPARE(testfiles::readBytes(path), before);
        QVERIFY(w->fGDirty);
        QCOMPARE(w->windowTitle(), title);
        // In the chosen row this is still old.xsg: a name is taken over only once the write has
        // succeeded.
        QCOMPARE(w->FileGName, name);
    }

    // Save on an untitled sheet and Save As complete a name typed without an extension
    // with the one of the sheet's filter, and keep a name typed with one; the real dialog
    // is set to add it too (see saveAsAsksBeforeItReplacesTheCompletedName).
    void saveCompletesABareName_data()
    {
        QTest::addColumn<bool>("ground");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Each pair of sheet and command gets four kinds of typed name, sixteen rows in all.
        for (const bool ground : {true, false})
            for (const bool saveAs : {true, false}) {
                const char *sheet = ground ? "ground" : "typical";
                const char *command = saveAs ? "Save As" : "Save";
                const QString own = ground ? QStringLiteral(".gxml") : QStringLiteral(".txml");
                QTest::addRow("%s, %s, bare name", sheet, command) << ground << saveAs << "road1" << "road1" + own;
                // The dot in \"v1.2\" belongs to the folder. A test for a dot anywhere in the path
                // would take it for an extension and leave road1 without one; expected is
                // v1.2/road1.gxml for the ground sheet.
                QTest::addRow("%s, %s, dot in the folder only", sheet, command)
                    << ground << saveAs << "v1.2/road1" << "v1.2/road1" + own;
                QTest::addRow("%s, %s, other extension", sheet, command)
                    << ground << saveAs << "road1.dat" << "road1.dat";
                // A name with the other sheet's extension, here in capitals, is kept as typed and
                // not given a second one.
                QTest::addRow("%s, %s, the other sheet's extension", sheet, command)
                    << ground << saveAs << (ground ? "road1.TXML" : "road1.GXML") << (ground ? "road1.TXML" : "road1.GXML");
            }
    }

    // Saves an untitled sheet under the typed name and expects the stored name in the sheet, in
    // the title and on disk.
    void saveCompletesABareName()
    {
        QFETCH(bool, ground);
        QFETCH(bool, saveAs);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        WorkFolder work;
        // The folder of the \"v1.2/road1\" rows has to exist before the save, or the write would
        // fail for a reason that has nothing to do with the name.
        QVERIFY(QDir(work.root()).mkpath(QStringLiteral("v1.2")));
        Window w;
        w->tabs->setCurrentIndex(ground ? 1 : 0);
        (ground ? w->fGDirty : w->fTDirty) = true;
        ScriptedDialogs seam;
        seam.answerFile(work.path(typed), XS_Save_Filters.at(ground ? 0 : 1));
        (saveAs ? w->saveasfileAction : w->savefileAction)->trigger();
        // The suffix handed to the dialog is given without its dot. The scripted answer returns
        // the name as typed, so the completed path checked next does not come from a real dialog.
        QCOMPARE(seam.requests().first().file.defaultSuffix, ground ? QStringLiteral("gxml") : QStringLiteral("txml"));
        const QString path = work.path(stored);
        QCOMPARE(ground ? w->FileGName : w->FileTName, path);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00 : ") + path);
        QVERIFY(!(ground ? w->fGDirty : w->fTDirty));
        RecordTable records;
        // SectionType is 1 for ground and 0 for typical, also in the rows that use the other
        // sheet's extension.
        QCOMPARE(readBack(path, records).appheader->integer("SectionType"), ground ? 1 : 0);
        // Where the name was completed, no second file may be left under the bare one.
        if (typed != stored)
            QVERIFY(!QFile::exists(work.path(typed)));
    }

    // The real save dialog completes the bare name before it checks for a file to
    // replace: typed over an existing file's stem, it asks, and No, then Cancel, leave
    // the file, the sheet's name and its change as they were.
    void saveAsAsksBeforeItReplacesTheCompletedName()
    {
        WorkFolder work;
        const QString path = work.path("road1.gxml");
        writeGroundFile(path, makeSections(2));
        const QByteArray before = testfiles::readBytes(path);
        Window w;
        w->tabs->setCurrentIndex(1);
        // Save opens the dialog because the sheet carries an old binary name; that name must still
        // be there at the end.
        w->FileGName = work.path("old.xsg");
        w->fGDirty = true;
        w.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.app.get()));
        QString asked;
        // The dialog's question opens inside the Enter that accepts the name: typed once
        // this step has returned, so that the next step can answer the question.
        const ModalSteps::Step typeName = ModalSteps::typeFileName(QStringLiteral("road1"), work.root());
        // Three steps for three modal windows in turn: type the name, answer No to the question
        // about replacing the file, then leave the dialog with Escape. The lambdas hold references
        // to locals, which is sound because the trigger below returns only after the dialog has
        // closed.
        ModalSteps modal({[&typeName](QWidget *window) {
                              QTimer::singleShot(0, window, [&typeName, window] { typeName(window); });
                          },
                          [&asked](QWidget *window) {
                              // If some other window comes up in place of the question, the text
                              // stays empty and the check for \"already exists\" fails.
                              auto *box = qobject_cast<QMessageBox *>(window);
                              asked = box ? box->text() : QString();
                              ModalSteps::clickBox(QMessageBox::No)(window);
                          },
                          ModalSteps::pressEscape()});
        w->savefileAction->trigger();
        // The same title appears three times because the question bears the title of its dialog,
        // and No leads back to the dialog, which is then seen again.
        QCOMPARE(modal.seen(), (QStringList{QStringLiteral("Save cross section file"),
                                            QStringLiteral("Save cross section file"),
                                            QStringLiteral("Save cross section file")}));
        QVERIFY2(asked.contains(QStringLiteral("road1.gxml already exists")), qPrintable(asked));
        QCOMPARE(testfiles::readBytes(path), before);
        QCOMPARE(w->FileGName, work.path("old.xsg"));
        QVERIFY(w->fGDirty);
        w->fGDirty = false;
    }

    // Enter on the real "Save file?" box saves: Yes is its default button.
    void enterOnTheSaveQuestionSaves_data()
    {
        QTest::addColumn<bool>("ground");
        QTest::addColumn<bool>("closing");
        for (const bool ground : {true, false})
            for (const bool closing : {true, false})
                QTest::addRow("%s, %s", ground ? "ground" : "typical", closing ? "close" : "new")
                    << ground << closing;
    }

    // The counterpart of dismissedSaveQuestionKeepsTheWork: the same setup with the real box, but
    // Return is pressed and the work has to reach the file.
    void enterOnTheSaveQuestionSaves()
    {
        QFETCH(bool, ground);
        QFETCH(bool, closing);
        WorkFolder work;
        const QString path = work.path(ground ? "g.gxml" : "t.txml");
        if (ground)
            writeGroundFile(path, makeSections(3));
        else
            writeTypicalFile(path, makeSections(3));
        Window w;
        QVERIFY(w->loadXMLFile(path));
        (ground ? w->gtable : w->ttable)->item(0, 0)->setText(QStringLiteral("edited"));
        w->fGDirty = ground;
        w->fTDirty = !ground;
        w.app->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.app.get()));

        // Filled in while the box is open, since the box can be gone by the time the action
        // returns. It stays false if the window is no message box.
        bool yesIsDefault = false;
        ModalSteps modal({[&yesIsDefault](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            yesIsDefault = box && box->defaultButton() == box->button(QMessageBox::Yes);
            QTest::keyClick(window, Qt::Key_Return);
        }});
        if (closing)
            QVERIFY(w.app->close());
        else
            w->newfileAction->trigger();

        QCOMPARE(modal.seen(), QStringList{QStringLiteral("Save file?")});
        QVERIFY(yesIsDefault);
        RecordTable records;
        const auto read = readBack(path, records);
        QCOMPARE(read.sections.size(), 3);
        // Cell (0, 0) holds the name of the first section, so the edit shows up as sectionName()
        // in the saved file.
        QCOMPARE(read.sections.first()->sectionName(), QStringLiteral("edited"));
        QVERIFY(!w->fGDirty);
        QVERIFY(!w->fTDirty);
        // Only the close ends the program; New saves and leaves the window running.
        QCOMPARE(w.ended.has_value(), closing);
    }

    // A point cell that is no number stops the save with the reader's message.
    void collectionFailureStopsTheSave()
    {
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        QVERIFY(openGroundFile(w, path, makeSections(2)));
        const QByteArray before = testfiles::readBytes(path);
        // Row 3, column 1 is the offset of the first section's second point. The text also marks
        // the sheet as changed, and the flag must still be set after the refused save.
        w->gtable->item(3, 1)->setText(QStringLiteral("abc"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        w->savefileAction->trigger();
        QCOMPARE(seam.boxes().size(), 1);
        QVERIFY(!seam.boxes().first().text.isEmpty());
        QCOMPARE(testfiles::readBytes(path), before);
        QVERIFY(w->fGDirty);
        // The other commands that collect stop the same way, and the window stays.
        seam.answerBox(QMessageBox::Ok);
        // The bad cell is still in place, so the section viewer and the export each add one error
        // box: one from the save and two from here make three.
        w->sectionviewerAction->trigger();
        seam.answerBox(QMessageBox::Ok);
        w->exportToDOIAction->trigger();
        QCOMPARE(seam.boxes().size(), 3);
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // Ten and three sections lie on either side of the six of a new sheet, so the reset has to
    // drop sections in one row and add them in the other. The last two rows show that a Cancel at
    // either dialog stops it.
    void newGroundSheet_data()
    {
        QTest::addColumn<int>("sections");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("resets");
        QTest::newRow("ten sections, No") << 10 << "N" << true;
        QTest::newRow("three sections, No") << 3 << "N" << true;
        QTest::newRow("Cancel") << 10 << "C" << false;
        QTest::newRow("Yes, dialog cancelled") << 10 << "YX" << false;
    }

    // Starts from a loaded file so that the section count, paper, scale and top grids all differ
    // from the defaults that New has to bring back.
    void newGroundSheet()
    {
        QFETCH(int, sections);
        QFETCH(QString, script);
        QFETCH(bool, resets);
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        QVERIFY(openGroundFile(w, path, makeSections(sections)));
        // Without a file name the question uses its untitled text, and a Yes leads to the save
        // dialog that the \"YX\" row cancels.
        w->FileGName.clear();
        w->fGDirty = true;
        ScriptedDialogs seam;
        queueAnswers(seam, script);
        w->newfileAction->trigger();
        QCOMPARE(seam.boxes().first().text, QStringLiteral("Save changes to file before closing?"));
        QCOMPARE(seam.pendingAnswers(), 0);
        if (!resets) {
            // A refused New leaves the loaded sheet alone: the old count and paper size 4 from the
            // file, where a reset would give 2.
            QCOMPARE(w->NumGSection, sections);
            QCOMPARE(w->papersize->integer("Size"), 4);
            return;
        }
        // Six sections of six rows each make the 36 table rows.
        QCOMPARE(w->NumGSection, 6);
        QCOMPARE(w->gtable->rowCount(), 36);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("6"));
        QCOMPARE(w->gtable->item(0, 0)->text(), QString());
        QCOMPARE(w->papersize->integer("Size"), 2);
        QCOMPARE(w->papersize->integer("Width"), 817);
        // The page setup dialog holds values of its own and has to be reset along with
        // `papersize`, or it would still show the old paper.
        QCOMPARE(w->pagesetup->getValues().integer("Size"), 2);
        QCOMPARE(w->sectopts->real("HozScale"), 1000.0);
        // No top grid elevation of the old sheet is left for the new one.
        for (int row = 0; row < w->sectset->gridTable()->rowCount(); ++row)
            QVERIFY(!w->sectset->gridTable()->item(row, SetTopElevGridWidget::TopGridColumn));
        // Undo steps recorded for the old sheet must not be applied to the new one.
        QCOMPARE(w->undoStack->count(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00"));
        // The new sheet holds nothing to save.
        QVERIFY(!w->fGDirty);
    }

    // Values typed where the points of their section end are named before a save; Cancel
    // writes nothing and keeps the sheet's name, OK saves the points that are read.
    void valuesLeftOutAreNamedBeforeSaving()
    {
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        QVERIFY(openGroundFile(w, path, makeSections(3)));
        const QByteArray before = testfiles::readBytes(path);
        // Section 2: an elevation beside the blank after its five points; section 3: an
        // offset without its elevation.
        w->gtable->item(6 + 4, 6)->setText(QStringLiteral("99.5"));
        // Block 2 starts at row 12, so this is an offset of the third section. The makeSections
        // points fill columns 0 to 4, which makes column 5 the first blank one.
        w->gtable->item(12 + 3, 5)->setText(QStringLiteral("12"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Cancel);
        w->savefileAction->trigger();
        // The only request is the warning. Its text counts from one while the table counts from
        // zero: block 1, column 6 is reported as section 2, column 7.
        QCOMPARE(seam.requests().size(), 1);
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.title, QStringLiteral("Values left out"));
        QVERIFY(box.text.contains(QStringLiteral("Existing Ground Section:\n")));
        QVERIFY(box.text.contains(QStringLiteral("Section # 2 \"0+025\": column 7\n")));
        QVERIFY(box.text.contains(QStringLiteral("Section # 3 \"0+050\": column 6\n")));
        QVERIFY(!box.text.contains(QStringLiteral("Section # 1")));
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton, QMessageBox::Cancel);
        QCOMPARE(testfiles::readBytes(path), before);
        QVERIFY(w->fGDirty);

        // Save As needs an answer for its dialog and one for the warning. After the Cancel the
        // chosen name is dropped and no file is made.
        const QString other = work.path("other.gxml");
        seam.answerFile(other, XS_Save_Filters.at(0));
        seam.answerBox(QMessageBox::Cancel);
        w->saveasfileAction->trigger();
        QVERIFY(!QFile::exists(other));
        QCOMPARE(w->FileGName, path);

        seam.answerBox(QMessageBox::Ok);
        w->savefileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QVERIFY(!w->fGDirty);
        RecordTable records;
        const auto read = readBack(path, records);
        QVERIFY(read.success);
        // Both sections are saved with the five points before the blank; neither the lone
        // elevation nor the lone offset makes a sixth.
        QCOMPARE(read.sections.at(1)->sectionPoints().size(), 5);
        QCOMPARE(read.sections.at(2)->sectionPoints().size(), 5);
        // The table still shows what was typed.
        QCOMPARE(w->gtable->item(6 + 4, 6)->text(), QStringLiteral("99.5"));

        // An untitled sheet sent back is asked no file name and keeps none.
        w->tabs->setCurrentIndex(0);
        w->ttable->item(4, 2)->setText(QStringLiteral("101"));
        // Clearing the earlier requests lets the count below start from zero: one request means
        // the warning alone, without a save dialog.
        seam.clear();
        seam.answerBox(QMessageBox::Cancel);
        w->savefileAction->trigger();
        QCOMPARE(seam.requests().size(), 1);
        QVERIFY(seam.boxes().first().text.contains(QStringLiteral("Typical Section:\n    Section # 1: column 3\n")));
        QCOMPARE(w->FileTName, QString());
    }

    // A window the user has not changed owes no question: New on either sheet and the
    // close go through at once, and no settings file is written.
    void untouchedWindowAsksNothing()
    {
        WorkFolder work;
        Window w;
        ScriptedDialogs seam;
        // New acts on the sheet of the current tab, so the tab is switched between the calls to
        // cover both sheets. Neither New may raise a flag, or the close would ask a question that
        // has no answer queued.
        w->newfileAction->trigger();
        w->tabs->setCurrentIndex(0);
        w->newfileAction->trigger();
        w->tabs->setCurrentIndex(1);
        w->newfileAction->trigger();
        QVERIFY(!w->fGDirty);
        QVERIFY(!w->fTDirty);
        QVERIFY(closeWindow(*w.app));
        QVERIFY(seam.requests().isEmpty());
        QCOMPARE(w.ended, std::optional<int>(0));
        QVERIFY(!QFile::exists(work.path("quillet.ini")));
    }

    // A section's own top grid elevation leaves with it and comes back with it on undo,
    // whatever collected the sheet in between.
    void ownTopGridFollowsItsSection_data()
    {
        // Each row names a command that collects the sheet between the removal and the undo, and
        // so has a chance to overwrite the remembered value.
        QTest::addColumn<QString>("collector");
        for (const char *collector : {"save", "viewer", "settings", "settings cancelled", "dxf", "workbook"})
            QTest::newRow(collector) << QString::fromLatin1(collector);
    }

    // Removes a section from three, runs the row's command, undoes the removal and expects 250 for
    // all three sections in the file.
    void ownTopGridFollowsItsSection()
    {
        QFETCH(QString, collector);
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        loadThreeWithOwnTopGrid(w, path);
        ScriptedDialogs seam;
        // Removing a section asks for confirmation first, and the Yes answers that.
        seam.answerBox(QMessageBox::Yes);
        w->removeSectionAction->trigger();
        QCOMPARE(w->NumGSection, 2);
        // Both settings rows use the same action and differ only in the answer their dialog gets.
        const QHash<QString, QAction *> actions{{"viewer", w->sectionviewerAction},
                                                {"settings", w->setxsectionAction},
                                                {"settings cancelled", w->setxsectionAction},
                                                {"dxf", w->savetodxfAction},
                                                {"workbook", w->exportToDOIAction}};
        if (collector == QLatin1String("save")) {
            w->savefileAction->trigger();
            QCOMPARE(savedTopGrids(path), (QList<double>{250, 250}));
        } else {
            // Only the \"settings\" row accepts its dialog; the other four commands open one that
            // is rejected.
            seam.answerDialog(collector == QLatin1String("settings") ? QDialog::Accepted : QDialog::Rejected);
            actions.value(collector)->trigger();
        }
        // A single undo has to bring the section back, so the command in between must not put a
        // step of its own on the undo stack.
        w->undoEditAction->trigger();
        QCOMPARE(w->NumGSection, 3);
        w->savefileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(savedTopGrids(path), (QList<double>{250, 250, 250}));
    }

    // Removing and adding sections, undone and redone: each section keeps its own value
    // (typed ones too), and a new section takes none that stood in its row.
    void topGridStepsWithTheSections()
    {
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        loadThreeWithOwnTopGrid(w, path);
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Yes);
        // The test walks along the undo stack with a save at each stop: three sections, two after
        // the removal, three after the addition, back through both undos and forward through both
        // redos. Each save collects the sheet again, so a value lost on the way would show.
        w->removeSectionAction->trigger();
        seam.answerBox(QMessageBox::Yes);
        w->addSectionAction->trigger();
        w->savefileAction->trigger();
        // The new section has no points: its automatic value stands over nothing.
        QCOMPARE(savedTopGrids(path), (QList<double>{250, 250, 0}));

        // Its own value, typed in the settings.
        seam.answerDialog([](QDialog &dialog) {
            // Row 2 is the third section, the one just added. Its value of 77 differs from 250, so
            // the last redo can show which section's value came back.
            dialog.findChild<SetTopElevGridWidget *>("gridtable")
                ->item(2, SetTopElevGridWidget::TopGridColumn)
                ->setText("77");
            return int(QDialog::Accepted);
        });
        w->setxsectionAction->trigger();
        // This undo takes away the added section and not the 77, so accepting the settings dialog
        // adds no undo step.
        w->undoEditAction->trigger();
        w->savefileAction->trigger();
        QCOMPARE(savedTopGrids(path), (QList<double>{250, 250}));
        // The second undo brings back the section removed at the start with its own 250, not the
        // 77 that stood in the same row since then.
        w->undoEditAction->trigger();
        w->savefileAction->trigger();
        QCOMPARE(savedTopGrids(path), (QList<double>{250, 250, 250}));
        w->redoEditAction->trigger();
        w->savefileAction->trigger();
        QCOMPARE(savedTopGrids(path), (QList<double>{250, 250}));
        w->redoEditAction->trigger();
        w->savefileAction->trigger();
        // After the second redo the added section returns with the value typed for it, not with
        // the 0 it had when it was created.
        QCOMPARE(savedTopGrids(path), (QList<double>{250, 250, 77}));
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // Reopened while no typical sheet is loaded, the values read keep their numbers
    // until their points move: a value the program computed then follows the points
    // again, a typed one stays, and a typical sheet typed afterwards moves only the
    // computed one. A stored 0.0 of a section without points is automatic at once.
    void computedTopGridsFollowTheirPointsAfterReopen()
    {
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        // Section 0 with points, section 1 without, section 2 with a typed top grid.
        for (int k : {0, 2}) {
            // Sections 0 and 2 get the same two points, with a highest elevation of 100.4, so any
            // difference between their top grids comes from the value typed for section 2.
            typePoint(*w->gtable, k, 0, "-5", "100.4");
            typePoint(*w->gtable, k, 1, "5", "99.6");
        }
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) {
            dialog.findChild<SetTopElevGridWidget *>("gridtable")
                ->item(2, SetTopElevGridWidget::TopGridColumn)
                ->setText("250");
            return int(QDialog::Accepted);
        });
        w->setxsectionAction->trigger();
        // The ground sheet is still untitled, so its first save asks for a name.
        seam.answerFile(path);
        w->savefileAction->trigger();
        // Section 0 gets 101, the next whole number above 100.4; section 2 keeps the typed 250,
        // and the four sections without points get 0. The six entries are the sections of a new
        // sheet.
        QCOMPARE(savedTopGrids(path), (QList<double>{101, 0, 250, 0, 0, 0}));

        QVERIFY(w->loadXMLFile(path));
        // The highest point rises to 150.3 in both sections. The computed value follows to 151,
        // while the typed 250 stays although it came from the same file.
        for (int k : {0, 2})
            typeInCell(*w->gtable, 6 * k + 4, 0, QStringLiteral("150.3"));
        // Section 1 gets its first points after the reload. Its stored 0 gives way to 100, the
        // next whole number above 99.2.
        typePoint(*w->gtable, 1, 0, "-5", "99.2");
        typePoint(*w->gtable, 1, 1, "5", "98.4");
        w->savefileAction->trigger();
        QCOMPARE(savedTopGrids(path), (QList<double>{151, 100, 250, 0, 0, 0}));
        QVERIFY(!w->fGDirty);

        w->tabs->setCurrentIndex(0);
        // Offset and elevation go into the typical sheet's first section, above the ground points
        // of section 0. Its top grid moves to 161, the next whole number above 160.2; the 100 and
        // the 250 stay.
        typeInCell(*w->ttable, 3, 0, QStringLiteral("-3"));
        typeInCell(*w->ttable, 4, 0, QStringLiteral("160.2"));
        // No ground cell was touched, but the typical point changes a top grid stored with the
        // ground sheet, so the ground sheet has to count as changed.
        QVERIFY(w->fGDirty);
        // Save writes the sheet of the current tab, so the ground tab must be in front before the
        // ground file is saved.
        w->tabs->setCurrentIndex(1);
        w->savefileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(savedTopGrids(path), (QList<double>{161, 100, 250, 0, 0, 0}));
    }

    // A step that changes a sheet's section count, its undo and its redo: each leaves
    // the sheet other than its file, so closing the window, New and Open ask to save it.
    // Yes writes the count the window shows; No leaves the file as it was.
    void sectionCountChangesAreSaved_data()
    {
        // `steps` are carried out in order on a file of five sections, `ending` is the command
        // that has to ask, and `shown` is the count in the window after the last step.
        QTest::addColumn<bool>("ground");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("ending"); // "close", "new" or "open"
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("shown");
        const QStringList removal{"remove"};
        QTest::newRow("ground, removed, close, Yes") << true << removal << "close" << true << 4;
        QTest::newRow("ground, removed, close, No") << true << removal << "close" << false << 4;
        QTest::newRow("ground, removed, New, Yes") << true << removal << "new" << true << 4;
        QTest::newRow("ground, removed, Open, No") << true << removal << "open" << false << 4;
        QTest::newRow("typical, removed, close, Yes") << false << removal << "close" << true << 4;
        QTest::newRow("typical, removed, Open, Yes") << false << removal << "open" << true << 4;
        // Adding gives six, which the save writes; the undo returns the window to five. The sheet
        // now differs from its file although it has its first count again, and Yes has to write
        // five.
        QTest::newRow("ground, added, saved, undone, close, Yes")
            << true << QStringList{"add", "save", "undo"} << "close" << true << 5;
        QTest::newRow("typical, added, saved, undone, New, Yes")
            << false << QStringList{"add", "save", "undo"} << "new" << true << 5;
        // The file holds five after the second save and the redo shows four. Yes therefore writes
        // four, and the same steps answered with No leave five.
        QTest::newRow("ground, removed, saved, undone, saved, redone, close, Yes")
            << true << QStringList{"remove", "save", "undo", "save", "redo"} << "close" << true << 4;
        QTest::newRow("ground, removed, saved, undone, saved, redone, close, No")
            << true << QStringList{"remove", "save", "undo", "save", "redo"} << "close" << false << 4;
    }

    // Replays the steps while tracking the count in the file, then runs the ending command and
    // compares the file with the window's count or with the tracked one.
    void sectionCountChangesAreSaved()
    {
        QFETCH(bool, ground);
        QFETCH(QStringList, steps);
        QFETCH(QString, ending);
        QFETCH(bool, yes);
        QFETCH(int, shown);
        WorkFolder work;
        const QString path = work.path(ground ? "g.gxml" : "t.txml");
        const QString other = work.path(ground ? "other.gxml" : "other.txml");
        writeSheetFile(ground, path, makeSections(5));
        // The second file has two sections, a count no row shows before the ending, so that a
        // finished Open can be recognised by it.
        writeSheetFile(ground, other, makeSections(2));
        Window w;
        QVERIFY(w->loadXMLFile(path));
        ScriptedDialogs seam;
        // Reads the file again at each call, so the count is what is on disk at that moment.
        const auto sectionsInFile = [&path] {
            RecordTable records;
            return int(readBack(path, records).sections.size());
        };
        int inFile = 5;
        for (const QString &step : steps) {
            if (step == QLatin1String("remove") || step == QLatin1String("add")) {
                // Adding and removing both ask for confirmation, while undo and redo do not.
                seam.answerBox(QMessageBox::Yes);
                (step == QLatin1String("add") ? w->addSectionAction : w->removeSectionAction)->trigger();
            } else if (step == QLatin1String("save")) {
                w->savefileAction->trigger();
                inFile = sectionsInFile();
                QCOMPARE(inFile, ground ? w->NumGSection : w->NumTSection);
            } else if (step == QLatin1String("undo")) {
                w->undoEditAction->trigger();
            } else if (step == QLatin1String("redo")) {
                w->redoEditAction->trigger();
            } else {
                // A misspelt step in the data fails the row instead of being passed over.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
        QCOMPARE(ground ? w->NumGSection : w->NumTSection, shown);
        // Saves among the steps clear the flag, so the undo or redo after them has to raise it
        // again.
        QVERIFY(ground ? w->fGDirty : w->fTDirty);

        if (ending == QLatin1String("open"))
            seam.answerFile(other);
        seam.answerBox(yes ? QMessageBox::Yes : QMessageBox::No);
        if (ending == QLatin1String("close"))
            QVERIFY(closeWindow(*w.app));
        else
            (ending == QLatin1String("new") ? w->newfileAction : w->openfileAction)->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        const QList<MessageBoxRequest> boxes = seam.boxes();
        // The list must not be empty before last() is used. It may hold confirmations from the
        // steps, so only the last box is taken for the save question.
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(boxes.last().title, QStringLiteral("Save file?"));
        // For the last row, No leaves the five sections of the second save in the file although
        // the window showed four.
        QCOMPARE(sectionsInFile(), yes ? shown : inFile);
        if (ending == QLatin1String("open"))
            QCOMPARE(ground ? w->NumGSection : w->NumTSection, 2);
    }

    // Adds a section to the typical sheet and checks that New brings back six sections, empties
    // the undo stack and leaves the ground sheet's count as it was.
    void newTypicalSheetClearsTheUndoSteps()
    {
        WorkFolder work;
        Window w;
        w->fGDirty = false;
        w->tabs->setCurrentIndex(0);
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Yes);
        w->addSectionAction->trigger();
        QCOMPARE(w->undoStack->count(), 1);
        // Cleared by hand so that New goes ahead without a save question. The single box counted
        // at the end is the confirmation for adding the section.
        w->fTDirty = false;
        w->newfileAction->trigger();
        QCOMPARE(w->NumTSection, 6);
        QCOMPARE(w->ttable->rowCount(), 36);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("6"));
        QCOMPARE(w->undoStack->count(), 0);
        QCOMPARE(w->NumGSection, 6);
        QCOMPARE(seam.boxes().size(), 1);
    }
};

// Generates main() with the application object and runs the class above. The moc output is
// included after it because a Q_OBJECT class defined in a source file needs its generated code in
// the same translation unit.
QTEST_MAIN(TestMainSave)
#include "tst_mainsave.moc"
