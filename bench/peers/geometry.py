"""Crossings of 200 ground and template lines of 100 points, the cut/fill rings
between consecutive crossings, and the ground points at every whole metre, in
plain Python."""
import math

from peertiming import report


def sections(phase, amplitude, base):
    return [[(-50.0 + i, base + amplitude * math.sin(0.21 * (-50.0 + i) + phase + 0.01 * s)) for i in range(100)]
            for s in range(200)]


GROUND = sections(0.0, 2.0, 100.0)
TYPICAL = sections(1.3, 1.5, 100.2)


def distance(a, b):
    return math.sqrt((b[1] - a[1]) ** 2 + (b[0] - a[0]) ** 2)


def azimuth(a, b):
    az = math.atan2(b[0] - a[0], b[1] - a[1])
    return az + 2.0 * math.pi if az < 0.0 else az


def on_segment(d1, d2, length):
    return abs(d1 + d2 - length) <= 1e-13 * max(1.0, length)


def intersect(p1, p2, p3, p4):
    a12, a34 = azimuth(p1, p2), azimuth(p3, p4)
    d12, d34 = distance(p1, p2), distance(p3, p4)
    t12, t34 = math.tan(a12), math.tan(a34)
    if abs(a12 - 0.5 * math.pi) <= 1e-13 or abs(a12 - 1.5 * math.pi) <= 1e-13:
        c = ((p1[1] - p3[1]) * t34 + p3[0], p1[1])
    elif a34 in (0.5 * math.pi, 1.5 * math.pi):
        c = ((p3[1] - p1[1]) * t12 + p1[0], p3[1])
    elif a34 == a12 or t34 == t12:
        return None
    else:
        y = (t34 * p3[1] - t12 * p1[1] + p1[0] - p3[0]) / (t34 - t12)
        c = ((y - p1[1]) * t12 + p1[0], y)
    if on_segment(distance(p1, c), distance(p2, c), d12) and on_segment(distance(p3, c), distance(p4, c), d34):
        return c
    return None


def crossings(ground, typical):
    found = []
    for m in range(len(typical) - 1):
        for n in range(len(ground) - 1):
            c = intersect(ground[n], ground[n + 1], typical[m], typical[m + 1])
            if c:
                found.append((c, n, m))
    return found


def areas(ground, typical, found):
    result = []
    for (c1, g1, t1), (c2, g2, t2) in zip(found, found[1:]):
        ring = [c1] + ground[g1 + 1:g2 + 1] + [c2] + typical[t1 + 1:t2 + 1][::-1]
        result.append(0.5 * sum(ring[i - 1][1] * ring[i][0] - ring[i - 1][0] * ring[i][1] for i in range(len(ring))))
    return result


def interval_points(ground):
    xs = [p[0] for p in ground]
    points = []
    for t in range(math.ceil(min(xs)), math.floor(max(xs)) + 1):
        for p1, p2 in zip(ground, ground[1:]):
            if p1[0] <= t <= p2[0] or p2[0] <= t <= p1[0]:
                c = intersect(p1, p2, (t, 500000.0), (t, -500000.0))
                if c:
                    points.append((c[0], c[1], 0.0))
                    break
    return points


def work():
    for ground, typical in zip(GROUND, TYPICAL):
        areas(ground, typical, crossings(ground, typical))
        interval_points(ground)


report(work)
