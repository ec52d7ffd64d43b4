/*
 * Keeps each message twice, as UTF-8 for what() and as QString.
 */
#include "base/errors.h"

QuilletError::QuilletError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

MissingFieldError::MissingFieldError(const QString &field)
    : QuilletError(field), m_field(field)
{
}
