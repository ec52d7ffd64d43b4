#pragma once

#include "base/errors.h"
#include "base/numtext.h"
#include "files/xmlelement.h"
#include "model/crosssection.h"

#include <QStringList>

// Texts that show what a reading gave, so two roads can be compared as texts and a
// difference shows where it is.
namespace xmltexts {

// The tree as a list of tokens.
inline void dump(const XmlElement &element, QStringList &out)
{
    if (element.isComment()) {
        out << QStringLiteral("!--") + element.text().value_or(QString());
        return;
    }
    out << QStringLiteral("<") + element.name();
    for (const auto &[name, value] : element.attributes())
        out << QStringLiteral("@") + name + QLatin1Char('=') + value;
    out << (element.text() ? QStringLiteral("text:") + *element.text() : QStringLiteral("no text"));
    for (qsizetype i = 0; i < element.childCount(); ++i)
        dump(element.child(i), out);
    out << QStringLiteral("/") + element.name();
}

// One line a section: name, paper position and every value of every point by repr, so
// -0.0 and every bit count.
inline QStringList sectionLines(const CrossSectionList &sections)
{
    QStringList out;
    for (const CrossSectionPtr &s : sections) {
        QStringList points;
        for (const SectionPoint &p : s->sectionPoints()) {
            QStringList values;
            for (const double v : p)
                values << numtext::repr(v);
            points << values.join(QLatin1Char(' '));
        }
        out << s->sectionName() + QLatin1Char('|') + numtext::repr(s->paperPos().at(0)) + QLatin1Char(' ')
                   + numtext::repr(s->paperPos().at(1)) + QLatin1Char(' ') + numtext::repr(s->paperPos().at(2))
                   + QLatin1Char('|') + points.join(QLatin1Char(';'));
    }
    return out;
}

// What read() returns, or the kind of error it threw with its message.
template <typename Read>
QString outcome(Read &&read)
{
    try {
        return read();
    } catch (const DamagedFileError &e) {
        return QStringLiteral("damaged: ") + e.message();
    } catch (const MissingFieldError &e) {
        return QStringLiteral("missing: ") + e.message();
    } catch (const InvalidValueError &e) {
        return QStringLiteral("value: ") + e.message();
    } catch (const QuilletError &e) {
        return QStringLiteral("other: ") + e.message();
    }
}

} // namespace xmltexts
