/*
 * Builds the main window and moves data between its two sheets (typical and ground), the shared
 * records, the dialogs and the files. A load reads into records of its own, asks about unsaved
 * changes and only then replaces a sheet; saving, viewing and exporting go the other way and
 * collect the tables and dialogs into gsections, tsections and the records first. Cell edits mark
 * a sheet as changed and are noted, then reach the section settings when the undo stack moves or
 * the event loop runs again. The m_replacingGround and m_replacingTypical flags keep a sheet that
 * is being replaced from being handled as user edits. Tab 0 is the typical sheet and tab 1 the
 * ground sheet throughout.
 */
#include "app/mainapp.h"

#include "app/appconstants.h"
#include "app/commandrecordstates.h"
#include "app/drawingquestions.h"
#include "app/groundsnapshot.h"
#include "app/loadchecks.h"
#include "app/platform.h"
#include "app/sectiontabwidget.h"
#include "app/topgriddecisions.h"
#include "base/errors.h"
#include "base/numtext.h"
#include "base/printline.h"
#include "common/geometry.h"
#include "common/gui/screenratio.h"
#include "common/version.h"
#include "export_ui/doiexportdialog.h"
#include "export/sheetplacement.h"
#include "export_ui/savetodxfdialog.h"
#include "files/filereadbin.h"
#include "files/filereadwriteini.h"
#include "files/filereadwritexml.h"
#include "import_ui/importtextfiledialog.h"
#include "import_ui/openchecktextfiledialog.h"
#include "layout/pagelayoutdialog.h"
#include "layout/pagesetupdialog.h"
#include "layout/settitleblockdialog.h"
#include "model/recorddefaults.h"
#include "model/recordtable.h"
#include "settings/commandtopgridrows.h"
#include "settings/sectionsettings.h"
#include "settings/settopelevgridwidget.h"
#include "table/editgrounddoubledelegate.h"
#include "table/inputtablewidget.h"
#include "table/tablecells.h"
#include "ui/ratioicons.h"
#include "ui/waitcursor.h"
#include "viewer/sectionviewerdialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace {

const QString kUntitledSaveText = QStringLiteral("Save changes to file before closing?");

QString namedSaveText(const QString &fileName)
{
    return QStringLiteral("Save changes to file \"") + fileName + QStringLiteral(" \" before closing");
}

QString appTitle()
{
    return appinfo::appname + QStringLiteral(" V") + appinfo::version;
}

QString decimal(int value)
{
    return numtext::repr(std::int64_t(value));
}

QSettings recentStore()
{
    return QSettings(appinfo::appname, QStringLiteral("Recent Files List"));
}

// A single text stored in place of a list counts as that one path (Qt's INI format
// stores a list of one that way).
QStringList readRecentList(const QSettings &store)
{
    const QVariant value = store.value(QStringLiteral("recentFileList"));
    if (value.typeId() == QMetaType::QString) {
        const QString one = value.toString();
        // An empty text becomes an empty list, not a list with one empty path, so no blank entry
        // reaches the menu.
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    return value.toStringList();
}

QString aboutText()
{
    return QStringLiteral("<b>Quillet</b> V.\n") + appinfo::version + QStringLiteral(" build ") + appinfo::build +
           QStringLiteral(" ") + appinfo::status + QStringLiteral(" (64 Bit)") +
           QStringLiteral("<p>for Civil/Surveyor </p><b />") + QStringLiteral("<p>Plotting Cross Section.</p>") +
           QStringLiteral("<b>Author: ") + appinfo::author + QStringLiteral("</b><br />") + appinfo::license +
           QStringLiteral("<p>Quillet is built with these open-source libraries and tools:</p>"
                          "1) <a href=\"https://doc.qt.io/qt-6/\">Qt 6</a> for the user interface, "
                          "XML and the settings.<br />"
                          "2) <a href=\"https://libxlsxwriter.github.io/\">libxlsxwriter</a> for the "
                          "XLSX workbooks.<br />"
                          "3) <a href=\"https://libzip.org/documentation/\">libzip</a> and "
                          "<a href=\"https://zlib.net/manual.html\">zlib</a> for the workbook archive.<br />"
                          "4) Its own DXF writer for the AutoCAD R2000 drawings.<br />") +
           QStringLiteral("<p>Visit <a href=\"https://quillet.app\">quillet.app</a>.</p>");
}

} // namespace

// The order of the calls matters. The records get their defaults before initUI, because the title
// block and settings dialogs are built on them. The settings file is read after initUI, because
// its captions go straight to a dialog, and handRecordsToDialogs comes last so that the dialogs
// show the merged values. The quit call is kept as a function that closeEvent runs.
MainApp::MainApp()
    : QMainWindow(nullptr),
      NumGSection(NumDefaultSection),
      NumTSection(NumDefaultSection),
      undoStack(new QUndoStack(this)),
      m_endProgram([](int code) { QCoreApplication::exit(code); })
{
    platform::setAppUserModelId();
    appheader = &initHeader();
    initPaperSize();
    initSectionSettings();
    initProjectInfo();
    const double ratio = computeRatio();
    initUI(ratio);
    readSettingsFile();
    handRecordsToDialogs();
    // Filling the dialogs reports changes; the user has changed nothing yet, so no
    // question about saving is owed for an untouched sheet.
    fGDirty = false;
    fTDirty = false;
    // The keyboard starts in the sheet, so the menu shortcuts work before any click.
    focusCurrentTable();
}

MainApp::~MainApp()
{
    // The child widgets outlive this class's part of the object: none of their signals
    // (a tab removed, the stack cleared) may reach it any more.
    const QList<QObject *> senders{tabs, undoStack, ttable, gtable, numsectionEdit, settitleblock.get(),
                                   sectset.get(), pagelayout.get()};
    for (QObject *sender : senders)
        if (sender)
            disconnect(sender, nullptr, this, nullptr);
}

// The header lives in the shared RecordTable, so the reference stays valid after this call. Its
// SectionType is not fixed here: saveFile and saveAsFile set it to 1 for ground or 0 for typical
// before they write.
RecordType &MainApp::initHeader()
{
    RecordType &header = RecordTable::instance().WriteAppHeaderRec;
    fillDefaultAppHeader(header);
    return header;
}

void MainApp::initPaperSize()
{
    papersize = &RecordTable::instance().PaperSizeRec;
    fillDefaultPaperSize(*papersize);
}

void MainApp::initSectionSettings()
{
    sectopts = &RecordTable::instance().QuilletSectionOptionsRec;
    fillDefaultSectionOptions(*sectopts);
}

// Points projinfo at its usual record as well as filling the defaults. After an XML load it points
// at ReadInformationXMLRec, so newFile relies on this call to bring it back.
void MainApp::initProjectInfo()
{
    projinfo = &RecordTable::instance().QuilletInformationRec;
    fillDefaultProjectInformation(*projinfo);
}

// The actions come first, because the menus and the toolbar add them. The tables are made before
// the tabs that hold them, and sectset before m_topGridDecisions, which takes its grid table.
// Signals can arrive while this runs, so the handlers test the members that are made late, such as
// sectset and m_topGridDecisions, for null.
void MainApp::initUI(double ratio)
{
    createAction(ratio);
    createStatusbar();
    createMenu();
    createToolbar(ratio);

    gsections.clear();
    tsections.clear();
    ttable = new InputTableWidget(undoStack, ratio);
    ttable->setObjectName(QStringLiteral("ttable"));
    gtable = new InputTableWidget(undoStack, ratio);
    gtable->setObjectName(QStringLiteral("gtable"));
    connect(ttable, &InputTableWidget::needsaveevent, this, &MainApp::needsaveTypicalChanged);
    connect(gtable, &InputTableWidget::needsaveevent, this, &MainApp::needsaveGroundChanged);
    ttable->setItemDelegate(new EditGroundDoubleDelegate(-100000, 100000, 3, this));
    gtable->setItemDelegate(new EditGroundDoubleDelegate(-100000, 100000, 3, this));
    connect(ttable, &QTableWidget::itemChanged, this, &MainApp::typicalTableDataChanged);
    connect(gtable, &QTableWidget::itemChanged, this, &MainApp::groundTableDataChanged);

    tabs = new SectionTabWidget();
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(ttable, QStringLiteral(" Typical Section "));
    tabs->addTab(gtable, QStringLiteral(" Existing Ground Section "));
    connect(tabs, &QTabWidget::currentChanged, this, &MainApp::sectionTabChanged);
    setCentralWidget(tabs);

    setGeometry(0, 0, scaledPixels(400, ratio), scaledPixels(500, ratio));
    setWindowTitle(appTitle());
    setWindowIcon(QIcon(QStringLiteral(":quillet410.png")));
    const QString system = platform::systemName();
    if (system == QStringLiteral("Darwin"))
        tabs->setStyleSheet(QStringLiteral("QTabBar { font-size: 13pt; font-family: Arial; }"));
    else if (system == QStringLiteral("Windows"))
        tabs->setStyleSheet(QStringLiteral("QTabBar { font-size: 10pt; font-family: Arial; }"));

    settitleblock = std::make_unique<SetTitleBlockDialog>(this, maptexts, *projinfo, ratio);
    settitleblock->setObjectName(QStringLiteral("settitleblock"));
    pagesetup = std::make_unique<PageSetupDialog>(this);
    pagesetup->setObjectName(QStringLiteral("pagesetup"));
    sectionviewer = std::make_unique<SectionViewerDialog>(this, ratio);
    sectionviewer->setObjectName(QStringLiteral("sectionviewer"));
    savetodxf = std::make_unique<SaveToDXFDialog>(this);
    savetodxf->setObjectName(QStringLiteral("savetodxf"));
    // The fit question is handed over as a function because it judges the export inputs, and the
    // dialog gets those only when saveToDXF runs.
    savetodxf->setWriteQuestion(&drawingquestions::confirmFit);
    sectset = std::make_unique<SectionSettingsDialog>(*sectopts, gsections, ratio);
    sectset->setObjectName(QStringLiteral("sectset"));
    sectset->initVariables();
    m_topGridDecisions = std::make_unique<TopGridDecisions>(*undoStack, *sectset->gridTable());
    // The page setup dialog gives A1 as 817 x 570 (landscape); the layout starts on it.
    pagelayout = std::make_unique<PageLayoutDialog>(this, QSizeF(817.0, 570.0), ratio);
    pagelayout->setObjectName(QStringLiteral("pagelayout"));
    connect(pagelayout.get(), &PageLayoutDialog::updatsectioncoors, this,
            &MainApp::updateSectionLayoutCoorsEvent);

    // This moves away from tab 0, so sectionTabChanged runs for the first time. It gives
    // newfileAction its text, which createAction left empty, and sets the count box and the window
    // title; the toolbar must therefore exist by now.
    tabs->setCurrentIndex(1);
    showMaximized();
    show();
}

void MainApp::createAction(double ratio)
{
    // A null family makes an action with text alone, as the recent-list and examples commands
    // need. The window is the parent in both cases and so owns the action.
    const auto make = [this, ratio](const char *family, const QString &text) {
        if (!family)
            return new QAction(text, this);
        const QString path = iconPathForRatio(QString::fromLatin1(family), ratio, AboveLastStep::LargestIcon);
        return new QAction(QIcon(path), text, this);
    };
    newfileAction = make("filenew", QString());
    openfileAction = make("fileopen", QStringLiteral("Open..."));
    savefileAction = make("filesave", QStringLiteral("Save..."));
    saveasfileAction = make("filesaveas", QStringLiteral("Save As..."));
    importtextfileAction = make("import", QStringLiteral("Import text file..."));
    clearRecentFilesAction = make(nullptr, QStringLiteral("Clear Recent file list."));
    settitlesAction = make("edittitleblock", QStringLiteral("Edit Title Block..."));
    pagesetupAction = make("pagesetup", QStringLiteral("Page Setup..."));
    setxsectionAction = make("xsection-setting", QStringLiteral("XSection Settings..."));
    pagelayoutAction = make("sectionlayout", QStringLiteral("Section Layout..."));
    sectionviewerAction = make("sectionviewer", QStringLiteral("Section Viewer..."));
    savetodxfAction = make("autocad", QStringLiteral("Save To DXF..."));
    exportToDOIAction = make("dozuzozod", QStringLiteral("Export to DOI..."));
    undoEditAction = make("undo", QStringLiteral("&Undo"));
    redoEditAction = make("redo", QStringLiteral("&Redo"));
    cutEditAction = make("cut", QStringLiteral("Cu&t"));
    copyEditAction = make("copy", QStringLiteral("&Copy"));
    pasteEditAction = make("paste", QStringLiteral("&Paste"));
    exitAction = make("exit", QStringLiteral("Exit Application"));
    infoAction = make("info", QStringLiteral("About Application"));
    examplesAction = make(nullptr, QStringLiteral("Examples data folder"));
    removeSectionAction = make("minus", QStringLiteral("Remove Section"));
    addSectionAction = make("plus", QStringLiteral("Add Section"));

    // Each command set up here runs behind afterOpenEdits: text still standing in an open cell
    // editor enters the sheet before the command reads or replaces it, and when a table refuses
    // that text the command does not run. Connecting an action directly would let a save or an
    // export miss the value being typed.
    const auto setup = [this](QAction *action, const QKeySequence &key, const QString &tip, auto slot) {
        if (!key.isEmpty())
            action->setShortcut(key);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, afterOpenEdits(slot));
    };
    // A platform can have several bindings for one command, and the first is taken. Where it has
    // none the sequence is empty, and setup then assigns no shortcut.
    const auto standard = [](QKeySequence::StandardKey key) {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        return bindings.isEmpty() ? QKeySequence() : bindings.first();
    };
    setup(newfileAction, QKeySequence(QStringLiteral("Ctrl+N")), QString(), [this] { newFile(); });
    newfileAction->setStatusTip(QString());
    setup(openfileAction, QKeySequence(QStringLiteral("Ctrl+O")), QStringLiteral("เปิดไฟล์รูปตัดตามขวาง..."),
          [this] { openFile(); });
    setup(savefileAction, QKeySequence(QStringLiteral("Ctrl+S")), QStringLiteral("บันทึกไฟล์รูปตัดตามขวาง..."),
          [this] { saveFile(); });
    setup(saveasfileAction, QKeySequence(QStringLiteral("Ctrl+Alt+S")), QStringLiteral("บันทึกไฟล์รูปตัดเป็น..."),
          [this] { saveAsFile(); });
    setup(importtextfileAction, QKeySequence(QStringLiteral("Ctrl+I")),
          QStringLiteral("นำเข้ารูปตัดตามขวางจากไฟล์ข้อความ"), [this] { importTextFile(); });
    setup(clearRecentFilesAction, QKeySequence(), QStringLiteral("ล้างชื่อไฟล์ที่เคยใช้งาน..."),
          [this] { removeAllRecentFiles(); });
    setup(settitlesAction, QKeySequence(QStringLiteral("Ctrl+T")), QStringLiteral("Set Title Block"),
          [this] { setTitleBlock(); });
    setup(pagesetupAction, QKeySequence(QStringLiteral("Ctrl+G")), QStringLiteral("ตั้งขนาดกระดาษสำหรับแบบ"),
          [this] { pageSetup(); });
    // Ctrl+E belongs to the settings alone: on two actions Qt would run neither.
    setup(setxsectionAction, QKeySequence(QStringLiteral("Ctrl+E")), QStringLiteral("ตั้งค่าตัวเลือกให้รูปตัดตามขวาง"),
          [this] { setXSection(); });
    setup(pagelayoutAction, QKeySequence(QStringLiteral("Ctrl+L")), QStringLiteral("จัดวางรูปตัดตามขวางบนกระดาษแบบ"),
          [this] { pageLayout(); });
    setup(sectionviewerAction, QKeySequence(QStringLiteral("Ctrl+R")), QStringLiteral("ดูรูปตัดตามขวาง"),
          [this] { sectionViewer(); });
    setup(savetodxfAction, QKeySequence(QStringLiteral("Ctrl+D")),
          QStringLiteral("บันทึกไฟล์แบบรูปตัดตามขวางเป็นไฟล์ Autocad DXF"), [this] { saveToDXF(); });
    setup(exportToDOIAction, QKeySequence(), QStringLiteral("นำไฟล์ออกรูปแบบกรมชลประทาน"), [this] { on_export_doi(); });
    setup(undoEditAction, standard(QKeySequence::Undo), QStringLiteral("Undo"), [this] { undoStack->undo(); });
    setup(redoEditAction, standard(QKeySequence::Redo), QStringLiteral("Redo"), [this] { undoStack->redo(); });
    setup(cutEditAction, standard(QKeySequence::Cut), QStringLiteral("Cut"), [this] { cutEditCommand(); });
    setup(copyEditAction, standard(QKeySequence::Copy), QStringLiteral("Copy"), [this] { copyEditCommand(); });
    setup(pasteEditAction, standard(QKeySequence::Paste), QStringLiteral("Paste"), [this] { pasteEditCommand(); });
    setup(exitAction, QKeySequence(QStringLiteral("Alt+X")), QStringLiteral("ออกจากโปรแกรม"), [this] { close(); });
    setup(infoAction, QKeySequence(QStringLiteral("Ctrl+A")), QStringLiteral("เกี่ยวกับโปรแกรม"), [this] { about(); });
    setup(examplesAction, QKeySequence(), QStringLiteral("เปิดดูไฟล์ตัวอย่างด้วย Windows explorer "),
          [this] { openExamplesFolder(); });
    setup(removeSectionAction, QKeySequence(), QStringLiteral("ลบ 1 รูปตัด"), [this] { removeSection(); });
    setup(addSectionAction, QKeySequence(), QStringLiteral("เพิ่ม 1 รูปตัด"), [this] { addSection(); });

    // The actions are made once and stay hidden until there is a path for them;
    // updateRecentFileActions only changes their text, path and visibility. The connection names
    // this window as the receiver, so sender() inside openRecentFile gives the action that was
    // chosen.
    for (int i = 0; i < MaxRecentFiles; ++i) {
        auto *action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, afterOpenEdits([this] { openRecentFile(); }));
        recentFileActions.append(action);
    }
    undoEditAction->setEnabled(false);
    redoEditAction->setEnabled(false);
    // This connection is made before the tables and tabs exist, which is why changeUndoCount tests
    // them before it counts sections.
    connect(undoStack, &QUndoStack::indexChanged, this, &MainApp::changeUndoCount);
}

void MainApp::createStatusbar()
{
    const double ratio = computeRatio();
    auto *bar = new QStatusBar();
    bar->setObjectName(QStringLiteral("statusbar"));
    bar->setFixedHeight(scaledPixels(24, ratio));
    setStatusBar(bar);
}

void MainApp::createMenu()
{
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    auto *newMenu = new QMenu(QStringLiteral("New..."), this);
    newMenu->setObjectName(QStringLiteral("newMenu"));
    newMenu->addAction(newfileAction);
    fileMenu->addMenu(newMenu);
    fileMenu->addSeparator();
    fileMenu->addAction(openfileAction);
    fileMenu->addSeparator();
    fileMenu->addAction(savefileAction);
    fileMenu->addAction(saveasfileAction);
    fileMenu->addSeparator();
    fileMenu->addAction(importtextfileAction);
    separatorAct = fileMenu->addSeparator();
    for (QAction *action : std::as_const(recentFileActions))
        fileMenu->addAction(action);
    // Has to follow the line that sets separatorAct: the update hides that separator when the list
    // is empty.
    updateRecentFileActions();
    fileMenu->addSeparator();
    fileMenu->addAction(clearRecentFilesAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAction);
    fileMenu->addSeparator();

    QMenu *editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    editMenu->addAction(undoEditAction);
    editMenu->addAction(redoEditAction);
    editMenu->addSeparator();
    editMenu->addAction(cutEditAction);
    editMenu->addAction(copyEditAction);
    editMenu->addAction(pasteEditAction);

    QMenu *settingsMenu = menuBar()->addMenu(QStringLiteral("&Settings"));
    settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    settingsMenu->addAction(pagesetupAction);
    settingsMenu->addSeparator();
    settingsMenu->addAction(settitlesAction);
    settingsMenu->addSeparator();
    settingsMenu->addAction(setxsectionAction);
    settingsMenu->addSeparator();
    settingsMenu->addAction(pagelayoutAction);

    QMenu *sectionMenu = menuBar()->addMenu(QStringLiteral("&Section"));
    sectionMenu->setObjectName(QStringLiteral("sectionMenu"));
    sectionMenu->addAction(sectionviewerAction);
    sectionMenu->addSeparator();
    sectionMenu->addAction(savetodxfAction);
    sectionMenu->addSeparator();
    sectionMenu->addAction(exportToDOIAction);

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->addAction(infoAction);
    helpMenu->addSeparator();
    helpMenu->addAction(examplesAction);
}

void MainApp::createToolbar(double ratio)
{
    toolbar = addToolBar(QStringLiteral("Main"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    const int side = scaledPixels(36, ratio);
    toolbar->setIconSize(QSize(side, side));
    toolbar->setMovable(false);
    for (QAction *action : {newfileAction, openfileAction, savefileAction, saveasfileAction, importtextfileAction,
                            settitlesAction, pagesetupAction, setxsectionAction, pagelayoutAction,
                            sectionviewerAction, savetodxfAction, exportToDOIAction})
        toolbar->addAction(action);
    // An empty widget that expands takes the free width and so pushes the section count and its
    // two buttons to the right end of the toolbar.
    auto *rightspacer = new QWidget();
    rightspacer->setObjectName(QStringLiteral("rightspacer"));
    rightspacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    toolbar->addWidget(rightspacer);
    toolbar->addAction(removeSectionAction);

    numsectionEdit = new QLineEdit(toolbar);
    numsectionEdit->setObjectName(QStringLiteral("numsectionEdit"));
    numsectionEdit->setText(decimal(NumDefaultSection));
    numsectionEdit->setValidator(new QIntValidator(1, MaximumSection, this));
    numsectionEdit->setReadOnly(true);
    // It only shows the count: a line edit with the focus would take Ctrl+A, Ctrl+E and
    // the other editing keys from the menu shortcuts.
    numsectionEdit->setFocusPolicy(Qt::NoFocus);
    numsectionEdit->setFont(QFont(QStringLiteral("Tahoma"), 14, QFont::Bold));
    numsectionEdit->setAlignment(Qt::AlignHCenter);
    numsectionEdit->setFixedWidth(scaledPixels(60, ratio));
    numsectionEdit->setFixedHeight(scaledPixels(32, ratio));
    numsectionEdit->setStatusTip(QStringLiteral("จำนวนรูปตัดทั้งหมด"));
    numsectionEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(numsectionEdit, &QLineEdit::textChanged, this, &MainApp::numsectionChanged);
    toolbar->addWidget(numsectionEdit);
    toolbar->addAction(addSectionAction);
}

// Reads the file into records of its own and copies over the shared ones only the fields that
// received a value, so a key the file lacks keeps its default. When reading throws, nothing has
// been copied yet and the defaults stand; the reason is printed, not shown in a dialog. The
// constructor and newFile both fill the defaults just before they call this.
void MainApp::readSettingsFile()
{
    auto records = std::make_unique<RecordTable>();
    auto reader = std::make_unique<readWriteIniFile>(XS_Config_File_Name, *records);
    readWriteIniFile::Configuration read;
    try {
        read = reader->readConfiguration();
    } catch (const QuilletError &error) {
        printLine(QStringLiteral("Cannot read settings file ") + XS_Config_File_Name + QStringLiteral(": ") +
                  error.message());
        return;
    }
    RecordTable &shared = RecordTable::instance();
    if (read.papersize)
        loadchecks::copyAssignedFields(*read.papersize, shared.PaperSizeRec);
    if (read.projinfo)
        loadchecks::copyAssignedFields(*read.projinfo, shared.QuilletInformationRec);
    if (read.sectopts)
        loadchecks::copyAssignedFields(*read.sectopts, shared.QuilletSectionOptionsRec);
    // The handler keeps what it read, so a later write keeps keys it does not set.
    m_configRecords = std::move(records);
    config = std::move(reader);
    // The captions are taken only when all four parts were read. With one part missing maptexts
    // stays as it was, while the fields copied above are kept.
    if (read.papersize && read.projinfo && read.maptexts && read.sectopts) {
        papersize = &shared.PaperSizeRec;
        projinfo = &shared.QuilletInformationRec;
        maptexts = *read.maptexts;
        sectopts = &shared.QuilletSectionOptionsRec;
        settitleblock->setCaptions(maptexts);
    }
}

void MainApp::handRecordsToDialogs()
{
    pagesetup->setValues(*papersize);
    settitleblock->setValues(*projinfo);
    sectset->setValues(*sectopts, CrossSectionList());
}

void MainApp::writeSettingsFile()
{
    // There is no handler when no reading has succeeded so far; a new one is made then, so the
    // settings can still be written. A failed write only warns, and closing the window goes on.
    if (!config)
        config = std::make_unique<readWriteIniFile>(XS_Config_File_Name);
    try {
        config->writeConfiguration(*papersize, *projinfo, maptexts, *sectopts);
    } catch (const QuilletError &error) {
        warnError(QStringLiteral("Cannot save settings file %1.\n%2").arg(XS_Config_File_Name, error.message()));
    }
}

// ----- Tabs, counts and the undo actions -----

bool MainApp::takeOpenEdits()
{
    // The sheet shown first: an editor can only be open in a sheet the user sees.
    for (InputTableWidget *table : {currentTable(), currentTable() == gtable ? ttable : gtable}) {
        // The first table that refuses its text ends the loop and leaves the other untouched. A
        // false result makes afterOpenEdits drop the command and closeEvent keep the window open.
        if (!table->takeOpenEdit())
            return false;
    }
    return true;
}

std::function<void()> MainApp::afterOpenEdits(std::function<void()> slot)
{
    return [this, slot = std::move(slot)] {
        if (takeOpenEdits())
            slot();
    };
}

// The index follows the order in which initUI adds the tabs. Other methods compare the index with
// 0 or 1 directly, so a new tab or another order has to be carried through all of them.
InputTableWidget *MainApp::currentTable() const
{
    return tabs->currentIndex() == 0 ? ttable : gtable;
}

void MainApp::focusCurrentTable()
{
    currentTable()->setFocus(Qt::OtherFocusReason);
}

// The focus returns to the sheet whatever the answer was, so typing and the menu shortcuts work
// again without a click.
int MainApp::runDialog(QDialog &dialog)
{
    const int result = dialogs().execDialog(dialog);
    focusCurrentTable();
    return result;
}

// Runs a dialog that edits the ground document and finds out whether anything changed. The keep
// function takes the dialog's values into the document. It runs once before the first snapshot, so
// that a difference made by the collecting alone does not count as the user's, and again after OK.
// When the first run throws, the dialog is not opened and the result is Rejected. After OK the
// sections may be offered a move, and the change can become an undo step.
int MainApp::runGroundDocumentDialog(QDialog &dialog, const std::function<void()> &keep,
                                     const CrossSectionList &sections, MoveOffer offer, ChangeStep step)
{
    const bool wasDirty = fGDirty;
    if (!collect(keep))
        return QDialog::Rejected;
    const GroundSnapshot before = groundSnapshot(sections);
    // offerToMoveSections and pushLayoutStep compare the records with this copy, so it must be
    // taken before the dialog opens and dropped after the step is pushed. A copy of positions made
    // inside the dialog moves it forward, so the later step holds only what changed since.
    m_layoutBefore = LayoutRecords{*sectopts, *papersize};
    const int result = runDialog(dialog);
    if (result == QDialog::Accepted && collect(keep) && offer != MoveOffer::Never) {
        // The change of the records, with the move when the user accepts it.
        const SectionLayout moveTo = offerToMoveSections(dialog.windowTitle(), offer).value_or(SectionLayout{});
        // Without an accepted move the default layout has no positions. pushLayoutStep then moves
        // nothing and records the changed fields alone, if the step argument allows a step without
        // a move.
        pushLayoutStep(dialog.windowTitle(), moveTo.rows, moveTo.cols, moveTo.orgcls, step);
    }
    m_layoutBefore.reset();
    // This overrides whatever the change handlers set while the dialog was open: a value changed
    // and then changed back leaves a clean sheet clean. The comparison is made after a Cancel as
    // well, because positions copied from inside the dialog have already reached the table. A
    // sheet that was unsaved before stays so.
    fGDirty = wasDirty || groundSnapshot(sections) != before;
    return result;
}

GroundSnapshot MainApp::groundSnapshot(const CrossSectionList &sections) const
{
    return GroundSnapshot(sectopts, papersize, projinfo, maptexts, sections, *gtable);
}

void MainApp::setSheetTitle(const QString &fileName)
{
    setWindowTitle(appTitle() + QStringLiteral(" : ") + fileName);
}

void MainApp::sectionTabChanged(int index)
{
    // A tab widget reports -1 when its last tab goes, and there is no sheet to show then.
    if (index != 0 && index != 1)
        return;
    const bool typical = index == 0;
    // The keyboard follows into the sheet, unless it is choosing tabs on the tab bar.
    if (!qobject_cast<QTabBar *>(QApplication::focusWidget()))
        focusCurrentTable();
    numsectionEdit->setText(decimal(typical ? NumTSection : NumGSection));
    const QString text = typical ? QStringLiteral("New Existing Typical Section...")
                                 : QStringLiteral("New Existing Ground Section...");
    newfileAction->setText(text);
    newfileAction->setToolTip(text);
    newfileAction->setStatusTip(typical ? QStringLiteral("สร้างไฟล์ Typical Section ใหม่")
                                        : QStringLiteral("สร้างไฟล์ Existing Ground Section ใหม่"));
    const QString &fileName = typical ? FileTName : FileGName;
    if (fileName.isEmpty())
        setWindowTitle(appTitle());
    else
        setWindowTitle(appinfo::appname + QStringLiteral(" : ") + fileName);
}

void MainApp::numsectionChanged(const QString &text)
{
    const int index = tabs ? tabs->currentIndex() : -1;
    if (index == 0)
        printLine(QStringLiteral("number of typical section:  ") + text);
    else if (index == 1)
        printLine(QStringLiteral("number of ground section:  ") + text);
}

// Runs whenever the stack reports a new index, and a clear can bring it here as well. The index
// counts the steps done: with 3 steps and index 2, Undo names step 1 and Redo names step 2,
// counted from 0.
void MainApp::changeUndoCount(int index)
{
    if (undoStack->count() == 0) {
        undoEditAction->setEnabled(false);
        redoEditAction->setEnabled(false);
    } else {
        if (index == 0) {
            undoEditAction->setEnabled(false);
        } else {
            undoEditAction->setEnabled(true);
            undoEditAction->setText(QStringLiteral("&Undo : ") + undoStack->text(index - 1));
        }
        if (index == undoStack->count()) {
            redoEditAction->setEnabled(false);
        } else {
            redoEditAction->setEnabled(true);
            redoEditAction->setText(QStringLiteral("&Redo : ") + undoStack->text(index));
        }
    }
    // An "Add section" / "Remove section", done, undone or redone, changes a table's
    // blocks: the counts and the box follow the tables. It changes no cell, yet the
    // sheet differs from its file as much as after any edit.
    if (ttable && gtable && tabs) {
        const int typicalBefore = NumTSection;
        const int groundBefore = NumGSection;
        // A section is a block of 6 rows, so 24 rows are 4 sections. Counting the rows keeps the
        // numbers right after an undo or redo, which addSection and removeSection do not take part
        // in.
        NumTSection = ttable->rowCount() / 6;
        NumGSection = gtable->rowCount() / 6;
        const QString shown = decimal(tabs->currentIndex() == 0 ? NumTSection : NumGSection);
        if (numsectionEdit->text() != shown)
            numsectionEdit->setText(shown);
        if (NumGSection != groundBefore)
            fGDirty = true;
        // A changed number of typical sections has to reach the settings like an edited cell. No
        // cell signal need come with it, so the hand-over is asked for here.
        if (NumTSection != typicalBefore) {
            fTDirty = true;
            typicalSheetChanged();
        }
    }
    // A step is done or undone: its cells reach the settings once, whatever its size,
    // and an undo takes back what the step decided of the top grids read from a file.
    if (m_topGridDecisions)
        m_topGridDecisions->follow(index, [this] { handOverSheetChanges(); });
    else
        handOverSheetChanges();
}

// ----- Adding and removing sections -----

void MainApp::addSection()
{
    const bool ground = tabs->currentIndex() == 1;
    // The box stands for the count of the sheet shown: sectionTabChanged and changeUndoCount keep
    // it equal to NumTSection or NumGSection. At MaximumSection the command does nothing, and no
    // question is asked.
    int n = numsectionEdit->text().toInt();
    if (n >= MaximumSection)
        return;
    ++n;
    if (dialogs().question(this, QStringLiteral("Add/Remove section"),
                           QStringLiteral("Are you sure to add/remove number of section?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    int &count = ground ? NumGSection : NumTSection;
    if (n > count) {
        // With 24 rows in the table the new section gets index 24 / 6 = 4, counted from 0. The row
        // count is read while the arguments are built, before addRows changes the table. The
        // command for the top grid rows goes with the table's own change, so that one undo takes
        // back both.
        if (ground) {
            WaitCursor wait;
            QApplication::processEvents();
            // The new sections take no top grid elevation left by a removed one.
            gtable->addRows(numsectionEdit, n - count,
                            std::make_unique<CommandTopGridRows>(sectset->gridTable(), gtable->rowCount() / 6,
                                                                 n - count, CommandTopGridRows::Step::Join));
        } else {
            ttable->addRows(numsectionEdit, n - count);
        }
    }
    count = n;
    numsectionEdit->setText(decimal(n));
}

void MainApp::removeSection()
{
    const bool ground = tabs->currentIndex() == 1;
    int n = numsectionEdit->text().toInt();
    // A sheet keeps at least one section, so the command stops at 1 before it asks anything.
    if (n <= 1)
        return;
    --n;
    const QString text = ground ? QStringLiteral("Are you sure to add/remove the section?")
                                : QStringLiteral("Are you sure to add/remove number of section?");
    if (dialogs().question(this, QStringLiteral("Add/Remove section"), text, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) != QMessageBox::Yes)
        return;
    int &count = ground ? NumGSection : NumTSection;
    if (n < count) {
        WaitCursor wait;
        // Lets the closed question box disappear and the wait cursor show before the table is
        // busy.
        QApplication::processEvents();
        // Sections leave from the end of the sheet. With 24 rows and one section to go, the first
        // index removed is 24 / 6 - 1 = 3, the last of four.
        if (ground) {
            // A removed section's own top grid elevation leaves with it and comes back
            // with it on undo.
            gtable->removeRows(numsectionEdit, count - n,
                               std::make_unique<CommandTopGridRows>(sectset->gridTable(),
                                                                    gtable->rowCount() / 6 - (count - n),
                                                                    count - n, CommandTopGridRows::Step::Leave));
        } else {
            ttable->removeRows(numsectionEdit, count - n);
        }
    }
    count = n;
    numsectionEdit->setText(decimal(n));
}

// ----- Opening -----

FileDialogResult MainApp::openFileDlg()
{
    const QStringList &filters = tabs->currentIndex() == 0 ? XS_Typical_Open_Filters : XS_Ground_Open_Filters;
    QFileDialog dialog(nullptr);
    dialog.setObjectName(QStringLiteral("openFileDialog"));
    dialog.setNameFilter(filters.join(QStringLiteral(";;")));
    // It starts on the files the program writes, not on the old binary ones.
    dialog.selectNameFilter(filters.at(1));
    // The accept mode rebuilds the dialog's buttons: set it before their labels.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("File name :"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Look in :"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("File of types :"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancel"));
    dialog.setWindowTitle(QStringLiteral("Open cross section file"));
    FileDialogResult result = dialogs().fileDialog(dialog);
    // A cancelled dialog gives an empty result, so a file merely highlighted before the Cancel
    // cannot reach the caller.
    if (!result.accepted)
        return {};
    return result;
}

void MainApp::openRecentFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action)
        openFile(action->data().toString());
}

// Serves two callers. Without a name it asks for a file through the dialog. With a name it must be
// running from a triggered recent-file action: the path is read from that action through sender(),
// and without such a sender nothing happens.
void MainApp::openFile(const QString &fname)
{
    if (!fname.isEmpty()) {
        auto *action = qobject_cast<QAction *>(sender());
        if (!action)
            return;
        const QString path = action->data().toString();
        // A trial opening, so that a listed file that has been moved or is locked is reported with
        // the reason the system gives. It is closed again because the loader opens the file by its
        // path.
        QFile probe(path);
        if (!probe.open(QFile::ReadOnly | QFile::Text)) {
            dialogs().warning(this, QStringLiteral("Recent Files"),
                              QStringLiteral("Cannot read file %1:\n%2.").arg(path, probe.errorString()));
            return;
        }
        probe.close();
        wrappedLoad(path, chooseLoader(path));
        return;
    }

    const FileDialogResult answer = openFileDlg();
    const QString file = answer.file();
    if (!answer.accepted || file.isEmpty())
        return;
    wrappedLoad(file, chooseLoader(file));
}

MainApp::LoadKind MainApp::chooseLoader(const QString &file)
{
    // Neither the name nor the filter the dialog showed says anything: the program
    // writes XML under any name the user types, old binary names included.
    const loadchecks::FileContent content = loadchecks::fileContent(file);
    if (content == loadchecks::FileContent::Xml)
        return LoadKind::Xml;
    // A file that cannot be read goes to a reader, which says why.
    return content == loadchecks::FileContent::Other ? LoadKind::Foreign : LoadKind::Binary;
}

// Carries a load from the wait cursor to the final message. The loaders read and check the whole
// file before they call mayReplace, so the user is asked about unsaved changes only for a file
// that can be taken. When mayReplace says no, the loader returns Kept and the document stays as it
// was. The exceptions end here as warnings and do not reach the event loop.
void MainApp::wrappedLoad(const QString &path, LoadKind kind)
{
    std::optional<WaitCursor> wait(std::in_place);
    QApplication::processEvents();
    const QString cannotOpen = QStringLiteral("Cannot open file %1.").arg(path);
    bool savedFirst = false;
    // The question shows the sheet it is about (the save acts on the sheet shown); a
    // sheet that stays shows the tab the user was on again.
    const MayReplace mayReplace = [this, &wait, &savedFirst](Sheet sheet) {
        if (!(sheet == Sheet::Ground ? fGDirty : fTDirty))
            return true;
        const int shownTab = tabs->currentIndex();
        // The wait cursor goes away while the user answers or picks a file name, and comes back
        // for the rest of the load.
        wait.reset();
        tabs->setCurrentIndex(sheet == Sheet::Ground ? 1 : 0);
        const SaveAnswer answer = offerToSave(sheet);
        wait.emplace();
        // A completed save also answers false below, which stops this reading; the flag then sends
        // the loop round again. On the second reading the sheet is no longer marked as changed, so
        // mayReplace lets it be replaced without another question.
        savedFirst = answer == SaveAnswer::Saved;
        if (answer == SaveAnswer::Declined)
            return true;
        tabs->setCurrentIndex(shownTab);
        return false;
    };
    try {
        LoadOutcome outcome = LoadOutcome::Kept;
        // After a save the file is read again: the user may have saved onto it.
        do {
            // What the save wrote decides the reader of the second reading.
            if (savedFirst)
                kind = chooseLoader(path);
            savedFirst = false;
            if (kind == LoadKind::Foreign)
                outcome = LoadOutcome::Foreign;
            else
                outcome = kind == LoadKind::Xml ? loadXML(path, mayReplace) : loadBinary(path, mayReplace);
        } while (outcome == LoadOutcome::Kept && savedFirst);
        if (outcome == LoadOutcome::Foreign)
            showNotQuilletFormat(path, QStringLiteral("Open file is not Quillet format."));
    } catch (const DamagedFileError &) {
        warnError(cannotOpen);
    } catch (const WrongFormatXSError &error) {
        showNotQuilletFormat(path, error.message());
    } catch (const std::exception &) {
        warnError(cannotOpen);
    }
}

void MainApp::showNotQuilletFormat(const QString &path, const QString &message)
{
    warnError(QStringLiteral("File name \"") + path + QStringLiteral("\"\n\n") + message);
}

void MainApp::warnError(const QString &text)
{
    showPlainMessage(MessageKind::Warning, this, QStringLiteral("Error"), text);
}

// Expects an emptied table, since addRows adds to the rows that are there; both loaders set the
// row count to 0 first. The count can be larger than the number of sections in the list, because
// an XML file may state more sections than it holds.
void MainApp::fillSheet(Sheet sheet, int count)
{
    InputTableWidget *table = sheet == Sheet::Ground ? gtable : ttable;
    if (count > 0)
        table->addRows(numsectionEdit, count);
    table->setAllSections(sheet == Sheet::Ground ? gsections : tsections);
    numsectionEdit->setText(decimal(count));
}

void MainApp::loadBinaryFile(const QString &fname)
{
    loadBinary(fname, [](Sheet) { return true; });
}

MainApp::LoadOutcome MainApp::loadBinary(const QString &fname, const MayReplace &mayReplace)
{
    // The reader fills a table of its own: the document changes only once the whole
    // file has been read and checked.
    RecordTable scratch;
    OpenXSFile reader(fname, scratch);
    OpenXSFile::LoadResult read = reader.loadFile();
    // A reading without success that threw nothing ends as Kept, so neither the document nor the
    // recent-file list changes.
    if (!read.success)
        return LoadOutcome::Kept;
    const qint64 type = read.header ? read.header->integer(QStringLiteral("SectionType")) : -1;
    if (type != 0 && type != 1)
        throw DamagedFileError(QStringLiteral("The file is damaged: its section type is %1.")
                                   .arg(numtext::repr(std::int64_t(type))));
    const int count = reader.NumSection();
    // The binary count has to match exactly: 5 stated and 4 read is refused. The XML loader is
    // more lenient and settles a difference through xmlSectionCount.
    if (count < 0 || count != read.sections.size())
        throw DamagedFileError(QStringLiteral("The file is damaged: its section count is %1.")
                                   .arg(numtext::repr(std::int64_t(count))));
    if (!mayReplace(type == 1 ? Sheet::Ground : Sheet::Typical))
        return LoadOutcome::Kept;

    // The checks that can refuse the file, and the question about unsaved changes, stand above
    // this line; from here on the document changes. The file therefore enters the recent list only
    // when it is being taken.
    setCurrentFile(fname);
    RecordTable &shared = RecordTable::instance();
    if (type == 1) {
        // While this is set, groundTableDataChanged notes no sections and handOverSheetChanges
        // hands none over, so cells filled from the file do not reach the settings as edits. The
        // guard puts the old value back when an exception leaves the block too; a flag left set
        // would cut later edits off from the settings.
        const QScopedValueRollback<bool> replacing(m_replacingGround, true);
        gtable->setRowCount(0);
        tabs->setCurrentIndex(1);
        maptexts = read.maptexts;
        if (read.sectopts)
            loadchecks::copyAssignedFields(*read.sectopts, shared.QuilletSectionOptionsRec);
        if (read.sectinfos)
            loadchecks::copyAssignedFields(*read.sectinfos, shared.QuilletInformationRec);
        sectopts = &shared.QuilletSectionOptionsRec;
        projinfo = &shared.QuilletInformationRec;
        gsections = read.sections;
        settitleblock->setValues(*projinfo);
        settitleblock->setCaptions(maptexts);
        // The paper of a binary file is worked out from its section options, so this has to follow
        // the copying of those options.
        const loadchecks::PaperChoice paper = loadchecks::binaryFilePaper(*sectopts);
        papersize->setValue(QStringLiteral("Size"), paper.size);
        papersize->setValue(QStringLiteral("Width"), paper.width);
        papersize->setValue(QStringLiteral("Height"), paper.height);
        pagesetup->setValues(*papersize);
        // Which stored top grids are the computed ones depends on the typical sheet.
        handTypicalToSettings();
        sectset->setValues(*sectopts, gsections);
        FileGName = fname;
        setSheetTitle(fname);
        NumGSection = count;
        fillSheet(Sheet::Ground, count);
        // Filling the table and the dialogs reports changes: the sheet is as read.
        fGDirty = false;
    } else {
        const QScopedValueRollback<bool> replacing(m_replacingTypical, true);
        ttable->setRowCount(0);
        tabs->setCurrentIndex(0);
        tsections = read.sections;
        FileTName = fname;
        setSheetTitle(fname);
        NumTSection = count;
        fillSheet(Sheet::Typical, count);
        fTDirty = false;
        // Collects the typical sections from the table, so it must come after fillSheet. It can
        // mark the ground sheet as changed, when that sheet has a file and its top grids come out
        // differently with the new typical sections.
        handTypicalToSettings();
    }
    // The recorded steps refer to rows and cells that have been replaced. Both sheets share one
    // stack, so the steps of the other sheet go as well.
    undoStack->clear();
    statusBar()->showMessage(QStringLiteral("เปิดไฟล์ ") + fname + QStringLiteral(" สำเร็จ"), 10000);
    return LoadOutcome::Loaded;
}

bool MainApp::loadXMLFile(const QString &fname)
{
    return loadXML(fname, [](Sheet) { return true; }) == LoadOutcome::Loaded;
}

MainApp::LoadOutcome MainApp::loadXML(const QString &fname, const MayReplace &mayReplace)
{
    RecordTable scratch;
    readWriteXMLFile handler(scratch);
    readWriteXMLFile::LoadResult read = handler.loadFile(fname);
    // A file that is XML but has no header, or has a section type other than 0 and 1, is reported
    // as not in Quillet's format. The binary loader treats a wrong section type as damage.
    if (!read.success || !read.appheader)
        return LoadOutcome::Foreign;
    const qint64 type = read.appheader->integer(QStringLiteral("SectionType"));
    if (type != 0 && type != 1)
        return LoadOutcome::Foreign;
    const int count = loadchecks::xmlSectionCount(handler.NumSection(), int(read.sections.size()), MaximumSection);
    if (!mayReplace(type == 1 ? Sheet::Ground : Sheet::Typical))
        return LoadOutcome::Kept;

    setCurrentFile(fname);
    RecordTable &shared = RecordTable::instance();
    if (type == 1) {
        const QScopedValueRollback<bool> replacing(m_replacingGround, true);
        gtable->setRowCount(0);
        FileGName = fname;
        tabs->setCurrentIndex(1);
        maptexts = read.maptexts;
        if (read.sectops)
            loadchecks::copyAssignedFields(*read.sectops, shared.QuilletSectionOptionsRec);
        // The project information of an XML file goes into a record of its own, and projinfo is
        // pointed at it below. QuilletInformationRec keeps its values meanwhile. Code that needs
        // the current information must go through projinfo and not through either record by name.
        if (read.projinfo)
            loadchecks::copyAssignedFields(*read.projinfo, shared.ReadInformationXMLRec);
        if (read.papersize)
            loadchecks::copyAssignedFields(*read.papersize, shared.PaperSizeRec);
        sectopts = &shared.QuilletSectionOptionsRec;
        projinfo = &shared.ReadInformationXMLRec;
        gsections = read.sections;
        settitleblock->setValues(*projinfo);
        settitleblock->setCaptions(maptexts);
        pagesetup->setValues(*papersize);
        handTypicalToSettings();
        sectset->setGroundValues(gsections);
        sectset->setValues(*sectopts, gsections);
        NumGSection = count;
        setSheetTitle(fname);
        fillSheet(Sheet::Ground, count);
        fGDirty = false;
    } else {
        const QScopedValueRollback<bool> replacing(m_replacingTypical, true);
        ttable->setRowCount(0);
        NumTSection = count;
        tabs->setCurrentIndex(0);
        tsections = read.sections;
        FileTName = fname;
        setSheetTitle(fname);
        fillSheet(Sheet::Typical, count);
        fTDirty = false;
        handTypicalToSettings(tsections);
    }
    undoStack->clear();
    statusBar()->showMessage(QStringLiteral("เปิดไฟล์ ") + fname + QStringLiteral(" สำเร็จ."), 10000);
    return LoadOutcome::Loaded;
}

// ----- Recent-file list -----

QString MainApp::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

// Opening b with the list a, b, c gives b, a, c: the old entry is removed before the new one goes
// in front, so a path appears once. Paths are compared as text, so two spellings of one file are
// two entries. The list lives in the user's settings and not in a window, so every open main
// window is told to read it again.
void MainApp::setCurrentFile(const QString &fileName)
{
    QSettings store = recentStore();
    QStringList files = readRecentList(store);
    files.removeAll(fileName);
    files.prepend(fileName);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    store.setValue(QStringLiteral("recentFileList"), files);
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<MainApp *>(widget))
            window->updateRecentFileActions();
}

void MainApp::updateRecentFileActions()
{
    const QStringList files = readRecentList(recentStore());
    const int shown = std::min(int(files.size()), MaxRecentFiles);
    for (int i = 0; i < shown; ++i) {
        QAction *action = recentFileActions[i];
        // The entry shows the bare file name, while the full path travels in the action's data,
        // where openFile reads it. Both texts go in with a single arg call, so a "%1" inside a
        // file name is not taken for a place to fill.
        action->setText(QStringLiteral("&%1 %2").arg(decimal(i + 1), strippedName(files[i])));
        action->setData(files[i]);
        action->setVisible(true);
    }
    for (int j = shown; j < MaxRecentFiles; ++j)
        recentFileActions[j]->setVisible(false);
    separatorAct->setVisible(shown > 0);
}

void MainApp::removeAllRecentFiles()
{
    QSettings store = recentStore();
    store.setValue(QStringLiteral("recentFileList"), QStringList());
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<MainApp *>(widget))
            window->updateRecentFileActions();
}

// ----- Saving -----

FileDialogResult MainApp::saveFileDlg()
{
    QFileDialog dialog(nullptr);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    const bool ground = tabs->currentIndex() != 0;
    dialog.setNameFilter(XS_Save_Filters.at(ground ? 0 : 1));
    // The extension of the filter shown: what is saved is then listed where the open
    // dialog starts, and the real dialog asks before it replaces the completed name.
    dialog.setDefaultSuffix(XS_Ext_Filters.at(ground ? 1 : 3));
    // The accept mode rebuilds the dialog's buttons: set it before their labels.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("File name :"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Look in :"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("File of types :"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Save"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancel"));
    dialog.setWindowTitle(QStringLiteral("Save cross section file"));
    FileDialogResult result = dialogs().fileDialog(dialog);
    if (!result.accepted || result.file().isEmpty())
        return {};
    result.files.first() = withDefaultSuffix(result.files.first(), dialog.defaultSuffix());
    return result;
}

void MainApp::getTypicalVars()
{
    tsections = ttable->getAllSections(NumTSection);
}

// Collects the ground document from the dialogs and the table into the members. The typical sheet
// is handed over before the settings give their values, because the computed top grids depend on
// it. Any of these steps can throw, and what was set before then stays; callers run this inside
// collect, which shows the error and lets them stop.
void MainApp::getGroundVars()
{
    papersize = &pagesetup->getValues();
    takeTitleBlock();
    sectopts->setValue(QStringLiteral("NumSection"), NumGSection);
    gsections = gtable->getAllSections(NumGSection);
    handTypicalToSettings();
    SectionSettingsValues settings = sectset->getValues(gsections);
    sectopts = &settings.opts;
}

void MainApp::takeTitleBlock()
{
    SetTitleBlockDialog::Values titles = settitleblock->getValues();
    maptexts = titles.maptexts;
    mapdct = titles.mapdct;
    projinfo = &titles.projinfo;
}

void MainApp::handTypicalToSettings()
{
    try {
        handTypicalToSettings(ttable->getAllSections(NumTSection));
    } catch (const QuilletError &) {
        // The ground sheet does not hold the typical one: its save goes on.
    }
}

void MainApp::handTypicalToSettings(const CrossSectionList &typical)
{
    // The settings hold this sheet now: a change queued before it is handed over.
    m_typicalChanged = false;
    const SetTopElevGridWidget &grid = *sectset->gridTable();
    // New typical sections can change the computed top grids. The values before and after tell
    // whether the ground sheet would now be saved differently, although none of its cells was
    // touched.
    const QList<double> before = grid.topGridValues(NumGSection);
    sectset->setTypicalValues(typical);
    // A sheet without a file has no saved values to differ from.
    if (!FileGName.isEmpty() && !GroundSnapshot::sameTopGrids(grid.topGridValues(NumGSection), before))
        fGDirty = true;
}

// Before sectset exists there is nothing to hand over to. While the typical sheet is being
// replaced nothing is queued either: the code that replaces it calls handTypicalToSettings itself
// once the new sheet is in place.
void MainApp::typicalSheetChanged()
{
    if (!sectset || m_replacingTypical)
        return;
    m_typicalChanged = true;
    queueSheetChanges();
}

QString MainApp::sheetName(Sheet sheet) const
{
    return tabs->tabText(sheet == Sheet::Ground ? 1 : 0).trimmed();
}

// Judges the tables and not the collected sections, because the values in question are those the
// sections will not contain. Callers therefore ask this before they collect.
bool MainApp::confirmUnreadValues(std::initializer_list<Sheet> sheets)
{
    QList<drawingquestions::SheetEntries> perSheet;
    for (const Sheet sheet : sheets) {
        const bool ground = sheet == Sheet::Ground;
        perSheet.append({sheetName(sheet), drawingquestions::unreadEntries((ground ? gtable : ttable)
                                                                               ->unreadValues(ground ? NumGSection
                                                                                                     : NumTSection))});
    }
    return drawingquestions::confirmUnreadValues(this, perSheet);
}

// Judges gsections, tsections and sectopts as last collected, so collectForDrawing must have
// succeeded just before. Called any earlier it would judge the sheets as some former command left
// them.
bool MainApp::confirmBeforeDrawing()
{
    using namespace drawingquestions;
    return drawingquestions::confirmBeforeDrawing(
        this,
        {{sheetName(Sheet::Ground), offsetEntries(offsetsRunningBack(gsections))},
         {sheetName(Sheet::Typical), offsetEntries(offsetsRunningBack(tsections))}},
        {sheetName(Sheet::Ground), lineEntries(linesAboveTopGrid(*sectopts, gsections, tsections, NumTSection))});
}

// Turns an exception from a collection into a warning and false, so a caller only has to return.
// What the collection stored before it failed is not taken back. Quillet's own errors carry their
// message as a QString; other exceptions only have what(), read as UTF-8.
bool MainApp::collect(const std::function<void()> &collection)
{
    try {
        collection();
        return true;
    } catch (const std::exception &error) {
        const auto *own = dynamic_cast<const QuilletError *>(&error);
        warnError(own ? own->message() : QString::fromUtf8(error.what()));
        return false;
    }
}

bool MainApp::writeSheet(const QString &filename, Sheet sheet)
{
    try {
        readWriteXMLFile handler;
        // A typical file gets the header and the typical sections alone. The captions, project
        // information, paper and options belong to the ground document, so empty values are passed
        // in their place.
        if (sheet == Sheet::Ground)
            handler.saveFile(filename, *appheader, maptexts, projinfo, papersize, sectopts, gsections);
        else
            handler.saveFile(filename, *appheader, {}, nullptr, nullptr, nullptr, tsections);
        return true;
    } catch (const std::exception &error) {
        const auto *own = dynamic_cast<const QuilletError *>(&error);
        warnError(QStringLiteral("Cannot save file %1.\n%2")
                      .arg(filename, own ? own->message() : QString::fromUtf8(error.what())));
        return false;
    }
}

// Each step can end the save: the question about unread values, the choice of a name, the
// collection and the write. The sheet takes its name and loses its unsaved mark only after
// writeSheet succeeds, and offerToSave reads that mark to learn whether the save took place. The
// mark has to be cleared after the collection, since handing the typical sheet to the settings can
// set it for the ground sheet.
void MainApp::saveFile()
{
    const Sheet sheet = tabs->currentIndex() == 0 ? Sheet::Typical : Sheet::Ground;
    const bool ground = sheet == Sheet::Ground;
    if (!confirmUnreadValues({sheet}))
        return;
    // The sheet takes a name chosen in the dialog once the file is written.
    QString fileName = ground ? FileGName : FileTName;
    const QString binaryExtension = ground ? QStringLiteral("xsg") : QStringLiteral("xst");
    // A sheet opened from an old binary file needs a new name, because saving writes XML. The
    // extension comes back in lower case, so "plan.XSG" is caught too.
    if (fileName.isEmpty() || loadchecks::fileExtension(fileName) == binaryExtension) {
        const FileDialogResult answer = saveFileDlg();
        // Cancelled, the sheet keeps the name its title shows.
        if (!answer.accepted || answer.file().isEmpty())
            return;
        fileName = answer.file();
    }
    appheader->setValue(QStringLiteral("SectionType"), ground ? 1 : 0);
    if (!collect([this, ground] { ground ? getGroundVars() : getTypicalVars(); }))
        return;
    if (!writeSheet(fileName, sheet))
        return;
    (ground ? FileGName : FileTName) = fileName;
    setSheetTitle(fileName);
    statusBar()->showMessage(QStringLiteral("บันทึกไฟล์ ") + fileName + QStringLiteral(" สำเร็จ"), 10000);
    (ground ? fGDirty : fTDirty) = false;
}

void MainApp::saveAsFile()
{
    const FileDialogResult answer = saveFileDlg();
    const QString file = answer.file();
    if (!answer.accepted || file.isEmpty())
        return;
    // The filter picked in the dialog decides which sheet is written: 0 is the ground sheet and 1
    // the typical one, the reverse of the tab order. An answer without a known filter falls back
    // to the sheet shown.
    qsizetype filter = XS_Save_Filters.indexOf(answer.selectedFilter);
    if (filter < 0)
        filter = tabs->currentIndex() == 0 ? 1 : 0;
    const bool ground = filter == 0;
    if (!confirmUnreadValues({ground ? Sheet::Ground : Sheet::Typical}))
        return;
    appheader->setValue(QStringLiteral("SectionType"), ground ? 1 : 0);
    if (!collect([this, ground] { ground ? getGroundVars() : getTypicalVars(); }))
        return;
    if (!writeSheet(file, ground ? Sheet::Ground : Sheet::Typical))
        return;
    if (ground) {
        FileGName = file;
        fGDirty = false;
    } else {
        FileTName = file;
        fTDirty = false;
    }
    setSheetTitle(file);
}

// ----- New and closing -----

QMessageBox::StandardButton MainApp::askToSave(const QString &title, const QString &text)
{
    // Enter saves: the answer that keeps the work.
    const QMessageBox::StandardButton answer = dialogs().question(
        this, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    // Closing the box answers Cancel: it must never drop the user's work.
    return answer == QMessageBox::Yes || answer == QMessageBox::No ? answer : QMessageBox::Cancel;
}

// Asks about one sheet and saves it on Yes. saveFile and saveAsFile start from the tab shown, so
// callers switch to this sheet first. Those two return nothing; the sheet's mark tells afterwards
// whether the file was written. NotSaved thus covers a cancelled file dialog, a declined question
// about unread values and a failed write, and callers must not drop the sheet on it.
MainApp::SaveAnswer MainApp::offerToSave(Sheet sheet)
{
    const bool ground = sheet == Sheet::Ground;
    if (!(ground ? fGDirty : fTDirty))
        return SaveAnswer::NoQuestion;
    const QString fileName = ground ? FileGName : FileTName;
    // A sheet whose file has gone is asked about by name too: its changes exist only here.
    const QString text = fileName.isEmpty() ? kUntitledSaveText : namedSaveText(fileName);
    const QMessageBox::StandardButton answer = askToSave(QStringLiteral("Save file?"), text);
    if (answer == QMessageBox::Cancel)
        return SaveAnswer::Cancelled;
    if (answer == QMessageBox::No)
        return SaveAnswer::Declined;
    if (fileName.isEmpty())
        saveAsFile();
    else
        saveFile();
    return (ground ? fGDirty : fTDirty) ? SaveAnswer::NotSaved : SaveAnswer::Saved;
}

void MainApp::newFile()
{
    if (tabs->currentIndex() == 1) {
        const SaveAnswer answer = offerToSave(Sheet::Ground);
        if (answer == SaveAnswer::Cancelled || answer == SaveAnswer::NotSaved)
            return;
        // The guard lasts to the end of this branch, so it covers undoStack->clear() too. The
        // clear can run changeUndoCount, which hands noted changes over; with the flag set, those
        // of the old sheet are dropped.
        const QScopedValueRollback<bool> replacing(m_replacingGround, true);
        // The defaults go in first, the settings file over them, and the dialogs get the result.
        // With the defaults last, the settings the user has stored would be lost.
        initPaperSize();
        initSectionSettings();
        initProjectInfo();
        readSettingsFile();
        handRecordsToDialogs();
        sectset->clearGroundValues();
        gtable->clearContents();
        gtable->resetAttributesAllCells();
        if (NumDefaultSection > NumGSection)
            gtable->addRows(numsectionEdit, NumDefaultSection - NumGSection);
        else if (NumDefaultSection < NumGSection)
            gtable->removeRows(numsectionEdit, NumGSection - NumDefaultSection);
        NumGSection = NumDefaultSection;
        gtable->formatRowsAndColumns(computeRatio());
        FileGName.clear();
        // Stands before the line that clears the mark, because changeUndoCount can run during the
        // clear and mark the sheet as changed.
        undoStack->clear();
        setWindowTitle(appTitle());
        // A new sheet holds nothing to save.
        fGDirty = false;
    } else if (tabs->currentIndex() == 0) {
        const SaveAnswer answer = offerToSave(Sheet::Typical);
        if (answer == SaveAnswer::Cancelled || answer == SaveAnswer::NotSaved)
            return;
        const QScopedValueRollback<bool> replacing(m_replacingTypical, true);
        ttable->clearContents();
        ttable->resetAttributesAllCells();
        if (NumDefaultSection > NumTSection)
            ttable->addRows(numsectionEdit, NumDefaultSection - NumTSection);
        else if (NumDefaultSection < NumTSection)
            ttable->removeRows(numsectionEdit, NumTSection - NumDefaultSection);
        NumTSection = NumDefaultSection;
        FileTName.clear();
        // The steps on the stack edited cells that are gone now.
        undoStack->clear();
        setWindowTitle(appTitle());
        fTDirty = false;
        handTypicalToSettings();
    }
}

void MainApp::closeEvent(QCloseEvent *event)
{
    // What is typed and not yet entered belongs to the sheet: it is taken, and then
    // asked about, before the window goes.
    if (!takeOpenEdits()) {
        event->ignore();
        return;
    }
    // The ground sheet is asked about first, then the typical sheet. A Yes whose save
    // did not happen keeps the window open after the questions; Cancel stops at once.
    bool keepOpen = false;
    if (fGDirty) {
        // Shows the sheet the question is about; the save that may follow acts on the tab shown.
        tabs->setCurrentIndex(1);
        const SaveAnswer answer = offerToSave(Sheet::Ground);
        if (answer == SaveAnswer::Cancelled) {
            event->ignore();
            return;
        }
        // A save that did not take place does not stop here: the typical sheet is still asked
        // about, and the window stays open at the end.
        keepOpen = answer == SaveAnswer::NotSaved;
        writeSettingsFile();
    }
    if (fTDirty) {
        tabs->setCurrentIndex(0);
        // Has to be read before the question, because a successful save gives the sheet a name.
        const bool untitled = FileTName.isEmpty();
        const SaveAnswer answer = offerToSave(Sheet::Typical);
        if (answer == SaveAnswer::Cancelled) {
            event->ignore();
            return;
        }
        keepOpen = keepOpen || answer == SaveAnswer::NotSaved;
        const bool yes = answer == SaveAnswer::Saved || answer == SaveAnswer::NotSaved;
        if (yes == untitled)
            writeSettingsFile();
    }
    if (keepOpen) {
        event->ignore();
        return;
    }
    event->accept();
    // Runs the function set in the constructor, which leaves the event loop with code 0, so
    // another window still open does not keep the program running.
    m_endProgram(0);
}

// ----- Document dialogs -----

void MainApp::setXSection()
{
    CrossSectionList sections;
    // The sections go into a local list, which the settings dialog and both snapshots then share.
    // The snapshots thus read the top grids from the very sections the dialog was given. An error
    // while reading the table stops the command before the dialog opens.
    if (!collect([this, &sections] { sections = gtable->getAllSections(NumGSection); }))
        return;
    handTypicalToSettings();
    sectset->updateGroundRows(sections);
    const int result = runGroundDocumentDialog(
        *sectset, [this, &sections] { sectopts = &sectset->getValues(sections).opts; }, sections,
        MoveOffer::WhenPlacesMove);
    // The top grids chosen in the dialog belong to no step (an accepted move of the
    // sections is one, of the places alone): they stand through the undo and redo of
    // the steps before it.
    if (result == QDialog::Accepted)
        m_topGridDecisions->keepUserChoices(sectset->chosenTopGrids());
}

void MainApp::setTitleBlock()
{
    runGroundDocumentDialog(*settitleblock, [this] { takeTitleBlock(); });
}

void MainApp::pageSetup()
{
    // A changed paper becomes an undo step even when no section moves, because of
    // ChangeStep::Always. An OK that changed no field and moved nothing still leaves the stack
    // alone.
    runGroundDocumentDialog(
        *pagesetup, [this] { papersize = &pagesetup->getValues(); }, {}, MoveOffer::WhenPlacesMove,
        ChangeStep::Always);
}

void MainApp::pageLayout()
{
    // The layout dialog below gets mapdct and projinfo, so the members are refreshed from the
    // title block dialog first.
    takeTitleBlock();
    QSizeF paper;
    if (!collect([this, &paper] { paper = QSizeF(papersize->real(QStringLiteral("Width")),
                                                 papersize->real(QStringLiteral("Height"))); }))
        return;
    pagelayout->set_gfilename(FileGName);
    pagelayout->set_papersize(paper);
    pagelayout->set_mapdict(mapdct);
    pagelayout->set_projinfo(projinfo);
    pagelayout->set_sectopts(sectopts);
    pagelayout->set_numsections(NumGSection);
    // WhenAway offers the move whenever a section stands away from its place, even if this dialog
    // changed no place. setXSection and pageSetup offer it only when the change gave some section
    // another place. A null answer from get_sectopts leaves the current options in use.
    runGroundDocumentDialog(
        *pagelayout,
        [this] {
            if (RecordType *options = pagelayout->get_sectopts())
                sectopts = options;
        },
        {}, MoveOffer::WhenAway, ChangeStep::Always);
}

void MainApp::updateSectionLayoutCoorsEvent(int rows, int cols, const QList<QList<QPointF>> &orgcls)
{
    // The copy confirms the choices it was made with: the dialog keeps them through a
    // Cancel, so they are a step even when no position moves, and its undo gives back
    // the choices with the positions.
    pushLayoutStep(QStringLiteral("Copy section positions"), rows, cols, orgcls, ChangeStep::Always);
}

// Works out the places for the options and paper it is given, without changing the document, so it
// can be run for the state before a dialog and the one after it. The result is empty when the
// sheet has no layout.
std::optional<SectionLayout> MainApp::layoutFor(const RecordType &options, const RecordType &paper) const
{
    // The title block as its dialog holds it; the document's own copy stays.
    const SetTitleBlockDialog::Values titles = settitleblock->getValues();
    return sheetplacement::layOut(options, sheetplacement::paperOf(paper), titles.mapdct, &titles.projinfo,
                                  NumGSection)
        .sections;
}

// Gives the layout to move the sections to, or nothing when no move is due or the user declines.
// The layouts and positions are read inside one collect, so a failure there warns and ends the
// offer without moving anything. The question comes only when the layout exists and at least one
// section stands away from it, so sections already in place cause no question.
std::optional<SectionLayout> MainApp::offerToMoveSections(const QString &dialogTitle, MoveOffer offer)
{
    std::optional<SectionLayout> layout;
    // Starts as true so that WhenAway passes over the comparison of layouts and goes on to where
    // the sections stand now.
    bool placesMoved = true;
    QList<QPointF> positions;
    if (!collect([this, offer, &layout, &placesMoved, &positions] {
            layout = layoutFor(*sectopts, *papersize);
            if (offer == MoveOffer::WhenPlacesMove && m_layoutBefore) {
                const std::optional<SectionLayout> before =
                    layoutFor(m_layoutBefore->options, m_layoutBefore->paper);
                placesMoved = false;
                // Compares the places section by section and stops at the first difference. A
                // section without a place both before and after counts as unmoved; one that gains
                // or loses its place counts as moved.
                for (int k = 0; k < NumGSection && !placesMoved; ++k)
                    placesMoved = (layout ? layout->placeOf(k) : std::nullopt) !=
                                  (before ? before->placeOf(k) : std::nullopt);
            }
            for (const CrossSectionPtr &section : gtable->getAllSections(NumGSection))
                positions.append(QPointF(section->paperPos().value(0), section->paperPos().value(1)));
        }))
        return std::nullopt;
    // Both tests are needed. A place may have changed while the section already stands at the new
    // one, and a section may stand elsewhere by the user's choice while its place did not change.
    if (!placesMoved || !layout || !sheetplacement::sectionsAwayFrom(positions, *layout))
        return std::nullopt;
    const QMessageBox::StandardButton answer =
        dialogs().question(this, dialogTitle,
                           QStringLiteral("The sections do not stand at the places of this layout.\n"
                                          "Move them to the new places?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return std::nullopt;
    return layout;
}

void MainApp::pushLayoutStep(const QString &name, int rows, int cols, const QList<QList<QPointF>> &orgcls,
                             ChangeStep changeStep)
{
    // One step for both sheets and the layout that placed them, so Ctrl+Z gives back
    // the positions the user had together with the layout they stood in.
    auto step = std::make_unique<QUndoCommand>(name);
    // Empty positions mean that only the records are to be recorded. Otherwise each table adds its
    // moves to the step as child commands; the child count below tells whether anything moved in
    // either sheet.
    if (!orgcls.isEmpty()) {
        gtable->paperPosCommand(rows, cols, orgcls, step.get());
        ttable->paperPosCommand(rows, cols, orgcls, step.get());
    }
    const bool moved = step->childCount() > 0;
    // Only the fields the dialog changed: a setting changed later elsewhere stays
    // through the step's undo and redo.
    QList<CommandRecordStates::FieldChange> changes;
    // Outside a document dialog there is no earlier state to compare with, so the list of changes
    // stays empty and only moved positions can make a step.
    if (m_layoutBefore)
        changes = CommandRecordStates::changes(sectopts, m_layoutBefore->options, *sectopts) +
                  CommandRecordStates::changes(papersize, m_layoutBefore->paper, *papersize);
    // Without a move, OnlyWithMove never makes a step and Always makes one only for changed
    // fields. This keeps steps that would undo nothing off the stack.
    if (!moved && (changeStep == ChangeStep::OnlyWithMove || changes.isEmpty()))
        return;
    // The parent step owns this command, so it needs no other holder. The function given to it
    // brings the dialogs back in line with the records and marks the ground sheet as changed,
    // since the records alone do not tell the dialogs.
    new CommandRecordStates(
        changes,
        [this] {
            pagesetup->setValues(*papersize);
            sectset->setValues(*sectopts, CrossSectionList());
            fGDirty = true;
        },
        step.get());
    // A later copy in the same dialog starts from here.
    if (m_layoutBefore)
        m_layoutBefore = LayoutRecords{*sectopts, *papersize};
    // The stack takes ownership and runs the step at once, which also reaches changeUndoCount.
    // When a dialog's step is pushed, runGroundDocumentDialog settles the unsaved mark afterwards
    // by comparing snapshots.
    undoStack->push(step.release());
}

// ----- Viewer and exports -----

bool MainApp::collectForDrawing(bool *useIntervals)
{
    // The order follows the data: both sheets are collected, the intersections are found from
    // them, and the cut and fill areas are built on those intersections. The ground sheet's
    // collection can also repoint sectopts, so the options are read only after it. An error
    // anywhere gives a warning and false, and nothing is drawn.
    return collect([this, useIntervals] {
        getTypicalVars();
        getGroundVars();
        gtintersects = findIntersectionGroundTypical(*sectopts, gsections, tsections);
        gtintersects = createSectionCutFillArea(gtintersects, gsections, tsections);
        *useIntervals = sectopts->has(QStringLiteral("UseIntervalText")) &&
                        sectopts->real(QStringLiteral("UseIntervalText")) == -1.0;
        // With the interval texts off, gintOsElevs keeps the values of an earlier drawing. The
        // callers therefore test useIntervals before they pass it on.
        if (*useIntervals)
            gintOsElevs = createIntervalOffsetElevations(*sectopts, gsections);
    });
}

void MainApp::sectionViewer()
{
    bool useIntervals = false;
    // The order of the three tests is needed: unread values are judged on the tables, then the
    // sheets are collected, and the last question judges what was collected. The first false ends
    // the command without opening the viewer.
    if (!confirmUnreadValues({Sheet::Ground, Sheet::Typical}) || !collectForDrawing(&useIntervals) ||
        !confirmBeforeDrawing())
        return;
    sectionviewer->set_numgsections(NumGSection);
    sectionviewer->set_numtsections(NumTSection);
    sectionviewer->set_sectopts(sectopts);
    sectionviewer->set_gsections(gsections);
    sectionviewer->set_tsections(tsections);
    sectionviewer->set_papersize(papersize);
    sectionviewer->set_gtints(gtintersects);
    if (useIntervals)
        sectionviewer->set_gintervals(gintOsElevs);
    runDialog(*sectionviewer);
}

void MainApp::saveToDXF()
{
    bool useIntervals = false;
    if (!confirmUnreadValues({Sheet::Ground, Sheet::Typical}) || !collectForDrawing(&useIntervals) ||
        !confirmBeforeDrawing())
        return;
    savetodxf->set_numgsections(NumGSection);
    savetodxf->set_numtsections(NumTSection);
    savetodxf->set_sectopts(sectopts);
    savetodxf->set_gsections(gsections);
    savetodxf->set_tsections(tsections);
    savetodxf->set_papersize(papersize);
    // The export gets the title block texts and project information as well, which the viewer is
    // not given. Both were refreshed by getGroundVars during the collection.
    savetodxf->set_mapdict(mapdct);
    savetodxf->set_projinfo(projinfo);
    savetodxf->set_gtints(gtintersects);
    if (useIntervals)
        savetodxf->set_gintervals(gintOsElevs);
    runDialog(*savetodxf);
}

void MainApp::on_export_doi()
{
    // The workbook takes the ground sheet as the table holds it now, not as last saved.
    if (!confirmUnreadValues({Sheet::Ground}) || !collect([this] { getGroundVars(); }) ||
        !drawingquestions::confirmBeforeWorkbook(
            this, {sheetName(Sheet::Ground),
                   drawingquestions::offsetEntries(drawingquestions::offsetsRunningBack(gsections))}))
        return;
    DOIExportDialog dialog(this, gsections);
    dialog.setObjectName(QStringLiteral("doiexport"));
    runDialog(dialog);
}

// ----- Import -----

void MainApp::importTextFile()
{
    // The import uses two dialogs in turn: the first gives the file and its format, the second
    // reads it and holds the sections. The table is not touched until the sections exist and the
    // user has agreed to replace the sheet.
    OpenCheckTextFileDialog chooser;
    chooser.setObjectName(QStringLiteral("openchecktextfile"));
    runDialog(chooser);
    if (!chooser.getStatus())
        return;
    const QString filename = chooser.getFileName();
    const int formatindex = chooser.getFormatPatternIndex();
    ImportTextFileDialog importer(this, filename, formatindex);
    importer.setObjectName(QStringLiteral("importtextfile"));
    // An unset result and false both end the import here; only a definite true goes on to show the
    // second dialog.
    if (importer.success() != std::optional<bool>(true))
        return;
    runDialog(importer);
    const std::optional<CrossSectionList> sections = importer.getSectionLines();
    if (!sections || sections->isEmpty())
        return;
    if (dialogs().question(this, QStringLiteral("Import cross section"),
                           QStringLiteral("Clear and replace cross section?"), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) != QMessageBox::Yes)
        return;
    const std::optional<int> target = importer.getSectionType();
    // The numbers are reversed here: 0 means ground and 1 typical, while the tabs and a file's
    // SectionType use 1 for ground. An unset target equals neither and replaces nothing.
    if (target == 0 || target == 1) {
        const bool ground = target == 0;
        tabs->setCurrentIndex(ground ? 1 : 0);
        // The sheet's unsaved changes are offered for saving before they are replaced.
        const SaveAnswer answer = offerToSave(ground ? Sheet::Ground : Sheet::Typical);
        if (answer == SaveAnswer::Cancelled || answer == SaveAnswer::NotSaved)
            return;
        QApplication::processEvents();
        WaitCursor wait;
        // Each guard sets its flag only when its own sheet is being replaced, so changes of the
        // other sheet still reach the settings.
        const QScopedValueRollback<bool> replacing(m_replacingTypical, !ground);
        const QScopedValueRollback<bool> replacingGround(m_replacingGround, ground);
        InputTableWidget *table = ground ? gtable : ttable;
        CrossSectionList &list = ground ? gsections : tsections;
        list = *sections;
        const int n = int(list.size());
        // Emptying the table first makes addRows leave exactly n sections, however many the old
        // sheet had.
        table->setRowCount(0);
        table->addRows(numsectionEdit, n);
        table->setAllSections(list);
        if (ground) {
            // Imported sections have no top grid elevation of their own.
            sectset->clearGroundValues();
            sectset->updateGroundRows(list);
        }
        numsectionEdit->setText(decimal(n));
        (ground ? NumGSection : NumTSection) = n;
        if (!ground)
            handTypicalToSettings(list);
    }
    undoStack->clear();
}

// ----- Edit, About, examples -----

void MainApp::cutEditCommand()
{
    currentTable()->cutToClipboard();
}

void MainApp::copyEditCommand()
{
    currentTable()->copyToClipboard();
}

void MainApp::pasteEditCommand()
{
    currentTable()->pasteFromClipboard();
}

void MainApp::about()
{
    MessageBoxRequest request;
    request.kind = MessageKind::Information;
    request.parent = this;
    request.title = appinfo::appname;
    request.text = aboutText();
    request.buttons = QMessageBox::Ok;
    request.iconPath = QStringLiteral(":quillet410.png");
    request.textFormat = Qt::RichText;
    dialogs().messageBox(request);
}

void MainApp::openExamplesFolder()
{
    platform::openExamplesFolder();
}

// ----- Unsaved-changes flags -----

void MainApp::needsaveTypicalChanged(int e)
{
    if (e)
        fTDirty = true;
}

void MainApp::needsaveGroundChanged(int e)
{
    if (e)
        fGDirty = true;
}

void MainApp::typicalTableDataChanged(QTableWidgetItem *)
{
    fTDirty = true;
    typicalSheetChanged();
}

void MainApp::groundTableDataChanged(QTableWidgetItem *item)
{
    // The mark is set during a replacement too. Loading a file and newFile clear it at their end,
    // while an import does not, as its sections are in no file of this program yet.
    fGDirty = true;
    if (!item || m_replacingGround)
        return;
    // Whole division turns the row into the section's index, counted from 0. The set holds a
    // section once, however many of its cells change.
    m_groundChangedSections.insert(item->row() / tablecells::BlockRows);
    queueSheetChanges();
}

void MainApp::queueSheetChanges()
{
    // A step hands its changes over when the undo stack reports it; a change made
    // outside any step is handed over once control returns to the event loop.
    if (m_sheetChangesQueued)
        return;
    // One timer serves all the changes made before it fires. When the undo stack hands them over
    // earlier, the timer finds nothing noted and does no harm. The flag is dropped before the
    // hand-over, so a change made during it can queue another.
    m_sheetChangesQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_sheetChangesQueued = false;
        handOverSheetChanges();
    });
}

// Passes the noted changes to the settings, called by changeUndoCount for undo steps and by the
// timer for the rest. Ground sections go one by one, the typical sheet as a whole.
void MainApp::handOverSheetChanges()
{
    if (!sectset)
        return;
    // The cells of a sheet being replaced change as read, not by the user; what was
    // noted before belongs to the sheet that leaves.
    const QSet<int> grounds = std::exchange(m_groundChangedSections, {});
    // The noted set was emptied before this walk, so a section noted while the settings react
    // waits for the next hand-over and does not disturb the loop.
    if (!m_replacingGround) {
        SetTopElevGridWidget &grid = *sectset->gridTable();
        for (const int k : grounds) {
            // A section can be noted and then removed before the hand-over; its rows are gone, so
            // it is passed over.
            if (k >= NumGSection)
                continue;
            // Each section has its own try, so one that cannot be read does not keep the others
            // from the settings.
            try {
                grid.groundChanged(k, *gtable->getSection(k));
            } catch (const QuilletError &) {
                // A section that cannot be read is reported when it is collected.
            }
        }
    }
    // The note is taken back even while the typical sheet is being replaced, because the exchange
    // stands first in the condition. A change of the old sheet is then forgotten and not handed
    // over later as one of the new sheet.
    if (std::exchange(m_typicalChanged, false) && !m_replacingTypical)
        handTypicalToSettings();
}
