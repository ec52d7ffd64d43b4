#pragma once

// Shows the wait cursor for the lifetime of the object and restores the previous
// cursor on every way out of the scope, exceptions included. Guards nest: each one
// pushes and pops one override cursor.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
