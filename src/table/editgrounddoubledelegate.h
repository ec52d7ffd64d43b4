#pragma once

#include "table/numbercelldelegate.h"

// Item delegate of the section tables: the paper X, paper Y, offset and elevation rows
// of every six-row section block get the numeric editor, the name and separator rows
// the standard one. The row decides; the column plays no part.
class EditGroundDoubleDelegate : public NumberCellDelegate
{
    Q_OBJECT
public:
    using NumberCellDelegate::NumberCellDelegate;

protected:
    bool isNumberCell(const QModelIndex &index) const override;
};
