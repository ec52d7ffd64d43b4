/*
 * Drives cut and clear on the table widget and checks four results side by side: the cell texts,
 * the clipboard, the undo stack and the needsaveevent signal. A test builds its own TableFixture,
 * fills cells, selects a range, calls the widget and then steps the stack back and forth. The
 * clipboard belongs to the application and outlives a fixture, so a test that reads it first puts
 * a known text there, directly or by a cut.
 */
#include "tablefixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

QClipboard *clipboard() { return QGuiApplication::clipboard(); }

// Rows 3..6 over columns 0..2: offsets, elevations, the separator (locked) and the
// next block's name row (column 0 input, the rest locked).
void fillAcrossBlocks(TableFixture &f)
{
    f.fill(3, 0, {"1", "2", "3"});
    f.fill(4, 0, {"4", "5", "6"});
    f.fill(5, 0, {"s", "s", "s"});
    f.fill(6, 0, {"N", "g", "g"});
}

} // namespace

class TestCutClear : public QObject
{
    Q_OBJECT
private slots:
    void cutAndClearAcrossBlocks_data();
    void cutAndClearAcrossBlocks();
    void onlyTheFirstRangeCounts();
    void cutRedoPutsItsTextBackOnTheClipboard();
    void redoSavesTheCellsAfresh();
    void emptyRangeIsStillAStep();
    void nothingSelectedPushesNothing();
};

void TestCutClear::cutAndClearAcrossBlocks_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("clip");
    // Cutting blanks the two point rows and the name cell, but the locked "s" and "g" cells keep
    // their texts. The clipboard still carries those locked texts, one line per row with a newline
    // after the last.
    QTest::newRow("cut") << true << QStringList{"", "", "", "", "", "", "s", "s", "s", "", "g", "g"}
                         << "1\t2\t3\n4\t5\t6\ns\ts\ts\nN\tg\tg\n";
    // Clearing goes further than cutting: the locked cells lose their texts too, so twelve blanks
    // are expected, and the clipboard keeps what it held.
    QTest::newRow("clear contents") << false << QStringList(12, QString()) << "untouched";
}

void TestCutClear::cutAndClearAcrossBlocks()
{
    QFETCH(bool, cut);
    QFETCH(QStringList, after);
    QFETCH(QString, clip);
    TableFixture f;
    fillAcrossBlocks(f);
    const QStringList before = f.texts(3, 0, 3) + f.texts(4, 0, 3) + f.texts(5, 0, 3) + f.texts(6, 0, 3);
    f.select(3, 0, 6, 2);
    clipboard()->setText("untouched");
    // Connected after the fill and the selection, so that only signals from the command and the
    // undo are counted.
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    cut ? f.table->cutToClipboard() : f.table->clearSelectedContents();
    QCOMPARE(f.texts(3, 0, 3) + f.texts(4, 0, 3) + f.texts(5, 0, 3) + f.texts(6, 0, 3), after);
    QCOMPARE(clipboard()->text(), clip);
    QCOMPARE(needsave.count(), 1);
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(f.stack.undoText(), cut ? QStringLiteral("Cut") : QStringLiteral("Clear contents"));
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 3) + f.texts(4, 0, 3) + f.texts(5, 0, 3) + f.texts(6, 0, 3), before);
    QCOMPARE(clipboard()->text(), clip);
    // Still 1: the undo itself does not emit needsaveevent.
    QCOMPARE(needsave.count(), 1);
    f.stack.redo();
    QCOMPARE(f.texts(3, 0, 3) + f.texts(4, 0, 3) + f.texts(5, 0, 3) + f.texts(6, 0, 3), after);
}

void TestCutClear::onlyTheFirstRangeCounts()
{
    TableFixture f;
    f.fill(3, 0, {"1", "2"});
    f.fill(3, 5, {"7", "8"});
    f.select(3, 0, 3, 1);
    f.table->setRangeSelected(QTableWidgetSelectionRange(3, 5, 3, 6), true);
    QCOMPARE(f.table->selectedRanges().size(), 2);
    f.table->clearSelectedContents();
    QCOMPARE(f.texts(3, 0, 2), QStringList({"", ""}));
    QCOMPARE(f.texts(3, 5, 2), QStringList({"7", "8"}));
    // The first range is blank by now, so the cut must still leave the second one alone.
    f.table->cutToClipboard();
    QCOMPARE(f.texts(3, 5, 2), QStringList({"7", "8"}));
}

void TestCutClear::cutRedoPutsItsTextBackOnTheClipboard()
{
    TableFixture f;
    f.fill(3, 0, {"1", "2"});
    f.fill(4, 0, {"3"});
    f.select(3, 0, 3, 1);
    f.table->cutToClipboard();
    f.stack.undo();
    QCOMPARE(clipboard()->text(), QStringLiteral("1\t2\n"));
    // Copying another cell replaces the clipboard text; otherwise the check after the redo would
    // pass even if the redo wrote nothing.
    f.select(4, 0, 4, 0);
    f.table->copyToClipboard();
    QCOMPARE(clipboard()->text(), QStringLiteral("3\n"));
    f.stack.redo();
    QCOMPARE(clipboard()->text(), QStringLiteral("1\t2\n"));
}

void TestCutClear::redoSavesTheCellsAfresh()
{
    TableFixture f;
    f.fill(3, 0, {"1", "2"});
    f.select(3, 0, 3, 1);
    f.table->cutToClipboard();
    f.stack.undo();
    // Written straight to the item, past the undo stack, so the redo stays available. The last
    // undo must bring back "22.5" and not "2", which needs a redo that reads the cells again.
    f.table->item(3, 1)->setText("22.5");
    f.stack.redo();
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 2), QStringList({"1", "22.5"}));
}

void TestCutClear::emptyRangeIsStillAStep()
{
    TableFixture f;
    f.select(9, 3, 10, 5);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->cutToClipboard();
    // Two rows of three blank cells: two tabs and a newline per row.
    QCOMPARE(clipboard()->text(), QStringLiteral("\t\t\n\t\t\n"));
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(needsave.count(), 1);
}

void TestCutClear::nothingSelectedPushesNothing()
{
    TableFixture f;
    f.table->clearSelection();
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    f.table->cutToClipboard();
    f.table->clearSelectedContents();
    f.table->pasteFromClipboard();
    f.table->insertCells();
    f.table->deleteCells();
    QCOMPARE(f.stack.count(), 0);
    QCOMPARE(needsave.count(), 0);
}

QTEST_MAIN(TestCutClear)
#include "tst_cutclear.moc"
