#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

// Files and folders that refuse writing, root included: the permission bits stop an
// ordinary user, the immutable attribute stops root (tests run as root in CI).
namespace testfiles {

// Makes a file or folder refuse writing; false when this machine cannot (root on a
// file system without the immutable attribute).
inline bool makeUnwritable(const QString &path)
{
    QFile::setPermissions(path, QFileInfo(path).isDir() ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                         : QFileDevice::ReadOwner);
    if (!QFileInfo(path).isWritable())
        return true;
    return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

// Undoes makeUnwritable, so the test's folder can be removed.
inline void makeWritable(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    chattr.waitForFinished();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Keeps a path unwritable for its lifetime.
class UnwritableGuard
{
public:
    explicit UnwritableGuard(const QString &path) : m_path(path), m_locked(makeUnwritable(path)) {}
    ~UnwritableGuard() { makeWritable(m_path); }
    UnwritableGuard(const UnwritableGuard &) = delete;
    UnwritableGuard &operator=(const UnwritableGuard &) = delete;
    bool locked() const { return m_locked; }

private:
    QString m_path;
    bool m_locked;
};

} // namespace testfiles
