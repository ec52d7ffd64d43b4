#pragma once

#include "app/mainapp.h"
#include "app/sectiontabwidget.h"
#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "files/filereadwritexml.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "table/inputtablewidget.h"

#include "celltyping.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What the main window's tests share: a program-wide set-up, a temporary working folder
// per test, and section files written by the engine itself.
namespace appfixture {

using namespace celltyping;

// Once per test program, before the first QSettings is made: icons, ratio 1.0 and the
// recent-file store in a folder of the test's own.
inline void initProgram(const QTemporaryDir &configHome, double ratio = 1.0)
{
    registerQuilletIcons();
    setRatioOverride(ratio);
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
}

inline void clearRecentList()
{
    QSettings(QStringLiteral("Quillet"), QStringLiteral("Recent Files List")).clear();
}

inline QStringList recentList()
{
    const QVariant value =
        QSettings(QStringLiteral("Quillet"), QStringLiteral("Recent Files List")).value(QStringLiteral("recentFileList"));
    return value.typeId() == QMetaType::QString ? QStringList{value.toString()} : value.toStringList();
}

// A temporary working folder for one test (the settings file lies there).
class WorkFolder
{
public:
    WorkFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~WorkFolder() { QDir::setCurrent(m_previous); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// n sections "0+000", "0+025", ... of five points around the elevation base.
inline CrossSectionList makeSections(int n, double base = 100.0, int points = 5)
{
    CrossSectionList sections;
    for (int k = 0; k < n; ++k) {
        SectionPoints pts;
        for (int p = 0; p < points; ++p) {
            const double offset = -10.0 + 20.0 * p / std::max(1, points - 1);
            pts.append({offset, base + (p % 2 ? -1.0 : 1.0) + 0.125 * k, 0.0});
        }
        sections.append(std::make_shared<CrossSection>(
            k, QStringLiteral("0+%1").arg(25 * k, 3, 10, QLatin1Char('0')), PaperPosition{10.0 * k, 20.0, 0.0}, pts));
    }
    return sections;
}

inline CaptionPairs defaultCaptions()
{
    CaptionPairs pairs;
    for (const TitleBlockCaption &caption : titleBlockCaptions())
        pairs.append({caption.english, caption.locale});
    return pairs;
}

// A ground file written by the engine with the built-in records, a project name and a
// paper; the captions given.
inline void writeGroundFile(const QString &path, const CrossSectionList &sections,
                            const CaptionPairs &captions = defaultCaptions(),
                            const QString &projectName = QStringLiteral("คลองส่งน้ำ"), int paperSize = 4)
{
    RecordTable records;
    fillDefaultAppHeader(records.WriteAppHeaderRec);
    fillDefaultPaperSize(records.PaperSizeRec);
    records.PaperSizeRec.setValue(QStringLiteral("Size"), paperSize);
    if (paperSize == 4) {
        records.PaperSizeRec.setValue(QStringLiteral("Width"), 396);
        records.PaperSizeRec.setValue(QStringLiteral("Height"), 273);
    }
    fillDefaultSectionOptions(records.QuilletSectionOptionsRec);
    records.QuilletSectionOptionsRec.setValue(QStringLiteral("HozScale"), 500.0);
    fillDefaultProjectInformation(records.QuilletInformationRec);
    records.QuilletInformationRec.setValue(QStringLiteral("ProjectName"), projectName);
    readWriteXMLFile(records).saveFile(path, records.WriteAppHeaderRec, captions, &records.QuilletInformationRec,
                                       &records.PaperSizeRec, &records.QuilletSectionOptionsRec, sections);
}

inline void writeTypicalFile(const QString &path, const CrossSectionList &sections)
{
    RecordTable records;
    fillDefaultAppHeader(records.WriteAppHeaderRec);
    records.WriteAppHeaderRec.setValue(QStringLiteral("SectionType"), 0);
    readWriteXMLFile(records).saveFile(path, records.WriteAppHeaderRec, {}, nullptr, nullptr, nullptr, sections);
}

inline void writeSheetFile(bool ground, const QString &path, const CrossSectionList &sections)
{
    if (ground)
        writeGroundFile(path, sections);
    else
        writeTypicalFile(path, sections);
}

// The sections a file holds, read back by the engine.
inline readWriteXMLFile::LoadResult readBack(const QString &path, RecordTable &records)
{
    return readWriteXMLFile(records).loadFile(path);
}

// A main window whose close never quits the test program; the code it would end with
// is kept.
struct Window
{
    Window() : app(std::make_unique<MainApp>())
    {
        app->setEndProgram([this](int code) { ended = code; });
    }
    MainApp *operator->() const { return app.get(); }
    std::unique_ptr<MainApp> app;
    std::optional<int> ended;
};

// The top grids the window writes when it saves its ground sheet to the file it has.
inline QList<double> savedTopGrids(Window &w, const QString &path)
{
    w->tabs->setCurrentIndex(1);
    w->savefileAction->trigger();
    RecordTable records;
    QList<double> values;
    for (const CrossSectionPtr &section : readBack(path, records).sections)
        values << section->paperPos().value(2);
    return values;
}

// Writes a ground file of the sections and opens it in the window; false when it does
// not load.
inline bool openGroundFile(Window &w, const QString &path, const CrossSectionList &sections,
                           const CaptionPairs &captions = defaultCaptions())
{
    writeGroundFile(path, sections, captions);
    return w->loadXMLFile(path);
}

// Writes a ground file of count sections without a position of their own (each with a
// top grid over its points) and opens it; false when it does not load.
inline bool openUnplacedGroundFile(Window &w, const QString &path, int count)
{
    CrossSectionList sections = makeSections(count, 100.0);
    for (const CrossSectionPtr &section : sections)
        section->paperPos() = PaperPosition{0.0, 0.0, 103.0};
    return openGroundFile(w, path, sections);
}

// Brings the window to the front and waits until it has the keyboard, as a click on it
// would; false when it never gets it.
inline bool activate(Window &w)
{
    w.app->activateWindow();
    return QTest::qWaitForWindowActive(w.app.get());
}

} // namespace appfixture
