/*
 * Saves the model's blocked state and blocks its signals; the destructor restores that state, so a
 * pass nested in another returns early and leaves repainting and itemChanged to the outer one.
 */
#include "table/itempass.h"

#include <QTableWidget>

ItemPass::ItemPass(QTableWidget *table)
    : m_table(table), m_wasBlocked(table->model()->blockSignals(true))
{
}

ItemPass::~ItemPass()
{
    m_table->model()->blockSignals(m_wasBlocked);
    if (m_wasBlocked)
        return;
    m_table->viewport()->update();
    if (m_row < 0)
        return;
    if (QTableWidgetItem *item = m_table->item(m_row, m_col))
        emit m_table->itemChanged(item);
}

void ItemPass::changed(int row, int col)
{
    if (m_row < 0) {
        m_row = row;
        m_col = col;
    }
}
