/*
 * Changes the number in a line edit by a signed delta; old and new counts are fixed at
 * construction, so repeated redo and undo write the same two numbers whatever the field shows by
 * then.
 */
#include "table/commandspinstep.h"

#include "base/numtext.h"

#include <QLineEdit>

CommandSpinStep::CommandSpinStep(QLineEdit *lineWidget, int delta)
    : QUndoCommand(delta < 0 ? QStringLiteral("Remove section") : QStringLiteral("Add section")),
      m_lineWidget(lineWidget)
{
    std::int64_t shown = 0;
    if (lineWidget && numtext::tryParseInt(lineWidget->text(), &shown))
        m_oldnumsecs = int(shown);
    m_newnumsecs = m_oldnumsecs + delta;
}

void CommandSpinStep::redo()
{
    if (m_lineWidget)
        m_lineWidget->setText(numtext::repr(m_newnumsecs));
}

void CommandSpinStep::undo()
{
    if (m_lineWidget)
        m_lineWidget->setText(numtext::repr(m_oldnumsecs));
}
