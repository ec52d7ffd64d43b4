#include "app/topgriddecisions.h"

#include <QSet>
#include <QUndoStack>

#include <algorithm>

namespace {

using Origin = SetTopElevGridWidget::Origin;

// Whether the row still holds what the decision made of it, for the same section: an
// automatic value may have followed its maxima since; a value of the user's own typed
// over it, or another section in the row, is left alone.
bool stillDecided(const std::optional<SetTopElevGridWidget::TopGrid> &now, const SetTopElevGridWidget::TopGrid &after)
{
    if (!now || now->origin != after.origin || now->section != after.section)
        return false;
    return after.origin == Origin::Automatic || (now->text == after.text && now->value == after.value);
}

} // namespace

TopGridDecisions::TopGridDecisions(const QUndoStack &stack, SetTopElevGridWidget &grid)
    : m_stack(stack), m_grid(grid)
{
}

void TopGridDecisions::follow(int index, const std::function<void()> &handOver)
{
    if (m_stack.count() == 0) {
        // A cleared stack: the sheet was replaced, and its decisions stay with it.
        m_steps.clear();
        handOver();
        return;
    }
    const int done = int(m_steps.size());
    if (index < done) {
        for (int at = done - 1; at >= index; --at)
            takeBack(m_steps.at(at));
        m_steps.resize(index);
        handOver();
        return;
    }
    const QList<Decision> undecided = undecidedRows();
    handOver();
    if (index > done) {
        // One step done or redone; the steps between, should the index ever jump, are
        // held to have decided nothing.
        m_steps.resize(index - 1);
        m_steps.append(decided(undecided));
    }
}

void TopGridDecisions::keepUserChoices(const QList<int> &rows)
{
    // A choice is made for the section the row holds now: a decision about a section
    // that has left the row since stays with that section.
    QSet<quint64> chosen;
    for (const int row : rows) {
        if (const std::optional<TopGrid> grid = m_grid.topGridAt(row))
            chosen.insert(grid->section);
    }
    for (Step &step : m_steps) {
        step.erase(std::remove_if(step.begin(), step.end(),
                                  [&chosen](const Decision &decision) { return chosen.contains(decision.after.section); }),
                   step.end());
    }
}

QList<TopGridDecisions::Decision> TopGridDecisions::undecidedRows() const
{
    QList<Decision> rows;
    for (int row = 0; row < m_grid.rowCount(); ++row) {
        const std::optional<TopGrid> grid = m_grid.topGridAt(row);
        if (grid && grid->origin == Origin::Read)
            rows.append({row, *grid, *grid});
    }
    return rows;
}

QList<TopGridDecisions::Decision> TopGridDecisions::decided(QList<Decision> rows) const
{
    QList<Decision> made;
    for (Decision &decision : rows) {
        const std::optional<TopGrid> now = m_grid.topGridAt(decision.row);
        if (now && now->origin != Origin::Read) {
            decision.after = *now;
            made.append(decision);
        }
    }
    return made;
}

void TopGridDecisions::takeBack(const Step &step)
{
    for (const Decision &decision : step) {
        if (decision.row < m_grid.rowCount() && stillDecided(m_grid.topGridAt(decision.row), decision.after))
            m_grid.restoreTopGrid(decision.row, decision.before);
    }
}
