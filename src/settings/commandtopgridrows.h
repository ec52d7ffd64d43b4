#pragma once

#include "settings/settopelevgridwidget.h"

#include <QPointer>
#include <QUndoCommand>

// The top grid elevations of section blocks that leave or join the ground sheet, as
// part of the step that removes or adds the blocks. A section's own value leaves the
// table with it and comes back with it on undo or redo; a block that joins fresh takes
// no value left in its row by an earlier section.
class CommandTopGridRows : public QUndoCommand
{
public:
    enum class Step { Leave, Join };

    // count sections from section first; redoStep is what redo does to them.
    CommandTopGridRows(SetTopElevGridWidget *grid, int first, int count, Step redoStep);

    void redo() override;
    void undo() override;

private:
    void run(Step step);

    QPointer<SetTopElevGridWidget> m_grid;
    int m_first;
    int m_count;
    Step m_redoStep;
    // What the sections held when they last left; none before the first time.
    SetTopElevGridWidget::TopGridCells m_cells;
};
