#include "appfixture.h"
#include "sheetfixture.h"
#include "drawnsections.h"
#include "exportfixture.h"
#include "importscript.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include "base/numtext.h"
#include "export/sheetplacement.h"
#include "export_ui/savetodxfdialog.h"
#include "layout/pagelayoutdialog.h"
#include "settings/sectionsettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

using namespace appfixture;
using namespace importscript;
using namespace sheetfixture;

// The drawing a user gets is the sheet laid out: sections without a position of their
// own stand in their layout cells, a layout confirmed with OK offers to move the
// sections, and the copy of positions is one undo step.
class TestMainSheet : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    // Ctrl+I of a survey of 31 sections, then Ctrl+D on a 3 x 4 layout on A1: the first
    // 12 stand in their 12 cells and the question names the other 19. The export
    // leaves the table, the flag and the file saved as they were: the sections keep
    // no position of their own.
    void importedSurveyIsDrawnInItsCells()
    {
        WorkFolder work;
        const QString survey = work.path("survey.txt");
        QVERIFY(testfiles::writeBytes(survey, commaSurvey(31)));
        Window w;
        w->sectopts->setValue(QStringLiteral("NumSectionRows"), 3);
        w->sectopts->setValue(QStringLiteral("NumSectionColumns"), 4);
        ScriptedDialogs seam;
        scriptImport(seam, survey, QMessageBox::Yes);
        w->importtextfileAction->trigger();
        QCOMPARE(w->NumGSection, 31);
        QCOMPARE(tablePosition(w->gtable, 0), QPointF(0, 0));
        const QStringList imported = positionTexts(w->gtable, 31);
        const bool dirtyBefore = w->fGDirty;

        const QString dxf = work.path("imported.dxf");
        exportDxf(w, seam, dxf, QMessageBox::Yes);
        QCOMPARE(seam.pendingAnswers(), 0);
        const QList<MessageBoxRequest> boxes = seam.boxes();
        const MessageBoxRequest &question = boxes.at(boxes.size() - 2);
        QVERIFY2(question.text.startsWith(
                     QStringLiteral("19 of the 31 sections lie outside the sheet, 19 are drawn over another section "
                                    "and 19 cover the title block")),
                 qPrintable(question.text));

        const sheetplacement::SheetLayout layout = layoutOf(w);
        const QList<QRectF> lines = groundLines(dxf);
        QCOMPARE(lines.size(), 31);
        const drawnsections::Cells cells = drawnsections::cellsOf(lines, layout.input);
        QCOMPARE(cells.onPaper, 12);
        QCOMPARE(cells.cells.size(), 12);
        for (int k = 0; k < 12; ++k)
            QCOMPARE(drawnsections::cellOf(lines[k].center(), layout.input), QPoint(k / 3, k % 3));

        QCOMPARE(positionTexts(w->gtable, 31), imported);
        QCOMPARE(w->fGDirty, dirtyBefore);
        QCOMPARE(w->undoStack->count(), 0);
        seam.answerFile(work.path("imported.gxml"));
        w->savefileAction->trigger();
        RecordTable records;
        const readWriteXMLFile::LoadResult saved = readBack(work.path("imported.gxml"), records);
        QCOMPARE(saved.sections.size(), 31);
        for (int k = 0; k < 31; ++k)
            QCOMPARE(QPointF(saved.sections[k]->paperPos()[0], saved.sections[k]->paperPos()[1]), QPointF(0, 0));
    }

    // Sections typed into a new sheet have no position: they are drawn in their cells,
    // and a position the user typed stays where it was typed (clear of the title block,
    // 40 mm high). All fit: no question.
    void typedSectionsWithoutPositionAreDrawnInTheirCells()
    {
        WorkFolder work;
        Window w;
        QCOMPARE(w->NumGSection, 6);
        w->tabs->setCurrentIndex(1);
        for (int k = 0; k < 6; ++k) {
            w->gtable->item(6 * k, 0)->setText(QStringLiteral("0+%1").arg(k * 25));
            const QStringList offsets{"-15", "-5", "0", "5", "15"};
            const QStringList elevations{"101.5", "100.2", "99.8", "100.1", "101.25"};
            for (int p = 0; p < offsets.size(); ++p) {
                w->gtable->item(6 * k + 3, p)->setText(offsets[p]);
                w->gtable->item(6 * k + 4, p)->setText(elevations[p]);
            }
        }
        w->gtable->item(6 * 5 + 1, 0)->setText(QStringLiteral("75"));
        w->gtable->item(6 * 5 + 2, 0)->setText(QStringLiteral("9"));
        ScriptedDialogs seam;
        const QString dxf = work.path("typed.dxf");
        exportDxf(w, seam, dxf, std::nullopt);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(seam.boxes().first().kind, MessageKind::Information);

        const sheetplacement::SheetLayout layout = layoutOf(w);
        const QList<QRectF> lines = groundLines(dxf);
        QCOMPARE(lines.size(), 6);
        const drawnsections::Cells cells = drawnsections::cellsOf(lines, layout.input);
        QCOMPARE(cells.onPaper, 6);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(drawnsections::cellOf(lines[k].center(), layout.input), QPoint(k / 2, k % 2));
            QCOMPARE(positionTexts(w->gtable, 6).mid(2 * k, 2), QStringList({"", ""}));
        }
        QCOMPARE(positionTexts(w->gtable, 6).mid(10, 2), QStringList({"75", "9"}));
        QVERIFY(std::abs(lines[5].center().x() - 750.0) < 20.0);
    }

    // A 3 x 4 layout on A1 changed to 2 x 3 on A2 and confirmed with OK: the user is
    // asked once; Yes moves the sections to the new places (the drawing shows them in
    // the new cells), No leaves them (the top row is drawn above the sheet).
    void layoutChangedAndConfirmedWithOk_data()
    {
        QTest::addColumn<bool>("move");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void layoutChangedAndConfirmedWithOk()
    {
        QFETCH(bool, move);
        WorkFolder work;
        Window w;
        loadTwelve(w, work);
        ScriptedDialogs seam;
        // 2 x 3 to 3 x 4 on A1, OK, Yes: the sections move to the 3 x 4 places.
        seam.answerDialog([](QDialog &dialog) { return stepRowsAndColumnsThenOk(dialog, Qt::Key_Down); });
        seam.answerBox(QMessageBox::Yes);
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        const sheetplacement::SheetLayout a1 = layoutOf(w);
        QCOMPARE(a1.input.rows, 3);
        QCOMPARE(a1.input.cols, 4);
        const QStringList onA1 = positionTexts(w->gtable, 12);
        QCOMPARE(onA1.first(), InputTableWidget::paperPosText(a1.sections->placeOf(0)->x()));

        seam.answerDialog([](QDialog &dialog) {
            dialog.findChild<QRadioButton *>("radA2")->click();
            return int(QDialog::Accepted);
        });
        // Page Setup offers to move the sections too: No keeps them for the layout's OK.
        seam.answerBox(QMessageBox::No);
        w->pagesetupAction->trigger();
        seam.answerDialog([](QDialog &dialog) { return stepRowsAndColumnsThenOk(dialog, Qt::Key_Up); });
        seam.answerBox(move ? QMessageBox::Yes : QMessageBox::No);
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        const MessageBoxRequest asked = seam.boxes().last();
        QCOMPARE(asked.title, QStringLiteral("Section Layout"));
        QCOMPARE(asked.text, QStringLiteral("The sections do not stand at the places of this layout.\n"
                                            "Move them to the new places?"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(asked.defaultButton, QMessageBox::Yes);

        const sheetplacement::SheetLayout a2 = layoutOf(w);
        QCOMPARE(a2.input.rows, 2);
        QCOMPARE(a2.input.cols, 3);
        const QStringList now = positionTexts(w->gtable, 12);
        if (move) {
            for (int k = 0; k < 6; ++k)
                QCOMPARE(now.mid(2 * k, 2), QStringList({InputTableWidget::paperPosText(a2.sections->placeOf(k)->x()),
                                                         InputTableWidget::paperPosText(a2.sections->placeOf(k)->y())}));
            // Sections past the new grid keep their old places.
            QCOMPARE(now.mid(12), onA1.mid(12));
        } else {
            QCOMPARE(now, onA1);
        }

        const QString dxf = work.path("changed.dxf");
        exportDxf(w, seam, dxf, QMessageBox::Yes);
        QCOMPARE(seam.pendingAnswers(), 0);
        QVERIFY(seam.boxes().at(seam.boxes().size() - 2).text.contains(QStringLiteral("outside the sheet")));
        const QList<QRectF> lines = groundLines(dxf);
        QCOMPARE(lines.size(), 12);
        if (move) {
            QSet<QPair<int, int>> cells;
            for (int k = 0; k < 6; ++k) {
                QVERIFY(drawnsections::onPaper(lines[k], a2.input.papersize));
                const QPoint cell = drawnsections::cellOf(lines[k].center(), a2.input);
                QCOMPARE(cell, QPoint(k / 2, k % 2));
                cells.insert({cell.x(), cell.y()});
            }
            QCOMPARE(cells.size(), 6);
        } else {
            // The top row of the old layout stands above the new paper.
            QVERIFY(lines[0].bottom() > a2.input.papersize.height());
        }
    }

    // The copy of the layout's places overwrites both sheets' positions as one step:
    // Ctrl+Z after the dialog gives back what the user had, Ctrl+Shift+Z the copy.
    void copyOfPositionsIsOneUndoStep()
    {
        WorkFolder work;
        Window w;
        loadTwelve(w, work);
        writeTypicalFile(work.path("t.txml"), makeSections(4, 100.5));
        QVERIFY(w->loadXMLFile(work.path("t.txml")));
        w->tabs->setCurrentIndex(1);
        w->gtable->item(1, 0)->setText(QStringLiteral("12.5"));
        w->fGDirty = false;
        w->fTDirty = false;
        const QStringList groundBefore = positionTexts(w->gtable, 12);
        const QStringList typicalBefore = positionTexts(w->ttable, 4);
        const qint64 rowsBefore = w->sectopts->integer(QStringLiteral("NumSectionRows"));
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            step(dialog, "cmbnumrows", Qt::Key_Down);
            QTest::mouseClick(dialog.findChild<QPushButton *>("applybtn"), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QDialogButtonBox *>("buttons")->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
            return dialog.result();
        });
        seam.answerBox(QMessageBox::Ok);
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        const QStringList groundCopied = positionTexts(w->gtable, 12);
        const QStringList typicalCopied = positionTexts(w->ttable, 4);
        QVERIFY(groundCopied != groundBefore);
        QVERIFY(typicalCopied != typicalBefore);
        QVERIFY(w->fGDirty);
        QVERIFY(w->fTDirty);
        QCOMPARE(w->undoStack->count(), 1);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Copy section positions"));

        // The layout the positions were copied from comes and goes with them.
        w->undoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), groundBefore);
        QCOMPARE(positionTexts(w->ttable, 4), typicalBefore);
        QCOMPARE(w->sectopts->integer(QStringLiteral("NumSectionRows")), rowsBefore);
        w->redoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), groundCopied);
        QCOMPARE(positionTexts(w->ttable, 4), typicalCopied);
        QCOMPARE(w->sectopts->integer(QStringLiteral("NumSectionRows")), rowsBefore + 1);
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // A sheet of sections without a position of their own, looked at in the viewer and
    // in the DXF dialog closed without writing: the table, the undo history and the
    // unsaved mark stay as they were, and closing asks nothing.
    void lookingChangesNothing()
    {
        WorkFolder work;
        Window w;
        openUnplacedSix(w, work);
        w->tabs->setCurrentIndex(1);
        QVERIFY(!w->fGDirty);
        const QStringList before = positionTexts(w->gtable, 6);
        ScriptedDialogs seam;
        seam.answerDialog(int(QDialog::Rejected));
        w->sectionviewerAction->trigger();
        seam.answerDialog(int(QDialog::Rejected));
        w->savetodxfAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 0);
        QCOMPARE(positionTexts(w->gtable, 6), before);
        QVERIFY(!w->fGDirty);
        QCOMPARE(w->undoStack->count(), 0);
        w->close();
        QCOMPARE(seam.boxes().size(), 0);
        QCOMPARE(w.ended, std::optional<int>(0));
    }

    // Sections without a position of their own follow the paper: drawn on A3, then on
    // A1 after Page Setup, each time in the cells of the paper of the moment.
    void unplacedSectionsFollowThePaper()
    {
        WorkFolder work;
        Window w;
        openUnplacedSix(w, work);
        // 1:1000, so that six sections fit on A3.
        w->sectopts->setValue(QStringLiteral("HozScale"), 1000.0);
        w->sectset->setValues(*w->sectopts, CrossSectionList());
        ScriptedDialogs seam;
        for (const char *paper : {"radA3", "radA1"}) {
            seam.answerDialog([paper](QDialog &dialog) {
                if (!show(dialog))
                    return -1;
                dialog.findChild<QRadioButton *>(paper)->click();
                clickOk(dialog);
                return dialog.result();
            });
            w->pagesetupAction->trigger();
            const QString dxf = work.path(QStringLiteral("%1.dxf").arg(QLatin1String(paper)));
            exportDxf(w, seam, dxf, std::nullopt);
            QCOMPARE(seam.pendingAnswers(), 0);
            const sheetplacement::SheetLayout layout = layoutOf(w);
            const QList<QRectF> lines = groundLines(dxf);
            QCOMPARE(lines.size(), 6);
            for (int k = 0; k < 6; ++k) {
                QVERIFY(drawnsections::onPaper(lines[k], layout.input.papersize));
                QCOMPARE(drawnsections::cellOf(lines[k].center(), layout.input), QPoint(k / 2, k % 2));
            }
        }
        // No question was asked about moving: the sections had no places to leave. The
        // change to A1 is a step of its own all the same (A3 was the paper already).
        for (const MessageBoxRequest &box : seam.boxes())
            QVERIFY(!box.text.contains(QStringLiteral("Move them")));
        QCOMPARE(w->undoStack->count(), 1);
        QCOMPARE(w->undoStack->text(0), QStringLiteral("Page Setup"));
    }

    // Offsets typed out of order are named before the viewer and the DXF dialog; Cancel
    // goes back, OK draws them as they stand. Equal offsets (a vertical face) are in order.
    void offsetsRunningBackAreNamed_data()
    {
        QTest::addColumn<QStringList>("offsets");
        QTest::addColumn<QString>("named");
        QTest::newRow("back") << QStringList{"-10", "20", "-25", "30"}
                              << QStringLiteral("    Section # 2 \"0+025\": point 3, offset -25.0 after 20.0");
        QTest::newRow("vertical face") << QStringList{"-10", "0", "0", "10"} << QString();
        QTest::newRow("in order") << QStringList{"-10", "-5", "5", "10"} << QString();
    }

    void offsetsRunningBackAreNamed()
    {
        QFETCH(QStringList, offsets);
        QFETCH(QString, named);
        WorkFolder work;
        Window w;
        CrossSectionList sections = makeSections(3, 100.0, 4);
        // Top grids over the lines: the offsets are the only thing to ask about.
        for (const CrossSectionPtr &section : sections)
            section->paperPos()[2] = 103.0;
        QVERIFY(openGroundFile(w, work.path("g.gxml"), sections));
        w->tabs->setCurrentIndex(1);
        for (int p = 0; p < offsets.size(); ++p)
            w->gtable->item(6 + 3, p)->setText(offsets[p]);
        const QString before = w->gtable->item(6 + 3, 2)->text();
        for (QAction *action : {w->sectionviewerAction, w->savetodxfAction}) {
            ScriptedDialogs seam;
            if (!named.isEmpty()) {
                seam.answerBox(QMessageBox::Cancel);
                action->trigger();
                QCOMPARE(seam.pendingAnswers(), 0);
                QCOMPARE(seam.requests().size(), 1);
                const MessageBoxRequest asked = seam.boxes().first();
                QCOMPARE(asked.title, QStringLiteral("Offsets out of order"));
                QVERIFY2(asked.text.contains(QStringLiteral("Existing Ground Section:\n") + named), qPrintable(asked.text));
                QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
                QCOMPARE(asked.defaultButton, QMessageBox::Cancel);
                seam.answerBox(QMessageBox::Ok);
            }
            seam.answerDialog(int(QDialog::Rejected));
            action->trigger();
            QCOMPARE(seam.pendingAnswers(), 0);
            QCOMPARE(seam.requests().last().type, ScriptedDialogs::Request::Type::Dialog);
        }
        // The points stay as typed.
        QCOMPARE(w->gtable->item(6 + 3, 2)->text(), before);
    }
};

QTEST_MAIN(TestMainSheet)
#include "tst_mainsheet.moc"
