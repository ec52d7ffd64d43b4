/*
 * Checks the import dialog from the outside: a test writes a small survey file, builds the dialog
 * with its path and layout index, and reads back widgets, results and message boxes. The dialog
 * reads the file inside its constructor, so the file, the ratio override and the queued box
 * answers must be in place before the dialog is built. After that, mouse clicks move sections from
 * the found list to the selected list, and Copy makes them available through getSectionLines().
 * The tests share one temporary directory, and the ratio override is cleared after each run.
 */
#include "import_ui/importtextfiledialog.h"

#include "common/icons/images_rc.h"
#include "common/importformats.h"
#include "common/gui/screenratio.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "windowchecks.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using windowchecks::iconIs;

namespace {

// Position of the layout in resources::KNOWNFORMATS() and resources::EXAMPLES(), which the tests
// index with the same number as the dialog. Reordering those lists means changing this value too.
constexpr int StationOffset = 19;
// Also the highest index the dialog accepts: nothingToShow uses 26 as the first one out of range.
constexpr int HecRas = 25;

// A survey in the station, offset, elevation layout: one section per station, three
// points each, none on the centre line (so the reader adds one).
QByteArray stationOffsetSurvey(const QList<double> &stations)
{
    // The offsets -12.5 and 2.5 lie on either side of zero, so the added centre point is
    // interpolated between them. Its elevation is 101.234 - 0.734 * 12.5 / 15 = 100.622, the value
    // listsTheSectionsRead expects.
    QByteArray text;
    for (double station : stations) {
        // One decimal is part of the contract: the text becomes the section name, so 3000 must be
        // written as "3000.0" for the name checks to match.
        const QByteArray sta = QByteArray::number(station, 'f', 1);
        text += sta + ",-12.5,101.234\n" + sta + ",2.5,100.5\n" + sta + ",7.5,100.75\n";
    }
    return text;
}

// The HEC-RAS example with the closing marker it lacks: two sections.
QByteArray hecRasExample()
{
    // Without this tail the same text serves as a failing file in
    // readingFailuresShowTheExample_data.
    return resources::HEC_RAS().first().toUtf8() + "\n\nEND CROSS-SECTIONS:\n";
}

// Looks a button up by its object name and gives nullptr when no child has it, so renaming the
// object in the dialog breaks the click that follows rather than the build.
QPushButton *button(ImportTextFileDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// Takes a copy of the texts from top to bottom, so a snapshot made before a click can be compared
// with the list after it.
QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Keeps list order, which lets one comparison check both which sections were copied and in what
// order.
QStringList names(const CrossSectionList &sections)
{
    QStringList out;
    for (const CrossSectionPtr &section : sections)
        out.append(section->sectionName());
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name, and initTestCase and cleanup are called around the tests. A
// failed QCOMPARE or QVERIFY returns from the current function only.
class TestImportTextFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, and a failure here stops the rest from running. The icons
    // have to be registered before a dialog is built, because windowByRatio compares against
    // pictures by resource name.
    void initTestCase()
    {
        registerQuilletIcons();
        QVERIFY(m_dir.isValid());
    }
    // Runs after each test and each data row, also when a check has failed, so a ratio set by one
    // row cannot change the sizes seen by the next.
    void cleanup() { setRatioOverride(std::nullopt); }

    // Lengths grow linearly with the ratio: at 1.5 the width 50 becomes 75 and the 700 x 500
    // window becomes 1050 x 750. Icon sizes go in steps instead, so 1.5 and 2.0 share the 48
    // picture.
    void windowByRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("countWidth");
        QTest::addColumn<int>("listHeight");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("variant");
        QTest::newRow("1.0") << 1.0 << 50 << 160 << QSize(700, 500) << 32;
        QTest::newRow("1.5") << 1.5 << 75 << 240 << QSize(1050, 750) << 48;
        QTest::newRow("2.0") << 2.0 << 100 << 320 << QSize(1400, 1000) << 48;
        QTest::newRow("3.0") << 3.0 << 150 << 480 << QSize(2100, 1500) << 64;
        // A variant of 0 stands for a ratio that has no window picture.
        QTest::newRow("3.5") << 3.5 << 175 << 560 << QSize(2450, 1750) << 0;
    }

    void windowByRatio()
    {
        QFETCH(double, ratio);
        QFETCH(int, countWidth);
        QFETCH(int, listHeight);
        QFETCH(QSize, window);
        QFETCH(int, variant);
        // Set before the dialog is built, since the sizes are compared right after construction
        // and the window is never shown.
        setRatioOverride(ratio);
        QWidget owner;
        ImportTextFileDialog dialog(&owner, QString(), -1);

        // The owner is passed in but does not become the Qt parent, so destroying the owner does
        // not destroy the dialog.
        QCOMPARE(dialog.parentWidget(), nullptr);
        QVERIFY(windowchecks::titleAndCloseOnly(dialog.windowFlags()));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import XSection text file"));
        QCOMPARE(dialog.size(), window);
        QCOMPARE(dialog.font().family(), QStringLiteral("Noto Serif"));
        QCOMPARE(dialog.font().pointSize(), 9);
        QCOMPARE(dialog.editNumXS->width(), countWidth);
        // The maximum is checked as well as the width, because without that limit a layout could
        // stretch the field.
        QCOMPARE(dialog.editNumXS->maximumWidth(), countWidth);
        QVERIFY(dialog.editNumXS->isReadOnly());
        QCOMPARE(dialog.lstFoundXS->minimumHeight(), listHeight);
        QCOMPARE(dialog.lstSelectedXS->minimumHeight(), listHeight);
        // Above the last step the order buttons keep the largest pictures; the window has none.
        const int buttonVariant = variant ? variant : 64;
        QVERIFY(iconIs(dialog.btnmoveup->icon(), QStringLiteral(":up-%1.png").arg(buttonVariant)));
        QVERIFY(iconIs(dialog.btnmovedn->icon(), QStringLiteral(":down-%1.png").arg(buttonVariant)));
        QVERIFY(dialog.btnmoveup->text().isEmpty());
        QVERIFY(iconIs(dialog.windowIcon(), variant ? QStringLiteral(":import-%1.png").arg(variant) : QString()));
    }

    // Fixes the start state and the place of each control. Widget positions are read back from the
    // named layouts, so inserting or reordering items in the dialog shows up here even if it looks
    // the same.
    void layoutAndStartState()
    {
        setRatioOverride(1.0);
        ImportTextFileDialog dialog(nullptr, QString(), -1);
        QCOMPARE(dialog.lstFoundXS->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(dialog.lstSelectedXS->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(dialog.lstSelectedXS->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(dialog.chkstaform->text(), QStringLiteral("Convert station 1000 to 1 + 000"));
        QVERIFY(dialog.chkstaform->isChecked());
        QCOMPARE(dialog.radGrnd->text(), QStringLiteral("Copy to Existing ground section"));
        QCOMPARE(dialog.radTyp->text(), QStringLiteral("Copy to Typical section"));
        QVERIFY(dialog.radGrnd->isChecked());
        QVERIFY(!dialog.radTyp->isChecked());
        // The section type is 0 for existing ground and 1 for typical. Clicking one radio button
        // must clear the other, which the next lines check.
        QCOMPARE(dialog.getSectionType(), std::optional<int>(0));
        dialog.radTyp->click();
        QVERIFY(!dialog.radGrnd->isChecked());
        QCOMPARE(dialog.getSectionType(), std::optional<int>(1));
        QCOMPARE(dialog.btnmoveup->parentWidget(), dialog.findChild<QGroupBox *>(QStringLiteral("grpOrderXS")));

        auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("grdbox"));
        QVERIFY(grid);
        // Expected cells of the button column. The Select button spans rows 0 to 2, row 3 holds
        // nothing, and the remaining five controls take one row each from 4 to 8.
        const struct
        {
            QWidget *widget;
            int row, rowSpan;
        } cells[] = {{dialog.btnselectedxs, 0, 3},
                     {dialog.findChild<QGroupBox *>(QStringLiteral("grpOrderXS")), 4, 1},
                     {dialog.btnRemove, 5, 1},
                     {dialog.btnRemoveAll, 6, 1},
                     {button(dialog, "btnCopy"), 7, 1},
                     {button(dialog, "btnClose"), 8, 1}};
        for (const auto &cell : cells) {
            // Starting from -1 makes a widget that is not in the grid fail the row check, because
            // getItemPosition leaves the variables alone for an unknown index.
            int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
            grid->getItemPosition(grid->indexOf(cell.widget), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, cell.row);
            QCOMPARE(column, 1);
            QCOMPARE(rowSpan, cell.rowSpan);
            QCOMPARE(columnSpan, 1);
        }
        // Equal to the number of table entries above, so a control added to the grid without a
        // matching entry is noticed.
        QCOMPARE(grid->count(), 6);
        QCOMPARE(dialog.btnselectedxs->text(), QStringLiteral("Select"));
        QCOMPARE(button(dialog, "btnCopy")->text(), QStringLiteral("Copy >>"));
        QCOMPARE(dialog.btnRemoveAll->text(), QStringLiteral("Remove all"));

        auto *vbox1 = dialog.findChild<QVBoxLayout *>(QStringLiteral("vbox1"));
        // These positions count every item added to the box, labels and nested layouts included,
        // so an item inserted higher up shifts them.
        QCOMPARE(vbox1->itemAt(1)->widget(), dialog.lstFoundXS);
        QCOMPARE(vbox1->itemAt(2)->widget(), dialog.chkstaform);
        QCOMPARE(vbox1->itemAt(5)->widget(), dialog.lstSelectedXS);
        QCOMPARE(qobject_cast<QLabel *>(dialog.findChild<QHBoxLayout *>(QStringLiteral("hbox1"))->itemAt(0)->widget())
                     ->text(),
                 QStringLiteral("Found number of cross-sections "));
        QCOMPARE(dialog.layout(), dialog.findChild<QHBoxLayout *>(QStringLiteral("MainHBox")));
    }

    // Twelve sections: the count, and row i of the list for section i in file order.
    void listsTheSectionsRead()
    {
        // Stations run 1000, 1025 and so on, which puts 1000 + 25 * 11 = 1275 in the last row, 11.
        QList<double> stations;
        for (int i = 0; i < 12; ++i)
            stations.append(1000.0 + 25.0 * i);
        const QString path = write("twelve.txt", stationOffsetSurvey(stations));
        ScriptedDialogs seam;
        ImportTextFileDialog dialog(nullptr, path, StationOffset);
        // No answer was queued and no request was made: a successful read opens no box.
        QCOMPARE(seam.requests().size(), 0);
        QCOMPARE(dialog.success(), std::optional<bool>(true));
        QCOMPARE(dialog.editNumXS->text(), QStringLiteral("12"));
        QCOMPARE(dialog.lstFoundXS->count(), 12);
        // Each number is padded to seven characters with three decimals. The second point is the
        // interpolated centre point, placed by offset between the points from the file.
        QCOMPARE(dialog.lstFoundXS->item(0)->text(),
                 QStringLiteral("Sta. : 1000.0 => [-12.500,101.234][  0.000,100.622][  2.500,100.500][  7.500,100.750]"));
        QVERIFY(dialog.lstFoundXS->item(11)->text().startsWith(QStringLiteral("Sta. : 1275.0 => ")));
        QVERIFY(dialog.lstSelectedXS->count() == 0);
        // Reading alone yields no result; getSectionLines() stays empty until Copy is pressed with
        // something selected.
        QCOMPARE(dialog.getSectionLines(), std::nullopt);
    }

    void pointTexts_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("elevation");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative offset") << -12.5 << 101.234 << "[-12.500,101.234]";
        QTest::newRow("zeros padded") << 0.0 << 5.0 << "[  0.000,  5.000]";
        // Seven characters is a minimum, not a limit: 1234.500 takes eight and is not cut. A small
        // negative value that rounds to zero keeps its minus sign.
        QTest::newRow("wide and negative zero") << 1234.5 << -0.0004 << "[1234.500, -0.000]";
        // 0.0625 is exact in binary, so it is a true tie at three decimals and goes to the even
        // digit, 0.062 instead of 0.063.
        QTest::newRow("ties to even") << 0.0625 << 2.675 << "[  0.062,  2.675]";
    }

    void pointTexts()
    {
        QFETCH(double, offset);
        QFETCH(double, elevation);
        QFETCH(QString, text);
        // The third value of a point is its station, which does not appear in the text.
        QCOMPARE(ImportTextFileDialog::convertToList({{offset, elevation, 0.0}}), QStringList{text});
    }

    // The box of a reading failure: Information icon, "Error", stays on top, the
    // layout's example behind its heading.
    void readingFailuresShowTheExample_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");
        // The %1 stays in the row as a marker, because the path is known only once the test has
        // written the file.
        const QString wrongHecRas = QStringLiteral("Cannot open file \"%1\" it doesn't appear to be a valid format of HEC-RAS.");
        const QString parse = QStringLiteral("Cannot parse file \"%1\" it doesn't appear to be valid \"%2\" format.");
        QTest::newRow("HEC-RAS example lacks its end") << resources::HEC_RAS().first().toUtf8() << HecRas << wrongHecRas
                                                       << "The HEC-RAS format file are as follows:";
        // Passing "%1" as the first argument puts the marker back while %2 receives the layout
        // name. The two-argument form replaces both in one pass, so the restored marker survives
        // for the later text.arg(path).
        const QString stationOffset = parse.arg("%1", "Station-Offset(Sta,Offset,Elev)") + QStringLiteral("\nLine 2: ");
        const QString stationOffsetHeading = "The \"Station-Offset(Sta,Offset,Elev)\" format file are as follows:";
        QTest::newRow("value failure at 19")
            << QByteArray("1000.0,-5.0,10.0\n1000.0,abc,10.5\n") << StationOffset
            << stationOffset + "1000.0,abc,10.5" << stationOffsetHeading;
        // The line is shown up to 80 characters; a longer one is cut and marked.
        const QByteArray eighty = "1000.0,abc," + QByteArray(69, '1');
        // The file uses CR LF endings here, and the carriage return is neither counted nor shown.
        QTest::newRow("a line of 80 characters is shown whole")
            << QByteArray("1000.0,-5.0,10.0\r\n" + eighty + "\r\n") << StationOffset
            << stationOffset + QString::fromLatin1(eighty) << stationOffsetHeading;
        // Four more characters make 84; the first 80 are shown, followed by three dots.
        QTest::newRow("a longer line is cut")
            << QByteArray("1000.0,-5.0,10.0\n" + eighty + "2345\n") << StationOffset
            << stationOffset + QString::fromLatin1(eighty) + "..." << stationOffsetHeading;
        // The offending line is not ASCII, so the message must decode the file's bytes as UTF-8 to
        // show it correctly.
        QTest::newRow("Thai station name")
            << QByteArray("1000.0,-5.0,10.0\n\xe0\xb8\xaa\xe0\xb8\x96\xe0\xb8\xb2\xe0\xb8\x99\xe0\xb8\xb5,1,2\n")
            << StationOffset << stationOffset + QString::fromUtf8("\xe0\xb8\xaa\xe0\xb8\x96\xe0\xb8\xb2\xe0\xb8\x99\xe0\xb8\xb5,1,2")
            << stationOffsetHeading;
        // Starts from the complete text with its end marker, so the failure comes from the letter
        // inside the number and not from a missing end. The expected message has no "Line" part
        // for this layout.
        QByteArray badHecRas = hecRasExample();
        badHecRas.replace("-1.28050440308347", "-1.2805x440308347");
        QTest::newRow("value failure at 25")
            << badHecRas << HecRas << parse.arg("%1", "HEC-RAS") << "The \"HEC-RAS\" format file are as follows:";
        // The bytes 0xff and 0xfe cannot occur in UTF-8, so there is no line text to quote and the
        // message ends after the layout name.
        QTest::newRow("not UTF-8 at 19")
            << QByteArray("1000.0,-5.0,10.0\n\xff\xfe,1,2\n") << StationOffset
            << parse.arg("%1", "Station-Offset(Sta,Offset,Elev)")
            << "The \"Station-Offset(Sta,Offset,Elev)\" format file are as follows:";
    }

    void readingFailuresShowTheExample()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, heading);
        const QString path = write("failing.txt", content);
        ScriptedDialogs seam;
        // Queued before construction because the box opens while the constructor runs.
        seam.answerBox(QMessageBox::Ok);
        ImportTextFileDialog dialog(nullptr, path, index);
        // success() has three states: true when sections were read, false when the file could not
        // be opened or parsed, and no value when there was nothing to import.
        QCOMPARE(dialog.success(), std::optional<bool>(false));
        QCOMPARE(seam.boxes().size(), 1);
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Information);
        QCOMPARE(box.parent.data(), nullptr);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.text, text.arg(path));
        // Plain text keeps characters such as < in a path or a quoted line from being taken as
        // markup.
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.informativeText, QStringLiteral("This is additional information"));
        // The detail is the heading, a rule of 40 dashes, then the example parts joined without a
        // separator.
        QCOMPARE(box.detailedText, heading + QStringLiteral("\n") + QString(40, QLatin1Char('-')) + QStringLiteral("\n") +
                                       resources::EXAMPLES().at(index).join(QString()));
        QCOMPARE(box.windowFlags, std::optional<Qt::WindowFlags>(Qt::WindowStaysOnTopHint));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void missingFileIsReported_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("survey text") << StationOffset;
        QTest::newRow("HEC-RAS") << HecRas;
    }

    // An unopened file is reported the same way for both layouts, as a Warning, unlike the
    // Information box used for unreadable content.
    void missingFileIsReported()
    {
        QFETCH(int, index);
        // This name is never written to the directory. The tags in it show that the path reaches
        // the box unchanged.
        const QString path = m_dir.filePath(QStringLiteral("missing <b>file</b>.txt"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        ImportTextFileDialog dialog(nullptr, path, index);
        QCOMPARE(dialog.success(), std::optional<bool>(false));
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Warning);
        QCOMPARE(box.textFormat, Qt::PlainText);
        // Only the first line is compared in full, since the reason after it comes from the system
        // and may be worded differently.
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot open file \"%1\".\n").arg(path)), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("No such file")), qPrintable(box.text));
    }

    void hecRasCutLineNotOnSurface()
    {
        QByteArray text = hecRasExample();
        // The second section's cut line moves off its surface line.
        const qsizetype second = text.indexOf("CUT LINE:", text.indexOf("CUT LINE:") + 1);
        // The character before the first decimal point after the second cut line heading is the
        // units digit of a coordinate.
        const qsizetype digit = text.indexOf(".", second);
        QVERIFY(second > 0 && digit > 0);
        // Turning 9 into 8 and any other digit into 9 guarantees a change while the text keeps its
        // length and stays a valid number.
        text[digit - 1] = text[digit - 1] == '9' ? '8' : '9';
        const QString path = write("offline.txt", text);
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        ImportTextFileDialog dialog(nullptr, path, HecRas);
        // The numbers are readable, so this is not a parse failure: the import is refused and
        // success() has no value.
        QCOMPARE(dialog.success(), std::nullopt);
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Warning);
        QCOMPARE(box.text, QStringLiteral("Cannot import file \"%1\": the cut line of station \"100\" is not on its "
                                          "surface line.")
                               .arg(path));
    }

    // A file that holds no section under the chosen layout: a box names the file and
    // the layout as the chooser lists it, and there is nothing to show.
    void nothingFoundIsSaid_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("index");
        QTest::newRow("no line fits")
            << testfiles::readBytes(QStringLiteral(QUILLET_TEST_DATA_DIR "/import/no_line_fits.txt")) << StationOffset;
        QTest::newRow("empty file") << QByteArray() << StationOffset;
        // The survey text itself is well formed, but no section comes out of it when it is read
        // under layout 3.
        QTest::newRow("a group layout") << stationOffsetSurvey({1000, 2000}) << 3;
        QByteArray noStation = hecRasExample();
        // Renaming the keyword leaves the end marker in place, so this row differs from the file
        // that lacks its end: no section is found and no parse failure is reported.
        noStation.replace("STATION:", "REMARK:");
        QTest::newRow("HEC-RAS without stations") << noStation << HecRas;
    }

    void nothingFoundIsSaid()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, index);
        const QString path = write("no <b>sections.txt", content);
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        ImportTextFileDialog dialog(nullptr, path, index);
        QCOMPARE(dialog.success(), std::nullopt);
        // The queued answer was used up and there was exactly one request, so no second dialog
        // followed the box.
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.requests().size(), 1);
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Warning);
        QCOMPARE(box.title, QStringLiteral("Import XSection text file"));
        QCOMPARE(box.text, QStringLiteral("No cross-section was found in file \"%1\" under the layout \"%2\".\n"
                                          "Nothing was imported.")
                               .arg(path, resources::KNOWNFORMATS().at(index)));
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(dialog.lstFoundXS->count(), 0);
    }

    // No layout chosen: nothing is read and nothing asked.
    void nothingToShow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("index");
        // Both rows name an existing file, so it is the index that stops the reading. 26 is one
        // past the last layout.
        QTest::newRow("index above 25") << QStringLiteral(QUILLET_TEST_DATA_DIR "/import/no_line_fits.txt") << 26;
        QTest::newRow("no current row") << QStringLiteral(QUILLET_TEST_DATA_DIR "/import/no_line_fits.txt") << -1;
    }

    void nothingToShow()
    {
        QFETCH(QString, file);
        QFETCH(int, index);
        ScriptedDialogs seam;
        ImportTextFileDialog dialog(nullptr, file, index);
        QCOMPARE(dialog.success(), std::nullopt);
        QCOMPARE(seam.requests().size(), 0);
        // The count field is blank rather than "0", which keeps "nothing was read" apart from a
        // count.
        QVERIFY(dialog.editNumXS->text().isEmpty());
        QCOMPARE(dialog.lstFoundXS->count(), 0);
    }

    void hecRasSectionsListed()
    {
        ImportTextFileDialog dialog(nullptr, write("hecras.txt", hecRasExample()), HecRas);
        QCOMPARE(dialog.success(), std::optional<bool>(true));
        QCOMPARE(dialog.editNumXS->text(), QStringLiteral("2"));
        // The name is shown as 100, without the decimal that the survey stations carry.
        QVERIFY(dialog.lstFoundXS->item(1)->text().startsWith(QStringLiteral("Sta. : 100 => [")));
    }

    // Rows picked 5, 2, 9 are listed 2, 5, 9; Copy keys them 0, 1, 2 in that order.
    void selectListsInFileOrderAndCopyKeys()
    {
        QList<double> stations;
        for (int i = 0; i < 10; ++i)
            stations.append(1000.0 * (i + 1));
        ImportTextFileDialog dialog(nullptr, write("ten.txt", stationOffsetSurvey(stations)), StationOffset);
        // With the box checked, Copy would turn 3000.0 into a renamed station and the name checks
        // below would not hold.
        dialog.chkstaform->setChecked(false);
        // The window must be visible first, otherwise the check that Copy closes it would pass
        // without proving anything.
        dialog.show();
        for (int row : {5, 2, 9})
            dialog.lstFoundXS->item(row)->setSelected(true);
        QTest::mouseClick(dialog.btnselectedxs, Qt::LeftButton);
        QCOMPARE(rows(dialog.lstSelectedXS),
                 QStringList({dialog.lstFoundXS->item(2)->text(), dialog.lstFoundXS->item(5)->text(),
                              dialog.lstFoundXS->item(9)->text()}));
        // Select leaves the choice in the found list as it was.
        QCOMPARE(dialog.lstFoundXS->selectedItems().size(), 3);

        QTest::mouseClick(button(dialog, "btnCopy"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        const std::optional<CrossSectionList> copied = dialog.getSectionLines();
        QVERIFY(copied);
        QCOMPARE(names(*copied), QStringList({"3000.0", "6000.0", "10000.0"}));
        const double copiedStations[] = {3000.0, 6000.0, 10000.0};
        for (int k = 0; k < 3; ++k) {
            // The key is the position in the copied list, not the row in the file: file row 2 gets
            // key 0.
            QCOMPARE(copied->at(k)->key(), k);
            QCOMPARE(copied->at(k)->paperPos(), PaperPosition({0.0, 0.0, 0.0}));
            // Three points from the file plus the added centre point.
            QCOMPARE(copied->at(k)->sectionPoints().size(), 4);
            QCOMPARE(copied->at(k)->sectionPoints().first(), SectionPoint({-12.5, 101.234, copiedStations[k]}));
        }
        // Fresh positions: moving one section moves no other.
        (*copied)[0]->paperPos()[0] = 5.0;
        QCOMPARE(copied->at(1)->paperPos().first(), 0.0);
        // The same sections on every call.
        QCOMPARE(dialog.getSectionLines()->at(2).get(), copied->at(2).get());
    }

    void orderAndRemove()
    {
        ImportTextFileDialog dialog(nullptr, write("four.txt", stationOffsetSurvey({1000, 2000, 3000, 4000})),
                                    StationOffset);
        dialog.chkstaform->setChecked(false);
        dialog.lstFoundXS->selectAll();
        QTest::mouseClick(dialog.btnselectedxs, Qt::LeftButton);
        // The order right after Select is the reference: index 0 to 3 stands for S1 to S4 in all
        // comparisons below.
        const QStringList listed = rows(dialog.lstSelectedXS);

        // No current row yet: neither move does anything.
        QCOMPARE(dialog.lstSelectedXS->currentRow(), -1);
        QTest::mouseClick(dialog.btnmoveup, Qt::LeftButton);
        QTest::mouseClick(dialog.btnmovedn, Qt::LeftButton);
        QCOMPARE(rows(dialog.lstSelectedXS), listed);
        // The first row up and the last row down stay put.
        dialog.lstSelectedXS->setCurrentRow(0);
        QTest::mouseClick(dialog.btnmoveup, Qt::LeftButton);
        dialog.lstSelectedXS->setCurrentRow(3);
        QTest::mouseClick(dialog.btnmovedn, Qt::LeftButton);
        QCOMPARE(rows(dialog.lstSelectedXS), listed);

        // S3 up: S1, S3, S2, S4; pressed again it keeps moving the same section.
        dialog.lstSelectedXS->setCurrentRow(2);
        QTest::mouseClick(dialog.btnmoveup, Qt::LeftButton);
        QCOMPARE(rows(dialog.lstSelectedXS), QStringList({listed[0], listed[2], listed[1], listed[3]}));
        // The current row follows the moved section from 2 to 1. The two moves down depend on
        // this: they take S3 from row 1 to 2 and then to 3, giving S1, S2, S4, S3.
        QCOMPARE(dialog.lstSelectedXS->currentRow(), 1);
        QTest::mouseClick(dialog.btnmovedn, Qt::LeftButton);
        QTest::mouseClick(dialog.btnmovedn, Qt::LeftButton);
        QCOMPARE(rows(dialog.lstSelectedXS), QStringList({listed[0], listed[1], listed[3], listed[2]}));

        // Remove the selected row (S4, now third).
        dialog.lstSelectedXS->setCurrentRow(2);
        QTest::mouseClick(dialog.btnRemove, Qt::LeftButton);
        QCOMPARE(rows(dialog.lstSelectedXS), QStringList({listed[0], listed[1], listed[2]}));
        // S2 moves above S1, so the copied names must come out as 2000, 1000, 3000: Copy follows
        // the selected list, not the file.
        dialog.lstSelectedXS->setCurrentRow(1);
        QTest::mouseClick(dialog.btnmoveup, Qt::LeftButton);

        QTest::mouseClick(button(dialog, "btnCopy"), Qt::LeftButton);
        QCOMPARE(names(*dialog.getSectionLines()), QStringList({"2000.0", "1000.0", "3000.0"}));
    }

    void emptySelectionCopiesNothing_data()
    {
        QTest::addColumn<bool>("removeAll");
        QTest::newRow("select with nothing chosen") << false;
        QTest::newRow("remove all") << true;
    }

    // Both rows reach an empty selected list, one by never choosing and one by clearing it. Copy
    // must then leave the window open with no result, and Close must hide it without creating one.
    void emptySelectionCopiesNothing()
    {
        QFETCH(bool, removeAll);
        ImportTextFileDialog dialog(nullptr, write("two.txt", stationOffsetSurvey({1000, 2000})), StationOffset);
        dialog.show();
        if (removeAll) {
            dialog.lstFoundXS->selectAll();
            QTest::mouseClick(dialog.btnselectedxs, Qt::LeftButton);
            QCOMPARE(dialog.lstSelectedXS->count(), 2);
            QTest::mouseClick(dialog.btnRemoveAll, Qt::LeftButton);
            // Remove all empties the selected list only; the rows chosen in the found list stay
            // chosen.
            QCOMPARE(dialog.lstFoundXS->selectedItems().size(), 2);
        } else {
            QTest::mouseClick(dialog.btnselectedxs, Qt::LeftButton);
        }
        QCOMPARE(dialog.lstSelectedXS->count(), 0);
        QTest::mouseClick(button(dialog, "btnCopy"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.getSectionLines(), std::nullopt);
        QTest::mouseClick(button(dialog, "btnClose"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.getSectionLines(), std::nullopt);
    }

    // The expected texts are those of the station divided by 1000, printed seven wide with three
    // decimals, with the point replaced by a plus sign. So 12345.678 gives 12.346 and then "
    // 12+346". Text that is not a finite number in this sense is left exactly as it was.
    void stationRenaming_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("1000") << "1000" << "  1+000";
        QTest::newRow("1000.0") << "1000.0" << "  1+000";
        QTest::newRow("12345.678") << "12345.678" << " 12+346";
        QTest::newRow("0") << "0" << "  0+000";
        QTest::newRow("2500.25") << "2500.25" << "  2+500";
        // Rounding carries into the thousands: 0.9995 becomes 1.000, never "0+1000".
        QTest::newRow("999.5") << "999.5" << "  1+000";
        QTest::newRow("-500") << "-500" << " -0+500";
        QTest::newRow("123456") << "123456" << "123+456";
        QTest::newRow("1234567") << "1234567" << "1234+567";
        QTest::newRow("1e4") << "1e4" << " 10+000";
        QTest::newRow("-0.4 keeps its sign") << "-0.4" << " -0+000";
        // 12345.5 looks like a tie, but 12.3455 is stored slightly below it and so rounds down to
        // 12.345.
        QTest::newRow("12345.5 below the tie") << "12345.5" << " 12+345";
        QTest::newRow("blanks around") << " 1500 " << "  1+500";
        // A renamed station no longer reads as a number, so converting a list twice does no harm
        // to its names.
        QTest::newRow("already renamed") << "1+000" << "1+000";
        QTest::newRow("letters") << "KM 1000" << "KM 1000";
        QTest::newRow("inf") << "inf" << "inf";
        QTest::newRow("nan") << "nan" << "nan";
        QTest::newRow("underscores") << "1_000" << "1_000";
        // The value is too large for a double, so it is treated like the other unreadable names
        // and kept.
        QTest::newRow("overflow") << "1e999" << "1e999";
        QTest::newRow("empty") << "" << "";
    }

    void stationRenaming()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        CrossSectionList list{std::make_shared<CrossSection>(0, before, PaperPosition{0.0, 0.0, 0.0},
                                                             SectionPoints{{1.0, 2.0, 1000.0}})};
        // Works in place on the sections the list points to. Only the name changes; the station
        // stored in each point keeps its numeric value.
        ImportTextFileDialog::convertStaFormat(list);
        QCOMPARE(list.first()->sectionName(), after);
        QCOMPARE(list.first()->sectionPoints().first().at(2), 1000.0);
    }

    // Copy renames the sheet sections only: the list texts keep the reader's names.
    void copyRenamesWhenChecked()
    {
        ImportTextFileDialog dialog(nullptr, write("renamed.txt", stationOffsetSurvey({1000, 1500})), StationOffset);
        // The conversion box is left untouched, since it starts checked, and the snapshot is taken
        // before Copy has a chance to rename anything.
        const QStringList before = rows(dialog.lstFoundXS);
        dialog.lstFoundXS->selectAll();
        QTest::mouseClick(dialog.btnselectedxs, Qt::LeftButton);
        QTest::mouseClick(button(dialog, "btnCopy"), Qt::LeftButton);
        QCOMPARE(names(*dialog.getSectionLines()), QStringList({"  1+000", "  1+500"}));
        QCOMPARE(rows(dialog.lstFoundXS), before);
    }

private:
    // Puts a file into the shared directory and returns its full path, ready for the dialog's
    // constructor. It ends the whole run on failure, because a QVERIFY in a helper would return
    // only from the helper and let the test go on with a bad file.
    QString write(const char *name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        if (!testfiles::writeBytes(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Lives as long as the test object and removes its files when destroyed.
    QTemporaryDir m_dir;
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(TestImportTextFileDialog)
#include "tst_importtextfiledialog.moc"
