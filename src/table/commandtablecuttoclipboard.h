#pragma once

#include "table/tablecellcommand.h"

// Puts the texts of the selection range on the clipboard, tab-separated, and blanks its
// input cells; locked cells keep their texts.
class CommandTableCutToClipboard : public TableCellCommand
{
public:
    using TableCellCommand::TableCellCommand;
    void redo() override;
    void undo() override { restoreMatrix(); }
};
