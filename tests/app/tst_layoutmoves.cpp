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

    // 1:1000, so that six sections fit on A3; the records as the dialogs write them.
    static void useScaleThatFitsA3(Window &w)
    {
        w->sectopts->setValue(QStringLiteral("HozScale"), 1000.0);
        w->sectset->setValues(*w->sectopts, CrossSectionList());
        w->pagesetup->getValues();
        CrossSectionList collected = w->gtable->getAllSections(w->NumGSection);
        w->sectset->getValues(collected);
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
        useScaleThatFitsA3(w);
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
            // The paper changed all the same: a step of its own, which gives it back.
            QCOMPARE(w->undoStack->count(), 1);
            QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : ") + dialogName);
            w->undoEditAction->trigger();
            QCOMPARE(recordDifference(*w->papersize, paperBefore), QString());
            QCOMPARE(recordDifference(*w->sectopts, optionsBefore), QString());
            QVERIFY(w->pagesetup->findChild<QRadioButton *>("radA3")->isChecked());
            QCOMPARE(positionTexts(w->gtable, 12), onA3);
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
    // A layout step (Section Layout 2 x 3 -> 3 x 4 with the move, or Page Setup A3 -> A1),
    // then a setting changed in Section settings, which makes no step: Ctrl+Z gives back
    // the rows, columns, paper and positions and keeps the setting; Ctrl+Shift+Z the
    // step's values again, still with the setting. Records and controls are compared.
    void laterSettingSurvivesTheStepsUndoAndRedo_data()
    {
        QTest::addColumn<QString>("stepDialog");
        QTest::addColumn<QString>("setting");
        for (const char *stepDialog : {"Section Layout", "Page Setup"}) {
            for (const char *setting : {"dotted grid lines", "horizontal scale 1:500", "elevation decimals",
                                        "prefix text"})
                QTest::newRow(qPrintable(QStringLiteral("%1, then %2").arg(stepDialog, setting)))
                    << QString::fromLatin1(stepDialog) << QString::fromLatin1(setting);
        }
    }

    void laterSettingSurvivesTheStepsUndoAndRedo()
    {
        QFETCH(QString, stepDialog);
        QFETCH(QString, setting);
        WorkFolder work;
        Window w;
        const bool layout = stepDialog == QLatin1String("Section Layout");
        if (layout)
            loadTwelve(w, work);
        else
            loadPlacedOnA3(w, work);
        const QStringList positionsBefore = positionTexts(w->gtable, 12);
        const RecordType optionsBefore = *w->sectopts;
        const RecordType paperBefore = *w->papersize;

        ScriptedDialogs seam;
        if (layout) {
            seam.answerDialog([](QDialog &dialog) { return stepRowsAndColumnsThenOk(dialog, Qt::Key_Down); });
            seam.answerBox(QMessageBox::Yes);
            w->pagelayoutAction->trigger();
        } else {
            seam.answerDialog([](QDialog &dialog) {
                if (!show(dialog))
                    return -1;
                change(dialog, QStringLiteral("Page Setup"));
                clickOk(dialog);
                return dialog.result();
            });
            seam.answerBox(QMessageBox::Yes);
            w->pagesetupAction->trigger();
        }
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : ") + stepDialog);
        const QStringList positionsAfter = positionTexts(w->gtable, 12);
        QVERIFY(positionsAfter != positionsBefore);
        const RecordType optionsAfterStep = *w->sectopts;
        const RecordType paperAfterStep = *w->papersize;

        // Section settings, changed through its controls, OK: no step.
        seam.answerDialog([setting](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            if (setting == QLatin1String("dotted grid lines")) {
                dialog.findChild<QRadioButton *>("radDotted")->click();
            } else if (setting == QLatin1String("horizontal scale 1:500")) {
                change(dialog, QStringLiteral("Section settings"));
            } else if (setting == QLatin1String("elevation decimals")) {
                auto *box = dialog.findChild<QComboBox *>("cmbndelev");
                box->setFocus(Qt::TabFocusReason);
                QTest::keyClick(box, Qt::Key_Home);
            } else {
                dialog.findChild<QRadioButton *>("radprefix")->click();
                auto *edit = dialog.findChild<QLineEdit *>("editprefix");
                edit->setFocus(Qt::TabFocusReason);
                edit->selectAll();
                QTest::keyClicks(edit, QStringLiteral("KM "));
            }
            clickOk(dialog);
            return dialog.result();
        });
        w->setxsectionAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(w->undoStack->count(), 1);
        const RecordType optionsWithSetting = *w->sectopts;
        QVERIFY(!recordDifference(optionsWithSetting, optionsAfterStep).isEmpty());
        const auto controls = [&w] {
            QDialog &dialog = *w->sectset;
            return QStringList{
                dialog.findChild<QRadioButton *>("radDotted")->isChecked() ? "dotted" : "continuous",
                // The scale as a number: a refill writes the record's 500.0 for the typed 500.
                numtext::repr(numtext::parseFloat(dialog.findChild<QLineEdit *>("edithscale")->text())),
                dialog.findChild<QComboBox *>("cmbndelev")->currentText(),
                dialog.findChild<QRadioButton *>("radprefix")->isChecked() ? "prefix" : "no prefix",
                dialog.findChild<QLineEdit *>("editprefix")->text(),
            };
        };
        const QStringList controlsWithSetting = controls();

        // What the step changed comes back alone: the options the user set since stay.
        const auto withStepFields = [](RecordType options, const RecordType &from) {
            for (const char *field : {"NumSectionRows", "NumSectionColumns"})
                options.setValue(QLatin1String(field), from.value(QLatin1String(field)));
            return options;
        };
        w->undoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), positionsBefore);
        QCOMPARE(recordDifference(*w->sectopts, withStepFields(optionsWithSetting, optionsBefore)), QString());
        QCOMPARE(recordDifference(*w->papersize, paperBefore), QString());
        QCOMPARE(controls(), controlsWithSetting);

        w->redoEditAction->trigger();
        QCOMPARE(positionTexts(w->gtable, 12), positionsAfter);
        QCOMPARE(recordDifference(*w->sectopts, withStepFields(optionsWithSetting, optionsAfterStep)), QString());
        QCOMPARE(recordDifference(*w->papersize, paperAfterStep), QString());
        QCOMPARE(controls(), controlsWithSetting);
    }

    // Sections without a position of their own have nothing to move: a confirmed change
    // of the paper or of the rows and columns is a step of its own all the same, named
    // after its dialog. Ctrl+Z right after it gives back that change and nothing else
    // (the cell typed before it stays); an OK without a change makes no step.
    void confirmedLayoutChangeIsItsOwnStep_data()
    {
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<bool>("changed");
        QTest::newRow("Page Setup A3 -> A1") << QStringLiteral("Page Setup") << true;
        QTest::newRow("Page Setup unchanged") << QStringLiteral("Page Setup") << false;
        QTest::newRow("Section Layout 2 x 3 -> 3 x 4") << QStringLiteral("Section Layout") << true;
        QTest::newRow("Section Layout unchanged") << QStringLiteral("Section Layout") << false;
    }

    void confirmedLayoutChangeIsItsOwnStep()
    {
        QFETCH(QString, dialogName);
        QFETCH(bool, changed);
        WorkFolder work;
        Window w;
        openUnplacedSix(w, work);
        w->tabs->setCurrentIndex(1);
        useScaleThatFitsA3(w);
        typeInCell(*w->gtable, 0, 0, QStringLiteral("0+007"));
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Edit cell"));
        const RecordType optionsBefore = *w->sectopts;
        const RecordType paperBefore = *w->papersize;
        const QStringList positionsBefore = positionTexts(w->gtable, 6);

        ScriptedDialogs seam;
        const bool pageSetup = dialogName == QLatin1String("Page Setup");
        seam.answerDialog([pageSetup, changed](QDialog &dialog) {
            if (!show(dialog))
                return -1;
            if (changed && pageSetup)
                change(dialog, QStringLiteral("Page Setup"));
            else if (changed)
                return stepRowsAndColumnsThenOk(dialog, Qt::Key_Down);
            clickOk(dialog);
            return dialog.result();
        });
        (pageSetup ? w->pagesetupAction : w->pagelayoutAction)->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        // Nothing stands away from its place: no question.
        QCOMPARE(seam.boxes().size(), 0);
        QCOMPARE(positionTexts(w->gtable, 6), positionsBefore);
        if (!changed) {
            QCOMPARE(w->undoStack->count(), 1);
            QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Edit cell"));
            return;
        }
        QCOMPARE(w->undoStack->count(), 2);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : ") + dialogName);
        const RecordType optionsAfter = *w->sectopts;
        const RecordType paperAfter = *w->papersize;
        QVERIFY(!(recordDifference(optionsAfter, optionsBefore) + recordDifference(paperAfter, paperBefore)).isEmpty());

        w->undoEditAction->trigger();
        QCOMPARE(recordDifference(*w->sectopts, optionsBefore), QString());
        QCOMPARE(recordDifference(*w->papersize, paperBefore), QString());
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("0+007"));
        QCOMPARE(w->pagesetup->findChild<QRadioButton *>("radA3")->isChecked(), true);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Edit cell"));
        w->redoEditAction->trigger();
        QCOMPARE(recordDifference(*w->sectopts, optionsAfter), QString());
        QCOMPARE(recordDifference(*w->papersize, paperAfter), QString());
        QCOMPARE(w->pagesetup->findChild<QRadioButton *>("radA1")->isChecked(), pageSetup);
    }

    // A copy confirms the choices it was made with, and the dialog keeps them through a
    // Cancel: the copy is then one step whose undo gives back the rows with the
    // positions, and nothing stays outside the history.
    void copyThenCancelLeavesOneStep()
    {
        WorkFolder work;
        Window w;
        QVERIFY(openUnplacedGroundFile(w, work.path("five.gxml"), 5));
        w->tabs->setCurrentIndex(1);
        useScaleThatFitsA3(w);
        w->sectopts->setValue(QStringLiteral("NumSectionRows"), 1);
        w->sectopts->setValue(QStringLiteral("NumSectionColumns"), 1);
        w->sectset->setValues(*w->sectopts, CrossSectionList());
        const QStringList unplaced = positionTexts(w->gtable, 5);

        ScriptedDialogs seam;
        const auto copyThen = [](QDialogButtonBox::StandardButton end, bool moreRows) {
            return [end, moreRows](QDialog &dialog) {
                if (!show(dialog))
                    return -1;
                if (moreRows)
                    step(dialog, "cmbnumrows", Qt::Key_Down);
                dialog.findChild<QAction *>("copyxyAction")->trigger();
                clickButton(dialog, end);
                return dialog.result();
            };
        };
        seam.answerDialog(copyThen(QDialogButtonBox::Ok, false));
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(w->undoStack->count(), 1);
        const QStringList copied = positionTexts(w->gtable, 5);
        QVERIFY(copied != unplaced);

        // Copy sends the places of the layout the dialog opened with: nothing moves.
        seam.answerDialog(copyThen(QDialogButtonBox::Cancel, true));
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(w->sectopts->integer(QStringLiteral("NumSectionRows")), 2);
        QCOMPARE(positionTexts(w->gtable, 5), copied);
        QCOMPARE(w->undoStack->count(), 2);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Copy section positions"));

        w->undoEditAction->trigger();
        QCOMPARE(w->sectopts->integer(QStringLiteral("NumSectionRows")), 1);
        QCOMPARE(positionTexts(w->gtable, 5), copied);
        w->undoEditAction->trigger();
        QCOMPARE(w->sectopts->integer(QStringLiteral("NumSectionRows")), 1);
        QCOMPARE(positionTexts(w->gtable, 5), unplaced);
        w->redoEditAction->trigger();
        w->redoEditAction->trigger();
        QCOMPARE(w->sectopts->integer(QStringLiteral("NumSectionRows")), 2);
        QCOMPARE(positionTexts(w->gtable, 5), copied);
    }
};

QTEST_MAIN(TestLayoutMoves)
#include "tst_layoutmoves.moc"
