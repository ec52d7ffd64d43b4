/*
 * Reads script texts as numbers and throws for a text that does not parse. A field the layout has
 * already computed passes through number() unchanged; one still held as text goes through
 * decimal(), so a leftover "%" or "?" ends in its error.
 */
#include "titleblock/scriptvalue.h"

#include "base/numtext.h"
#include "titleblock/titleblockerror.h"

#include <limits>

namespace scriptvalue {

double decimal(const QString &text)
{
    double value = 0.0;
    if (!numtext::tryParseFloat(text, &value))
        throw TitleBlockError(TitleBlockError::Kind::NumberConversion,
                              QStringLiteral("Title-block script: \"%1\" is not a number").arg(text));
    return value;
}

int whole(const QString &text)
{
    std::int64_t value = 0;
    // The parse fills 64 bits, so the range is tested before the cast: 3000000000 throws instead
    // of wrapping.
    if (!numtext::tryParseInt(text, &value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        throw TitleBlockError(TitleBlockError::Kind::NumberConversion,
                              QStringLiteral("Title-block script: \"%1\" is not a whole number").arg(text));
    return static_cast<int>(value);
}

double number(const ScriptValue &value)
{
    if (const double *d = std::get_if<double>(&value))
        return *d;
    return decimal(std::get<QString>(value));
}

} // namespace scriptvalue
