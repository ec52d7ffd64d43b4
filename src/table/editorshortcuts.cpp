/*
 * Sorts a key press by its modifiers and key code into editor or window, and refuses the shortcut
 * override for the window's keys.
 */
#include "table/editorshortcuts.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace editorshortcuts {

namespace {

bool isCursorOrErasingKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

bool keptByEditor(const QKeyEvent &key)
{
    // Shift is not in the mask, so a shifted letter still counts as typing.
    if (!(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    if (isCursorOrErasingKey(key.key()))
        return true;
    for (const QKeySequence::StandardKey editing : {QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo,
                                                     QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste}) {
        if (key.matches(editing))
            return true;
    }
    return false;
}

bool leaveToWindow(QEvent *event)
{
    // The type is tested first because the cast holds only for a key event, which a
    // ShortcutOverride is.
    if (event->type() != QEvent::ShortcutOverride || keptByEditor(*static_cast<QKeyEvent *>(event)))
        return false;
    event->ignore();
    return true;
}

} // namespace editorshortcuts
