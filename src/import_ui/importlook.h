#pragma once

#include <QFont>

// What the two import windows share: their font and their pane font.
namespace importlook {

// Noto Serif 9 on Linux, Tahoma 8 elsewhere.
QFont windowFont();
// Never bold; 11 points on macOS, 9 on Windows, the window's size elsewhere.
QFont paneFont();

} // namespace importlook
