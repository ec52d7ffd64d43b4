#include "app/commandrecordstates.h"

CommandRecordStates::CommandRecordStates(QList<State> states, std::function<void()> handBack,
                                         QUndoCommand *parent)
    : QUndoCommand(parent), m_states(std::move(states)), m_handBack(std::move(handBack))
{
}

void CommandRecordStates::write(bool after)
{
    for (const State &state : std::as_const(m_states)) {
        if (state.record)
            *state.record = after ? state.after : state.before;
    }
    if (m_handBack)
        m_handBack();
}
