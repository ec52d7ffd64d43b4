#pragma once

#include "table/tablecellcommand.h"
#include "table/tablecells.h"

// Pastes the clipboard's tab-separated text from the top-left cell of the selection
// range. The clipboard is read, and the user asked, once before the command is pushed;
// every redo writes that same block, so a redo after an undo gives back what was pasted.
class CommandTablePasteFromClipboard : public TableCellCommand
{
public:
    using TableCellCommand::TableCellCommand;
    // Reads the clipboard; warns when the data would run off the sheet, asks how to read
    // commas that could mean either thousands or a decimal point, and asks before writing
    // fields that are no numbers into number cells, a block larger than the range or
    // over cells that hold data. False when the paste is refused or declined: then the
    // command must not be pushed.
    bool confirm();
    // Whether redo would write a text other than the one its cell holds, an emptied
    // cell included; after confirm. A paste that changes nothing is no undo step.
    bool changesAnyCell() const;
    void redo() override;
    void undo() override { restoreMatrix(); }

    int numdatarows() const { return m_numdatarows; }
    int numdatacols() const { return m_numdatacols; }

    // The clipboard text as lines of fields: trailing white space dropped, split at
    // line feeds and tabs.
    static QList<QStringList> splitClipboardText(const QString &text);

private:
    // A pasted field and the cell it lands on.
    struct NumberField {
        QString text;
        int row = 0;
        int col = 0;
    };
    // The fields that land on cells of the sheet that take them, line by line.
    QList<NumberField> landingFields() const;
    // The non-blank fields that land in number cells, line by line.
    QList<NumberField> numberFields() const;
    // Decides m_meaning for the block; asks when its commas could mean either. False
    // when the user goes back.
    bool decideCommas(const QList<NumberField> &fields, const tablecells::BlockReading &reading);
    // Names the fields that are no numbers as m_meaning reads them and would land in
    // number cells (left empty there), and asks whether to paste all the same; true
    // when there are none.
    bool acceptNonNumbers(const QList<NumberField> &fields, const tablecells::BlockReading &reading) const;
    // Column 0 of a name row: it takes any text.
    static bool isNameCell(int row, int col);
    // The text the field leaves in the editable cell at (row, col).
    QString pastedText(const QString &field, int row, int col) const;
    void pasteToCells();

    int m_numdatarows = 0;
    int m_numdatacols = 0;
    // The block confirm read from the clipboard.
    QList<QStringList> m_lines;
    // How the commas of every number field of the block are read.
    tablecells::CommaMeaning m_meaning = tablecells::CommaMeaning::None;
};
