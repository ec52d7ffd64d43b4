#pragma once

#include "layout/pagepainter.h"
#include "common/sectionorigins.h"
#include "layout/titlecaptionmap.h"
#include "titleblock/acadlineentity.h"

#include <QDialog>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class GLWidget;
class OverlapSection;
class ProcessTBScript;
class QAction;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QStatusBar;
class QToolBar;
class RecordType;
class RestoreOnCancel;

// The "Section Layout" dialog: rows and columns of sections on the sheet, the grid
// spacings and counts of every section, the title block, a painted preview, overlap
// warnings and the copy of the section centres to the section tables.
//
// Each choice is written at once into the section options record that the main
// window hands over (its own object). Cancel, Escape and the close button put the
// record back as it was when the dialog was shown, or when the layout was last copied
// to the sections. The layout is recomputed when the dialog is shown and on Apply only.
class PageLayoutDialog : public QDialog
{
    Q_OBJECT
public:
    // parent is accepted and not used: the dialog is a top-level window. papersize is
    // the printable paper in mm; ratio scales the window, the tool-bar strip and its icons.
    PageLayoutDialog(QWidget *parent, const QSizeF &papersize, double ratio);
    ~PageLayoutDialog() override;

    // Inputs the main window sets before each run. The records are the caller's own
    // objects, held by pointer; they must outlive the run.
    const QSizeF &get_papersize() const { return m_papersize; }
    void set_papersize(const QSizeF &value) { m_papersize = value; }
    const TitleCaptionMap &get_mapdict() const { return m_mapdict; }
    void set_mapdict(const TitleCaptionMap &value) { m_mapdict = value; }
    RecordType *get_projinfo() const { return m_projinfo; }
    void set_projinfo(RecordType *value) { m_projinfo = value; }
    RecordType *get_sectopts() const { return m_sectopts; }
    void set_sectopts(RecordType *value) { m_sectopts = value; }
    const QString &get_gfilename() const { return m_gfilename; }
    void set_gfilename(const QString &value) { m_gfilename = value; }
    int get_numsections() const { return m_numsections; }
    void set_numsections(int value) { m_numsections = value; }

    // Preview margin and the results of the last refresh.
    const QSizeF &get_margin() const { return m_margin; }
    void set_margin(const QSizeF &value) { m_margin = value; }
    const QList<ACadLineEntity> &get_lineents() const { return m_lineents; }
    void set_lineents(const QList<ACadLineEntity> &value) { m_lineents = value; }
    std::optional<int> get_titlealignment() const { return m_titlealignment; }
    void set_titlealignment(std::optional<int> value) { m_titlealignment = value; }
    const QSizeF &get_titlesize() const { return m_titlesize; }
    void set_titlesize(const QSizeF &value) { m_titlesize = value; }

    const SectionGaps &gaps() const { return m_gaps; }
    bool hozoverlap() const { return m_hozoverlap; }
    bool vertoverlap() const { return m_vertoverlap; }
    // The layout grid of the last complete refresh; none before the first.
    const std::optional<SectionLayout> &lastLayout() const { return m_layout; }
    PagePainter &pgpainter() const { return *m_pgpainter; }

public slots:
    // Shows the overlap warning (title "Warning", one Close button).
    void warningOverlap(const QString &message);

signals:
    // rows, columns and the section centres [column][row] in paper mm.
    void updatsectioncoors(int rows, int cols, QList<QList<QPointF>> orgcls);
    // A change of document data; always 1.
    void needsaveevent(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct SpacingMatch {
        bool found = false;
        int index = -1;
        double data = 0.0;
    };

    void InitUI(double ratio);
    void center();

    void titleBlockChanged();
    void numRowsActivated();
    void numColsActivated();
    void currentIndexChanged(int index);
    void fillComboboxGriddist();
    static SpacingMatch findIndexOfComboBoxGridSpaces(const QComboBox *cmb, double val);
    void hozGridSpaceActivated(int index);
    void vertGridSpaceActivated(int index);
    void leftHozGridDistActivated(int index);
    void rightHozGridDistActivated(int index);
    void vertGridDistActivated(int index);
    // Compiles the chosen title block and lays the sheet out from the options, as the
    // DXF export does; keeps the title block's size, alignment and lines.
    std::optional<SectionLayout> layOutSheet();
    // True when the refresh ran to its end and stored a new layout grid.
    bool readTBlockAndCreateSections();
    void applyClicked();
    void copySectionLayoutCoordinatesToPaper();

    // Runs an action of a slot or handler; an error becomes one warning box.
    bool guarded(const std::function<void()> &action);
    RecordType &options() const;
    void writeInfoLabels();
    bool paperUsable() const;
    void setHozDistanceEntries(double spacing);
    void setVertDistanceEntries(double spacing);
    static void selectIndex(QComboBox *box, qint64 index);

    QSizeF m_papersize;
    TitleCaptionMap m_mapdict;
    QString m_gfilename;
    int m_numsections = 6;
    QSizeF m_titlesize;
    QSizeF m_margin{24.0, 24.0};
    const SectionGaps m_gaps;
    bool m_hozoverlap = false;
    bool m_vertoverlap = false;
    std::optional<int> m_titlealignment;
    RecordType *m_sectopts = nullptr;
    RecordType *m_projinfo = nullptr;
    QList<ACadLineEntity> m_lineents;

    std::shared_ptr<ProcessTBScript> m_processtbs;
    std::optional<SectionLayout> m_layout;

    std::unique_ptr<OverlapSection> m_overlapevent;
    std::unique_ptr<PagePainter> m_pgpainter;
    RestoreOnCancel *m_restoreOnCancel = nullptr;
    QMainWindow *mainWindow = nullptr;
    QToolBar *toolbar = nullptr;
    QAction *copyxyAction = nullptr;
    GLWidget *pggl = nullptr;
    QLineEdit *txttotalnumsec = nullptr;
    QComboBox *cmbnumrows = nullptr;
    QComboBox *cmbnumcols = nullptr;
    QComboBox *cmbdistcl2lt = nullptr;
    QComboBox *cmbdistcl2rt = nullptr;
    QComboBox *cmbhozgridspace = nullptr;
    QComboBox *cmbvertdist = nullptr;
    QComboBox *cmbvertgridspace = nullptr;
    QComboBox *cmbtitleblock = nullptr;
    QDialogButtonBox *buttons = nullptr;
    QPushButton *applybtn = nullptr;
    QStatusBar *statusbar1 = nullptr;
    QStatusBar *statusbar2 = nullptr;
    QLabel *labpsize = nullptr;
    QLabel *labrecgridspace = nullptr;
    QLabel *labhvscale = nullptr;
    QLabel *labnumhgrid = nullptr;
    QLabel *labnumvgrid = nullptr;
};
