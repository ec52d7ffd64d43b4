/*
 * Drives whole-file reads and writes through success and failure, comparing file bytes, folder
 * listings and the FileError raised. Failures that need a changed process limit, mount or user id
 * are set up inside exitCodeInChild, so the test process keeps its own state. The child reports
 * back only a ChildResult, and the parent then checks the files on disk. Writes go through
 * writeWholeFile or through a WholeFileWriter, whose data replaces the target only at commit.
 */
#include "base/errors.h"
#include "base/wholefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "childprocess.h"
#include "testfiles.h"
#include "unwritable.h"

using testfiles::readBytes;
using testfiles::writeBytes;
using testprocess::exitCodeInChild;

namespace {

// Expected messages are built from strerror at run time, so they follow the system's own wording
// and language.
QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Exit codes of the checks that run in a child process.
enum ChildResult { Raised = 0, NoError = 1, WrongError = 2, Unavailable = 77 };

// Sends the text in a single write and counts a short write as failure, because the kernel accepts
// an id map only as one write.
bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Makes `dir` read-only in a mount namespace of this (child) process alone.
bool mountReadOnly(const QString &dir)
{
    // Read before unshare: in a new user namespace without a map these calls would return the
    // overflow id instead.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // A privileged process gets a mount namespace directly. Otherwise a user namespace made in the
    // same call grants the capability that mounting needs.
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The kernel refuses an unprivileged write to gid_map until setgroups is denied, so this
        // must come first.
        writeProcFile("/proc/self/setgroups", "deny");
        // Maps one id to itself, for example "1000 1000 1", so the process keeps its own id and
        // still owns its files.
        if (!writeProcFile("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            return false;
    }
    const QByteArray path = QFile::encodeName(dir);
    // The order matters. Private propagation first keeps the later mounts from spreading to other
    // namespaces. Binding the folder onto itself then makes it a mount point, and only the remount
    // makes that read-only, since the first bind call ignores a read-only flag.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0
        && ::mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace

// Whole-file reads and writes: a refused or failed write leaves the old file byte for
// byte, and every failure is a FileError with the system's reason.
class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls this before each test function and each data row. The assignment deletes
        // the previous folder with its contents, so no files carry over.
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
    }

    void writeTargets_data();
    void writeTargets();
    void writesPiecesWhole();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void readOnlyFileSystemIsNamed();
    void readWithoutPermissionIsPermissionDenied();
    void readsWholeFile();
    void refusesFolderAndMissingFile();
    void refusesFileLargerThanAnyReal();
    void outOfMemoryBecomesFileError();

private:
    QString path(const char *name) const { return m_temp->filePath(QString::fromUtf8(name)); }
    std::unique_ptr<QTemporaryDir> m_temp;
};

void TestWholeFile::writeTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("lock");
    // Empty means the write must succeed. In the permission row the text only marks an expected
    // failure, since the message is not compared there.
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("permission");
    QTest::newRow("new file") << "new.txt" << false << QString() << false;
    QTest::newRow("replaces a file") << "old.txt" << false << QString() << false;
    QTest::newRow("missing folder") << "absent/new.txt" << false << systemText(ENOENT) << false;
    QTest::newRow("folder at the target") << "folder" << false << systemText(EISDIR) << false;
    QTest::newRow("read-only file") << "old.txt" << true << QString("refused") << true;
}

void TestWholeFile::writeTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, lock);
    QFETCH(QString, error);
    QFETCH(bool, permission);
    const QByteArray old = "the old content\n";
    const QByteArray fresh(20000, 'n');
    QVERIFY(writeBytes(path("old.txt"), old));
    QVERIFY(QDir(m_temp->path()).mkdir(QStringLiteral("folder")));
    const QString file = m_temp->filePath(target);
    // Optional because only the row with lock set takes the guard, and reset() can then end it
    // before the results are compared.
    std::optional<testfiles::UnwritableGuard> locked;
    if (lock) {
        locked.emplace(file);
        if (!locked->locked())
            QFAIL("cannot lock the file (no immutable attribute on this file system), so the refused write cannot be checked");
    }

    QString message;
    bool denied = false;
    try {
        writeWholeFile(file, fresh);
    } catch (const FileError &e) {
        message = e.message();
        denied = e.permissionDenied();
    }
    locked.reset();

    if (error.isEmpty()) {
        QCOMPARE(message, QString());
        QCOMPARE(readBytes(file), fresh);
    } else {
        QVERIFY2(!message.isEmpty(), "no FileError");
        if (!permission)
            QCOMPARE(message, error);
        QCOMPARE(denied, permission);
        // The old file is checked after every failed row, even when the target was another path.
        QCOMPARE(readBytes(path("old.txt")), old);
    }
    // Only the "new.txt" row may add an entry. The expected lists rely on entryList sorting by
    // name.
    const QStringList left = QDir(m_temp->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(left, target == "new.txt" ? (QStringList{"folder", "new.txt", "old.txt"})
                                       : (QStringList{"folder", "old.txt"}));
}

// Pieces of every size, past the points where the writer hands its data on to the
// disk; a writer dropped before its commit (an exception on the way) changes nothing.
void TestWholeFile::writesPiecesWhole()
{
    const QString file = path("sheet.dxf");
    const QByteArray old = "the old drawing\n";
    QVERIFY(writeBytes(file, old));
    QByteArray bytes;
    // Piece lengths jump about (1, 7920, 15839 and so on) and the letter changes with each piece,
    // so a lost or misplaced block shows in the comparison.
    for (int i = 0; bytes.size() < 5 * 1024 * 1024; ++i)
        bytes += QByteArray(1 + (i * 7919) % 70000, char('a' + i % 26));

    try {
        WholeFileWriter writer(file);
        writer.write(bytes.constData(), 3 * 1024 * 1024);
        throw std::runtime_error("stopped half way");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(readBytes(file), old);
    // Hidden is included so that a leftover with a dot name is seen too.
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.dxf"});

    WholeFileWriter writer(file);
    for (qsizetype at = 0, i = 0; at < bytes.size(); ++i) {
        // Sizes run 1, 104730, 209459, 14188 and so on, and the minimum cuts the last piece to
        // what remains.
        const qsizetype piece = std::min<qsizetype>(bytes.size() - at, 1 + (i * 104729) % 300000);
        writer.write(bytes.constData() + at, piece);
        at += piece;
    }
    // Every byte has been handed over, yet the target must keep its old content until commit.
    QCOMPARE(readBytes(file), old);
    writer.commit();
    QCOMPARE(readBytes(file), bytes);
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.dxf"});
}

void TestWholeFile::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pieces");
    QTest::newRow("10 B") << 10 << 1;
    QTest::newRow("16 KiB, the size of the write buffer") << 16 * 1024 << 1;
    QTest::newRow("16 KiB + 1") << 16 * 1024 + 1 << 1;
    // 48 pieces of 64 KiB against a limit of 1.5 MiB, which is reached after 24 of them.
    QTest::newRow("3 MiB in pieces, the disk full after a few") << 3 * 1024 * 1024 << 48;
    // Five pieces of 2 bytes against a limit of 5 bytes. The size must divide evenly by the count,
    // or the pieces would not add up to it.
    QTest::newRow("10 B in pieces, full only at the commit") << 10 << 5;
}

// A full disk, made by a file-size limit in a child process: the write fails however
// small it is, whole or in pieces, and the old file stays.
void TestWholeFile::failedWriteKeepsOldFile()
{
    QFETCH(int, size);
    QFETCH(int, pieces);
    const QString file = path("sheet.gxml");
    const QByteArray old(30000, 'o');
    QVERIFY(writeBytes(file, old));

    const int result = exitCodeInChild([&] {
        // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with
        // EFBIG, which the check below expects.
        std::signal(SIGXFSZ, SIG_IGN);
        // Half the size is always too little: 10 bytes get a limit of 5, and 16385 get 8192. The
        // old file was written by the parent before the limit existed.
        const rlimit limit{static_cast<rlim_t>(size / 2), static_cast<rlim_t>(size / 2)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return int(Unavailable);
        try {
            const QByteArray bytes(size, 'n');
            if (pieces == 1) {
                writeWholeFile(file, bytes);
            } else {
                WholeFileWriter writer(file);
                for (int i = 0; i < pieces; ++i)
                    writer.write(bytes.constData() + i * (size / pieces), size / pieces);
                writer.commit();
            }
        } catch (const FileError &e) {
            return e.message() == systemText(EFBIG) && !e.permissionDenied() ? int(Raised) : int(WrongError);
        }
        return int(NoError);
    });

    QCOMPARE(result, int(Raised));
    QCOMPARE(readBytes(file), old);
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.gxml"});
}

void TestWholeFile::readOnlyFileSystemIsNamed()
{
    const QString file = path("sheet.gxml");
    const QByteArray old = "old\n";
    QVERIFY(writeBytes(file, old));

    const int result = exitCodeInChild([&] {
        if (!mountReadOnly(m_temp->path()))
            return int(Unavailable);
        // Covers replacing a file and creating one. Raised is returned only after both were
        // refused with the right reason.
        for (const QString &target : {file, path("new.gxml")}) {
            try {
                writeWholeFile(target, "new");
                return int(NoError);
            } catch (const FileError &e) {
                if (e.message() != systemText(EROFS) || e.permissionDenied())
                    return int(WrongError);
            }
        }
        return int(Raised);
    });

    if (result == Unavailable)
        QFAIL("no private read-only mount could be made (no mount or user namespaces), so the read-only file system message cannot be checked");
    QCOMPARE(result, int(Raised));
    // The parent is outside the child's mount namespace, so it reads the folder as usual.
    QCOMPARE(readBytes(file), old);
}

// Root reads every file, so the check runs as an ordinary user in a child process.
void TestWholeFile::readWithoutPermissionIsPermissionDenied()
{
    const QString file = path("secret.txt");
    QVERIFY(writeBytes(file, "secret"));
    // Others may list and enter the folder, so the ordinary user gets as far as the file and is
    // stopped by the file's own mode.
    QVERIFY(QFile::setPermissions(m_temp->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
    // With no bits set even the owner is refused, so the check also works when the test is not run
    // as root and no user change happens.
    QVERIFY(QFile::setPermissions(file, {}));

    const int result = exitCodeInChild([&] {
        constexpr uid_t nobody = 65534;
        // The group must change first, because after giving up root the process may no longer
        // change it.
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            return int(Unavailable);
        try {
            readWholeFile(file);
        } catch (const FileError &e) {
            return e.permissionDenied() && e.message().endsWith(systemText(EACCES)) ? int(Raised)
                                                                                      : int(WrongError);
        }
        return int(NoError);
    });

    // Restored before the comparison, since a failing QCOMPARE returns from the function.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(result, int(Raised));
}

void TestWholeFile::readsWholeFile()
{
    QByteArray bytes;
    // As 7 is odd, the low byte runs through all 256 values, including zero, newline and carriage
    // return, so any text conversion would show.
    for (int i = 0; i < 100000; ++i)
        bytes += char(i * 7);
    QVERIFY(writeBytes(path("data.bin"), bytes));
    QCOMPARE(readWholeFile(path("data.bin")), bytes);
    QVERIFY(writeBytes(path("empty.bin"), {}));
    QCOMPARE(readWholeFile(path("empty.bin")), QByteArray());
}

void TestWholeFile::refusesFolderAndMissingFile()
{
    for (const QString &target : {m_temp->path(), path("absent.txt")}) {
        try {
            readWholeFile(target);
            QFAIL("no FileError");
        } catch (const FileError &e) {
            // The message must name the path, and neither case may count as a permission problem.
            QVERIFY(e.message().contains(target));
            QVERIFY(!e.permissionDenied());
        }
    }
}

// A sparse file: refused by its size, before a byte of it is read.
void TestWholeFile::refusesFileLargerThanAnyReal()
{
    QFile big(path("big.gxml"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Growing a file by resize writes no data, so the test needs hardly any disk space.
    QVERIFY(big.resize(MaxReadFileSize + 1));
    big.close();
    try {
        readWholeFile(big.fileName());
        QFAIL("no FileError");
    } catch (const FileError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("larger than 256 MB")), qPrintable(e.message()));
    }
    // The limit is inclusive: one byte more is refused, while exactly MaxReadFileSize is read in
    // full into memory.
    QVERIFY(big.resize(MaxReadFileSize));
    QCOMPARE(readWholeFile(big.fileName()).size(), MaxReadFileSize);
}

void TestWholeFile::outOfMemoryBecomesFileError()
{
    // The callable's result comes back unchanged. No file "f" was created, so the path need not
    // exist.
    QCOMPARE(readWithinMemory(path("f"), [] { return 7; }), 7);
    try {
        // The exception is thrown by hand, so no memory is really used up. The return type is
        // spelled out because a lambda that only throws would deduce void.
        readWithinMemory(path("huge.gxml"), []() -> int { throw std::bad_alloc(); });
        QFAIL("no FileError");
    } catch (const FileError &e) {
        QVERIFY(e.message().contains(QStringLiteral("huge.gxml")));
        QVERIFY(e.message().contains(QStringLiteral("not enough memory")));
    }
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
