#pragma once

#include "model/crosssection.h"
#include "drawing/dcentities.h"
#include "model/groundtypicalintersection.h"

#include <QPair>
#include <QStringView>
#include <memory>

class RecordType;
class SectionFrame;

// Number formats of the drawing's texts.
inline constexpr QStringView DECIMAL_FORMAT1 = u"{:.1f}";
inline constexpr QStringView DECIMAL_FORMAT2 = u"{:.2F}";
inline constexpr QStringView DECIMAL_FORMAT3 = u"{:.3f}";

// Create Lines and Texts from one section for drawing in DC.
// The coordinate system is paper unit on mm.
//
// A consumer makes one builder per ground section, sets its inputs (any order), calls
// createDCLinesTexts once and walks the list, skipping null entries and unknown tags.
// drawdxf false draws for the viewer (big border, centre line at 10 * paperPos[0]),
// true for the DXF export (paper border, grid centred on 10 * paperPos[0]).
class CreateLinesTexts
{
public:
    using EntityListPtr = std::shared_ptr<DCEntityList>;

    CreateLinesTexts();

    int get_sectionno() const { return m_sectionno; }
    void set_sectionno(int value) { m_sectionno = value; }
    // The options and paper records are shared objects: the builder keeps a pointer
    // and the caller keeps them alive. Null until set.
    RecordType *get_dxfinfo() const { return m_dxfinfo; }
    void set_dxfinfo(RecordType *value) { m_dxfinfo = value; }
    void set_dxfinfo(RecordType &value) { m_dxfinfo = &value; }
    const CrossSectionList &get_groundsections() const { return m_groundsections; }
    void set_groundsections(const CrossSectionList &value) { m_groundsections = value; }
    const CrossSectionList &get_typicalsections() const { return m_typicalsections; }
    void set_typicalsections(const CrossSectionList &value) { m_typicalsections = value; }
    const CrossSectionList &get_intervalpoints() const { return m_intervalpoints; }
    void set_intervalpoints(const CrossSectionList &value) { m_intervalpoints = value; }
    RecordType *get_papersize() const { return m_papersize; }
    void set_papersize(RecordType *value) { m_papersize = value; }
    void set_papersize(RecordType &value) { m_papersize = &value; }
    const GroundTypicalIntersectionList &get_gtintersects() const { return m_gtintersects; }
    void set_gtintersects(const GroundTypicalIntersectionList &value) { m_gtintersects = value; }
    bool get_drawdxf() const { return m_drawdxf; }
    void set_drawdxf(bool value) { m_drawdxf = value; }
    int get_numgsections() const { return m_numgsections; }
    void set_numgsections(int value) { m_numgsections = value; }
    int get_numtsections() const { return m_numtsections; }
    void set_numtsections(int value) { m_numtsections = value; }

    // Appends the border and, when sectionno < numgsections, the whole section to
    // dcents and returns dcents itself; returns null (the border appended all the
    // same) when sectionno is not below numgsections. A second call appends again.
    // Throws DrawingInputError for inputs it cannot draw; dcents is then unchanged.
    EntityListPtr createDCLinesTexts();
    // Replaces dcents by a new empty list; a list returned before keeps its entries.
    void removeGraphicsEntities();

    EntityListPtr dcents;
    double vertstagap = 8.0;   // band above the grid: the station name
    double vertdistgap = 10.0; // offset row of the grid table
    double vertelevgap = 10.0; // elevation row of the grid table, under the grid
    double hozelevgap = 14.0;  // band left of the grid: the table captions

private:
    using Lines = QList<std::shared_ptr<LineDCEntity>>;
    using Texts = QList<std::shared_ptr<TextDCEntity>>;
    using Polygons = QList<std::shared_ptr<PolygonPathDCEntity>>;

    void checkSectionInputs(const RecordType &dxfinfo) const;
    const CrossSection &sectionAt(const CrossSectionList &sections, int secno, const char *listName) const;

    static QPair<QStringView, QStringView> setFormatDecimal(const RecordType &dxfinfo);
    std::shared_ptr<PolylineDCEntity> createDCPaperBorder(const RecordType &papersize) const;
    std::shared_ptr<PolylineDCEntity> createDCBigBorder(const RecordType &dxfinfo, const CrossSectionList &gsections,
                                                        int secno) const;
    std::shared_ptr<PolylinePathDCEntity> createDCGroundLines(const RecordType &dxfinfo,
                                                              const CrossSectionList &gsections, int secno) const;
    std::shared_ptr<PolylinePathDCEntity> createDCTypicalLines(const RecordType &dxfinfo,
                                                               const CrossSectionList &tsections,
                                                               const CrossSectionList &gsections, int secno) const;
    QPair<Lines, Texts> createDCHorizontalGridsAndText(const RecordType &dxfinfo, const CrossSectionList &gsections,
                                                       int secno) const;
    Lines createDCVerticalGrids(const RecordType &dxfinfo, const CrossSectionList &gsections, int secno) const;
    Texts createDCGroundPointTexts(const RecordType &dxfinfo, const CrossSectionList &gsections, int secno) const;
    Texts createDCIntervalPointTexts(const RecordType &dxfinfo, const CrossSectionList &gintvs, int secno) const;
    Texts createDCGroundPoints(const RecordType &dxfinfo, const CrossSectionList &gpts, int secno) const;
    QPair<Polygons, Texts> createDCCuttedFilledPolygonsAndTexts(const RecordType &dxfinfo,
                                                                const GroundTypicalIntersectionList &gtints,
                                                                const CrossSectionList &gsections, int secno) const;
    Texts createCutFillAreaText(const RecordType &dxfinfo, const CrossSectionList &gsections, int secno,
                                double sumcutarea, double sumfillarea) const;
    Texts createDCSectionNameAndSideText(const RecordType &dxfinfo, const CrossSectionList &gsections,
                                         int secno) const;
    Texts createIntersectionPointTexts(const RecordType &dxfinfo, const GroundTypicalIntersectionList &gtints,
                                       const CrossSectionList &gsections, int secno) const;

    int m_sectionno = 0;
    RecordType *m_dxfinfo = nullptr;
    CrossSectionList m_groundsections;
    CrossSectionList m_typicalsections;
    CrossSectionList m_intervalpoints;
    RecordType *m_papersize = nullptr;
    GroundTypicalIntersectionList m_gtintersects;
    bool m_drawdxf = false;
    int m_numgsections = 0;
    int m_numtsections = 0;
};
