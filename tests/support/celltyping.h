#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

// Typing into a table's cells through their editors, as the user does.
namespace celltyping {

// Types into a cell through its editor as the user does, ending with Enter.
inline void typeInCell(QTableWidget &table, int row, int column, const QString &text)
{
    // The editor of an earlier edit is deleted later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    table.setCurrentCell(row, column);
    table.editItem(table.item(row, column));
    auto *editor = table.viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over and closes on the next turn of the event loop,
    // as it does between two key presses.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(table.viewport()->findChildren<QLineEdit *>().isEmpty());
}

// Types into a cell through its editor as the user does and leaves the editor open,
// without Enter; the editor, or null when none opened.
inline QLineEdit *typeWithoutEnter(QTableWidget &table, int row, int column, const QString &text)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    table.setCurrentCell(row, column);
    table.editItem(table.item(row, column));
    auto *editor = qobject_cast<QLineEdit *>(table.indexWidget(table.model()->index(row, column)));
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

// Whether an editor is open in the cell.
inline bool editorOpen(const QTableWidget &table, int row, int column)
{
    return table.indexWidget(table.model()->index(row, column)) != nullptr;
}

} // namespace celltyping
