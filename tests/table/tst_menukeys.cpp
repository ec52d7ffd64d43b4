/*
 * Drives an InputTableWidget with synthetic context menu events and key presses, then checks the
 * cells, the clipboard, the undo stack and the emitted signals. Each test builds its own
 * ShownTable, and those that open a menu first wait until the window is exposed, then reach the
 * menu through table->menu() after requestMenu() has returned. The clipboard is shared by the
 * whole program, so a test that checks it first puts its own content there.
 */
#include "tablefixture.h"

#include "common/icons/images_rc.h"
#include "scripteddialogs.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

QClipboard *clipboard() { return QGuiApplication::clipboard(); }

// Asks for the context menu over a cell, as a right-click does.
void requestMenu(InputTableWidget &table, int row, int col)
{
    // A row inside the table is hit at the centre of its item. A row past the end has no item, so
    // the point lies 2 pixels above the lower edge of the viewport, which is below the last row
    // only while the rows do not fill the viewport.
    const QPoint pos = row < table.rowCount() ? table.visualItemRect(table.item(row, col)).center()
                                              : QPoint(10, table.viewport()->height() - 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, table.viewport()->mapToGlobal(pos));
    // sendEvent() delivers at once, so the menu can be inspected as soon as this returns. A
    // handler that ran the menu with exec() would hold the test here until the menu closed.
    QCoreApplication::sendEvent(table.viewport(), &event);
}

struct ShownTable : TableFixture
{
    ShownTable()
    {
        table->setRowCount(12);
        table->resize(800, 600);
        table->show();
    }
    // Runs before the base class releases the table, so an open popup is closed while its parent
    // still exists. The pointer is null when no menu was asked for.
    ~ShownTable()
    {
        if (table->menu())
            table->menu()->hide();
    }
};

} // namespace

class TestMenuKeys : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this once before the first test. The icons have to be registered by then, as
    // menuOverAnInputCell() checks their sizes.
    void initTestCase() { registerQuilletIcons(); }
    void menuOverAnInputCell();
    void noMenuOverLockedCellsOrBeyond_data();
    void noMenuOverLockedCellsOrBeyond();
    void newMenuReleasesTheOldOne();
    void menuEntriesRunTheirEdits();
    void deleteKeyReplacesTheCurrentItem_data();
    void deleteKeyReplacesTheCurrentItem();
    void controlKeys_data();
    void controlKeys();
    void otherKeysAsInAPlainTable();
};

void TestMenuKeys::menuOverAnInputCell()
{
    ShownTable f;
    QVERIFY(QTest::qWaitForWindowExposed(f.table.get()));
    requestMenu(*f.table, 3, 2);
    QMenu *menu = f.table->menu();
    QVERIFY(menu);
    QCOMPARE(menu->parentWidget(), f.table.get());
    QVERIFY(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 7);
    const QStringList texts{"Cu&t", "&Copy", "&Paste", "", "Insert...", "Delete...", "Clear contents"};
    const QStringList shortcuts{"Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", "", ""};
    for (int i = 0; i < 7; ++i) {
        // Index 3 is the separator. The icons stop there: entries 0 to 2 have one, the separator
        // and the three entries after it have none.
        QCOMPARE(actions.at(i)->isSeparator(), i == 3);
        QCOMPARE(actions.at(i)->text(), texts.at(i));
        QCOMPARE(actions.at(i)->shortcut().toString(), shortcuts.at(i));
        QCOMPARE(actions.at(i)->icon().isNull(), i >= 3);
        QVERIFY(actions.at(i)->isEnabled());
    }
    QCOMPARE(actions.at(0)->icon().availableSizes().value(0), QSize(128, 128));
    // The actions belong to the table and not to the menu, so deleting a menu does not delete them
    // along with it; newMenuReleasesTheOldOne() checks that they go too.
    QCOMPARE(actions.at(0)->parent(), f.table.get());
}

void TestMenuKeys::noMenuOverLockedCellsOrBeyond_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("grey name cell") << 0 << 1;
    QTest::newRow("separator") << 5 << 0;
    // The test cuts the table to 6 rows, so row 99 makes requestMenu() take the point near the
    // lower edge.
    QTest::newRow("below the last row") << 99 << 0;
}

void TestMenuKeys::noMenuOverLockedCellsOrBeyond()
{
    QFETCH(int, row);
    QFETCH(int, col);
    ShownTable f;
    f.table->setRowCount(6);
    QVERIFY(QTest::qWaitForWindowExposed(f.table.get()));
    requestMenu(*f.table, row, col);
    // The menu object is built even here; it is just not shown. The test therefore checks
    // visibility and not for a null pointer.
    QVERIFY(f.table->menu());
    QVERIFY(!f.table->menu()->isVisible());
}

void TestMenuKeys::newMenuReleasesTheOldOne()
{
    ShownTable f;
    QVERIFY(QTest::qWaitForWindowExposed(f.table.get()));
    requestMenu(*f.table, 3, 0);
    // QPointer turns null when its object is destroyed, so the old menu and action can be checked
    // below without touching freed memory.
    QPointer<QMenu> first = f.table->menu();
    QPointer<QAction> firstCut = first->actions().value(0);
    first->hide();
    requestMenu(*f.table, 4, 0);
    // Objects given to deleteLater() go only when their DeferredDelete event is handled. No event
    // loop runs between these lines, so the events are flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(!firstCut);
    QVERIFY(f.table->menu());
    QCOMPARE(f.table->findChildren<QMenu *>().size(), 1);
    // Six is one set of entries without the separator. Actions left over from the first menu would
    // raise the count to twelve.
    QCOMPARE(f.table->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly).size(), 6);
}

void TestMenuKeys::menuEntriesRunTheirEdits()
{
    // No answers are queued: the check at the end wants none of these edits to open a dialog.
    ScriptedDialogs dialogs;
    ShownTable f;
    QVERIFY(QTest::qWaitForWindowExposed(f.table.get()));
    f.fill(3, 0, {"1", "2", "3"});
    f.select(3, 1, 3, 1);
    QSignalSpy needsave(f.table.get(), &InputTableWidget::needsaveevent);
    // The index counts the separator, so Insert is 4 and not 3. The menu is fetched anew for each
    // pick because a request replaces the previous one.
    const auto pick = [&](int index) {
        requestMenu(*f.table, 3, 1);
        QMenu *menu = f.table->menu();
        menu->actions().at(index)->trigger();
        menu->hide();
    };
    pick(1); // copy
    QCOMPARE(clipboard()->text(), QStringLiteral("2\n"));
    // Insert and delete shift the cells of row 3 to the right and back, so the values are in their
    // first places again before the cut.
    pick(4); // insert
    QCOMPARE(f.texts(3, 0, 4), QStringList({"1", "", "2", "3"}));
    pick(5); // delete
    QCOMPARE(f.texts(3, 0, 4), QStringList({"1", "2", "3", ""}));
    pick(0); // cut
    QCOMPARE(f.texts(3, 0, 3), QStringList({"1", "", "3"}));
    pick(2); // paste
    QCOMPARE(f.texts(3, 0, 3), QStringList({"1", "2", "3"}));
    pick(6); // clear contents
    QCOMPARE(f.texts(3, 0, 3), QStringList({"1", "", "3"}));
    // Insert, delete, cut, paste and clear are one undo step and one needsaveevent each; copy adds
    // neither.
    QCOMPARE(f.stack.count(), 5);
    QCOMPARE(needsave.count(), 5);
    QVERIFY(dialogs.requests().isEmpty());
}

void TestMenuKeys::deleteKeyReplacesTheCurrentItem_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Delete") << int(Qt::NoModifier);
    QTest::newRow("Shift+Delete") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Delete") << int(Qt::ControlModifier);
}

void TestMenuKeys::deleteKeyReplacesTheCurrentItem()
{
    QFETCH(int, modifiers);
    ShownTable f;
    InputTableWidget &table = *f.table;
    f.fill(3, 0, {"1.5", "2.5"});
    f.select(3, 0, 3, 1);
    // NoUpdate moves the current cell but keeps both cells selected. This is what shows that the
    // key empties the current cell and not the selection.
    table.setCurrentCell(3, 0, QItemSelectionModel::NoUpdate);
    const Qt::ItemFlags flags = table.item(3, 0)->flags();
    const int alignment = table.item(3, 0)->textAlignment();
    QSignalSpy changed(&table, &QTableWidget::itemChanged);
    QSignalSpy needsave(&table, &InputTableWidget::needsaveevent);
    QTest::keyClick(&table, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.texts(3, 0, 2), QStringList({"", "2.5"}));
    QTableWidgetItem *fresh = table.item(3, 0);
    // The cell now holds an item with the flags and alignment of a newly made one, so the settings
    // of the old item are gone until undo brings them back.
    QCOMPARE(fresh->flags(), QTableWidgetItem().flags());
    QCOMPARE(fresh->textAlignment(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(needsave.count(), 0);
    // The cleared text is an undo step: undo gives the cell back as it was.
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(f.stack.undoText(), QStringLiteral("Clear cell"));
    f.stack.undo();
    QCOMPARE(f.texts(3, 0, 2), QStringList({"1.5", "2.5"}));
    QCOMPARE(table.item(3, 0)->flags(), flags);
    QCOMPARE(table.item(3, 0)->textAlignment(), alignment);
    QCOMPARE(changed.count(), 2);
    f.stack.redo();
    QCOMPARE(f.texts(3, 0, 2), QStringList({"", "2.5"}));
    QCOMPARE(table.item(3, 0)->textAlignment(), 0);
    // An empty cell has no text to lose: no step and no change reported.
    changed.clear();
    QTest::keyClick(&table, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestMenuKeys::controlKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QStringList>("row");
    // The clipboard starts as "7\t8". Copy and cut replace it with the selected "1\t2\n", while
    // paste leaves it alone. The 9 lies outside the selection and must survive in every row.
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "1\t2\n" << QStringList{"1", "2", "9"};
    QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << ctrlShift << "1\t2\n" << QStringList{"1", "2", "9"};
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "1\t2\n" << QStringList{"", "", "9"};
    QTest::newRow("Ctrl+Shift+X") << int(Qt::Key_X) << ctrlShift << "1\t2\n" << QStringList{"", "", "9"};
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "7\t8" << QStringList{"7", "8", "9"};
    QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << ctrlShift << "7\t8" << QStringList{"7", "8", "9"};
}

void TestMenuKeys::controlKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, clip);
    QFETCH(QStringList, row);
    ScriptedDialogs dialogs;
    dialogs.answerBox(QMessageBox::Yes);
    ShownTable f;
    f.fill(3, 0, {"1", "2", "9"});
    f.select(3, 0, 3, 1);
    clipboard()->setText("7\t8");
    QTest::keyClick(f.table.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clipboard()->text(), clip);
    QCOMPARE(f.texts(3, 0, 3), row);
}

void TestMenuKeys::otherKeysAsInAPlainTable()
{
    ShownTable f;
    InputTableWidget &table = *f.table;
    table.setCurrentCell(3, 2);
    // With Ctrl held, Right and Home leave the current cell where it is.
    QTest::keyClick(&table, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(table.currentColumn(), 2);
    QTest::keyClick(&table, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(table.currentRow(), 3);
    // Going from column 2 to 3 also shows that Ctrl+Home had not changed the column.
    QTest::keyClick(&table, Qt::Key_Right);
    QCOMPARE(table.currentColumn(), 3);
    // After Delete, a number typed into the cell has no right alignment of its own.
    QTest::keyClick(&table, Qt::Key_Delete);
    table.item(3, 3)->setText("5.0");
    QCOMPARE(table.item(3, 3)->textAlignment(), 0);
    // The neighbour was not deleted and keeps the alignment set by the table.
    QCOMPARE(table.item(3, 4)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
}

// QTEST_MAIN creates the application object that widgets and the clipboard need. The .moc include
// below it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMenuKeys)
#include "tst_menukeys.moc"
