/*
 * Keeps the crossing results of one section position in fields that can each be present or
 * deleted. Getters and del_ methods go through present and remove, which throw MissingFieldError
 * with the field's name when there is no value; a set_ call brings a deleted field back. The
 * polygon areas follow the same rule with a null shared_ptr as the missing state.
 */
#include "model/groundtypicalintersection.h"

#include "base/errors.h"

namespace {

// Returns a reference into the optional itself, so appending through a getter changes the stored
// list. The reference must not be used after the matching del_, which destroys the value. A stored
// 0, false or empty list counts as present.
template <typename T> T &present(std::optional<T> &field, const char *name)
{
    if (!field)
        throw MissingFieldError(QLatin1String(name));
    return *field;
}

template <typename T> const T &present(const std::optional<T> &field, const char *name)
{
    if (!field)
        throw MissingFieldError(QLatin1String(name));
    return *field;
}

// Deleting a field twice without a set_ in between throws the second time.
template <typename T> void remove(std::optional<T> &field, const char *name)
{
    if (!field)
        throw MissingFieldError(QLatin1String(name));
    field.reset();
}

} // namespace

PolygonCutFillArea::PolygonCutFillArea()
{
    // The setter takes {} as an empty list and stores it, so get_areas works at once. Assigning {}
    // straight to the optional would leave it without a value.
    set_areas({});
    set_polygons({});
}

QList<double> &PolygonCutFillArea::get_areas() { return present(m_areas, "areas"); }
QList<OffsetElevationList> &PolygonCutFillArea::get_polygons() { return present(m_polygons, "polygons"); }
void PolygonCutFillArea::del_areas() { remove(m_areas, "areas"); }
void PolygonCutFillArea::del_polygons() { remove(m_polygons, "polygons"); }

GroundTypicalIntersection::GroundTypicalIntersection()
{
    set_sectionname(QString());
    set_sectionno(0);
    set_numintpoint(0);
    set_numloop(0);
    set_cancalcarea(false);
    set_nointtypicals({});
    set_nointgrounds({});
    set_pointints({});
    // Made anew for each object, so two intersections share areas only when set_polygonareas is
    // given the same pointer.
    set_polygonareas(std::make_shared<PolygonCutFillArea>());
}

int GroundTypicalIntersection::get_numintpoint() const { return present(m_numintpoint, "numintpoint"); }
int GroundTypicalIntersection::get_numloop() const { return present(m_numloop, "numloop"); }
bool GroundTypicalIntersection::get_cancalcarea() const { return present(m_cancalcarea, "cancalcarea"); }
QList<int> &GroundTypicalIntersection::get_nointtypicals() { return present(m_nointtypicals, "nointtypicals"); }
QList<int> &GroundTypicalIntersection::get_nointgrounds() { return present(m_nointgrounds, "nointgrounds"); }
OffsetElevationList &GroundTypicalIntersection::get_pointints() { return present(m_pointints, "pointints"); }
const QString &GroundTypicalIntersection::get_sectionname() const { return present(m_sectionname, "sectionname"); }
int GroundTypicalIntersection::get_sectionno() const { return present(m_sectionno, "sectionno"); }

PolygonCutFillArea &GroundTypicalIntersection::get_polygonareas()
{
    if (!m_polygonareas)
        throw MissingFieldError(QStringLiteral("polygonareas"));
    return *m_polygonareas;
}

void GroundTypicalIntersection::del_numintpoint() { remove(m_numintpoint, "numintpoint"); }
void GroundTypicalIntersection::del_numloop() { remove(m_numloop, "numloop"); }
void GroundTypicalIntersection::del_cancalcarea() { remove(m_cancalcarea, "cancalcarea"); }
void GroundTypicalIntersection::del_nointtypicals() { remove(m_nointtypicals, "nointtypicals"); }
void GroundTypicalIntersection::del_nointgrounds() { remove(m_nointgrounds, "nointgrounds"); }
void GroundTypicalIntersection::del_pointints() { remove(m_pointints, "pointints"); }
void GroundTypicalIntersection::del_sectionname() { remove(m_sectionname, "sectionname"); }
void GroundTypicalIntersection::del_sectionno() { remove(m_sectionno, "sectionno"); }

void GroundTypicalIntersection::del_polygonareas()
{
    if (!m_polygonareas)
        throw MissingFieldError(QStringLiteral("polygonareas"));
    // Gives up only this object's share; the areas live on while another shared_ptr holds them.
    m_polygonareas.reset();
}
