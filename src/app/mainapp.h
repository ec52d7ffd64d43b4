#pragma once

#include "files/captionpairs.h"
#include "model/crosssection.h"
#include "common/sectionorigins.h"
#include "model/groundtypicalintersection.h"
#include "model/recordtype.h"
#include "titleblock/titleblockfields.h"
#include "ui/dialogseam.h"

#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class EditGroundDoubleDelegate;
class GroundSnapshot;
class InputTableWidget;
class PageLayoutDialog;
class PageSetupDialog;
class QAction;
class QCloseEvent;
class QLineEdit;
class QTableWidgetItem;
class QToolBar;
class QUndoStack;
class readWriteIniFile;
class RecordTable;
class SaveToDXFDialog;
class SectionSettingsDialog;
class SectionTabWidget;
class SectionViewerDialog;
class SetTitleBlockDialog;
class TopGridDecisions;

// The program's one main window and the owner of the open document: the typical sheet
// (tab 0) and the ground sheet (tab 1) with their tables, file names, counts and
// unsaved-changes flags, the ground sheet's records, the one undo stack and the six
// document dialogs, made once and reused. Every command of the menus and the toolbar
// is one of its slots; every question and modal run goes through the dialog seam.
class MainApp : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int MaxRecentFiles = 8;

    // Builds the window, shows it maximized, reads the settings file and hands the
    // document's records to the dialogs.
    MainApp();
    ~MainApp() override;

    // How the close sequence ends the program; by default it quits the event loop with
    // the code. Tests put a recorder in its place.
    using EndProgram = std::function<void(int code)>;
    void setEndProgram(EndProgram endProgram) { m_endProgram = std::move(endProgram); }

    // Loaders of the Open command. Both check the whole file before the document
    // changes and throw what the reader throws (FileError, DecodeError,
    // WrongFormatXSError, DamagedFileError for a damaged or refused file, ...).
    void loadBinaryFile(const QString &fname);
    // False, with nothing changed, for a file whose header names another program.
    bool loadXMLFile(const QString &fname);

    FileDialogResult openFileDlg();
    FileDialogResult saveFileDlg();
    static QString strippedName(const QString &fullFileName);

    RecordType &initHeader();
    void initPaperSize();
    void initSectionSettings();
    void initProjectInfo();

    // The document state.
    int NumGSection;
    int NumTSection;
    QString FileGName;
    QString FileTName;
    RecordType *projinfo = nullptr;
    RecordType *sectopts = nullptr;
    RecordType *papersize = nullptr;
    CaptionPairs maptexts;
    TitleCaptionMap mapdct;
    QUndoStack *undoStack;
    QList<QAction *> recentFileActions;
    bool fGDirty = false;
    bool fTDirty = false;
    RecordType *appheader = nullptr;
    CrossSectionList gsections;
    CrossSectionList tsections;
    GroundTypicalIntersectionList gtintersects;
    CrossSectionList gintOsElevs;

    // The actions, in the order they are made.
    QAction *newfileAction = nullptr;
    QAction *openfileAction = nullptr;
    QAction *savefileAction = nullptr;
    QAction *saveasfileAction = nullptr;
    QAction *importtextfileAction = nullptr;
    QAction *clearRecentFilesAction = nullptr;
    QAction *settitlesAction = nullptr;
    QAction *pagesetupAction = nullptr;
    QAction *setxsectionAction = nullptr;
    QAction *pagelayoutAction = nullptr;
    QAction *sectionviewerAction = nullptr;
    QAction *savetodxfAction = nullptr;
    QAction *exportToDOIAction = nullptr;
    QAction *undoEditAction = nullptr;
    QAction *redoEditAction = nullptr;
    QAction *cutEditAction = nullptr;
    QAction *copyEditAction = nullptr;
    QAction *pasteEditAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *infoAction = nullptr;
    QAction *examplesAction = nullptr;
    QAction *removeSectionAction = nullptr;
    QAction *addSectionAction = nullptr;
    QAction *separatorAct = nullptr;

    QToolBar *toolbar = nullptr;
    QLineEdit *numsectionEdit = nullptr;
    InputTableWidget *ttable = nullptr;
    InputTableWidget *gtable = nullptr;
    SectionTabWidget *tabs = nullptr;
    std::unique_ptr<SetTitleBlockDialog> settitleblock;
    std::unique_ptr<PageSetupDialog> pagesetup;
    std::unique_ptr<SectionViewerDialog> sectionviewer;
    std::unique_ptr<SaveToDXFDialog> savetodxf;
    std::unique_ptr<SectionSettingsDialog> sectset;
    std::unique_ptr<PageLayoutDialog> pagelayout;
    std::unique_ptr<readWriteIniFile> config;

public slots:
    void newFile();
    void openRecentFile();
    // An empty name asks for the file; a name takes the recent entry that sent it.
    void openFile(const QString &fname = QString());
    void saveFile();
    void saveAsFile();
    void importTextFile();
    void setTitleBlock();
    void pageSetup();
    void setXSection();
    void sectionTabChanged(int index);
    void numsectionChanged(const QString &text);
    void removeSection();
    void addSection();
    void pageLayout();
    void sectionViewer();
    void saveToDXF();
    void cutEditCommand();
    void copyEditCommand();
    void pasteEditCommand();
    void about();
    void updateSectionLayoutCoorsEvent(int rows, int cols, const QList<QList<QPointF>> &orgcls);
    void changeUndoCount(int index);
    void on_export_doi();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class LoadKind { Binary, Xml, Foreign };
    enum class Sheet { Typical, Ground };

    void initUI(double ratio);
    void createAction(double ratio);
    void createStatusbar();
    void createMenu();
    void createToolbar(double ratio);

    // Reads the settings file into the records (all of it or nothing); a file that
    // cannot be read leaves the records as they are and says so on standard output.
    void readSettingsFile();
    void handRecordsToDialogs();
    void writeSettingsFile();

    // Takes what is typed in a cell editor still open in either sheet as Enter takes it,
    // before an action reads, writes or leaves the sheets: every action of the window
    // and closing pass through here. False when a typed text is one its cell will not
    // take: the editor stays open and says why, and the action does not run.
    bool takeOpenEdits();
    // The slot, run once the open edits are taken.
    std::function<void()> afterOpenEdits(std::function<void()> slot);

    // Gives the keyboard to the sheet on show: at start, after a tab change and after
    // a dialog.
    void focusCurrentTable();
    // Runs a dialog through the seam, then gives the keyboard back to the sheet.
    int runDialog(QDialog &dialog);
    // Runs a dialog that edits the ground document. keep writes what the dialog holds
    // into the document; it runs before the dialog too, so that the comparison starts
    // from what the dialog shows, and again after OK. The ground sheet is marked
    // changed when the document differs after the dialog from before it, and keeps its
    // flag otherwise, whatever the controls reported on the way. sections are the
    // ground sections whose top grid elevations keep writes, if it writes any.
    // offer says when an OK offers to move the sections (see offerToMoveSections).
    // step says whether a confirmed change of the layout records is an undo step of its
    // own (Always) or only together with a move of the sections (OnlyWithMove).
    enum class MoveOffer { Never, WhenPlacesMove, WhenAway };
    enum class ChangeStep { OnlyWithMove, Always };
    int runGroundDocumentDialog(QDialog &dialog, const std::function<void()> &keep,
                                const CrossSectionList &sections = {}, MoveOffer offer = MoveOffer::Never,
                                ChangeStep step = ChangeStep::OnlyWithMove);
    GroundSnapshot groundSnapshot(const CrossSectionList &sections) const;
    // The reader of a file to open, from what the file holds; Foreign for a file that
    // holds neither XML nor an old binary sheet.
    static LoadKind chooseLoader(const QString &file);
    // Reads the file, asks to save the sheet it will replace, then loads it.
    void wrappedLoad(const QString &path, LoadKind kind);
    // Asked by a loader once the file is read and checked, before anything changes:
    // whether it may replace the sheet.
    using MayReplace = std::function<bool(Sheet)>;
    enum class LoadOutcome { Loaded, Foreign, Kept };
    LoadOutcome loadXML(const QString &fname, const MayReplace &mayReplace);
    LoadOutcome loadBinary(const QString &fname, const MayReplace &mayReplace);
    void showNotQuilletFormat(const QString &path, const QString &message);
    void fillSheet(Sheet sheet, int count);

    // Both collectors throw when a table or dialog cannot be read.
    void getTypicalVars();
    void getGroundVars();
    // The project information and captions as the title-block dialog holds them.
    void takeTitleBlock();
    // Gives the settings the typical sheet as the table holds it now, so the automatic
    // top grids stand over the current typical sections; an unreadable typical sheet
    // leaves the last ones (collecting that sheet reports it).
    void handTypicalToSettings();
    // Gives the settings these typical sections. The ground sheet has changed when a
    // top grid elevation its file would hold moved with them.
    void handTypicalToSettings(const CrossSectionList &typical);
    // The typical sheet was edited: the settings follow once the step is done, unless
    // a step that replaces the whole sheet hands it over itself.
    void typicalSheetChanged();
    // Hands the edits of the step just done to the settings, once per step however
    // many cells it wrote: the typical sheet, and the ground sections whose cells
    // changed (their top grids read from a file are decided by the change).
    void handOverSheetChanges();
    void queueSheetChanges();
    // The name of a sheet as its tab shows it.
    QString sheetName(Sheet sheet) const;
    // Before a save or an export: names the sections whose typed values their points
    // will not read (after a blank offset or elevation) and asks whether to go on; true
    // when there are none or the user goes on.
    bool confirmUnreadValues(std::initializer_list<Sheet> sheets);
    // Runs a collection; a failure is shown and gives false.
    bool collect(const std::function<void()> &collection);
    bool writeSheet(const QString &filename, Sheet sheet);
    // Collects both sheets and computes what the viewer and the DXF export draw; tells
    // whether the interval sections are in use (and then computes them).
    bool collectForDrawing(bool *useIntervals);
    // Before the viewer and the DXF export, on the collected sections: names those whose
    // offsets run back and those whose lines rise above their top grid, and asks whether
    // to draw them anyway; true when there are none or the user goes on.
    bool confirmBeforeDrawing();

    // After OK in a dialog that changes the layout's places (Section Layout, Page Setup,
    // Section settings): when a section with a position of its own stands away from its
    // place, asks to move the sections there; gives the layout to move them to on Yes.
    // WhenPlacesMove asks only when the places differ from those of m_layoutBefore.
    std::optional<SectionLayout> offerToMoveSections(const QString &dialogTitle, MoveOffer offer);
    // The page layout of the ground sections for these section options and paper.
    std::optional<SectionLayout> layoutFor(const RecordType &options, const RecordType &paper) const;
    // Pushes the copy of the layout's places (none for empty orgcls) into both tables
    // together with the fields of the layout records changed since m_layoutBefore, as
    // one undo step. No step when nothing changes, nor when no position changes and
    // changeStep is OnlyWithMove.
    void pushLayoutStep(const QString &name, int rows, int cols, const QList<QList<QPointF>> &orgcls,
                        ChangeStep changeStep);

    // Offers to save the sheet before it is dropped (New, Open) or the program ends (close).
    // NotSaved: Yes was answered and the sheet is still unsaved (dialog cancelled, write failed).
    enum class SaveAnswer { NoQuestion, Saved, NotSaved, Declined, Cancelled };
    SaveAnswer offerToSave(Sheet sheet);
    QMessageBox::StandardButton askToSave(const QString &title, const QString &text);

    void removeAllRecentFiles();
    void setCurrentFile(const QString &fileName);
    void updateRecentFileActions();

    void needsaveTypicalChanged(int e);
    void needsaveGroundChanged(int e);
    void typicalTableDataChanged(QTableWidgetItem *item);
    void groundTableDataChanged(QTableWidgetItem *item);
    void openExamplesFolder();

    InputTableWidget *currentTable() const;
    void warnError(const QString &text);
    void setSheetTitle(const QString &fileName);

    EndProgram m_endProgram;
    // The records that decide the layout's places (section options and paper), as the
    // running dialog or the last layout step in it found them.
    struct LayoutRecords
    {
        RecordType options;
        RecordType paper;
    };
    std::optional<LayoutRecords> m_layoutBefore;
    // While a step replaces the typical sheet, the changes its cells report reach the
    // settings once, when it is done.
    bool m_replacingTypical = false;
    // The same for the ground sheet: its cells change as read, not by the user.
    bool m_replacingGround = false;
    // Edits not yet handed to the settings: the typical sheet, and the ground sections
    // (by index) whose cells changed.
    bool m_typicalChanged = false;
    QSet<int> m_groundChangedSections;
    bool m_sheetChangesQueued = false;
    std::unique_ptr<RecordTable> m_configRecords;
    // What each step decided of the top grids read from a file, taken back by its undo.
    std::unique_ptr<TopGridDecisions> m_topGridDecisions;
};
