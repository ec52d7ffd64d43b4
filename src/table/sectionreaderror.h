#pragma once

#include "base/errors.h"

// A section block that cannot be read from the table: a point text that is no number,
// a block the table does not have, or a cell without an item. Names the section (from
// 0), the column (from 0; -1 when no single cell is at fault) and the text.
class SectionReadError : public InvalidValueError
{
public:
    SectionReadError(int section, int column, const QString &text, const QString &message);

    int section() const noexcept { return m_section; }
    int column() const noexcept { return m_column; }
    const QString &text() const noexcept { return m_text; }

private:
    int m_section;
    int m_column;
    QString m_text;
};
