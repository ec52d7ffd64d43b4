#pragma once

#include "export/dxfsheetexport.h"
#include "model/crosssection.h"
#include "model/groundtypicalintersection.h"
#include "titleblock/compiletitleblock.h"
#include "titleblock/titleblockfields.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class RecordType;

// Writes the ground-section sheet to a DXF drawing. The main window sets the ten
// inputs and runs the dialog; every file chosen with the browse button, or typed into
// the name field and confirmed with Enter, is written at once from those inputs, and a
// message box tells how it went. Before each write the question the main window gives
// (whether the sheet fits) may stop it. The dialog is a top-level window and stays open
// after each write.
class SaveToDXFDialog : public QDialog
{
    Q_OBJECT

public:
    // The parent is accepted and not used: the dialog is a window of its own.
    explicit SaveToDXFDialog(QWidget *parent = nullptr);

    // The inputs are the caller's own objects: records by pointer, lists of shared
    // sections. A setter keeps what it is given until it is set again.
    RecordType *get_papersize() const { return m_inputs.papersize; }
    void set_papersize(RecordType *value) { m_inputs.papersize = value; }
    void del_papersize() { m_inputs.papersize = nullptr; }
    const CrossSectionList &get_gsections() const { return m_inputs.gsections; }
    void set_gsections(const CrossSectionList &value) { m_inputs.gsections = value; }
    void del_gsections() { m_inputs.gsections.clear(); }
    const CrossSectionList &get_tsections() const { return m_inputs.tsections; }
    void set_tsections(const CrossSectionList &value) { m_inputs.tsections = value; }
    void del_tsections() { m_inputs.tsections.clear(); }
    RecordType *get_sectopts() const { return m_inputs.sectopts; }
    void set_sectopts(RecordType *value) { m_inputs.sectopts = value; }
    void del_sectopts() { m_inputs.sectopts = nullptr; }
    const GroundTypicalIntersectionList &get_gtints() const { return m_inputs.gtints; }
    void set_gtints(const GroundTypicalIntersectionList &value) { m_inputs.gtints = value; }
    void del_gtints() { m_inputs.gtints.clear(); }
    const CrossSectionList &get_gintervals() const { return m_inputs.gintervals; }
    void set_gintervals(const CrossSectionList &value) { m_inputs.gintervals = value; }
    void del_gintervals() { m_inputs.gintervals.clear(); }
    const TitleCaptionMap &get_mapdict() const { return m_inputs.mapdict; }
    void set_mapdict(const TitleCaptionMap &value) { m_inputs.mapdict = value; }
    void del_mapdict() { m_inputs.mapdict.clear(); }
    const RecordType *get_projinfo() const { return m_inputs.projinfo; }
    void set_projinfo(const RecordType *value) { m_inputs.projinfo = value; }
    void del_projinfo() { m_inputs.projinfo = nullptr; }
    int get_numgsections() const { return m_inputs.numgsections; }
    void set_numgsections(int value) { m_inputs.numgsections = value; }
    void del_numgsections() { m_inputs.numgsections = 0; }
    int get_numtsections() const { return m_inputs.numtsections; }
    void set_numtsections(int value) { m_inputs.numtsections = value; }
    void del_numtsections() { m_inputs.numtsections = 0; }

    void InitUI();

    // Asked before each write with the dialog, its title and the inputs; false writes
    // nothing. Without one every write goes ahead.
    using WriteQuestion = std::function<bool(QWidget *dialog, const QString &title, const DxfSheetInputs &inputs)>;
    void setWriteQuestion(WriteQuestion question) { m_writeQuestion = std::move(question); }

    // The title-block compiler of the most recent write (null before the first).
    const std::shared_ptr<ProcessTBScript> &processtbs() const { return m_processtbs; }

    QLineEdit *txtfilename = nullptr;
    QDialogButtonBox *buttons = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void saveFileDialog();
    void saveTypedFileName();
    void rejectClicked();

private:
    // Shows the chosen path and writes it, once the write question let it.
    void writeChosenFile(const QString &fname);
    // Builds the drawing and writes it; every outcome ends in a message box.
    void saveToDXF(const QString &fname);

    DxfSheetInputs m_inputs;
    WriteQuestion m_writeQuestion;
    std::shared_ptr<ProcessTBScript> m_processtbs;
};
