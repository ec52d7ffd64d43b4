/*
 * Copies a field's text once, at construction, and writes it back as long as the field exists.
 */
#include "ui/storecommand.h"

#include <QLineEdit>

StoreCommand::StoreCommand(QLineEdit *field) : m_field(field), m_text(field ? field->text() : QString())
{
}

void StoreCommand::undo()
{
    if (m_field)
        m_field->setText(m_text);
}

void StoreCommand::redo()
{
    // QUndoStack::push() calls redo() at once, so this also runs when the command is pushed.
    if (m_field)
        m_field->setText(m_text);
}
