/*
 * Checks how InputTableWidget writes selected cells to the clipboard and reads clipboard text back
 * into cells. A paste test queues its dialog answers in ScriptedDialogs, selects a target in a
 * TableFixture, sets the clipboard and calls pasteFromClipboard, then compares the questions
 * asked, the cell texts and the undo stack. The answers must be queued before the paste, which
 * asks its questions while it runs. The clipboard belongs to the application and outlives a test,
 * so a test that pastes sets or clears it first; the table and the stack are built anew for each
 * run.
 */
#include "tablefixture.h"

#include "scripteddialogs.h"

#include <QPushButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// The tests compare whole texts, so these strings must match the widget's messages character by
// character, including the blank after the line feed in Bigger, which Overwrite does not have.
const QString Bigger =
    QStringLiteral("The content of the clipboard is bigger than the range selected.\n Do you want to insert it anyway?");
const QString Overwrite = QStringLiteral(
    "You are pasting data into cells that already contain data.\nDo you really want to overwrite the existing data?");
const QString NoSpace = QStringLiteral("There is not enough space on the sheet to insert here.");

QClipboard *clipboard() { return QGuiApplication::clipboard(); }

// Keeps the order of the recorded boxes, so one comparison with an expected list checks the number
// of questions, their wording and their order.
QStringList boxTexts(const ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const MessageBoxRequest &box : dialogs.boxes())
        texts.append(box.text);
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table of rows, and the
// slot of the same name without the suffix runs once per row and reads the columns with QFETCH, by
// name and type.
class TestClipboard : public QObject
{
    Q_OBJECT
private slots:
    void copyWritesTabsAndLineFeeds_data();
    void copyWritesTabsAndLineFeeds();
    void copyWithoutSelectionKeepsTheClipboard();
    void pasteIntoEmptyCellAsksNothing();
    void pasteQuestions_data();
    void pasteQuestions();
    void pasteOverASectionBlock();
    void pasteReadsNumbersAsTyped_data();
    void pasteReadsNumbersAsTyped();
    void pasteReadsABlockByOneRule_data();
    void pasteReadsABlockByOneRule();
    void pasteCommaQuestionEndsOnEscape();
    void pasteNamesFieldsThatAreNotNumbers_data();
    void pasteNamesFieldsThatAreNotNumbers();
    void pasteRedoWritesWhatWasPasted();
    void pasteThatChangesNoCellIsNoStep_data();
    void pasteThatChangesNoCellIsNoStep();
    void pasteOffTheSheetChangesNothing_data();
    void pasteOffTheSheetChangesNothing();
    void pasteWidthComesFromTheLongestLine();
    void pasteTrailingSpaceAndEmptyClipboard();
};

// The four numbers bound the selection. The tests rely on six rows to a section: row 0 takes the
// name, row 3 offsets, row 4 elevations, and row 5 is a locked separator, so the next offsets are
// in row 9.
void TestClipboard::copyWritesTabsAndLineFeeds_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("clip");
    QTest::newRow("two rows, three columns") << 3 << 1 << 4 << 3 << "a\tb\tc\nd\te\tf\n";
    // The test fills row 3 from column 1, so the fifth text, "12.5", lies in column 5. A single
    // cell gives no tab but still ends in a line feed.
    QTest::newRow("one cell") << 3 << 5 << 3 << 5 << "12.5\n";
    QTest::newRow("locked cells give empty fields") << 0 << 0 << 0 << 2 << "KM 1\t\t\n";
    // The two separator cells give two empty fields, that is one tab and the line feed, so the
    // clip keeps the shape of the selection.
    QTest::newRow("separator row ends the range") << 4 << 1 << 5 << 2 << "d\te\n\t\n";
}

void TestClipboard::copyWritesTabsAndLineFeeds()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, bottom);
    QFETCH(int, right);
    QFETCH(QString, clip);
    TableFixture f;
    f.fill(0, 0, {"KM 1"});
    f.fill(3, 1, {"a", "b", "c", "", "12.5"});
    f.fill(4, 1, {"d", "e", "f"});
    f.select(top, left, bottom, right);
    // Copying must neither add an undo step nor report a change to save. The stack is still empty
    // at this point because fill adds no step.
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->copyToClipboard();
    QCOMPARE(clipboard()->text(), clip);
    QCOMPARE(f.stack.count(), 0);
    QCOMPARE(needsave.count(), 0);
}

void TestClipboard::copyWithoutSelectionKeepsTheClipboard()
{
    TableFixture f;
    // With nothing selected there is no text to copy, and writing an empty one would destroy what
    // the user had copied before.
    f.table->clearSelection();
    clipboard()->setText("before");
    f.table->copyToClipboard();
    QCOMPARE(clipboard()->text(), QStringLiteral("before"));
}

// A single selected cell is the top left corner of the block, here three lines of four fields. The
// block is bigger than the cell, yet no question about its size comes up, because the cells under
// it are empty.
void TestClipboard::pasteIntoEmptyCellAsksNothing()
{
    ScriptedDialogs dialogs;
    TableFixture f;
    InputTableWidget &table = *f.table;
    f.select(9, 2, 9, 2);
    clipboard()->setText("1\t2\t3\t4\n5\t6\t7\t8\r\n9\t10\t11\t12\n");
    QSignalSpy needsave(&table, &InputTableWidget::needsaveevent);
    table.pasteFromClipboard();
    QVERIFY(dialogs.requests().isEmpty());
    // The whole block is one change: one signal and one undo step, not one for each of the eight
    // cells written.
    QCOMPARE(needsave.count(), 1);
    QCOMPARE(needsave.at(0).at(0).toInt(), 1);
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(f.stack.text(0), QStringLiteral("Paste"));
    QCOMPARE(f.texts(9, 2, 4), QStringList({"1", "2", "3", "4"}));
    // Only the line feed ends a line: "8\r" is a number with white space after it.
    QCOMPARE(f.texts(10, 2, 4), QStringList({"5", "6", "7", "8\r"}));
    QCOMPARE(f.texts(11, 2, 4), QStringList({"", "", "", ""})); // separator row is locked
    QCOMPARE(f.texts(12, 2, 2), QStringList({"", ""}));
    const QList<QTableWidgetSelectionRange> ranges = table.selectedRanges();
    bool pastedSelected = true;
    // The selection must grow from the one cell to the cells written, rows 9 to 10 by columns 2 to
    // 5.
    for (int r = 9; r <= 10; ++r)
        for (int c = 2; c <= 5; ++c)
            pastedSelected = pastedSelected && table.item(r, c)->isSelected();
    QVERIFY(pastedSelected);
    // Undo empties the cells again without another needsaveevent, so the count below is still 1.
    f.stack.undo();
    QCOMPARE(f.texts(9, 2, 4), QStringList({"", "", "", ""}));
    QCOMPARE(f.texts(10, 2, 4), QStringList({"", "", "", ""}));
    QCOMPARE(needsave.count(), 1);
}

// The answers are listed in the order the questions come, size first and overwrite second: {Yes,
// No} accepts the size and refuses the overwrite. Three lines on two selected rows ask about the
// size even over empty cells.
void TestClipboard::pasteQuestions_data()
{
    QTest::addColumn<int>("selectedRows");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("written");
    const QList<int> yes{QMessageBox::Yes};
    const QList<int> no{QMessageBox::No};
    QTest::newRow("bigger, declined") << 2 << "1\t2\n3\t4\n5\t6" << false << no << QStringList{Bigger} << false;
    QTest::newRow("bigger, accepted") << 2 << "1\t2\n3\t4\n5\t6" << false << yes << QStringList{Bigger} << true;
    QTest::newRow("one cell over data, accepted") << 1 << "7" << true << yes << QStringList{Overwrite} << true;
    QTest::newRow("one cell over data, declined") << 1 << "7" << true << no << QStringList{Overwrite} << false;
    QTest::newRow("bigger over data, second declined")
        << 2 << "1\t2\n3\t4\n5\t6" << true << QList<int>{QMessageBox::Yes, QMessageBox::No}
        << QStringList{Bigger, Overwrite} << false;
    // Two lines of two fields fill the two by two selection exactly and the cells are empty, so
    // neither question is due.
    QTest::newRow("fits the range, empty") << 2 << "1\t2\n3\t4" << false << QList<int>{} << QStringList{} << true;
}

void TestClipboard::pasteQuestions()
{
    QFETCH(int, selectedRows);
    QFETCH(QString, clip);
    QFETCH(bool, filled);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, written);
    ScriptedDialogs dialogs;
    // Queued in the order in which the paste will ask.
    for (int answer : answers)
        dialogs.answerBox(QMessageBox::StandardButton(answer));
    TableFixture f;
    // Selection: rows 3..(selectedRows), columns 1..2 when two rows, else the cell (3, 1).
    if (filled)
        f.fill(3, 1, {"old"});
    if (selectedRows == 2)
        f.select(3, 1, 4, 2);
    else
        f.select(3, 1, 3, 1);
    const QString before = f.text(3, 1);
    clipboard()->setText(clip);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->pasteFromClipboard();
    QCOMPARE(boxTexts(dialogs), asked);
    for (const MessageBoxRequest &box : dialogs.boxes()) {
        QCOMPARE(box.kind, MessageKind::Question);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        // With No as the default, pressing Enter without reading the question leaves the table as
        // it is.
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.parent.data(), f.table.get());
    }
    // The clips of this test start with a field of one digit, so left(1) is the text expected in
    // the first cell: "1" or "7".
    QCOMPARE(f.text(3, 1), written ? clip.left(1) : before);
    // A declined paste changed nothing: it leaves no step and no change to save.
    QCOMPARE(f.stack.count(), written ? 1 : 0);
    QCOMPARE(needsave.count(), written ? 1 : 0);
    // After a declined paste the stack is empty and this undo does nothing, so the old text is
    // expected in both cases.
    f.stack.undo();
    QCOMPARE(f.text(3, 1), before);
}

// One block from (0, 0) meets name, locked and number cells. The first question counts four
// fields: "KM 0+100" in row 1, "inf", "nan" and "1e400", which is beyond the range of a double.
// "x" and "9" fall on locked cells of row 0 and are not counted.
void TestClipboard::pasteOverASectionBlock()
{
    ScriptedDialogs dialogs;
    dialogs.answerBox(QMessageBox::Ok);  // four fields are no numbers
    dialogs.answerBox(QMessageBox::Yes); // the block is bigger than the one cell
    dialogs.answerBox(QMessageBox::Yes); // the grey cell holds a text
    TableFixture f;
    InputTableWidget &table = *f.table;
    // Text in a locked cell counts as data under the block. It brings up the size and overwrite
    // questions although the paste then leaves this cell alone.
    table.item(0, 1)->setText("grey");
    f.select(0, 0, 0, 0);
    clipboard()->setText("KM 0+100\tx\t9\n"
                         "KM 0+100\t4\n"
                         "15.5\n"
                         " 12.5 \tinf\tnan\t1e400\t-3\n"
                         "1,5\t2.5e3\n");
    table.pasteFromClipboard();
    // The message about the fields comes first and is checked by its beginning below; mid(1)
    // leaves the two questions that follow it.
    QCOMPARE(boxTexts(dialogs).mid(1), QStringList({Bigger, Overwrite}));
    // The fields on locked cells and the name are no fields for number cells.
    QVERIFY(boxTexts(dialogs).at(0).startsWith(
        QStringLiteral("4 pasted fields are not numbers and leave their cells empty; the first is \"KM 0+100\" "
                       "(Section # 1, Postition on paper (X) column 1).")));
    QCOMPARE(f.texts(0, 0, 3), QStringList({"KM 0+100", "grey", ""})); // locked fields dropped
    QCOMPARE(f.text(1, 0), QString());                                 // a name is no position
    QCOMPARE(f.text(2, 0), QStringLiteral("15.5"));
    // Infinity and not-a-number are no point values; blanks around a number stay.
    QCOMPARE(f.texts(3, 0, 5), QStringList({" 12.5 ", "", "", "", "-3"}));
    QCOMPARE(f.texts(4, 0, 2), QStringList({"1.5", "2.5e3"}));
    // Pasting and undoing change texts but must keep the alignment, so (0, 0) is compared again
    // after the undo.
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(table.item(0, 0)->textAlignment(), right);
    QCOMPARE(table.item(1, 0)->textAlignment(), right);
    QCOMPARE(table.item(0, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    f.stack.undo();
    QCOMPARE(f.texts(0, 0, 3), QStringList({"", "grey", ""}));
    QCOMPARE(f.texts(3, 0, 5), QStringList({"", "", "", "", ""}));
    QCOMPARE(table.item(0, 0)->textAlignment(), right);
}

// Where a field here has a comma, the field itself settles the reading and no question is due. In
// "1,5" fewer than three digits follow, so the comma is the decimal point. In "1,250.75" a point
// follows and in "-1,250,000" the groups of three repeat, so the commas separate thousands and are
// dropped.
void TestClipboard::pasteReadsNumbersAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("cell");
    QTest::newRow("decimal comma") << "1,5" << "1.5";
    QTest::newRow("decimal comma, two decimals") << "2,75" << "2.75";
    QTest::newRow("thousands before a point") << "1,250.75" << "1250.75";
    QTest::newRow("thousands, signed") << "-1,250,000" << "-1250000";
    QTest::newRow("decimal comma with exponent") << "2,5e3" << "2.5e3";
    // Without a comma the text goes into the cell unchanged: blanks, a final zero and the capital
    // E stay.
    QTest::newRow("plain number as it stands") << " 12.50 " << " 12.50 ";
    QTest::newRow("exponent as it stands") << "1E-2" << "1E-2";
}

void TestClipboard::pasteReadsNumbersAsTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, cell);
    ScriptedDialogs dialogs;
    TableFixture f;
    f.select(4, 2, 4, 2);
    // The second field keeps the last blank of " 12.50 " away from the end of the clip, where
    // white space is dropped, as pasteTrailingSpaceAndEmptyClipboard shows.
    clipboard()->setText(field + QStringLiteral("\t7"));
    f.table->pasteFromClipboard();
    QVERIFY(dialogs.boxes().isEmpty());
    QCOMPARE(f.texts(4, 2, 2), QStringList({cell, "7"}));
    f.stack.undo();
    QCOMPARE(f.texts(4, 2, 2), QStringList({"", ""}));
}

namespace {

// The question asked when every comma of a block could mean either.
QString eitherQuestion(const QString &field, const QString &place, const QString &thousands, const QString &decimal)
{
    // One arg call with four texts fills the places in a single pass. Chained calls would also
    // search text already inserted, such as a field containing a percent sign.
    return QStringLiteral("The commas of the pasted numbers can be read two ways; the first such number is \"%1\" "
                          "(%2).\nDo the commas separate thousands?\nThousands: \"%1\" is pasted as %3.\nDecimal comma: "
                          "the comma is the decimal point, \"%1\" is pasted as %4.\nCancel: nothing is pasted.")
        .arg(field, place, thousands, decimal);
}

// The messages count sections and columns from 1, so column index 0 is "column 1".
const QString OffsetCol1 = QStringLiteral("Section # 1, Offset from CL.(m.) column 1");
const QString ElevationCol1 = QStringLiteral("Section # 1, Elevation(m.) column 1");

} // namespace

// One reading of the comma holds for the whole block. "1,000.5" proves thousands, "1,5" proves a
// decimal comma, and "1,250" fits both. Proof for one reading also decides the fields that fit
// both; proof for both gives the two-ways message; no proof gives the question with Yes for
// thousands, No for a decimal comma and Cancel to stop.
void TestClipboard::pasteReadsABlockByOneRule_data()
{
    // The block is pasted at (3, 0): its first line into offsets, its second into
    // elevations; cells lists (3, 0), (3, 1), (4, 0), (4, 1).
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("cells");
    // Marks a row in which no box may appear, so no answer is queued. The other rows cast the
    // button to int because Qt Test requires a value to have the type declared for its column.
    const int none = QMessageBox::NoButton;
    const QString either = eitherQuestion("1,250", OffsetCol1, "1250", "1.250");
    // The two sample numbers are fixed in the text, so the clip must have "1,000.5" at (3, 0) and
    // "1,5" at (4, 0). The count covers all fields with commas, also one that fits both readings,
    // such as "2,500" in the row that passes 3.
    const auto bothWays = [](int fields) {
        return QStringLiteral("The pasted numbers use the comma two ways: \"1,000.5\" (%1) separates thousands, "
                              "\"1,5\" (%2) has a decimal comma. Read neither way, the %3 pasted fields with commas "
                              "leave their cells empty.")
            .arg(OffsetCol1, ElevationCol1, QString::number(fields));
    };
    const QString both = bothWays(2);
    const QString ask = QStringLiteral("\nDo you want to paste anyway?");
    QTest::newRow("a point after a comma: thousands for all")
        << "1,000.5\n1,000" << none << QStringList{} << QStringList{"1000.5", "", "1000", ""};
    QTest::newRow("several groups of three: thousands for all")
        << "1,250,000\t-2,500\n3,750" << none << QStringList{} << QStringList{"1250000", "-2500", "3750", ""};
    QTest::newRow("a decimal comma for all") << "1,5\n2,75" << none << QStringList{}
                                              << QStringList{"1.5", "", "2.75", ""};
    // "2,75" has two digits after its comma, so the comma is decimal for the block and "1,250"
    // becomes 1.250 rather than 1250.
    QTest::newRow("a decimal comma decides a group of three")
        << "1,250\n2,75" << none << QStringList{} << QStringList{"1.250", "", "2.75", ""};
    QTest::newRow("both shown, pasted without the commas")
        << "1,000.5\t7\n1,5\t2,500" << int(QMessageBox::Ok) << QStringList{bothWays(3) + ask}
        << QStringList{"", "7", "", ""};
    // Both messages share one box and the closing question stands once at its end. The word is
    // counted apart from the two comma fields; all three leave their cells empty, so Ok writes
    // nothing here.
    QTest::newRow("both shown, and a word")
        << "1,000.5\tabc\n1,5" << int(QMessageBox::Ok)
        << QStringList{both + QStringLiteral("\n1 pasted field is not a number and leaves its cell empty: "
                                            "\"abc\" (Section # 1, Offset from CL.(m.) column 2).") + ask}
        << QStringList{"", "", "", ""};
    QTest::newRow("both shown, cancelled") << "1,000.5\n1,5" << int(QMessageBox::Cancel)
                                           << QStringList{both + ask} << QStringList{"", "", "", ""};
    QTest::newRow("either: thousands") << "1,250\n2,500" << int(QMessageBox::Yes) << QStringList{either}
                                       << QStringList{"1250", "", "2500", ""};
    QTest::newRow("either: decimal comma") << "1,250\n2,500" << int(QMessageBox::No) << QStringList{either}
                                           << QStringList{"1.250", "", "2.500", ""};
    QTest::newRow("either: go back") << "1,250\n2,500" << int(QMessageBox::Cancel) << QStringList{either}
                                     << QStringList{"", "", "", ""};
    // Plain numbers say nothing about the comma, so the question still comes. It names the first
    // field that has a comma, here in column 2, and keeps the sign in both readings.
    QTest::newRow("either after plain numbers, signed")
        << "12.5\t-1,250\n3" << int(QMessageBox::Yes)
        << QStringList{eitherQuestion("-1,250", "Section # 1, Offset from CL.(m.) column 2", "-1250", "-1.250")}
        << QStringList{"12.5", "-1250", "3", ""};
    QTest::newRow("plain numbers") << "1000.5\t2.5e3\n1000" << none << QStringList{}
                                   << QStringList{"1000.5", "2.5e3", "1000", ""};
    // A lone 0 leads no group of thousands: its comma is a decimal comma.
    QTest::newRow("a half with a comma") << "0,500" << none << QStringList{} << QStringList{"0.500", "", "", ""};
    QTest::newRow("a half decides a group of three")
        << "0,500\n1,250" << none << QStringList{} << QStringList{"0.500", "", "1.250", ""};
    QTest::newRow("signed halves") << "-0,500\t+0,25" << none << QStringList{}
                                   << QStringList{"-0.500", "+0.25", "", ""};
    // The 0 rules out thousands and the point after the comma rules out a decimal comma, so the
    // field is reported as no number, not as a comma with two readings.
    QTest::newRow("a lone 0 before a point: no number")
        << "0,500.5\t7" << int(QMessageBox::Ok)
        << QStringList{QStringLiteral("1 pasted field is not a number and leaves its cell empty: \"0,500.5\" (%1).")
                               .arg(OffsetCol1) + ask}
        << QStringList{"", "7", "", ""};
}

void TestClipboard::pasteReadsABlockByOneRule()
{
    QFETCH(QString, clip);
    QFETCH(int, answer);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, cells);
    ScriptedDialogs dialogs;
    if (answer != QMessageBox::NoButton)
        dialogs.answerBox(QMessageBox::StandardButton(answer));
    TableFixture f;
    f.select(3, 0, 3, 0);
    clipboard()->setText(clip);
    f.table->pasteFromClipboard();
    QCOMPARE(boxTexts(dialogs), asked);
    for (const MessageBoxRequest &box : dialogs.boxes()) {
        // The Yes button tells the two kinds of box apart: the question about the reading has Yes,
        // No and Cancel, the messages about dropped fields have Ok and Cancel.
        const bool either = box.buttons.testFlag(QMessageBox::Yes);
        QCOMPARE(box.kind, MessageKind::Question);
        QCOMPARE(box.title, QStringLiteral("Warning"));
        QCOMPARE(box.buttons, either ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                     : QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.defaultButton, QMessageBox::Cancel);
        // The texts quote clipboard content, and as plain text a field that looks like markup is
        // shown as it was typed.
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.parent.data(), f.table.get());
    }
    QCOMPARE(f.texts(3, 0, 2) + f.texts(4, 0, 2), cells);
    // Fields that only leave empty cells empty make no step.
    const bool pasted = cells != QStringList({"", "", "", ""});
    QCOMPARE(f.stack.count(), pasted ? 1 : 0);
    // With no step on the stack, undo and redo do nothing and both comparisons expect empty cells.
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 2) + f.texts(4, 0, 2), QStringList({"", "", "", ""}));
    f.stack.redo();
    QCOMPARE(f.texts(3, 0, 2) + f.texts(4, 0, 2), pasted ? cells : QStringList({"", "", "", ""}));
}

void TestClipboard::pasteCommaQuestionEndsOnEscape()
{
    ScriptedDialogs dialogs;
    dialogs.answerBox(QMessageBox::Cancel);
    TableFixture f;
    f.select(3, 0, 3, 0);
    clipboard()->setText("1,250");
    f.table->pasteFromClipboard();
    QCOMPARE(dialogs.boxes().size(), 1);
    // The real box of that question: its answers say what they do, Cancel is its
    // default, and Escape answers it.
    const auto box = buildMessageBox(dialogs.boxes().at(0));
    QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Thousands"));
    QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("Decimal comma"));
    // defaultButton returns a QPushButton and button a QAbstractButton; the cast gives QCOMPARE
    // two pointers of one type.
    QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Cancel));
    box->show();
    // The window system shows the window some time after show returns, so the test waits before it
    // sends the key.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::keyClick(box.get(), Qt::Key_Escape);
    QCOMPARE(box->standardButton(box->clickedButton()), QMessageBox::Cancel);
    QCOMPARE(f.text(3, 0), QString());
}

// The first clip has two fields that are no numbers: "abc" and "1.250,5", whose point stands
// before the comma, so neither reading fits. The empty field before the latter is not counted, and
// "1,5", "2,75" and "12,5" are still read with a decimal comma.
void TestClipboard::pasteNamesFieldsThatAreNotNumbers_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("offsets");
    QTest::addColumn<QStringList>("elevations");
    // From (0, 0): a name, two empty lines over the paper cells, then points.
    const QString clip = QStringLiteral("KM 1\n\n\n1,5\tabc\t2,75\n12,5\t\t1.250,5");
    const QString two = QStringLiteral("2 pasted fields are not numbers and leave their cells empty; the first is "
                                       "\"abc\" (Section # 1, Offset from CL.(m.) column 2).\n"
                                       "Do you want to paste anyway?");
    QTest::newRow("two, cancelled") << clip << int(QMessageBox::Cancel) << two << QStringList{"", "", ""}
                                    << QStringList{"", "", ""};
    QTest::newRow("two, pasted") << clip << int(QMessageBox::Ok) << two << QStringList{"1.5", "", "2.75"}
                                 << QStringList{"12.5", "", ""};
    // The quoted field is cut to 40 characters, 37 of the 60 letters and three dots. The three
    // leading line feeds pass over rows 0 to 2, so the long field falls in row 4, column index 1.
    QTest::newRow("one, a long line shortened")
        << QStringLiteral("\n\n\n1\n2\t") + QString(60, QLatin1Char('w')) << int(QMessageBox::Ok)
        << QStringLiteral("1 pasted field is not a number and leaves its cell empty: \"")
               + QString(37, QLatin1Char('w'))
               + QStringLiteral("...\" (Section # 1, Elevation(m.) column 2).\nDo you want to paste anyway?")
        << QStringList{"1", "", ""} << QStringList{"2", "", ""};
}

void TestClipboard::pasteNamesFieldsThatAreNotNumbers()
{
    QFETCH(QString, clip);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(QStringList, offsets);
    QFETCH(QStringList, elevations);
    ScriptedDialogs dialogs;
    dialogs.answerBox(QMessageBox::StandardButton(answer));
    TableFixture f;
    f.select(0, 0, 0, 0);
    clipboard()->setText(clip);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->pasteFromClipboard();
    QCOMPARE(boxTexts(dialogs), QStringList{asked});
    const MessageBoxRequest box = dialogs.boxes().at(0);
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.defaultButton, QMessageBox::Cancel);
    QCOMPARE(box.textFormat, Qt::PlainText);
    QCOMPARE(box.parent.data(), f.table.get());
    // Cancel drops the whole paste, including the name and the valid numbers; Ok writes those as
    // one step with one signal.
    const bool pasted = answer == QMessageBox::Ok;
    QCOMPARE(f.stack.count(), pasted ? 1 : 0);
    QCOMPARE(needsave.count(), pasted ? 1 : 0);
    // The clip with the long field starts with empty lines, so its name cell is empty after Ok
    // too.
    QCOMPARE(f.text(0, 0), pasted && clip.startsWith(QLatin1String("KM")) ? QStringLiteral("KM 1") : QString());
    QCOMPARE(f.texts(3, 0, 3), offsets);
    QCOMPARE(f.texts(4, 0, 3), elevations);
}

// The cell goes from 1.5 to empty, to 9, to 1.5 and back to 9. For this the step must hold the
// pasted text itself and take the replaced text again when it is redone.
void TestClipboard::pasteRedoWritesWhatWasPasted()
{
    ScriptedDialogs dialogs;
    TableFixture f;
    f.select(3, 0, 3, 0);
    clipboard()->setText("1.5");
    f.table->pasteFromClipboard();
    f.stack.undo();
    QCOMPARE(f.text(3, 0), QString());
    // Neither a new clipboard nor a text typed after the undo changes what redo writes,
    // and the user is not asked again; the next undo gives the typed text back.
    clipboard()->setText("2.5\t3.5");
    // fill adds no step, so the undone paste can still be redone after it.
    f.fill(3, 0, {"9"});
    f.stack.redo();
    QVERIFY(dialogs.boxes().isEmpty());
    QCOMPARE(f.texts(3, 0, 2), QStringList({"1.5", ""}));
    f.stack.undo();
    QCOMPARE(f.text(3, 0), QStringLiteral("9"));
}

// The answers serve both pastes in order. The first paste meets empty cells, so Yes belongs to the
// second, which asks about the overwrite even when the texts are equal.
void TestClipboard::pasteThatChangesNoCellIsNoStep_data()
{
    // Both pastes land on row..row x 0..2; the second over what the first wrote.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("changed");
    const QList<int> overwrite{QMessageBox::Yes};
    QTest::newRow("the same numbers") << 3 << "1\t2\t3" << "1\t2\t3" << overwrite << QStringList{"1", "2", "3"}
                                      << false;
    // The converted text is compared: "1,5" differs from the "1.5" in the cell, but it would be
    // written as 1.5 and so changes nothing.
    QTest::newRow("decimal commas, compared as written")
        << 4 << "1,5\t2,75\t3" << "1,5\t2,75\t3" << overwrite << QStringList{"1.5", "2.75", "3"} << false;
    // Ok answers the word in the first paste; Ok and Yes answer the word and the overwrite in the
    // second.
    QTest::newRow("a word again on the cell it emptied")
        << 3 << "1\tabc\t3" << "1\tabc\t3" << QList<int>{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Yes}
        << QStringList{"1", "", "3"} << false;
    QTest::newRow("a name, as typed") << 0 << "KM 1+000" << "KM 1+000" << overwrite
                                      << QStringList{"KM 1+000", "", ""} << false;
    QTest::newRow("one cell of three changes") << 3 << "1\t2\t3" << "1\t2\t4" << overwrite
                                               << QStringList{"1", "2", "4"} << true;
    QTest::newRow("an empty field empties a cell") << 3 << "1\t2\t3" << "1\t\t3" << overwrite
                                                   << QStringList{"1", "", "3"} << true;
}

void TestClipboard::pasteThatChangesNoCellIsNoStep()
{
    QFETCH(int, row);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, cells);
    QFETCH(bool, changed);
    ScriptedDialogs dialogs;
    for (int answer : answers)
        dialogs.answerBox(QMessageBox::StandardButton(answer));
    TableFixture f;
    f.select(row, 0, row, 2);
    clipboard()->setText(first);
    f.table->pasteFromClipboard();
    QCOMPARE(f.stack.count(), 1);
    // Created after the first paste, so it counts the signals of the second one only.
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.select(row, 0, row, 2);
    clipboard()->setText(second);
    f.table->pasteFromClipboard();
    // No answer is left over, so the overwrite question was asked even where the paste then
    // changed nothing.
    QCOMPARE(dialogs.pendingAnswers(), 0);
    QCOMPARE(f.texts(row, 0, 3), cells);
    QCOMPARE(f.stack.count(), changed ? 2 : 1);
    QCOMPARE(needsave.count(), changed ? 1 : 0);
    // One undo takes back the last paste that changed a cell.
    f.stack.undo();
    // Without a second step this undo takes back the first paste and the three cells are empty;
    // otherwise they return to what the first paste wrote, such as 1, 2, 3.
    QCOMPARE(f.texts(row, 0, 3) == QStringList({"", "", ""}), !changed);
}

// The last column has index 999 and the last row index 35. Two fields from column 998 end in 999
// and fit, while three would need 1000; eight lines from row 30 would need row 37, while three
// from row 33 end in 35.
void TestClipboard::pasteOffTheSheetChangesNothing_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("refused");
    QTest::newRow("two fields end in the last column") << 3 << 998 << "1\t2" << false;
    QTest::newRow("three fields pass it") << 3 << 998 << "1\t2\t3" << true;
    QTest::newRow("eight rows from row 30") << 30 << 0 << "1\n2\n3\n4\n5\n6\n7\n8" << true;
    QTest::newRow("three rows ending in the last row") << 33 << 0 << "1\n2\n3" << false;
}

void TestClipboard::pasteOffTheSheetChangesNothing()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(QString, clip);
    QFETCH(bool, refused);
    ScriptedDialogs dialogs;
    if (refused)
        dialogs.answerBox(QMessageBox::Ok);
    TableFixture f;
    f.select(top, left, top, left);
    clipboard()->setText(clip);
    f.table->pasteFromClipboard();
    // A refused paste does not write the part that would fit either: its first cell stays empty
    // and no step is made.
    if (refused) {
        QCOMPARE(dialogs.boxes().size(), 1);
        QCOMPARE(dialogs.boxes().at(0).kind, MessageKind::Warning);
        QCOMPARE(dialogs.boxes().at(0).title, QStringLiteral("Warning"));
        QCOMPARE(dialogs.boxes().at(0).text, NoSpace);
        QCOMPARE(f.text(top, left), QString());
    } else {
        QVERIFY(dialogs.boxes().isEmpty());
        QCOMPARE(f.text(top, left), QStringLiteral("1"));
    }
    QCOMPARE(f.stack.count(), refused ? 0 : 1);
}

// Lines of one and three fields make a block of two rows by three columns. A width taken from the
// first line would miss (4, 2), whose 9 would then be overwritten without a question and be lost
// to undo.
void TestClipboard::pasteWidthComesFromTheLongestLine()
{
    ScriptedDialogs dialogs;
    dialogs.answerBox(QMessageBox::Yes);
    dialogs.answerBox(QMessageBox::Yes);
    TableFixture f;
    f.fill(4, 2, {"9"});
    f.select(3, 0, 3, 0);
    clipboard()->setText("1\n2\t3\t4");
    f.table->pasteFromClipboard();
    // The data held in (4, 2) lies under the second line only, yet it is seen and saved.
    QCOMPARE(boxTexts(dialogs), QStringList({Bigger, Overwrite}));
    QCOMPARE(f.texts(4, 0, 3), QStringList({"2", "3", "4"}));
    QVERIFY(f.table->item(4, 2)->isSelected());
    f.stack.undo();
    QCOMPARE(f.texts(4, 0, 3), QStringList({"", "", "9"}));
}

// White space at the end of the clip does not belong to the block: without the trailing tabs, the
// empty line and the line with one blank, one line of two fields remains, so (3, 2) is not
// selected.
void TestClipboard::pasteTrailingSpaceAndEmptyClipboard()
{
    ScriptedDialogs dialogs;
    TableFixture f;
    f.select(3, 0, 3, 0);
    clipboard()->setText("1\t2\t\t\n\n \n");
    f.table->pasteFromClipboard();
    QVERIFY(dialogs.boxes().isEmpty());
    QCOMPARE(f.texts(3, 0, 3), QStringList({"1", "2", ""}));
    QVERIFY(!f.table->item(3, 2)->isSelected());
    // An empty clipboard is one empty field: it empties the cell, after the question.
    dialogs.answerBox(QMessageBox::Yes);
    f.select(3, 0, 3, 0);
    clipboard()->clear();
    f.table->pasteFromClipboard();
    // The list covers the whole test; the first paste asked nothing, so this question comes from
    // the second.
    QCOMPARE(boxTexts(dialogs), QStringList{Overwrite});
    QCOMPARE(f.text(3, 0), QString());
    // The one empty field covers just the selected cell, so its neighbour keeps the 2 of the first
    // paste.
    QCOMPARE(f.text(3, 1), QStringLiteral("2"));
}

// Creates the application object that the widgets and the clipboard need, then runs the tests. The
// class with Q_OBJECT is declared in a .cpp file, so the moc output is included below it; without
// that its meta object would be undefined when linking.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
