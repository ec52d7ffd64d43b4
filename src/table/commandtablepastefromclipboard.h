#pragma once

#include "table/tablecellcommand.h"

// Pastes the clipboard's tab-separated text from the top-left cell of the selection
// range. The clipboard is read, and the user asked, once before the command is pushed;
// every redo writes that same block, so a redo after an undo gives back what was pasted.
class CommandTablePasteFromClipboard : public TableCellCommand
{
public:
    using TableCellCommand::TableCellCommand;
    // Reads the clipboard; warns when the data would run off the sheet and asks before
    // writing a block larger than the range or over cells that hold data. False when the
    // paste is refused or declined: then the command must not be pushed.
    bool confirm();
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
    // The block confirm read from the clipboard.
    QList<QStringList> m_lines;
};
