/*
 * Drives the XML saver and the settings saver into targets that must refuse, then reads the disk
 * back to see that nothing changed. A fresh temporary folder and default records are set up before
 * every test function and data row, and the saves go through the two small helpers saveXml and
 * saveIni. Refusals come from the target (missing folder, locked file) or from the records
 * themselves, and the error type tells which. One last test checks that an accepted save leaves no
 * old bytes behind.
 */
#include "base/errors.h"
#include "files/filereadwriteini.h"
#include "files/filereadwritexml.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "testfiles.h"
#include "unwritable.h"

using testfiles::readBytes;
using testfiles::writeBytes;

// Every save is whole or nothing: a refused write raises FileError and leaves what
// was on disk exactly as it was.
class TestSave : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder, so
        // no row sees files of an earlier one.
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        fillDefaultAppHeader(m_t.WriteAppHeaderRec);
        fillDefaultPaperSize(m_t.PaperSizeRec);
        fillDefaultProjectInformation(m_t.QuilletInformationRec);
        fillDefaultSectionOptions(m_t.QuilletSectionOptionsRec);
    }

    void refusedTargets_data();
    void refusedTargets();
    void readOnlyFileKeptIntact();
    void unwritableInputKeepsOldFile();
    void successfulSaveReplacesWholeFile();

private:
    void saveXml(const QString &path, const CrossSectionList &sections = {})
    {
        readWriteXMLFile(m_t).saveFile(path, m_t.WriteAppHeaderRec, {}, &m_t.QuilletInformationRec,
                                       &m_t.PaperSizeRec, &m_t.QuilletSectionOptionsRec, sections);
    }
    void saveIni(const QString &path)
    {
        readWriteIniFile(path, m_t).writeConfiguration(m_t.PaperSizeRec, m_t.QuilletInformationRec,
                                                       std::nullopt, m_t.QuilletSectionOptionsRec);
    }

    std::unique_ptr<QTemporaryDir> m_temp;
    RecordTable m_t;
};

void TestSave::refusedTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ini");
    // Three bad targets times two savers give six rows; the flag picks the saver in
    // refusedTargets.
    for (const bool ini : {false, true}) {
        const char *kind = ini ? "settings" : "xml";
        QTest::addRow("%s: missing folder", kind) << "absent/sheet" << ini;
        QTest::addRow("%s: parent is a file", kind) << "plain.txt/sheet" << ini;
        QTest::addRow("%s: folder at the target", kind) << "folder" << ini;
    }
}

void TestSave::refusedTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, ini);
    const QByteArray plain = "an ordinary file\n";
    QVERIFY(writeBytes(m_temp->filePath(QStringLiteral("plain.txt")), plain));
    QVERIFY(QDir(m_temp->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(writeBytes(m_temp->filePath(QStringLiteral("folder/inside")), "kept"));
    const QString path = m_temp->filePath(target);

    if (ini)
        QVERIFY_THROWS_EXCEPTION(FileError, saveIni(path));
    else
        QVERIFY_THROWS_EXCEPTION(FileError, saveXml(path));

    QCOMPARE(readBytes(m_temp->filePath(QStringLiteral("plain.txt"))), plain);
    QCOMPARE(readBytes(m_temp->filePath(QStringLiteral("folder/inside"))), QByteArray("kept"));
    // A refused save must not create the missing parent folder on its way either.
    QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("absent"))));
    // entryList sorts by name, so the expected order is fixed. A third entry here would be
    // something the refused save left beside its target.
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"folder", "plain.txt"}));
}

void TestSave::readOnlyFileKeptIntact()
{
    const QString path = m_temp->filePath(QStringLiteral("sheet.gxml"));
    const QByteArray old = "<root>old</root>\n";
    QVERIFY(writeBytes(path, old));
    testfiles::UnwritableGuard locked(path);
    // Without the lock both saves could succeed, so the test fails here with the reason instead of
    // blaming the saver.
    if (!locked.locked())
        QFAIL("cannot lock the file (no immutable attribute on this file system), so the refused save cannot be checked");
    // Caught by hand because the error's content is checked too, not just its type.
    try {
        saveXml(path);
        QFAIL("no error");
    } catch (const FileError &e) {
        QVERIFY(e.permissionDenied());
    }
    QVERIFY_THROWS_EXCEPTION(FileError, saveIni(path));
    QCOMPARE(readBytes(path), old);
}

void TestSave::unwritableInputKeepsOldFile()
{
    const QString path = m_temp->filePath(QStringLiteral("sheet.gxml"));
    const QByteArray old = "<root>old</root>\n";
    QVERIFY(writeBytes(path, old));
    // A section without a full paper position cannot be written: nothing is.
    const auto broken = std::make_shared<CrossSection>(0, QStringLiteral("S"), PaperPosition{1.0}, SectionPoints{});
    // The path is writable, so only the section can cause the refusal, hence InvalidValueError and
    // not FileError.
    QVERIFY_THROWS_EXCEPTION(InvalidValueError, saveXml(path, {broken}));
    QCOMPARE(readBytes(path), old);

    // A settings field with no value cannot be written either.
    const QString ini = m_temp->filePath(QStringLiteral("quillet.ini"));
    QVERIFY(writeBytes(ini, old));
    // This table is never filled, and only its paper size is passed. The other records come from
    // m_t with their defaults, so the missing field lies in the paper size.
    RecordTable empty;
    QVERIFY_THROWS_EXCEPTION(MissingFieldError,
                             readWriteIniFile(ini, empty).writeConfiguration(
                                 empty.PaperSizeRec, m_t.QuilletInformationRec, std::nullopt,
                                 m_t.QuilletSectionOptionsRec));
    QCOMPARE(readBytes(ini), old);
}

void TestSave::successfulSaveReplacesWholeFile()
{
    const QString path = m_temp->filePath(QStringLiteral("sheet.gxml"));
    // Much old content, so that a save which wrote over the start without cutting the rest would
    // leave a tail of x.
    QVERIFY(writeBytes(path, QByteArray(100000, 'x')));
    saveXml(path);
    const QByteArray bytes = readBytes(path);
    QVERIFY(bytes.startsWith("<root version=\"1.0\">"));
    QVERIFY(bytes.endsWith("</root>\n"));
    // Looks for eleven x in a row, since a single x may belong to the new document.
    QVERIFY(!bytes.contains('x' + QByteArray(10, 'x')));
}

QTEST_GUILESS_MAIN(TestSave)
#include "tst_savefiles.moc"
#include "base/wholefile.h"
