/*
 * Lowers the number in a line edit by numsec as an undoable step: the constructor fixes both
 * numbers once, and redo and undo each write one of them back.
 */
#include "table/commandspindecrease.h"

#include "base/numtext.h"

#include <QLineEdit>

CommandSpinDecrease::CommandSpinDecrease(QLineEdit *lineWidget, int numsec)
    : m_lineWidget(lineWidget)
{
    std::int64_t shown = 0;
    if (lineWidget && numtext::tryParseInt(lineWidget->text(), &shown))
        m_oldnumsecs = int(shown);
    m_newnumsecs = m_oldnumsecs - numsec;
}

void CommandSpinDecrease::redo()
{
    if (m_lineWidget)
        m_lineWidget->setText(numtext::repr(m_newnumsecs));
}

void CommandSpinDecrease::undo()
{
    if (m_lineWidget)
        m_lineWidget->setText(numtext::repr(m_oldnumsecs));
}
