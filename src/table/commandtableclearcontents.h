#pragma once

#include "table/tablecellcommand.h"

// Blanks every cell of the selection range, locked cells included; the clipboard stays.
class CommandTableClearContents : public TableCellCommand
{
public:
    using TableCellCommand::TableCellCommand;
    void redo() override;
    void undo() override { restoreMatrix(); }
};
