#pragma once

#include <QString>
#include <QVariant>

// Python literal texts of names and values, for the messages that show them the way
// the records' users expect to read them.
namespace pyliteral {

// repr() of a text: single quotes, double quotes when the text holds a single quote
// and no double quote; backslash, the quote, control and non-printable characters
// escaped as Python escapes them.
QString quote(const QString &text);

// repr() of a value: None, True/False, whole numbers as digits, reals as float repr,
// texts quoted, byte arrays as b'...', lists as [...], maps as {...}.
QString literal(const QVariant &value);

} // namespace pyliteral
