/*
 * Drives DOIExportDialog through its own widgets and public methods while a scripted seam gives
 * the answers to the file and message boxes it would open. A test that exports queues its answers
 * first, then clicks, presses Return or calls do_export, and afterwards checks the recorded
 * requests, the state of the dialog and the file on disk. Written workbooks are read back by an
 * outside script, so the checks rest on the file and not on what the dialog reports. Several tests
 * write into one temporary folder that lives as long as the test object, so each uses its own file
 * name there.
 */
#include "export_ui/doiexportdialog.h"

#include "base/errors.h"
#include "exportfixture.h"
#include "replacequestioncheck.h"
#include "scripteddialogs.h"
#include "sectionfixture.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Builds a section with the given number of points; 0 gives a section without points, which the
// export leaves out. For 3 the points are (-5, 10, 0), (0, 10.25, 0) and (5, 10.5, 0).
CrossSectionPtr sectionWithPoints(int points)
{
    SectionPoints pts;
    for (int i = 0; i < points; ++i)
        pts.append({-5.0 + 5.0 * i, 10.0 + 0.25 * i, 0.0});
    // The counter goes on over all calls, so no two sections of a run share a key. The numbers in
    // identifiers such as X-1 come from the place in the list, not from here.
    static int key = 5000;
    return std::make_shared<CrossSection>(key++, QStringLiteral("S"), PaperPosition{0.0, 0.0, 0.0}, pts);
}

// Gives one section per count, in the order written. The order matters, because the identifiers
// follow the list position: {3, 0, 2} puts the two-point section at position 3.
CrossSectionList sections(std::initializer_list<int> pointCounts)
{
    CrossSectionList list;
    for (int count : pointCounts)
        list.append(sectionWithPoints(count));
    return list;
}

// Column A in row order: each section's identifier on its first row, then blanks.
QStringList stationColumn(const QString &path)
{
    // Each row is an array of cell objects, and index 0 is column A. A value that is not a JSON
    // string becomes an empty string here. When the reader returns no rows the list is empty,
    // which matches none of the expected columns, so a failed read cannot pass.
    const exportfixture::ScriptResult result = exportfixture::runReader("xlsxread.py", path);
    QStringList ids;
    for (const QJsonValue &row : result.json.value("rows").toArray())
        ids.append(row.toArray().at(0).toObject().value("value").toString());
    return ids;
}

// A scripted seam that also notes the dialog's state whenever a box is asked.
class WatchingDialogs : public ScriptedDialogs
{
public:
    // May stay unset; the class then answers just as its base does.
    std::function<void()> onBox;
    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override
    {
        // Runs before the base hands out the answer, so the dialog is seen in the middle of the
        // attempt, while it still waits for the box. The test is needed because calling an empty
        // std::function throws.
        if (onBox)
            onBox();
        return ScriptedDialogs::messageBox(request);
    }
};

// The dialog's state at the moment of a box. The defaults are the opposite of what the tests
// expect, an enabled button and no bar, so a callback that never ran makes the checks fail.
struct AttemptState
{
    bool exportEnabled = true;
    bool barShown = false;
    // -1 cannot be mistaken for the range 0 to 0 that a running export is expected to show.
    int barMinimum = -1;
    int barMaximum = -1;
};

} // namespace

// QTest runs the private slots as tests. Exceptions are initTestCase, which runs once before them,
// and the slots ending in _data, which fill the rows for the slot of the same name.
class TestDOIExportDialog : public QObject
{
    Q_OBJECT

private slots:
    // A failure here stops the whole run, so no test works with a folder that could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Checks the freshly built dialog without showing it, so nothing here depends on a window
    // system exposing the window.
    void windowAndDefaults()
    {
        QWidget owner;
        DOIExportDialog dialog(&owner, sections({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
        QCOMPARE(dialog.parentWidget(), &owner);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export to DOI Excel Format"));
        QCOMPARE(dialog.minimumWidth(), 500);

        QStringList labels;
        // The labels are searched by text, so their order and further labels do not matter. The
        // group titles below are compared as a whole list, so there an added or moved group fails.
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains(QStringLiteral("<h2>Export to DOI Excel Format</h2>")));
        QVERIFY(labels.contains(QStringLiteral("Export all cross-sections to Excel format following\n"
                                               "Department of Irrigation (Thailand) specifications.")));
        QVERIFY(labels.contains(QStringLiteral("Start Chainage:")));
        QVERIFY(labels.contains(QStringLiteral("Chainage Interval:")));
        QVERIFY(labels.contains(QStringLiteral("Station ID Prefix:")));
        QStringList groups;
        for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
            groups.append(group->title());
        QCOMPARE(groups, QStringList({"Output File", "Chainage Settings"}));

        // The sign before the count is spelled as UTF-8 bytes, so the comparison does not depend
        // on the encoding the compiler assumes for the source.
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xF0\x9F\x93\x8A 12 sections ready to export"));
        QCOMPARE(dialog.info_label->styleSheet(), QStringLiteral("color: blue;"));
        QVERIFY(dialog.output_path->text().isEmpty());
        QCOMPARE(dialog.output_path->placeholderText(), QStringLiteral("Select output Excel file..."));
        QCOMPARE(dialog.station_prefix->text(), QStringLiteral("X-"));
        QCOMPARE(dialog.station_prefix->maximumWidth(), 100);
        // isHidden tells that the bar itself was hidden. isVisible would be false for every child
        // here, since the dialog is not shown.
        QVERIFY(dialog.progress_bar->isHidden());
        QVERIFY(dialog.export_btn->isEnabled());
        QVERIFY(dialog.export_btn->isDefault());
        QCOMPARE(dialog.export_btn->text(), QStringLiteral("Export"));

        QCOMPARE(dialog.start_chainage->value(), 0.0);
        QCOMPARE(dialog.start_chainage->minimum(), -99999.99);
        QCOMPARE(dialog.start_chainage->maximum(), 99999.99);
        QCOMPARE(dialog.chainage_interval->value(), 20.0);
        QCOMPARE(dialog.chainage_interval->minimum(), 0.01);
        QCOMPARE(dialog.chainage_interval->maximum(), 1000.0);
        // Both boxes must share the same format; only their ranges and start values differ.
        for (QDoubleSpinBox *box : {dialog.start_chainage, dialog.chainage_interval}) {
            QCOMPARE(box->decimals(), 2);
            QCOMPARE(box->suffix(), QStringLiteral(" m"));
            QCOMPARE(box->singleStep(), 1.0);
        }
        QCOMPARE(dialog.chainage_interval->text(), QStringLiteral("20.00 m"));
        // The C locale fixes the point as decimal sign whatever the settings of the machine are.
        QCOMPARE(dialog.start_chainage->locale(), QLocale::c());
    }

    void chainageLimits_data()
    {
        QTest::addColumn<bool>("interval");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("held");
        QTest::newRow("start below") << false << -200000.0 << -99999.99;
        QTest::newRow("start above") << false << 123456.0 << 99999.99;
        // Shows rounding and not cutting: 12.345678 cut after two decimals would be 12.34.
        QTest::newRow("start decimals") << false << 12.345678 << 12.35;
        // Zero is lifted to the minimum, so the box cannot hold an interval of zero.
        QTest::newRow("interval zero") << true << 0.0 << 0.01;
        QTest::newRow("interval above") << true << 5000.0 << 1000.0;
        QTest::newRow("interval decimals") << true << 2.5049 << 2.5;
    }

    // Sets a value from outside the range or with too many decimals and reads back what the box
    // keeps. The box rounds to its two decimals and clamps to its limits: 123456 becomes 99999.99,
    // and 2.5049 becomes 2.5.
    void chainageLimits()
    {
        QFETCH(bool, interval);
        QFETCH(double, typed);
        QFETCH(double, held);
        DOIExportDialog dialog(nullptr, sections({2}));
        QDoubleSpinBox *box = interval ? dialog.chainage_interval : dialog.start_chainage;
        box->setValue(typed);
        QCOMPARE(box->value(), held);
    }

    void noSectionsDisablesExport_data()
    {
        // An empty list and no list at all are different inputs, but the dialog must treat them
        // alike.
        QTest::addColumn<bool>("withList");
        QTest::newRow("empty list") << true;
        QTest::newRow("no list") << false;
    }

    void noSectionsDisablesExport()
    {
        QFETCH(bool, withList);
        // The explicit optional around the empty list keeps "a list with nothing in it" apart from
        // std::nullopt.
        DOIExportDialog dialog(nullptr, withList ? std::optional<CrossSectionList>(CrossSectionList()) : std::nullopt);
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xE2\x9A\xA0\xEF\xB8\x8F No sections loaded"));
        QVERIFY(!dialog.export_btn->isEnabled());
        // Reached anyway, the check names the missing sections.
        dialog.output_path->setText(m_dir.filePath("none.xlsx"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        // Called directly, because a disabled button ignores a click. The output path is already
        // filled in, so the sections are the one thing missing.
        QVERIFY(!dialog.validate_inputs());
        QCOMPARE(seam.boxes().first().title, QStringLiteral("No Sections"));
        QCOMPARE(seam.boxes().first().text, QStringLiteral("No cross-sections available to export."));
    }

    void browseAddsTheExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no extension") << "/data/survey" << "/data/survey.xlsx";
        // The dot of a folder name must not count as an extension; only the last part of the path
        // is looked at.
        QTest::newRow("dot in the folder only") << "/data/v1.2/out2" << "/data/v1.2/out2.xlsx";
        QTest::newRow("upper case xlsx") << "/data/survey.XLSX" << "/data/survey.XLSX";
        QTest::newRow("xls") << "/data/survey.xls" << "/data/survey.xls";
        QTest::newRow("xlsx") << "/data/book.xlsx" << "/data/book.xlsx";
        // Any other extension gets the workbook's after it, the chosen letters kept.
        QTest::newRow("txt") << "/data/survey.txt" << "/data/survey.txt.xlsx";
        QTest::newRow("upper case txt") << "/data/Survey.TXT" << "/data/Survey.TXT.xlsx";
    }

    // Answers the save dialog with a name and checks what arrives in the path field. Nothing is
    // exported, so the /data paths need not exist.
    void browseAddsTheExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        DOIExportDialog dialog(nullptr, sections({2}));
        ScriptedDialogs seam;
        seam.answerFile(chosen);
        QTest::mouseClick(dialog.findChild<QPushButton *>("browse_btn"), Qt::LeftButton);
        QCOMPARE(dialog.output_path->text(), shown);
        const FileDialogRequest &asked = seam.requests().first().file;
        QCOMPARE(asked.caption, QStringLiteral("Save DOI Excel File"));
        QCOMPARE(asked.nameFilters, QStringList({"Excel Files (*.xlsx *.xls)", "All Files (*.*)"}));
        QCOMPARE(asked.acceptMode, QFileDialog::AcceptSave);
        // The real dialog completes the name before it asks about a file to replace.
        QCOMPARE(asked.defaultSuffix, QStringLiteral("xlsx"));

        // The second browse is cancelled, and the name from the first one must stay in the field.
        seam.cancelFile();
        QTest::mouseClick(dialog.findChild<QPushButton *>("browse_btn"), Qt::LeftButton);
        QCOMPARE(dialog.output_path->text(), shown);
    }

    // A typed name, bare or complete, that names an existing workbook is asked about;
    // No keeps the file and the dialog, Yes writes the workbook over it.
    void typedNameAsksBeforeReplacing_data()
    {
        // Both spellings lead to the same file, book.xlsx, so the bare name shows that the
        // question is asked about the completed name and not about the typed one.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::newRow("bare name, No") << "book" << int(QMessageBox::No);
        QTest::newRow("bare name, Yes") << "book" << int(QMessageBox::Yes);
        QTest::newRow("full name, No") << "book.xlsx" << int(QMessageBox::No);
        QTest::newRow("full name, Yes") << "book.xlsx" << int(QMessageBox::Yes);
    }

    // Types the name of an existing file and presses Export. Yes must lead on to the written
    // workbook and a closed dialog; No must leave both the file and the dialog ready for another
    // attempt.
    void typedNameAsksBeforeReplacing()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("book.xlsx"));
        // The line end and the zero byte in the middle would show a rewrite as text or a cut at
        // the first zero.
        static const char oldBytes[] = "an earlier workbook\r\n\0kept";
        // The length is given because a QByteArray made from the pointer alone would stop at the
        // inner zero. The -1 drops the closing one.
        const QByteArray old(oldBytes, sizeof(oldBytes) - 1);
        QVERIFY(exportfixture::writeBytes(path, old));

        DOIExportDialog dialog(nullptr, sections({2, 1}));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Real key events change the field as a user does; setText would not emit textEdited.
        QTest::keyClicks(dialog.output_path, dir.filePath(typed));
        WatchingDialogs seam;
        AttemptState during;
        // Only the first two members are checked in this test; the zeros merely fill the bar's
        // range.
        seam.onBox = [&] { during = {dialog.export_btn->isEnabled(), dialog.progress_bar->isVisible(), 0, 0}; };
        seam.answerBox(QMessageBox::StandardButton(answer));
        const bool replace = answer == QMessageBox::Yes;
        // After Yes the export goes on and shows its success box, which needs a second answer.
        // After No the attempt ends with the question.
        if (replace)
            seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(dialog.export_btn, Qt::LeftButton);

        QCOMPARE(seam.pendingAnswers(), 0);
        const QList<MessageBoxRequest> boxes = seam.boxes();
        QCOMPARE(boxes.size(), replace ? 2 : 1);
        verifyReplaceQuestion(boxes.first(), QStringLiteral("Save DOI Excel File"), path, &dialog);
        // A failed QCOMPARE inside the helper returns only from the helper, so the test has to
        // stop itself.
        if (QTest::currentTestFailed())
            return;
        if (replace) {
            QCOMPARE(boxes.last().title, QStringLiteral("Export Successful"));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(!dialog.isVisible());
            QCOMPARE(stationColumn(path), QStringList({"X-1", "", "X-2"}));
        } else {
            QCOMPARE(exportfixture::readBytes(path), old);
            QVERIFY(dialog.isVisible());
            // Rejected is also the result of a dialog nobody has closed; together with the visible
            // window it shows that the refused question did not accept the dialog.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(dialog.export_btn->isEnabled());
            QVERIFY(dialog.progress_bar->isHidden());
            // Another name can be typed and exported at once.
            const QString other = dir.filePath(QStringLiteral("other.xlsx"));
            // Without this the new path would be typed behind the old one.
            dialog.output_path->clear();
            QTest::keyClicks(dialog.output_path, other);
            // Forgets the boxes recorded so far, so the count below covers the second attempt
            // alone.
            seam.clear();
            seam.answerBox(QMessageBox::Ok);
            // Return in the field presses Export, the default button of the dialog.
            QTest::keyClick(dialog.output_path, Qt::Key_Return);
            QCOMPARE(seam.boxes().size(), 1);
            QCOMPARE(seam.boxes().first().title, QStringLiteral("Export Successful"));
            QCOMPARE(stationColumn(other), QStringList({"X-1", "", "X-2"}));
            QCOMPARE(exportfixture::readBytes(path), old);
        }
        // Each box overwrites the snapshot, so it holds the state at the last one. In both
        // branches that is the success box.
        QVERIFY(!during.exportEnabled);
        QVERIFY(during.barShown);
    }

    // The save dialog has asked about the name it gives; the export asks again only
    // about a file that dialog did not ask about: one named after, or one made since.
    void browsedNameAsksOnlyWhenChanged_data()
    {
        // The first three columns hold bare names that the test puts into its temporary folder.
        // The file in existsAtExport must be the one the field names when Export is clicked.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("typedAfter");   // empty: the field is left as chosen
        QTest::addColumn<QString>("existsAtExport");
        QTest::addColumn<bool>("existsWhenChosen");
        QTest::addColumn<bool>("asked");
        QTest::newRow("existing workbook") << "book.xlsx" << "" << "book.xlsx" << true << false;
        // The save dialog completes "book" with its default suffix and so has already asked about
        // book.xlsx.
        QTest::newRow("bare name completed by the dialog") << "book" << "" << "book.xlsx" << true << false;
        // The save dialog asked about survey.txt, but the export writes survey.txt.xlsx, a name it
        // never saw.
        QTest::newRow("extension added after") << "survey.txt" << "" << "survey.txt.xlsx" << true << true;
        // When the name was chosen there was no such file, so the save dialog had nothing to ask.
        QTest::newRow("made after choosing") << "new.xlsx" << "" << "new.xlsx" << false << true;
        QTest::newRow("another name typed") << "book.xlsx" << "other.xlsx" << "other.xlsx" << true << true;
    }

    // Chooses a name by browsing, changes the field or the disk as the row says, then exports. A
    // single box must follow: the replace question when it is due, otherwise the success message.
    void browsedNameAsksOnlyWhenChanged()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, typedAfter);
        QFETCH(QString, existsAtExport);
        QFETCH(bool, existsWhenChosen);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        const QString target = dir.filePath(existsAtExport);
        const QByteArray old("kept as it was");
        // What the save dialog saw: the name it completed and confirmed.
        const QString confirmed = dir.filePath(chosen.contains('.') ? chosen : chosen + QStringLiteral(".xlsx"));
        if (existsWhenChosen)
            QVERIFY(exportfixture::writeBytes(confirmed, old));

        DOIExportDialog dialog(nullptr, sections({1}));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ScriptedDialogs seam;
        // The scripted answer is the name as chosen, without the completed suffix, so for "book"
        // the dialog under test has to add .xlsx itself.
        seam.answerFile(dir.filePath(chosen));
        QTest::mouseClick(dialog.findChild<QPushButton *>("browse_btn"), Qt::LeftButton);
        if (!typedAfter.isEmpty()) {
            dialog.output_path->clear();
            QTest::keyClicks(dialog.output_path, dir.filePath(typedAfter));
        }
        // Written after the choice, so the target exists at export in every row. For "made after
        // choosing" this is the moment it first appears.
        QVERIFY(exportfixture::writeBytes(target, old));
        // If the field named another file, the rest of the row would test the wrong thing.
        QCOMPARE(dialog.output_path->text(), target);

        seam.clear();
        // No ends the attempt with the question as its only box; Ok answers the success box of an
        // export that was not questioned.
        if (asked)
            seam.answerBox(QMessageBox::No);
        else
            seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(dialog.export_btn, Qt::LeftButton);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        if (asked) {
            QCOMPARE(seam.boxes().first().text,
                     QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target));
            QCOMPARE(exportfixture::readBytes(target), old);
            QVERIFY(dialog.isVisible());
        } else {
            QCOMPARE(seam.boxes().first().title, QStringLiteral("Export Successful"));
            QCOMPARE(stationColumn(target), QStringList({"X-1"}));
        }
        // Applies to survey.txt and to the first book.xlsx: files the user chose at first but
        // which were not the final target must be left alone.
        if (confirmed != target && existsWhenChosen)
            QCOMPARE(exportfixture::readBytes(confirmed), old);
    }

    // Enter in a field presses Export, which asks for the missing file first.
    void enterExports()
    {
        DOIExportDialog dialog(nullptr, sections({2}));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        // Pressed in the prefix field and not in the path field, to show that the key works from
        // another input too.
        QTest::keyClick(dialog.station_prefix, Qt::Key_Return);
        QCOMPARE(seam.requests().size(), 1);
        QCOMPARE(seam.boxes().first().kind, MessageKind::Warning);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("Missing Output File"));
        QCOMPARE(seam.boxes().first().text, QStringLiteral("Please select an output file."));
        QVERIFY(dialog.isVisible());
    }

    // Five sections, two without points: 5 announced, 3 written with the typed prefix;
    // the path typed by hand without an extension gets the workbook's.
    void successAccepts()
    {
        // The sections with 0 points are left out: 3 + 2 + 4 points give the 9 rows of the
        // message, under the numbers 1, 3 and 5.
        DOIExportDialog dialog(nullptr, sections({3, 0, 2, 0, 4}));
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xF0\x9F\x93\x8A 5 sections ready to export"));
        const QString typed = m_dir.filePath("typed_without_extension");
        const QString path = typed + QStringLiteral(".xlsx");
        dialog.output_path->setText(typed);
        dialog.station_prefix->setText(QStringLiteral("STA-"));
        // The callback reads isVisible of the bar, which can be true only inside a window that is
        // shown.
        dialog.show();

        WatchingDialogs seam;
        AttemptState during;
        seam.onBox = [&] {
            during = {dialog.export_btn->isEnabled(), dialog.progress_bar->isVisible(),
                      dialog.progress_bar->minimum(), dialog.progress_bar->maximum()};
        };
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(dialog.export_btn, Qt::LeftButton);

        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Information);
        QCOMPARE(box.title, QStringLiteral("Export Successful"));
        QCOMPARE(box.text, QStringLiteral("Successfully exported 3 sections (9 rows) to:\n") + path);
        QVERIFY(!during.exportEnabled);
        QVERIFY(during.barShown);
        // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
        QCOMPARE(during.barMinimum, 0);
        QCOMPARE(during.barMaximum, 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.export_btn->isEnabled());
        QVERIFY(dialog.progress_bar->isHidden());

        QCOMPARE(dialog.output_path->text(), path);
        // The name without the extension must not appear as a second file.
        QVERIFY(!QFile::exists(typed));
        // Identifiers keep the list positions.
        QCOMPARE(stationColumn(path), QStringList({"STA-1", "", "", "STA-3", "", "STA-5", "", "", ""}));
    }

    // A failed write keeps every input; the second attempt repeats the whole export.
    void failureThenSecondAttempt()
    {
        DOIExportDialog dialog(nullptr, sections({2, 2}));
        // The folder is never created, so the write must fail although all inputs are valid.
        dialog.output_path->setText(m_dir.filePath("missing folder/out.xlsx"));
        dialog.station_prefix->setText(QStringLiteral("STA-"));
        dialog.start_chainage->setValue(100.0);
        dialog.show();

        WatchingDialogs seam;
        AttemptState during;
        seam.onBox = [&] { during = {dialog.export_btn->isEnabled(), dialog.progress_bar->isVisible(), 0, 0}; };
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(dialog.export_btn, Qt::LeftButton);
        MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Critical);
        QCOMPARE(box.title, QStringLiteral("Export Failed"));
        QCOMPARE(box.text, QStringLiteral("Failed to export cross-sections. Check console for details."));
        QVERIFY(!during.exportEnabled);
        QVERIFY(during.barShown);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.export_btn->isEnabled());
        QVERIFY(dialog.progress_bar->isHidden());
        QCOMPARE(dialog.station_prefix->text(), QStringLiteral("STA-"));
        QCOMPARE(dialog.start_chainage->value(), 100.0);

        const QString path = m_dir.filePath("second.xlsx");
        dialog.output_path->setText(path);
        // Drops the failure box from the record, so first() below is the box of the second
        // attempt.
        seam.clear();
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(dialog.export_btn, Qt::LeftButton);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("Export Successful"));
        QCOMPARE(stationColumn(path), QStringList({"STA-1", "", "STA-2", ""}));
    }

    void emptyPrefixGivesBareNumbers()
    {
        DOIExportDialog dialog(nullptr, sections({1, 1}));
        const QString path = m_dir.filePath("bare.xlsx");
        dialog.output_path->setText(path);
        // An empty prefix is a valid input and must not fall back to X-.
        dialog.station_prefix->clear();
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        dialog.do_export();
        QCOMPARE(stationColumn(path), QStringList({"1", "2"})); // one point each
    }

    // The list is not empty, so the check for missing sections lets it pass. The export itself
    // then finds no section with points, warns under another title and creates no file.
    void noValidSections()
    {
        DOIExportDialog dialog(nullptr, sections({0, 0}));
        const QString path = m_dir.filePath("novalid.xlsx");
        dialog.output_path->setText(path);
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        dialog.do_export();
        QCOMPARE(seam.boxes().first().kind, MessageKind::Warning);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("No Valid Sections"));
        QCOMPARE(seam.boxes().first().text, QStringLiteral("No valid cross-sections found to export."));
        QVERIFY(!QFile::exists(path));
        QVERIFY(dialog.export_btn->isEnabled());
        QVERIFY(dialog.progress_bar->isHidden());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The source operation is asked anew at every use: count, check, export.
    void sourceIsCalledAnew()
    {
        int calls = 0;
        CrossSectionList current = sections({2});
        // The lambda holds the list by reference, so the dialog sees the longer list given to it
        // further down.
        DOIExportDialog dialog(nullptr, DOIExportDialog::SectionSource([&] {
                                   ++calls;
                                   return std::optional<CrossSectionList>(current);
                               }));
        QCOMPARE(calls, 1);
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xF0\x9F\x93\x8A 1 sections ready to export"));
        current = sections({2, 2, 2});
        const QString path = m_dir.filePath("source.xlsx");
        dialog.output_path->setText(path);
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        dialog.do_export();
        // One call for the label at opening, then one for the check and one for the export. The
        // last two see three sections of two points, hence the 6 rows.
        QCOMPARE(calls, 3);
        QCOMPARE(seam.boxes().first().text, QStringLiteral("Successfully exported 3 sections (6 rows) to:\n") + path);
        // The count shown at opening is not refreshed.
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xF0\x9F\x93\x8A 1 sections ready to export"));
    }

    void thrownFailureIsShown()
    {
        int calls = 0;
        DOIExportDialog dialog(nullptr, DOIExportDialog::SectionSource([&]() -> std::optional<CrossSectionList> {
                                   // The calls for the label and for the check succeed; the third,
                                   // made by the export itself, throws. The failure therefore
                                   // strikes after the attempt has begun.
                                   if (++calls > 2)
                                       throw InvalidValueError(QStringLiteral("the table holds a broken section"));
                                   return sections({2});
                               }));
        dialog.output_path->setText(m_dir.filePath("thrown.xlsx"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        dialog.do_export();
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Critical);
        QCOMPARE(box.title, QStringLiteral("Export Error"));
        QCOMPARE(box.text, QStringLiteral("An error occurred during export:\nthe table holds a broken section"));
        // An exception must restore the button and the bar just as an ordinary failure does.
        QVERIFY(dialog.export_btn->isEnabled());
        QVERIFY(dialog.progress_bar->isHidden());
    }

private:
    // Removed with all its files when the test object is destroyed.
    QTemporaryDir m_dir;
};

// The macro supplies main with a QApplication, which the widgets need. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestDOIExportDialog)
#include "tst_doiexportdialog.moc"
