#include "appfixture.h"
#include "drawnsections.h"
#include "exportfixture.h"
#include "importscript.h"
#include "scripteddialogs.h"
#include "testfiles.h"

#include "base/numtext.h"
#include "export/sheetplacement.h"
#include "export_ui/savetodxfdialog.h"
#include "layout/pagelayoutdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

using namespace appfixture;
using namespace importscript;

// The drawing a user gets is the sheet laid out: sections without a position of their
// own stand in their layout cells, a layout confirmed with OK offers to move the
// sections, and the copy of positions is one undo step.
class TestMainSheet : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;

    // The page layout the window's records give its ground sections now.
    static sheetplacement::SheetLayout layoutOf(Window &w)
    {
        return sheetplacement::layOut(*w->sectopts, sheetplacement::paperOf(*w->papersize), w->mapdct, w->projinfo,
                                      w->NumGSection);
    }

    static QPointF tablePosition(InputTableWidget *table, int k)
    {
        return QPointF(numtext::parseFloat(table->item(6 * k + 1, 0)->text()),
                       numtext::parseFloat(table->item(6 * k + 2, 0)->text()));
    }

    static QStringList positionTexts(InputTableWidget *table, int count)
    {
        QStringList texts;
        for (int k = 0; k < count; ++k)
            texts << table->item(6 * k + 1, 0)->text() << table->item(6 * k + 2, 0)->text();
        return texts;
    }

    // Ctrl+D: the name typed into the dialog and Enter; the question about the sheet
    // (when asked) answered by `answer`, the closing box by OK.
    static void exportDxf(Window &w, ScriptedDialogs &seam, const QString &path,
                          std::optional<QMessageBox::StandardButton> answer)
    {
        seam.answerDialog([path](QDialog &dialog) {
            auto &dxf = static_cast<SaveToDXFDialog &>(dialog);
            dxf.txtfilename->setText(path);
            QTest::keyClick(dxf.txtfilename, Qt::Key_Return);
            return int(QDialog::Rejected);
        });
        if (answer)
            seam.answerBox(*answer);
        if (!answer || *answer == QMessageBox::Yes)
            seam.answerBox(QMessageBox::Ok);
        w->savetodxfAction->trigger();
    }

    // The ground lines of a written drawing, read by our reader and by ezdxf, which
    // must agree.
    static QList<QRectF> groundLines(const QString &path)
    {
        const QList<QRectF> own = drawnsections::groundLineBoxes(DxfGroupReader(testfiles::readBytes(path)).entities());
        const exportfixture::ScriptResult audit = exportfixture::runReader("dxfaudit.py", path);
        if (audit.exitCode != 0 || !audit.json.value("errors").toArray().isEmpty()) {
            qWarning("ezdxf: %s", qPrintable(audit.errors));
            return {};
        }
        const QList<QRectF> independent = drawnsections::groundLineBoxes(audit.json);
        if (independent.size() != own.size())
            return {};
        for (qsizetype i = 0; i < own.size(); ++i) {
            if (std::abs(own[i].left() - independent[i].left()) > 1e-6 ||
                std::abs(own[i].bottom() - independent[i].bottom()) > 1e-6)
                return {};
        }
        return own;
    }

    // Shows a dialog the seam runs, as exec would.
    static bool show(QDialog &dialog)
    {
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    }

    // Chooses in a layout box with the keyboard, as a user steps through it.
    static void step(QDialog &dialog, const char *box, Qt::Key key)
    {
        auto *combo = dialog.findChild<QComboBox *>(box);
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, key);
    }

    static void clickOk(QDialog &dialog)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>("buttons")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }

    // A ground sheet of 12 sections at A1, 1:1000, each at a place of its own.
    static void loadTwelve(Window &w, const WorkFolder &work)
    {
        CrossSectionList sections = makeSections(12, 100.0);
        // Each with a top grid of its own, so its ground line runs inside its grid.
        for (const CrossSectionPtr &section : sections)
            section->paperPos()[2] = 103.0;
        writeGroundFile(work.path("g.gxml"), sections, defaultCaptions(), QStringLiteral("คลอง"), 2);
        QVERIFY(w->loadXMLFile(work.path("g.gxml")));
        w->sectopts->setValue(QStringLiteral("HozScale"), 1000.0);
    }

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    // Ctrl+I of a survey of 31 sections, then Ctrl+D on a 3 x 4 layout on A1: the first
    // 12 stand in their 12 cells, the question names the other 19, and the positions
    // drawn stand in the table and in the file saved.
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

        const QString dxf = work.path("imported.dxf");
        exportDxf(w, seam, dxf, QMessageBox::Yes);
        QCOMPARE(seam.pendingAnswers(), 0);
        const QList<MessageBoxRequest> boxes = seam.boxes();
        const MessageBoxRequest &question = boxes.at(boxes.size() - 2);
        QVERIFY2(question.text.startsWith(
                     QStringLiteral("19 of the 31 sections lie outside the sheet and 19 are drawn over another section")),
                 qPrintable(question.text));

        const sheetplacement::SheetLayout layout = layoutOf(w);
        const QList<QRectF> lines = groundLines(dxf);
        QCOMPARE(lines.size(), 31);
        const drawnsections::Cells cells = drawnsections::cellsOf(lines, layout.input);
        QCOMPARE(cells.onPaper, 12);
        QCOMPARE(cells.cells.size(), 12);
        for (int k = 0; k < 12; ++k)
            QCOMPARE(drawnsections::cellOf(lines[k].center(), layout.input), QPoint(k / 3, k % 3));

        // The table holds the places drawn, as the layout's copy writes them.
        for (int k = 0; k < 31; ++k) {
            const std::optional<QPointF> place = layout.sections->placeOf(k);
            const QStringList expected = k < 12 ? QStringList{InputTableWidget::paperPosText(place->x()),
                                                              InputTableWidget::paperPosText(place->y())}
                                                : positionTexts(w->gtable, 31).mid(2 * k, 2);
            QCOMPARE(positionTexts(w->gtable, 31).mid(2 * k, 2), expected);
            if (k >= 12)
                QCOMPARE(tablePosition(w->gtable, k), QPointF(0, 0));
        }
        QVERIFY(w->fGDirty);
        seam.answerFile(work.path("imported.gxml"));
        w->savefileAction->trigger();
        RecordTable records;
        const readWriteXMLFile::LoadResult saved = readBack(work.path("imported.gxml"), records);
        QCOMPARE(saved.sections.size(), 31);
        for (int k = 0; k < 12; ++k)
            QCOMPARE(numtext::fixed(saved.sections[k]->paperPos()[0], 2, 4),
                     InputTableWidget::paperPosText(layout.sections->placeOf(k)->x()));
    }

    // Sections typed into a new sheet have no position: they are drawn in their cells,
    // and a position the user typed stays where it was typed. All fit: no question.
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
        w->gtable->item(6 * 5 + 2, 0)->setText(QStringLiteral("8"));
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
            QCOMPARE(positionTexts(w->gtable, 6).mid(2 * k, 2),
                     QStringList({InputTableWidget::paperPosText(layout.sections->placeOf(k)->x()),
                                  InputTableWidget::paperPosText(layout.sections->placeOf(k)->y())}));
        }
        QCOMPARE(positionTexts(w->gtable, 6).mid(10, 2), QStringList({"75", "8"}));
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
        seam.answerDialog([](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            step(dialog, "cmbnumrows", Qt::Key_Down);
            step(dialog, "cmbnumcols", Qt::Key_Down);
            clickOk(dialog);
            return dialog.result();
        });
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
        w->pagesetupAction->trigger();
        seam.answerDialog([](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            step(dialog, "cmbnumrows", Qt::Key_Up);
            step(dialog, "cmbnumcols", Qt::Key_Up);
            clickOk(dialog);
            return dialog.result();
        });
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

        w->undoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), groundBefore);
        QCOMPARE(positionTexts(w->ttable, 4), typicalBefore);
        w->redoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), groundCopied);
        QCOMPARE(positionTexts(w->ttable, 4), typicalCopied);
        w->fGDirty = false;
        w->fTDirty = false;
    }
};

QTEST_MAIN(TestMainSheet)
#include "tst_mainsheet.moc"
