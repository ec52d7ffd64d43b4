/*
 * Tells the delegate which cells take numbers by comparing the index's column with m_dcol,
 * whatever the row.
 */
#include "table/editcolumndoubledelegate.h"

EditColumnDoubleDelegate::EditColumnDoubleDelegate(int col, double dmin, double dmax, int decimal,
                                                   QObject *parent)
    : NumberCellDelegate(dmin, dmax, decimal, parent), m_dcol(col)
{
}

bool EditColumnDoubleDelegate::isNumberCell(const QModelIndex &index) const
{
    return index.column() == m_dcol;
}
