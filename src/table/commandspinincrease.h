#pragma once

#include "table/commandspinstep.h"

// The half of an add or remove step that raises the section count field by numsec.
class CommandSpinIncrease : public CommandSpinStep
{
public:
    CommandSpinIncrease(QLineEdit *lineWidget, int numsec) : CommandSpinStep(lineWidget, +numsec) {}
};
