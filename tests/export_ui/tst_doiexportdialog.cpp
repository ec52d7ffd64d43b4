#include "export_ui/doiexportdialog.h"

#include "base/errors.h"
#include "exportfixture.h"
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

CrossSectionPtr sectionWithPoints(int points)
{
    SectionPoints pts;
    for (int i = 0; i < points; ++i)
        pts.append({-5.0 + 5.0 * i, 10.0 + 0.25 * i, 0.0});
    static int key = 5000;
    return std::make_shared<CrossSection>(key++, QStringLiteral("S"), PaperPosition{0.0, 0.0, 0.0}, pts);
}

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
    std::function<void()> onBox;
    QMessageBox::StandardButton messageBox(const MessageBoxRequest &request) override
    {
        if (onBox)
            onBox();
        return ScriptedDialogs::messageBox(request);
    }
};

struct AttemptState
{
    bool exportEnabled = true;
    bool barShown = false;
    int barMinimum = -1;
    int barMaximum = -1;
};

} // namespace

class TestDOIExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void windowAndDefaults()
    {
        QWidget owner;
        DOIExportDialog dialog(&owner, sections({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
        QCOMPARE(dialog.parentWidget(), &owner);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export to DOI Excel Format"));
        QCOMPARE(dialog.minimumWidth(), 500);

        QStringList labels;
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

        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xF0\x9F\x93\x8A 12 sections ready to export"));
        QCOMPARE(dialog.info_label->styleSheet(), QStringLiteral("color: blue;"));
        QVERIFY(dialog.output_path->text().isEmpty());
        QCOMPARE(dialog.output_path->placeholderText(), QStringLiteral("Select output Excel file..."));
        QCOMPARE(dialog.station_prefix->text(), QStringLiteral("X-"));
        QCOMPARE(dialog.station_prefix->maximumWidth(), 100);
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
        for (QDoubleSpinBox *box : {dialog.start_chainage, dialog.chainage_interval}) {
            QCOMPARE(box->decimals(), 2);
            QCOMPARE(box->suffix(), QStringLiteral(" m"));
            QCOMPARE(box->singleStep(), 1.0);
        }
        QCOMPARE(dialog.chainage_interval->text(), QStringLiteral("20.00 m"));
        QCOMPARE(dialog.start_chainage->locale(), QLocale::c());
    }

    void chainageLimits_data()
    {
        QTest::addColumn<bool>("interval");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("held");
        QTest::newRow("start below") << false << -200000.0 << -99999.99;
        QTest::newRow("start above") << false << 123456.0 << 99999.99;
        QTest::newRow("start decimals") << false << 12.345678 << 12.35;
        QTest::newRow("interval zero") << true << 0.0 << 0.01;
        QTest::newRow("interval above") << true << 5000.0 << 1000.0;
        QTest::newRow("interval decimals") << true << 2.5049 << 2.5;
    }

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
        QTest::addColumn<bool>("withList");
        QTest::newRow("empty list") << true;
        QTest::newRow("no list") << false;
    }

    void noSectionsDisablesExport()
    {
        QFETCH(bool, withList);
        DOIExportDialog dialog(nullptr, withList ? std::optional<CrossSectionList>(CrossSectionList()) : std::nullopt);
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xE2\x9A\xA0\xEF\xB8\x8F No sections loaded"));
        QVERIFY(!dialog.export_btn->isEnabled());
        // Reached anyway, the check names the missing sections.
        dialog.output_path->setText(m_dir.filePath("none.xlsx"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        QVERIFY(!dialog.validate_inputs());
        QCOMPARE(seam.boxes().first().title, QStringLiteral("No Sections"));
        QCOMPARE(seam.boxes().first().text, QStringLiteral("No cross-sections available to export."));
    }

    void browseAddsTheExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no extension") << "/data/survey" << "/data/survey.xlsx";
        QTest::newRow("dot in the folder only") << "/data/v1.2/out2" << "/data/v1.2/out2.xlsx";
        QTest::newRow("upper case xlsx") << "/data/survey.XLSX" << "/data/survey.XLSX";
        QTest::newRow("xls") << "/data/survey.xls" << "/data/survey.xls";
        // A name typed with an extension is kept as typed.
        QTest::newRow("txt") << "/data/Survey.txt" << "/data/Survey.txt";
    }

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

        seam.cancelFile();
        QTest::mouseClick(dialog.findChild<QPushButton *>("browse_btn"), Qt::LeftButton);
        QCOMPARE(dialog.output_path->text(), shown);
    }

    // Enter in a field presses Export, which asks for the missing file first.
    void enterExports()
    {
        DOIExportDialog dialog(nullptr, sections({2}));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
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
        DOIExportDialog dialog(nullptr, sections({3, 0, 2, 0, 4}));
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xF0\x9F\x93\x8A 5 sections ready to export"));
        const QString typed = m_dir.filePath("typed_without_extension");
        const QString path = typed + QStringLiteral(".xlsx");
        dialog.output_path->setText(typed);
        dialog.station_prefix->setText(QStringLiteral("STA-"));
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
        QCOMPARE(during.barMinimum, 0);
        QCOMPARE(during.barMaximum, 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.export_btn->isEnabled());
        QVERIFY(dialog.progress_bar->isHidden());

        QCOMPARE(dialog.output_path->text(), path);
        QVERIFY(!QFile::exists(typed));
        // Identifiers keep the list positions.
        QCOMPARE(stationColumn(path), QStringList({"STA-1", "", "", "STA-3", "", "STA-5", "", "", ""}));
    }

    // A failed write keeps every input; the second attempt repeats the whole export.
    void failureThenSecondAttempt()
    {
        DOIExportDialog dialog(nullptr, sections({2, 2}));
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
        dialog.station_prefix->clear();
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        dialog.do_export();
        QCOMPARE(stationColumn(path), QStringList({"1", "2"})); // one point each
    }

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
        QCOMPARE(calls, 3);
        QCOMPARE(seam.boxes().first().text, QStringLiteral("Successfully exported 3 sections (6 rows) to:\n") + path);
        // The count shown at opening is not refreshed.
        QCOMPARE(dialog.info_label->text(), QString::fromUtf8("\xF0\x9F\x93\x8A 1 sections ready to export"));
    }

    void thrownFailureIsShown()
    {
        int calls = 0;
        DOIExportDialog dialog(nullptr, DOIExportDialog::SectionSource([&]() -> std::optional<CrossSectionList> {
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
        QVERIFY(dialog.export_btn->isEnabled());
        QVERIFY(dialog.progress_bar->isHidden());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestDOIExportDialog)
#include "tst_doiexportdialog.moc"
