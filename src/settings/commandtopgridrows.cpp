/*
 * Moves top grid elevations out of the table and back: Leave stores what it takes in m_cells, Join
 * hands those cells back, and undo runs the opposite step.
 */
#include "settings/commandtopgridrows.h"

CommandTopGridRows::CommandTopGridRows(SetTopElevGridWidget *grid, int first, int count, Step redoStep)
    : m_grid(grid), m_first(first), m_count(count), m_redoStep(redoStep)
{
}

void CommandTopGridRows::redo()
{
    run(m_redoStep);
}

void CommandTopGridRows::undo()
{
    run(m_redoStep == Step::Leave ? Step::Join : Step::Leave);
}

void CommandTopGridRows::run(Step step)
{
    if (!m_grid)
        return;
    if (step == Step::Leave)
        m_cells = m_grid->takeTopGrids(m_first, m_count);
    else
        m_grid->putTopGrids(m_first, m_count, m_cells);
}
