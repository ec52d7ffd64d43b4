#pragma once

#include <QStringList>

// The built-in title-block script for a title-block choice: 0 to 3 give the four
// scripts in order, any other value the first. The shared script itself, not a copy.
const QStringList &findIndexOfTitleBlock(int idx);
