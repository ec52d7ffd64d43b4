"""Survey text, one point a line (station,offset,elevation): a plain line reader with
split, float() and grouping by station."""
import os
import sys

from peertiming import report

PATH = os.path.join(sys.argv[1], "survey.txt")


def read():
    sections = {}
    order = []
    with open(PATH, encoding="utf-8") as text:
        for line in text:
            fields = line.split(",")
            if len(fields) != 3:
                continue
            station, offset, elevation = float(fields[0]), float(fields[1]), float(fields[2])
            points = sections.get(station)
            if points is None:
                points = sections[station] = []
                order.append(station)
            points.append([offset, elevation, station])
    return [sections[s] for s in order]


report(read)
