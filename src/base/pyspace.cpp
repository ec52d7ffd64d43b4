/*
 * Tells which code points count as blanks and trims text by the wider of the two rules, returning
 * a copy of what remains.
 */
#include "base/pyspace.h"

bool isPyNumberSpace(char32_t codePoint)
{
    return QChar::isSpace(codePoint);
}

bool isPySpace(char32_t codePoint)
{
    return (codePoint >= 0x1c && codePoint <= 0x1f) || isPyNumberSpace(codePoint);
}

QString pyStrip(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // The bound on end stops a text of blanks only, leaving it empty.
    while (begin < end && isPySpace(text.at(begin)))
        ++begin;
    while (end > begin && isPySpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin).toString();
}

QString pyRstrip(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && isPySpace(text.at(end - 1)))
        --end;
    return text.left(end).toString();
}
