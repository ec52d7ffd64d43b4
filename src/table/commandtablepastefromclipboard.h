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
    // writing fields that are no numbers into number cells, a block larger than the range
    // or over cells that hold data. False when the paste is refused or declined: then the
    // command must not be pushed.
    bool confirm();
    void redo() override;
    void undo() override { restoreMatrix(); }

    int numdatarows() const { return m_numdatarows; }
    int numdatacols() const { return m_numdatacols; }

    // The clipboard text as lines of fields: trailing white space dropped, split at
    // line feeds and tabs.
    static QList<QStringList> splitClipboardText(const QString &text);

private:
    // Names the fields that are no numbers and would land in number cells (left empty
    // there) and asks whether to paste all the same; true when there are none.
    bool acceptNonNumbers() const;
    // Column 0 of a name row: it takes any text.
    static bool isNameCell(int row, int col);
    void pasteToCells(const QList<QStringList> &lines);

    int m_numdatarows = 0;
    int m_numdatacols = 0;
    // The block confirm read from the clipboard.
    QList<QStringList> m_lines;
};
