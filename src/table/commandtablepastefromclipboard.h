#pragma once

#include "table/tablecellcommand.h"

// Pastes the clipboard's tab-separated text from the top-left cell of the selection
// range. Warns when the data would run off the sheet and asks before writing a block
// larger than the range or over cells that hold data; each redo reads the clipboard
// and asks afresh.
class CommandTablePasteFromClipboard : public TableCellCommand
{
public:
    using TableCellCommand::TableCellCommand;
    void redo() override;
    void undo() override { restoreMatrix(); }

    int numdatarows() const { return m_numdatarows; }
    int numdatacols() const { return m_numdatacols; }

    // The clipboard text as lines of fields: trailing white space dropped, split at
    // line feeds and tabs.
    static QList<QStringList> splitClipboardText(const QString &text);

private:
    void pasteToCells(const QList<QStringList> &lines);

    int m_numdatarows = 0;
    int m_numdatacols = 0;
};
