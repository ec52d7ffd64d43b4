#pragma once

// Registers the program's pictures (":filenew-32.png" and the rest) with Qt's
// resource system. Call once before the first picture is loaded; later calls do
// nothing more.
void registerQuilletIcons();
