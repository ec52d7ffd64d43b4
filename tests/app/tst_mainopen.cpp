/*
 * Tests opening cross section files in the main window, from the open dialog, from a recent entry
 * and by calling the loaders directly. The tests write XML or old binary files into a work folder,
 * build a window, open something and compare tables, file names, change flags, tab, recent list
 * and messages with what is expected. Dialogs are answered by a script queued beforehand or, where
 * the real boxes matter, by steps that drive them. Ground and typical sheets share one window, so
 * several tests also check the sheet that was not opened. The recent list lives in QSettings and
 * outlasts a window.
 */
#include "appfixture.h"
#include "modalsteps.h"
#include "scripteddialogs.h"
#include "sectionfixture.h"
#include "testfiles.h"
#include "xsfilebuilder.h"

#include "app/appconstants.h"
#include "layout/pagesetupdialog.h"
#include "layout/settitleblockdialog.h"
#include "settings/sectionsettings.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringEncoder>
#include <QUndoStack>

using namespace appfixture;
using namespace xsfixture;

namespace {

// An old binary ground file of two sections with the given paper fields and header.
QByteArray binaryGround(const QByteArray &paperName, std::int16_t paperSize, double userHeight, double userWidth,
                        std::int16_t sectionType = 1, std::int16_t count = 2)
{
    // The parts go out as header, information block, options block, section count and sections. A
    // typical file, as binaryTypical builds it, has section type 0 and goes straight from the
    // header to the count, so the two layouts must not be mixed.
    Header header;
    header.sectionType = sectionType;
    Block info = information();
    // This text and the second caption are single-byte Thai: A1 D2 C3 must load as "การ" and A1
    // alone as "ก", which binaryPaper checks.
    info.text(0, "\xA1\xD2\xC3", 64);
    caption(info, true, 0, "Client");
    caption(info, false, 0, "\xA1");
    Block opts = options();
    // The fields sit at fixed offsets: the paper name takes 17 bytes from 0, its number follows at
    // 17, then come the user height at 37 and the user width at 45, eight bytes each. Height
    // stands before width here, while binaryPaper compares width first.
    opts.text(0, paperName, 17).i16(17, paperSize).f64(37, userHeight).f64(45, userWidth);
    QByteArray body = header.bytes() + info.bytes + opts.bytes + int16(count);
    // The count above is written as given, even when it is wrong. With -1 the file says -1 and the
    // loop, its bound raised to 0, adds no section; openErrors uses that file.
    for (int k = 0; k < std::max<int>(count, 0); ++k)
        body += groundSection("0+00" + QByteArray::number(k), 1.0, 2.0, 3.0, {{101.0, -5.0, 0.0}, {100.0, 5.0, 0.0}});
    return body;
}

// Builds an old binary typical file with sections named T0, T1 and so on. A count of 0 leaves just
// the header and the count, which binaryTypicalLeavesTheGroundSheet loads as an empty sheet.
QByteArray binaryTypical(int count)
{
    Header header;
    header.sectionType = 0;
    QByteArray body = header.bytes() + int16(std::int16_t(count));
    for (int k = 0; k < count; ++k)
        body += typicalSection("T" + QByteArray::number(k), 0, 0, 0, {{100.0, -3.0, 0.0}, {99.0, 3.0, 0.0}});
    return body;
}

// Reads the file back from disk and returns its first section's name, so a test sees what was
// really saved and not what the window shows. A file without sections gives an empty name instead
// of an access past the end of the list.
QString savedName(const QString &path)
{
    RecordTable records;
    const readWriteXMLFile::LoadResult read = readBack(path, records);
    return read.sections.isEmpty() ? QString() : read.sections.first()->sectionName();
}

// A snapshot of what a failed open must leave alone.
struct DocumentState
{
    // The initialisers stand in the order of the member declarations, the order in which C++ runs
    // them. A table without rows has no item at 0, 0, so the pointer is tested before its text is
    // read.
    explicit DocumentState(const MainApp &w)
        : ground(w.NumGSection), typical(w.NumTSection), gfile(w.FileGName), tfile(w.FileTName),
          title(w.windowTitle()), paper(w.papersize->saveState()), gdirty(w.fGDirty), undo(w.undoStack->count()),
          tab(w.tabs->currentIndex()), cell(w.gtable->item(0, 0) ? w.gtable->item(0, 0)->text() : QString())
    {
    }
    // The defaulted comparison goes through the members one by one, so a member added below is
    // compared without a change here.
    bool operator==(const DocumentState &) const = default;
    int ground, typical;
    QString gfile, tfile, title;
    // The paper settings are taken as one list of values, so a change to any value in that list
    // makes two snapshots differ.
    QVariantList paper;
    bool gdirty;
    // The undo count catches a failed open that pushes a command or clears the stack; the tab
    // catches one that has already switched to the sheet it meant to fill.
    int undo, tab;
    QString cell;
};

} // namespace

// Each test slot with a matching _data slot runs once per row of it. The rows work on a window of
// their own, so the state they share is what the settings hold, above all the recent list.
class TestMainOpen : public QObject
{
    Q_OBJECT
private:
    // Handed to initProgram once before the tests. It is a member because a QTemporaryDir deletes
    // its directory when it is destroyed, and a local in initTestCase would be gone before the
    // first test ran.
    QTemporaryDir m_configHome;

private slots:
    void initTestCase() { initProgram(m_configHome); }
    // Qt Test calls this before every test function and every data row. Tests that compare the
    // whole recent list rely on starting from an empty one.
    void init() { clearRecentList(); }

    // The reader follows the extension, and the content for a name without one of the
    // program's own extensions, whatever filter the dialog showed.
    void openByFilter_data()
    {
        // The sheet whose dialog is opened, 0 for typical and 1 for ground. It does not say where
        // the file ends up: the file is a ground file in every row, so the rows with tab 0 must
        // finish on tab 1.
        QTest::addColumn<int>("tab");
        // Index into the open filters of that sheet, taken as the filter chosen in the dialog's
        // answer.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("lead"); // "binary", "utf-16le", "utf-16be", or bytes put before the XML
        QTest::addColumn<bool>("loads");
        const QByteArray xml;
        const QByteArray binary("binary");
        QTest::newRow("typical, xml filter, ground file") << 0 << 1 << "g.gxml" << xml << true;
        QTest::newRow("ground, xml filter") << 1 << 1 << "g.gxml" << xml << true;
        QTest::newRow("ground, all, upper-case gxml") << 1 << 2 << "a.GXML" << xml << true;
        QTest::newRow("typical, all, upper-case gxml") << 0 << 2 << "a.GXML" << xml << true;
        QTest::newRow("ground, xml filter, other name") << 1 << 1 << "g.dat" << xml << true;
        QTest::newRow("ground, binary filter, other name holding XML") << 1 << 0 << "g.dat" << xml << true;
        QTest::newRow("ground, all, other name holding XML") << 1 << 2 << "g.dat" << xml << true;
        QTest::newRow("ground, binary filter, no extension, XML") << 1 << 0 << "road1" << xml << true;
        QTest::newRow("typical, all, no extension, XML") << 0 << 2 << "road1" << xml << true;
        QTest::newRow("ground, all, digits after a dot, XML") << 1 << 2 << "road.1" << xml << true;
        QTest::newRow("ground, binary filter, XML after a byte-order mark")
            << 1 << 0 << "bom" << QByteArray("\xEF\xBB\xBF") << true;
        QTest::newRow("ground, all, XML after blanks") << 1 << 2 << "blank" << QByteArray(" \r\n\t\n") << true;
        QTest::newRow("ground, all, XML after a byte-order mark and blanks")
            << 1 << 2 << "both.dat" << QByteArray("\xEF\xBB\xBF\n  ") << true;
        // The two utf-16 words and "binary" are orders to the test body, not bytes for the file.
        // Other leads are written in front of the XML exactly as they stand.
        QTest::newRow("ground, all, XML in UTF-16 LE") << 1 << 2 << "le.xsg" << QByteArray("utf-16le") << true;
        QTest::newRow("ground, binary filter, XML in UTF-16 BE") << 1 << 0 << "be" << QByteArray("utf-16be") << true;
        QTest::newRow("ground, xml filter, other name holding binary") << 1 << 1 << "b.dat" << binary << true;
        QTest::newRow("ground, binary filter") << 1 << 0 << "b.xsg" << binary << true;
        QTest::newRow("ground, all, no extension") << 1 << 2 << "plain" << binary << true;
        QTest::newRow("ground, xml filter, no extension, binary") << 1 << 1 << "plain" << binary << true;
        // A name that is nothing but ".gxml" does not force the XML reader: the file holds binary
        // data and must load.
        QTest::newRow("ground, all, leading dot only") << 1 << 2 << ".gxml" << binary << true;
        // One letter in front of the XML is enough for the file to be refused, where the rows
        // above accept a byte-order mark and blanks in the same place.
        QTest::newRow("ground, all, text before the XML") << 1 << 2 << "x.dat" << QByteArray("x") << false;
    }

    void openByFilter()
    {
        QFETCH(int, tab);
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(QByteArray, lead);
        QFETCH(bool, loads);
        WorkFolder work;
        const QString path = work.path(name);
        if (lead == "binary") {
            QVERIFY(testfiles::writeBytes(path, binaryGround("A1", 2, 0, 0)));
        } else if (lead.startsWith("utf-16")) {
            writeGroundFile(path, makeSections(3));
            // The byte-order mark is added as a character before encoding, because QStringEncoder
            // writes none unless told to. It becomes FF FE in the little-endian file and FE FF in
            // the big-endian one.
            const QString text = QString::fromUtf8(testfiles::readBytes(path)).prepend(QChar(0xFEFF));
            QStringEncoder encoder(lead == "utf-16le" ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            QVERIFY(testfiles::writeBytes(path, encoder.encode(text)));
        } else {
            writeGroundFile(path, makeSections(3));
            // The writer has already made a proper file at this path; it is read back and written
            // again with the lead in front, so the lead is the sole difference.
            QVERIFY(testfiles::writeBytes(path, lead + testfiles::readBytes(path)));
        }
        Window w;
        // Left set, the flag would bring up the question about saving, for which no answer is
        // queued below.
        w->fGDirty = false; // a fresh ground sheet counts as changed
        w->tabs->setCurrentIndex(tab);
        ScriptedDialogs seam;
        const QStringList &filters = tab == 0 ? XS_Typical_Open_Filters : XS_Ground_Open_Filters;
        // Answers are queued before the action is triggered, since the dialogs run inside that
        // call. They are used up in order: the file first, then the error box in the row that must
        // fail.
        seam.answerFile(path, filters.at(filter));
        if (!loads)
            seam.answerBox(QMessageBox::Ok);
        w->openfileAction->trigger();
        const FileDialogRequest asked = seam.requests().first().file;
        QCOMPARE(asked.caption, QStringLiteral("Open cross section file"));
        QCOMPARE(asked.nameFilters, filters);
        // The dialog starts on the second filter in every row. The row's own filter is the one the
        // answer reports as chosen, so the two may differ.
        QCOMPARE(asked.selectedNameFilter, filters.at(1));
        QCOMPARE(asked.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(asked.acceptLabel, QStringLiteral("&Open"));
        QCOMPARE(asked.rejectLabel, QStringLiteral("&Cancel"));
        // A null override cursor shows that a wait cursor set during loading was taken off again,
        // on the failing path as well as on the good one.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        if (loads) {
            QCOMPARE(w->FileGName, path);
            QCOMPARE(w->tabs->currentIndex(), 1);
            QCOMPARE(recentList(), QStringList{path});
        } else {
            const MessageBoxRequest box = seam.boxes().first();
            QCOMPARE(box.title, QStringLiteral("Error"));
            QCOMPARE(box.text, QStringLiteral("File name \"%1\"\n\nOpen file is not Quillet format.").arg(path));
            QCOMPARE(w->FileGName, QString());
            QVERIFY(recentList().isEmpty());
        }
        // An answer left in the queue would mean that a dialog the row counts on never appeared.
        QCOMPARE(seam.pendingAnswers(), 0);
    }

    // What a file holds decides its reader, whatever its name says (the program writes
    // XML under an old binary name too), whatever filter the dialog shows and in either
    // sheet's dialog.
    void contentDecidesTheReader_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("xml");
        QTest::addColumn<bool>("ground");
        int row = 0;
        // Eight spellings, two formats and two sheets give 32 rows. They include names that
        // contradict the content, such as an xst name on a ground sheet in XML.
        for (const char *extension : {"xsg", "XSG", "gxml", "GXml", "xst", "XST", "txml", "TXML"})
            for (const bool xml : {true, false})
                for (const bool ground : {true, false}) {
                    // Ground and typical alternate from row to row, so row % 2 picks the dialog of
                    // the other sheet: row 0 opens a ground file from tab 0, row 1 a typical file
                    // from tab 1. The tab check at the end therefore always needs a switch.
                    const int tab = row % 2;
                    // Format and sheet repeat every four rows and the filter every three, so each
                    // pairing of the two meets all three filters within twelve rows. Ground XML,
                    // for example, has filter 0 in row 0, 1 in row 4 and 2 in row 8.
                    const int filter = row % 3;
                    ++row;
                    QTest::addRow("%s holding %s %s, %s dialog, filter %d", extension, xml ? "XML" : "binary",
                                  ground ? "ground" : "typical", tab ? "ground" : "typical", filter)
                        << tab << filter << QString::fromLatin1(extension) << xml << ground;
                }
    }

    void contentDecidesTheReader()
    {
        QFETCH(int, tab);
        QFETCH(int, filter);
        QFETCH(QString, extension);
        QFETCH(bool, xml);
        QFETCH(bool, ground);
        WorkFolder work;
        const QString path = work.path(QStringLiteral("section.") + extension);
        if (xml)
            writeSheetFile(ground, path, makeSections(3));
        else
            QVERIFY(testfiles::writeBytes(path, ground ? binaryGround("A1", 2, 0, 0, 1, 3) : binaryTypical(3)));
        Window w;
        w->fGDirty = false; // a fresh ground sheet counts as changed
        w->tabs->setCurrentIndex(tab);
        ScriptedDialogs seam;
        seam.answerFile(path, (tab == 0 ? XS_Typical_Open_Filters : XS_Ground_Open_Filters).at(filter));
        w->openfileAction->trigger();
        QCOMPARE(seam.boxes().size(), 0);
        QCOMPARE(ground ? w->FileGName : w->FileTName, path);
        // All the files hold three sections, which differs from the six of a fresh ground sheet,
        // so the count shows that the file was really read.
        QCOMPARE(ground ? w->NumGSection : w->NumTSection, 3);
        QCOMPARE(w->tabs->currentIndex(), ground ? 1 : 0);
        QCOMPARE(recentList(), QStringList{path});
    }

    void cancelChangesNothing()
    {
        WorkFolder work;
        Window w;
        // The snapshot is taken before the dialog opens and compared with a second one made after
        // the cancel.
        const DocumentState before(*w.app);
        ScriptedDialogs seam;
        seam.cancelFile();
        w->openfileAction->trigger();
        QVERIFY(DocumentState(*w.app) == before);
        // Message boxes count as requests too, so a single request means that the file dialog was
        // the only thing shown and no question about saving came up.
        QCOMPARE(seam.requests().size(), 1);
    }

    // A changed sheet is asked about, in the real box, before a file replaces it: after
    // the real open dialog or from a recent entry, whichever tab is shown. Yes saves it
    // first, No drops it, Cancel and Escape keep everything and load nothing.
    void openAsksToSaveTheSheetItReplaces_data()
    {
        QTest::addColumn<bool>("recent");
        QTest::addColumn<bool>("ground");
        QTest::addColumn<int>("answer"); // NoButton: Escape
        const QList<QPair<int, const char *>> answers{
            {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancel"},
            {QMessageBox::NoButton, "Escape"}};
        // Two ways to open, two sheets and four answers make 16 rows.
        for (const bool recent : {false, true})
            for (const bool ground : {true, false})
                for (const auto &[answer, name] : answers)
                    QTest::addRow("%s, %s, %s", recent ? "recent entry" : "open dialog", ground ? "ground" : "typical",
                                  name)
                        << recent << ground << answer;
    }

    void openAsksToSaveTheSheetItReplaces()
    {
        QFETCH(bool, recent);
        QFETCH(bool, ground);
        QFETCH(int, answer);
        WorkFolder work;
        const QString before = work.path(ground ? "before.gxml" : "before.txml");
        const QString next = work.path(ground ? "next.gxml" : "next.txml");
        writeSheetFile(ground, before, makeSections(4));
        writeSheetFile(ground, next, makeSections(7));
        // The list is stored before the window is built, so that the window starts with "next" as
        // a recent entry.
        QSettings(QStringLiteral("Quillet"), QStringLiteral("Recent Files List"))
            .setValue("recentFileList", QStringList{next});
        Window w;
        QVERIFY(w->loadXMLFile(before));
        // Loading put "before" in front, so "next" is now entry 1, the one the recent rows trigger
        // further down.
        QCOMPARE(recentList(), (QStringList{before, next}));
        InputTableWidget *table = ground ? w->gtable : w->ttable;
        table->item(0, 0)->setText(QStringLiteral("edited"));
        // Both sheets changed: only the one the file replaces is asked about.
        w->fGDirty = true;
        w->fTDirty = true;
        // The tab shown is the one of the sheet that is not being replaced, so the test can tell
        // whether the window turns to the sheet it asks about.
        const int shownTab = ground ? 0 : 1;
        w->tabs->setCurrentIndex(shownTab);
        w.app->show();
        // The steps below work on real dialogs, so the main window is shown and exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(w.app.get()));

        // Steps are listed in the order in which their windows appear. A recent entry shows no
        // file dialog, so its rows start with the box.
        std::deque<ModalSteps::Step> steps;
        if (!recent)
            steps.push_back(ModalSteps::typeFileName(QFileInfo(next).fileName(), work.root()));
        QString asked;
        int tabAsked = -1;
        const QCursor *cursorAsked = nullptr;
        // The step notes the text, tab and cursor before it answers, because all three may change
        // once the box is closed. It writes to the locals above by reference, so they are declared
        // ahead of the steps object and outlive it.
        steps.push_back([&](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            asked = box ? box->text() : QString();
            tabAsked = w->tabs->currentIndex();
            cursorAsked = QApplication::overrideCursor();
            if (answer == QMessageBox::NoButton)
                ModalSteps::pressEscape()(window);
            else
                ModalSteps::clickBox(QMessageBox::StandardButton(answer))(window);
        });
        // The steps must be in place before the trigger, which does not return until the dialogs
        // have been closed.
        ModalSteps modal(std::move(steps));
        if (recent)
            w->recentFileActions.at(1)->trigger();
        else
            w->openfileAction->trigger();

        QStringList windows{QStringLiteral("Save file?")};
        if (!recent)
            windows.prepend(QStringLiteral("Open cross section file"));
        // The full list of windows is compared, so a second question about the other changed sheet
        // would fail here.
        QCOMPARE(modal.seen(), windows);
        QCOMPARE(asked, QStringLiteral("Save changes to file \"%1 \" before closing").arg(before));
        // While the box is up the window already shows the sheet in question: tab 1 for ground,
        // though the test started on tab 0.
        QCOMPARE(tabAsked, ground ? 1 : 0);
        QCOMPARE(cursorAsked, nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // Read from disk: Yes has written the edit into the old file, while the other three
        // answers leave the name it was created with.
        QCOMPARE(savedName(before), answer == QMessageBox::Yes ? QStringLiteral("edited") : QStringLiteral("0+000"));
        const bool replaced = answer == QMessageBox::Yes || answer == QMessageBox::No;
        // Yes and No both go on to load the seven sections of "next". Cancel and Escape leave the
        // four of "before", with the edit still in the table.
        QCOMPARE(ground ? w->FileGName : w->FileTName, replaced ? next : before);
        QCOMPARE(ground ? w->NumGSection : w->NumTSection, replaced ? 7 : 4);
        QCOMPARE(table->item(0, 0)->text(), replaced ? QStringLiteral("0+000") : QStringLiteral("edited"));
        QCOMPARE(ground ? w->fGDirty : w->fTDirty, !replaced);
        // The other sheet's flag was set before the trigger and must still be set after each
        // answer, as nothing of that sheet was saved or dropped.
        QVERIFY(ground ? w->fTDirty : w->fGDirty);
        // After a load the window stays on the replaced sheet. After Cancel or Escape it goes back
        // to the tab that was shown, although the box was asked on the other one.
        QCOMPARE(w->tabs->currentIndex(), replaced ? 1 - shownTab : shownTab);
        // A load moves "next" to the front of the list; an open that was called off leaves the
        // order alone.
        QCOMPARE(recentList(), replaced ? (QStringList{next, before}) : (QStringList{before, next}));
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // A Yes saves before the file is read: an untitled sheet goes through Save As, whose
    // Cancel keeps the sheet and loads nothing; a save onto the very file being opened
    // is what loads, read as what the save wrote. A sheet named after an old binary file
    // is saved under a name chosen in the dialog; cancelled, it keeps its name.
    void yesSavesBeforeTheFileIsRead_data()
    {
        QTest::addColumn<bool>("ground");
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<bool>("binary"); // the file opened is an old binary file
        QTest::addColumn<bool>("saveCancelled");
        // Six cases for each sheet. A sheet loaded from its own XML file has no cancelled case,
        // because its save goes straight to that file without a dialog.
        for (const bool ground : {true, false}) {
            const char *sheet = ground ? "ground" : "typical";
            QTest::addRow("%s, untitled, save cancelled", sheet) << ground << true << false << true;
            QTest::addRow("%s, untitled, saved as the file opened", sheet) << ground << true << false << false;
            QTest::addRow("%s, its own file opened", sheet) << ground << false << false << false;
            QTest::addRow("%s, untitled, saved as the old binary file opened", sheet)
                << ground << true << true << false;
            QTest::addRow("%s, its own old binary file opened, saved over", sheet) << ground << false << true << false;
            QTest::addRow("%s, its own old binary file opened, save cancelled", sheet)
                << ground << false << true << true;
        }
    }

    void yesSavesBeforeTheFileIsRead()
    {
        QFETCH(bool, ground);
        QFETCH(bool, untitled);
        QFETCH(bool, binary);
        QFETCH(bool, saveCancelled);
        WorkFolder work;
        const QString opened = work.path(binary ? (ground ? "old.xsg" : "old.xst") : (ground ? "next.gxml" : "next.txml"));
        if (binary)
            QVERIFY(testfiles::writeBytes(opened, ground ? binaryGround("A1", 2, 0, 0, 1, 7) : binaryTypical(7)));
        else
            writeSheetFile(ground, opened, makeSections(7));
        // Kept to prove later that a cancelled save did not touch the file, byte for byte.
        const QByteArray openedBytes = testfiles::readBytes(opened);
        Window w;
        if (!untitled && binary)
            w->loadBinaryFile(opened);
        else if (!untitled)
            QVERIFY(w->loadXMLFile(opened));
        const QString name = untitled ? QString() : opened;
        QCOMPARE(ground ? w->FileGName : w->FileTName, name);
        // Loading the sheet's own file has listed it. With the list cleared, an entry found at the
        // end can only come from the open under test.
        clearRecentList();
        InputTableWidget *table = ground ? w->gtable : w->ttable;
        table->item(0, 0)->setText(QStringLiteral("edited"));
        (ground ? w->fGDirty : w->fTDirty) = true;
        const int shownTab = ground ? 0 : 1;
        w->tabs->setCurrentIndex(shownTab);
        // The answers follow the order of events: the open dialog, Yes in the box, then the save
        // dialog where one appears. It appears for an untitled sheet and for one named after a
        // binary file.
        ScriptedDialogs seam;
        seam.answerFile(opened, (ground ? XS_Ground_Open_Filters : XS_Typical_Open_Filters).at(1));
        seam.answerBox(QMessageBox::Yes);
        if (saveCancelled)
            seam.cancelFile();
        else if (untitled || binary)
            seam.answerFile(opened, XS_Save_Filters.at(ground ? 0 : 1));
        w->openfileAction->trigger();

        // For a sheet with its own XML file just two answers were queued, so this and the count of
        // boxes also show that the save asked for nothing more.
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("Save file?"));
        // True on both paths but for different reasons: after a cancel the old sheet is still
        // there, after a save the table was filled again from the file that now holds the edit.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("edited"));
        if (saveCancelled) {
            QCOMPARE(testfiles::readBytes(opened), openedBytes);
            QVERIFY(ground ? w->fGDirty : w->fTDirty);
            QCOMPARE(ground ? w->FileGName : w->FileTName, name);
            QCOMPARE(w->tabs->currentIndex(), shownTab);
            QVERIFY(recentList().isEmpty());
            // The tab is changed so that the window title is built for this sheet, and the part
            // behind the first " : " shows which name the sheet still carries.
            w->tabs->setCurrentIndex(1 - shownTab);
            QCOMPARE(w->windowTitle().section(QStringLiteral(" : "), 1), name);
        } else {
            QCOMPARE(savedName(opened), QStringLiteral("edited"));
            QVERIFY(!(ground ? w->fGDirty : w->fTDirty));
            QCOMPARE(ground ? w->FileGName : w->FileTName, opened);
            // The opened file held seven sections, but an untitled sheet was saved over it first,
            // so what loads is the fresh sheet's default number. Reading the file before the save
            // would give seven here.
            QCOMPARE(ground ? w->NumGSection : w->NumTSection, untitled ? NumDefaultSection : 7);
            QCOMPARE(w->tabs->currentIndex(), 1 - shownTab);
            QCOMPARE(recentList(), QStringList{opened});
        }
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        w->fGDirty = false;
        w->fTDirty = false;
    }

    // Through the real dialogs: Save As completes a bare name with the extension of the
    // sheet's filter, so the file is listed where the open dialog starts, and keeps a
    // name typed with an extension; either opens again, from the open dialog and from
    // the recent entry.
    void savedUnderAnyNameOpensAgain_data()
    {
        QTest::addColumn<bool>("ground");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        for (const bool ground : {true, false}) {
            const char *sheet = ground ? "ground" : "typical";
            QTest::addRow("%s, road1", sheet) << ground << "road1" << (ground ? "road1.gxml" : "road1.txml");
            // These names already have something behind a dot, so they must be stored as typed,
            // even "road.1" and an upper-case XST on a ground sheet.
            for (const char *name : {"road1.dat", "road.1", "road1.XST"})
                QTest::addRow("%s, %s", sheet, name) << ground << name << name;
        }
    }

    void savedUnderAnyNameOpensAgain()
    {
        QFETCH(bool, ground);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        WorkFolder work;
        const QString path = work.path(stored);
        const int tab = ground ? 1 : 0;
        {
            Window w;
            w->tabs->setCurrentIndex(tab);
            (ground ? w->gtable : w->ttable)->item(0, 0)->setText(QStringLiteral("edited"));
            ModalSteps modal({ModalSteps::typeFileName(name, work.root())});
            w->saveasfileAction->trigger();
            QCOMPARE(modal.seen(), QStringList{QStringLiteral("Save cross section file")});
            // The folder must hold this one file and no other, which rules out a second copy under
            // the name as typed.
            QCOMPARE(QDir(work.root()).entryList(QDir::Files), (QStringList{stored}));
            QCOMPARE(ground ? w->FileGName : w->FileTName, path);
            QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00 : ") + path);
            w->fGDirty = false;
            w->fTDirty = false;
        }
        // Whatever the save listed is removed, so the entry checked below comes from opening the
        // file.
        clearRecentList();
        Window w;
        w->fGDirty = false;
        w->tabs->setCurrentIndex(tab);
        QString startFilter;
        // The step reads the filter before it types the name, while the dialog is still as it was
        // opened.
        ModalSteps modal({[&](QWidget *window) {
            if (auto *dialog = qobject_cast<QFileDialog *>(window))
                startFilter = dialog->selectedNameFilter();
            ModalSteps::typeFileName(stored, work.root())(window);
        }});
        w->openfileAction->trigger();
        QCOMPARE(modal.seen(), QStringList{QStringLiteral("Open cross section file")});
        QCOMPARE(startFilter, (ground ? XS_Ground_Open_Filters : XS_Typical_Open_Filters).at(1));
        // Applies to "road1" alone, the one name the save completed. The other names may well lie
        // outside the filter and are reached by typing them.
        if (name != stored) {
            // Listed by the filter the dialog starts on.
            const QString patterns = startFilter.mid(startFilter.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
            QCOMPARE(QDir(work.root()).entryList(patterns.split(QLatin1Char(' ')), QDir::Files),
                     QStringList{stored});
        }
        InputTableWidget *table = ground ? w->gtable : w->ttable;
        QCOMPARE(ground ? w->FileGName : w->FileTName, path);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("edited"));
        QCOMPARE(recentList(), QStringList{path});

        // Built after the open above has stored its entry, so its first recent action points at
        // the saved file.
        Window again;
        again->fGDirty = false;
        // Holds no steps: it is there to record windows, and the list must stay empty because a
        // recent entry opens without a dialog or an error.
        ModalSteps none;
        again->recentFileActions.at(0)->trigger();
        QVERIFY(none.seen().isEmpty());
        QCOMPARE(ground ? again->FileGName : again->FileTName, path);
        QCOMPARE((ground ? again->gtable : again->ttable)->item(0, 0)->text(), QStringLiteral("edited"));
    }

    // Every failed open: the box, nothing of the document changed, no recent entry and
    // no wait cursor left behind.
    void openErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("message");
        // The two messages split the failures. This one is for a file that is missing or is
        // recognised and then cannot be read to the end; the next is for content that is not taken
        // for the program's own at all.
        const QString cannot = QStringLiteral("Cannot open file %1.");
        const QString foreign = QStringLiteral("File name \"%1\"\n\nOpen file is not Quillet format.");
        QByteArray ground;
        {
            // A proper file of two sections is written and read once, and the XML rows below each
            // spoil one thing in a copy of it. The folder can go at the end of the block because
            // the bytes are kept.
            QTemporaryDir dir;
            writeGroundFile(dir.filePath("g.gxml"), makeSections(2));
            ground = testfiles::readBytes(dir.filePath("g.gxml"));
        }
        // The row without bytes writes no file, so the path does not exist when it is opened.
        QTest::newRow("missing") << "none.gxml" << QByteArray() << 1 << cannot;
        QTest::newRow("foreign binary") << "f.xsg" << QByteArray(200, 'x') << 0 << foreign;
        // Neither XML nor an old binary sheet, however short, under an own name.
        QTest::newRow("a word") << "w.gxml" << QByteArray("hello") << 1 << foreign;
        QTest::newRow("blanks only") << "b.xsg" << QByteArray(" \r\n") << 0 << foreign;
        // The length is given because the text contains NUL bytes, at which the array would
        // otherwise end.
        QTest::newRow("UTF-16 text") << "s.gxml" << QByteArray("\xFF\xFEh\0i\0", 6) << 1 << foreign;
        // Cutting 20 bytes off the end damages the last section, while the header, the blocks and
        // the count of two stay whole.
        QTest::newRow("truncated binary") << "t.xsg" << binaryGround("A1", 2, 0, 0).chopped(20) << 0 << cannot;
        QTest::newRow("binary section type 7") << "s.xsg" << binaryGround("A1", 2, 0, 0, 7) << 0 << cannot;
        QTest::newRow("binary negative count") << "n.xsg" << binaryGround("A1", 2, 0, 0, 1, -1) << 0 << cannot;
        QTest::newRow("malformed XML") << "m.gxml" << ground.left(ground.size() / 2) << 1 << cannot;
        // The copy matters: replace changes an array in place, and the rows after this one need
        // the original. The result is still well-formed XML, yet with another name in it the file
        // counts as foreign, not as damaged.
        QTest::newRow("foreign XML") << "o.gxml" << QByteArray(ground).replace("Korvid Anselm", "Someone Else") << 1
                                     << foreign;
        // The bytes FF and FE never occur in valid UTF-8. They go into the name of the second
        // section, so the fault lies well inside a file that begins properly.
        QTest::newRow("not UTF-8") << "u.gxml" << QByteArray(ground).replace("0+025", "0+\xff\xfe") << 1 << cannot;
        QTest::newRow("XML count negative") << "c.gxml"
                                            << QByteArray(ground).replace("<NumSections>2<", "<NumSections>-1<")
                                            << 1 << cannot;
        // One above the limit: xmlSectionCount loads a file that says 200.
        QTest::newRow("XML count above 200 and the sections")
            << "d.gxml" << QByteArray(ground).replace("<NumSections>2<", "<NumSections>201<") << 1 << cannot;
        // With the whole element gone the load must fail; the count is not worked out from the
        // sections that are there.
        QTest::newRow("XML missing field") << "e.gxml"
                                           << QByteArray(ground).replace("<NumSections>2</NumSections>", "") << 1
                                           << cannot;
    }

    void openErrors()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, filter);
        QFETCH(QString, message);
        WorkFolder work;
        const QString path = work.path(name);
        if (!bytes.isEmpty())
            QVERIFY(testfiles::writeBytes(path, bytes));
        Window w;
        QVERIFY(openGroundFile(w, work.path("before.gxml"), makeSections(4)));
        clearRecentList();
        // A file that cannot be read asks nothing about the changed sheet.
        w->fGDirty = true;
        // Taken after the flag is set, so the comparison also covers the sheet still being marked
        // as changed.
        const DocumentState before(*w.app);
        ScriptedDialogs seam;
        seam.answerFile(path, XS_Ground_Open_Filters.at(filter));
        seam.answerBox(QMessageBox::Ok);
        w->openfileAction->trigger();
        // Exactly one box, the error. A question about saving the changed sheet would make it two,
        // and would mean the sheet was asked about before the file had proved readable.
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("Error"));
        QCOMPARE(seam.boxes().first().text, message.arg(path));
        QVERIFY(DocumentState(*w.app) == before);
        QVERIFY(recentList().isEmpty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        w->fGDirty = false;
    }

    void recentEntries()
    {
        WorkFolder work;
        const QString typical = work.path("T.TXML");
        writeTypicalFile(typical, makeSections(3));
        const QString binary = work.path("A.XSG");
        QVERIFY(testfiles::writeBytes(binary, binaryGround("A2", 3, 0, 0)));
        const QString odd = work.path("x.dat");
        QVERIFY(testfiles::writeBytes(odd, QByteArray(200, 'x')));
        // Four entries in a known order: a typical XML file, a binary ground file, a foreign file
        // and one that was never written. The list changes as entries load, so the positions used
        // below depend on the steps before them.
        QSettings(QStringLiteral("Quillet"), QStringLiteral("Recent Files List"))
            .setValue("recentFileList", QStringList{typical, binary, odd, work.path("gone.gxml")});
        Window w;
        QCOMPARE(w->recentFileActions.at(0)->text(), QStringLiteral("&1 T.TXML"));
        QVERIFY(w->recentFileActions.at(3)->isVisible());
        // Actions beyond the length of the list exist but stay hidden.
        QVERIFY(!w->recentFileActions.at(4)->isVisible());
        w->fGDirty = false;
        ScriptedDialogs seam;

        // Loaded whatever tab is current; the file's own sheet becomes current.
        w->recentFileActions.at(1)->trigger();
        QCOMPARE(w->FileGName, binary);
        QCOMPARE(w->tabs->currentIndex(), 1);
        QVERIFY(!w->fGDirty);
        QCOMPARE(w->papersize->integer("Size"), 3);
        QCOMPARE(recentList().first(), binary);
        w->recentFileActions.at(1)->trigger(); // now T.TXML
        QCOMPARE(w->FileTName, typical);
        QCOMPARE(w->tabs->currentIndex(), 0);

        seam.answerBox(QMessageBox::Ok);
        // The two loads only swapped the first two entries, so the foreign file and the missing
        // one are still at 2 and 3.
        w->recentFileActions.at(2)->trigger(); // x.dat
        QCOMPARE(seam.boxes().last().text,
                 QStringLiteral("File name \"%1\"\n\nOpen file is not Quillet format.").arg(odd));
        seam.answerBox(QMessageBox::Ok);
        w->recentFileActions.at(3)->trigger(); // gone
        // A missing file gets another box here than from the open dialog, with its own title and a
        // reason behind the path. The reason is not compared, just the text up to the line break.
        QCOMPARE(seam.boxes().last().title, QStringLiteral("Recent Files"));
        QVERIFY(seam.boxes().last().text.startsWith(
            QStringLiteral("Cannot read file %1:\n").arg(work.path("gone.gxml"))));
        // A failed open does not take its entry off the list, not even when the file is gone.
        QCOMPARE(recentList().size(), 4);
        QVERIFY(recentList().contains(work.path("gone.gxml")));
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        // Called from code, without a recent entry: nothing.
        w->openFile(typical);
        // The two requests are the two error boxes above, so the direct call showed nothing.
        QCOMPARE(seam.requests().size(), 2);
    }

    void recentList_()
    {
        WorkFolder work;
        QStringList paths;
        // Nine files, one more than the list holds.
        for (int i = 0; i < 9; ++i) {
            paths << work.path(QStringLiteral("f%1&.txml").arg(i));
            writeTypicalFile(paths.last(), makeSections(1));
        }
        Window w;
        // With an empty list the separator is hidden while the clear action remains visible.
        QVERIFY(!w->separatorAct->isVisible());
        QVERIFY(w->clearRecentFilesAction->isVisible());
        for (const QString &path : paths)
            QVERIFY(w->loadXMLFile(path));
        QStringList expected;
        // The latest load comes first: f8 down to f1. f0 was loaded first and has dropped out as
        // the ninth.
        for (int i = 8; i >= 1; --i)
            expected << paths.at(i);
        QCOMPARE(recentList(), expected);
        QCOMPARE(w->recentFileActions.first()->text(), QStringLiteral("&1 f8&.txml"));
        // The text shows a number and the bare file name; the full path is carried in the action's
        // data.
        QCOMPARE(w->recentFileActions.first()->data().toString(), paths.at(8));
        QVERIFY(w->separatorAct->isVisible());
        // A listed file moves to the front; the length stays.
        QVERIFY(w->loadXMLFile(paths.at(3)));
        QCOMPARE(recentList().first(), paths.at(3));
        QCOMPARE(recentList().size(), 8);

        w->clearRecentFilesAction->trigger();
        QVERIFY(recentList().isEmpty());
        // Clearing must reach the menu at once, without a new window being built.
        for (QAction *action : w->recentFileActions)
            QVERIFY(!action->isVisible());
        QVERIFY(!w->separatorAct->isVisible());

        // A stored list of ten shows eight; the next load cuts it to eight.
        QStringList ten;
        for (int i = 0; i < 10; ++i)
            ten << QStringLiteral("/elsewhere/%1.gxml").arg(i);
        // Written straight to the settings, past the program's own limit. None of these files was
        // created by the test, yet the entries are shown.
        QSettings(QStringLiteral("Quillet"), QStringLiteral("Recent Files List")).setValue("recentFileList", ten);
        Window second;
        QVERIFY(second->recentFileActions.last()->isVisible());
        // The eighth and last action holds entry 7; entries 8 and 9 have no action to appear in.
        QCOMPARE(second->recentFileActions.last()->data().toString(), ten.at(7));
        QVERIFY(second->loadXMLFile(paths.at(0)));
        QCOMPARE(recentList().size(), 8);
        // The loaded file is in front and the old first entry follows it, so entries 0 to 6 remain
        // and 7 to 9 are cut.
        QCOMPARE(recentList().at(1), ten.at(0));
    }

    void xmlGroundLoad()
    {
        WorkFolder work;
        const QString path = work.path("g.gxml");
        CaptionPairs captions = defaultCaptions();
        // Thai text in a caption shows that it survives writing, loading and the title block
        // dialog.
        captions[0].second = QStringLiteral("ผู้ว่าจ้าง");
        writeGroundFile(path, makeSections(12), captions);
        Window w;
        w->tabs->setCurrentIndex(0);
        // Set so that the test can see the ground load leave the typical sheet's flag alone.
        w->fTDirty = true;
        QVERIFY(w->loadXMLFile(path));
        QCOMPARE(w->tabs->currentIndex(), 1);
        QCOMPARE(w->NumGSection, 12);
        // Each section takes six rows, so 12 sections give 72. The twelfth starts at row 66, and
        // with names 25 apart it is 0+275.
        QCOMPARE(w->gtable->rowCount(), 72);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("12"));
        QCOMPARE(w->gtable->item(6 * 11, 0)->text(), QStringLiteral("0+275"));
        QVERIFY(!w->fGDirty);
        QVERIFY(w->fTDirty);
        // Filling the table from a file must leave nothing that the user could undo.
        QCOMPARE(w->undoStack->count(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quillet V5.00 : ") + path);
        // This message ends with a full stop and the one after a binary load, checked in
        // binaryPaper, does not. The two are compared exactly as they are.
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("เปิดไฟล์ ") + path + QStringLiteral(" สำเร็จ."));
        QCOMPARE(w->papersize->integer("Size"), 4);
        QCOMPARE(w->sectopts->real("HozScale"), 500.0);
        QCOMPARE(w->projinfo->text("ProjectName"), QStringLiteral("คลองส่งน้ำ"));
        QCOMPARE(w->maptexts, captions);
        // The dialogs show what was loaded, captions included.
        QCOMPARE(w->settitleblock->getValues().maptexts.first().second, QStringLiteral("ผู้ว่าจ้าง"));
        QCOMPARE(w->pagesetup->getValues().integer("Size"), 4);
    }

    // The stored count against the Section elements: smaller is raised, larger is kept
    // up to the largest sheet.
    void xmlSectionCount_data()
    {
        // The file always has three Section elements, so the expected number is the larger of the
        // stored count and 3.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("equal") << 3 << 3;
        QTest::newRow("smaller") << 1 << 3;
        QTest::newRow("zero") << 0 << 3;
        QTest::newRow("larger") << 5 << 5;
        QTest::newRow("largest sheet") << 200 << 200;
    }

    void xmlSectionCount()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        WorkFolder work;
        const QString path = work.path("t.txml");
        writeTypicalFile(path, makeSections(3));
        QByteArray bytes = testfiles::readBytes(path);
        // Only the number in the count element is changed, the elements stay, so the count and the
        // content really disagree. The pattern ends at the next tag, so it matches the whole
        // number 3.
        bytes.replace("<NumSections>3<", "<NumSections>" + QByteArray::number(stored) + "<");
        QVERIFY(testfiles::writeBytes(path, bytes));
        Window w;
        QVERIFY(w->loadXMLFile(path));
        QCOMPARE(w->NumTSection, shown);
        QCOMPARE(w->ttable->rowCount(), 6 * shown);
        QCOMPARE(w->numsectionEdit->text(), QString::number(shown));
        // Row 12 is where the third section begins, 0+050. It must be there even when the file
        // claims one section or none, for otherwise sections would be lost on loading.
        QCOMPARE(w->ttable->item(12, 0)->text(), QStringLiteral("0+050"));
    }

    // The paper of an old binary ground file, repaired where the file holds nonsense.
    void binaryPaper_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("userHeight");
        QTest::addColumn<double>("userWidth");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("A1 and blanks") << QByteArray("A1") << 2 << 0.0 << 0.0 << 2 << 817.0 << 570.0;
        // The length is given so that the NUL bytes behind the name get into the file.
        QTest::newRow("A3 with NULs") << QByteArray("A3\0\0", 4) << 4 << 0.0 << 0.0 << 4 << 396.0 << 273.0;
        // The custom size is ten times the stored figures: 29.7 high and 42.0 wide become a width
        // of 420 and a height of 297.
        QTest::newRow("custom") << QByteArray("USER DEFINED SIZE") << 5 << 29.7 << 42.0 << 5 << 420.0 << 297.0;
        // One side of zero makes the custom size useless, so the number 3 decides and the stored
        // 42.0 is not used for the width.
        QTest::newRow("custom, zero size, number A2") << QByteArray("USER DEFINED SIZE") << 3 << 0.0 << 42.0 << 3
                                                      << 570.0 << 396.0;
        // Here the height is infinite and the number 9 names no paper, so the last fallback
        // applies.
        QTest::newRow("custom, infinite") << QByteArray("USER DEFINED SIZE") << 9 << qInf() << 42.0 << 2 << 817.0
                                          << 570.0;
        QTest::newRow("unknown name, number A0") << QByteArray("B5") << 1 << 0.0 << 0.0 << 1 << 1165.0 << 817.0;
        QTest::newRow("unknown name and number") << QByteArray("??") << 0 << 0.0 << 0.0 << 2 << 817.0 << 570.0;
    }

    void binaryPaper()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, number);
        QFETCH(double, userHeight);
        QFETCH(double, userWidth);
        QFETCH(int, size);
        QFETCH(double, width);
        QFETCH(double, height);
        WorkFolder work;
        const QString path = work.path("p.xsg");
        QVERIFY(testfiles::writeBytes(path, binaryGround(name, std::int16_t(number), userHeight, userWidth)));
        Window w;
        // Set beforehand so that the check at the end proves the load cleared the flag. The loader
        // is called directly, with no question about saving in between.
        w->fGDirty = true;
        w->loadBinaryFile(path);
        QCOMPARE(w->papersize->integer("Size"), size);
        QCOMPARE(w->papersize->real("Width"), width);
        QCOMPARE(w->papersize->real("Height"), height);
        // The page setup dialog must show the repaired size, not the one the file held.
        QCOMPARE(w->pagesetup->getValues().integer("Size"), size);
        QCOMPARE(w->NumGSection, 2);
        QCOMPARE(w->projinfo->text("ProjectName"), QStringLiteral("การ"));
        QCOMPARE(w->maptexts.first(), CaptionPair("Client", "ก"));
        // A sheet just opened holds no change of the user's, whatever form its file has.
        QVERIFY(!w->fGDirty);
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("เปิดไฟล์ ") + path + QStringLiteral(" สำเร็จ"));
    }

    void binaryTypicalLeavesTheGroundSheet()
    {
        WorkFolder work;
        const QString path = work.path("t.xst");
        // A file of no sections is valid, unlike one with a negative count: it gives a table
        // without rows and the number 0 in the edit field.
        QVERIFY(testfiles::writeBytes(path, binaryTypical(0)));
        Window w;
        const QVariantList paper = w->papersize->saveState();
        w->loadBinaryFile(path);
        QCOMPARE(w->NumTSection, 0);
        QCOMPARE(w->ttable->rowCount(), 0);
        QCOMPARE(w->numsectionEdit->text(), QStringLiteral("0"));
        QCOMPARE(w->undoStack->count(), 0);
        // The ground sheet of the fresh window keeps its six sections and its paper, as a typical
        // file carries no paper options of its own.
        QCOMPARE(w->NumGSection, 6);
        QCOMPARE(w->papersize->saveState(), paper);
        QVERIFY(!w->fTDirty);
    }

    // A ground file of five sections: 151 and 122 of the user's (122 is also what the
    // points alone give), one without points holding 150, and two holding the 152 the
    // typical sections give. Opened before or after its typical file (five sections
    // reaching up to 151.125), it is saved the same, and opening the typical file after
    // it changes nothing to save. Then the points of the section holding 122 and of
    // the first holding 152 are raised by typing: only the computed value follows.
    void openingOrderDoesNotDecideTheTopGrids_data()
    {
        QTest::addColumn<bool>("binaryTypical");
        QTest::newRow("typical file") << false;
        QTest::newRow("old binary typical file") << true;
    }

    void openingOrderDoesNotDecideTheTopGrids()
    {
        QFETCH(bool, binaryTypical);
        WorkFolder work;
        const QString typical = work.path(binaryTypical ? "t.xst" : "t.txml");
        if (binaryTypical) {
            // The binary and the XML branch describe the same five sections, so one set of
            // expected values serves both rows. The points are written the other way round:
            // elevation then offset in the binary file, offset then elevation in the XML one.
            Header header;
            header.sectionType = 0;
            QByteArray body = header.bytes() + int16(5);
            for (int k = 0; k < 5; ++k)
                body += typicalSection("T" + QByteArray::number(k), 0, 0, 0, {{151.125, -3.0, 0.0}, {149.0, 3.0, 0.0}});
            QVERIFY(testfiles::writeBytes(typical, body));
        } else {
            CrossSectionList sections;
            for (int k = 0; k < 5; ++k)
                sections << testsections::section("T", {0.0, 0.0, 0.0}, {{-3.0, 151.125}, {3.0, 149.0}});
            writeTypicalFile(typical, sections);
        }
        // The third number of each position is the top grid. The typical sections reach 151.125,
        // which gives 152, and the ground points at 121.5 alone give 122. So 152 is the value the
        // program would compute, while 151, 122 and 150 differ from it and must be kept.
        const CrossSectionList ground = {
            testsections::section("0+000", {10.0, 20.0, 151.0}, {{-5.0, 121.5}, {5.0, 119.0}}),
            testsections::section("0+025", {20.0, 20.0, 122.0}, {{-5.0, 121.5}, {5.0, 119.0}}),
            testsections::section("0+050", {30.0, 20.0, 150.0}, {}),
            testsections::section("0+075", {40.0, 20.0, 152.0}, {{-5.0, 121.5}, {5.0, 119.0}}),
            testsections::section("0+100", {50.0, 20.0, 152.0}, {{-5.0, 125.0}, {5.0, 119.0}})};
        // Reads the third paper position of each section from the saved file, so the comparison is
        // with what was written and not with what the window holds.
        const auto savedTopGrids = [](const QString &path) {
            RecordTable records;
            QList<double> topGrids;
            for (const CrossSectionPtr &section : readBack(path, records).sections)
                topGrids << section->paperPos().value(2);
            return topGrids;
        };
        // Everything but the moment of the save.
        const auto savedFile = [](const QString &path) {
            // The whole line with the date is dropped, since the two runs save at different
            // moments and would otherwise never match.
            QList<QByteArray> lines = testfiles::readBytes(path).split('\n');
            lines.removeIf([](const QByteArray &line) { return line.contains("<DateCreated>"); });
            return lines.join('\n');
        };

        QList<QByteArray> saved;
        QList<QByteArray> raised;
        // Both runs start from the same ground content in files of different names and use a new
        // window, so the order of opening is what sets them apart.
        for (const bool typicalFirst : {true, false}) {
            const QString path = work.path(typicalFirst ? "typical-first.gxml" : "ground-first.gxml");
            writeGroundFile(path, ground);
            Window w;
            ScriptedDialogs seam;
            for (const QString &file : typicalFirst ? QStringList{typical, path} : QStringList{path, typical}) {
                seam.answerFile(file);
                w->openfileAction->trigger();
                QVERIFY(!w->fGDirty);
            }
            QCOMPARE(seam.pendingAnswers(), 0);
            QCOMPARE(w->FileGName, path);
            // The file opened last decides the current tab, which is the typical one in the
            // ground-first run. The save has to work on the ground sheet, so its tab is chosen
            // here.
            w->tabs->setCurrentIndex(1);
            w->savefileAction->trigger();
            // The sheet already has the name of an XML file, so the save must go through without a
            // question.
            QVERIFY(seam.boxes().isEmpty());
            QCOMPARE(savedTopGrids(path), (QList<double>{151, 122, 150, 152, 152}));
            saved << savedFile(path);

            // Rows 10 and 22 are the fifth rows of the second and fourth sections. The first edit
            // raises a point to 130.2, yet 122 stays as the user's own value; the second raises
            // one to 160.4, above the typical sections, so the computed 152 becomes 161.
            typeInCell(*w->gtable, 6 * 1 + 4, 0, QStringLiteral("130.2"));
            typeInCell(*w->gtable, 6 * 3 + 4, 0, QStringLiteral("160.4"));
            w->savefileAction->trigger();
            QVERIFY(seam.boxes().isEmpty());
            QCOMPARE(savedTopGrids(path), (QList<double>{151, 122, 150, 161, 152}));
            raised << savedFile(path);
        }
        // Index 0 is the typical-first run and index 1 the ground-first one. Whole files are
        // compared, so a difference outside the top grids would show as well.
        QCOMPARE(saved.at(0), saved.at(1));
        QCOMPARE(raised.at(0), raised.at(1));
    }
};

// QTEST_MAIN supplies a main function that creates the application object and runs the slots. The
// moc output is included at the end because a class with Q_OBJECT that is defined in a source file
// needs it after its definition.
QTEST_MAIN(TestMainOpen)
#include "tst_mainopen.moc"
