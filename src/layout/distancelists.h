#pragma once

#include <QList>
#include <QString>

// Entries of the grid-distance boxes of the page layout and the conversion of a grid
// count when its spacing changes. No widgets: the dialog fills its boxes from these.

// Entries of the left and right distance boxes, and of the vertical one.
inline constexpr int kMaxNumHGridDist = 300;
inline constexpr int kMaxNumVGridDist = 100;

struct GridDistanceEntry
{
    QString label; // "2.5 m.": the shortest text that reads back the distance
    double value = 0.0; // k x spacing, in metres
};

// `step` entries, entry k (from 1) for k x dist.
QList<GridDistanceEntry> generateGridDistanceList(int step, double dist);

// The count of `newSpacing` spacings that keeps the distance of `oldCount` spacings of
// `oldSpacing` from the centre line, or the largest whole count within it. A quotient
// that falls a rounding error short of a whole number keeps that number, and the
// result is clamped to 0..maxCount before it becomes an integer, so a NaN, infinite
// or huge spacing (from a file) gives 0 or maxCount, never an overflow.
int convertGridCount(int oldCount, double oldSpacing, double newSpacing, int maxCount);
