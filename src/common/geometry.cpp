/*
 * Treats cross sections as chains of straight segments in offset and elevation: it finds where
 * ground and typical lines cross, closes the stretch between neighbouring crossings into polygons
 * with signed areas, and resamples ground at regular offsets. findIntersectionGroundTypical comes
 * first, since its records carry the points and segment numbers from which
 * createSectionCutFillArea builds its rings, and both need the same section lists in the same
 * order. The crossing search and the resampling both rest on intersect. The area step writes into
 * the records it is given, while the other functions leave their input alone.
 */
#include "common/geometry.h"

#include "base/errors.h"
#include "model/recordtype.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// A point lies on a segment when its distances to the two ends add up to the
// segment's length within this bound per metre of length (at least one metre): the
// rounding of those distances grows with the segment.
constexpr double OnSegmentTolerancePerMetre = 1e-13;
// In radians: how far the first segment's azimuth may be from a quarter or three-quarter turn and
// still count as level in intersect.
constexpr double LevelTolerance = 1e-13;
// Elevations of the two ends of the vertical probe, which can meet only ground lying between them.
constexpr double ProbeTop = 500000.0;
constexpr double ProbeBottom = -500000.0;

struct XY
{
    double x;
    double y;
};

XY xyOf(const QList<double> &pt)
{
    // value() yields 0 for a missing coordinate, so a short list is read without failing.
    return {pt.value(0), pt.value(1)};
}

double distance(XY a, XY b)
{
    const double dy = b.y - a.y;
    const double dx = b.x - a.x;
    return std::sqrt(dy * dy + dx * dx);
}

// Measured from the elevation axis towards growing offsets, hence the x difference comes first in
// atan2. A segment pointing left gives -0.5 Pi, which is moved to 1.5 Pi, the value intersect
// compares with.
double azimuth(XY a, XY b)
{
    double az = std::atan2(b.x - a.x, b.y - a.y);
    if (az < 0.0)
        az += 2.0 * Pi;
    return az;
}

// On a 10 m segment a point with distances 4 and 6 passes, while one lying 2 m past the end has 12
// and 2, adding up to 14, and fails.
bool onSegment(double toStart, double toEnd, double length)
{
    return std::abs(toStart + toEnd - length) <= OnSegmentTolerancePerMetre * std::max(1.0, length);
}

// A segment with what the crossing test needs of it, computed once.
struct Segment
{
    XY from;
    XY to;
    double azimuth;
    double length;
    // The change of offset per unit of elevation: about 0 for a vertical segment and huge for a
    // level one, which is why intersect gives level segments their own formulas.
    double slope; // tan(azimuth)
};

Segment segment(XY from, XY to)
{
    const double az = azimuth(from, to);
    return {from, to, az, distance(from, to), std::tan(az)};
}

// The crossing of segment p1-p2 with segment p3-p4, if any.
std::optional<XY> intersect(const Segment &first, const Segment &second)
{
    const XY p1 = first.from;
    const XY p2 = first.to;
    const XY p3 = second.from;
    const XY p4 = second.to;
    const double a12 = first.azimuth;
    const double d12 = first.length;
    const double a34 = second.azimuth;
    const double d34 = second.length;
    const double t12 = first.slope;
    const double t34 = second.slope;

    XY candidate;
    // A level first segment fixes the elevation, and the second one's slope gives the offset. With
    // the first at elevation 5 and the second from (2, 0) to (8, 10), the slope is 0.6 and the
    // offset is 5 * 0.6 + 2 = 5.
    if (std::abs(a12 - 0.5 * Pi) <= LevelTolerance || std::abs(a12 - 1.5 * Pi) <= LevelTolerance) {
        candidate = {(p1.y - p3.y) * t34 + p3.x, p1.y};
    } else if (a34 == 0.5 * Pi || a34 == 1.5 * Pi) {
        candidate = {(p3.y - p1.y) * t12 + p1.x, p3.y};
    } else if (a34 == a12) {
        // Segments of the same direction have no single crossing, even when they overlap.
        return std::nullopt;
    } else {
        const double denominator = t34 - t12;
        // Segments running in opposite directions pass the azimuth test above, yet their slopes
        // may be equal, and the division below would fail.
        if (denominator == 0.0)
            return std::nullopt;
        // Equates the offsets of both lines at elevation y. For (0, 0) to (4, 4) and (0, 4) to (4,
        // 0) the slopes are 1 and -1, so y = -4 / -2 = 2 and the offset is 2 as well.
        const double y = (t34 * p3.y - t12 * p1.y + p1.x - p3.x) / denominator;
        candidate = {(y - p1.y) * t12 + p1.x, y};
    }

    // The formulas above treat the segments as endless lines, so the candidate counts only if it
    // lies within both.
    const double d1 = distance(p1, candidate);
    const double d2 = distance(p2, candidate);
    const double d3 = distance(p3, candidate);
    const double d4 = distance(p4, candidate);
    if (onSegment(d1, d2, d12) && onSegment(d3, d4, d34))
        return candidate;
    return std::nullopt;
}

// Segment i runs from point i to point i + 1; createSectionCutFillArea relies on this numbering
// when it turns segment numbers back into points.
QList<Segment> segments(const QList<XY> &points)
{
    QList<Segment> out;
    if (points.size() < 2)
        return out;
    out.reserve(points.size() - 1);
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
        out.append(segment(points.at(i), points.at(i + 1)));
    return out;
}

QList<XY> xyPoints(const CrossSectionPtr &section)
{
    QList<XY> points;
    // A null section counts as one without points, so it has no segments and no crossings.
    if (!section)
        return points;
    points.reserve(section->sectionPoints().size());
    for (const SectionPoint &pt : section->sectionPoints())
        points.append(xyOf(pt));
    return points;
}

OffsetElevation pair(XY p)
{
    return OffsetElevation{p.x, p.y};
}

// Running shoelace sums over a ring as it is built, vertex by vertex.
class RingBuilder
{
public:
    void add(XY b)
    {
        if (!m_ring.isEmpty()) {
            m_xy += m_last.x * b.y;
            m_yx += m_last.y * b.x;
        }
        m_ring.append(pair(b));
        m_last = b;
    }
    // Positive for a ring that runs clockwise with offset to the right and elevation up: (0, 0),
    // (0, 2), (2, 2), (2, 0), (0, 0) gives 0.5 * (8 - 0) = 4. The closing edge is not added here,
    // so the caller must repeat the first vertex at the end.
    double area() const { return 0.5 * (m_yx - m_xy); }
    const OffsetElevationList &ring() const { return m_ring; }

private:
    OffsetElevationList m_ring;
    XY m_last{0.0, 0.0};
    double m_xy = 0.0;
    double m_yx = 0.0;
};

void checkIndex(qsizetype index, qsizetype size, const char *what)
{
    if (index < 0 || index >= size)
        throw OutOfRangeError(QStringLiteral("%1 index out of range").arg(QLatin1String(what)));
}

// The probe offsets of one section: the multiples of d within its offset range, left
// to right, or none when the spacing is unusable or the range holds more than
// MaxIntervalTargetsPerSection of them. A multiple outside the range meets no segment.
QList<double> intervalTargets(const QList<XY> &points, double d)
{
    // Written as a negated comparison so that a NaN spacing is refused as well.
    if (!(d > 0.0) || !std::isfinite(d) || points.isEmpty())
        return {};
    double xmin = points.first().x;
    double xmax = points.first().x;
    for (const XY &p : points) {
        if (!std::isfinite(p.x))
            return {};
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
    }
    // One multiple of margin on each side, so rounding of xmin / d cannot drop an end.
    const double first = std::floor(xmin / d) - 1.0;
    const double last = std::ceil(xmax / d) + 1.0;
    constexpr double ExactWholeNumbers = 9007199254740992.0; // 2^53
    // From 2^53 on, adding 1.0 may leave a double unchanged and the loop below would never end.
    // The negation also catches infinite quotients. The 4 allows for up to two multiples outside
    // the range at each end; the exact count is checked after the filter.
    if (!(std::abs(first) < ExactWholeNumbers && std::abs(last) < ExactWholeNumbers)
        || last - first + 1.0 > MaxIntervalTargetsPerSection + 4.0)
        return {};

    QList<double> targets;
    targets.reserve(qsizetype(last - first + 1.0));
    for (double i = first; i <= last; i += 1.0) {
        // Multiplied afresh each time, so rounding does not build up along the section. For
        // offsets from -3.2 to 4.1 and a spacing of 2, i runs from -3 to 4 and the targets kept
        // are -2, 0, 2 and 4.
        const double t = i * d;
        if (xmin <= t && t <= xmax)
            targets.append(t);
    }
    if (targets.size() > MaxIntervalTargetsPerSection)
        return {};
    return targets;
}

} // namespace

double findDistance(const QList<double> &pt1, const QList<double> &pt2)
{
    return distance(xyOf(pt1), xyOf(pt2));
}

double findAzimuth(const QList<double> &pt1, const QList<double> &pt2)
{
    return azimuth(xyOf(pt1), xyOf(pt2));
}

OffsetElevation findIntersectionFrom4Points(const QList<double> &pt1, const QList<double> &pt2,
                                            const QList<double> &pt3, const QList<double> &pt4)
{
    const std::optional<XY> crossing =
        intersect(segment(xyOf(pt1), xyOf(pt2)), segment(xyOf(pt3), xyOf(pt4)));
    // Having no crossing is not an error: the result is then a default-constructed
    // OffsetElevation.
    return crossing ? pair(*crossing) : OffsetElevation{};
}

GroundTypicalIntersectionList findIntersectionGroundTypical(const RecordType &,
                                                            const CrossSectionList &gsections,
                                                            const CrossSectionList &tsections)
{
    GroundTypicalIntersectionList result;
    // Sections are paired by position, and those beyond the end of the shorter list get no record.
    const qsizetype pairs = std::min(gsections.size(), tsections.size());
    result.reserve(pairs);
    for (qsizetype k = 0; k < pairs; ++k) {
        // Each segment's azimuth, length and slope serve every pair it is tested in.
        const QList<Segment> ground = segments(xyPoints(gsections.at(k)));
        const QList<Segment> typical = segments(xyPoints(tsections.at(k)));

        int numintpoint = 0;
        int numloop = 0;
        bool cancalcarea = false;
        QList<int> nointtypicals;
        QList<int> nointgrounds;
        OffsetElevationList pointints;
        // Crossings are recorded in the order of the typical segments, and within one of them in
        // the order of the ground segments. The area step joins neighbours in this list, so
        // changing the nesting changes the polygons.
        for (qsizetype m = 0; m < typical.size(); ++m) {
            for (qsizetype n = 0; n < ground.size(); ++n) {
                const std::optional<XY> crossing = intersect(ground.at(n), typical.at(m));
                if (!crossing)
                    continue;
                // Every crossing after the first closes one loop with its predecessor, so three
                // crossings make two loops.
                if (numintpoint > 0)
                    ++numloop;
                cancalcarea = true;
                ++numintpoint;
                pointints.append(pair(*crossing));
                nointtypicals.append(static_cast<int>(m));
                nointgrounds.append(static_cast<int>(n));
            }
        }

        auto record = std::make_shared<GroundTypicalIntersection>();
        record->set_numintpoint(numintpoint);
        record->set_numloop(numloop);
        record->set_cancalcarea(cancalcarea);
        record->set_nointtypicals(nointtypicals);
        record->set_nointgrounds(nointgrounds);
        record->set_pointints(pointints);
        record->set_sectionno(static_cast<int>(k + 1));
        record->set_sectionname(gsections.at(k) ? gsections.at(k)->sectionName() : QString());
        result.append(record);
    }
    return result;
}

GroundTypicalIntersectionList createSectionCutFillArea(const GroundTypicalIntersectionList &gtints,
                                                       const CrossSectionList &gsections,
                                                       const CrossSectionList &tsections)
{
    // Record j is matched with section j of both lists. The returned list holds the same record
    // pointers, now with their areas filled in.
    for (qsizetype j = 0; j < gtints.size(); ++j) {
        const GroundTypicalIntersectionPtr &record = gtints.at(j);
        if (!record)
            continue;
        const int numloop = record->numloop();
        QList<double> areas;
        QList<OffsetElevationList> polygons;
        if (numloop > 0) {
            checkIndex(j, gsections.size(), "ground section");
            checkIndex(j, tsections.size(), "typical section");
            const QList<XY> ground = xyPoints(gsections.at(j));
            const QList<XY> typical = xyPoints(tsections.at(j));
            const OffsetElevationList &pointints = record->pointints();
            const QList<int> &nointgrounds = record->nointgrounds();
            const QList<int> &nointtypicals = record->nointtypicals();
            // Loop i also reads crossing i + 1, so the highest index used is numloop itself: two
            // loops need three crossings.
            checkIndex(numloop, pointints.size(), "crossing");
            checkIndex(numloop, nointgrounds.size(), "crossing");
            checkIndex(numloop, nointtypicals.size(), "crossing");

            for (int i = 0; i < numloop; ++i) {
                const XY first = xyOf(pointints.at(i));
                RingBuilder ring;
                ring.add(first);
                // Adds the ground points between the two crossings. For crossings on segments 2
                // and 5 these are points 3, 4 and 5; with both on the same segment there are none.
                for (int g = nointgrounds.at(i) + 1; g <= nointgrounds.at(i + 1); ++g) {
                    checkIndex(g, ground.size(), "ground point");
                    ring.add(ground.at(g));
                }
                ring.add(xyOf(pointints.at(i + 1)));
                // Returns along the typical line, so its points are taken from last to first:
                // crossings on segments 1 and 3 add points 3 and 2. Going forward would make the
                // ring cross itself.
                for (int t = nointtypicals.at(i + 1); t >= nointtypicals.at(i) + 1; --t) {
                    checkIndex(t, typical.size(), "typical point");
                    ring.add(typical.at(t));
                }
                ring.add(first);
                areas.append(ring.area());
                polygons.append(ring.ring());
            }
        }
        // Set for records without loops too, so areas from an earlier run do not linger.
        PolygonCutFillArea &polygonareas = record->polygonareas();
        polygonareas.set_areas(areas);
        polygonareas.set_polygons(polygons);
    }
    return gtints;
}

CrossSectionList createIntervalOffsetElevations(const RecordType &dxfinfo,
                                                const CrossSectionList &gsections)
{
    const double d = dxfinfo.real(QStringLiteral("IntervalDist"));
    CrossSectionList result;
    result.reserve(gsections.size());
    // Every input section yields an output section, even without points, so positions in the two
    // lists keep matching.
    for (qsizetype m = 0; m < gsections.size(); ++m) {
        const CrossSectionPtr &section = gsections.at(m);
        const QList<XY> ground = xyPoints(section);
        const QList<double> targets = intervalTargets(ground, d);
        const QList<Segment> groundSegments = targets.isEmpty() ? QList<Segment>() : segments(ground);
        SectionPoints points;
        for (double t : targets) {
            const Segment probe = segment({t, ProbeTop}, {t, ProbeBottom});
            for (const Segment &piece : groundSegments) {
                const XY p1 = piece.from;
                const XY p2 = piece.to;
                // Skips pieces that do not span the offset before the costlier crossing test; the
                // two halves cover pieces drawn in either direction.
                if (!((p1.x <= t && t <= p2.x) || (p2.x <= t && t <= p1.x)))
                    continue;
                const std::optional<XY> crossing = intersect(piece, probe);
                if (crossing) {
                    points.append(SectionPoint{crossing->x, crossing->y, 0.0});
                    // The first piece met in point order wins, so each target gives at most one
                    // point, even at a vertex shared by two pieces or where the ground folds back.
                    break;
                }
            }
        }
        result.append(std::make_shared<CrossSection>(
            static_cast<int>(m), section ? section->sectionName() : QString(),
            section ? section->paperPos() : PaperPosition(), points));
    }
    return result;
}

std::optional<qsizetype> firstPointRunningBack(const SectionPoints &points)
{
    // Starts at 1 because each point is compared with the one before. Offsets 0, 5, 3 give index
    // 2; equal offsets, as in a vertical step, do not count as running back, and fewer than two
    // points give no result.
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (points.at(i).value(0) < points.at(i - 1).value(0))
            return i;
    }
    return std::nullopt;
}
