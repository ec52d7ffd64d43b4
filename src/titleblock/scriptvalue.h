#pragma once

#include <QString>
#include <variant>

// A box field that holds the script's text until the layout computes a number
// ("%" and "?" are placeholders the layout replaces).
using ScriptValue = std::variant<QString, double>;

namespace scriptvalue {

// A decimal number of a script (blanks around allowed, sign, fraction, exponent).
// Throws TitleBlockError (NumberConversion) naming the text.
double decimal(const QString &text);

// A whole number of a script (blanks around allowed, no fraction, no exponent).
// Throws TitleBlockError (NumberConversion) naming the text.
int whole(const QString &text);

// The number a field holds, reading a text as a decimal number.
double number(const ScriptValue &value);

} // namespace scriptvalue
