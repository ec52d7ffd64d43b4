#pragma once

#include "model/recordtype.h"

#include <QList>
#include <QUndoCommand>

#include <functional>

// Records of the document as they stood before and after a dialog's OK, as an undo
// step: undo puts every record back as it was, redo as the OK left it; each time the
// hand-back shows the records in the dialogs that keep them between uses. The records
// are the document's shared objects: they are written in place.
class CommandRecordStates : public QUndoCommand
{
public:
    struct State
    {
        RecordType *record = nullptr;
        RecordType before;
        RecordType after;
    };

    CommandRecordStates(QList<State> states, std::function<void()> handBack, QUndoCommand *parent = nullptr);

    void redo() override { write(true); }
    void undo() override { write(false); }

private:
    void write(bool after);

    QList<State> m_states;
    std::function<void()> m_handBack;
};
