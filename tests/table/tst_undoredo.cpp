#include "tablefixture.h"

#include "scripteddialogs.h"
#include "table/editgrounddoubledelegate.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Step { Add, Remove, Paste, Cut, Insert, Delete, Clear, Positions, DeleteKey };

// Every text the user can see: the row count, the section count box and each cell that
// holds a text.
QStringList snapshot(const InputTableWidget &table, const QLineEdit &field)
{
    QStringList texts{QStringLiteral("rows %1").arg(table.rowCount()), QStringLiteral("box ") + field.text()};
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const QTableWidgetItem *cell = table.item(r, c);
            if (cell && !cell->text().isEmpty())
                texts.append(QStringLiteral("(%1, %2) %3").arg(r).arg(c).arg(cell->text()));
        }
    }
    return texts;
}

// A block as a user types it: a name, both paper texts and points with gaps, which the
// table shows although a section reads its points only up to the first gap.
void typeBlock(TableFixture &f, int block, const QString &name)
{
    const int row = block * 6;
    f.fill(row, 0, {name});
    f.fill(row + 1, 0, {"12.5"});
    f.fill(row + 2, 0, {"30.25"});
    f.fill(row + 3, 0, {"-5.000", "", "5.000", "7.5"});
    f.fill(row + 4, 0, {"101.000", "100.500", "", "99.0"});
}

// Section positions (mm) for two sections in one layout column.
const QList<QList<QPointF>> TwoPositions{{QPointF(100, 200), QPointF(300, 450)}};

// A shown table with the main window's cell editors, so that typing goes through them.
struct TypingTable : TableFixture
{
    TypingTable()
    {
        table->setItemDelegate(new EditGroundDoubleDelegate(-100000, 100000, 3, table.get()));
        table->resize(800, 600);
        table->show();
        table->activateWindow();
    }

    // Opens the cell's editor, types over its text and presses Enter, as the user does.
    bool type(int row, int col, const QString &keys)
    {
        table->setCurrentCell(row, col);
        table->editItem(table->item(row, col));
        auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(table->model()->index(row, col)));
        if (!editor)
            return false;
        editor->selectAll();
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Enter);
        QCoreApplication::processEvents();
        return !table->indexWidget(table->model()->index(row, col));
    }
};

} // namespace

Q_DECLARE_METATYPE(Step)

class TestUndoRedo : public QObject
{
    Q_OBJECT
private slots:
    void undoRedoGivesBackTheTypedTexts_data();
    void undoRedoGivesBackTheTypedTexts();
    void typingAfterAStepSurvivesUndoRedo_data();
    void typingAfterAStepSurvivesUndoRedo();
    void undoKeyRightAfterTyping();
};

void TestUndoRedo::undoRedoGivesBackTheTypedTexts_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QRect>("selection"); // columns x, rows y
    QTest::addColumn<int>("answers");     // questions answered Yes, once
    QTest::addColumn<QString>("name");    // as the Edit menu shows the step
    QTest::newRow("add section, then typed") << Step::Add << QRect() << 0 << "Add section";
    QTest::newRow("remove section") << Step::Remove << QRect() << 0 << "Remove section";
    QTest::newRow("paste over typed cells") << Step::Paste << QRect(1, 33, 1, 1) << 2 << "Paste";
    QTest::newRow("cut") << Step::Cut << QRect(0, 33, 3, 2) << 0 << "Cut";
    QTest::newRow("insert cells") << Step::Insert << QRect(1, 33, 1, 2) << 0 << "Insert cells";
    QTest::newRow("delete cells") << Step::Delete << QRect(0, 33, 1, 2) << 0 << "Delete cells";
    QTest::newRow("clear contents") << Step::Clear << QRect(0, 30, 4, 5) << 0 << "Clear contents";
    QTest::newRow("copy section positions") << Step::Positions << QRect() << 0 << "Copy section positions";
    QTest::newRow("Delete key") << Step::DeleteKey << QRect(1, 34, 1, 1) << 0 << "Clear cell";
}

void TestUndoRedo::undoRedoGivesBackTheTypedTexts()
{
    QFETCH(Step, step);
    QFETCH(QRect, selection);
    QFETCH(int, answers);
    QFETCH(QString, name);
    ScriptedDialogs seam;
    for (int a = 0; a < answers; ++a)
        seam.answerBox(QMessageBox::Yes);
    TableFixture f;
    InputTableWidget &table = *f.table;
    QLineEdit field("6");
    typeBlock(f, 0, "KM 0+000");
    typeBlock(f, 5, "KM 0+125");
    if (!selection.isNull())
        f.select(selection.top(), selection.left(), selection.bottom(), selection.right());
    QGuiApplication::clipboard()->setText("7\t8\n9\t10");

    const QStringList before = snapshot(table, field);
    switch (step) {
    case Step::Add:
        table.addRows(&field, 1);
        typeBlock(f, 6, "KM 0+150");
        break;
    case Step::Remove:
        table.removeRows(&field, 1);
        break;
    case Step::Paste:
        table.pasteFromClipboard();
        break;
    case Step::Cut:
        table.cutToClipboard();
        break;
    case Step::Insert:
        table.insertCells();
        break;
    case Step::Delete:
        table.deleteCells();
        break;
    case Step::Clear:
        table.clearSelectedContents();
        break;
    case Step::Positions:
        table.updatePaperPos(2, 1, TwoPositions);
        break;
    case Step::DeleteKey:
        table.setCurrentCell(selection.top(), selection.left());
        QTest::keyClick(&table, Qt::Key_Delete);
        break;
    }
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(f.stack.text(0), name);
    const QStringList after = snapshot(table, field);
    QVERIFY(after != before);

    f.stack.undo();
    QCOMPARE(snapshot(table, field), before);
    // A redo writes what the step wrote, whatever the clipboard holds by now.
    QGuiApplication::clipboard()->setText("junk\tjunk\tjunk");
    f.stack.redo();
    QCOMPARE(snapshot(table, field), after);
    f.stack.undo();
    QCOMPARE(snapshot(table, field), before);
    // Nothing is asked again.
    QCOMPARE(seam.boxes().size(), answers);
}

void TestUndoRedo::typingAfterAStepSurvivesUndoRedo_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QPoint>("typedCell"); // x column, y row
    QTest::newRow("paste, then typed over a pasted cell") << Step::Paste << QPoint(6, 3);
    QTest::newRow("positions copied, then typed into a copied cell") << Step::Positions << QPoint(0, 8);
}

void TestUndoRedo::typingAfterAStepSurvivesUndoRedo()
{
    QFETCH(Step, step);
    QFETCH(QPoint, typedCell);
    ScriptedDialogs seam;
    TypingTable f;
    InputTableWidget &table = *f.table;
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QLineEdit field("6");
    typeBlock(f, 0, "KM 0+000");
    if (step == Step::Paste) {
        QGuiApplication::clipboard()->setText("7\t8\n9\t10");
        f.select(3, 5, 3, 5);
        table.pasteFromClipboard();
    } else {
        table.updatePaperPos(2, 1, TwoPositions);
    }
    QCOMPARE(f.stack.count(), 1);
    const QString stepped = f.text(typedCell.y(), typedCell.x());
    QVERIFY(!stepped.isEmpty());
    QVERIFY(f.type(typedCell.y(), typedCell.x(), "99.9"));
    QCOMPARE(f.text(typedCell.y(), typedCell.x()), QStringLiteral("99.9"));

    const QStringList typed = snapshot(table, field);
    f.stack.undo();
    QCOMPARE(f.text(typedCell.y(), typedCell.x()), stepped);
    f.stack.redo();
    QCOMPARE(snapshot(table, field), typed);
    // Back past the step and forward again: still every text as it was.
    f.stack.undo();
    f.stack.undo();
    f.stack.redo();
    f.stack.redo();
    QCOMPARE(snapshot(table, field), typed);
    QVERIFY(seam.boxes().isEmpty());
}

void TestUndoRedo::undoKeyRightAfterTyping()
{
    TypingTable f;
    InputTableWidget &table = *f.table;
    QVERIFY(QTest::qWaitForWindowActive(&table));
    QAction *undo = f.stack.createUndoAction(&table);
    undo->setShortcut(QKeySequence::Undo);
    table.addAction(undo);
    f.fill(3, 1, {"4.5"});
    QSignalSpy changed(&table, &QTableWidget::itemChanged);

    QVERIFY(f.type(3, 1, "5.25"));
    QCOMPARE(f.text(3, 1), QStringLiteral("5.25"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(undo->isEnabled());
    QCOMPARE(f.stack.undoText(), QStringLiteral("Edit cell"));
    // Typing the text the cell holds is no step.
    QVERIFY(f.type(3, 1, "5.25"));
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(changed.count(), 1);
    // A name cell's plain editor is a step as well.
    QVERIFY(f.type(6, 0, "KM 0+025"));
    QCOMPARE(f.stack.count(), 2);

    QTest::keySequence(&table, QKeySequence::Undo);
    QCOMPARE(f.text(6, 0), QString());
    QTest::keySequence(&table, QKeySequence::Undo);
    QCOMPARE(f.text(3, 1), QStringLiteral("4.5"));
    QCOMPARE(changed.count(), 4);
    QVERIFY(!undo->isEnabled());
    f.stack.redo();
    QCOMPARE(f.text(3, 1), QStringLiteral("5.25"));
    QCOMPARE(changed.count(), 5);
}

QTEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
