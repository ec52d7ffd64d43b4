#pragma once

#include "base/errors.h"

// A title-block script or compiler input that cannot be compiled. The compiler
// catches none of these; its callers show the message.
class TitleBlockError : public QuilletError
{
public:
    enum class Kind {
        MissingKey,       // a box or caption looked up under a key that is not there
        MissingInput,     // a compiler input (project information, options) not set
        NumberConversion, // a field that must be a number is none
        Index,            // a field or list item beyond its end, or below its start
        DivisionByZero,   // column or row parts that sum to zero
    };

    TitleBlockError(Kind kind, const QString &message);
    Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};
