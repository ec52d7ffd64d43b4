#include "tablefixture.h"

#include "scripteddialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace {

enum class Step { Add, Remove, Paste, Cut, Insert, Delete, Clear };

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

} // namespace

Q_DECLARE_METATYPE(Step)

class TestUndoRedo : public QObject
{
    Q_OBJECT
private slots:
    void undoRedoGivesBackTheTypedTexts_data();
    void undoRedoGivesBackTheTypedTexts();
};

void TestUndoRedo::undoRedoGivesBackTheTypedTexts_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QRect>("selection"); // columns x, rows y
    QTest::addColumn<int>("answers");     // questions answered Yes, once
    QTest::newRow("add section, then typed") << Step::Add << QRect() << 0;
    QTest::newRow("remove section") << Step::Remove << QRect() << 0;
    QTest::newRow("paste over typed cells") << Step::Paste << QRect(1, 33, 1, 1) << 2;
    QTest::newRow("cut") << Step::Cut << QRect(0, 33, 3, 2) << 0;
    QTest::newRow("insert cells") << Step::Insert << QRect(1, 33, 1, 2) << 0;
    QTest::newRow("delete cells") << Step::Delete << QRect(0, 33, 1, 2) << 0;
    QTest::newRow("clear contents") << Step::Clear << QRect(0, 30, 4, 5) << 0;
}

void TestUndoRedo::undoRedoGivesBackTheTypedTexts()
{
    QFETCH(Step, step);
    QFETCH(QRect, selection);
    QFETCH(int, answers);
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
    }
    QCOMPARE(f.stack.count(), 1);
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

QTEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
