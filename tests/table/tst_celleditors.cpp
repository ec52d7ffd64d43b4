/*
 * Tests the cell editors of the section table and the top grid by typing into real windows. A
 * delegate picks the editor from the cell's row or column: a number editor with limits and a count
 * of decimals, or a plain one for free text. Keys that can never lead to a valid number are
 * dropped while typing; a text that is still unfinished or out of range is refused when the edit
 * ends. Then the cell keeps its old value and the reason is shown as a tool tip and in the status
 * bar.
 */
#include "table/editcolumndoubledelegate.h"
#include "table/editgrounddoubledelegate.h"
#include "table/theeditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>

namespace {

// A plain table of two section blocks whose every cell starts as "7.000".
std::unique_ptr<QTableWidget> makeSheet(QAbstractItemDelegate *delegate, int rows, int cols)
{
    auto table = std::make_unique<QTableWidget>(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            table->setItem(r, c, new QTableWidgetItem(QStringLiteral("7.000")));
    // The view does not take ownership of the delegate, so the caller's delegate must outlive the
    // table. The tests declare it first for that reason.
    table->setItemDelegate(delegate);
    table->resize(600, 500);
    table->show();
    table->activateWindow();
    return table;
}

// Opens the cell for editing with its text selected, so that typed keys replace "7.000". Returns
// null when the cell has no line edit open, which callers have to check.
QLineEdit *openEditor(QTableWidget &table, int row, int col)
{
    table.setCurrentCell(row, col);
    table.editItem(table.item(row, col));
    auto *editor = qobject_cast<QLineEdit *>(table.indexWidget(table.model()->index(row, col)));
    if (editor)
        editor->selectAll();
    return editor;
}

// Types the keys over the editor's selected text; no keys empties it with Delete.
void typeOver(QLineEdit *editor, const QString &keys)
{
    if (keys.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, keys);
}

// The view gives back a cell's open editor as its index widget, so null means that editing has
// ended.
bool editorOpen(QTableWidget &table, int row, int col)
{
    return table.indexWidget(table.model()->index(row, col)) != nullptr;
}

// Types into the cell's editor and presses Enter; returns whether the editor is still open.
bool typeAndEnter(QTableWidget &table, int row, int col, const QString &keys)
{
    // A cell that never opened counts as still open, so a caller that expects a closed editor
    // fails instead of passing by accident.
    QLineEdit *editor = openEditor(table, row, col);
    if (!editor)
        return true;
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Enter);
    // Runs the queued events first, since the closing of an editor can be waiting among them.
    QCoreApplication::processEvents();
    return editorOpen(table, row, col);
}

} // namespace

class TestCellEditors : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, so the German default locale of one row
    // does not leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void groundDelegateChoosesByRow_data();
    void groundDelegateChoosesByRow();
    void columnDelegateChoosesByColumn();
    void typedIntoSectionCell_data();
    void typedIntoSectionCell();
    void refusedNumberNeverReachesTheCell_data();
    void refusedNumberNeverReachesTheCell();
    void refusedValueSaysWhy_data();
    void refusedValueSaysWhy();
    void refusedValueSaysWhyHoweverTheEditEnds_data();
    void refusedValueSaysWhyHoweverTheEditEnds();
    void correctedValueAfterARefusal();
    void escapeKeepsTheCell();
    void topGridColumnTakesOneDecimal();
    void focusOutReportsEndOfEditingWhateverTheText();
};

void TestCellEditors::groundDelegateChoosesByRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("numeric");
    // One entry for each row of a block: the name and the separator get a plain editor, the four
    // rows between them a number editor. Row 7 is 7 % 6 = 1, a paper position, so it is numeric.
    const bool expected[6] = {false, true, true, true, true, false};
    for (int row = 0; row < 12; ++row)
        QTest::addRow("row %d", row) << row << expected[row % 6];
}

void TestCellEditors::groundDelegateChoosesByRow()
{
    QFETCH(int, row);
    QFETCH(bool, numeric);
    EditGroundDoubleDelegate delegate(-100000, 100000, 3);
    QTableWidget table(12, 8);
    QWidget host;
    // The first and the last column give the same result, as only the row decides.
    for (int col : {0, 7}) {
        // The pointer deletes the editor at the end of each pass, before its parent host goes, so
        // it is not deleted twice.
        std::unique_ptr<QWidget> editor(
            delegate.createEditor(&host, QStyleOptionViewItem(), table.model()->index(row, col)));
        // A row that takes text must still get an editor; only its type differs.
        QVERIFY(editor);
        QCOMPARE(qobject_cast<TheEditor *>(editor.get()) != nullptr, numeric);
        QCOMPARE(editor->parentWidget(), &host);
    }
}

void TestCellEditors::columnDelegateChoosesByColumn()
{
    // The arguments are the numeric column, the lower and upper limits and the number of decimals.
    EditColumnDoubleDelegate delegate(3, -10000, 10000, 1);
    QCOMPARE(delegate.dcol(), 3);
    QCOMPARE(delegate.decimal(), 1);
    QTableWidget table(4, 5);
    QWidget host;
    for (int row : {0, 3}) {
        for (int col = 0; col < 5; ++col) {
            std::unique_ptr<QWidget> editor(
                delegate.createEditor(&host, QStyleOptionViewItem(), table.model()->index(row, col)));
            // Column 3 alone gets the number editor, in the first row as in the last.
            QCOMPARE(qobject_cast<TheEditor *>(editor.get()) != nullptr, col == 3);
        }
    }
}

void TestCellEditors::typedIntoSectionCell_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    // German writes its decimal point as a comma. The same keys must give the same cell text under
    // both locales, so each case runs twice.
    for (const QString &locale : {QStringLiteral("C"), QStringLiteral("de_DE")}) {
        const QByteArray tag = locale.toLatin1() + ' ';
        QTest::newRow(tag + "offset as typed") << locale << 3 << "12.345" << "12.345";
        // The 6 would be a fourth decimal and is dropped as it is typed; the value is cut, not
        // rounded to 12.346.
        QTest::newRow(tag + "fourth decimal refused") << locale << 4 << "12.3456" << "12.345";
        // The limits themselves are allowed, here 100000 and in the next row -100000.
        QTest::newRow(tag + "top of range") << locale << 9 << "100000" << "100000";
        QTest::newRow(tag + "bottom of range") << locale << 10 << "-100000" << "-100000";
        QTest::newRow(tag + "exponent") << locale << 3 << "2.5e3" << "2.5e3";
        QTest::newRow(tag + "comma is the point") << locale << 3 << "2,75" << "2.75";
        QTest::newRow(tag + "comma, one decimal") << locale << 4 << "1,5" << "1.5";
        QTest::newRow(tag + "comma after a sign") << locale << 9 << "-0,5" << "-0.5";
        QTest::newRow(tag + "point") << locale << 10 << "2.75" << "2.75";
        // With no point after it, a single comma is the decimal point, even before exactly three
        // digits: "1,250" is one and a quarter.
        QTest::newRow(tag + "comma alone, three decimals") << locale << 4 << "1,250" << "1.250";
        QTest::newRow(tag + "comma after a lone 0") << locale << 3 << "0,500" << "0.500";
        // No thousands group starts with a lone 0, so the comma must be the decimal point. The
        // later point is dropped, and the last 5 would be a fourth decimal and is dropped too.
        QTest::newRow(tag + "point after a lone 0 and a comma refused") << locale << 4 << "0,500.5" << "0.500";
        QTest::newRow(tag + "fourth decimal after a comma refused") << locale << 3 << "1,2345" << "1.234";
        // The point settles what the comma meant: it separated thousands, so it goes and 1250.75
        // is left.
        QTest::newRow(tag + "comma before a point: thousands") << locale << 4 << "1,250.75" << "1250.75";
        QTest::newRow(tag + "thousands, signed") << locale << 10 << "-99,999.5" << "-99999.5";
        // After "1,250" the next 0 fits neither a group of three nor three decimals and is
        // dropped. The point then turns the comma into a separator, giving 1250.5.
        QTest::newRow(tag + "digit beyond a group of three refused") << locale << 3 << "1,2500.5" << "1250.5";
        // Only one digit follows the first comma, so it cannot be a thousands separator. The
        // second comma is dropped and the 3 joins the decimals.
        QTest::newRow(tag + "second comma after a decimal refused") << locale << 3 << "1,2,3" << "1.23";
        // Once a point is typed, a comma has no meaning left and is dropped, while the 2 after it
        // still counts.
        QTest::newRow(tag + "comma after a point refused") << locale << 3 << "1.5,2" << "1.52";
        // The comma is dropped, and the 5 after it would be a fourth decimal, so nothing after
        // "1.250" stays.
        QTest::newRow(tag + "comma after a point and three decimals refused") << locale << 4 << "1.250,5" << "1.250";
        QTest::newRow(tag + "paper position") << locale << 1 << "15.25" << "15.25";
        QTest::newRow(tag + "letters refused") << locale << 2 << "12m" << "12";
        // Row 6 is the name row of the second block (6 % 6 = 0), so letters, blanks and signs all
        // pass.
        QTest::newRow(tag + "name takes any text") << locale << 6 << "Sta 0+025 L" << "Sta 0+025 L";
    }
}

void TestCellEditors::typedIntoSectionCell()
{
    QFETCH(QString, locale);
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    // Set before the delegate and the sheet are made, so that the editor opens under this locale.
    QLocale::setDefault(QLocale(locale));
    EditGroundDoubleDelegate delegate(-100000, 100000, 3);
    auto table = makeSheet(&delegate, 12, 4);
    QVERIFY(QTest::qWaitForWindowActive(table.get()));
    QVERIFY(!typeAndEnter(*table, row, 2, keys));
    QCOMPARE(table->item(row, 2)->text(), cell);
}

void TestCellEditors::refusedNumberNeverReachesTheCell_data()
{
    QTest::addColumn<QString>("keys");
    // The smallest step above the limit that three decimals can express.
    QTest::newRow("just above range") << "100000.001";
    QTest::newRow("just below range") << "-100000.5";
    QTest::newRow("far above range") << "123456789";
    QTest::newRow("below range") << "-100001";
    QTest::newRow("exponent above range") << "2e9";
    QTest::newRow("emptied") << "";
    QTest::newRow("lone sign") << "-";
    // Both commas separate groups of three, so this is 1250000, above the limit of 100000.
    QTest::newRow("thousands above range") << "1,250,000";
    // The second comma makes the first one a thousands separator, but the group it opens has no
    // digits yet.
    QTest::newRow("thousands, point still open") << "12,500,";
}

void TestCellEditors::refusedNumberNeverReachesTheCell()
{
    QFETCH(QString, keys);
    EditGroundDoubleDelegate delegate(-100000, 100000, 3);
    auto table = makeSheet(&delegate, 12, 4);
    QVERIFY(QTest::qWaitForWindowActive(table.get()));
    QLineEdit *editor = openEditor(*table, 3, 1);
    QVERIFY(editor);
    typeOver(editor, keys);
    // The keys are all accepted while typing, since more keys could still make the number valid.
    // The refusal comes only with Enter.
    QCOMPARE(editor->text(), keys);
    QTest::keyClick(editor, Qt::Key_Enter);
    QCoreApplication::processEvents();
    QVERIFY(editorOpen(*table, 3, 1));
    // Clicking another cell closes the editor without writing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    QCoreApplication::processEvents();
    QVERIFY(!editorOpen(*table, 3, 1));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("7.000"));
}

namespace {

// A section sheet (or, with topGrid, a top grid sheet) as the program shows it: in a
// main window with a status bar.
struct SheetInWindow
{
    explicit SheetInWindow(bool topGrid = false)
    {
        if (topGrid)
            delegate = std::make_unique<EditColumnDoubleDelegate>(3, -10000, 10000, 1);
        else
            delegate = std::make_unique<EditGroundDoubleDelegate>(-100000, 100000, 3);
        // The page takes over the sheet and the field, and the window takes over the page, so the
        // plain pointers are only for access.
        auto *sheet = new QTableWidget(12, 4);
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 4; ++c)
                sheet->setItem(r, c, new QTableWidgetItem(QStringLiteral("7.000")));
        sheet->setItemDelegate(delegate.get());
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(sheet);
        // A field outside the table that the keyboard can go to.
        field = new QLineEdit(page);
        layout->addWidget(field);
        window.setCentralWidget(page);
        // The first call creates the status bar, which is where a refusal is also shown.
        window.statusBar();
        window.resize(600, 500);
        window.show();
        window.activateWindow();
        table = sheet;
    }

    // Declared before the window, so it is destroyed after it and the table never outlives its
    // delegate.
    std::unique_ptr<QAbstractItemDelegate> delegate;
    QMainWindow window;
    QTableWidget *table = nullptr;
    QLineEdit *field = nullptr;
};

// A hidden tip reads as an empty text, so one comparison covers both whether a tip shows and what
// it says.
QString tipShown()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Follows the sentence that gives the reason, hence the leading space. The numbers are those given
// to the section delegate in SheetInWindow.
const QString SectionLimits =
    QStringLiteral(" It takes a number from -100000 to 100000 with at most 3 decimals; Escape keeps the old value.");
// Once the editor has closed there is nothing left to press.
const QString SectionLimitsOnClose =
    QStringLiteral(" It takes a number from -100000 to 100000 with at most 3 decimals; the cell kept its old value.");

} // namespace

void TestCellEditors::refusedValueSaysWhy_data()
{
    QTest::addColumn<bool>("topGrid");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    // The column holds int, and a data row takes only values of exactly that type, so the key is
    // converted here.
    const int enter = Qt::Key_Enter;
    QTest::newRow("elevation above the limits")
        << false << 4 << "123456789.5" << enter
        << QStringLiteral("\"123456789.5\" is outside the limits of this cell.") + SectionLimits;
    QTest::newRow("offset below the limits, Return")
        << false << 3 << "-100000.5" << int(Qt::Key_Return)
        << QStringLiteral("\"-100000.5\" is outside the limits of this cell.") + SectionLimits;
    // Tab ends an edit by moving on to another cell, yet a refused value has to hold it in place
    // just as Enter does.
    QTest::newRow("thousands above the limits, Tab")
        << false << 10 << "1,250,000" << int(Qt::Key_Tab)
        << QStringLiteral("\"1,250,000\" is outside the limits of this cell.") + SectionLimits;
    QTest::newRow("a lone sign") << false << 4 << "-" << enter
                                 << QStringLiteral("\"-\" is not a complete number.") + SectionLimits;
    QTest::newRow("emptied") << false << 1 << "" << enter << QStringLiteral("The cell needs a number.") + SectionLimits;
    // Two digits after the comma can still grow into "1,250.5", so typing lets them through
    // although the column keeps one decimal. At Enter the comma can only be the decimal point, and
    // two decimals are too many.
    QTest::newRow("top grid: a comma that was no group of three")
        << true << 2 << "1,25" << enter
        << QStringLiteral("\"1,25\" has more decimals than this cell keeps. It takes a number from -10000 to 10000 "
                          "with at most 1 decimal; Escape keeps the old value.");
}

void TestCellEditors::refusedValueSaysWhy()
{
    QFETCH(bool, topGrid);
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(int, key);
    QFETCH(QString, said);
    SheetInWindow sheet(topGrid);
    QVERIFY(QTest::qWaitForWindowActive(&sheet.window));
    QTableWidget &table = *sheet.table;
    // Column 3 is the numeric one in the top grid; in the section sheet the column makes no
    // difference.
    const int col = 3;
    QLineEdit *editor = openEditor(table, row, col);
    QVERIFY(editor);
    typeOver(editor, keys);
    QCOMPARE(editor->text(), keys);
    // An unfinished number brings no message while it is being typed.
    QCOMPARE(tipShown(), QString());
    QTest::keyClick(editor, Qt::Key(key));
    QCoreApplication::processEvents();
    // The editor stays open for a correction and says why where the user looks.
    QVERIFY(editorOpen(table, row, col));
    // The refused text stays as typed, so the user can mend it instead of starting over.
    QCOMPARE(editor->text(), keys);
    QCOMPARE(tipShown(), said);
    QCOMPARE(editor->toolTip(), said);
    QCOMPARE(sheet.window.statusBar()->currentMessage(), said);
    // Escape gives up the refused text, so the old value must come back and the messages must go.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!editorOpen(table, row, col));
    QCOMPARE(table.item(row, col)->text(), QStringLiteral("7.000"));
    // The explanation leaves with the editor.
    QTRY_COMPARE(tipShown(), QString());
    QCOMPARE(sheet.window.statusBar()->currentMessage(), QString());
}

void TestCellEditors::refusedValueSaysWhyHoweverTheEditEnds_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("said");
    // The wording for a closed editor: it tells that the old value was kept, as Escape can no
    // longer do anything.
    const QString above = QStringLiteral("\"123456789.5\" is outside the limits of this cell.") + SectionLimitsOnClose;
    QTest::newRow("click on another cell") << "123456789.5" << "cell" << above;
    QTest::newRow("click on a field outside the table") << "123456789.5" << "field" << above;
    // Enter is refused first and leaves its own message, which the click must replace with the
    // wording for a closed editor.
    QTest::newRow("after Enter, a click on another cell") << "123456789.5" << "enter, cell" << above;
    QTest::newRow("a lone sign, click on another cell")
        << "-" << "cell" << QStringLiteral("\"-\" is not a complete number.") + SectionLimitsOnClose;
    // The user chose the old value, or typed nothing: nothing to say.
    QTest::newRow("Escape") << "123456789.5" << "escape" << QString();
    QTest::newRow("nothing typed") << QString() << "cell" << QString();
}

// Whatever ends the edit, a typed text the cell will not take leaves the old value and
// says why, at the cell and in the status bar, as Enter does, and that the cell kept its
// old value, since the editor is gone.
void TestCellEditors::refusedValueSaysWhyHoweverTheEditEnds()
{
    QFETCH(QString, keys);
    QFETCH(QString, end);
    QFETCH(QString, said);
    SheetInWindow sheet;
    QVERIFY(QTest::qWaitForWindowActive(&sheet.window));
    QTableWidget &table = *sheet.table;
    QLineEdit *editor = openEditor(table, 4, 1);
    QVERIFY(editor);
    // Setting the text from code does not count as the user's typing, so this is an empty field
    // that nobody touched.
    if (keys.isEmpty())
        editor->setText(QString()); // an empty cell opened and left alone
    else
        QTest::keyClicks(editor, keys);
    // The end names one or two steps: "enter, cell" passes both this check and the one for the
    // click, while "cell" passes only the second.
    if (end.startsWith(QLatin1String("enter"))) {
        QTest::keyClick(editor, Qt::Key_Enter);
        QCoreApplication::processEvents();
        QVERIFY(editorOpen(table, 4, 1));
    }
    if (end.endsWith(QLatin1String("cell"))) {
        // Any other cell would do; this one is far enough from row 4 not to lie under the open
        // editor.
        const QRect other = table.visualItemRect(table.item(9, 2));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, other.center());
    } else if (end == QLatin1String("field")) {
        QTest::mouseClick(sheet.field, Qt::LeftButton);
    } else {
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    QCoreApplication::processEvents();
    QVERIFY(!editorOpen(table, 4, 1));
    // The old value stays in all cases, whether or not there is something to say about it.
    QCOMPARE(table.item(4, 1)->text(), QStringLiteral("7.000"));
    QCOMPARE(sheet.window.statusBar()->currentMessage(), said);
    // A tip that is due may appear a little after the editor closes, so it is waited for.
    if (said.isEmpty())
        QCOMPARE(tipShown(), QString());
    else
        QTRY_COMPARE(tipShown(), said);
}

void TestCellEditors::correctedValueAfterARefusal()
{
    SheetInWindow sheet;
    QVERIFY(QTest::qWaitForWindowActive(&sheet.window));
    QTableWidget &table = *sheet.table;
    QLineEdit *editor = openEditor(table, 4, 1);
    QVERIFY(editor);
    QTest::keyClicks(editor, "123456789.5");
    QTest::keyClick(editor, Qt::Key_Enter);
    QCoreApplication::processEvents();
    QVERIFY(editorOpen(table, 4, 1));
    QVERIFY(!tipShown().isEmpty());
    // Mending the text takes the stale explanation away; Enter then writes the value.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(editor, Qt::Key_Backspace);
    // Six of the eleven characters are gone, ".5" and then "6789". The 12345 that is left lies
    // within the limits.
    QCOMPARE(editor->text(), QStringLiteral("12345"));
    QTRY_COMPARE(tipShown(), QString());
    QCOMPARE(editor->toolTip(), QString());
    QCOMPARE(sheet.window.statusBar()->currentMessage(), QString());
    QTest::keyClick(editor, Qt::Key_Enter);
    QCoreApplication::processEvents();
    QVERIFY(!editorOpen(table, 4, 1));
    QCOMPARE(table.item(4, 1)->text(), QStringLiteral("12345"));
}

void TestCellEditors::escapeKeepsTheCell()
{
    EditGroundDoubleDelegate delegate(-100000, 100000, 3);
    auto table = makeSheet(&delegate, 12, 4);
    QVERIFY(QTest::qWaitForWindowActive(table.get()));
    QLineEdit *editor = openEditor(*table, 4, 0);
    QVERIFY(editor);
    // A valid number, so it is Escape and not a refusal that keeps the old value.
    QTest::keyClicks(editor, "12.5");
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!editorOpen(*table, 4, 0));
    QCOMPARE(table->item(4, 0)->text(), QStringLiteral("7.000"));
}

void TestCellEditors::topGridColumnTakesOneDecimal()
{
    EditColumnDoubleDelegate delegate(3, -10000, 10000, 1);
    auto table = makeSheet(&delegate, 4, 4);
    QVERIFY(QTest::qWaitForWindowActive(table.get()));
    QVERIFY(!typeAndEnter(*table, 1, 3, "105.25"));
    // The second decimal is dropped while typing, so 105.25 becomes 105.2 and is not rounded up.
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("105.2"));
    QVERIFY(!typeAndEnter(*table, 2, 3, "98,5"));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("98.5"));
    // "1,25" holds two decimals, yet its comma may turn out to separate thousands.
    QVERIFY(!typeAndEnter(*table, 3, 3, "1,250.5"));
    QCOMPARE(table->item(3, 3)->text(), QStringLiteral("1250.5"));
    // Column 2 is not the numeric column and takes any text.
    QVERIFY(!typeAndEnter(*table, 1, 2, "Station A"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("Station A"));
}

void TestCellEditors::focusOutReportsEndOfEditingWhateverTheText()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Made directly, without a table or delegate, so the signal checked below comes from the
    // editor itself.
    auto *editor = new TheEditor(-100000, 100000, 3, &window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(editor);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // An editor lies over its cell, whose text would show through if the background were not
    // filled.
    QVERIFY(editor->autoFillBackground());
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    QTest::keyClicks(editor, "-");
    // A plain line edit stays silent on losing focus while its input is not acceptable. This one
    // must still report, or a refused text would go without its explanation.
    QVERIFY(!editor->hasAcceptableInput());
    // The spy starts after the typing, so it counts only what the change of focus brings.
    QSignalSpy finished(editor, &QLineEdit::editingFinished);
    other->setFocus();
    QTRY_COMPARE(finished.count(), 1);
}

QTEST_MAIN(TestCellEditors)
#include "tst_celleditors.moc"
