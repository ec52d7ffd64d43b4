#pragma once

#include <QByteArray>
#include <QString>

// Whole-file input and output. A file is read in one piece and written whole or not
// at all: the bytes go to a QSaveFile that replaces the target only on success.
namespace filebytes {

// Throws FileError (permissionDenied when access was refused).
QByteArray readAll(const QString &path);

// Throws FileError (permissionDenied when access was refused); the old file, if any,
// is then left as it was.
void writeAll(const QString &path, const QByteArray &bytes);

} // namespace filebytes
