/*
 * Reads one paper-size item and returns it only when numtext::isNumber accepts it.
 */
#include "model/paperitem.h"

#include "base/numtext.h"

std::optional<double> paperItemNumber(const RecordType &papersize, int position)
{
    const QVariant value = papersize.valueAt(position);
    if (!numtext::isNumber(value))
        return std::nullopt;
    return value.toDouble();
}
