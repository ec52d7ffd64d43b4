#pragma once

#include "titleblock/acadlineentity.h"
#include "titleblock/acadtextentity.h"
#include "titleblock/compiletitleblock.h"
#include "model/crosssection.h"
#include "drawing/dcentities.h"
#include "export/dxfdocument.h"
#include "model/groundtypicalintersection.h"
#include "titleblock/titleblockfields.h"

#include <QList>
#include <QString>
#include <memory>

class RecordType;

// The ten inputs of a sheet export, as the main window sets them. The records are the
// caller's own shared objects (held by pointer, kept alive by the caller).
struct DxfSheetInputs
{
    RecordType *papersize = nullptr; // PaperSizeRec: position 1 width, 2 height (mm)
    CrossSectionList gsections;
    CrossSectionList tsections;
    RecordType *sectopts = nullptr;  // QuilletSectionOptionsRec
    GroundTypicalIntersectionList gtints;
    CrossSectionList gintervals;     // handed on only when UseIntervalText is -1
    TitleCaptionMap mapdict;
    const RecordType *projinfo = nullptr;
    int numgsections = 0;
    int numtsections = 0;
};

// The sheet as one DXF drawing: line types, layers and text styles, the compiled title
// block, then every ground section as the section drawing lays it out, in paper
// millimetres in model space.
//
// buildDrawing does all of it in memory and throws on any error (a QuilletError with
// its description: a bad input record, a title block that does not compile, a section
// the drawing cannot draw, a value that is not finite); saveToDXF then writes the
// drawing whole, so nothing reaches the disk unless everything succeeded. A refused
// write is a FileError with permissionDenied(); any other write error a plain FileError.
class DxfSheetExport
{
public:
    // The whole write sequence: build, then write. The compiler used is handed back
    // through `processtbs` when given.
    static void saveToDXF(const DxfSheetInputs &inputs, const QString &fname,
                          std::shared_ptr<ProcessTBScript> *processtbs = nullptr);

    static DxfDocument buildDrawing(const DxfSheetInputs &inputs,
                                    std::shared_ptr<ProcessTBScript> *processtbs = nullptr);

    // The fixed drawing vocabulary, added in this order to a fresh drawing.
    static void createLineTypes(DxfDocument &drawing);
    static void createLayers(DxfDocument &drawing);
    static void createTextStyle(DxfDocument &drawing);

    // The title block: each line an open two-vertex LWPOLYLINE, each text a TEXT with
    // its own colour. Layer and style words are written as the script spells them.
    static void drawTitleblockLineEntities(const QList<ACadLineEntity> &lineents, DxfDocument &drawing);
    static void drawTitleblockTextEntities(const QList<ACadTextEntity> &textents, DxfDocument &drawing);
    // "BOTTOM_LEFT" ... "TOP_RIGHT" from a title-block text's justification codes.
    static QString mapAcadTextAlignmentToEnum(const ACadTextEntity &ent);

    // One section's drawing entities: LINE, LWPOLYLINE, TEXT and HATCH. Null entries,
    // unknown kinds and "Polygon"s on "BigBorder" are skipped.
    static void drawSectionEntities(const DCEntityList &dcents, DxfDocument &drawing);

    // Screen rotation (degrees, y down) to DXF rotation (counter-clockwise, y up);
    // throws InvalidValueError for an angle that is not finite.
    static double dxfRotation(double screenAngle);
};
