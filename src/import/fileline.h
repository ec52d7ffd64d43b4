#pragma once

#include <QString>

// One line of a text file: its number, counted from 1, and its text without the line
// break. A reader keeps the line it failed on, so the user is told where to look.
struct FileLine
{
    qsizetype number = 0;
    QString text;
};
