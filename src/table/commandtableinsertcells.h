#pragma once

#include "table/tablecellcommand.h"

// Opens a gap of empty cells at the selection range: in every row of the range the
// texts from the left column up to and including the first blank move right by the
// number of selected columns. The texts are saved once, when the command is made,
// together with the cells that the moved texts cover behind that blank, so that undo
// brings back every cell the insert changed.
class CommandTableInsertCells : public TableCellCommand
{
public:
    CommandTableInsertCells(InputTableWidget *tableWidget, const QList<QTableWidgetSelectionRange> &selected,
                            const QString &desc);
    void redo() override;
    void undo() override;

    int numslcols() const { return m_numslcols; }
    // Whether every row's moved texts stay within the sheet's columns.
    bool fitsOnSheet() const { return m_fits; }

private:
    int m_numslcols = 0;
    // Per row, the texts of the n cells right of the saved stretch, as they were.
    QList<QStringList> m_covered;
    bool m_fits = true;
};
