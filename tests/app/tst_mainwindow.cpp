/*
 * Checks the main window from start-up to screenshots: the records it loads, its actions, menus
 * and toolbar, and how section counts, undo, edit keys and tabs work together. Qt Test calls the
 * private slots in turn, and a slot with a partner ending in _data runs once per row of the table
 * that the partner fills. A test builds a WorkFolder first and a Window after it, so that settings
 * files and the ratio override are in place when the window is constructed. Objects that queue
 * dialog answers or capture printed lines must likewise exist before the step they observe. The
 * ratio override outlives a single test, so cleanup puts it back to 1.0.
 */
#include "appfixture.h"
#include "capturedlines.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "windowchecks.h"

#include "app/sectiontabwidget.h"
#include "layout/pagesetupdialog.h"
#include "layout/settitleblockdialog.h"
#include "files/filereadwriteini.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

using namespace appfixture;
using ActionMember = QAction *MainApp::*;
// Lets a pointer to a MainApp action member travel through a QVariant, which is how Qt Test stores
// a column value. The macro specialises a Qt template, so it has to stand at global scope, outside
// the anonymous namespace below.
Q_DECLARE_METATYPE(ActionMember)

namespace {

// A settings file written by the engine (paper A3, a project name, two captions,
// horizontal scale 250), then cut down to the parts asked for.
QByteArray settingsFile(bool paper, bool info, bool captions, bool options)
{
    // The records start from the engine's defaults and only a few values are changed. These differ
    // from the defaults the tests expect, Size 4 against 2 and HozScale 250 against 1000, so a
    // value that was really loaded can be told from one that was never read.
    RecordTable records;
    fillDefaultPaperSize(records.PaperSizeRec);
    records.PaperSizeRec.setValue(QStringLiteral("Size"), 4);
    records.PaperSizeRec.setValue(QStringLiteral("Width"), 396);
    records.PaperSizeRec.setValue(QStringLiteral("Height"), 273);
    fillDefaultProjectInformation(records.QuilletInformationRec);
    records.QuilletInformationRec.setValue(QStringLiteral("ProjectName"), QStringLiteral("งานขุดลอก"));
    fillDefaultSectionOptions(records.QuilletSectionOptionsRec);
    records.QuilletSectionOptionsRec.setValue(QStringLiteral("HozScale"), 250.0);
    // The folder and the file in it are deleted when the function returns, so the bytes have to be
    // read back before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("o.ini"));
    readWriteIniFile(path, records)
        .writeConfiguration(records.PaperSizeRec, records.QuilletInformationRec,
                            CaptionPairs{{"Client", "เจ้าของ"}, {"Drawn", "เขียน"}}, records.QuilletSectionOptionsRec);
    QList<QByteArray> kept;
    // Starts true so that lines standing before the first section header are kept.
    bool keep = true;
    for (const QByteArray &line : testfiles::readBytes(path).split('\n')) {
        // A header decides for itself and for the lines under it, until the next header. With only
        // paper asked for, [PaperSize] turns keep on, and any other header turns it off, including
        // one that is not listed here.
        if (line.startsWith('['))
            keep = (line.startsWith("[PaperSize]") && paper) || (line.startsWith("[ProjectInformation]") && info) ||
                   (line.startsWith("[SectionOptions]") && options);
        // Caption lines are recognised by their "map" prefix in upper or lower case. They are
        // dropped one by one, so the rest of their section stays, as the "no caption keys" row
        // needs.
        if (keep && (captions || !line.toLower().startsWith("map")))
            kept.append(line);
    }
    return kept.join('\n');
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // A member, so that the folder handed to initProgram exists until the test object is
    // destroyed, after the last test.
    QTemporaryDir m_configHome;

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }
    // Qt Test runs this after each row, also after a failed one, so a ratio set for one row cannot
    // change the sizes the next one measures.
    void cleanup() { setRatioOverride(1.0); }

    void startStateBySettingsFile_data()
    {
        // An empty ini means that no settings file is written at all. The last column is the start
        // of a message that must be printed once; when it is empty, no printed line may mention a
        // settings file.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("paperSize");
        QTest::addColumn<double>("hozScale");
        QTest::addColumn<int>("captions");
        QTest::addColumn<QString>("projectName");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QByteArray() << 2 << 1000.0 << 0 << "" << "";
        QTest::newRow("complete") << settingsFile(true, true, true, true) << 4 << 250.0 << 2 << "งานขุดลอก" << "";
        // Sections the file lacks fall back to their defaults one by one: the paper is 4 from the
        // file while the scale stays at 1000.
        QTest::newRow("paper only") << settingsFile(true, false, false, false) << 4 << 1000.0 << 0 << "" << "";
        QTest::newRow("no caption keys") << settingsFile(true, true, false, true) << 4 << 250.0 << 0 << "งานขุดลอก"
                                         << "";
        // The byte 0xff cannot occur in UTF-8. Size = 4 stands before it and is readable, yet size
        // 2 is expected: a file that cannot be decoded is refused as a whole, not used up to the
        // bad byte.
        QTest::newRow("not UTF-8") << QByteArray("[PaperSize]\nSize = 4\nWidth = 396\nHeight = \xff\n") << 2
                                   << 1000.0 << 0 << ""
                                   << "Cannot read settings file quillet.ini: ";
    }

    void startStateBySettingsFile()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, paperSize);
        QFETCH(double, hozScale);
        QFETCH(int, captions);
        QFETCH(QString, projectName);
        QFETCH(QString, line);
        WorkFolder work;
        if (!ini.isEmpty())
            QVERIFY(testfiles::writeBytes(work.path(QStringLiteral("quillet.ini")), ini));
        // Created before the window, because the message about the settings file is printed while
        // the window is being built.
        CapturedLines lines;
        Window w;
        QCOMPARE(w->papersize->integer(QStringLiteral("Size")), paperSize);
        QCOMPARE(w->sectopts->real(QStringLiteral("HozScale")), hozScale);
        QCOMPARE(w->maptexts.size(), captions);
        QCOMPARE(w->projinfo->text(QStringLiteral("ProjectName")), projectName);
        QVERIFY(w->mapdct.isEmpty());
        // The dialogs show the document's records.
        QCOMPARE(w->pagesetup->getValues().integer(QStringLiteral("Size")), paperSize);
        QCOMPARE(w->settitleblock->getValues().projinfo.text(QStringLiteral("ProjectName")), projectName);
        if (captions)
            QCOMPARE(w->settitleblock->getValues().maptexts.first(), CaptionPair("Client", "เจ้าของ"));
        if (line.isEmpty())
            QVERIFY(!lines.lines().join('\n').contains("settings file"));
        else
            QVERIFY2(lines.lines().filter(line).size() == 1, qPrintable(lines.lines().join('\n')));
        // The defaults stay whole when the file cannot be read.
        if (!line.isEmpty())
            QCOMPARE(w->papersize->integer(QStringLiteral("Width")), 817);

        QCOMPARE(w->tabs->currentIndex(), 1);
        // Nothing was changed yet: no question about saving is owed.
        QVERIFY(!w->fGDirty);
        QVERIFY(!w->fTDirty);
        QCOMPARE(w->undoStack->count(), 0);
        QCOMPARE(w->NumGSection, 6);
        QCOMPARE(w->NumTSection, 6);
        // A section takes six rows, so 6 sections make 36. The undo test relies on the same
        // factor: 7 sections give 42 rows and 5 give 30.
        QCOMPARE(w->gtable->rowCount(), 36);
        QCOMPARE(w->ttable->rowCount(), 36);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("6"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00"));
        QCOMPARE(w->newfileAction->text(), QStringLiteral("New Existing Ground Section..."));
        // The window state is a set of flags, so the maximized bit is tested by itself. The size
        // further down is the one the window returns to when it is no longer maximized, which is
        // why normalGeometry is asked and not size.
        QVERIFY(w.app->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->tabs->tabText(0), QStringLiteral(" Typical Section "));
        QCOMPARE(w->tabs->tabText(1), QStringLiteral(" Existing Ground Section "));
        QCOMPARE(w.app->normalGeometry().size(), QSize(400, 500));
    }

    void actions_data()
    {
        QTest::addColumn<ActionMember>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("tip");
        // Texts and tips go through fromUtf8 because many of them are Thai; icon names are plain
        // ASCII. The member pointer, not an action, is stored, since no window exists yet when the
        // rows are made.
        const auto row = [](const char *name, ActionMember m, const char *text, const char *icon, QKeySequence key,
                            const char *tip) {
            QTest::newRow(name) << m << QString::fromUtf8(text) << QString::fromLatin1(icon) << key
                                << QString::fromUtf8(tip);
        };
        row("new", &MainApp::newfileAction, "New Existing Ground Section...", "filenew", QKeySequence("Ctrl+N"),
            "สร้างไฟล์ Existing Ground Section ใหม่");
        row("open", &MainApp::openfileAction, "Open...", "fileopen", QKeySequence("Ctrl+O"), "เปิดไฟล์รูปตัดตามขวาง...");
        row("save", &MainApp::savefileAction, "Save...", "filesave", QKeySequence("Ctrl+S"), "บันทึกไฟล์รูปตัดตามขวาง...");
        row("save as", &MainApp::saveasfileAction, "Save As...", "filesaveas", QKeySequence("Ctrl+Alt+S"),
            "บันทึกไฟล์รูปตัดเป็น...");
        row("import", &MainApp::importtextfileAction, "Import text file...", "import", QKeySequence("Ctrl+I"),
            "นำเข้ารูปตัดตามขวางจากไฟล์ข้อความ");
        row("clear recent", &MainApp::clearRecentFilesAction, "Clear Recent file list.", "", QKeySequence(),
            "ล้างชื่อไฟล์ที่เคยใช้งาน...");
        row("title block", &MainApp::settitlesAction, "Edit Title Block...", "edittitleblock", QKeySequence("Ctrl+T"),
            "Set Title Block");
        row("page setup", &MainApp::pagesetupAction, "Page Setup...", "pagesetup", QKeySequence("Ctrl+G"),
            "ตั้งขนาดกระดาษสำหรับแบบ");
        row("settings", &MainApp::setxsectionAction, "XSection Settings...", "xsection-setting",
            QKeySequence("Ctrl+E"), "ตั้งค่าตัวเลือกให้รูปตัดตามขวาง");
        row("layout", &MainApp::pagelayoutAction, "Section Layout...", "sectionlayout", QKeySequence("Ctrl+L"),
            "จัดวางรูปตัดตามขวางบนกระดาษแบบ");
        row("viewer", &MainApp::sectionviewerAction, "Section Viewer...", "sectionviewer", QKeySequence("Ctrl+R"),
            "ดูรูปตัดตามขวาง");
        row("dxf", &MainApp::savetodxfAction, "Save To DXF...", "autocad", QKeySequence("Ctrl+D"),
            "บันทึกไฟล์แบบรูปตัดตามขวางเป็นไฟล์ Autocad DXF");
        // An empty key sequence means the action has no shortcut; the check for shared keys is
        // then skipped, as many actions may have none.
        row("doi", &MainApp::exportToDOIAction, "Export to DOI...", "dozuzozod", QKeySequence(),
            "นำไฟล์ออกรูปแบบกรมชลประทาน");
        // Undo and Redo take the first standard key of the platform the test runs on, so the
        // expected value is looked up and not written out. The other rows name fixed keys.
        row("undo", &MainApp::undoEditAction, "&Undo", "undo", QKeySequence::keyBindings(QKeySequence::Undo).first(),
            "Undo");
        row("redo", &MainApp::redoEditAction, "&Redo", "redo", QKeySequence::keyBindings(QKeySequence::Redo).first(),
            "Redo");
        row("cut", &MainApp::cutEditAction, "Cu&t", "cut", QKeySequence("Ctrl+X"), "Cut");
        row("copy", &MainApp::copyEditAction, "&Copy", "copy", QKeySequence("Ctrl+C"), "Copy");
        row("paste", &MainApp::pasteEditAction, "&Paste", "paste", QKeySequence("Ctrl+V"), "Paste");
        row("exit", &MainApp::exitAction, "Exit Application", "exit", QKeySequence("Alt+X"), "ออกจากโปรแกรม");
        row("about", &MainApp::infoAction, "About Application", "info", QKeySequence("Ctrl+A"), "เกี่ยวกับโปรแกรม");
        row("examples", &MainApp::examplesAction, "Examples data folder", "", QKeySequence(),
            "เปิดดูไฟล์ตัวอย่างด้วย Windows explorer ");
        row("remove", &MainApp::removeSectionAction, "Remove Section", "minus", QKeySequence(), "ลบ 1 รูปตัด");
        row("add", &MainApp::addSectionAction, "Add Section", "plus", QKeySequence(), "เพิ่ม 1 รูปตัด");
    }

    void actions()
    {
        QFETCH(ActionMember, member);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QFETCH(QKeySequence, key);
        QFETCH(QString, tip);
        WorkFolder work;
        Window w;
        // The member pointer is applied to the raw pointer, as standard smart pointers have no ->*
        // operator.
        QAction *action = w.app.get()->*member;
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), key);
        QCOMPARE(action->statusTip(), tip);
        QVERIFY(windowchecks::iconIs(action->icon(), icon.isEmpty() ? QString() : QStringLiteral(":%1-32.png").arg(icon)));
        QVERIFY(!action->isCheckable());
        // A new window has an empty undo stack, so Undo and Redo are the two actions that start
        // disabled.
        QCOMPARE(action->isEnabled(), member != &MainApp::undoEditAction && member != &MainApp::redoEditAction);
        // No two actions share a key: Qt would run neither.
        if (!key.isEmpty()) {
            int holders = 0;
            // The search finds the tested action too, so a count of 1 means that it alone holds
            // the key.
            for (QAction *other : w.app->findChildren<QAction *>())
                holders += other->shortcut() == key;
            QCOMPARE(holders, 1);
        }
    }

    void iconVariantFollowsRatio_data()
    {
        // Sizes are the 1.0 row times the ratio with the fraction cut off, not rounded: at 0.9 the
        // toolbar icon is 36 * 0.9 = 32.4, so 32, the box height 32 * 0.9 = 28.8, so 28, and the
        // status bar 24 * 0.9 = 21.6, so 21. The picture variant moves in steps instead: 32 up to
        // ratio 1.0, 48 at 1.5 and 2.0, 64 at 2.5 and 3.5.
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("toolbarIcon");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("statusHeight");
        QTest::newRow("0.9") << 0.9 << 32 << 32 << QSize(54, 28) << 21;
        QTest::newRow("1.0") << 1.0 << 32 << 36 << QSize(60, 32) << 24;
        QTest::newRow("1.5") << 1.5 << 48 << 54 << QSize(90, 48) << 36;
        QTest::newRow("2.0") << 2.0 << 48 << 72 << QSize(120, 64) << 48;
        QTest::newRow("2.5") << 2.5 << 64 << 90 << QSize(150, 80) << 60;
        QTest::newRow("3.5") << 3.5 << 64 << 126 << QSize(210, 112) << 84;
    }

    void iconVariantFollowsRatio()
    {
        QFETCH(double, ratio);
        QFETCH(int, variant);
        QFETCH(int, toolbarIcon);
        QFETCH(QSize, box);
        QFETCH(int, statusHeight);
        WorkFolder work;
        // Has to come before the window is built: the icons and sizes are compared straight after
        // construction, with nothing in between that would lay them out again.
        setRatioOverride(ratio);
        Window w;
        QVERIFY(windowchecks::iconIs(w->openfileAction->icon(), QStringLiteral(":fileopen-%1.png").arg(variant)));
        QVERIFY(windowchecks::iconIs(w->exportToDOIAction->icon(), QStringLiteral(":dozuzozod-%1.png").arg(variant)));
        QCOMPARE(w->toolbar->iconSize(), QSize(toolbarIcon, toolbarIcon));
        QCOMPARE(w->numsectionEdit->size(), box);
        QCOMPARE(w.app->statusBar()->height(), statusHeight);
        QCOMPARE(w->tabs->styleSheet(), SectionTabWidget::styleSheetForRatio(ratio));
    }

    void menusAndToolbar()
    {
        WorkFolder work;
        Window w;
        QStringList titles;
        for (QAction *menu : w->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Settings", "&Section", "&Help"}));
        // Turns a menu into a list of strings that can be compared in one step: "-" for a
        // separator, the title for a submenu, the text for a plain entry. The menu is looked up by
        // its object name, so renaming the object in the window breaks the lookup.
        const auto entries = [&w](const char *name) {
            QStringList texts;
            for (QAction *a : w->findChild<QMenu *>(QLatin1String(name))->actions())
                texts << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->title() : a->text());
            return texts;
        };
        QStringList file{"New...", "-", "Open...", "-", "Save...", "Save As...", "-", "Import text file...", "-"};
        // The recent file entries are there even with an empty list, MaxRecentFiles of them with
        // no text. This holds because init clears the list before the test; actions() also returns
        // entries that are hidden.
        for (int i = 0; i < MainApp::MaxRecentFiles; ++i)
            file << QString();
        file << "-" << "Clear Recent file list." << "-" << "Exit Application" << "-";
        QCOMPARE(entries("fileMenu"), file);
        // Compares the action objects and not their texts, so the menu and the toolbar are known
        // to share one action and its enabled state.
        QCOMPARE(w->findChild<QMenu *>("newMenu")->actions(), QList<QAction *>{w->newfileAction});
        QCOMPARE(entries("editMenu"), QStringList({"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste"}));
        QCOMPARE(entries("settingsMenu"), QStringList({"Page Setup...", "-", "Edit Title Block...", "-",
                                                       "XSection Settings...", "-", "Section Layout..."}));
        QCOMPARE(entries("sectionMenu"),
                 QStringList({"Section Viewer...", "-", "Save To DXF...", "-", "Export to DOI..."}));
        QCOMPARE(entries("helpMenu"), QStringList({"About Application", "-", "Examples data folder"}));

        const QList<QAction *> bar = w->toolbar->actions();
        // The count covers whatever sits on the bar, also the action that wraps the section box at
        // index 14. Adding or moving an entry shifts the indexes checked below.
        QCOMPARE(bar.size(), 16);
        QCOMPARE(bar.first(), w->newfileAction);
        QCOMPARE(bar.at(11), w->exportToDOIAction);
        QCOMPARE(bar.at(13), w->removeSectionAction);
        QCOMPARE(w->toolbar->widgetForAction(bar.at(14)), w->numsectionEdit);
        QCOMPARE(bar.last(), w->addSectionAction);
        QVERIFY(w->numsectionEdit->isReadOnly());
        QVERIFY(!w->toolbar->isMovable());
    }

    // Undo and Redo follow the stack, and the counts and box follow the tables after
    // every undo or redo, also of the sheet that is not shown.
    void addRemoveWithUndoAcrossTabs()
    {
        WorkFolder work;
        Window w;
        ScriptedDialogs seam;
        CapturedLines lines;
        // The answer is queued before the trigger because the question is asked, and must be
        // answered, while trigger() is still running.
        seam.answerBox(QMessageBox::Yes);
        w->addSectionAction->trigger();
        QCOMPARE(seam.boxes().first().text, QStringLiteral("Are you sure to add/remove number of section?"));
        QCOMPARE(w->gtable->rowCount(), 42);
        QCOMPARE(w->NumGSection, 7);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("7"));
        QVERIFY(lines.lines().contains(QStringLiteral("number of ground section:  7")));
        QVERIFY(w->undoEditAction->isEnabled());
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Add section"));
        QVERIFY(!w->redoEditAction->isEnabled());

        // The typical sheet comes into view with its own 6 sections while the ground sheet holds
        // 7, so the undo that follows works on the sheet that is hidden. The box must go on
        // showing the typical count.
        w->tabs->setCurrentIndex(0);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("6"));
        w->undoEditAction->trigger();
        QCOMPARE(w->gtable->rowCount(), 36);
        QCOMPARE(w->NumGSection, 6);
        QCOMPARE(w->NumTSection, 6);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("6"));
        QVERIFY(!w->undoEditAction->isEnabled());
        QCOMPARE(w->redoEditAction->text(), QStringLiteral("&Redo : Add section"));
        // Redo brings the ground sheet back to 7, still from the typical tab. The removal tried
        // next adds its own step on top of this one.
        w->redoEditAction->trigger();
        QCOMPARE(w->NumGSection, 7);

        // Remove on the typical sheet, No first: nothing changes.
        seam.answerBox(QMessageBox::No);
        w->removeSectionAction->trigger();
        QCOMPARE(w->NumTSection, 6);
        seam.answerBox(QMessageBox::Yes);
        w->removeSectionAction->trigger();
        QCOMPARE(seam.boxes().last().text, QStringLiteral("Are you sure to add/remove number of section?"));
        // One section less is six rows less: 36 - 6 = 30.
        QCOMPARE(w->ttable->rowCount(), 30);
        QCOMPARE(w->NumTSection, 5);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("5"));
        w->undoEditAction->trigger();
        QCOMPARE(w->NumTSection, 6);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("6"));
        // The three queued answers, Yes, No and Yes, were all used. One left over would mean that
        // an add or a remove went ahead without asking.
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    void addRemoveStopAtTheBounds()
    {
        WorkFolder work;
        Window w;
        ScriptedDialogs seam;
        // Only the text of the box is moved to a bound; the sheet keeps its 6 sections. The limits
        // are therefore judged by the box: at 200 Add stops and at 1 Remove stops, before any
        // question is asked and without an undo step.
        w->numsectionEdit->setText(QStringLiteral("200"));
        w->addSectionAction->trigger();
        w->numsectionEdit->setText(QStringLiteral("1"));
        w->removeSectionAction->trigger();
        QVERIFY(seam.requests().isEmpty());
        QCOMPARE(w->undoStack->count(), 0);
    }

    // The Edit menu's keys are window shortcuts: they must reach the table in the tab.
    void editKeysReachTheTable()
    {
        WorkFolder work;
        Window w;
        // Qt delivers window shortcuts only in the active window, so without this the key clicks
        // below would not reach the Edit actions.
        QVERIFY(activate(w));
        w->tabs->setCurrentIndex(0);
        QTableWidget *table = w->ttable;
        table->item(1, 0)->setText(QStringLiteral("12.5"));
        table->setFocus();
        // The keys are clicked with Ctrl held: each cell is chosen with its own selection.
        table->setCurrentCell(1, 0, QItemSelectionModel::ClearAndSelect);
        // Emptied first, so the text found afterwards can only have come from the copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().trimmed(), QStringLiteral("12.5"));
        ScriptedDialogs seam;
        table->setCurrentCell(2, 0, QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(seam.requests().isEmpty());
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("12.5"));
        // Only the paste is counted. The setText call above wrote to the item directly and left no
        // undo step; the cut below then makes the count 2.
        QCOMPARE(w->undoStack->count(), 1);
        table->setCurrentCell(1, 0, QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(table, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(table->item(1, 0)->text(), QString());
        QCOMPARE(w->undoStack->count(), 2);
        QVERIFY(w->fTDirty);
        // The Edit menu's entries do the same on the sheet in the current tab.
        w->tabs->setCurrentIndex(1);
        w->gtable->item(0, 0)->setText(QStringLiteral("0+100"));
        w->gtable->setCurrentCell(0, 0, QItemSelectionModel::ClearAndSelect);
        w->copyEditAction->trigger();
        QCOMPARE(QApplication::clipboard()->text().trimmed(), QStringLiteral("0+100"));
    }

    void tabSwitchSetsTitleAndPrintsCount()
    {
        WorkFolder work;
        Window w;
        // Created after the window so that lines printed at start-up stay out: the list below is
        // compared as a whole and must hold the one line printed by the tab switch.
        CapturedLines lines;
        w->FileTName = QStringLiteral("/data/t.txml");
        // Set without touching the sheet, which still has 6 sections. The printed 9 shows that the
        // switch reports this field and does not count rows.
        w->NumTSection = 9;
        w->tabs->setCurrentIndex(0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet : /data/t.txml"));
        QCOMPARE(w->newfileAction->text(), QStringLiteral("New Existing Typical Section..."));
        QCOMPARE(w->newfileAction->statusTip(), QStringLiteral("สร้างไฟล์ Typical Section ใหม่"));
        QCOMPARE(lines.lines(), QStringList{QStringLiteral("number of typical section:  9")});
        w->tabs->setCurrentIndex(1);
        // The ground sheet has no file name, so going back to it restores the plain title and the
        // typical file's name disappears.
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00"));
    }

    void pictures_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1.0") << 1.0;
        QTest::newRow("2.0") << 2.0;
    }

    void pictures()
    {
        // Takes a picture of a filled window for a person to look at. No pixels are compared, so
        // the test fails only when the file does not load or the picture cannot be saved.
        QFETCH(double, ratio);
        WorkFolder work;
        setRatioOverride(ratio);
        writeGroundFile(work.path(QStringLiteral("g.gxml")), makeSections(12));
        Window w;
        QVERIFY(w->loadXMLFile(work.path(QStringLiteral("g.gxml"))));
        // The window grows with the ratio so that the scaled contents keep the same proportions:
        // 1280 x 800 at 1.0, 2560 x 1600 at 2.0.
        w.app->resize(int(1280 * ratio), int(800 * ratio));
        QDir().mkpath(QStringLiteral(QUILLET_TEST_OUTPUT_DIR));
        // The ratio is written with one decimal, giving mainwindow-1.0.png and mainwindow-2.0.png,
        // so the rows do not overwrite each other. The folder macro must be a string literal, as
        // it is joined to the name at compile time.
        const QString out = QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/mainwindow-%1.png").arg(ratio, 0, 'f', 1);
        QVERIFY(w.app->grab().save(out));
    }
};

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
