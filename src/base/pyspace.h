#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Python's two rules for blanks. Qt's QChar::isSpace is Unicode white space; Python's
// str methods add the information separators U+001C-U+001F, while float() and int()
// strip only the Unicode white space.

// str.isspace() for one character, as str.strip(), str.split() and str.isspace() use it.
bool isPySpace(char32_t codePoint);
inline bool isPySpace(QChar c) { return isPySpace(char32_t(c.unicode())); }

// The blanks float() and int() take around a number: Unicode white space (tab, line
// feed, vertical tab, form feed, carriage return and space among ASCII), but not
// U+001C-U+001F.
bool isPyNumberSpace(char32_t codePoint);

// str.strip() and str.rstrip() without arguments.
QString pyStrip(QStringView text);
QString pyRstrip(QStringView text);
