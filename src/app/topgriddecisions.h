#pragma once

#include "settings/settopelevgridwidget.h"

#include <QList>

#include <functional>

class QUndoCommand;
class QUndoStack;

// The decisions that the hand-over of a step made on top grids read from a file (a
// read value becoming the automatic one or the user's own), kept by the step's place on
// the undo stack. Undoing the step makes those values undecided again, so every later
// step decides them as if the undone step had never been made; a redo decides afresh.
class TopGridDecisions
{
public:
    TopGridDecisions(const QUndoStack &stack, SetTopElevGridWidget &grid);

    // The stack's index changed to index: runs the hand-over of the step's changes, and
    // notes or takes back the decisions the step caused.
    void follow(int index, const std::function<void()> &handOver);

private:
    using TopGrid = SetTopElevGridWidget::TopGrid;
    struct Decision
    {
        int row = 0;
        TopGrid before;
        TopGrid after;
    };
    struct Step
    {
        // Which command the decisions belong to: a new step pushed in the place of an
        // undone one replaces its entry.
        const QUndoCommand *command = nullptr;
        QList<Decision> decisions;
    };

    // The rows whose value is read and still undecided, with their state.
    QList<Decision> undecidedRows() const;
    // Those of the rows that the hand-over decided.
    QList<Decision> decided(QList<Decision> rows) const;
    void takeBack(const Step &step);

    const QUndoStack &m_stack;
    SetTopElevGridWidget &m_grid;
    int m_index = 0;
    QList<Step> m_steps;
};
