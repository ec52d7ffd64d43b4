#pragma once

#include "table/tablecellcommand.h"

// Removes the cells of the selection range and closes the gap: in every row the texts
// behind the selection, up to and including the first blank behind it, move left by the
// number of selected columns. Every redo saves the stretch it changes afresh.
class CommandTableDeleteCells : public TableCellCommand
{
public:
    using TableCellCommand::TableCellCommand;
    void redo() override;
    void undo() override;
};
