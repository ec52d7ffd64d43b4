#pragma once

#include "model/crosssection.h"
#include "model/recordtype.h"

#include <QDialog>
#include <QFont>

#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QUndoStack;
class SetTopElevGridWidget;

// What getValues hands back: the very options record the dialog was last given and
// the very section list passed in, its top grid elevations written.
struct SectionSettingsValues
{
    RecordType &opts;
    CrossSectionList &sections;
};

// Section settings: the modal window in which the user edits the section options
// record (survey type, grid line type, decimals, interval labels, scales,
// intersection and area options, point label layout, zero datum text) and the top
// grid elevation of every ground section. The main window makes one and keeps it:
// the controls hold the settings between uses, and the record is written only by
// getValues, which the main window calls after OK and whenever it collects the
// ground document. Cancel, Escape and the close button put every control, the top
// grid table included, back as it was when the dialog was shown.
class SectionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SectionSettingsDialog(RecordType &sectopts, const CrossSectionList &gsections, double ratio);
    ~SectionSettingsDialog() override;

    // The built-in defaults: land survey, dotted grid, 3 and 3 decimals, scales 1000
    // and 100, point labels of type 2, no datum text.
    void initVariables();
    // Keeps the record, shows it on the first three tabs and refills the top grid table
    // from the sections (an empty list leaves the table as it is).
    void setValues(RecordType &opts, const CrossSectionList &gsections);
    // Writes the first three tabs into the kept record, brings the top grid table up to
    // the sections and writes its top grid elevations into them by index. A scale or interval text that is not a finite number
    // above 0 leaves its field as it was.
    SectionSettingsValues getValues(CrossSectionList &gsections);
    // Fills the top grid table from sections read from a file: a top grid elevation
    // becomes its row's own unless it is the automatic one (0 for a section without
    // points); one read while no typical sheet is loaded keeps its number until one is.
    void setGroundValues(const CrossSectionList &gsections);
    // Keeps the sections and gives the top grid table one row per section; rows
    // without a top grid elevation of their own show the automatic one.
    void updateGroundRows(const CrossSectionList &gsections);
    // The typical sheet as it is now: the rows beyond it show no typical maximum, the
    // values read wait for a sheet with points, and the automatic top grids follow. An
    // empty list changes nothing.
    void setTypicalValues(const CrossSectionList &tsections);
    // Removes the ground sections' rows content from the top grid table (New).
    void clearGroundValues();

    RecordType &sectops() const { return *m_sectops; }
    QUndoStack *undoStack() const { return m_undoStack; }
    SetTopElevGridWidget *gridTable() const { return gridtable; }
    // The rows whose top grid elevation the user set in the latest showing, with the
    // automatic button or by typing, and kept with OK; none after Cancel.
    const QList<int> &chosenTopGrids() const { return m_chosenTopGrids; }

public slots:
    // Closes with OK only while both scales, and the interval distance when it is in
    // use, are finite numbers above 0; otherwise warns and focuses the field. A number
    // still being typed in the top grid table is taken first; one its cell will not take
    // keeps the dialog open with the editor, and the tip there says why.
    void accept() override;
    // Cancel, Escape and the close button: what is being typed in the top grid table is
    // dropped with the rest.
    void reject() override;

signals:
    // A setting of the ground document may have changed; always 1.
    void needsaveevent(int changed);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createTabs(double ratio, const QFont &font);
    void initUIPage1(const QFont &font);
    void initUIPage2(double ratio, const QFont &font);
    void initUIPage3(double ratio, const QFont &font);
    void initUIPage4(double ratio, const QFont &font);
    void setPage1(RecordType &opts);
    void setPage2(const RecordType &opts);
    void setPage3(const RecordType &opts);
    RecordType &getValuesPage1(RecordType &opts);
    RecordType &getValuesPage2(RecordType &opts);
    RecordType &getValuesPage3(RecordType &opts);
    CrossSectionList &getValuesPage4(CrossSectionList &sections);
    void center();

    void storeFieldText();
    void radioToggled(bool checked);
    void currentIndexChanged(int index);
    void stateChanged(int state);
    void toggledUseIntDist();
    void textChangedScale();
    // H / V as "{:4.2f}"; nothing when a scale is not a number or V is 0.
    std::optional<QString> exaggerationText() const;
    void toggledDontUse();
    void toggledPrefix();
    void toggledPostfix();
    void clickedAutoTopGrid();
    void noteChosenTopGrid(int row);
    void updateAutoTopGridElev();
    void emitChanged();

    RecordType *m_sectops;
    CrossSectionList m_gsections;
    QUndoStack *m_undoStack;

    QTabWidget *tab_widget = nullptr;
    QWidget *tab1 = nullptr;
    QWidget *tab2 = nullptr;
    QWidget *tab3 = nullptr;
    QWidget *tab4 = nullptr;
    QDialogButtonBox *buttons = nullptr;

    QRadioButton *radlandsurvey = nullptr;
    QRadioButton *radhysurvey = nullptr;
    QRadioButton *radCont = nullptr;
    QRadioButton *radDotted = nullptr;
    QComboBox *cmbndelev = nullptr;
    QComboBox *cmbnddist = nullptr;
    QCheckBox *chkuseint = nullptr;
    QLineEdit *editintdist = nullptr;
    QLineEdit *edithscale = nullptr;
    QLineEdit *editvscale = nullptr;
    QLabel *lblexag = nullptr;
    QCheckBox *chkints = nullptr;
    QCheckBox *chkcutarea = nullptr;
    QCheckBox *chkfillarea = nullptr;
    QCheckBox *chktrim = nullptr;

    QRadioButton *radoselevtype1 = nullptr;
    QRadioButton *radoselevtype2 = nullptr;
    QRadioButton *radoselevtype3 = nullptr;
    QRadioButton *raddontuse = nullptr;
    QRadioButton *radprefix = nullptr;
    QRadioButton *radpostfix = nullptr;
    QLineEdit *editprefix = nullptr;
    QLineEdit *editpostfix = nullptr;

    QPushButton *btnauto = nullptr;
    SetTopElevGridWidget *gridtable = nullptr;
    QList<int> m_chosenTopGrids;
};
