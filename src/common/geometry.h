#pragma once

#include "model/crosssection.h"
#include "model/groundtypicalintersection.h"

#include <optional>

class RecordType;

// Section geometry in section coordinates: [offset, elevation] in metres, offset
// negative to the left. Further values of a point are ignored. Keep the order of the
// operations as it is: at a shared vertex it decides which segment answers.

// sqrt((y2 - y1)^2 + (x2 - x1)^2).
double findDistance(const QList<double> &pt1, const QList<double> &pt2);
// atan2(x2 - x1, y2 - y1) in [0, 2*pi): 0 straight up, pi/2 level to the right.
double findAzimuth(const QList<double> &pt1, const QList<double> &pt2);
// The first point whose offset is less than the offset of the point before it: there
// the line runs back across the section. None when the offsets never decrease; equal
// offsets (a vertical face) are in order.
std::optional<qsizetype> firstPointRunningBack(const SectionPoints &points);

// Offsets closer to the centre line than this count as lying on it.
inline constexpr double CenterlineTolerance = 0.0001;

// The crossing [x, y] of segment pt1-pt2 with segment pt3-pt4, or an empty list. A
// point counts as on a segment within a bound that grows with the segment's length.
// The first segment gets a tolerant level test, the second an exact one: callers
// pass the ground segment first.
OffsetElevation findIntersectionFrom4Points(const QList<double> &pt1, const QList<double> &pt2,
                                            const QList<double> &pt3, const QList<double> &pt4);

// One record per pair (ground k, typical k) while both lists have an entry k, with the
// crossings ordered by typical segment, then ground segment. No option is read.
GroundTypicalIntersectionList findIntersectionGroundTypical(const RecordType &dxfinfo,
                                                            const CrossSectionList &gsections,
                                                            const CrossSectionList &tsections);

// Replaces the polygons and signed areas of every record (one closed ring between each
// pair of consecutive crossings; positive when clockwise with offset right and
// elevation up) and returns the same records. Throws OutOfRangeError when a record
// does not fit the sections it is given.
GroundTypicalIntersectionList createSectionCutFillArea(const GroundTypicalIntersectionList &gtints,
                                                       const CrossSectionList &gsections,
                                                       const CrossSectionList &tsections);

// Most multiples of IntervalDist within one section's offset range; a section that
// holds more (a tiny IntervalDist against a wide section) gets no interval points.
inline constexpr int MaxIntervalTargetsPerSection = 100000;

// One new section per ground section (key = its index, the ground section's name and
// paper position) holding [offset, elevation, 0.0] where the ground line meets the
// multiples of IntervalDist, left to right. An IntervalDist that is zero, negative or
// not finite gives sections without points.
CrossSectionList createIntervalOffsetElevations(const RecordType &dxfinfo,
                                                const CrossSectionList &gsections);
