#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

// Python literal texts of names and values, for the messages that show them the way
// the records' users expect to read them.
namespace pyliteral {

// The code points of a text; a lone surrogate stays a code point of its own (toUcs4
// would replace it), as Python keeps it.
QList<char32_t> codePoints(QStringView text);

// Python's str.isprintable() for one code point.
bool isPrintable(char32_t codePoint);

// repr() of a text: single quotes, double quotes when the text holds a single quote
// and no double quote; backslash, the quote, control and non-printable characters
// escaped as Python escapes them.
QString quote(QStringView text);

// repr() of a byte string: b'...' with Python's quotes and escapes.
QString bytesLiteral(const QByteArray &bytes);

// repr() of a value: None, True/False, whole numbers as digits, reals as float repr,
// texts quoted, byte arrays as b'...', lists as [...], maps as {...}.
QString literal(const QVariant &value);

} // namespace pyliteral
