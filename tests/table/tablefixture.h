#pragma once

#include "table/inputtablewidget.h"

#include <QStringList>
#include <QTableWidgetSelectionRange>
#include <QUndoStack>

#include <memory>

// A section table on its own undo stack, as the main window holds one.
struct TableFixture
{
    explicit TableFixture(double ratio = 1.0) : table(std::make_unique<InputTableWidget>(&stack, ratio)) {}

    // Makes the one selected range top..bottom x left..right.
    void select(int top, int left, int bottom, int right)
    {
        table->clearSelection();
        table->setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }

    // Writes texts into consecutive cells of a row from column col.
    void fill(int row, int col, const QStringList &texts)
    {
        for (const QString &text : texts)
            table->item(row, col++)->setText(text);
    }

    QString text(int row, int col) const
    {
        const QTableWidgetItem *item = table->item(row, col);
        return item ? item->text() : QStringLiteral("<no item>");
    }

    // The texts of count cells of a row from column col.
    QStringList texts(int row, int col, int count) const
    {
        QStringList out;
        for (int c = col; c < col + count; ++c)
            out.append(text(row, c));
        return out;
    }

    QUndoStack stack;
    std::unique_ptr<InputTableWidget> table;
};
