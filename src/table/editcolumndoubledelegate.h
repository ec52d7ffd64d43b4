#pragma once

#include "table/numbercelldelegate.h"

// Item delegate for a table with one numeric column: the cells of column `col` get the
// numeric editor, every other cell the standard one.
class EditColumnDoubleDelegate : public NumberCellDelegate
{
    Q_OBJECT
public:
    EditColumnDoubleDelegate(int col, double dmin, double dmax, int decimal, QObject *parent = nullptr);

    int dcol() const { return m_dcol; }

protected:
    bool isNumberCell(const QModelIndex &index) const override;

private:
    const int m_dcol;
};
