#include "app/topgriddecisions.h"

#include <QUndoStack>

#include <algorithm>

namespace {

using Origin = SetTopElevGridWidget::Origin;

// Whether the row still holds what the decision made of it: an automatic value may have
// followed its maxima since; a value of the user's own typed over it is left alone.
bool stillDecided(const std::optional<SetTopElevGridWidget::TopGrid> &now, const SetTopElevGridWidget::TopGrid &after)
{
    if (!now || now->origin != after.origin)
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
        m_index = 0;
        handOver();
        return;
    }
    if (index < m_index) {
        for (int i = std::min(m_index, int(m_steps.size())) - 1; i >= index; --i)
            takeBack(m_steps.at(i));
        m_index = index;
        handOver();
        return;
    }
    const QList<Decision> undecided = undecidedRows();
    handOver();
    const QList<Decision> made = decided(undecided);
    if (index > 0 && index >= m_index) {
        const int at = index - 1;
        const QUndoCommand *command = m_stack.command(at);
        if (at < m_steps.size() && m_steps.at(at).command == command) {
            // A redo decides afresh; a step that grew by a merge keeps what it decided.
            if (index > m_index)
                m_steps[at].decisions = made;
            else
                m_steps[at].decisions += made;
        } else {
            // A new step: the undone ones above it are gone from the stack.
            m_steps.resize(at);
            m_steps.append({command, made});
        }
    }
    m_index = index;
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
    for (const Decision &decision : step.decisions) {
        if (decision.row < m_grid.rowCount() && stillDecided(m_grid.topGridAt(decision.row), decision.after))
            m_grid.restoreTopGrid(decision.row, decision.before);
    }
}
