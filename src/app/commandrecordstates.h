#pragma once

#include "model/recordtype.h"

#include <QList>
#include <QString>
#include <QUndoCommand>
#include <QVariant>

#include <functional>

// The fields a dialog's OK changed in the document's records, as an undo step: undo
// puts each of those fields back as it was, redo as the OK left it. Every other field
// keeps what it holds then, so a setting changed later in a dialog that makes no step
// survives the step's undo and redo. Each time the hand-back shows the records in the
// dialogs that keep them between uses. The records are the document's shared objects:
// they are written in place.
class CommandRecordStates : public QUndoCommand
{
public:
    struct FieldChange
    {
        RecordType *record = nullptr;
        QString field;
        // An invalid value stands for a field the record had no value for.
        QVariant before;
        QVariant after;
    };

    // The fields of record whose values differ between before and after (the type of a
    // value counts: 2 and 2.0 differ as the files write them).
    static QList<FieldChange> changes(RecordType *record, const RecordType &before, const RecordType &after);

    CommandRecordStates(QList<FieldChange> changes, std::function<void()> handBack, QUndoCommand *parent = nullptr);

    void redo() override { write(true); }
    void undo() override { write(false); }

private:
    void write(bool after);

    QList<FieldChange> m_changes;
    std::function<void()> m_handBack;
};
