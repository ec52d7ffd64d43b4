/*
 * Turns record values of mixed type into whole numbers, a non-zero test and field text, asking
 * numtext::isNumber before converting, so that a value that is no number gets the fallback: no
 * value, false or its plain text.
 */
#include "files/recordvalues.h"

#include "base/numtext.h"

#include <cmath>

namespace recordvalues {

QVariant optionalValue(const RecordType &record, const QString &name)
{
    if (!record.has(name))
        return {};
    return record.value(name);
}

std::optional<qint64> wholeNumber(const QVariant &value)
{
    if (!numtext::isNumber(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        // Infinities and NaN are turned away, and the bound stays below the qint64 limit of about
        // 9.22e18, so the cast is defined: -3.0 gives -3, 2.5 gives no value.
        if (!std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > 9.0e18)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    return value.toLongLong();
}

bool isNonZero(const QVariant &value)
{
    if (!numtext::isNumber(value))
        return false;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return value.toDouble() != 0.0;
    return value.toLongLong() != 0;
}

QString realText(const QVariant &value)
{
    if (numtext::isNumber(value))
        return numtext::repr(value.toDouble());
    return numtext::str(value);
}

QString integerText(const QVariant &value)
{
    if (const std::optional<qint64> whole = wholeNumber(value))
        return numtext::repr(std::int64_t(*whole));
    return numtext::str(value);
}

} // namespace recordvalues
