#pragma once

// Part of the files library's own sources, not of its interface.
#ifndef QUILLET_FILES_INTERNAL
#error "files/recordvalues.h is private to the files library"
#endif

#include "model/recordtype.h"

#include <QVariant>
#include <optional>

// Small reads of record values shared by the writers: a field may hold no value, a
// whole number, a real or a text.
namespace recordvalues {

// The field's value, or an invalid QVariant when it holds none.
QVariant optionalValue(const RecordType &record, const QString &name);

// The value as a whole number when it is a number with no fraction.
std::optional<qint64> wholeNumber(const QVariant &value);

// True for any number other than zero.
bool isNonZero(const QVariant &value);

// The text of a real field: any number with a decimal point ("10.0" for 10), anything
// else as numtext::str shows it.
QString realText(const QVariant &value);

// The text of an integer field: a whole number without a decimal point ("3" for 3.0),
// anything else as numtext::str shows it.
QString integerText(const QVariant &value);

// "No value" as the records store it after a read that yields none.
inline QVariant none() { return QVariant(); }

} // namespace recordvalues
