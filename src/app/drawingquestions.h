#pragma once

#include "export/dxfsheetexport.h"
#include "model/crosssection.h"
#include "table/inputtablewidget.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class RecordType;

// The questions asked before a drawing or a file is written: values the points will
// not read, offsets that run back, lines above their top grid, sections that do not
// fit the sheet. Each judgement is a function over the sections and records it
// judges and gives its findings; the confirm functions word them and ask through the
// dialog seam. A question asks nothing when there is nothing to say.
namespace drawingquestions {

// The sections of one sheet named in a question, under the sheet's name.
struct SheetEntries
{
    QString sheet;
    QStringList entries;
};

// "Section # 3 \"0+050\"": a section's label with its name, when it has one.
QString sectionLabel(const QString &label, const QString &name);

// ----- Values left out -----

// One entry per section: its label and the columns (numbered from 1, neighbours as
// ranges) whose values its points will not read.
QStringList unreadEntries(const QList<InputTableWidget::UnreadColumns> &sections);

// Before a save or an export: OK goes on without the values; true when there are none
// or the user goes on.
bool confirmUnreadValues(QWidget *parent, const QList<SheetEntries> &sheets);

// ----- Offsets that run back -----

struct OffsetRunningBack
{
    qsizetype section = 0; // from 0
    QString name;
    qsizetype point = 0;   // the first point left of the one before it, from 0
    double offset = 0.0;
    double before = 0.0;
};

// The sections whose offsets decrease somewhere, with the first place they do.
QList<OffsetRunningBack> offsetsRunningBack(const CrossSectionList &sections);
QStringList offsetEntries(const QList<OffsetRunningBack> &found);

// ----- Lines above their top grid -----

// A section whose ground or typical line stands above its top grid line on the paper.
struct LineAboveTopGrid
{
    qsizetype section = 0; // from 0
    QString name;          // the ground section's
    bool ground = false;   // which lines rise above it
    bool typical = false;
    double reach = 0.0;    // the elevation that stands highest on the paper
    double topGrid = 0.0;
};

// Judges the lines as the drawing lays them out: each ground section and the typical
// section of the same index (while it is one of the first numTypical) in the ground
// section's frame, whose top grid line stands at paperPos()[2]. A land survey draws
// higher elevations higher; a hydrographic survey (SurveyType -1) draws lower ones
// higher. Points without two finite values are not judged (the drawing refuses them).
QList<LineAboveTopGrid> linesAboveTopGrid(const RecordType &options, const CrossSectionList &ground,
                                          const CrossSectionList &typical, int numTypical);
QStringList lineEntries(const QList<LineAboveTopGrid> &found);

// Before the viewer and the DXF export: one question naming the sections whose offsets
// run back (per sheet) and those whose lines rise above their top grid; OK draws them
// as they stand. True when there are none or the user goes on.
bool confirmBeforeDrawing(QWidget *parent, const QList<SheetEntries> &offsetsBack,
                          const SheetEntries &linesAbove);

// Before the workbook export, which lists each section's points by offset: names the
// sections whose offsets run back; OK writes them sorted.
bool confirmBeforeWorkbook(QWidget *parent, const SheetEntries &offsetsBack);

// ----- The fit of the sheet -----

// What a drawing of the sheet will show wrongly, frame by frame (a section's grid with
// its label bands, where the drawing puts it), and what would put it right.
struct SheetFit
{
    qsizetype drawn = 0;
    qsizetype outside = 0;        // frames that leave the paper
    qsizetype overlapping = 0;    // frames that cover part of another's
    qsizetype overTitleBlock = 0; // frames that cover part of the title block
    int rows = 0;                 // the layout's grid
    int cols = 0;
    qsizetype places = 0;         // rows x columns when the sheet has a layout, else 0
    // The wrong sections by what puts them right: the layout has no place for them;
    // their place fits and they stand away from it (Section Layout moves them); their
    // frame is larger than their place.
    qsizetype withoutPlace = 0;
    qsizetype awayFromPlace = 0;
    qsizetype largerThanPlace = 0;

    bool fits() const { return outside == 0 && overlapping == 0 && overTitleBlock == 0; }
};

// Judges the first numgsections ground sections where the drawing puts them, against
// the paper, the chosen title block at its compiled size and one another. Throws what
// the title-block compiler throws, and InvalidValueError for a missing paper or options.
SheetFit judgeFit(const DxfSheetInputs &inputs);

// The question asked before a drawing that does not fit is written.
QString fitQuestion(const SheetFit &fit);

// Before a DXF file is written: asks when the sheet does not fit; Yes writes. True
// when it fits, the user said Yes, or the inputs cannot be judged (the write itself
// then says what is wrong).
bool confirmFit(QWidget *parent, const QString &title, const DxfSheetInputs &inputs);

} // namespace drawingquestions
