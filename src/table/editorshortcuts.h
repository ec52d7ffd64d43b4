#pragma once

class QEvent;
class QKeyEvent;

// Which keys a cell editor keeps while it is open, and which go on to the window's
// shortcuts. A line edit claims some Ctrl keys for itself under the X11 key bindings
// (Ctrl+E moves to the end of the line, Ctrl+U deletes it), so a window shortcut on
// such a key never fires while a cell is being typed. The editor keeps only what
// editing a number or a name needs: select all, its own undo and redo, cut, copy,
// paste, the cursor keys, and Backspace and Delete; every other key held with Ctrl,
// Alt or Meta is the window's to take (and reaches the editor when the window has no
// shortcut on it).
namespace editorshortcuts {

// Whether the editor keeps this key: plain typing, or one of its editing keys.
bool keptByEditor(const QKeyEvent &key);

// What a delegate's event filter does first with an event for one of its editors: a
// shortcut override for a key the editor does not keep is refused, so that the window's
// shortcut fires. True when the event was handled so.
bool leaveToWindow(QEvent *event);

} // namespace editorshortcuts
