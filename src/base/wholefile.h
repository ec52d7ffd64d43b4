#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <new>
#include <utility>

class QSaveFile;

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

// The same for output made piece by piece, so that a large file never has to sit in
// memory whole: the pieces go to a save file, and only commit() puts it in place of
// the target. A writer dropped without a commit (an exception on the way) leaves the
// target as it was. Opening, writing and committing throw FileError as writeWholeFile.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    void write(const char *data, qsizetype size);
    void commit();

private:
    static constexpr qint64 WritebackBytes = 1024 * 1024;
    std::unique_ptr<QSaveFile> m_file;
    qint64 m_written = 0;
    qint64 m_started = 0;
};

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
