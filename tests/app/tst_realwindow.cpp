#include "appfixture.h"
#include "editfixture.h"

#include "layout/settitleblockdialog.h"
#include "modalsteps.h"
#include "scripteddialogs.h"
#include "settings/sectionsettings.h"
#include "settings/settopelevgridwidget.h"
#include "testfiles.h"
#include "windowchecks.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

using namespace appfixture;
using namespace editfixture;

namespace {

// Three ground sections on A1 that ask nothing before a drawing; the window active and
// sized to the screen as a window manager would size it maximized.
bool openThree(Window &w, const QString &path)
{
    if (!openThreeOnA1(w, path))
        return false;
    const QRect screen = w.app->screen()->availableGeometry();
    w.app->setGeometry(screen);
    return activate(w) && QTest::qWaitFor([&w, &screen] { return w.app->geometry() == screen; });
}

// A cell's place on the screen.
QRect cellOnScreen(const QTableWidget &table, int row, int column)
{
    const QRect rect = table.visualItemRect(table.item(row, column));
    return QRect(table.viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// A click as the X server brings it: to the window, which finds the widget under the
// point and gives it the keyboard as a real click does.
void clickOn(QWidget *on, const QPoint &at)
{
    QTest::mouseClick(on->window()->windowHandle(), Qt::LeftButton, {}, on->mapTo(on->window(), at));
}

void clickCell(Window &w, int row, int column)
{
    InputTableWidget *table = w->gtable;
    QTableWidgetItem *item = table->item(row, column);
    table->scrollToItem(item);
    clickOn(table->viewport(), table->visualItemRect(item).center());
}

// Each key of the sequence where the keyboard is, with no turn of the event loop
// between them, as with a quick typist.
void pressKeys(const QKeySequence &keys)
{
    for (int k = 0; k < keys.count(); ++k)
        QTest::keyClick(QApplication::focusWidget(), keys[k].key(), keys[k].keyboardModifiers());
}

// Each key goes where the keyboard is: the first one opens the cell's editor.
void typeKeys(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// The whole screen, tips included: a tip is a window of its own, drawn once the X
// server has shown it.
void shootScreen(const Window &w, const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible())
            QVERIFY(QTest::qWaitForWindowExposed(top));
    }
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QUILLET_TEST_OUTPUT_DIR));
    QVERIFY(w.app->screen()->grabWindow(0).save(QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/") + name));
}

// What is wrong with the tip shown for a cell: none, off the screen, cut (a label
// narrower or lower than its text) or away from the cell. Empty when it is right.
QString tipFault(const QScreen &screen, const QRect &cell)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->inherits("QTipLabel") || !top->isVisible())
            continue;
        const QRect tip = top->frameGeometry();
        if (!screen.geometry().contains(tip))
            return QStringLiteral("tip off the screen");
        if (top->width() < top->sizeHint().width() || top->height() < top->sizeHint().height())
            return QStringLiteral("tip smaller than its text");
        // Qt puts a tip a cursor's height below the point asked for, the cell's foot.
        const QPoint off = tip.topLeft() - cell.bottomLeft();
        if (std::abs(off.x()) > 40 || off.y() < 0 || off.y() > 48)
            return QStringLiteral("tip at (%1, %2), the cell's foot at (%3, %4)")
                .arg(tip.left()).arg(tip.top()).arg(cell.left()).arg(cell.bottom());
        return {};
    }
    return QStringLiteral("no tip shown");
}

} // namespace

// The main window as a real window (run under xvfb-run on the xcb platform): it opens
// maximized, holds a ground and a typical sheet, and draws Thai with a Thai font.
class TestRealWindow : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;

private slots:
    void initTestCase()
    {
        initProgram(m_configHome);
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"),
                 "run under xvfb-run with QT_QPA_PLATFORM=xcb");
    }

    void maximizedWithBothSheets()
    {
        WorkFolder work;
        CaptionPairs captions = defaultCaptions();
        CrossSectionList sections = makeSections(12);
        sections.first()->setSectionName(QStringLiteral("กม. 0+000"));
        writeGroundFile(work.path("ground.gxml"), sections, captions, QStringLiteral("โครงการคลองส่งน้ำ"));
        writeTypicalFile(work.path("typical.txml"), makeSections(12, 100.5));
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.app.get()));
        QVERIFY(w->loadXMLFile(work.path("typical.txml")));
        QVERIFY(w->loadXMLFile(work.path("ground.gxml")));
        QCOMPARE(w->NumGSection, 12);
        QCOMPARE(w->NumTSection, 12);
        QCOMPARE(w->settitleblock->getValues().maptexts, captions);
        QTest::qWait(300);

        // No window manager runs under xvfb-run: the state tells, not the size.
        QVERIFY(w.app->windowState() & Qt::WindowMaximized);
        QVERIFY(w.app->isVisible());

        QDir().mkpath(QStringLiteral(QUILLET_TEST_OUTPUT_DIR));
        const QPixmap shot = w.app->screen()->grabWindow(w.app->winId());
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/mainwindow-x11.png")));
        QVERIFY(w.app->grab().save(QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/mainwindow-x11-grab.png")));

        // The Thai section name is drawn with a font that has Thai.
        const QString thai = w->gtable->item(0, 0)->text();
        QCOMPARE(thai, QStringLiteral("กม. 0+000"));
        const QString why = windowchecks::thaiDrawnWithThaiFont(thai, w->gtable->item(0, 0)->font());
        QVERIFY2(why.isEmpty(), qPrintable(why));
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // Right after start the sheet has the keyboard: the menu shortcuts reach their
    // commands, not the read-only count box; a tab change and a dialog keep it there.
    void shortcutsWorkRightAfterStart()
    {
        WorkFolder work;
        Window w;
        QVERIFY(activate(w));
        QWidget *const startTable = w->tabs->currentWidget();
        QCOMPARE(QApplication::focusWidget(), startTable);
        QCOMPARE(w->numsectionEdit->focusPolicy(), Qt::NoFocus);

        ScriptedDialogs seam;
        seam.answerDialog(int(QDialog::Rejected));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(seam.requests().size(), 1);
        QCOMPARE(seam.requests().last().dialogClass, QStringLiteral("SectionSettingsDialog"));
        QCOMPARE(QApplication::focusWidget(), startTable);

        seam.answerBox(QMessageBox::Ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(seam.requests().size(), 2);
        QCOMPARE(seam.requests().last().box.iconPath, QStringLiteral(":quillet410.png"));
        QVERIFY(!w->numsectionEdit->hasSelectedText());

        w->tabs->setCurrentIndex(1 - w->tabs->currentIndex());
        QCOMPARE(QApplication::focusWidget(), w->tabs->currentWidget());
        seam.answerBox(QMessageBox::Ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(seam.requests().size(), 3);
        QCOMPARE(seam.pendingAnswers(), 0);
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // The keyboard only, as a surveyor works: Ctrl+E, Tab to the horizontal scale,
    // type a new scale, Escape, Ctrl+S. The file keeps the scale it had.
    void escapedScaleNeverReachesTheFile()
    {
        WorkFolder work;
        const QString file = work.path("ground.gxml");
        Window w;
        QVERIFY(openGroundFile(w, file, makeSections(6)));
        QVERIFY(activate(w));

        ScriptedDialogs seam;
        QString typed;
        seam.answerDialog([&typed](QDialog &dialog) {
            QTimer::singleShot(0, &dialog, [&dialog, &typed] {
                // Whatever happens here, the dialog never stays open to block the test.
                const auto ensureClosed = qScopeGuard([&dialog] {
                    if (dialog.isVisible())
                        dialog.done(-1);
                });
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                auto *scale = dialog.findChild<QLineEdit *>(QStringLiteral("edithscale"));
                QVERIFY(scale);
                for (int presses = 0; presses < 40 && QApplication::focusWidget() != scale; ++presses)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), scale);
                QTest::keyClicks(scale, QStringLiteral("2500"));
                typed = scale->text();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QVERIFY(!dialog.isVisible());
                QCOMPARE(scale->text(), QStringLiteral("500.0"));
            });
            return dialog.exec();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(seam.requests().size(), 1);
        QCOMPARE(typed, QStringLiteral("2500"));
        QCOMPARE(seam.pendingAnswers(), 0);

        // No window manager runs to hand the keyboard back to the main window.
        QVERIFY(activate(w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        RecordTable records;
        const readWriteXMLFile::LoadResult saved = readBack(file, records);
        QVERIFY(saved.success);
        QCOMPARE(saved.sectops->real(QStringLiteral("HozScale")), 500.0);
        QCOMPARE(seam.requests().size(), 1);
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // At the keyboard: Section Layout shown (its boxes refilled, its overlap warning
    // closed) and left with Escape changes nothing, so closing the program asks nothing.
    void escapedLayoutLeavesNothingToSave()
    {
        WorkFolder work;
        const QString file = work.path("ground.gxml");
        Window w;
        QVERIFY(openGroundFile(w, file, makeSections(12)));
        QVERIFY(activate(w));
        {
            // Twelve sections at 1:500 overlap on A3: the warning comes as the layout shows.
            ModalSteps modal({ModalSteps::pressEscape(), ModalSteps::pressEscape()});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
            QCOMPARE(modal.seen(), (QStringList{QStringLiteral("Warning"), QStringLiteral("Section Layout")}));
        }
        QVERIFY(!w->fGDirty);
        QVERIFY(activate(w));
        ModalSteps modal;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(modal.seen(), QStringList());
        QCOMPARE(w.ended, std::optional<int>(0));
    }

    // At the keyboard: a sheet of sections without a position of their own, Ctrl+R,
    // Escape, Ctrl+D, Escape, Alt+X: looking changed nothing, so the program ends
    // without a question.
    void lookingLeavesNothingToSave()
    {
        WorkFolder work;
        Window w;
        QVERIFY(openUnplacedGroundFile(w, work.path("unplaced.gxml"), 6));
        QVERIFY(activate(w));
        for (const Qt::Key key : {Qt::Key_R, Qt::Key_D}) {
            ModalSteps modal({ModalSteps::pressEscape()});
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            QCOMPARE(modal.seen().size(), 1);
            QVERIFY2(!modal.seen().first().contains(QStringLiteral("unexpected")), qPrintable(modal.seen().first()));
            QVERIFY(activate(w));
        }
        QVERIFY(!w->fGDirty);
        ModalSteps modal;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(modal.seen(), QStringList());
        QCOMPARE(w.ended, std::optional<int>(0));
    }

    // At the keyboard: what Save As wrote under a bare name gets the ground extension and
    // opens again; Ctrl+O asks about a change typed in the sheet before the file
    // replaces it (Escape keeps the change, Enter saves it first).
    void openAsksAndReopensWhatWasSaved()
    {
        WorkFolder work;
        Window w;
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), w->gtable);
        // Each key goes where the keyboard is: the first one opens the cell's editor,
        // Enter closes it once the event loop runs.
        const auto typeInSheet = [](const QString &text) {
            for (const QChar c : text)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::qWait(50);
        };
        // No window manager runs to give the window the keyboard back after a dialog:
        // the test does.
        const auto press = [&w](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QVERIFY(activate(w));
            QCOMPARE(QApplication::focusWidget(), w->gtable);
        };
        QDir().mkpath(QStringLiteral(QUILLET_TEST_OUTPUT_DIR));
        const auto shoot = [](const QString &name) {
            return [name](QWidget *window) {
                QVERIFY(window->grab().save(QStringLiteral(QUILLET_TEST_OUTPUT_DIR "/") + name));
            };
        };

        typeInSheet(QStringLiteral("km 1"));
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("km 1"));
        QVERIFY(w->fGDirty);
        {
            ModalSteps modal({ModalSteps::typeFileName(QStringLiteral("road1"), work.root())});
            press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(modal.seen(), QStringList{QStringLiteral("Save cross section file")});
        }
        QCOMPARE(QDir(work.root()).entryList(QDir::Files), QStringList{QStringLiteral("road1.gxml")});
        QVERIFY(!w->fGDirty);

        typeInSheet(QStringLiteral("km 2"));
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("km 2"));
        {
            ModalSteps modal({[&](QWidget *window) {
                                  shoot(QStringLiteral("open-dialog-x11.png"))(window);
                                  ModalSteps::typeFileName(QStringLiteral("road1.gxml"), work.root())(window);
                              },
                              [&](QWidget *window) {
                                  shoot(QStringLiteral("open-save-question-x11.png"))(window);
                                  QTest::keyClick(window, Qt::Key_Escape);
                              }});
            press(Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(modal.seen(),
                     (QStringList{QStringLiteral("Open cross section file"), QStringLiteral("Save file?")}));
        }
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("km 2"));
        QVERIFY(w->fGDirty);
        QCOMPARE(w->FileGName, work.path("road1.gxml"));

        {
            ModalSteps modal({ModalSteps::typeFileName(QStringLiteral("road1.gxml"), work.root()),
                              [](QWidget *window) { QTest::keyClick(window, Qt::Key_Return); }});
            press(Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(modal.seen(),
                     (QStringList{QStringLiteral("Open cross section file"), QStringLiteral("Save file?")}));
        }
        // Saved onto the file being opened, then read from it.
        RecordTable records;
        QCOMPARE(readBack(work.path("road1.gxml"), records).sections.first()->sectionName(), QStringLiteral("km 2"));
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("km 2"));
        QVERIFY(!w->fGDirty);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00 : ") + work.path("road1.gxml"));
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // At the keyboard: a comma typed in a point cell is the decimal point; the offset
    // typed beside the blank after the points is named by Ctrl+S, whose box Escape and
    // Enter send back without writing and OK passes.
    void typedCommaAndValuesLeftOut()
    {
        WorkFolder work;
        const QString file = work.path("ground.gxml");
        Window w;
        QVERIFY(openGroundFile(w, file, makeSections(2)));
        QVERIFY(activate(w));
        const QByteArray before = testfiles::readBytes(file);
        w->gtable->setCurrentCell(3, 5);
        w->gtable->setFocus();
        QCOMPARE(QApplication::focusWidget(), w->gtable);
        for (const QChar c : QStringLiteral("2,75"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(w->gtable->item(3, 5)->text(), QStringLiteral("2.75"));

        QString text;
        const auto answer = [&text](Qt::Key key) {
            return [&text, key](QWidget *window) {
                auto *box = qobject_cast<QMessageBox *>(window);
                text = box ? box->text() : QString();
                QTest::keyClick(window, key);
            };
        };
        const auto save = [&w] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(activate(w));
        };
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            ModalSteps modal({answer(key)});
            save();
            QCOMPARE(modal.seen(), QStringList{QStringLiteral("Values left out")});
            QVERIFY2(text.contains(QStringLiteral("Section # 1 \"0+000\": column 6")), qPrintable(text));
            QCOMPARE(testfiles::readBytes(file), before);
            QVERIFY(w->fGDirty);
        }
        {
            ModalSteps modal({ModalSteps::clickBox(QMessageBox::Ok)});
            save();
            QCOMPARE(modal.seen(), QStringList{QStringLiteral("Values left out")});
        }
        QVERIFY(!w->fGDirty);
        RecordTable records;
        const readWriteXMLFile::LoadResult saved = readBack(file, records);
        QVERIFY(saved.success);
        QCOMPARE(saved.sections.at(0)->sectionPoints().size(), 5);
        w->fGDirty = false;
        w->fTDirty = false;
    }
    // At the keyboard: a name typed into a cell, Ctrl+G, Tab to the paper, Down (and
    // Space) to choose another paper, Enter (nothing is placed, so no question), Ctrl+Z: the paper
    // change is undone alone, the typed name stays; Ctrl+Shift+Z gives the new paper back.
    void paperChangeIsItsOwnUndoStep()
    {
        WorkFolder work;
        Window w;
        QVERIFY(openUnplacedGroundFile(w, work.path("unplaced.gxml"), 6));
        QVERIFY(activate(w));
        const QVariant paperBefore = w->papersize->value(QStringLiteral("Size"));
        w->gtable->setCurrentCell(0, 0);
        w->gtable->setFocus();
        for (const QChar c : QStringLiteral("KM 7"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(50);
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("KM 7"));

        const ModalSteps::Step nextPaper = [](QWidget *window) {
            // The dialog is modal before it has the keyboard: until then a Tab goes to
            // the main window.
            QVERIFY(QTest::qWaitForWindowActive(window));
            for (int presses = 0; presses < 12 && !qobject_cast<QRadioButton *>(QApplication::focusWidget());
                 ++presses)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(qobject_cast<QRadioButton *>(QApplication::focusWidget()));
            const auto checkedPaper = [window] {
                for (const QRadioButton *paper : window->findChildren<QRadioButton *>())
                    if (paper->isChecked())
                        return paper->objectName();
                return QString();
            };
            const QString before = checkedPaper();
            // Down to the next paper, Space to choose it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            if (checkedPaper() == before)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(checkedPaper() != before);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!window->isVisible());
        };
        {
            ModalSteps modal({nextPaper});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
            QCOMPARE(modal.seen(), QStringList{QStringLiteral("Page Setup")});
        }
        QVERIFY(activate(w));
        const QVariant paperAfter = w->papersize->value(QStringLiteral("Size"));
        QVERIFY(paperAfter != paperBefore);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Page Setup"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w->papersize->value(QStringLiteral("Size")), paperBefore);
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("KM 7"));
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Edit cell"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w->papersize->value(QStringLiteral("Size")), paperAfter);
        w->fGDirty = false;
        w->fTDirty = false;
    }

    void windowShortcutsReachTheWindowWhileACellIsTyped_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("windows");
        const auto row = [](const char *keys, QStringList windows) {
            QTest::newRow(keys) << QKeySequence(QString::fromLatin1(keys)) << windows;
        };
        row("Ctrl+S", {});
        row("Return, Ctrl+S", {});
        row("Ctrl+Alt+S", {QStringLiteral("Save cross section file")});
        row("Ctrl+N", {QStringLiteral("Save file?")});
        row("Ctrl+O", {QStringLiteral("Open cross section file")});
        row("Ctrl+I", {QStringLiteral("Import XSection text file")});
        row("Ctrl+T", {QStringLiteral("Set Title Block")});
        row("Ctrl+G", {QStringLiteral("Page Setup")});
        // A line edit moves to the end of its line on Ctrl+E under the X11 key bindings.
        row("Ctrl+E", {QStringLiteral("Section settings")});
        row("Ctrl+L", {QStringLiteral("Section Layout")});
        row("Ctrl+R", {QStringLiteral("Section Viewer")});
        row("Ctrl+D", {QStringLiteral("Save to Autocad DXF")});
        row("Alt+X", {QStringLiteral("Save file?")});
    }

    // With the mouse and the keyboard: a click on an elevation, 150.5 typed without
    // Enter, then one of the window's shortcuts. The shortcut reaches the window, whose
    // action sees the typed value in the cell and the editor gone; its first window is
    // left with Escape.
    void windowShortcutsReachTheWindowWhileACellIsTyped()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, windows);
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        QVERIFY(openThree(w, path));
        clickCell(w, ElevationRow, 0);
        QCOMPARE(QApplication::focusWidget(), w->gtable);
        typeKeys(QStringLiteral("150.5"));
        QVERIFY(editorOpen(*w->gtable, ElevationRow, 0));

        bool editing = true;
        QString inCell;
        {
            ModalSteps modal({[&](QWidget *window) {
                editing = editorOpen(*w->gtable, ElevationRow, 0);
                inCell = w->gtable->item(ElevationRow, 0)->text();
                QTest::keyClick(window, Qt::Key_Escape);
            }});
            pressKeys(keys);
            QTest::qWait(50);
            QCOMPARE(modal.seen(), windows);
        }
        if (windows.isEmpty()) {
            QCOMPARE(savedElevation(path), 150.5);
            QVERIFY(!w->fGDirty);
        } else {
            QVERIFY(!editing);
            QCOMPARE(inCell, QStringLiteral("150.5"));
        }
        QVERIFY(!editorOpen(*w->gtable, ElevationRow, 0));
        QCOMPARE(w->gtable->item(ElevationRow, 0)->text(), QStringLiteral("150.5"));
        QCOMPARE(w->undoStack->count(), 1);
        QCOMPARE(w->undoStack->text(0), QStringLiteral("Edit cell"));
        w->fGDirty = false;
        w->fTDirty = false;
    }

    void refusedTopGridKeepsTheSettingsOpen_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("OK") << "OK";
        QTest::newRow("another tab") << "General";
    }

    // With the mouse and the keyboard in XSection settings: 12345.5 typed into a top
    // grid cell without Enter, then a click on OK or on another tab. The dialog stays
    // open on the top grid page with the editor and says the cell's limits in a tip at
    // it; a click on Cancel then leaves the top grids and the sheet as they were.
    void refusedTopGridKeepsTheSettingsOpen()
    {
        QFETCH(QString, leaveBy);
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        QVERIFY(openThree(w, path));
        const QList<double> before = w->sectset->gridTable()->topGridValues(3);
        bool stayed = false;
        QString tip;
        QString why = QStringLiteral("not checked");
        ModalSteps modal({[&](QWidget *window) {
            auto &settings = static_cast<SectionSettingsDialog &>(*window);
            QVERIFY(QTest::qWaitForWindowActive(&settings));
            auto *tabs = settings.findChild<QTabWidget *>(QStringLiteral("tab_widget"));
            clickOn(tabs->tabBar(), tabs->tabBar()->tabRect(3).center());
            QCOMPARE(tabs->currentIndex(), 3);
            SetTopElevGridWidget &grid = *settings.gridTable();
            const QRect cell = grid.visualItemRect(grid.item(1, SetTopElevGridWidget::TopGridColumn));
            clickOn(grid.viewport(), cell.center());
            typeKeys(QStringLiteral("12345.5"));
            auto *buttons = settings.findChild<QDialogButtonBox *>(QStringLiteral("buttons"));
            QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
            if (leaveBy == QLatin1String("OK"))
                clickOn(ok, ok->rect().center());
            else
                clickOn(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
            QTest::qWait(100);
            stayed = settings.isVisible() && tabs->currentIndex() == 3
                     && editorOpen(grid, 1, SetTopElevGridWidget::TopGridColumn);
            QTRY_VERIFY(QToolTip::isVisible());
            tip = QToolTip::text();
            why = tipFault(*settings.screen(), QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size()));
            shootScreen(w, QStringLiteral("settings-refused-top-grid-%1-x11.png")
                               .arg(leaveBy == QLatin1String("OK") ? QStringLiteral("ok") : QStringLiteral("tab")));
            QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
            clickOn(cancel, cancel->rect().center());
        }});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(modal.seen(), QStringList{QStringLiteral("Section settings")});
        QVERIFY(stayed);
        QCOMPARE(tip, QStringLiteral("\"12345.5\" is outside the limits of this cell. It takes a number from -10000 to "
                                     "10000 with at most 1 decimal; Escape keeps the old value."));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(!w->sectset->isVisible());
        QCOMPARE(w->sectset->gridTable()->topGridValues(3), before);
        QCOMPARE(w->undoStack->count(), 0);
        QVERIFY(!w->fGDirty);
    }

    void editorKeepsItsEditingKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("Ctrl+A selects all") << QKeySequence(QStringLiteral("Ctrl+A")) << "150.5" << "150.5";
        QTest::newRow("Ctrl+Z undoes the typing") << QKeySequence(QStringLiteral("Ctrl+Z")) << "101.125" << "101.125";
        QTest::newRow("Ctrl+X cuts") << QKeySequence(QStringLiteral("Ctrl+A, Ctrl+X")) << "" << "";
        QTest::newRow("Ctrl+Shift+Left selects a word back")
            << QKeySequence(QStringLiteral("Ctrl+Shift+Left")) << "150.5" << "5";
        QTest::newRow("Ctrl+Backspace deletes a word")
            << QKeySequence(QStringLiteral("Ctrl+Backspace")) << "150." << "";
    }

    // The keys the editor needs for editing text stay with it, even where the window
    // has a shortcut on them (Ctrl+A, Ctrl+Z, Ctrl+X): the editor stays open, no window
    // comes, and no step is made.
    void editorKeepsItsEditingKeys()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        WorkFolder work;
        Window w;
        QVERIFY(openThree(w, work.path("g.gxml")));
        clickCell(w, ElevationRow, 0);
        typeKeys(QStringLiteral("150.5"));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        {
            ModalSteps modal;
            pressKeys(keys);
            QTest::qWait(50);
            QCOMPARE(modal.seen(), QStringList());
        }
        QVERIFY(editorOpen(*w->gtable, ElevationRow, 0));
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), text);
        QCOMPARE(editor->selectedText(), selected);
        QCOMPARE(w->undoStack->count(), 0);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!w->fGDirty);
    }

    // With the mouse and the keyboard: a number the cell will not take, typed without
    // Enter, is explained when a click on another cell ends the edit (the tip waits for
    // the button to come up), and stops Ctrl+S with the editor left open; Escape keeps
    // the old value.
    void refusedValueIsExplainedOnTheRealWindow()
    {
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        QVERIFY(openThree(w, path));
        const QByteArray file = testfiles::readBytes(path);
        const QTableWidgetItem *cell = w->gtable->item(ElevationRow, 0);
        const QString old = cell->text();

        clickCell(w, ElevationRow, 0);
        typeKeys(QStringLiteral("123456789.5"));
        QVERIFY(editorOpen(*w->gtable, ElevationRow, 0));
        clickCell(w, ElevationRow, 1);
        QVERIFY(!editorOpen(*w->gtable, ElevationRow, 0));
        QCOMPARE(w->gtable->currentItem(), w->gtable->item(ElevationRow, 1));
        QCOMPARE(cell->text(), old);
        QCOMPARE(w->statusBar()->currentMessage(), OutOfLimitsKept);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), OutOfLimitsKept);
        QString why = tipFault(*w.app->screen(), cellOnScreen(*w->gtable, ElevationRow, 0));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        shootScreen(w, QStringLiteral("refusal-tip-x11.png"));
        // It stays to be read.
        QVERIFY(QToolTip::isVisible());

        clickCell(w, ElevationRow, 0);
        typeKeys(QStringLiteral("123456789.5"));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QVERIFY(editorOpen(*w->gtable, ElevationRow, 0));
        {
            ModalSteps modal;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            QTest::qWait(50);
            QCOMPARE(modal.seen(), QStringList());
        }
        QVERIFY(editorOpen(*w->gtable, ElevationRow, 0));
        QCOMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), QStringLiteral("123456789.5"));
        QCOMPARE(testfiles::readBytes(path), file);
        QCOMPARE(w->statusBar()->currentMessage(), OutOfLimits);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), OutOfLimits);
        why = tipFault(*w.app->screen(), cellOnScreen(*w->gtable, ElevationRow, 0));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        shootScreen(w, QStringLiteral("refusal-editor-tip-x11.png"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!editorOpen(*w->gtable, ElevationRow, 0));
        QCOMPARE(cell->text(), old);
        QCOMPARE(w->statusBar()->currentMessage(), QString());
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(QApplication::focusWidget(), w->gtable);
        QCOMPARE(w->undoStack->count(), 0);
        QVERIFY(!w->fGDirty);
    }
};

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
