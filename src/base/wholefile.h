#pragma once

#include <QByteArray>
#include <QString>

#include <new>
#include <utility>

// The largest file a reader takes: far above any real project, settings or survey
// file, and small enough that the readers' working copies still fit in memory.
inline constexpr qint64 MaxReadFileSize = 256LL * 1024 * 1024;

// Reads a file in one piece. Throws FileError naming the path and the system's reason
// (permissionDenied when access was refused); a folder, and a file larger than
// MaxReadFileSize, are refused before anything is read.
QByteArray readWholeFile(const QString &path);

// Writes bytes to a file whole or not at all (a save file renamed into place), so a
// failure leaves an existing file byte for byte as it was. Throws FileError whose
// message is the operating system's description of the failure ("Permission denied",
// "No such file or directory", "No space left on device", "Read-only file system"),
// with permissionDenied() set when access was refused.
void writeWholeFile(const QString &path, const QByteArray &bytes);

// The FileError a reader raises when the memory runs out while it reads `path`.
[[noreturn]] void throwOutOfMemory(const QString &path);

// Runs a reader; a std::bad_alloc from it becomes a FileError about `path`, so running
// out of memory on a huge or hostile file reaches the user as a message.
template<typename Reader>
decltype(auto) readWithinMemory(const QString &path, Reader &&reader)
{
    try {
        return std::forward<Reader>(reader)();
    } catch (const std::bad_alloc &) {
        throwOutOfMemory(path);
    }
}
