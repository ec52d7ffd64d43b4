#pragma once

class QTableWidget;
class QTableWidgetItem;

// Holds the table model's per-item notifications while a pass writes many items, then
// reports the pass once through the table's itemChanged (when it changed anything) and
// repaints. The model's row and column signals are never held: a pass must not change
// the row count.
class ItemPass
{
public:
    explicit ItemPass(QTableWidget *table);
    ~ItemPass();
    ItemPass(const ItemPass &) = delete;
    ItemPass &operator=(const ItemPass &) = delete;

    // Notes that the item at (row, col) changed.
    void changed(int row, int col);

private:
    QTableWidget *m_table;
    bool m_wasBlocked;
    int m_row = -1;
    int m_col = -1;
};
