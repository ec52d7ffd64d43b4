#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The settings file's INI text: named sections of lower-case keys with text values,
// kept in the order they were read or added. No interpolation ("%" is an ordinary
// character), no default section, comments and empty lines are not kept.
//
// Reading: "[name]" opens a section; "key = value" or "key : value" (blanks around the
// sign allowed, the first sign splits) gives a key; lines whose first non-blank
// character is "#" or ";" and empty lines are skipped; a line indented deeper than its
// key line continues the value (joined with line breaks); a byte-order mark at the
// start is skipped. A key before the first section, a line of any other shape, a
// section given twice and a key given twice in one section throw InvalidValueError.
class IniFile
{
public:
    // Merges the text into what the parser holds; on a failure nothing is merged.
    void read(const QString &text);

    bool isEmpty() const { return m_sections.isEmpty(); }
    bool hasSection(const QString &section) const;
    QStringList sections() const;
    // Adds an empty section after the others (nothing when it exists).
    void addSection(const QString &section);

    bool hasKey(const QString &section, const QString &key) const;
    // The key is compared in lower case. Throws MissingFieldError for a missing section
    // or key.
    QString get(const QString &section, const QString &key) const;
    QStringList keys(const QString &section) const;
    // The key is stored in lower case; an existing key keeps its place, a new one goes
    // last. Throws MissingFieldError when the section is missing.
    void set(const QString &section, const QString &key, const QString &value);

    // Every section and key in order: "[name]", "key = value" lines (a line break in a
    // value, "\n", "\r\n" or "\r", continues on a line that starts with a tab), then one
    // empty line.
    QString write(const QString &lineEnd = QStringLiteral("\n")) const;

private:
    // Hashed positions keep reading and setting linear in the number of keys, however
    // many sections and keys a file carries.
    struct Section
    {
        QString name;
        QList<QPair<QString, QString>> entries;
        QHash<QString, qsizetype> keyIndex;
    };
    Section *find(const QString &section);
    const Section *find(const QString &section) const;

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex;
};
