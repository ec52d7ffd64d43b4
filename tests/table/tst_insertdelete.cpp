/*
 * Drives insertCells and deleteCells, which shift texts right and left within a row, and checks
 * the result cell by cell. The rule under test is that a row's shift takes the texts up to the
 * next blank and leaves cells behind it in place, unless the shift covers them. Tests fill rows by
 * fixture, select a range, run the command and mostly undo it, since the undo has to restore
 * overwritten texts as well. Refused inserts are checked through ScriptedDialogs, which records
 * the message box.
 */
#include "tablefixture.h"

#include "scripteddialogs.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Both ends are included: points("p", 0, 2) gives p0, p1, p2. A range with to below from gives an
// empty list.
QStringList points(const QString &prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out.append(prefix + QString::number(i));
    return out;
}

QStringList blanks(int count) { return QStringList(count, QString()); }

// Offsets p0..p9 and elevations e0..e9 in columns 0..9 of the first block; the second
// block holds q0..q4.
void fillTenPoints(TableFixture &f)
{
    f.fill(3, 0, points("p", 0, 9));
    f.fill(4, 0, points("e", 0, 9));
    f.fill(9, 0, points("q", 0, 4));
}

// Both texts are compared with the message box by exact equality, so a change of wording in the
// widget has to be made here as well.
const QString RefusedAtName = QStringLiteral("Filled cells cannot be shift to the right.");
const QString RefusedAtEdge = QStringLiteral("Filled cells cannot be shifted beyond the sheet..");

} // namespace

class TestInsertDelete : public QObject
{
    Q_OBJECT
private slots:
    void insertOpensAGap();
    void deleteClosesTheGap();
    void deleteJoinsTextsBehindABlank();
    void insertRefusals_data();
    void insertRefusals();
    void insertKeepsCellsBehindTheBlank_data();
    void insertKeepsCellsBehindTheBlank();
    void insertFromColumnZeroIntoLockedCells();
    void deleteOnHeadCellsClears();
    void deleteFromColumnZeroOverABlock();
    void deleteAtTheLastColumn();
    void insertOverRowsOfDifferentLengths();
    void writtenPointCellsAreRightAligned();
};

void TestInsertDelete::insertOpensAGap()
{
    TableFixture f;
    fillTenPoints(f);
    f.select(3, 3, 4, 4);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->insertCells();
    QCOMPARE(needsave.count(), 1);
    QCOMPARE(f.stack.undoText(), QStringLiteral("Insert cells"));
    // Two selected columns make a gap of two: p0..p2 stay, columns 3 and 4 are blank, and p3..p9
    // move to columns 5..11. Column 12 shows that nothing went further.
    const QStringList offsets = points("p", 0, 2) + blanks(2) + points("p", 3, 9) + blanks(1);
    QCOMPARE(f.texts(3, 0, 13), offsets);
    QCOMPARE(f.texts(4, 0, 13), points("e", 0, 2) + blanks(2) + points("e", 3, 9) + blanks(1));
    // Row 9 is outside the selection and must not move.
    QCOMPARE(f.texts(9, 0, 6), points("q", 0, 4) + blanks(1));
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 13), points("p", 0, 9) + blanks(3));
    QCOMPARE(f.texts(4, 0, 13), points("e", 0, 9) + blanks(3));
    f.stack.redo();
    QCOMPARE(f.texts(3, 0, 13), offsets);
}

void TestInsertDelete::deleteClosesTheGap()
{
    TableFixture f;
    fillTenPoints(f);
    f.select(3, 3, 4, 4);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->deleteCells();
    QCOMPARE(needsave.count(), 1);
    QCOMPARE(f.stack.undoText(), QStringLiteral("Delete cells"));
    // Columns 3 and 4 go, p5..p9 move to columns 3..7, and the three cells up to column 10 are
    // blank.
    const QStringList offsets = points("p", 0, 2) + points("p", 5, 9) + blanks(3);
    QCOMPARE(f.texts(3, 0, 11), offsets);
    QCOMPARE(f.texts(4, 0, 11), points("e", 0, 2) + points("e", 5, 9) + blanks(3));
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 11), points("p", 0, 9) + blanks(1));
    f.stack.redo();
    QCOMPARE(f.texts(3, 0, 11), offsets);
}

void TestInsertDelete::deleteJoinsTextsBehindABlank()
{
    TableFixture f;
    f.fill(3, 0, {"p0", "p1", "p2", "p3", "", "q5", "q6", "", "r8"});
    // The selection ends on the blank in column 4, so the shift takes the texts right behind it:
    // q5 and q6 move three columns left to 2 and 3. The blank in column 7 ends the stretch, which
    // is why r8 stays in column 8.
    f.select(3, 2, 3, 4);
    f.table->deleteCells();
    QCOMPARE(f.texts(3, 0, 9), QStringList({"p0", "p1", "q5", "q6", "", "", "", "", "r8"}));
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 9), QStringList({"p0", "p1", "p2", "p3", "", "q5", "q6", "", "r8"}));
}

void TestInsertDelete::insertRefusals_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("refusal");
    // The first three rows start on the name cell in column 0 and reach down through head rows;
    // the refusal comes whether the selection ends in the same block or the next one.
    QTest::newRow("name to paper Y") << 0 << 0 << 2 << 0 << RefusedAtName;
    QTest::newRow("name to next paper X") << 0 << 0 << 7 << 0 << RefusedAtName;
    QTest::newRow("name to next name") << 0 << 0 << 6 << 1 << RefusedAtName;
    QTest::newRow("ends in column 997") << 3 << 995 << 3 << 997 << QString();
    // Row 3 is empty in this test, so the selection's right column alone decides: 997 is accepted,
    // 998 is refused.
    QTest::newRow("ends in column 998") << 3 << 996 << 3 << 998 << RefusedAtEdge;
    QTest::newRow("last column") << 3 << 999 << 3 << 999 << RefusedAtEdge;
    QTest::newRow("row filled to the last column") << 9 << 3 << 9 << 3 << RefusedAtEdge;
    QTest::newRow("stretch would end past the sheet") << 10 << 3 << 10 << 3 << RefusedAtEdge;
    // Row 4 has its blank in column 998; moved by one it ends in 999, the last column, and still
    // fits. Row 10 above has its blank in 999, which would end in 1000.
    QTest::newRow("stretch ends in the last column") << 4 << 3 << 4 << 3 << QString();
}

void TestInsertDelete::insertRefusals()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, bottom);
    QFETCH(int, right);
    QFETCH(QString, refusal);
    ScriptedDialogs dialogs;
    // The answer is queued before the command runs, because the box opens inside insertCells.
    // Where no refusal is expected nothing is queued, and the test checks that no box came up.
    if (!refusal.isEmpty())
        dialogs.answerBox(QMessageBox::Ok);
    TableFixture f;
    f.fill(0, 0, {"A"});
    // Row 4: texts to column 997, a blank in 998. Row 9: no blank at all. Row 10: texts
    // to column 998, so its blank in 999 would move past the sheet.
    for (int c = 0; c < 1000; ++c) {
        if (c <= 997)
            f.table->item(4, c)->setText("e");
        f.table->item(9, c)->setText("q");
        if (c <= 998)
            f.table->item(10, c)->setText("f");
    }
    f.select(top, left, bottom, right);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->insertCells();
    if (refusal.isEmpty()) {
        QVERIFY(dialogs.boxes().isEmpty());
        QCOMPARE(f.stack.count(), 1);
        QCOMPARE(needsave.count(), 1);
        f.stack.undo();
        // For the row that inserts into row 4 these cells show the stretch moved back, with
        // nothing left in the last column. For the row that inserts into row 3 they show row 4
        // untouched.
        QCOMPARE(f.text(4, 997), QStringLiteral("e"));
        QCOMPARE(f.text(4, 998), QString());
        QCOMPARE(f.text(4, 999), QString());
        return;
    }
    QCOMPARE(dialogs.boxes().size(), 1);
    QCOMPARE(dialogs.boxes().at(0).kind, MessageKind::Information);
    QCOMPARE(dialogs.boxes().at(0).title, QStringLiteral("Information"));
    QCOMPARE(dialogs.boxes().at(0).text, refusal);
    // A refusal must come before the first write: no undo step, no signal, and the texts are as
    // filled.
    QCOMPARE(f.stack.count(), 0);
    QCOMPARE(needsave.count(), 0);
    QCOMPARE(f.text(0, 0), QStringLiteral("A"));
    QCOMPARE(f.text(10, 998), QStringLiteral("f"));
}

void TestInsertDelete::insertKeepsCellsBehindTheBlank_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QStringList>("inserted");
    // The selection starts on the blank in column 1, so there is nothing to shift, yet the "3" in
    // column 2 lies in the inserted range and is blanked. The undo has to bring it back.
    QTest::newRow("text inside the selection, after the blank")
        << QStringList{"1", "", "3"} << 1 << 2 << QStringList{"1", "", "", ""};
    // "a", "b" and their blank move two to the right into columns 2..4, where "b" covers "x" and
    // the blank covers "y"; "z" in column 5 is out of reach.
    QTest::newRow("texts the shift covers") << QStringList{"a", "b", "", "x", "y", "z"} << 0 << 1
                                            << QStringList{"", "", "a", "b", "", "z"};
}

void TestInsertDelete::insertKeepsCellsBehindTheBlank()
{
    QFETCH(QStringList, row);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QStringList, inserted);
    TableFixture f;
    f.fill(3, 0, row);
    f.select(3, left, 3, right);
    f.table->insertCells();
    QCOMPARE(f.texts(3, 0, int(inserted.size())), inserted);
    f.stack.undo();
    // Reads two cells more than were filled, to show that the undo leaves no shifted text behind
    // the row.
    QCOMPARE(f.texts(3, 0, int(row.size()) + 2), row + blanks(2));
    f.stack.redo();
    QCOMPARE(f.texts(3, 0, int(inserted.size())), inserted);
}

void TestInsertDelete::insertFromColumnZeroIntoLockedCells()
{
    TableFixture f;
    f.fill(2, 0, {"30.25"});
    f.fill(3, 0, {"1.0"});
    // Starting below the name row, the same column 0 insert is accepted. The paper value moves
    // into column 1, which is locked and has to stay so.
    f.select(2, 0, 3, 0);
    f.table->insertCells();
    QCOMPARE(f.texts(2, 0, 2), QStringList({"", "30.25"}));
    QCOMPARE(f.texts(3, 0, 2), QStringList({"", "1.0"}));
    QVERIFY(!(f.table->item(2, 1)->flags() & Qt::ItemIsEditable));
    f.stack.undo();
    QCOMPARE(f.texts(2, 0, 2), QStringList({"30.25", ""}));
}

void TestInsertDelete::deleteOnHeadCellsClears()
{
    TableFixture f;
    f.fill(0, 0, {"A", "grey"});
    f.fill(1, 0, {"12.5", "x"});
    // Covers input cells in column 0 and locked cells in column 1 of two head rows.
    f.select(0, 0, 1, 1);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->deleteCells();
    // Cleared, not shifted: the locked cells are blanked too.
    QCOMPARE(f.texts(0, 0, 2) + f.texts(1, 0, 2), QStringList({"", "", "", ""}));
    QCOMPARE(needsave.count(), 1);
    QCOMPARE(f.stack.count(), 1);
    f.stack.undo();
    QCOMPARE(f.texts(0, 0, 2) + f.texts(1, 0, 2), QStringList({"A", "grey", "12.5", "x"}));
}

void TestInsertDelete::deleteFromColumnZeroOverABlock()
{
    TableFixture f;
    f.fill(0, 0, {"A"});
    f.fill(1, 0, {"10.0"});
    f.fill(2, 0, {"20.0"});
    f.fill(3, 0, {"p0", "p1", "p2"});
    f.fill(4, 0, {"e0", "e1", "e2"});
    // One selection over both row kinds: the three head rows are cleared in place, while the two
    // point rows close up from the right.
    f.select(0, 0, 4, 0);
    f.table->deleteCells();
    QCOMPARE(f.text(0, 0), QString());
    QCOMPARE(f.text(1, 0), QString());
    QCOMPARE(f.text(2, 0), QString());
    QCOMPARE(f.texts(3, 0, 3), QStringList({"p1", "p2", ""}));
    QCOMPARE(f.texts(4, 0, 3), QStringList({"e1", "e2", ""}));
}

void TestInsertDelete::deleteAtTheLastColumn()
{
    TableFixture f;
    for (int c = 0; c < 1000; ++c)
        f.table->item(3, c)->setText(QString::number(c));
    f.select(3, 10, 3, 11);
    f.table->deleteCells();
    // With no blank in the row the stretch runs to the sheet's end. Columns 12..999 move two to
    // the left, so "12" lands in column 10 and "999" in column 997, and the last two cells become
    // blank.
    QCOMPARE(f.texts(3, 9, 2), QStringList({"9", "12"}));
    QCOMPARE(f.texts(3, 997, 3), QStringList({"999", "", ""}));
    f.stack.undo();
    for (int c = 0; c < 1000; ++c)
        QCOMPARE(f.text(3, c), QString::number(c));
}

void TestInsertDelete::insertOverRowsOfDifferentLengths()
{
    TableFixture f;
    f.fill(3, 0, points("p", 0, 4));
    f.fill(4, 0, points("e", 0, 6));
    f.fill(9, 0, points("q", 0, 1));
    // The selection crosses a separator and the next block's head rows. A row shifts its own
    // stretch by three columns: four texts in row 3, six in row 4, one in row 9.
    f.select(3, 1, 9, 3);
    f.table->insertCells();
    QCOMPARE(f.texts(9, 0, 6), QStringList({"q0", "", "", "", "q1", ""}));
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 10), points("p", 0, 4) + blanks(5));
    QCOMPARE(f.texts(4, 0, 10), points("e", 0, 6) + blanks(3));
    QCOMPARE(f.texts(9, 0, 6), points("q", 0, 1) + blanks(4));
}

void TestInsertDelete::writtenPointCellsAreRightAligned()
{
    TableFixture f;
    f.fill(3, 0, {"1", "2"});
    // A cell the Delete key reset has no alignment of its own.
    f.table->setItem(3, 2, new QTableWidgetItem);
    QCOMPARE(f.table->item(3, 2)->textAlignment(), 0);
    f.select(3, 1, 3, 1);
    // Moves "2" from column 1 to column 2, into the cell without an alignment.
    f.table->insertCells();
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(f.table->item(3, 2)->textAlignment(), right);
    f.stack.undo();
    // The undo writes the cell blank again but leaves it right aligned; it does not return to 0.
    QCOMPARE(f.table->item(3, 2)->textAlignment(), right);
}

QTEST_MAIN(TestInsertDelete)
#include "tst_insertdelete.moc"
