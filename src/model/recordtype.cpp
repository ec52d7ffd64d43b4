/*
 * Implements a record whose field names are checked once, at construction, and whose values arrive
 * later by name. Both constructors end in init(), which stores the names as its last step, so a
 * refused declaration throws and leaves no object. Values sit in a hash without order; the order
 * comes from m_fieldNames alone, and position access, the list forms, comparison and state saving
 * walk that list through value() and setValue(). An unassigned field therefore makes these reads
 * throw, while toString() prints a placeholder for it.
 */
#include "model/recordtype.h"

#include "base/errors.h"
#include "base/numtext.h"
#include "base/pyliteral.h"
#include "base/pyspace.h"

#include <QSet>
#include <array>

namespace {

// The reserved words of the factory; "type", "match" and "case" are ordinary names.
constexpr std::array<const char *, 35> kReservedWords = {
    "False", "None",   "True",     "and",      "as",     "assert", "async",
    "await", "break",  "class",    "continue", "def",    "del",    "elif",
    "else",  "except", "finally",  "for",      "from",   "global", "if",
    "import", "in",    "is",       "lambda",   "nonlocal", "not",  "or",
    "pass",  "raise",  "return",   "try",      "while",  "with",   "yield"};

// The match is exact and minds case: "None" is refused, "none" passes.
bool isReservedWord(const QString &name)
{
    for (const char *word : kReservedWords) {
        if (name == QLatin1String(word))
            return true;
    }
    return false;
}

// Runs of separators yield no empty names, so "Size, Width, Height" gives three names. Text of
// separators alone gives an empty list, which init() refuses.
QStringList splitFieldNames(const QString &text)
{
    QStringList names;
    QString current;
    for (QChar c : text) {
        if (c == QLatin1Char(',') || isPySpace(c)) {
            if (!current.isEmpty())
                names << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        names << current;
    return names;
}

// Joins surrogate pairs so that a letter outside the 16-bit range is judged as one character. A
// lone surrogate is kept as it is and then fails the letter test in checkName().
QList<char32_t> codePoints(const QString &name)
{
    QList<char32_t> out;
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = name.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        out << c;
    }
    return out;
}

[[noreturn]] void refuse(const QString &message)
{
    throw InvalidValueError(message);
}

// The order of the tests decides which message is given. An empty name passes the character loop
// and the keyword test and is caught just before chars.first(), which needs at least one
// character. "a-b" fails on its characters, "1st" on its first digit, and "a1" passes.
void checkName(const QString &name)
{
    const QList<char32_t> chars = codePoints(name);
    for (char32_t c : chars) {
        if (!(QChar::isLetterOrNumber(c) || c == U'_'))
            refuse(QStringLiteral("Type names and field names can only contain alphanumeric "
                                  "characters and underscores: %1")
                       .arg(pyliteral::quote(name)));
    }
    if (isReservedWord(name))
        refuse(QStringLiteral("Type names and field names cannot be a keyword: %1")
                   .arg(pyliteral::quote(name)));
    if (chars.isEmpty())
        refuse(QStringLiteral("Type names and field names cannot be empty"));
    // A digit of any script, superscripts and the like included.
    if (QChar::digitValue(chars.first()) >= 0 || QChar::isDigit(chars.first()))
        refuse(QStringLiteral("Type names and field names cannot start with a number: %1")
                   .arg(pyliteral::quote(name)));
}

// Python's ==: numbers compare by value across whole and real kinds (NaN equals
// nothing), other values only with their own kind.
bool valuesEqual(const QVariant &a, const QVariant &b)
{
    // With a real on either side both are compared as doubles, so 2 equals 2.0.
    if (numtext::isNumber(a) && numtext::isNumber(b)) {
        if (numtext::isReal(a) || numtext::isReal(b))
            return a.toDouble() == b.toDouble();
        // A negative signed number would wrap when read as unsigned, -1 becoming
        // 18446744073709551615, so it ends the comparison first. The kind is tested too, because a
        // large unsigned value can itself look negative through toLongLong().
        if (a.typeId() == QMetaType::ULongLong || b.typeId() == QMetaType::ULongLong) {
            if (a.toLongLong() < 0 && a.typeId() != QMetaType::ULongLong)
                return false;
            if (b.toLongLong() < 0 && b.typeId() != QMetaType::ULongLong)
                return false;
            return a.toULongLong() == b.toULongLong();
        }
        return a.toLongLong() == b.toLongLong();
    }
    const bool aList = a.typeId() == QMetaType::QVariantList || a.typeId() == QMetaType::QStringList;
    const bool bList = b.typeId() == QMetaType::QVariantList || b.typeId() == QMetaType::QStringList;
    // Lists compare item by item under these same rules, nested lists included, so [1, 2.0] equals
    // [1.0, 2]. A string list can equal a variant list that holds the same strings.
    if (aList && bList) {
        const QVariantList la = a.toList();
        const QVariantList lb = b.toList();
        if (la.size() != lb.size())
            return false;
        for (qsizetype i = 0; i < la.size(); ++i) {
            if (!valuesEqual(la.at(i), lb.at(i)))
                return false;
        }
        return true;
    }
    // Text and bytes with the same letters differ here because their kinds differ. Two empty
    // variants share a kind and are equal.
    if (a.typeId() != b.typeId())
        return false;
    return a == b;
}

} // namespace

RecordType::RecordType(const QString &typeName, const QString &fieldNames,
                       const RecordTypeKeywords &keywords)
    : m_typeName(typeName)
{
    init(splitFieldNames(fieldNames), keywords);
}

// An item such as "X, Y" stays one name here and is refused for its comma and blank.
RecordType::RecordType(const QString &typeName, const QStringList &fieldNames,
                       const RecordTypeKeywords &keywords)
    : m_typeName(typeName)
{
    init(fieldNames, keywords);
}

// Checks run in a fixed order and the first failure gives the message: no fields, the type name,
// the characters of the field names, underscores and duplicates, then the keywords.
void RecordType::init(const QStringList &names, const RecordTypeKeywords &keywords)
{
    if (names.isEmpty())
        refuse(QStringLiteral("Records must have at least one field"));

    checkName(m_typeName);
    for (const QString &name : names)
        checkName(name);

    // The leading underscore is refused for fields only; a type name may start with one.
    QSet<QString> seen;
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('_')))
            refuse(QStringLiteral("Field names cannot start with an underscore: %1")
                       .arg(pyliteral::quote(name)));
        if (seen.contains(name))
            refuse(QStringLiteral("Encountered duplicate field name: %1")
                       .arg(pyliteral::quote(name)));
        seen.insert(name);
    }

    // The defaults are checked for their shape only; no field takes a value from them.
    QList<QPair<QString, QVariant>> leftover = keywords.values;
    QVariantMap fieldDefaults;
    bool hasDefault = false;
    // The index moves on only when nothing was removed, because removeAt() shifts the next entry
    // into the current place.
    for (qsizetype i = 0; i < leftover.size();) {
        if (leftover.at(i).first == QLatin1String("field_defaults")) {
            const QVariant &given = leftover.at(i).second;
            if (given.isValid() && !given.canConvert<QVariantMap>())
                refuse(QStringLiteral("field_defaults must be a map from field name to value"));
            fieldDefaults = given.toMap();
            leftover.removeAt(i);
        } else if (leftover.at(i).first == QLatin1String("default")) {
            hasDefault = true;
            leftover.removeAt(i);
        } else {
            ++i;
        }
    }
    // Defaults must belong to the last fields: for X, Y, Z with two defaults the keys have to be Y
    // and Z. The minimum keeps the start of mid() from going negative; with more defaults than
    // fields the two sets differ in size and are refused. A "default" entry, whatever its value,
    // turns this test off.
    if (!hasDefault && !fieldDefaults.isEmpty()) {
        const qsizetype k = std::min<qsizetype>(fieldDefaults.size(), names.size());
        const QStringList lastNames = names.mid(names.size() - k);
        const QSet<QString> lastSet(lastNames.cbegin(), lastNames.cend());
        const QStringList keys = fieldDefaults.keys();
        const QSet<QString> keySet(keys.cbegin(), keys.cend());
        if (lastSet != keySet)
            refuse(QStringLiteral("Missing default parameter values"));
    }
    if (!leftover.isEmpty()) {
        QStringList entries;
        for (const auto &[name, value] : leftover)
            entries << pyliteral::quote(name) + QStringLiteral(": ") + pyliteral::literal(value);
        refuse(QStringLiteral("Invalid keyword arguments: {%1}").arg(entries.join(QStringLiteral(", "))));
    }

    m_fieldNames = names;
}

// True for undeclared extra names too, and for a field that was assigned an empty variant.
bool RecordType::has(const QString &name) const
{
    return m_values.contains(name);
}

QVariant RecordType::value(const QString &name) const
{
    const auto it = m_values.constFind(name);
    if (it == m_values.cend())
        throw MissingFieldError(name);
    return it.value();
}

void RecordType::setValue(const QString &name, const QVariant &value)
{
    m_values.insert(name, value);
}

double RecordType::real(const QString &name) const
{
    const QVariant v = value(name);
    if (!numtext::isNumber(v))
        throw InvalidValueError(QStringLiteral("%1 holds no number: %2").arg(name, pyliteral::literal(v)));
    return v.toDouble();
}

qint64 RecordType::integer(const QString &name) const
{
    const QVariant v = value(name);
    if (numtext::isNumber(v) && !numtext::isReal(v))
        return v.toLongLong();
    if (numtext::isReal(v)) {
        // 3.0 gives 3, while 3.5 and NaN fall through to the error. The range is tested before the
        // cast, which C++ leaves undefined for values that do not fit. The upper bound is
        // exclusive because 2^63 exists as a double but not as a qint64.
        const double d = v.toDouble();
        // Only whole values inside the 64-bit range convert without loss.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0
            && d == static_cast<double>(static_cast<qint64>(d)))
            return static_cast<qint64>(d);
    }
    throw InvalidValueError(QStringLiteral("%1 holds no whole number: %2").arg(name, pyliteral::literal(v)));
}

// Bytes are read as Latin-1, one character for each byte, so no byte value is refused. Numbers are
// not turned into text; they throw.
QString RecordType::text(const QString &name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray());
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    throw InvalidValueError(QStringLiteral("%1 holds no text: %2").arg(name, pyliteral::literal(v)));
}

// With three fields the positions -3 to 2 are accepted, and -1 becomes 2, the last field. Extra
// members have no place in the list and cannot be reached this way.
QVariant RecordType::valueAt(int position) const
{
    const int n = numfields();
    if (position < -n || position >= n)
        throw OutOfRangeError(QStringLiteral("%1 has no position %2").arg(m_typeName, numtext::repr(position)));
    return value(m_fieldNames.at(position < 0 ? position + n : position));
}

void RecordType::setValueAt(int position, const QVariant &value)
{
    const int n = numfields();
    if (position < -n || position >= n)
        throw OutOfRangeError(QStringLiteral("%1 has no position %2").arg(m_typeName, numtext::repr(position)));
    setValue(m_fieldNames.at(position < 0 ? position + n : position), value);
}

// Leaves out members that were set under undeclared names.
QVariantList RecordType::values() const
{
    QVariantList out;
    out.reserve(m_fieldNames.size());
    for (const QString &name : m_fieldNames)
        out << value(name);
    return out;
}

QList<QPair<QString, QVariant>> RecordType::items() const
{
    QList<QPair<QString, QVariant>> out;
    out.reserve(m_fieldNames.size());
    for (const QString &name : m_fieldNames)
        out.append({name, value(name)});
    return out;
}

// QVariantMap sorts by key, so the declared order is lost here; items() keeps it.
QVariantMap RecordType::todict() const
{
    QVariantMap out;
    for (const QString &name : m_fieldNames)
        out.insert(name, value(name));
    return out;
}

// Compares the fields declared by this record; the type name and extra members do not count. An
// unassigned field in either record throws, unless an earlier difference has already ended the
// loop.
bool RecordType::operator==(const RecordType &other) const
{
    for (const QString &name : m_fieldNames) {
        if (!valuesEqual(value(name), other.value(name)))
            return false;
    }
    return true;
}

QVariantList RecordType::saveState() const
{
    return values();
}

// The length is tested before the first write, so a list of the wrong size leaves the record
// untouched. Extra members keep their values.
void RecordType::restoreState(const QVariantList &state)
{
    if (state.size() != m_fieldNames.size())
        throw InvalidValueError(QStringLiteral("%1 takes %2 values, not %3")
                                    .arg(m_typeName, numtext::repr(numfields()),
                                         numtext::repr(static_cast<std::int64_t>(state.size()))));
    for (qsizetype i = 0; i < state.size(); ++i)
        setValue(m_fieldNames.at(i), state.at(i));
}

// Looks into the hash directly instead of calling value(), so a half-filled record can be printed,
// as in "PaperSizeRec(Size=2, Width=<unassigned>, Height=570)".
QString RecordType::toString() const
{
    QStringList parts;
    for (const QString &name : m_fieldNames) {
        const auto it = m_values.constFind(name);
        parts << name + QLatin1Char('=')
                     + (it == m_values.cend() ? QStringLiteral("<unassigned>") : pyliteral::literal(it.value()));
    }
    return m_typeName + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
