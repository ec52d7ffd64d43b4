#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>

class InputTableWidget;

// New texts for paper X and Y cells of a table (the layout's positions) as an undo
// step: redo writes them, undo puts back the texts the cells held before.
class CommandTablePaperPositions : public QUndoCommand
{
public:
    struct Cell
    {
        int row = 0;
        QString before;
        QString after;
    };

    CommandTablePaperPositions(InputTableWidget *table, const QList<Cell> &cells, QUndoCommand *parent = nullptr);

    void redo() override { write(true); }
    void undo() override { write(false); }

    const QList<Cell> &cells() const { return m_cells; }

private:
    void write(bool after);

    QPointer<InputTableWidget> m_table;
    QList<Cell> m_cells;
};
