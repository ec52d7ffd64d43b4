#pragma once

#include "base/numtext.h"
#include "model/recordtype.h"

#include <QString>

// The first declared field in which two records differ, whether assigned, value or
// kind (1 and 1.0 differ); an empty text when they hold the same. Unlike ==, a field
// that holds no value is compared rather than thrown over.
inline QString recordDifference(const RecordType &actual, const RecordType &expected)
{
    for (const QString &name : expected.fieldNames()) {
        const bool has = actual.has(name);
        if (has != expected.has(name))
            return name + (has ? QStringLiteral(" assigned") : QStringLiteral(" unassigned"));
        if (!has)
            continue;
        const QVariant a = actual.value(name);
        const QVariant e = expected.value(name);
        if (a != e || a.typeId() != e.typeId())
            return name + QStringLiteral(": ") + numtext::str(a) + QStringLiteral(" != ") + numtext::str(e);
    }
    return {};
}
