#pragma once

#include "table/commandspinstep.h"

// The half of an add or remove step that lowers the section count field by numsec.
class CommandSpinDecrease : public CommandSpinStep
{
public:
    CommandSpinDecrease(QLineEdit *lineWidget, int numsec) : CommandSpinStep(lineWidget, -numsec) {}
};
