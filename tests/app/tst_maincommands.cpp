#include "appfixture.h"
#include "importscript.h"
#include "dismissdialog.h"
#include "scripteddialogs.h"
#include "sectionfixture.h"
#include "testfiles.h"
#include "xsfilebuilder.h"

#include "base/numtext.h"
#include "drawing/sectionframe.h"
#include "export_ui/doiexportdialog.h"
#include "export_ui/savetodxfdialog.h"
#include "import_ui/importtextfiledialog.h"
#include "import_ui/openchecktextfiledialog.h"
#include "layout/pagelayoutdialog.h"
#include "layout/pagesetupdialog.h"
#include "layout/settitleblockdialog.h"
#include "layout/titlecaptiontable.h"
#include "settings/sectionsettings.h"
#include "settings/settopelevgridwidget.h"
#include "viewer/sectionviewerdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QUndoStack>

using namespace appfixture;
using namespace importscript;

class TestMainCommands : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_configHome;

    // A window holding a ground sheet of 12 sections and a typical sheet of 10.
    static void loadSheets(Window &w, const WorkFolder &work)
    {
        writeGroundFile(work.path("g.gxml"), makeSections(12, 100.0));
        writeTypicalFile(work.path("t.txml"), makeSections(10, 100.5));
        QVERIFY(w->loadXMLFile(work.path("g.gxml")));
        QVERIFY(w->loadXMLFile(work.path("t.txml")));
    }

    // Changes the typical sheet of the window: "open", "binary" (an old binary file) and
    // "import" replace it by one section reaching up to 131, "new" clears it, "typed"
    // raises section 1 to 160.2 and "typed below the top" to 151.5, "removed" removes
    // its last section, and "open same maxima" opens four sections with the maxima of
    // makeSections(4, 150.0).
    static void changeTypicalSheet(Window &w, const WorkFolder &work, ScriptedDialogs &seam, const QString &change)
    {
        if (change == QLatin1String("open")) {
            writeTypicalFile(work.path("t1.txml"),
                             {testsections::section("T", {0.0, 0.0, 0.0}, {{-3.0, 131.0}, {3.0, 129.0}})});
            QVERIFY(w->loadXMLFile(work.path("t1.txml")));
        } else if (change == QLatin1String("open same maxima")) {
            writeTypicalFile(work.path("t3.txml"), makeSections(4, 150.0, 3));
            QVERIFY(w->loadXMLFile(work.path("t3.txml")));
        } else if (change == QLatin1String("binary")) {
            xsfixture::Header header;
            header.sectionType = 0;
            const QByteArray section =
                xsfixture::typicalSection("T", 0, 0, 0, {{131.0, -3.0, 0.0}, {129.0, 3.0, 0.0}});
            QVERIFY(testfiles::writeBytes(work.path("t1.xst"), header.bytes() + xsfixture::int16(1) + section));
            w->loadBinaryFile(work.path("t1.xst"));
            QCOMPARE(w->NumTSection, 1);
        } else if (change == QLatin1String("import")) {
            const QString path = work.path("survey.txt");
            QVERIFY(testfiles::writeBytes(path, "1000.0,-3.0,131.0\n1000.0,3.0,129.0\n"));
            scriptImport(seam, path, QMessageBox::Yes, true);
            w->importtextfileAction->trigger();
            QCOMPARE(w->NumTSection, 1);
        } else if (change == QLatin1String("new")) {
            w->tabs->setCurrentIndex(0);
            w->newfileAction->trigger();
        } else if (change == QLatin1String("typed")) {
            w->tabs->setCurrentIndex(0);
            typeInCell(*w->ttable, 6 + 4, 0, QStringLiteral("160.2"));
        } else if (change == QLatin1String("typed below the top")) {
            w->tabs->setCurrentIndex(0);
            typeInCell(*w->ttable, 6 + 4, 0, QStringLiteral("151.5"));
        } else if (change == QLatin1String("removed")) {
            w->tabs->setCurrentIndex(0);
            seam.answerBox(QMessageBox::Yes);
            w->removeSectionAction->trigger();
            QCOMPARE(w->NumTSection, 3);
        } else {
            QFAIL("no such change");
        }
    }

    // Whether every ground point of every section the viewer got lies on the section's
    // grid: at or below its top grid line and, unless only the top counts, above its
    // bottom line.
    static QString pointsOnTheirGrid(const SectionViewerDialog &viewer, bool bottomToo = true)
    {
        const RecordType &options = *viewer.get_sectopts();
        for (const CrossSectionPtr &section : viewer.get_gsections()) {
            const SectionFrame frame(options, *section, false);
            const double gridHeight = 10.0 * frame.numHozTopBottom * frame.vertGridSpace / frame.vidx;
            for (const QList<double> &point : section->sectionPoints()) {
                const double y = frame.toPaper(point)[1];
                if (y > frame.Y || (bottomToo && y < frame.Y - gridHeight))
                    return QStringLiteral("%1: elevation %2 is drawn off the grid topped at %3")
                        .arg(section->sectionName(), numtext::repr(point[1]), numtext::repr(frame.topgridelev));
            }
        }
        return {};
    }

    // Brings the named page of a dialog's tab widget to the front, as a click on its tab does.
    static void showPageOf(QDialog &dialog, const char *tabs, const char *page)
    {
        auto *tabWidget = dialog.findChild<QTabWidget *>(QLatin1String(tabs));
        QVERIFY(tabWidget);
        tabWidget->setCurrentWidget(dialog.findChild<QWidget *>(QLatin1String(page)));
    }

private slots:
    void initTestCase() { initProgram(m_configHome); }
    void init() { clearRecentList(); }

    // A dialog the main window runs, shown for real: the user changes it and ends it.
    static ScriptedDialogs::DialogAction changeAndEnd(const std::function<void(QDialog &)> &change, Dismissal how)
    {
        return [change, how](QDialog &dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return -1;
            change(dialog);
            dismissdialog::dismiss(dialog, how);
            return dialog.isVisible() ? -1 : dialog.result();
        };
    }

    static void retype(QDialog &dialog, const char *name, const QString &text)
    {
        auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // OK keeps the dialog's record.
    void sectionSettings()
    {
        WorkFolder work;
        Window w;
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) {
            dialog.findChild<QLineEdit *>("edithscale")->setText("250");
            return int(QDialog::Accepted);
        });
        w->setxsectionAction->trigger();
        QCOMPARE(seam.requests().last().dialogClass, QStringLiteral("SectionSettingsDialog"));
        QCOMPARE(w->sectopts->real("HozScale"), 250.0);
        QCOMPARE(w->gtable->item(0, 0)->text(), QString());

        seam.answerDialog(changeAndEnd([](QDialog &dialog) { retype(dialog, "edithscale", "300"); }, Dismissal::Cancel));
        w->fGDirty = false;
        w->setxsectionAction->trigger();
        QCOMPARE(w->sectopts->real("HozScale"), 250.0);
        seam.answerFile(work.path("g.gxml"));
        w->savefileAction->trigger();
        RecordTable records;
        QCOMPARE(readBack(work.path("g.gxml"), records).sectops->real("HozScale"), 250.0);

        // A ground table that cannot be read: a warning, and the dialog is not shown.
        w->gtable->item(3, 0)->setText("x");
        w->gtable->item(4, 0)->setText("1");
        seam.answerBox(QMessageBox::Ok);
        w->setxsectionAction->trigger();
        QCOMPARE(seam.requests().last().type, ScriptedDialogs::Request::Type::MessageBox);
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // Each document dialog of the main window, changed in one thing or not at all and
    // ended: the sheet is marked changed exactly when OK kept a change (a copy of the
    // layout is kept whatever ends the dialog), and the saved file holds the change
    // after OK and the document of before after Cancel, Escape or the close button.
    void endedDialogsDecideTheSavedFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("change");
        QTest::addColumn<Dismissal>("how");
        const QList<QPair<const char *, QStringList>> changes = {
            {"settings", {"nothing", "top grid", "scale"}},
            {"page setup", {"nothing", "paper"}},
            {"title block", {"nothing", "project name", "caption", "locale"}},
            {"layout", {"nothing", "rows", "copy"}},
        };
        for (const auto &[command, names] : changes) {
            for (const QString &change : names) {
                for (const auto &[name, how] : dismissdialog::ways())
                    QTest::addRow("%s, %s, %s", command, qPrintable(change), name.constData())
                        << QString::fromLatin1(command) << change << how;
            }
        }
    }

    void endedDialogsDecideTheSavedFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, change);
        QFETCH(Dismissal, how);
        WorkFolder work;
        Window w;
        const QString file = work.path("g.gxml");
        writeGroundFile(file, makeSections(12, 100.0));
        QVERIFY(w->loadXMLFile(file));
        QCOMPARE(w->tabs->currentIndex(), 1);
        QVERIFY(!w->fGDirty);
        ScriptedDialogs seam;
        QAction *action = nullptr;
        std::function<void(QDialog &)> act = [](QDialog &) {};
        if (command == "settings") {
            action = w->setxsectionAction;
            if (change == "top grid")
                act = [](QDialog &dialog) {
                    showPageOf(dialog, "tab_widget", "tab4");
                    typeInCell(*dialog.findChild<SetTopElevGridWidget *>("gridtable"), 0,
                               SetTopElevGridWidget::TopGridColumn, "312.5");
                };
            else if (change == "scale")
                act = [](QDialog &dialog) { retype(dialog, "edithscale", "2500"); };
        } else if (command == "page setup") {
            action = w->pagesetupAction;
            if (change == "paper")
                act = [](QDialog &dialog) { dialog.findChild<QRadioButton *>("radA0")->click(); };
        } else if (command == "title block") {
            action = w->settitlesAction;
            if (change == "project name")
                act = [](QDialog &dialog) { retype(dialog, "projectnameEdit", "Canal works"); };
            else if (change == "caption")
                act = [](QDialog &dialog) {
                    showPageOf(dialog, "tabs", "captionPage");
                    typeInCell(*static_cast<SetTitleBlockDialog &>(dialog).captionTable(), 0, 1, "Owner");
                };
            else if (change == "locale")
                act = [](QDialog &dialog) {
                    showPageOf(dialog, "tabs", "captionPage");
                    auto *locale = dialog.findChild<QCheckBox *>("chklocale");
                    locale->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(locale, Qt::Key_Space);
                };
        } else {
            action = w->pagelayoutAction;
            if (change == "rows")
                act = [](QDialog &dialog) {
                    auto *rows = dialog.findChild<QComboBox *>("cmbnumrows");
                    rows->setFocus(Qt::TabFocusReason);
                    // Up from 2 sections a row to 1, as the keyboard chooses.
                    QTest::keyClick(rows, Qt::Key_Up);
                };
            else if (change == "copy")
                act = [](QDialog &dialog) { dialog.findChild<QAction *>("copyxyAction")->trigger(); };
        }
        const auto run = [&] {
            int result = -1;
            seam.answerDialog([&result, end = changeAndEnd(act, how)](QDialog &dialog) {
                result = end(dialog);
                return result;
            });
            // Twelve sections at 1:500 overlap on A3: the layout says so as it is shown.
            if (command == "layout")
                seam.answerBox(QMessageBox::Close);
            // OK with the sections away from the layout's places offers to move them:
            // kept where they are. After a copy they stand there already.
            // A new paper moves the places: it offers the same.
            if (how == Dismissal::Ok &&
                ((command == "layout" && change != "copy") || (command == "page setup" && change == "paper")))
                seam.answerBox(QMessageBox::No);
            action->trigger();
            QCOMPARE(seam.pendingAnswers(), 0);
            QCOMPARE(result, int(how == Dismissal::Ok ? QDialog::Accepted : QDialog::Rejected));
        };
        run();
        const bool kept = how == Dismissal::Ok || change == "copy";
        QCOMPARE(w->fGDirty, change != "nothing" && kept);
        // A sheet changed before stays changed after a dialog that changed nothing.
        if (change == "nothing") {
            w->fGDirty = true;
            run();
            QVERIFY(w->fGDirty);
        }
        w->savefileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);

        RecordTable records;
        const readWriteXMLFile::LoadResult saved = readBack(file, records);
        QVERIFY(saved.success);
        const auto changed = [&](const char *name) { return change == QLatin1String(name) && kept; };
        QCOMPARE(saved.sectops->real("HozScale"), changed("scale") ? 2500.0 : 500.0);
        // The file's 0.0 stood under the points: the section had the automatic 101.
        QCOMPARE(saved.sections.first()->paperPos()[2], changed("top grid") ? 312.5 : 101.0);
        QCOMPARE(saved.papersize->integer("Size"), changed("paper") ? 1 : 4);
        QCOMPARE(saved.projinfo->text("ProjectName"),
                 changed("project name") ? QStringLiteral("Canal works") : QStringLiteral("คลองส่งน้ำ"));
        QCOMPARE(saved.maptexts.first().second,
                 changed("caption") ? QStringLiteral("Owner") : defaultCaptions().first().second);
        QCOMPARE(saved.projinfo->integer("LocaleLang"), changed("locale") ? 0 : -1);
        QCOMPARE(saved.sectops->integer("NumSectionRows"), changed("rows") ? 1 : 2);
        QCOMPARE(saved.sections.at(1)->paperPos()[0] != 10.0, changed("copy"));
        w->fGDirty = false;
    }

    void titleBlockAndPageSetup()
    {
        WorkFolder work;
        Window w;
        ScriptedDialogs seam;
        seam.answerDialog(QDialog::Rejected);
        w->settitlesAction->trigger();
        // The comparison starts from the captions the dialog shows: they are the document's.
        QCOMPARE(w->maptexts, defaultCaptions());
        QVERIFY(!w->fGDirty);
        seam.answerDialog(QDialog::Accepted);
        w->settitlesAction->trigger();
        QCOMPARE(w->maptexts.size(), 27);
        QVERIFY(!w->mapdct.isEmpty());

        seam.answerDialog([](QDialog &dialog) {
            dialog.findChild<QRadioButton *>("radA0")->click();
            return int(QDialog::Rejected);
        });
        w->pagesetupAction->trigger();
        QCOMPARE(w->papersize->integer("Size"), 2);
        seam.answerDialog([](QDialog &dialog) {
            dialog.findChild<QRadioButton *>("radA3")->click();
            return int(QDialog::Accepted);
        });
        w->pagesetupAction->trigger();
        QCOMPARE(w->papersize->integer("Size"), 4);
        QCOMPARE(w->papersize->integer("Width"), 396);
        QCOMPARE(w->papersize->integer("Height"), 273);
    }

    void pageLayout()
    {
        WorkFolder work;
        Window w;
        loadSheets(w, work);
        w->fGDirty = false;
        ScriptedDialogs seam;
        seam.answerDialog([&w](QDialog &dialog) {
            auto &layout = static_cast<PageLayoutDialog &>(dialog);
            if (layout.get_gfilename() != w->FileGName || layout.get_numsections() != 12 ||
                layout.get_papersize() != QSizeF(396, 273) || layout.get_sectopts() != w->sectopts ||
                layout.get_mapdict().isEmpty())
                return -1;
            return int(QDialog::Rejected);
        });
        w->pagelayoutAction->trigger();
        QCOMPARE(seam.requests().last().dialogClass, QStringLiteral("PageLayoutDialog"));

        // The copied layout reaches both tables, column by column.
        QList<QList<QPointF>> orgcls{{{100, 200}, {100, 50}}, {{300, 200}, {300, 50}}, {{500, 200}, {0, 0}}};
        w->updateSectionLayoutCoorsEvent(2, 3, orgcls);
        QCOMPARE(w->gtable->item(6 * 1 + 1, 0)->text(), QStringLiteral("10.00"));
        QCOMPARE(w->gtable->item(6 * 1 + 2, 0)->text(), QStringLiteral("5.00"));
        QCOMPARE(w->gtable->item(6 * 4 + 1, 0)->text(), QStringLiteral("50.00"));
        QCOMPARE(w->ttable->item(6 * 5 + 1, 0)->text(), QStringLiteral("0.00"));
    }

    void viewerAndDxfReceiveTheCollectedDocument()
    {
        WorkFolder work;
        Window w;
        loadSheets(w, work);
        // Top grids over the lines, so that nothing is asked before drawing.
        w->sectset->gridTable()->setAutoTopGridEelv();
        w->sectset->findChild<QCheckBox *>("chkuseint")->setChecked(true);
        w->gtable->item(0, 0)->setText("edited");
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) {
            auto &viewer = static_cast<SectionViewerDialog &>(dialog);
            const bool ok = viewer.get_numgsections() == 12 && viewer.get_numtsections() == 10 &&
                            viewer.get_gsections().size() == 12 && viewer.get_gtints().size() == 10 &&
                            viewer.get_gintervals().size() == 12 &&
                            viewer.get_gsections().first()->sectionName() == "edited" && viewer.get_papersize();
            return ok ? int(QDialog::Rejected) : -1;
        });
        w->sectionviewerAction->trigger();
        QCOMPARE(seam.requests().last().dialogClass, QStringLiteral("SectionViewerDialog"));
        QCOMPARE(w->gtintersects.size(), 10);
        QCOMPARE(w->gintOsElevs.size(), 12);

        seam.answerDialog([&w](QDialog &dialog) {
            auto &dxf = static_cast<SaveToDXFDialog &>(dialog);
            const bool ok = dxf.get_numgsections() == 12 && dxf.get_gtints().size() == 10 &&
                            dxf.get_mapdict() == w->mapdct && !dxf.get_mapdict().isEmpty() &&
                            dxf.get_projinfo() == w->projinfo && dxf.get_gintervals().size() == 12;
            return ok ? int(QDialog::Rejected) : -1;
        });
        w->savetodxfAction->trigger();
        QCOMPARE(seam.requests().last().dialogClass, QStringLiteral("SaveToDXFDialog"));
        QCOMPARE(seam.pendingAnswers(), 0);
        // Neither changes the tables, the flags or the undo stack.
        QCOMPARE(w->undoStack->count(), 0);
    }

    // The workbook takes the ground sheet as the table holds it now.
    void doiExportCollectsTheGroundSheet()
    {
        WorkFolder work;
        Window w;
        loadSheets(w, work);
        w->gtable->item(0, 0)->setText("edited");
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) {
            const auto lines = static_cast<DOIExportDialog &>(dialog).get_section_lines();
            return lines && lines->size() == 12 && lines->first()->sectionName() == "edited" ? int(QDialog::Rejected)
                                                                                              : -1;
        });
        w->exportToDOIAction->trigger();
        QCOMPARE(seam.requests().last().dialogClass, QStringLiteral("DOIExportDialog"));
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // The viewer and both exports name the values that their sheets leave out before they
    // open: Cancel runs no dialog, OK runs it with the points that are read.
    void exportsNameTheValuesLeftOut_data()
    {
        QTest::addColumn<QString>("action");  // the main window's member
        QTest::addColumn<bool>("groundStray");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<bool>("asked");
        QTest::newRow("DXF, ground") << "savetodxfAction" << true << "SaveToDXFDialog" << true;
        QTest::newRow("DXF, typical") << "savetodxfAction" << false << "SaveToDXFDialog" << true;
        QTest::newRow("viewer, typical") << "sectionviewerAction" << false << "SectionViewerDialog" << true;
        QTest::newRow("workbook, ground") << "exportToDOIAction" << true << "DOIExportDialog" << true;
        QTest::newRow("workbook reads no typical sheet") << "exportToDOIAction" << false << "DOIExportDialog" << false;
    }

    void exportsNameTheValuesLeftOut()
    {
        QFETCH(QString, action);
        QFETCH(bool, groundStray);
        QFETCH(QString, dialogClass);
        QFETCH(bool, asked);
        WorkFolder work;
        Window w;
        loadSheets(w, work);
        w->sectset->gridTable()->setAutoTopGridEelv();
        // Section 4, column 7: an offset beside the blank after the five points.
        (groundStray ? w->gtable : w->ttable)->item(18 + 3, 6)->setText(QStringLiteral("40"));
        QAction *command = action == "savetodxfAction"       ? w->savetodxfAction
                           : action == "sectionviewerAction" ? w->sectionviewerAction
                                                             : w->exportToDOIAction;
        ScriptedDialogs seam;
        if (asked) {
            seam.answerBox(QMessageBox::Cancel);
            command->trigger();
            QCOMPARE(seam.requests().size(), 1);
            const QString text = seam.boxes().first().text;
            QVERIFY(text.contains(groundStray ? QStringLiteral("Existing Ground Section:\n")
                                              : QStringLiteral("Typical Section:\n")));
            QVERIFY(text.contains(QStringLiteral("Section # 4 \"0+075\": column 7")));
            seam.answerBox(QMessageBox::Ok);
        }
        seam.answerDialog(int(QDialog::Rejected));
        command->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.requests().last().dialogClass, dialogClass);
        const CrossSectionList &read = groundStray ? w->gsections : w->tsections;
        if (asked)
            QCOMPARE(read.at(3)->sectionPoints().size(), 5);
    }

    void importIntoTheGroundSheetFromTheTypicalTab_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Yes") << QMessageBox::Yes;
        QTest::newRow("No") << QMessageBox::No;
    }

    void importIntoTheGroundSheetFromTheTypicalTab()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        WorkFolder work;
        QByteArray survey;
        for (int k = 0; k < 12; ++k) {
            const QByteArray sta = QByteArray::number(1000.0 + 25.0 * k, 'f', 1);
            survey += sta + ",-12.5,101.234\n" + sta + ",2.5,100.5\n" + sta + ",7.5,100.75\n";
        }
        const QString path = work.path("survey.txt");
        QVERIFY(testfiles::writeBytes(path, survey));
        Window w;
        w->fGDirty = false;
        w->tabs->setCurrentIndex(0);
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Yes);
        w->addSectionAction->trigger();
        scriptImport(seam, path, answer);
        w->importtextfileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().last().title, QStringLiteral("Import cross section"));
        QCOMPARE(seam.boxes().last().text, QStringLiteral("Clear and replace cross section?"));
        if (answer == QMessageBox::No) {
            QCOMPARE(w->tabs->currentIndex(), 0);
            QCOMPARE(w->NumGSection, 6);
            QCOMPARE(w->undoStack->count(), 1);
            return;
        }
        QCOMPARE(w->tabs->currentIndex(), 1);
        QCOMPARE(w->NumGSection, 12);
        QCOMPARE(w->gtable->rowCount(), 72);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("12"));
        QCOMPARE(w->gsections.size(), 12);
        QCOMPARE(w->gsections.last()->key(), 11);
        QCOMPARE(w->gtable->item(1, 0)->text(), QStringLiteral("0.0"));
        QCOMPARE(w->undoStack->count(), 0);
        QVERIFY(w->fGDirty);
        QCOMPARE(w->FileGName, QString());
        QCOMPARE(w->sectset->gridTable()->rowCount(), 12);
        QCOMPARE(w->NumTSection, 7);
    }

    // An import that replaces a changed sheet first offers to save it: Yes saves the
    // sheet's file and imports, No imports, Cancel keeps the sheet as it was.
    void importOffersToSaveTheSheetItReplaces_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Yes") << QMessageBox::Yes;
        QTest::newRow("No") << QMessageBox::No;
        QTest::newRow("Cancel") << QMessageBox::Cancel;
    }

    void importOffersToSaveTheSheetItReplaces()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        WorkFolder work;
        const QString path = work.path("survey.txt");
        QVERIFY(testfiles::writeBytes(path, "1000.0,-12.5,101.234\n1000.0,2.5,100.5\n1000.0,7.5,100.75\n"));
        const QString file = work.path("g.gxml");
        writeGroundFile(file, makeSections(3));
        const QByteArray before = testfiles::readBytes(file);
        Window w;
        QVERIFY(w->loadXMLFile(file));
        w->gtable->item(0, 0)->setText(QStringLiteral("typed"));
        QVERIFY(w->fGDirty);
        ScriptedDialogs seam;
        scriptImport(seam, path, QMessageBox::Yes);
        seam.answerBox(answer);
        w->importtextfileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().last().title, QStringLiteral("Save file?"));
        QCOMPARE(seam.boxes().last().text, QStringLiteral("Save changes to file \"%1 \" before closing").arg(file));
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(w->NumGSection, 3);
            QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("typed"));
            QCOMPARE(testfiles::readBytes(file), before);
            return;
        }
        QCOMPARE(w->NumGSection, 1);
        QCOMPARE(w->gtable->item(0, 0)->text(), QStringLiteral("1+000"));
        RecordTable records;
        QCOMPARE(readBack(file, records).sections.first()->sectionName(),
                 answer == QMessageBox::Yes ? QStringLiteral("typed") : QStringLiteral("0+000"));
        w->fGDirty = false;
    }

    // A survey that holds no section under the chosen layout: the chooser closes, a box
    // says so, and the sheet stays as it was.
    void importOfNoSectionIsSaid()
    {
        WorkFolder work;
        const QString path = work.path("no section.txt");
        QVERIFY(testfiles::writeBytes(path, "Survey of the canal\nsheet one\n"));
        Window w;
        w->fGDirty = false;
        const int before = w->NumGSection;
        ScriptedDialogs seam;
        scriptChooser(seam, path);
        seam.answerBox(QMessageBox::Ok);
        w->importtextfileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.requests().size(), 3);
        const MessageBoxRequest box = seam.boxes().last();
        QCOMPARE(box.text, QStringLiteral("No cross-section was found in file \"%1\" under the layout "
                                          "\"Station-Offset(Sta,Offset,Elev)\".\nNothing was imported.")
                               .arg(path));
        QCOMPARE(w->NumGSection, before);
        QVERIFY(!w->fGDirty);
    }

    // Imported survey sections at about 100 m are drawn on their grid, and the settings
    // show each one's top grid elevation.
    void importedSectionsSitUnderTheirTopGrid()
    {
        WorkFolder work;
        QByteArray survey;
        for (int k = 0; k < 4; ++k) {
            const QByteArray sta = QByteArray::number(1000.0 + 25.0 * k, 'f', 1);
            const auto elevation = [k](double base) { return QByteArray::number(base + 3.0 * k, 'f', 3); };
            survey += sta + ",-12.5," + elevation(101.234) + "\n" + sta + ",2.5," + elevation(98.5) + "\n" + sta +
                      ",7.5," + elevation(100.75) + "\n";
        }
        const QString path = work.path("survey.txt");
        QVERIFY(testfiles::writeBytes(path, survey));
        Window w;
        ScriptedDialogs seam;
        scriptImport(seam, path, QMessageBox::Yes);
        w->importtextfileAction->trigger();
        QCOMPARE(w->NumGSection, 4);

        QList<double> viewed;
        QString offGrid = QStringLiteral("the viewer was not shown");
        seam.answerDialog([&](QDialog &dialog) {
            const auto &viewer = static_cast<SectionViewerDialog &>(dialog);
            for (const CrossSectionPtr &section : viewer.get_gsections())
                viewed << section->paperPos()[2];
            offGrid = pointsOnTheirGrid(viewer);
            return int(QDialog::Rejected);
        });
        w->sectionviewerAction->trigger();
        QVERIFY2(offGrid.isEmpty(), qPrintable(offGrid));
        QCOMPARE(viewed, (QList<double>{102, 105, 108, 111}));

        QStringList shown;
        seam.answerDialog([&shown](QDialog &dialog) {
            const auto *table = dialog.findChild<SetTopElevGridWidget *>("gridtable");
            for (int row = 0; row < table->rowCount(); ++row)
                shown << table->item(row, SetTopElevGridWidget::TopGridColumn)->text();
            return int(QDialog::Rejected);
        });
        w->setxsectionAction->trigger();
        QCOMPARE(shown, (QStringList{"102", "105", "108", "111"}));
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // The automatic top grids stand over the typical sheet as it is now: replaced by one
    // of a single section, cleared by New or typed higher, the rows beyond it show no
    // typical maximum, and the saved values follow.
    void automaticTopGridsFollowTheTypicalSheet_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("typicalShown");
        QTest::addColumn<QList<double>>("saved");
        const QStringList one{"131.000", "<none>", "<none>", "<none>"};
        const QList<double> overOne{131, 122, 122, 122};
        QTest::newRow("open") << "open" << one << overOne;
        QTest::newRow("old binary file") << "binary" << one << overOne;
        QTest::newRow("import") << "import" << one << overOne;
        QTest::newRow("new") << "new" << QStringList(4, "  0.000") << QList<double>{121, 122, 122, 122};
        QTest::newRow("typed") << "typed" << QStringList{"151.000", "160.200", "151.250", "151.375"}
                               << QList<double>{151, 161, 152, 152};
    }

    void automaticTopGridsFollowTheTypicalSheet()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, typicalShown);
        QFETCH(QList<double>, saved);
        WorkFolder work;
        writeTypicalFile(work.path("t4.txml"), makeSections(4, 150.0));
        writeGroundFile(work.path("g.gxml"), makeSections(4, 120.0));
        Window w;
        QVERIFY(w->loadXMLFile(work.path("t4.txml")));
        QVERIFY(w->loadXMLFile(work.path("g.gxml")));
        // Every top grid set automatically, over the four typical sections.
        ScriptedDialogs seam;
        seam.answerDialog([](QDialog &dialog) {
            dialog.findChild<QPushButton *>("btnauto")->click();
            return int(QDialog::Accepted);
        });
        seam.answerBox(QMessageBox::Yes);
        w->setxsectionAction->trigger();
        w->savefileAction->trigger();
        RecordTable records;
        QList<double> topGrids;
        for (const CrossSectionPtr &section : readBack(work.path("g.gxml"), records).sections)
            topGrids << section->paperPos()[2];
        QCOMPARE(topGrids, (QList<double>{151, 152, 152, 152}));

        changeTypicalSheet(w, work, seam, change);
        w->tabs->setCurrentIndex(1);

        QStringList shown;
        seam.answerDialog([&shown](QDialog &dialog) {
            const auto *table = dialog.findChild<SetTopElevGridWidget *>("gridtable");
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *item = table->item(row, SetTopElevGridWidget::TypicalMaxColumn);
                shown << (item ? item->text() : QStringLiteral("<none>"));
            }
            return int(QDialog::Rejected);
        });
        w->setxsectionAction->trigger();
        QCOMPARE(shown, typicalShown);
        w->savefileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        topGrids.clear();
        for (const CrossSectionPtr &section : readBack(work.path("g.gxml"), records).sections)
            topGrids << section->paperPos()[2];
        QCOMPARE(topGrids, saved);
    }

    // A ground file whose top grids are the automatic ones, opened before or after its
    // typical file, is changed by a change of the typical sheet exactly when the file
    // it would save now differs; values of its own never move.
    void typicalChangeMarksTheGroundSheetWhenItsFileWouldDiffer_data()
    {
        QTest::addColumn<bool>("typicalFirst");
        QTest::addColumn<bool>("ownValues");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("changed");
        const QList<std::pair<const char *, bool>> changes{
            {"open", true},  {"binary", true},  {"import", true},           {"new", true},
            {"typed", true}, {"removed", true}, {"typed below the top", false}, {"open same maxima", false}};
        for (const bool typicalFirst : {true, false}) {
            const QString order = QLatin1String(typicalFirst ? "typical first, " : "ground first, ");
            for (const auto &[change, changed] : changes)
                QTest::newRow(qPrintable(order + QLatin1String(change)))
                    << typicalFirst << false << QString::fromLatin1(change) << changed;
            QTest::newRow(qPrintable(order + QStringLiteral("own values, open")))
                << typicalFirst << true << QStringLiteral("open") << false;
        }
    }

    void typicalChangeMarksTheGroundSheetWhenItsFileWouldDiffer()
    {
        QFETCH(bool, typicalFirst);
        QFETCH(bool, ownValues);
        QFETCH(QString, change);
        QFETCH(bool, changed);
        WorkFolder work;
        const QString typical = work.path("t4.txml");
        const QString path = work.path("g.gxml");
        writeTypicalFile(typical, makeSections(4, 150.0));
        // Over the typical sections the automatic values are 151, 152, 152, 152.
        const QList<double> stored = ownValues ? QList<double>(4, 300.0) : QList<double>{151, 152, 152, 152};
        CrossSectionList ground = makeSections(4, 120.0);
        for (int k = 0; k < 4; ++k)
            ground[k]->setPaperPos({10.0 * k, 20.0, stored[k]});
        writeGroundFile(path, ground);
        Window w;
        for (const QString &file : typicalFirst ? QStringList{typical, path} : QStringList{path, typical})
            QVERIFY(w->loadXMLFile(file));
        QVERIFY(!w->fGDirty);

        ScriptedDialogs seam;
        changeTypicalSheet(w, work, seam, change);
        QCOMPARE(w->fGDirty, changed);
        w->tabs->setCurrentIndex(1);
        w->savefileAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        RecordTable records;
        QList<double> saved;
        for (const CrossSectionPtr &section : readBack(path, records).sections)
            saved << section->paperPos()[2];
        QCOMPARE(saved != stored, changed);
    }

    // Whether the viewer draws every point on its section's grid ("" when it does).
    static QString drawnOffTheGrid(Window &w, ScriptedDialogs &seam, bool bottomToo)
    {
        QString offGrid = QStringLiteral("the viewer was not shown");
        seam.answerDialog([&offGrid, bottomToo](QDialog &dialog) {
            offGrid = pointsOnTheirGrid(static_cast<SectionViewerDialog &>(dialog), bottomToo);
            return int(QDialog::Rejected);
        });
        w->sectionviewerAction->trigger();
        return offGrid;
    }

    // The top grids in XSection settings as the user sets them, then a click on OK, or on
    // Cancel when the choice ends "cancelled": "automatic" is the automatic button
    // (answered Yes), "settings typed" 130.5 typed into section 2's cell without Enter,
    // "settings N entered" N typed there and entered. False for any other choice.
    static bool chooseTopGrids(Window &w, ScriptedDialogs &seam, const QString &choice)
    {
        static const QRegularExpression entered(QStringLiteral("^settings (\\S+) entered$"));
        const QRegularExpressionMatch enteredValue = entered.match(choice);
        if (!choice.startsWith(QLatin1String("automatic")) && !choice.startsWith(QLatin1String("settings typed"))
            && !enteredValue.hasMatch())
            return false;
        const bool cancel = choice.endsWith(QLatin1String("cancelled"));
        seam.answerDialog([&seam, choice, cancel, value = enteredValue.captured(1)](QDialog &dialog) {
            auto &settings = static_cast<SectionSettingsDialog &>(dialog);
            settings.show();
            settings.findChild<QTabWidget *>(QStringLiteral("tab_widget"))->setCurrentIndex(3);
            const int column = SetTopElevGridWidget::TopGridColumn;
            if (choice.startsWith(QLatin1String("automatic"))) {
                seam.answerBox(QMessageBox::Yes);
                QTest::mouseClick(settings.findChild<QPushButton *>(QStringLiteral("btnauto")), Qt::LeftButton);
            } else if (value.isEmpty()) {
                typeWithoutEnter(*settings.gridTable(), 1, column, QStringLiteral("130.5"));
            } else {
                typeInCell(*settings.gridTable(), 1, column, value);
            }
            auto *buttons = settings.findChild<QDialogButtonBox *>(QStringLiteral("buttons"));
            QTest::mouseClick(buttons->button(cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok),
                              Qt::LeftButton);
            return settings.result();
        });
        w->setxsectionAction->trigger();
        return true;
    }

    // Three sections stored with the top grids their own points give: 101, 102, 102.
    static CrossSectionList sectionsAtTheirTopGrids()
    {
        CrossSectionList ground = makeSections(3, 100.0);
        const QList<double> stored{101, 102, 102};
        for (int k = 0; k < 3; ++k)
            ground[k]->paperPos()[2] = stored[k];
        return ground;
    }

    // A ground file saved with the top grids its points give (101, 102, 102), reopened
    // alone or with a typical sheet: a point of section 2 raised to 120.5 by typing or
    // pasting, undone and redone, and top grids chosen in XSection settings between. The
    // saved values follow what the steps that stand decided: an undone raise leaves the
    // stored value undecided, for a typical sheet opened after it to decide as if the
    // raise had never been made; a choice made in the settings after a step stands
    // through its undo and redo.
    void storedTopGridFollowsTheStepsThatStand_data()
    {
        QTest::addColumn<QString>("typical"); // "", "low first", "low after", "high after"
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<double>>("saved");
        // Whether the saved top grids stand over every line, as the viewer checks; the
        // user's own values under the high typical sheet do not.
        QTest::addColumn<bool>("overTheLines");
        const QList<double> stored{101, 102, 102};
        const QList<double> followed{101, 121, 102};
        QTest::newRow("alone, typed") << "" << QStringList{"type"} << followed << true;
        QTest::newRow("alone, pasted") << "" << QStringList{"paste"} << followed << true;
        QTest::newRow("alone, pasted, undone") << "" << QStringList{"paste", "undo"} << stored << true;
        QTest::newRow("alone, pasted, undone, redone")
            << "" << QStringList{"paste", "undo", "redo"} << followed << true;
        QTest::newRow("low typical first, typed") << "low first" << QStringList{"type"} << followed << true;
        QTest::newRow("low typical after, typed") << "low after" << QStringList{"type"} << followed << true;
        // The typical sheet of about 110 m decides the stored values: the user's own.
        QTest::newRow("high typical after, no edit") << "high after" << QStringList() << stored << false;
        QTest::newRow("high typical after, typed, undone")
            << "high after" << QStringList{"type", "undo"} << stored << false;
        // Redone, the raise decides the value as the typing did: it follows the points.
        QTest::newRow("high typical after, typed, undone, redone")
            << "high after" << QStringList{"type", "undo", "redo"} << followed << false;
        // A value entered in the settings is the user's, whatever its text: also the
        // automatic value the cell showed, or the one it showed before another entry.
        QTest::newRow("low typical first, 102 entered over the automatic 102, typed")
            << "low first" << QStringList{"settings 102 entered", "type"} << stored << false;
        QTest::newRow("low typical first, 150 entered, typed, 102 entered")
            << "low first" << QStringList{"settings 150 entered", "type", "settings 102 entered"} << stored << false;
        const QList<double> automatic{110, 111, 111};
        QTest::newRow("high typical after, automatic") << "high after" << QStringList{"automatic"} << automatic << true;
        QTest::newRow("high typical after, typed, automatic, undone")
            << "high after" << QStringList{"type", "automatic", "undo"} << automatic << true;
        QTest::newRow("high typical after, typed, automatic, undone, redone")
            << "high after" << QStringList{"type", "automatic", "undo", "redo"} << QList<double>{110, 121, 111} << true;
        QTest::newRow("high typical after, typed, automatic cancelled, undone")
            << "high after" << QStringList{"type", "automatic cancelled", "undo"} << stored << false;
        QTest::newRow("high typical after, typed, 130.5 in the settings, undone")
            << "high after" << QStringList{"type", "settings typed", "undo"} << QList<double>{101, 130.5, 102} << false;
        // The automatic chosen for a section added in place of a removed one is not a
        // choice about the removed one: brought back by the undo, it gets back its read
        // value with the undo of its raise.
        QTest::newRow("high typical after, section 3 typed, undone")
            << "high after" << QStringList{"type in section 3", "undo"} << stored << false;
        QTest::newRow("high typical after, section 3 typed, removed, added, automatic, all undone")
            << "high after" << QStringList{"type in section 3", "remove", "add", "automatic", "undo all"}
            << QList<double>{110, 111, 102} << false;
    }

    void storedTopGridFollowsTheStepsThatStand()
    {
        QFETCH(QString, typical);
        QFETCH(QStringList, steps);
        QFETCH(QList<double>, saved);
        QFETCH(bool, overTheLines);
        WorkFolder work;
        const QString path = work.path("g.gxml");
        writeGroundFile(path, sectionsAtTheirTopGrids());
        writeTypicalFile(work.path("t.txml"), makeSections(3, typical.startsWith(QLatin1String("low")) ? 90.0 : 109.0));
        Window w;
        ScriptedDialogs seam;
        if (typical.endsWith(QLatin1String("first")))
            QVERIFY(w->loadXMLFile(work.path("t.txml")));
        QVERIFY(w->loadXMLFile(path));
        w->tabs->setCurrentIndex(1);
        for (const QString &step : steps) {
            if (step == QLatin1String("type")) {
                typeInCell(*w->gtable, 6 + 4, 0, QStringLiteral("120.5"));
            } else if (step == QLatin1String("type in section 3")) {
                typeInCell(*w->gtable, 12 + 4, 0, QStringLiteral("120.5"));
            } else if (step == QLatin1String("remove") || step == QLatin1String("add")) {
                seam.answerBox(QMessageBox::Yes);
                (step == QLatin1String("add") ? w->addSectionAction : w->removeSectionAction)->trigger();
            } else if (step == QLatin1String("undo all")) {
                while (w->undoEditAction->isEnabled())
                    w->undoEditAction->trigger();
            } else if (step == QLatin1String("paste")) {
                QApplication::clipboard()->setText(QStringLiteral("120.5"));
                w->gtable->setCurrentCell(6 + 4, 0, QItemSelectionModel::ClearAndSelect);
                seam.answerBox(QMessageBox::Yes);
                w->pasteEditAction->trigger();
            } else if (step == QLatin1String("undo")) {
                w->undoEditAction->trigger();
            } else if (step == QLatin1String("redo")) {
                w->redoEditAction->trigger();
            } else {
                QVERIFY2(chooseTopGrids(w, seam, step), qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
        if (typical.endsWith(QLatin1String("after")))
            QVERIFY(w->loadXMLFile(work.path("t.txml")));
        QCOMPARE(savedTopGrids(w, path), saved);
        QCOMPARE(seam.pendingAnswers(), 0);
        if (overTheLines) {
            // The raised section is deeper than its grid: nothing is drawn above it.
            const QString offGrid = drawnOffTheGrid(w, seam, false);
            QVERIFY2(offGrid.isEmpty(), qPrintable(offGrid));
        }
    }

    void settingsMarkTheSheetByWhatTheyChange_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<double>>("saved");
        // The automatic values are those the file holds: nothing to save.
        QTest::newRow("automatic, OK") << "automatic" << false << QList<double>{101, 102, 102};
        QTest::newRow("130.5 typed without Enter, OK") << "settings typed" << true << QList<double>{101, 130.5, 102};
        QTest::newRow("130.5 typed without Enter, Cancel")
            << "settings typed, cancelled" << false << QList<double>{101, 102, 102};
    }

    // XSection settings over a ground file holding the values its points give: a value
    // still being typed in the top grid table when OK is clicked is a change to save; the
    // automatic button that gives the same values, or Cancel, is none.
    void settingsMarkTheSheetByWhatTheyChange()
    {
        QFETCH(QString, choice);
        QFETCH(bool, changed);
        QFETCH(QList<double>, saved);
        WorkFolder work;
        const QString path = work.path("g.gxml");
        Window w;
        ScriptedDialogs seam;
        QVERIFY(openGroundFile(w, path, sectionsAtTheirTopGrids()));
        QVERIFY(chooseTopGrids(w, seam, choice));
        QCOMPARE(w->fGDirty, changed);
        QCOMPARE(savedTopGrids(w, path), saved);
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // Top grids of 0.0 in a file (written before they were set, or by another program):
    // under the points they are the automatic value at once, without a change to save;
    // above every point of a section below the datum they stay, and a section without
    // points keeps its stored value, whichever file is opened first.
    void zeroTopGridsUnderThePointsAreAutomaticAtOnce_data()
    {
        QTest::addColumn<QString>("typical"); // "", "first" or "after"
        QTest::newRow("ground file alone") << "";
        QTest::newRow("typical file first") << "first";
        QTest::newRow("typical file after") << "after";
    }

    void zeroTopGridsUnderThePointsAreAutomaticAtOnce()
    {
        QFETCH(QString, typical);
        WorkFolder work;
        const QString path = work.path("g.gxml");
        writeGroundFile(path, {testsections::section("0+000", {10.0, 20.0, 0.0}, {{-5.0, 101.3}, {5.0, 99.0}}),
                               testsections::section("0+025", {20.0, 20.0, 0.0}, {{-5.0, -1.2}, {5.0, -4.0}}),
                               testsections::section("0+050", {30.0, 20.0, 140.0}, {})});
        // One typical section, lower than the first ground section: the section below
        // the datum has no template that would rise above its kept 0.0.
        writeTypicalFile(work.path("t.txml"), {testsections::section("T", {0.0, 0.0, 0.0}, {{-3.0, 90.0}, {3.0, 88.0}})});
        Window w;
        ScriptedDialogs seam;
        const QStringList files = typical == QLatin1String("first")   ? QStringList{work.path("t.txml"), path}
                                  : typical == QLatin1String("after") ? QStringList{path, work.path("t.txml")}
                                                                      : QStringList{path};
        for (const QString &file : files) {
            seam.answerFile(file);
            w->openfileAction->trigger();
            QCoreApplication::processEvents();
            QVERIFY(!w->fGDirty);
        }
        const QString offGrid = drawnOffTheGrid(w, seam, true);
        QVERIFY2(offGrid.isEmpty(), qPrintable(offGrid));
        QVERIFY(!w->fGDirty);
        QCOMPARE(savedTopGrids(w, path), (QList<double>{102, 0, 140}));
        QCOMPARE(seam.pendingAnswers(), 0);
        QVERIFY(seam.boxes().isEmpty());
    }

    // A section added to an opened sheet has a row in the settings, with the automatic
    // top grid elevation; the stored ones stay until "Automatic" replaces them all.
    void settingsShowEveryGroundSection()
    {
        WorkFolder work;
        CrossSectionList stored = makeSections(3);
        for (const CrossSectionPtr &section : stored)
            section->setPaperPos({10.0, 20.0, 130.0});
        Window w;
        QVERIFY(openGroundFile(w, work.path("g.gxml"), stored));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Yes);
        w->addSectionAction->trigger();
        QCOMPARE(w->NumGSection, 4);
        // The new section typed by hand: a name and two points around 120 m.
        w->gtable->item(6 * 3, 0)->setText("0+075");
        w->gtable->item(6 * 3 + 3, 0)->setText("-5");
        w->gtable->item(6 * 3 + 4, 0)->setText("119.2");
        w->gtable->item(6 * 3 + 3, 1)->setText("5");
        w->gtable->item(6 * 3 + 4, 1)->setText("118.4");

        QStringList before;
        QStringList after;
        seam.answerDialog([&](QDialog &dialog) {
            auto *table = dialog.findChild<SetTopElevGridWidget *>("gridtable");
            const auto column = [table] {
                QStringList texts;
                for (int row = 0; row < table->rowCount(); ++row)
                    texts << table->item(row, SetTopElevGridWidget::TopGridColumn)->text();
                return texts;
            };
            before = column();
            dialog.findChild<QPushButton *>("btnauto")->click();
            after = column();
            return int(QDialog::Accepted);
        });
        seam.answerBox(QMessageBox::Yes);
        w->setxsectionAction->trigger();
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(before, (QStringList{" 130.0", " 130.0", " 130.0", "120"}));
        QCOMPARE(after, (QStringList{"101", "102", "102", "120"}));

        QList<double> viewed;
        seam.answerDialog([&viewed](QDialog &dialog) {
            for (const CrossSectionPtr &section : static_cast<SectionViewerDialog &>(dialog).get_gsections())
                viewed << section->paperPos()[2];
            return int(QDialog::Rejected);
        });
        w->sectionviewerAction->trigger();
        QCOMPARE(viewed, (QList<double>{101, 102, 102, 120}));
    }

    // Add section, type into it through the cell editor, undo and redo with the Edit
    // keys: each typed text is a step of its own, and the section comes back with
    // everything typed into it.
    void undoneAddedSectionComesBackWithItsTexts()
    {
        WorkFolder work;
        Window w;
        QVERIFY(activate(w));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Yes);
        w->addSectionAction->trigger();
        QCOMPARE(w->NumGSection, 7);
        InputTableWidget *table = w->gtable;
        // The first key opens the cell's editor, which then has the keyboard.
        const auto typeInto = [table](int row, int col, const QString &text) {
            table->setFocus();
            table->setCurrentCell(row, col);
            for (const QChar c : text)
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        typeInto(36, 0, "0+150");
        typeInto(37, 0, "12.5");
        const QStringList offsets{"-5", "0", "5"};
        const QStringList elevations{"101.5", "100", "101.25"};
        for (int p = 0; p < 3; ++p) {
            typeInto(39, p, offsets.at(p));
            typeInto(40, p, elevations.at(p));
        }
        const auto block = [table] {
            QStringList texts;
            for (int r = 36; r < table->rowCount(); ++r)
                for (int c = 0; c < 4; ++c)
                    texts << table->item(r, c)->text();
            return texts;
        };
        const QStringList typed = block();
        QCOMPARE(typed.mid(0, 1), QStringList{"0+150"});
        QCOMPARE(typed.mid(12, 8), (QStringList{"-5", "0", "5", "", "101.5", "100", "101.25", ""}));

        const auto press = [](QKeySequence::StandardKey key, int times) {
            for (int i = 0; i < times; ++i)
                QTest::keySequence(QApplication::focusWidget(), QKeySequence::keyBindings(key).first());
        };
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Edit cell"));
        press(QKeySequence::Undo, 1);
        QCOMPARE(table->item(40, 2)->text(), QString());
        QCOMPARE(table->rowCount(), 42);
        press(QKeySequence::Undo, 7);
        QCOMPARE(w->undoEditAction->text(), QStringLiteral("&Undo : Add section"));
        press(QKeySequence::Undo, 1);
        QCOMPARE(table->rowCount(), 36);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("6"));
        press(QKeySequence::Redo, 9);
        QCOMPARE(table->rowCount(), 42);
        QCOMPARE(w->NumGSection, 7);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("7"));
        QCOMPARE(block(), typed);
        const CrossSectionList sections = table->getAllSections(7);
        QCOMPARE(sections.at(6)->sectionName(), QStringLiteral("0+150"));
        QCOMPARE(sections.at(6)->sectionPoints().size(), 3);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.requests().size(), 1);
    }

    void aboutAndExamples()
    {
        WorkFolder work;
        Window w;
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        w->infoAction->trigger();
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.title, QStringLiteral("Quillet"));
        QVERIFY(box.text.startsWith(QStringLiteral(
            "<b>Quillet</b> V.\n5.00 build 1001 Release (64 Bit)<p>for Civil/Surveyor </p><b /><p>Plotting Cross "
            "Section.</p><b>Author: Korvid Anselm</b><br />")));
        for (const char *used : {"Qt 6", "libxlsxwriter", "libzip", "zlib", "DXF writer"})
            QVERIFY2(box.text.contains(QLatin1String(used)), used);
        QCOMPARE(box.iconPath, QStringLiteral(":quillet410.png"));
        // On Linux the examples command shows nothing and starts nothing.
        w->examplesAction->trigger();
        QCOMPARE(seam.requests().size(), 1);
        QVERIFY(!w->fGDirty);
    }
};

QTEST_MAIN(TestMainCommands)
#include "tst_maincommands.moc"
