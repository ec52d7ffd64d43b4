#include "app/commandrecordstates.h"

namespace {

QVariant fieldValue(const RecordType &record, const QString &field)
{
    return record.has(field) ? record.value(field) : QVariant();
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.metaType() == b.metaType() && a == b;
}

} // namespace

QList<CommandRecordStates::FieldChange> CommandRecordStates::changes(RecordType *record, const RecordType &before,
                                                                     const RecordType &after)
{
    QList<FieldChange> changed;
    for (const QString &field : after.fieldNames()) {
        const QVariant was = fieldValue(before, field);
        const QVariant is = fieldValue(after, field);
        if (!sameValue(was, is))
            changed.append({record, field, was, is});
    }
    return changed;
}

CommandRecordStates::CommandRecordStates(QList<FieldChange> changes, std::function<void()> handBack,
                                         QUndoCommand *parent)
    : QUndoCommand(parent), m_changes(std::move(changes)), m_handBack(std::move(handBack))
{
}

void CommandRecordStates::write(bool after)
{
    for (const FieldChange &change : std::as_const(m_changes)) {
        const QVariant &value = after ? change.after : change.before;
        // A field without a value before the step gets no value back: the records only
        // take values, so the one the step wrote stays, as reading a file would leave it.
        if (change.record && value.isValid())
            change.record->setValue(change.field, value);
    }
    if (m_handBack)
        m_handBack();
}
