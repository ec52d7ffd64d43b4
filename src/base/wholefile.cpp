#include "base/wholefile.h"

#include "base/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

bool isPermissionErrno(int code)
{
    return code == EACCES || code == EPERM;
}

[[noreturn]] void fail(const QSaveFile &file, int errnoCode)
{
    const bool permission = file.error() == QFileDevice::PermissionsError || isPermissionErrno(errnoCode);
    const QString description =
        errnoCode != 0 ? QString::fromLocal8Bit(std::strerror(errnoCode)) : file.errorString();
    throw FileError(description, permission);
}

} // namespace

QByteArray readWholeFile(const QString &path)
{
    if (QFileInfo(path).isDir())
        throw FileError(QStringLiteral("Cannot read \"%1\": it is a folder.").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open \"%1\": %2").arg(path, file.errorString()),
                        file.error() == QFileDevice::PermissionsError);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()),
                        file.error() == QFileDevice::PermissionsError);
    return bytes;
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    // QSaveFile reports an existing read-only file as a plain write error; the caller
    // must tell it apart as a refused access.
    if (target.exists() && !target.isDir() && !target.isWritable())
        throw FileError(QString::fromLocal8Bit(std::strerror(EACCES)), true);
    if (target.isDir())
        throw FileError(QString::fromLocal8Bit(std::strerror(EISDIR)));

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        fail(file, errno);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int code = errno;
        file.cancelWriting();
        fail(file, code);
    }
    errno = 0;
    if (!file.commit())
        fail(file, errno);
}
