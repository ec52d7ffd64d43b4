/*
 * Parses INI text into ordered sections and keys, answers lookups and writes the text back.
 * Reading runs in two passes: the first collects and checks everything in local structures, the
 * second hands it to addSection() and set(), so a refused line leaves the held data as it was.
 * Sections and keys each live in a list that keeps their order, beside a hash from name to list
 * position. Entries are only appended or changed in place, which keeps those positions right.
 * Section names are compared exactly, keys in lower case.
 */
#include "files/inifile.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "base/pyspace.h"

#include <QSet>

namespace {

// Counts characters, not columns: a tab weighs the same as one space.
qsizetype indentOf(const QString &line)
{
    qsizetype i = 0;
    while (i < line.size() && isPySpace(line[i]))
        ++i;
    return i;
}

// Splits at "\r\n", "\n" and "\r" alike.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
            lines.append(text.mid(start, i - start));
            // The pair is consumed as one break; otherwise an extra empty line would appear and be
            // added to an open value.
            if (text[i] == QLatin1Char('\r') && i + 1 < text.size()
                && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // A final line break opens no further line: "a\n" gives one line, "a\nb" two.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// The start of a text for a message: a damaged file can hold a line of any length.
QString quoteStart(const QString &text)
{
    constexpr qsizetype maxQuoted = 80;
    qsizetype end = 0;
    // Steps over a surrogate pair as one character, so the cut never splits it.
    for (qsizetype count = 0; end < text.size() && count < maxQuoted; ++count)
        end += (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()) ? 2 : 1;
    return end < text.size() ? text.left(end) + QStringLiteral("...") : text;
}

[[noreturn]] void fail(const QString &what, int lineNo, const QString &line)
{
    throw InvalidValueError(QStringLiteral("Settings file, line %1: %2: %3")
                                .arg(numtext::repr(lineNo), what, quoteStart(line)));
}

} // namespace

// The pointer leads into m_sections, and appending a section may move the list: do not keep it
// across addSection().
IniFile::Section *IniFile::find(const QString &section)
{
    const auto it = m_sectionIndex.constFind(section);
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

const IniFile::Section *IniFile::find(const QString &section) const
{
    const auto it = m_sectionIndex.constFind(section);
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[it.value()];
}

void IniFile::read(const QString &input)
{
    QString text = input;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // Holds one section of this text. A value stays a list of lines until its end is known, and
    // the key set catches duplicates within this text only; a key held from an earlier read() is
    // replaced by set().
    struct Parsed
    {
        QString name;
        QList<QPair<QString, QStringList>> entries;
        QSet<QString> keys;
    };
    QList<Parsed> parsed;
    QSet<QString> sectionNames;
    // Points into parsed, whose growth may move the elements, so it is set anew after each append.
    Parsed *current = nullptr;
    qsizetype currentKey = -1;
    qsizetype indentLevel = 0;

    const QStringList lines = splitLines(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        const QString value = pyStrip(line);
        const int lineNo = n + 1;
        // Tested before the continuation rule, so an indented "#" line inside a value is dropped
        // without ending that value.
        if (value.startsWith(QLatin1Char('#')) || value.startsWith(QLatin1Char(';')))
            continue;
        if (value.isEmpty()) {
            // An empty line inside a value is kept until the value ends.
            if (current && currentKey >= 0)
                current->entries[currentKey].second.append(QString());
            continue;
        }
        const qsizetype indent = indentOf(line);
        // Compared with the key line, not the line before: under a key at indent 0, lines at 4 and
        // then 2 both continue it. Even "[x]" or "a=b" is value text here.
        if (current && currentKey >= 0 && indent > indentLevel) {
            current->entries[currentKey].second.append(value);
            continue;
        }
        indentLevel = indent;
        // The last bracket closes the name, so "[a]b]" names the section "a]b". An empty "[]" is
        // not taken as a header.
        const qsizetype close = value.lastIndexOf(QLatin1Char(']'));
        if (value.startsWith(QLatin1Char('[')) && close > 1) {
            const QString name = value.mid(1, close - 1);
            if (sectionNames.contains(name))
                fail(QStringLiteral("section \"%1\" appears twice").arg(quoteStart(name)), lineNo, line);
            sectionNames.insert(name);
            parsed.append({name, {}, {}});
            current = &parsed.last();
            // With no key open, an indented line right after the header is read as a key line.
            currentKey = -1;
            continue;
        }
        if (!current)
            fail(QStringLiteral("a key before the first section"), lineNo, line);

        // The earliest of either sign splits: "a:b=c" gives key "a" with value "b=c".
        qsizetype sign = -1;
        for (qsizetype i = 0; i < value.size(); ++i)
            if (value[i] == QLatin1Char('=') || value[i] == QLatin1Char(':')) {
                sign = i;
                break;
            }
        const QString key = pyRstrip(value.left(sign)).toLower();
        if (sign < 0 || key.isEmpty())
            fail(QStringLiteral("not a key line"), lineNo, line);
        if (current->keys.contains(key))
            fail(QStringLiteral("key \"%1\" appears twice").arg(quoteStart(key)), lineNo, line);
        current->keys.insert(key);
        current->entries.append({key, {pyStrip(value.mid(sign + 1))}});
        currentKey = current->entries.size() - 1;
    }

    // Trailing empty lines collected in the first pass go here: the parts "a", "", "b", "" become
    // "a\n\nb". Adding the section first keeps set() from throwing.
    for (const Parsed &p : parsed) {
        addSection(p.name);
        for (const auto &[key, parts] : p.entries)
            set(p.name, key, pyRstrip(parts.join(QLatin1Char('\n'))));
    }
}

bool IniFile::hasSection(const QString &section) const
{
    return find(section) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names.append(s.name);
    return names;
}

void IniFile::addSection(const QString &section)
{
    if (find(section))
        return;
    // The size before the append is the new section's position, so this line must come first.
    m_sectionIndex.insert(section, m_sections.size());
    m_sections.append({section, {}, {}});
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    const Section *s = find(section);
    if (!s)
        return false;
    return s->keyIndex.contains(key.toLower());
}

QString IniFile::get(const QString &section, const QString &key) const
{
    const Section *s = find(section);
    if (!s)
        throw MissingFieldError(section);
    const QString lower = key.toLower();
    const auto it = s->keyIndex.constFind(lower);
    if (it == s->keyIndex.constEnd())
        throw MissingFieldError(lower);
    return s->entries[it.value()].second;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = find(section))
        for (const auto &entry : s->entries)
            names.append(entry.first);
    return names;
}

void IniFile::set(const QString &section, const QString &key, const QString &value)
{
    Section *s = find(section);
    if (!s)
        throw MissingFieldError(section);
    const QString lower = key.toLower();
    const auto it = s->keyIndex.constFind(lower);
    if (it != s->keyIndex.constEnd()) {
        s->entries[it.value()].second = value;
        return;
    }
    s->keyIndex.insert(lower, s->entries.size());
    s->entries.append({lower, value});
}

QString IniFile::write(const QString &lineEnd) const
{
    QString out;
    for (const Section &s : m_sections) {
        out += QLatin1Char('[') + s.name + QLatin1Char(']') + lineEnd;
        for (const auto &[key, value] : s.entries) {
            // Reading ends a line at a carriage return too, so a CR left raw would start
            // a line of no readable shape: every line break becomes a continuation line.
            QString shown = value;
            // Pairs are reduced first, or "\r\n" would become two breaks. The line end goes in
            // last because it may itself hold a carriage return.
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // The tab puts the line deeper than its unindented key, which is what read() needs to
            // continue the value.
            shown.replace(QLatin1Char('\n'), lineEnd + QLatin1Char('\t'));
            out += key + QStringLiteral(" = ") + shown + lineEnd;
        }
        // On reading, this empty line joins the last key's value and is stripped again there.
        out += lineEnd;
    }
    return out;
}
