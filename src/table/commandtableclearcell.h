#pragma once

#include <QPointer>
#include <QTableWidgetItem>
#include <QUndoCommand>

#include <memory>

class InputTableWidget;

// The Delete key on a cell that holds a text: the cell gets a new empty item with Qt's
// default flags and no look of its own. The command keeps the item it took, so undo
// brings back the text with its flags, background and alignment.
class CommandTableClearCell : public QUndoCommand
{
public:
    CommandTableClearCell(InputTableWidget *tableWidget, int row, int col);
    void redo() override;
    void undo() override;

private:
    void put(QTableWidgetItem *item);

    QPointer<InputTableWidget> m_tableWidget;
    int m_row;
    int m_col;
    // The item taken by the latest redo.
    std::unique_ptr<QTableWidgetItem> m_taken;
};
