/*
 * Hands the message to the base and stores the place and text.
 */
#include "table/sectionreaderror.h"

SectionReadError::SectionReadError(int section, int column, const QString &text, const QString &message)
    : InvalidValueError(message), m_section(section), m_column(column), m_text(text)
{
}
