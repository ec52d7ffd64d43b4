/*
 * Leaves a value typed but not entered in a ground sheet cell, starts an action by key, menu or
 * close, and checks what became of the value. One test types a number the cell accepts and expects
 * the action to work with it; the other types one that is refused and expects nothing to happen.
 * Both load the same three sections through openThree and choose their steps by the row's text.
 * Dialogs open while the key click is still running, so their answers are queued in
 * ScriptedDialogs beforehand.
 */
#include "appfixture.h"
#include "editfixture.h"
#include "scripteddialogs.h"
#include "sheetfixture.h"
#include "testfiles.h"

#include <QStatusBar>
#include <QUndoStack>

using namespace appfixture;
using namespace sheetfixture;
using namespace editfixture;

namespace {

// The cell that receives the unentered value. Its right neighbour, Col + 1, takes the earlier edit
// where a test needs an undo step to exist already.
constexpr int Row = editfixture::ElevationRow;
constexpr int Col = 0;

} // namespace

// What is typed in a cell and not yet entered is taken, as Enter takes it, before any
// action reads, writes or leaves the sheets; a typed value the cell will not take stops
// the action and says why.
class TestOpenEdits : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;

    // Three ground sections on A1 that ask nothing before a drawing, the window active.
    static void openThree(Window &w, const WorkFolder &work)
    {
        // QVERIFY leaves the function with a plain return when it fails, so this helper has to be
        // void.
        QVERIFY(openThreeOnA1(w, work.path("g.gxml")));
        QVERIFY(activate(w));
    }

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    void typedValueIsTakenBeforeTheAction_data()
    {
        // The text is both the row's name and the key that selects the branch in the test, so the
        // two spellings must match exactly.
        QTest::addColumn<QString>("action");
        for (const char *action : {"Ctrl+S", "Enter and Ctrl+S in one turn", "close button", "Ctrl+D", "Ctrl+R",
                                   "Ctrl+L", "Ctrl+O", "Undo from the menu", "Add Section"})
            QTest::newRow(action) << QString::fromLatin1(action);
    }

    void typedValueIsTakenBeforeTheAction()
    {
        QFETCH(QString, action);
        WorkFolder work;
        ScriptedDialogs seam;
        Window w;
        openThree(w, work);
        const QString path = work.path("g.gxml");
        QList<QRectF> before;
        // The drawing for comparison has to be made before the value is typed, while the sheet
        // still holds the old elevation.
        if (action == QLatin1String("Ctrl+D")) {
            exportDxf(w, seam, work.path("before.dxf"), std::nullopt);
            before = groundLines(work.path("before.dxf"));
            QCOMPARE(before.size(), 3);
        }
        // Undo is disabled while the stack is empty, and trigger() does nothing on a disabled
        // action. The unentered value is not on the stack yet, so an earlier edit has to enable
        // it.
        if (action == QLatin1String("Undo from the menu"))
            typeInCell(*w->gtable, Row, Col + 1, QStringLiteral("99")); // something to undo
        const QString old = w->gtable->item(Row, Col)->text();
        QLineEdit *editor = typeWithoutEnter(*w->gtable, Row, Col, QStringLiteral("150.5"));
        QVERIFY(editor);

        if (action == QLatin1String("Ctrl+S")) {
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(savedElevation(path), 150.5);
            QCOMPARE(w->undoStack->text(0), QStringLiteral("Edit cell"));
            QVERIFY(!w->fGDirty);
        } else if (action == QLatin1String("Enter and Ctrl+S in one turn")) {
            // No event processing between the keys, as with a quick typist.
            QTest::keyClick(editor, Qt::Key_Return);
            // The editor is used again after Return closed it. Qt deletes a closed cell editor
            // later, from the event loop, so no events may be processed before this line.
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(savedElevation(path), 150.5);
            QCoreApplication::processEvents();
            // Save and Return both ask for the value to be taken; once the queued events have run,
            // it must still be a single undo step.
            QCOMPARE(w->undoStack->count(), 1);
        } else if (action == QLatin1String("close button")) {
            seam.answerBox(QMessageBox::Yes);
            QVERIFY(w->close());
            QCOMPARE(seam.boxes().size(), 1);
            QCOMPARE(seam.boxes().first().title, QStringLiteral("Save file?"));
            QCOMPARE(savedElevation(path), 150.5);
            QCOMPARE(w.ended, std::optional<int>(0));
        } else if (action == QLatin1String("Ctrl+D")) {
            // Runs while the dialog is open: Return in the name field starts the export, and the
            // returned Rejected then ends the dialog. The cast is unchecked and relies on Ctrl+D
            // opening this dialog type.
            seam.answerDialog([&work](QDialog &dialog) {
                auto &dxf = static_cast<SaveToDXFDialog &>(dialog);
                dxf.txtfilename->setText(work.path("after.dxf"));
                QTest::keyClick(dxf.txtfilename, Qt::Key_Return);
                return int(QDialog::Rejected);
            });
            seam.answerBox(QMessageBox::Ok);
            QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
            const QList<QRectF> after = groundLines(work.path("after.dxf"));
            QCOMPARE(after.size(), 3);
            // 150.5 stands about 50 m over the other points of its section.
            QVERIFY(after[1].height() > 10 * before[1].height());
            // The line at index 0 belongs to another section, so the typed value must leave it
            // exactly as it was.
            QCOMPARE(after[0], before[0]);
        } else if (action == QLatin1String("Ctrl+R")) {
            // Read inside the dialog, to prove that the value had reached the section data by the
            // time the viewer opened. If no dialog opens, the optional stays empty and the
            // comparison fails.
            std::optional<double> shown;
            seam.answerDialog([&w, &shown](QDialog &) {
                shown = w->gsections[1]->sectionPoints()[0][1];
                return int(QDialog::Rejected);
            });
            QTest::keyClick(editor, Qt::Key_R, Qt::ControlModifier);
            QCOMPARE(shown, std::optional<double>(150.5));
        } else if (action == QLatin1String("Ctrl+L")) {
            QString inCell;
            seam.answerDialog([&w, &inCell](QDialog &) {
                // QCOMPARE cannot be used in a lambda that returns int, so the finding is carried
                // out in a string. An editor that is still open gives an empty string, which fails
                // the comparison below.
                inCell = editorOpen(*w->gtable, Row, Col) ? QString() : w->gtable->item(Row, Col)->text();
                return int(QDialog::Rejected);
            });
            QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier);
            QCOMPARE(inCell, QStringLiteral("150.5"));
        } else if (action == QLatin1String("Ctrl+O")) {
            // The typed value makes the sheet one to ask about before it is replaced.
            seam.answerFile(path);
            // Cancel keeps the sheet, so the typed value can still be read from the cell although
            // a file was chosen.
            seam.answerBox(QMessageBox::Cancel);
            QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(seam.boxes().size(), 1);
            QCOMPARE(seam.boxes().first().title, QStringLiteral("Save file?"));
            QCOMPARE(w->gtable->item(Row, Col)->text(), QStringLiteral("150.5"));
        } else if (action == QLatin1String("Undo from the menu")) {
            // The typed value is a step like any typing: the undo takes it back.
            w->undoEditAction->trigger();
            QCOMPARE(w->gtable->item(Row, Col)->text(), old);
            w->redoEditAction->trigger();
            QCOMPARE(w->gtable->item(Row, Col)->text(), QStringLiteral("150.5"));
        } else if (action == QLatin1String("Add Section")) {
            seam.answerBox(QMessageBox::Yes);
            w->addSectionAction->trigger();
            QCOMPARE(w->NumGSection, 4);
            // The typed value lies under the added section on the stack. The first undo therefore
            // removes the section and leaves 150.5, and the second brings back the old value.
            QCOMPARE(w->undoStack->text(0), QStringLiteral("Edit cell"));
            w->undoStack->undo();
            QCOMPARE(w->gtable->item(Row, Col)->text(), QStringLiteral("150.5"));
            w->undoStack->undo();
            QCOMPARE(w->gtable->item(Row, Col)->text(), old);
        }
        QVERIFY(!editorOpen(*w->gtable, Row, Col));
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    void refusedValueStopsTheAction_data()
    {
        // Here a name without a branch of its own ends in the last else, the menu undo, so a new
        // row needs a new branch.
        QTest::addColumn<QString>("action");
        for (const char *action : {"Ctrl+S", "close button", "Ctrl+D", "Ctrl+L", "Undo from the menu"})
            QTest::newRow(action) << QString::fromLatin1(action);
    }

    // The user sees why and can correct the cell: the editor stays open with the
    // explanation, the action does not run, and the sheet is as it was.
    void refusedValueStopsTheAction()
    {
        QFETCH(QString, action);
        WorkFolder work;
        ScriptedDialogs seam;
        Window w;
        openThree(w, work);
        const QString path = work.path("g.gxml");
        const QByteArray file = testfiles::readBytes(path);
        typeInCell(*w->gtable, Row, Col + 1, QStringLiteral("99")); // something to undo
        const QString old = w->gtable->item(Row, Col)->text();
        QLineEdit *editor = typeWithoutEnter(*w->gtable, Row, Col, QStringLiteral("123456789.5"));
        QVERIFY(editor);

        if (action == QLatin1String("Ctrl+S"))
            QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        else if (action == QLatin1String("close button"))
            QVERIFY(!w->close());
        else if (action == QLatin1String("Ctrl+D"))
            QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
        else if (action == QLatin1String("Ctrl+L"))
            QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier);
        else
            w->undoEditAction->trigger();
        // Gives anything the action may have queued the chance to run, so that the checks below do
        // not pass merely because they came too early.
        QCoreApplication::processEvents();

        // No answer was queued and no dialog was requested, so the action stopped before its first
        // question.
        QVERIFY(seam.requests().isEmpty());
        QVERIFY(editorOpen(*w->gtable, Row, Col));
        QCOMPARE(editor->text(), QStringLiteral("123456789.5"));
        QCOMPARE(w->statusBar()->currentMessage(), OutOfLimits);
        QCOMPARE(editor->toolTip(), OutOfLimits);
        QCOMPARE(testfiles::readBytes(path), file);
        QVERIFY(!w.ended);
        QCOMPARE(w->undoStack->count(), 1);
        // The count shows that the refused value added no step; the index shows that the 99 was
        // not undone, as an undo would leave the count at 1 but move the index to 0.
        QCOMPARE(w->undoStack->index(), 1);

        // Escape keeps the old value; the action then runs.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!editorOpen(*w->gtable, Row, Col));
        QCOMPARE(w->gtable->item(Row, Col)->text(), old);
        QCOMPARE(w->statusBar()->currentMessage(), QString());
        // The 99 is still unsaved, so closing now asks about it. No lets the window close without
        // writing the file.
        seam.answerBox(QMessageBox::No);
        QVERIFY(w->close());
        QCOMPARE(w.ended, std::optional<int>(0));
    }
};

QTEST_MAIN(TestOpenEdits)
#include "tst_openedits.moc"
