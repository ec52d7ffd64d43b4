#pragma once

#include <QPersistentModelIndex>
#include <QTableWidget>

// A table widget whose cell editor can be ended from outside the table: what reads the
// table, leaves it or closes its window takes what an open editor holds first, as
// Enter takes it, or drops it on the user's Cancel.
class CellEditingTable : public QTableWidget
{
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;

    // Takes the text of an editor still open in a cell as Enter takes it, so that what
    // reads, writes or leaves the table next sees it. True when no editor is open or its
    // text is taken; a typed text the cell will not take keeps the editor open and says
    // why there: false.
    bool takeOpenEdit();
    // Closes an editor still open in a cell, its text not taken and nothing said: the
    // user left the whole window with Cancel.
    void dropOpenEdit();

    using QTableWidget::edit;

protected:
    // Notes the cell whose editor opens, for the commit to find.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    // The cell whose editor this is; invalid for an editor the table no longer holds.
    QModelIndex editorCell(const QWidget *editor) const;

private:
    // The cell whose editor is open; invalid when none is.
    QModelIndex openEditorCell() const;

    // The cell of the latest editor opened.
    QPersistentModelIndex m_editing;
};
