/*
 * Tracks which cell has an open editor, so that code outside the table can commit or discard the
 * edit. edit notes the cell, and the lookups check that note against the live widgets.
 * takeOpenEdit and dropOpenEdit then end the edit.
 */
#include "table/celleditingtable.h"

#include "table/numbercelldelegate.h"
#include "table/theeditor.h"

bool CellEditingTable::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool opened = QTableWidget::edit(index, trigger, event);
    if (opened)
        m_editing = index;
    return opened;
}

QModelIndex CellEditingTable::openEditorCell() const
{
    if (state() != EditingState)
        return {};
    // The note can outlive its editor, so an index counts only while a widget sits on it.
    for (const QModelIndex &index : {QModelIndex(m_editing), currentIndex()}) {
        if (index.isValid() && indexWidget(index))
            return index;
    }
    return {};
}

bool CellEditingTable::takeOpenEdit()
{
    const QModelIndex index = openEditorCell();
    if (!index.isValid())
        return true;
    QWidget *editor = indexWidget(index);
    QAbstractItemDelegate *delegate = itemDelegateForIndex(index);
    if (auto *numbers = qobject_cast<NumberCellDelegate *>(delegate))
        return numbers->submit(editor);
    // Commits before closing, and through the virtual call, so a derived table's commitData runs.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    return true;
}

void CellEditingTable::dropOpenEdit()
{
    const QModelIndex index = openEditorCell();
    if (!index.isValid())
        return;
    QWidget *editor = indexWidget(index);
    if (auto *number = qobject_cast<TheEditor *>(editor))
        number->keepOldValue();
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

QModelIndex CellEditingTable::editorCell(const QWidget *editor) const
{
    if (!editor)
        return {};
    // The editor's geometry and indexAt both use viewport coordinates.
    for (const QModelIndex &index : {QModelIndex(m_editing), currentIndex(), indexAt(editor->geometry().center())}) {
        if (index.isValid() && indexWidget(index) == editor)
            return index;
    }
    return {};
}
