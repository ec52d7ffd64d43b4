/*
 * Reads and writes files in one call each and turns every failure seen here into a FileError with
 * the path in its text. Both functions refuse a folder first, then open, transfer and check. The
 * flag passed to FileError separates refused access from other failures.
 */
#include "filebytes.h"

#include "errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace filebytes {

QByteArray readAll(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        throw FileError(QStringLiteral("Cannot read \"%1\": it is a folder.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()),
                        file.error() == QFileDevice::PermissionsError);
    // readAll returns an empty array both for an empty file and for a failed read, so the error
    // state has to be checked afterwards.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()),
                        file.error() == QFileDevice::PermissionsError);
    return bytes;
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        throw FileError(QStringLiteral("Cannot write \"%1\": it is a folder.").arg(path));
    // QSaveFile reports a read-only target as a plain write error; tell it apart so
    // the caller can say that access was refused.
    if (target.exists() && !target.isWritable())
        throw FileError(QStringLiteral("Cannot write \"%1\": access denied.").arg(path), true);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo folder(target.absolutePath());
        // A temporary file is created beside the target, so a folder without write permission also
        // counts as refused access.
        const bool denied = file.error() == QFileDevice::PermissionsError
                            || (folder.isDir() && !folder.isWritable());
        throw FileError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()),
                        denied);
    }
    if (file.write(bytes) != bytes.size()) {
        // The reason is taken first because cancelWriting sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileError(QStringLiteral("Cannot write \"%1\": %2").arg(path, reason));
    }
    // Only commit puts the new bytes in the target's place; leaving earlier keeps the old file.
    if (!file.commit())
        throw FileError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()),
                        file.error() == QFileDevice::PermissionsError);
}

} // namespace filebytes
