/*
 * Drives SaveToDXFDialog through its name field and its browse button, with scripted answers in
 * place of the real file and message boxes, and reads the drawing it writes back as DXF records. A
 * test that writes first hands the dialog its inputs through setInputs, queues the answers in the
 * order they will be asked for, then clicks or types. The dialog keeps pointers into the caller's
 * sheet, so the tests create the sheet before the dialog and let it live longer. They share one
 * temporary folder and keep their file names apart, because an existing name brings up an extra
 * question when it is typed.
 */
#include "export_ui/savetodxfdialog.h"

#include "common/icons/images_rc.h"
#include "common/gui/screenratio.h"
#include "dxfgroupreader.h"
#include "exportfixture.h"
#include "replacequestioncheck.h"
#include "scripteddialogs.h"
#include "windowchecks.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using exportfixture::SheetFixture;
using windowchecks::iconIs;

namespace {

// Makes a file unwritable even for root (the immutable attribute) for the life of the
// guard; ok() tells whether that worked, and a test must fail when it did not.
class UnwritableFile
{
public:
    // The file must exist already, since the attribute is set on the file itself. execute waits
    // for the tool and gives its exit code, or a negative number when it cannot be started, so a
    // missing chattr leaves ok() false as well.
    explicit UnwritableFile(const QString &path) : m_path(path)
    {
        m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
    }
    // Takes the attribute away only if it was set here. Left in place, it would keep the temporary
    // folder from being removed.
    ~UnwritableFile()
    {
        if (m_ok)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    // A copy would lift the attribute when it is destroyed, while the first guard still counts on
    // it.
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};

// Paper borders: five-vertex polylines on the layer "Titleblock".
int borderCount(const QList<DxfRecord> &entities)
{
    // Group code 8 holds the layer and 90 the number of vertices. Each comparison adds 1 when all
    // three conditions hold and 0 otherwise.
    int count = 0;
    for (const DxfRecord &e : entities)
        count += e.type == QLatin1String("LWPOLYLINE") && e.value(8) == QLatin1String("Titleblock") &&
                 e.integer(90) == 5;
    return count;
}

// Title-block entities: the rest of the layer "Titleblock" (the drawing spells every
// layer name as its table entry does).
int titleBlockCount(const QList<DxfRecord> &entities)
{
    // Counts the whole layer and takes the borders off again: 43 entities with 3 borders leave 40.
    int count = 0;
    for (const DxfRecord &e : entities)
        count += e.value(8) == QLatin1String("Titleblock");
    return count - borderCount(entities);
}

// Makes sections labelled 0+0, 0+25, 0+50 and so on, whose second argument grows by 20 from 30. A
// count of 0 gives an empty list, which is a valid input too.
CrossSectionList groundSections(int count)
{
    CrossSectionList sections;
    for (int i = 0; i < count; ++i)
        sections.append(SheetFixture::groundSection(QStringLiteral("0+%1").arg(i * 25), 30.0 + 20.0 * i, 30.0));
    return sections;
}

// The inputs as the main window sets them before exec.
void setInputs(SaveToDXFDialog &dialog, SheetFixture &sheet, const CrossSectionList &ground)
{
    // The number of sections is handed over apart from the list, so both are taken from the same
    // list here to keep them equal. The interval points are left alone, which
    // inputsAreTheCallersObjects relies on.
    dialog.set_numgsections(int(ground.size()));
    dialog.set_numtsections(0);
    dialog.set_sectopts(&sheet.options);
    dialog.set_gsections(ground);
    dialog.set_tsections({});
    dialog.set_papersize(&sheet.paper);
    dialog.set_mapdict(sheet.captions);
    dialog.set_projinfo(&sheet.info);
    dialog.set_gtints({});
}

// Finds the button by its object name and gives null if there is none.
QPushButton *browseButton(SaveToDXFDialog &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("btnbrowse"));
}

} // namespace

class TestSaveToDXFDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The icon checks need the image resources, so they are registered once before the first
        // dialog is built.
        registerQuilletIcons();
        QVERIFY(m_dir.isValid());
    }
    // Runs after every test and every data row, also after a failed one, so a ratio set for one
    // dialog does not reach the next.
    void cleanup() { setRatioOverride(std::nullopt); }

    void windowByRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<int>("fieldHeight");
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<QString>("browseIcon");
        QTest::addColumn<QString>("windowIcon");
        // The sizes are the base values 500, 20 and 32 times the ratio. The icon files change in
        // steps, so several ratios share one file.
        QTest::newRow("1.0") << 1.0 << 500 << 20 << 32 << ":filesave-32.png" << ":autocad-32.png";
        QTest::newRow("1.5") << 1.5 << 750 << 30 << 48 << ":filesave-48.png" << ":autocad-48.png";
        QTest::newRow("2.0") << 2.0 << 1000 << 40 << 64 << ":filesave-48.png" << ":autocad-48.png";
        QTest::newRow("2.5") << 2.5 << 1250 << 50 << 80 << ":filesave-64.png" << ":autocad-64.png";
        QTest::newRow("3.0") << 3.0 << 1500 << 60 << 96 << ":filesave-64.png" << ":autocad-64.png";
        // From here the two icons differ in step: the window icon moves to its 128 file while the
        // browse button stays with 64.
        QTest::newRow("3.5") << 3.5 << 1750 << 70 << 112 << ":filesave-64.png" << ":autocad-128.png";
        QTest::newRow("5.0") << 5.0 << 2500 << 100 << 160 << ":filesave-64.png" << ":autocad-128.png";
        QTest::newRow("6.0") << 6.0 << 3000 << 120 << 192 << ":filesave-64.png" << ":autocad-128.png";
        QTest::newRow("7.0") << 7.0 << 3500 << 140 << 224 << ":filesave-64.png" << "";
        // Fractions are cut and not rounded: 20 x 1.33 = 26.6 gives 26, and 32 x 1.33 = 42.56
        // gives 42.
        QTest::newRow("1.33") << 1.33 << 665 << 26 << 42 << ":filesave-48.png" << ":autocad-48.png";
    }

    void windowByRatio()
    {
        QFETCH(double, ratio);
        QFETCH(int, fieldWidth);
        QFETCH(int, fieldHeight);
        QFETCH(int, iconSize);
        QFETCH(QString, browseIcon);
        QFETCH(QString, windowIcon);
        // Has to come before the dialog is built, because the sizes are compared straight after
        // construction.
        setRatioOverride(ratio);
        QWidget owner;
        SaveToDXFDialog dialog(&owner);

        // The dialog does not become a child of the widget it is given, so that widget neither
        // owns nor deletes it.
        QCOMPARE(dialog.parentWidget(), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save to Autocad DXF"));
        QVERIFY(windowchecks::titleAndCloseOnly(dialog.windowFlags()));
        QVERIFY(iconIs(dialog.windowIcon(), windowIcon));

        QCOMPARE(dialog.txtfilename->objectName(), QStringLiteral("txtfilename"));
        // Equal minimum and maximum fix the size, whatever the size policy below would allow.
        QCOMPARE(dialog.txtfilename->minimumWidth(), fieldWidth);
        QCOMPARE(dialog.txtfilename->maximumWidth(), fieldWidth);
        QCOMPARE(dialog.txtfilename->minimumHeight(), fieldHeight);
        QCOMPARE(dialog.txtfilename->maximumHeight(), fieldHeight);
        QCOMPARE(dialog.txtfilename->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(dialog.txtfilename->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

        QPushButton *browse = browseButton(dialog);
        // Stops the test on a null button before the lines below use it.
        QVERIFY(browse);
        QVERIFY(browse->text().isEmpty());
        QCOMPARE(browse->iconSize(), QSize(iconSize, iconSize));
        QVERIFY(iconIs(browse->icon(), browseIcon));

        // One row of label, field and browse button above the Close button.
        auto *label = dialog.findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("File Name : "));
        // Lays the widgets out without showing the window; before that their geometries say
        // nothing about their places.
        dialog.adjustSize();
        QVERIFY(label->geometry().right() < dialog.txtfilename->geometry().left());
        QVERIFY(dialog.txtfilename->geometry().right() < browse->geometry().left());
        QVERIFY(browse->geometry().bottom() < dialog.buttons->geometry().top());
        QCOMPARE(dialog.buttons->standardButtons(), QDialogButtonBox::Close);
        QCOMPARE(dialog.buttons->orientation(), Qt::Horizontal);
    }

    // The dialog must hand back the very objects it was given and not copies. The caller may go on
    // editing them and the dialog sees the change, as drawingErrorsAreShown does with the paper.
    void inputsAreTheCallersObjects()
    {
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        QCOMPARE(dialog.get_papersize(), nullptr);
        QVERIFY(dialog.get_gsections().isEmpty());
        QCOMPARE(dialog.get_projinfo(), nullptr);
        QCOMPARE(dialog.get_numgsections(), 0);
        QCOMPARE(dialog.get_numtsections(), 0);

        const CrossSectionList ground = groundSections(2);
        setInputs(dialog, sheet, ground);
        QCOMPARE(dialog.get_papersize(), &sheet.paper);
        QCOMPARE(dialog.get_sectopts(), &sheet.options);
        QCOMPARE(dialog.get_projinfo(), &sheet.info);
        // Compares the raw pointers: the list may be copied, but the sections in it are shared.
        QCOMPARE(dialog.get_gsections().at(1).get(), ground.at(1).get());
        QCOMPARE(dialog.get_numgsections(), 2);

        // The interval points stay until the main window sets them again.
        const CrossSectionList intervals = groundSections(1);
        dialog.set_gintervals(intervals);
        setInputs(dialog, sheet, ground);
        QCOMPARE(dialog.get_gintervals().size(), 1);
        QCOMPARE(dialog.get_gintervals().first().get(), intervals.first().get());
    }

    void writesTheSheetThroughBrowse_data()
    {
        QTest::addColumn<int>("sections");
        // Without sections the file is still written: it has the title block and no border.
        QTest::newRow("no sections") << 0;
        QTest::newRow("three sections") << 3;
    }

    void writesTheSheetThroughBrowse()
    {
        QFETCH(int, sections);
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(sections));
        dialog.show();

        // The count in the name gives each row a file of its own.
        const QString path = m_dir.filePath(QStringLiteral("sheet%1.dxf").arg(sections));
        ScriptedDialogs seam;
        seam.answerFile(path);
        seam.answerBox(QMessageBox::Ok);
        // The capture must start before the click, because the dialog prints the name while it
        // handles the click.
        windowchecks::StdoutCapture out;
        // The click returns only after the whole path has run: file dialog, drawing, writing and
        // the success box. That is why both answers are queued before it.
        QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        QCOMPARE(out.text(), QStringLiteral("file name =  %1\n").arg(path));

        const FileDialogRequest &asked = seam.requests().first().file;
        QCOMPARE(asked.caption, QStringLiteral("Save to Autocad DXF file"));
        QCOMPARE(asked.directory, QDir::currentPath());
        QCOMPARE(asked.nameFilters, QStringList({"Autocad DXF file (*.dxf *.DXF)", "All files (*.*)"}));
        QCOMPARE(asked.acceptMode, QFileDialog::AcceptSave);

        const QList<MessageBoxRequest> boxes = seam.boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, MessageKind::Information);
        QCOMPARE(boxes.first().title, QStringLiteral("Save to Autocad DXF"));
        QCOMPARE(boxes.first().text, QStringLiteral("Save to Autocad DXF file to file %1 successfully.").arg(path));
        QCOMPARE(boxes.first().parent.data(), &dialog);
        QCOMPARE(dialog.txtfilename->text(), path);
        QVERIFY(dialog.isVisible());
        // Guards the use of this pointer further down.
        QVERIFY(dialog.processtbs());

        const DxfGroupReader dxf(exportfixture::readBytes(path));
        // The header must announce the same version the audit script finds below. Code page 874 is
        // the one for Thai text.
        QCOMPARE(dxf.headerValue(QStringLiteral("$ACADVER")), QStringLiteral("AC1015"));
        QCOMPARE(dxf.headerValue(QStringLiteral("$DWGCODEPAGE")), QStringLiteral("ANSI_874"));
        const QList<DxfRecord> entities = dxf.entities();
        QCOMPARE(borderCount(entities), sections);
        // What was read from the file is compared with what the dialog's title block object holds,
        // so a line or text lost in writing is noticed.
        QCOMPARE(titleBlockCount(entities),
                 dialog.processtbs()->get_lineents().size() + dialog.processtbs()->get_textents().size());
        // Without this the comparison above would also hold for an empty title block, as 0 equals
        // 0.
        QVERIFY(titleBlockCount(entities) > 0);

        // A second, separate reader checks the file as a whole, since the record reader used above
        // only looks up single groups.
        const exportfixture::ScriptResult audit = exportfixture::runReader("dxfaudit.py", path);
        QCOMPARE(audit.exitCode, 0);
        // A missing list would count as empty too; the exit code above and the version below show
        // that the script really read the file.
        QVERIFY2(audit.json.value("errors").toArray().isEmpty(), qPrintable(audit.errors));
        QCOMPARE(audit.json.value("dxfversion").toString(), QStringLiteral("AC1015"));
    }

    // Saves twice with the same dialog. Equal bytes in both files show that the drawing depends
    // neither on the file name nor on an earlier write.
    void eachChoiceWritesAgain()
    {
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(1));
        const QString first = m_dir.filePath(QStringLiteral("first.dxf"));
        const QString second = m_dir.filePath(QStringLiteral("second.dxf"));
        ScriptedDialogs seam;
        // The answers are used in this order: file and box for the first click, then file and box
        // for the second.
        seam.answerFile(first);
        seam.answerBox(QMessageBox::Ok);
        seam.answerFile(second);
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        // Read before the second click, so the comparison below can show that the second write
        // left the first file alone.
        const QByteArray firstBytes = exportfixture::readBytes(first);
        QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(exportfixture::readBytes(first), firstBytes);
        QCOMPARE(exportfixture::readBytes(second), firstBytes);
        QCOMPARE(dialog.txtfilename->text(), second);
    }

    void cancelChangesNothing()
    {
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(1));
        // A name already in the field must survive the cancelled dialog and must not be taken as
        // the file to write.
        dialog.txtfilename->setText(QStringLiteral("earlier.dxf"));
        ScriptedDialogs seam;
        seam.cancelFile();
        windowchecks::StdoutCapture out;
        QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        QCOMPARE(out.text(), QString());
        QCOMPARE(seam.boxes().size(), 0);
        QCOMPARE(dialog.txtfilename->text(), QStringLiteral("earlier.dxf"));
        // A relative name would have landed in the current folder, so that is where the test
        // looks.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("earlier.dxf"))));
    }

    // A refused write keeps the old file byte for byte; the dialog stays usable.
    void permissionRefusedKeepsTheOldFile()
    {
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(2));
        dialog.show();
        const QString path = m_dir.filePath(QStringLiteral("locked.dxf"));
        const QByteArray old("0\nEOF\n");
        QVERIFY(exportfixture::writeBytes(path, old));
        {
            UnwritableFile locked(path);
            // Setting the attribute needs special rights. Where they are lacking the test fails
            // openly instead of passing without having tried a refused write.
            QVERIFY2(locked.ok(), "chattr +i failed: the refused write cannot be shown");
            ScriptedDialogs seam;
            seam.answerFile(path);
            seam.answerBox(QMessageBox::Ok);
            QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
            QCOMPARE(seam.boxes().size(), 1);
            const MessageBoxRequest box = seam.boxes().first();
            QCOMPARE(box.kind, MessageKind::Warning);
            QCOMPARE(box.title, QStringLiteral("Permission Error"));
            // The file is immutable: the system refuses replacing it with EPERM, and the
            // message gives the system's reason.
            QCOMPARE(box.text, QStringLiteral("Cannot write to file %1:\n%2.")
                                   .arg(path, QString::fromLocal8Bit(std::strerror(EPERM))));
            // As plain text, a path with signs such as < is shown as it is and not read as markup.
            QCOMPARE(box.textFormat, Qt::PlainText);
            QCOMPARE(exportfixture::readBytes(path), old);
        }
        QVERIFY(dialog.isVisible());
        // The refused name stays in the field, so the user can see and change it.
        QCOMPARE(dialog.txtfilename->text(), path);

        // A further choice writes elsewhere.
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere.dxf"));
        ScriptedDialogs seam;
        seam.answerFile(elsewhere);
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("Save to Autocad DXF"));
        QCOMPARE(borderCount(DxfGroupReader(exportfixture::readBytes(elsewhere)).entities()), 2);
    }

    void missingFolderIsAnIOError_data()
    {
        // Both ways of giving a name must end in the same message.
        QTest::addColumn<bool>("typed");
        QTest::newRow("browse") << false;
        QTest::newRow("typed name and Enter") << true;
    }

    // Gives a path whose folder is missing. As no such file exists, the typed name brings no
    // replace question, and the one answer is for the error box in both rows.
    void missingFolderIsAnIOError()
    {
        QFETCH(bool, typed);
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(1));
        dialog.show();
        const QString path = m_dir.filePath(QStringLiteral("no such folder/sheet.dxf"));
        ScriptedDialogs seam;
        if (typed) {
            seam.answerBox(QMessageBox::Ok);
            dialog.txtfilename->setText(path);
            QTest::keyClick(dialog.txtfilename, Qt::Key_Return);
        } else {
            seam.answerFile(path);
            seam.answerBox(QMessageBox::Ok);
            QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        }
        QCOMPARE(seam.boxes().size(), 1);
        QVERIFY(dialog.isVisible());
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Warning);
        // The title sets this failure apart from the refused write, which is called a permission
        // error.
        QCOMPARE(box.title, QStringLiteral("I/O Error"));
        QCOMPARE(box.text, QStringLiteral("Cannot write to file %1:\nNo such file or directory.").arg(path));
        QVERIFY(!QFile::exists(path));
    }

    // An error of the drawing itself is shown and nothing is written.
    void drawingErrorsAreShown_data()
    {
        QTest::addColumn<bool>("withPaper");
        QTest::addColumn<QVariant>("width");
        QTest::addColumn<QString>("message");
        // The width column is not used in this row, as there is no paper to change.
        QTest::newRow("no paper record") << false << QVariant() << "No paper size was given for the drawing";
        QTest::newRow("paper width a text")
            << true << QVariant(QStringLiteral("wide")) << "The paper size item 1 is not a number: wide";
    }

    // Spoils the paper after the inputs were set and lets the dialog save over an old file. The
    // message of the failed drawing must be shown as it is, under the dialog's ordinary title.
    void drawingErrorsAreShown()
    {
        QFETCH(bool, withPaper);
        QFETCH(QVariant, width);
        QFETCH(QString, message);
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(2));
        // The dialog holds a pointer to this paper, so the change reaches it without setting the
        // inputs again.
        if (withPaper)
            sheet.paper.setValueAt(1, width);
        else
            dialog.set_papersize(nullptr);
        dialog.show();
        const QString path = m_dir.filePath(QStringLiteral("kept.dxf"));
        const QByteArray old("0\nEOF\n");
        QVERIFY(exportfixture::writeBytes(path, old));

        ScriptedDialogs seam;
        seam.answerFile(path);
        seam.answerBox(QMessageBox::Ok);
        QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        QCOMPARE(seam.boxes().size(), 1);
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Warning);
        QCOMPARE(box.title, QStringLiteral("Save to Autocad DXF"));
        QCOMPARE(box.text, message);
        // The drawing fails before the file is replaced, so the old contents are all still there.
        QCOMPARE(exportfixture::readBytes(path), old);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtfilename->text(), path);
    }

    // Enter in the name field writes the typed name as the browse button writes its
    // choice; the dialog stays open.
    void enterWritesTheTypedName_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("full path, Return") << int(Qt::Key_Return) << "full.dxf" << "full.dxf";
        QTest::newRow("full path, keypad Enter") << int(Qt::Key_Enter) << "keypad.dxf" << "keypad.dxf";
        // Each row writes a name no other row uses, so the replace question does not come up and
        // one answer is enough.
        QTest::newRow("name alone, in the current folder") << int(Qt::Key_Return) << "@plain.dxf" << "plain.dxf";
        // After the mark is removed " sheet " is typed. The blanks are dropped and the extension
        // is added, which gives sheet.dxf.
        QTest::newRow("blanks around, no extension") << int(Qt::Key_Return) << " @sheet " << "sheet.dxf";
        // Unlike the DOI export, which turns survey.txt into survey.txt.xlsx, this dialog leaves
        // another extension as it is.
        QTest::newRow("another extension kept") << int(Qt::Key_Return) << "@sheet.txt" << "sheet.txt";
    }

    void enterWritesTheTypedName()
    {
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // "@" marks a name typed without its folder; the current folder is the temporary one.
        const QString savedCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        // Goes back to the old folder on every way out, also when a failed check returns early.
        // The current folder belongs to the whole process, so later tests would feel the change.
        auto restore = qScopeGuard([&] { QDir::setCurrent(savedCurrent); });
        const bool nameAlone = typed.contains(QLatin1Char('@'));
        // remove changes the string it is called on, so a copy is used.
        const QString input = nameAlone ? QString(typed).remove(QLatin1Char('@')) : m_dir.filePath(typed);
        // Built from the current folder as the system reports it, which still matches if that
        // differs in spelling from the path of the temporary folder.
        const QString path = nameAlone ? QDir::current().absoluteFilePath(written) : m_dir.filePath(written);

        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(2));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.txtfilename->setFocus();
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        windowchecks::StdoutCapture out;
        QTest::keyClicks(dialog.txtfilename, input);
        QTest::keyClick(dialog.txtfilename, Qt::Key(key));
        const QString printed = out.text();

        QVERIFY(dialog.isVisible());
        QCOMPARE(seam.pendingAnswers(), 0);
        // One request in all: Enter opened neither the file dialog nor the replace question.
        QCOMPARE(seam.requests().size(), 1);
        const MessageBoxRequest box = seam.boxes().first();
        QCOMPARE(box.kind, MessageKind::Information);
        QCOMPARE(box.title, QStringLiteral("Save to Autocad DXF"));
        QCOMPARE(box.text, QStringLiteral("Save to Autocad DXF file to file %1 successfully.").arg(path));
        QCOMPARE(box.parent.data(), &dialog);
        QCOMPARE(printed, QStringLiteral("file name =  %1\n").arg(path));
        // The field ends up with the completed, absolute path in place of what was typed.
        QCOMPARE(dialog.txtfilename->text(), path);
        QCOMPARE(borderCount(DxfGroupReader(exportfixture::readBytes(path)).entities()), 2);
    }

    // The keyboard of a freshly opened dialog types into the name field, and Enter
    // there writes; run on a real X server too.
    void typingAfterOpeningWritesTheFile()
    {
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(1));
        dialog.show();
        dialog.activateWindow();
        // A widget has the keyboard focus only while its window is active, so the focus cannot be
        // asked for earlier.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus, dialog.txtfilename);

        const QString path = m_dir.filePath(QStringLiteral("typed at once.dxf"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        // The keys go to whichever widget has the focus. The test never sets the focus itself, so
        // the dialog must have done it.
        QTest::keyClicks(focus, path);
        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(seam.pendingAnswers(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(seam.boxes().first().text,
                 QStringLiteral("Save to Autocad DXF file to file %1 successfully.").arg(path));
        QCOMPARE(borderCount(DxfGroupReader(exportfixture::readBytes(path)).entities()), 1);
    }

    // A typed name that exists is asked about first, with the file dialog's question.
    void enterAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Yes replaces") << int(QMessageBox::Yes) << true;
        QTest::newRow("No keeps the file") << int(QMessageBox::No) << false;
    }

    void enterAsksBeforeReplacing()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(1));
        dialog.show();
        // The number of the button in the name gives each row its own file.
        const QString path = m_dir.filePath(QStringLiteral("existing%1.dxf").arg(answer));
        const QByteArray old("0\nEOF\n");
        QVERIFY(exportfixture::writeBytes(path, old));

        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::StandardButton(answer));
        // Yes is followed by the success box, No by nothing more.
        if (replaced)
            seam.answerBox(QMessageBox::Ok);
        dialog.txtfilename->setText(path);
        QTest::keyClick(dialog.txtfilename, Qt::Key_Return);

        QCOMPARE(seam.pendingAnswers(), 0);
        const QList<MessageBoxRequest> boxes = seam.boxes();
        QCOMPARE(boxes.size(), replaced ? 2 : 1);
        // The question carries the caption of the file dialog, while the other boxes carry the
        // window title without "file" at its end.
        verifyReplaceQuestion(boxes.first(), QStringLiteral("Save to Autocad DXF file"), path, &dialog);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtfilename->text(), path);
        if (replaced) {
            QCOMPARE(boxes.last().title, QStringLiteral("Save to Autocad DXF"));
            QCOMPARE(borderCount(DxfGroupReader(exportfixture::readBytes(path)).entities()), 1);
        } else {
            QCOMPARE(exportfixture::readBytes(path), old);
        }
    }

    // A folder is never offered for replacing: the write refuses it.
    void enterOnAFolderNameIsRefused()
    {
        // The typed path exists but is a folder. A replace question would show up here as a second
        // box, so the count of one rules it out.
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(1));
        dialog.show();
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        dialog.txtfilename->setText(m_dir.path());
        QTest::keyClick(dialog.txtfilename, Qt::Key_Return);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.boxes().size(), 1);
        QCOMPARE(seam.boxes().first().title, QStringLiteral("I/O Error"));
        // The message names the folder just as it was typed, with no .dxf added, and gives the
        // system's own words for the refusal.
        QCOMPARE(seam.boxes().first().text, QStringLiteral("Cannot write to file %1:\n%2.")
                                                .arg(m_dir.path(), QString::fromLocal8Bit(std::strerror(EISDIR))));
        QVERIFY(QFileInfo(m_dir.path()).isDir());
        QVERIFY(dialog.isVisible());
    }

    // Enter with nothing typed asks for the file as the browse button does.
    void enterOnAnEmptyFieldAsksForTheFile()
    {
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(1));
        dialog.show();
        const QString path = m_dir.filePath(QStringLiteral("asked.dxf"));
        ScriptedDialogs seam;
        seam.answerFile(path);
        seam.answerBox(QMessageBox::Ok);
        // A field with nothing but blanks counts as empty.
        dialog.txtfilename->setText(QStringLiteral("   "));
        QTest::keyClick(dialog.txtfilename, Qt::Key_Enter);
        QCOMPARE(seam.pendingAnswers(), 0);
        QCOMPARE(seam.requests().first().file.caption, QStringLiteral("Save to Autocad DXF file"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtfilename->text(), path);
        QCOMPARE(borderCount(DxfGroupReader(exportfixture::readBytes(path)).entities()), 1);

        // Cancelled: nothing is written and the dialog stays.
        seam.cancelFile();
        // The second half uses a field that is really empty, and the other Enter key.
        dialog.txtfilename->clear();
        QTest::keyClick(dialog.txtfilename, Qt::Key_Return);
        // The record was not cleared, so the one box is still the success message from the first
        // half.
        QCOMPARE(seam.boxes().size(), 1);
        QVERIFY(dialog.isVisible());
    }

    // The question the main window gives is asked before either write path writes,
    // with the dialog, its title and the inputs set: false writes nothing and keeps
    // the file, true writes.
    void writeQuestionComesFirst_data()
    {
        // The rows pair the two ways of giving a name with the two answers of the question.
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("answer");
        QTest::newRow("browse, go on") << false << true;
        QTest::newRow("browse, stop") << false << false;
        QTest::newRow("typed name, go on") << true << true;
        QTest::newRow("typed name, stop") << true << false;
    }

    // Installs a question and saves over an old file by either way. The question must be asked
    // exactly once, while the old bytes are still on disk, and its answer alone decides whether
    // they are replaced.
    void writeQuestionComesFirst()
    {
        QFETCH(bool, typed);
        QFETCH(bool, answer);
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(8));
        dialog.show();
        // The two flags become 0 or 1, so "typed name, stop" uses question10.dxf and no two rows
        // share a file.
        const QString path = m_dir.filePath(QStringLiteral("question%1%2.dxf").arg(typed).arg(answer));
        const QByteArray old("0\nEOF\n");
        QVERIFY(exportfixture::writeBytes(path, old));
        QList<QPair<QWidget *, QString>> asked;
        // Stays -1 if the question is never asked; 0 would be a possible number of sections.
        qsizetype sectionsAsked = -1;
        // Gives true only if the answer is true and the file still has its old bytes. A write made
        // too early would therefore turn a "go on" row into a stop, and the row fails.
        dialog.setWriteQuestion([&](QWidget *parent, const QString &title, const DxfSheetInputs &inputs) {
            asked.append({parent, title});
            sectionsAsked = inputs.gsections.size();
            // Nothing is written before the answer.
            return exportfixture::readBytes(path) == old && answer;
        });

        ScriptedDialogs seam;
        // A typed name that exists brings the replace question first, so Yes is queued for it. The
        // write question goes to the function above and not through the seam, so it needs no
        // queued answer.
        if (typed) {
            seam.answerBox(QMessageBox::Yes);
            dialog.txtfilename->setText(path);
        } else {
            seam.answerFile(path);
            // Puts another name in the field, so it can be seen below whether the chosen one took
            // its place.
            dialog.txtfilename->setText(QStringLiteral("earlier.dxf"));
        }
        if (answer)
            seam.answerBox(QMessageBox::Ok);
        windowchecks::StdoutCapture out;
        if (typed)
            QTest::keyClick(dialog.txtfilename, Qt::Key_Return);
        else
            QTest::mouseClick(browseButton(dialog), Qt::LeftButton);
        QCOMPARE(seam.pendingAnswers(), 0);
        // The outer brackets keep the commas of the list from being read as further macro
        // arguments.
        QCOMPARE(asked, (QList<QPair<QWidget *, QString>>{{&dialog, QStringLiteral("Save to Autocad DXF")}}));
        QCOMPARE(sectionsAsked, 8);
        QVERIFY(dialog.isVisible());
        if (answer) {
            QCOMPARE(seam.boxes().last().text,
                     QStringLiteral("Save to Autocad DXF file to file %1 successfully.").arg(path));
            QCOMPARE(borderCount(DxfGroupReader(exportfixture::readBytes(path)).entities()), 8);
            QCOMPARE(dialog.txtfilename->text(), path);
        } else {
            // After a stop only the replace question of the typed name has been shown; browsing
            // shows no message box at all.
            QCOMPARE(seam.boxes().size(), typed ? 1 : 0);
            QCOMPARE(exportfixture::readBytes(path), old);
            QCOMPARE(out.text(), QString());
            // A stopped save leaves the field as it was: the typed path stays, and a browsed name
            // is not taken over.
            QCOMPARE(dialog.txtfilename->text(), typed ? path : QStringLiteral("earlier.dxf"));
        }
    }

    // Shown again after Close, the dialog takes typing in its name field: Enter writes.
    void eachShowingStartsInTheNameField()
    {
        SheetFixture sheet;
        SaveToDXFDialog dialog;
        setInputs(dialog, sheet, groundSections(3));
        // The same dialog object is shown twice. The first round closes it with the focus on
        // Close, so the second shows that the focus goes back to the field.
        for (int showing = 1; showing <= 2; ++showing) {
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QCOMPARE(QApplication::focusWidget(), dialog.txtfilename);
            if (showing == 1) {
                // The keyboard leaves the field for Close, which closes the dialog.
                QTest::keyClick(dialog.txtfilename, Qt::Key_Tab);
                // Both Tabs are sent to the field, but each moves the focus on from where it
                // stands, so the second goes from the browse button to Close.
                QTest::keyClick(dialog.txtfilename, Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), dialog.buttons->button(QDialogButtonBox::Close));
                // Space presses the focused button, which closes the dialog from the keyboard
                // alone.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                QVERIFY(!dialog.isVisible());
            }
        }
        const QString path = m_dir.filePath(QStringLiteral("second showing.dxf"));
        ScriptedDialogs seam;
        seam.answerBox(QMessageBox::Ok);
        dialog.txtfilename->clear();
        // After the loop the dialog is still open in its second showing, and the keys go to
        // whatever has the focus.
        QTest::keyClicks(QApplication::focusWidget(), path);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(seam.pendingAnswers(), 0);
        QVERIFY(QFile::exists(path));
        QVERIFY(dialog.isVisible());
    }

    void closeRejects_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close button") << false;
        QTest::newRow("Escape in the name field") << true;
    }

    // Closes a dialog that was given no inputs, so opening and leaving it must work without them.
    void closeRejects()
    {
        QFETCH(bool, escape);
        SaveToDXFDialog dialog;
        dialog.show();
        if (escape)
            QTest::keyClick(dialog.txtfilename, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
        // Rejected is also the starting result of a dialog, so the hidden window is what proves
        // that it closed.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

private:
    // Deleted with its files at the end of the run, which works only if no file in it is still
    // immutable.
    QTemporaryDir m_dir;
};

// Creates the QApplication and runs the slots. The moc output has to follow the class, since the
// class is declared in this source file.
QTEST_MAIN(TestSaveToDXFDialog)
#include "tst_savetodxfdialog.moc"
