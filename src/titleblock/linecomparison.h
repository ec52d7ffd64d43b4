#pragma once

#include <QList>

// Whether line one (Pt1 to Pt2) lies on line two (Pt3 to Pt4): the same or the
// opposite direction, exactly, and wholly between line two's ends. There is no
// tolerance: a line that lies inside only up to rounding is not on it.
class CompareLine
{
public:
    // A point is [x, y, ...]; only the first two items are read.
    using Point = QList<double>;

    CompareLine() = default;

    const Point &get_pt_1() const { return m_pt1; }
    void set_pt_1(const Point &pt) { m_pt1 = pt; }
    const Point &get_pt_2() const { return m_pt2; }
    void set_pt_2(const Point &pt) { m_pt2 = pt; }
    const Point &get_pt_3() const { return m_pt3; }
    void set_pt_3(const Point &pt) { m_pt3 = pt; }
    const Point &get_pt_4() const { return m_pt4; }
    void set_pt_4(const Point &pt) { m_pt4 = pt; }

    // Throws OutOfRangeError when a point has fewer than two items.
    bool isLineOneOnLineTwo() const;

    // Degrees clockwise from +y, in [0, 360].
    static double calcAzimuth(const Point &pt1, const Point &pt2);
    static double calcDistance(const Point &pt1, const Point &pt2);

private:
    Point m_pt1;
    Point m_pt2;
    Point m_pt3;
    Point m_pt4;
};
