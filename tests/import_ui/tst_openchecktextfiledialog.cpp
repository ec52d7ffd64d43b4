/*
 * Drives the dialog that picks a survey text file and one of 26 layouts, using its real widgets
 * and reading back what they show. A test that clicks the file button first queues its answers in
 * a ScriptedDialogs object, so the click gets a scripted name instead of waiting for a user. The
 * chosen or typed file then has to turn up in getFileName() and in the file pane, while
 * getStatus() has to stay false until Next or Enter accepts it. The tests share one temporary
 * directory and a global screen ratio, which is reset after each data row.
 */
#include "import_ui/openchecktextfiledialog.h"

#include "common/icons/images_rc.h"
#include "common/importformats.h"
#include "common/gui/screenratio.h"
#include "scripteddialogs.h"
#include "testfiles.h"
#include "windowchecks.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using windowchecks::iconIs;

namespace {

// Looks the button up by its object name, so that name is part of what the tests rely on. With
// another name in the dialog, findChild returns null here.
QPushButton *fileButton(OpenCheckTextFileDialog &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("filebtn"));
}

// Does the same lookup for a name passed in, which has to be the object name and not the text on
// the button: nextbtn finds the button labelled "Next >".
QPushButton *namedButton(OpenCheckTextFileDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

// Joins the pieces of one example with nothing between them, so any line break in the expected
// text has to come from the pieces. The row must exist in the list, which is why the case with no
// current row, -1, doesn't go through here.
QString example(int row)
{
    return resources::EXAMPLES().at(row).join(QString());
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, running it once for each row added there.
class TestOpenCheckTextFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests and their data functions. A failure here keeps the tests from
    // running, so the rest of the class uses m_dir without checking it again.
    void initTestCase()
    {
        registerQuilletIcons();
        QVERIFY(m_dir.isValid());
    }
    // Runs after each data row, also after a failed one. Without it a ratio forced by one test
    // would still apply in tests that set none, such as exampleOfEachRow.
    void cleanup() { setRatioOverride(std::nullopt); }

    // Sizes grow in proportion to the ratio, from 540 x 20 for the field and 700 x 500 for the
    // window at 1.0. The picture variant moves in steps instead: 32, 48 or 64, with 0 standing for
    // a ratio above the last step.
    void windowByRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("field");
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("variant");
        QTest::newRow("1.0") << 1.0 << QSize(540, 20) << 32 << QSize(700, 500) << 32;
        QTest::newRow("1.5") << 1.5 << QSize(810, 30) << 48 << QSize(1050, 750) << 48;
        // The icon size and the picture size part here: the button asks for 64 pixels, while the
        // picture chosen is still the one of 48.
        QTest::newRow("2.0") << 2.0 << QSize(1080, 40) << 64 << QSize(1400, 1000) << 48;
        QTest::newRow("2.5") << 2.5 << QSize(1350, 50) << 80 << QSize(1750, 1250) << 64;
        QTest::newRow("3.0") << 3.0 << QSize(1620, 60) << 96 << QSize(2100, 1500) << 64;
        // With variant 0 the test falls back to picture 64 for the button only; the window icon
        // gets no such fallback.
        QTest::newRow("3.5") << 3.5 << QSize(1890, 70) << 112 << QSize(2450, 1750) << 0;
        // 32 * 0.9 is 28.8 and the expected size is 28, so the product is cut off, not rounded.
        // The variant does not go below 32.
        QTest::newRow("0.9") << 0.9 << QSize(486, 18) << 28 << QSize(630, 450) << 32;
    }

    void windowByRatio()
    {
        QFETCH(double, ratio);
        QFETCH(QSize, field);
        QFETCH(int, iconSize);
        QFETCH(QSize, window);
        QFETCH(int, variant);
        // The ratio has to be forced before the dialog is built, because the sizes are compared
        // straight after construction.
        setRatioOverride(ratio);
        OpenCheckTextFileDialog dialog;

        QCOMPARE(dialog.parentWidget(), nullptr);
        QVERIFY(windowchecks::titleAndCloseOnly(dialog.windowFlags()));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import XSection text file"));
        QCOMPARE(dialog.size(), window);
        // Equal minimum and maximum sizes fix the field at this size, even though its horizontal
        // policy, checked below, is Expanding.
        QCOMPARE(dialog.fileedit->minimumSize(), field);
        QCOMPARE(dialog.fileedit->maximumSize(), field);
        QCOMPARE(dialog.fileedit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QVERIFY(!dialog.fileedit->isReadOnly());
        QCOMPARE(fileButton(dialog)->iconSize(), QSize(iconSize, iconSize));
        // Above the last step: the largest picture, so the button is never blank.
        const int buttonVariant = variant ? variant : 64;
        QVERIFY(iconIs(fileButton(dialog)->icon(), QStringLiteral(":fileopen-%1.png").arg(buttonVariant)));
        QVERIFY(iconIs(dialog.windowIcon(), variant ? QStringLiteral(":import-%1.png").arg(variant) : QString()));

        // The spacing right of the field is 15 pixels at every ratio.
        auto *hbox1 = dialog.findChild<QHBoxLayout *>(QStringLiteral("hbox1"));
        // A failed QVERIFY leaves the function, so a missing layout is reported here and is not
        // dereferenced below.
        QVERIFY(hbox1);
        // The count comes before the items because itemAt returns null past the end; with four
        // items the last index is 3.
        QCOMPARE(hbox1->count(), 4);
        QCOMPARE(hbox1->itemAt(0)->widget(), fileButton(dialog));
        QCOMPARE(hbox1->itemAt(1)->widget(), dialog.fileedit);
        // spacerItem() is null for an item that holds a widget, so this line and the next also
        // depend on the order of the items.
        QCOMPARE(hbox1->itemAt(2)->spacerItem()->sizeHint().width(), 15);
        QVERIFY(hbox1->itemAt(3)->spacerItem());
    }

    // Fixes the ratio at 1.0 so that the result does not depend on the screen of the machine, then
    // checks fonts, the place of each widget and the state before any input.
    void fontsAndLayout()
    {
        setRatioOverride(1.0);
        OpenCheckTextFileDialog dialog;
        // QFont::family() gives the family that was asked for, not the one found, so this also
        // holds on a machine without the font.
        QCOMPARE(dialog.font().family(), QStringLiteral("Noto Serif"));
        QCOMPARE(dialog.font().pointSize(), 9);
        for (QTextEdit *pane : {dialog.examEdit, dialog.selectedEdit}) {
            QCOMPARE(pane->font().family(), QStringLiteral("Noto Serif"));
            QCOMPARE(pane->font().pointSize(), 9);
            QVERIFY(!pane->font().bold());
            QVERIFY(pane->isReadOnly());
            QCOMPARE(pane->lineWrapMode(), QTextEdit::NoWrap);
        }
        QCOMPARE(dialog.examEdit->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(dialog.formatlst->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

        auto *grid1 = dialog.findChild<QGridLayout *>(QStringLiteral("gridbox1"));
        auto *grid2 = dialog.findChild<QGridLayout *>(QStringLiteral("gridbox2"));
        QVERIFY(grid1 && grid2);
        // Row 0 of each grid holds the captions and row 1 the widget below each caption.
        QCOMPARE(qobject_cast<QLabel *>(grid1->itemAtPosition(0, 0)->widget())->text(),
                 QStringLiteral("Cross section format"));
        QCOMPARE(qobject_cast<QLabel *>(grid1->itemAtPosition(0, 1)->widget())->text(),
                 QStringLiteral("Example of well-known format"));
        QCOMPARE(grid1->itemAtPosition(1, 0)->widget(), dialog.formatlst);
        QCOMPARE(grid1->itemAtPosition(1, 1)->widget(), dialog.examEdit);
        QCOMPARE(qobject_cast<QLabel *>(grid2->itemAtPosition(0, 0)->widget())->text(), QStringLiteral("Selected file"));
        QCOMPARE(grid2->itemAtPosition(1, 0)->widget(), dialog.selectedEdit);

        auto *hbox2 = dialog.findChild<QHBoxLayout *>(QStringLiteral("hbox2"));
        QCOMPARE(hbox2->itemAt(0)->widget(), namedButton(dialog, "nextbtn"));
        QCOMPARE(hbox2->itemAt(1)->widget(), namedButton(dialog, "cancelbtn"));
        // The stretch gives the cell of the Next button spare width, and the right alignment keeps
        // the button at the end of that cell, beside Cancel.
        QCOMPARE(hbox2->stretch(0), 1);
        QCOMPARE(hbox2->itemAt(0)->alignment(), Qt::AlignRight);
        QCOMPARE(namedButton(dialog, "nextbtn")->text(), QStringLiteral("Next >"));
        QCOMPARE(namedButton(dialog, "cancelbtn")->text(), QStringLiteral("Cancel"));

        auto *mainvbox = qobject_cast<QVBoxLayout *>(dialog.layout());
        QVERIFY(mainvbox);
        // These four comparisons fix the order from top to bottom: file row, format grid, grid of
        // the selected file, buttons.
        QCOMPARE(mainvbox->itemAt(0)->layout(), dialog.findChild<QHBoxLayout *>(QStringLiteral("hbox1")));
        QCOMPARE(mainvbox->itemAt(1)->layout(), grid1);
        QCOMPARE(mainvbox->itemAt(2)->layout(), grid2);
        QCOMPARE(mainvbox->itemAt(3)->layout(), hbox2);

        // Start: the 26 layouts, HEC-RAS current with its example from the top.
        QCOMPARE(dialog.formatlst->count(), 26);
        // The order counts as much as the texts, because getFormatPatternIndex() returns the row:
        // a layout moved in the list would be reported under another number.
        for (int i = 0; i < 26; ++i)
            QCOMPARE(dialog.formatlst->item(i)->text(), resources::KNOWNFORMATS().at(i));
        // Rows count from 0, so 25 is the last of the 26.
        QCOMPARE(dialog.formatlst->currentRow(), 25);
        QCOMPARE(dialog.getFormatPatternIndex(), 25);
        QCOMPARE(dialog.examEdit->toPlainText(), example(25));
        // Position 0 is the start of the text; a cursor at the end could scroll a long example
        // away from its first line.
        QCOMPARE(dialog.examEdit->textCursor().position(), 0);
        QVERIFY(dialog.fileedit->text().isEmpty());
        QVERIFY(dialog.selectedEdit->toPlainText().isEmpty());
        QVERIFY(!dialog.getStatus());
        QVERIFY(dialog.getFileName().isEmpty());
    }

    // The expected texts come from the single named lists and not from EXAMPLES(), so a wrong
    // order in that table shows up here. Row 4, for example, has to show exactly the text of
    // Diginetic().
    void exampleOfEachRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Deginetic shows Diginetic") << 4 << resources::Diginetic().join(QString());
        QTest::newRow("Wild Cip Grid") << 20 << resources::Wild_Cip_Grid().join(QString());
        QTest::newRow("TerraModel 4 decimals") << 22 << resources::TerraModel_4d().join(QString());
        QTest::newRow("TerraModel 3 decimals") << 23 << resources::TerraModel_3d().join(QString());
        QTest::newRow("first") << 0 << resources::Arial_services_kork().join(QString());
        // Row -1 leaves the list without a current item; the pane has to be emptied then, not keep
        // the example shown before.
        QTest::newRow("no current row") << -1 << QString();
    }

    void exampleOfEachRow()
    {
        QFETCH(int, row);
        QFETCH(QString, shown);
        OpenCheckTextFileDialog dialog;
        // The signal for the changed row is delivered during this call, so the example can be
        // compared without running an event loop.
        dialog.formatlst->setCurrentRow(row);
        QCOMPARE(dialog.getFormatPatternIndex(), row);
        QCOMPARE(dialog.examEdit->toPlainText(), shown);
        QCOMPARE(dialog.examEdit->textCursor().position(), 0);
    }

    // A CRLF file shows with single line breaks from its top; the path is printed.
    void fileShownWhole()
    {
        // The content combines three things that could be altered on the way to the pane: CR LF
        // ends, text outside ASCII and tags that a rich text pane would interpret.
        const QString path = m_dir.filePath(QStringLiteral("crlf.txt"));
        QVERIFY(testfiles::writeBytes(path, "1000.0,-5.0,10.2\r\n1000.0,0.0,10.0\r\n<b>ส่วนตัด</b>\r\n"));
        OpenCheckTextFileDialog dialog;
        ScriptedDialogs seam;
        // The answer must be queued before the click, since the file request is made and answered
        // while mouseClick runs.
        seam.answerFile(path);
        // Capturing starts after the dialog is built, so the text compared below comes from the
        // click alone.
        windowchecks::StdoutCapture out;
        QTest::mouseClick(fileButton(dialog), Qt::LeftButton);
        // The match is exact, including the two blanks after the equals sign and the one line end.
        QCOMPARE(out.text(), QStringLiteral("file name =  %1\n").arg(path));

        const FileDialogRequest &asked = seam.requests().first().file;
        QCOMPARE(asked.caption, QStringLiteral("Open X-Section text file"));
        QCOMPARE(asked.nameFilters, QStringList({"Text file (*.txt *.xsc *.geo)", "All fils (*.*)"}));
        QCOMPARE(asked.acceptMode, QFileDialog::AcceptOpen);

        // Plain text: the tags stay as written.
        QCOMPARE(dialog.selectedEdit->toPlainText(),
                 QStringLiteral("1000.0,-5.0,10.2\n1000.0,0.0,10.0\n<b>ส่วนตัด</b>\n"));
        QCOMPARE(dialog.selectedEdit->textCursor().position(), 0);
        QCOMPARE(dialog.fileedit->text(), path);
        QCOMPARE(dialog.getFileName(), path);

        // The layout is read live, after the file was chosen.
        dialog.formatlst->setCurrentRow(19);
        // Without show() the check that the dialog is no longer visible would pass even if Next
        // did nothing.
        dialog.show();
        QTest::mouseClick(namedButton(dialog, "nextbtn"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.getStatus());
        QCOMPARE(dialog.getFormatPatternIndex(), 19);
    }

    void secondFileReplacesTheFirst()
    {
        const QString first = m_dir.filePath(QStringLiteral("first.txt"));
        const QString second = m_dir.filePath(QStringLiteral("second.txt"));
        QVERIFY(testfiles::writeBytes(first, "one\n"));
        QVERIFY(testfiles::writeBytes(second, "two\n"));
        OpenCheckTextFileDialog dialog;
        ScriptedDialogs seam;
        // The answers are used up in the order queued: the first click gets first.txt, the second
        // click second.txt, and the third click the cancel.
        seam.answerFile(first);
        seam.answerFile(second);
        seam.cancelFile();
        QTest::mouseClick(fileButton(dialog), Qt::LeftButton);
        QTest::mouseClick(fileButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog.getFileName(), second);
        // The pane holds only the second text, which shows that the content is replaced and not
        // appended.
        QCOMPARE(dialog.selectedEdit->toPlainText(), QStringLiteral("two\n"));

        // Cancelling a later choice keeps the file shown, and prints nothing.
        windowchecks::StdoutCapture out;
        QTest::mouseClick(fileButton(dialog), Qt::LeftButton);
        QCOMPARE(out.text(), QString());
        QCOMPARE(dialog.fileedit->text(), second);
        QCOMPARE(dialog.selectedEdit->toPlainText(), QStringLiteral("two\n"));
    }

    // A file that fails to open or decode is reported and leaves the dialog as it was.
    void unreadableFileChangesNothing_data()
    {
        // The second column is a piece of the expected message, so each row also checks that the
        // right cause is named.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not UTF-8") << QStringLiteral(QUILLET_TEST_DATA_DIR "/import/not_utf8.txt") << "UTF-8";
        // m_dir can be used here because initTestCase runs before the data functions.
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.txt")) << "No such file";
    }

    void unreadableFileChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString good = m_dir.filePath(QStringLiteral("good.txt"));
        QVERIFY(testfiles::writeBytes(good, "good\n"));
        OpenCheckTextFileDialog dialog;
        ScriptedDialogs seam;
        // The good file goes first so that there is a state to preserve; with an empty dialog an
        // unwanted reset would go unnoticed.
        seam.answerFile(good);
        seam.answerFile(name);
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(fileButton(dialog), Qt::LeftButton);
        QTest::mouseClick(fileButton(dialog), Qt::LeftButton);

        // Exactly one box after two clicks means that the good file raised none.
        QCOMPARE(seam.boxes().size(), 1);
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Warning);
        QCOMPARE(box.parent.data(), &dialog);
        // As plain text, a file name that contains markup appears in the message as it is.
        QCOMPARE(box.textFormat, Qt::PlainText);
        QVERIFY2(box.text.startsWith(QStringLiteral("Cannot read file \"%1\".\n").arg(name)), qPrintable(box.text));
        // Only a piece is looked for, in either case, so the rest of the wording may vary.
        QVERIFY2(box.text.contains(reason, Qt::CaseInsensitive), qPrintable(box.text));
        QCOMPARE(dialog.fileedit->text(), good);
        QCOMPARE(dialog.getFileName(), good);
        QCOMPARE(dialog.selectedEdit->toPlainText(), QStringLiteral("good\n"));

        // The file shown before still lets the user go on.
        QTest::mouseClick(namedButton(dialog, "nextbtn"), Qt::LeftButton);
        QVERIFY(dialog.getStatus());
        QCOMPARE(dialog.getFileName(), good);
    }

    // Next without a file says what is missing and keeps the dialog open.
    void nextNeedsAFileAndCancelStops()
    {
        OpenCheckTextFileDialog dialog;
        dialog.show();
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(namedButton(dialog, "nextbtn"), Qt::LeftButton);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(seam.boxes().first().kind, MessageKind::Information);
        QCOMPARE(seam.boxes().first().text, QStringLiteral("Choose the survey text file first: type its name or "
                                                           "use the button beside the name box."));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.getStatus());

        const QString path = m_dir.filePath(QStringLiteral("shown.txt"));
        QVERIFY(testfiles::writeBytes(path, "x\n"));
        // A second answer can be queued on the same object after the first has been used.
        seam.answerFile(path);
        QTest::mouseClick(fileButton(dialog), Qt::LeftButton);
        QTest::mouseClick(namedButton(dialog, "cancelbtn"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.getStatus());
        // The name survives Cancel, so a caller has to ask getStatus() and cannot take a filled
        // name as consent.
        QCOMPARE(dialog.getFileName(), path);
    }

    // A name typed into the name box is read as the chosen file, by Next or by Enter in
    // the box; a name that cannot be read is reported and nothing goes on.
    void typedNameIsTaken_data()
    {
        // The sign @ stands for the temporary directory, whose path is put in by the test itself.
        // Blanks around a name have to be dropped, and a bare survey.txt has to come back as the
        // full path.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("full path, Next") << "@/survey.txt" << false << true;
        QTest::newRow("full path, Enter") << "@/survey.txt" << true << true;
        QTest::newRow("blanks around") << "  @/survey.txt  " << true << true;
        QTest::newRow("name in the current folder") << "survey.txt" << false << true;
        QTest::newRow("missing file") << "@/none.txt" << true << false;
    }

    void typedNameIsTaken()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(bool, goesOn);
        const QString path = m_dir.filePath(QStringLiteral("survey.txt"));
        QVERIFY(testfiles::writeBytes(path, "1000.0,-12.5,101.234\n"));
        const QString previous = QDir::currentPath();
        // The row with the bare name works only if the current folder is the one that holds the
        // file.
        QDir::setCurrent(m_dir.path());
        // A failed check returns early, so the guard puts the folder back on each way out;
        // otherwise later tests would run in the temporary directory.
        const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });
        typed.replace(QLatin1Char('@'), m_dir.path());

        OpenCheckTextFileDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ScriptedDialogs seam;
        // Only the row with the missing file expects a box. An answer still pending after the
        // input would mean that the box never came, which is what the check for 0 catches.
        if (!goesOn)
            seam.answerBox(QMessageBox::Ok);
        dialog.fileedit->setFocus();
        QTest::keyClicks(dialog.fileedit, typed);
        if (enter)
            QTest::keyClick(dialog.fileedit, Qt::Key_Return);
        else
            QTest::mouseClick(namedButton(dialog, "nextbtn"), Qt::LeftButton);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(dialog.getStatus(), goesOn);
        // Acceptance hides the dialog and a refusal leaves it open, so visibility is the opposite
        // of goesOn.
        QCOMPARE(dialog.isVisible(), !goesOn);
        if (goesOn) {
            QVERIFY(seam.boxes().isEmpty());
            QCOMPARE(dialog.getFileName(), path);
            QCOMPARE(dialog.selectedEdit->toPlainText(), QStringLiteral("1000.0,-12.5,101.234\n"));
        } else {
            QCOMPARE(seam.boxes().first().kind, MessageKind::Warning);
            QVERIFY(dialog.getFileName().isEmpty());
        }
    }

private:
    // Deleted with its files when the test object goes. Files stay from one test to the next, so
    // names must not clash: missing.txt and none.txt in particular must never be written by a
    // test.
    QTemporaryDir m_dir;
};

// Creates the application object that widgets need. The moc file is included below because the
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestOpenCheckTextFileDialog)
#include "tst_openchecktextfiledialog.moc"
