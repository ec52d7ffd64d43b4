#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// Named keyword arguments of the record factory besides the two names, in the
// order the caller gave them (their order shows in the "Invalid keyword" message).
struct RecordTypeKeywords
{
    QList<QPair<QString, QVariant>> values;
};

// One shared record: a type name, an ordered list of declared field names and the
// values assigned so far. A field holds no value until first assigned; reading it
// throws MissingFieldError naming the field. Any name may be written; undeclared
// names become extra members that have no position. Values are QVariants so that a
// whole number stays whole (qlonglong/int) and a real stays real (double).
class RecordType
{
public:
    // fieldNames is split at commas and whitespace. Throws InvalidValueError with the
    // factory's messages.
    RecordType(const QString &typeName, const QString &fieldNames,
               const RecordTypeKeywords &keywords = {});
    // A list is taken item by item, without splitting.
    RecordType(const QString &typeName, const QStringList &fieldNames,
               const RecordTypeKeywords &keywords = {});

    const QString &typeName() const { return m_typeName; }
    const QStringList &fieldNames() const { return m_fieldNames; }
    int numfields() const { return m_fieldNames.size(); }
    int size() const { return numfields(); }
    explicit operator bool() const { return numfields() > 0; }

    bool has(const QString &name) const;
    QVariant value(const QString &name) const;                 // throws MissingFieldError
    void setValue(const QString &name, const QVariant &value); // never fails

    // Typed reads of a field (throw MissingFieldError when unassigned).
    double real(const QString &name) const;     // int or double as double
    qint64 integer(const QString &name) const;  // int, or a whole double, as int
    QString text(const QString &name) const;    // QString or bytes as stored

    // Position p counts from 0; negative from the end. Throws OutOfRangeError.
    QVariant valueAt(int position) const;
    void setValueAt(int position, const QVariant &value);

    // Iteration: the declared values in order; throws at the first unassigned field.
    // visit() hands out the values before that field first.
    template <typename F> void visit(F &&f) const
    {
        for (const QString &name : m_fieldNames)
            f(value(name));
    }
    QVariantList values() const;
    QList<QPair<QString, QVariant>> items() const;
    QVariantMap todict() const;

    bool operator==(const RecordType &other) const;
    bool operator!=(const RecordType &other) const { return !(*this == other); }

    QVariantList saveState() const;
    // Throws InvalidValueError when the list's length differs from numfields().
    void restoreState(const QVariantList &state);

    // A readable text of the record, for diagnostics.
    QString toString() const;

private:
    void init(const QStringList &names, const RecordTypeKeywords &keywords);
    QString m_typeName;
    QStringList m_fieldNames;
    QHash<QString, QVariant> m_values;
};
