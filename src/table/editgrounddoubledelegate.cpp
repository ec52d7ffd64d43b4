/*
 * Tests the row kind against a range, which relies on PaperXRow to ElevationRow being numbered
 * consecutively.
 */
#include "table/editgrounddoubledelegate.h"

#include "table/tablecells.h"

bool EditGroundDoubleDelegate::isNumberCell(const QModelIndex &index) const
{
    const tablecells::RowKind kind = tablecells::rowKind(index.row());
    return kind >= tablecells::PaperXRow && kind <= tablecells::ElevationRow;
}
