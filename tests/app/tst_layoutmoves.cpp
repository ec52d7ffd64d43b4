#include "appfixture.h"
#include "recorddifference.h"
#include "scripteddialogs.h"
#include "sheetfixture.h"

#include "layout/pagelayoutdialog.h"
#include "layout/pagesetupdialog.h"
#include "settings/sectionsettings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QUndoStack>

using namespace appfixture;
using namespace sheetfixture;

// A confirmed change of the paper, the scales or the layout moves the layout's places:
// the sections placed by the user are offered a move to the new places, and the move
// is one undo step with the change that caused it.
class TestLayoutMoves : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;

    enum class End { Ok, Cancel, Escape, CloseButton };

    static void endDialog(QDialog &dialog, End end)
    {
        switch (end) {
        case End::Ok:
            clickOk(dialog);
            break;
        case End::Cancel:
            clickButton(dialog, QDialogButtonBox::Cancel);
            break;
        case End::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case End::CloseButton:
            dialog.close();
            break;
        }
    }

    // 12 sections on A3 (2 x 3), the first six copied to their places as the layout's
    // copy writes them, the other six at places of their own past the grid; nothing to
    // undo and nothing to save.
    static void loadPlacedOnA3(Window &w, const WorkFolder &work)
    {
        CrossSectionList sections = makeSections(12, 100.0);
        for (const CrossSectionPtr &section : sections)
            section->paperPos()[2] = 103.0;
        QVERIFY(openGroundFile(w, work.path("g.gxml"), sections));
        w->tabs->setCurrentIndex(1);
        // 1:1000, so that six sections fit on A3; the records as the dialogs write them.
        w->sectopts->setValue(QStringLiteral("HozScale"), 1000.0);
        w->sectset->setValues(*w->sectopts, CrossSectionList());
        w->pagesetup->getValues();
        CrossSectionList collected = w->gtable->getAllSections(w->NumGSection);
        w->sectset->getValues(collected);
        const sheetplacement::SheetLayout a3 = layoutOf(w);
        QVERIFY(a3.sections);
        w->updateSectionLayoutCoorsEvent(a3.sections->rows, a3.sections->cols, a3.sections->orgcls);
        w->undoStack->clear();
        w->fGDirty = false;
        w->fTDirty = false;
    }

    static QStringList placesOf(Window &w, int count)
    {
        const sheetplacement::SheetLayout layout = layoutOf(w);
        QStringList texts;
        for (int k = 0; k < count; ++k) {
            const std::optional<QPointF> place = layout.sections->placeOf(k);
            texts << InputTableWidget::paperPosText(place->x()) << InputTableWidget::paperPosText(place->y());
        }
        return texts;
    }

    static QString hozScaleText(Window &w) { return w->sectset->findChild<QLineEdit *>("edithscale")->text(); }

    // Page Setup to A1 or Section settings to 1:1000 horizontally.
    static void change(QDialog &dialog, const QString &which)
    {
        if (which == QLatin1String("Page Setup")) {
            dialog.findChild<QRadioButton *>("radA1")->click();
        } else {
            auto *edit = dialog.findChild<QLineEdit *>("edithscale");
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("500"));
        }
    }

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    // Page Setup and Section settings, driven through their controls: a change that
    // moves the places and OK asks; Yes moves the placed sections (one undo step with
    // the change), No keeps them; Cancel, Escape, the close button, an OK without a
    // change and a change that moves no place ask nothing.
    void okThatMovesThePlacesOffersToMoveSections_data()
    {
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("end");
        QTest::addColumn<std::optional<QMessageBox::StandardButton>>("answer");
        for (const QString &dialogName : {QStringLiteral("Page Setup"), QStringLiteral("Section settings")}) {
            const QByteArray prefix = dialogName.toUtf8() + ": ";
            const auto row = [&prefix](const char *name) -> QTestData & {
                return QTest::newRow((prefix + name).constData());
            };
            // The places are the centres of the layout's cells: the paper moves them, a
            // scale only the size of what is drawn around them.
            const bool moves = dialogName == QLatin1String("Page Setup");
            if (moves) {
                row("OK, Yes") << dialogName << true << int(End::Ok) << std::optional(QMessageBox::Yes);
                row("OK, No") << dialogName << true << int(End::Ok) << std::optional(QMessageBox::No);
            } else {
                row("OK, scale changed") << dialogName << true << int(End::Ok)
                                         << std::optional<QMessageBox::StandardButton>();
            }
            row("Cancel") << dialogName << true << int(End::Cancel) << std::optional<QMessageBox::StandardButton>();
            row("Escape") << dialogName << true << int(End::Escape) << std::optional<QMessageBox::StandardButton>();
            row("close button") << dialogName << true << int(End::CloseButton)
                                << std::optional<QMessageBox::StandardButton>();
            row("OK unchanged") << dialogName << false << int(End::Ok)
                                << std::optional<QMessageBox::StandardButton>();
        }
    }

    void okThatMovesThePlacesOffersToMoveSections()
    {
        QFETCH(QString, dialogName);
        QFETCH(bool, changed);
        QFETCH(int, end);
        QFETCH(std::optional<QMessageBox::StandardButton>, answer);
        WorkFolder work;
        Window w;
        loadPlacedOnA3(w, work);
        const QStringList onA3 = positionTexts(w->gtable, 12);
        const QStringList typicalOnA3 = positionTexts(w->ttable, 6);
        QCOMPARE(onA3.mid(0, 12), placesOf(w, 6));
        const RecordType paperBefore = *w->papersize;
        const RecordType optionsBefore = *w->sectopts;
        const QString scaleBefore = hozScaleText(w);

        ScriptedDialogs seam;
        seam.answerDialog([dialogName, changed, end](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            if (changed)
                change(dialog, dialogName);
            endDialog(dialog, End(end));
            return dialog.result();
        });
        if (answer)
            seam.answerBox(*answer);
        (dialogName == QLatin1String("Page Setup") ? w->pagesetupAction : w->setxsectionAction)->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        if (!answer) {
            QCOMPARE(seam.boxes().size(), 0);
            QCOMPARE(positionTexts(w->gtable, 12), onA3);
            QCOMPARE(w->undoStack->count(), 0);
            const QString difference =
                recordDifference(*w->papersize, paperBefore) + recordDifference(*w->sectopts, optionsBefore);
            QCOMPARE(difference.isEmpty(), End(end) != End::Ok || !changed);
            QCOMPARE(w->fGDirty, !difference.isEmpty());
            return;
        }
        QCOMPARE(seam.boxes().size(), 1);
        const MessageBoxRequest asked = seam.boxes().first();
        QCOMPARE(asked.title, dialogName);
        QCOMPARE(asked.text, QStringLiteral("The sections do not stand at the places of this layout.\n"
                                            "Move them to the new places?"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(asked.defaultButton, QMessageBox::Yes);
        QVERIFY(!(recordDifference(*w->papersize, paperBefore) + recordDifference(*w->sectopts, optionsBefore)).isEmpty());
        QVERIFY(w->fGDirty);
        if (*answer == QMessageBox::No) {
            QCOMPARE(positionTexts(w->gtable, 12), onA3);
            QCOMPARE(w->undoStack->count(), 0);
            return;
        }

        // Yes: the placed sections stand at the new places; those past the grid stay.
        const QStringList moved = positionTexts(w->gtable, 12);
        QCOMPARE(moved.mid(0, 12), placesOf(w, 6));
        QVERIFY(moved.mid(0, 12) != onA3.mid(0, 12));
        QCOMPARE(moved.mid(12), onA3.mid(12));
        const RecordType paperAfter = *w->papersize;
        const RecordType optionsAfter = *w->sectopts;
        const QString scaleAfter = hozScaleText(w);
        QCOMPARE(w->undoStack->count(), 1);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : ") + dialogName);

        // Ctrl+Z: the earlier paper or scale and the earlier positions, in the records
        // and in the dialog's controls; Ctrl+Shift+Z both again.
        w->fGDirty = false;
        w->undoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), onA3);
        QCOMPARE(positionTexts(w->ttable, 6), typicalOnA3);
        QCOMPARE(recordDifference(*w->papersize, paperBefore), QString());
        QCOMPARE(recordDifference(*w->sectopts, optionsBefore), QString());
        QVERIFY(w->fGDirty);
        QCOMPARE(hozScaleText(w), scaleBefore);
        QVERIFY(w->pagesetup->findChild<QRadioButton *>("radA3")->isChecked());
        w->redoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), moved);
        QCOMPARE(recordDifference(*w->papersize, paperAfter), QString());
        QCOMPARE(recordDifference(*w->sectopts, optionsAfter), QString());
        QCOMPARE(hozScaleText(w), scaleAfter);
        QCOMPARE(w->pagesetup->findChild<QRadioButton *>("radA1")->isChecked(), dialogName == "Page Setup");
        // The next dialog starts from what the redo gave back: no change, no question.
        seam.answerDialog([](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            clickOk(dialog);
            return dialog.result();
        });
        (dialogName == QLatin1String("Page Setup") ? w->pagesetupAction : w->setxsectionAction)->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(positionTexts(w->gtable, 12), moved);
    }

    // Section Layout 2 x 3 -> 3 x 4 on A1, OK, Yes, then Ctrl+Z: the layout values come back
    // with the positions, and the dialog shows the old layout again; Ctrl+Shift+Z gives
    // both back.
    void layoutOkIsUndoneWithItsLayout()
    {
        WorkFolder work;
        Window w;
        loadTwelve(w, work);
        const QStringList before = positionTexts(w->gtable, 12);
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) { return stepRowsAndColumnsThenOk(dialog, Qt::Key_Down); });
        seam.answerBox(QMessageBox::Yes);
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().last().title, QStringLiteral("Section Layout"));
        QCOMPARE(layoutOf(w).input.rows, 3);
        QCOMPARE(layoutOf(w).input.cols, 4);
        const QStringList moved = positionTexts(w->gtable, 12);
        QCOMPARE(moved, placesOf(w, 12));
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Section Layout"));

        w->undoEditAction->trigger();
        QCOMPARE(layoutOf(w).input.rows, 2);
        QCOMPARE(layoutOf(w).input.cols, 3);
        QCOMPARE(positionTexts(w->gtable, 12), before);
        const auto shownCounts = [&w, &seam] {
            QPair<QString, QString> counts;
            seam.answerDialog([&counts](QDialog &dialog) {
                if (!show(dialog))
                    return -1;
                // A new showing has nothing to apply, whatever the last one changed.
                const bool applyOffered = dialog.findChild<QPushButton *>("applybtn")->isEnabled();
                counts = {dialog.findChild<QComboBox *>("cmbnumrows")->currentText(),
                          dialog.findChild<QComboBox *>("cmbnumcols")->currentText() +
                              (applyOffered ? QStringLiteral(" (Apply on)") : QString())};
                clickButton(dialog, QDialogButtonBox::Cancel);
                return dialog.result();
            });
            w->pagelayoutAction->trigger();
            return counts;
        };
        QCOMPARE(shownCounts(), qMakePair(QStringLiteral("2"), QStringLiteral("3")));

        w->redoEditAction->trigger();
        QCOMPARE(layoutOf(w).input.rows, 3);
        QCOMPARE(layoutOf(w).input.cols, 4);
        QCOMPARE(positionTexts(w->gtable, 12), moved);
        QCOMPARE(shownCounts(), qMakePair(QStringLiteral("3"), QStringLiteral("4")));
        QCOMPARE(seam.pendingAnswers(), 0);
    }
};

QTEST_MAIN(TestLayoutMoves)
#include "tst_layoutmoves.moc"
