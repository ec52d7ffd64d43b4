#pragma once

#include "settings/settopelevgridwidget.h"

#include <QList>

#include <functional>

class QUndoStack;

// The decisions that the hand-over of a step made on top grids read from a file (a
// read value becoming the automatic one or the user's own), kept by the step's place on
// the undo stack. Undoing the step makes those values undecided again, so every later
// step decides them as if the undone step had never been made; a redo decides afresh.
// A top grid the user chose afterwards in the settings dialog is no decision of any
// step: it stands through their undo and redo.
class TopGridDecisions
{
public:
    TopGridDecisions(const QUndoStack &stack, SetTopElevGridWidget &grid);

    // The stack's index changed to index: runs the hand-over of the step's changes, and
    // notes or takes back the decisions the step caused.
    void follow(int index, const std::function<void()> &handOver);
    // The user chose the top grids of the sections these rows hold: no undo or redo of a
    // step done before takes them back. A section that left the row since a step keeps
    // what that step decided of it.
    void keepUserChoices(const QList<int> &rows);

private:
    using TopGrid = SetTopElevGridWidget::TopGrid;
    struct Decision
    {
        int row = 0;
        TopGrid before;
        TopGrid after;
    };
    // What the hand-over of one step decided.
    using Step = QList<Decision>;

    // The rows whose value is read and still undecided, with their state.
    QList<Decision> undecidedRows() const;
    // Those of the rows that the hand-over decided.
    QList<Decision> decided(QList<Decision> rows) const;
    void takeBack(const Step &step);

    const QUndoStack &m_stack;
    SetTopElevGridWidget &m_grid;
    // One entry for each step done, by its place on the stack. An undone step's entry
    // is dropped: its redo, like a new step in its place, decides afresh.
    QList<Step> m_steps;
};
