#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// An [offset, elevation] pair in section coordinates.
using OffsetElevation = QList<double>;
using OffsetElevationList = QList<OffsetElevation>;

// The cut and fill polygons of one section position and their signed areas, in step.
class PolygonCutFillArea
{
public:
    PolygonCutFillArea();

    QList<double> &get_areas();
    QList<OffsetElevationList> &get_polygons();
    void set_areas(const QList<double> &areas) { m_areas = areas; }
    void set_polygons(const QList<OffsetElevationList> &polygons) { m_polygons = polygons; }
    void del_areas();
    void del_polygons();

    QList<double> &areas() { return get_areas(); }
    QList<OffsetElevationList> &polygons() { return get_polygons(); }

private:
    std::optional<QList<double>> m_areas;
    std::optional<QList<OffsetElevationList>> m_polygons;
};

// Where the ground and typical lines of one section position cross. Getters return
// the stored sequences themselves, so the geometry fills them by appending; a
// get_ or del_ of a deleted field throws MissingFieldError.
class GroundTypicalIntersection
{
public:
    GroundTypicalIntersection();

    int get_numintpoint() const;
    int get_numloop() const;
    bool get_cancalcarea() const;
    QList<int> &get_nointtypicals();
    QList<int> &get_nointgrounds();
    OffsetElevationList &get_pointints();
    const QString &get_sectionname() const;
    int get_sectionno() const;
    PolygonCutFillArea &get_polygonareas();

    void set_numintpoint(int v) { m_numintpoint = v; }
    void set_numloop(int v) { m_numloop = v; }
    void set_cancalcarea(bool v) { m_cancalcarea = v; }
    void set_nointtypicals(const QList<int> &v) { m_nointtypicals = v; }
    void set_nointgrounds(const QList<int> &v) { m_nointgrounds = v; }
    void set_pointints(const OffsetElevationList &v) { m_pointints = v; }
    void set_sectionname(const QString &v) { m_sectionname = v; }
    void set_sectionno(int v) { m_sectionno = v; }
    void set_polygonareas(std::shared_ptr<PolygonCutFillArea> v) { m_polygonareas = std::move(v); }

    void del_numintpoint();
    void del_numloop();
    void del_cancalcarea();
    void del_nointtypicals();
    void del_nointgrounds();
    void del_pointints();
    void del_sectionname();
    void del_sectionno();
    void del_polygonareas();

    // Plain names, as every user outside this class reads them.
    int numintpoint() const { return get_numintpoint(); }
    int numloop() const { return get_numloop(); }
    bool cancalcarea() const { return get_cancalcarea(); }
    QList<int> &nointtypicals() { return get_nointtypicals(); }
    QList<int> &nointgrounds() { return get_nointgrounds(); }
    OffsetElevationList &pointints() { return get_pointints(); }
    const QString &sectionname() const { return get_sectionname(); }
    int sectionno() const { return get_sectionno(); }
    PolygonCutFillArea &polygonareas() { return get_polygonareas(); }

private:
    std::optional<QString> m_sectionname;
    std::optional<int> m_sectionno;
    std::optional<int> m_numintpoint;
    std::optional<int> m_numloop;
    std::optional<bool> m_cancalcarea;
    std::optional<QList<int>> m_nointtypicals;
    std::optional<QList<int>> m_nointgrounds;
    std::optional<OffsetElevationList> m_pointints;
    std::shared_ptr<PolygonCutFillArea> m_polygonareas;
};

using GroundTypicalIntersectionPtr = std::shared_ptr<GroundTypicalIntersection>;
using GroundTypicalIntersectionList = QList<GroundTypicalIntersectionPtr>;
