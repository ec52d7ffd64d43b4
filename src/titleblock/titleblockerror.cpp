/*
 * Hands the message to QuilletError and keeps the kind beside it.
 */
#include "titleblock/titleblockerror.h"

TitleBlockError::TitleBlockError(Kind kind, const QString &message)
    : QuilletError(message), m_kind(kind)
{
}
