#include "base/wholefile.h"

#include "base/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isPermissionErrno(int code)
{
    return code == EACCES || code == EPERM;
}

QString systemReason(int errnoCode, const QFileDevice &file)
{
    return errnoCode != 0 ? QString::fromLocal8Bit(std::strerror(errnoCode)) : file.errorString();
}

[[noreturn]] void failWrite(QSaveFile &file, int errnoCode)
{
    const bool permission = file.error() == QFileDevice::PermissionsError || isPermissionErrno(errnoCode);
    const QString description = systemReason(errnoCode, file);
    if (file.isOpen())
        file.cancelWriting();
    throw FileError(description, permission);
}

[[noreturn]] void failRead(const QString &what, const QString &path, const QFile &file, int errnoCode)
{
    const bool permission = file.error() == QFileDevice::PermissionsError || isPermissionErrno(errnoCode);
    throw FileError(QStringLiteral("Cannot %1 \"%2\": %3").arg(what, path, systemReason(errnoCode, file)),
                    permission);
}

[[noreturn]] void throwTooLarge(const QString &path)
{
    throw FileError(QStringLiteral("Cannot read \"%1\": the file is larger than %2 MB, more than any "
                                   "file this program reads.")
                        .arg(path)
                        .arg(MaxReadFileSize / (1024 * 1024)));
}

} // namespace

QByteArray readWholeFile(const QString &path)
{
    if (QFileInfo(path).isDir())
        throw FileError(QStringLiteral("Cannot read \"%1\": it is a folder.").arg(path));
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        failRead(QStringLiteral("open"), path, file, errno);
    // The size is checked first and the reading stops past the limit too, for a file
    // that grows meanwhile or a device that reports no size.
    if (file.size() > MaxReadFileSize)
        throwTooLarge(path);
    return readWithinMemory(path, [&] {
        QByteArray bytes;
        bytes.reserve(file.size() + 1);
        char chunk[64 * 1024];
        for (;;) {
            errno = 0;
            const qint64 count = file.read(chunk, sizeof chunk);
            if (count < 0)
                failRead(QStringLiteral("read"), path, file, errno);
            if (count == 0)
                return bytes;
            if (bytes.size() + count > MaxReadFileSize)
                throwTooLarge(path);
            bytes.append(chunk, count);
        }
    });
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    WholeFileWriter file(path);
    file.write(bytes.constData(), bytes.size());
    file.commit();
}

WholeFileWriter::WholeFileWriter(const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir())
        throw FileError(QString::fromLocal8Bit(std::strerror(EISDIR)));
    // QSaveFile refuses an existing file it may not write with a reason of its own;
    // the system's answer tells a locked file from a read-only file system.
    const QByteArray nativePath = QFile::encodeName(path);
    if (target.exists() && ::access(nativePath.constData(), W_OK) != 0) {
        const int code = errno;
        throw FileError(QString::fromLocal8Bit(std::strerror(code)), isPermissionErrno(code));
    }

    m_file = std::make_unique<QSaveFile>(path);
    errno = 0;
    if (!m_file->open(QIODevice::WriteOnly))
        failWrite(*m_file, errno);
}

// Without a commit the save file removes what it wrote.
WholeFileWriter::~WholeFileWriter() = default;

void WholeFileWriter::write(const char *data, qsizetype size)
{
    errno = 0;
    if (m_file->write(data, size) != size || m_file->error() != QFileDevice::NoError)
        failWrite(*m_file, errno);
    m_written += size;
#ifdef __linux__
    // The commit waits until every byte is on the disk. Starting that early, a
    // megabyte at a time, lets the disk work while the rest is still being made.
    if (m_written - m_started >= WritebackBytes && m_file->flush()) {
        ::sync_file_range(int(m_file->handle()), m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = m_written;
    }
#endif
}

void WholeFileWriter::commit()
{
    errno = 0;
    // Small writes stay in the file's buffer: only the flush reaches the disk, and a
    // full disk shows there. commit() would rename the short file into place anyway.
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        failWrite(*m_file, errno);
    errno = 0;
    if (!m_file->commit())
        failWrite(*m_file, errno);
}

void throwOutOfMemory(const QString &path)
{
    throw FileError(QStringLiteral("Cannot read \"%1\": there is not enough memory for it.").arg(path));
}
