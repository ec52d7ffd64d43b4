"""The DOI workbook as a user would write it with xlsxwriter: the sheet's 200 sections
of 100 points (or the count given third, the 200 repeated), one row per point in
sheet "Cross Sections". Only cells that hold a value are written: the station id on
a section's first row (A and G), offset and elevation as numbers (B, C), and on a
centre-line row "CL." with the chainage (D, E, G)."""
import math
import sys

import xlsxwriter

from peertiming import report, scratch

SHAPES = []
for s in range(200):
    SHAPES.append([(-49.5 + p, 10.0 + 0.5 * math.sin(0.3 * p + s) + 0.002 * (-49.5 + p) ** 2) for p in range(100)])
COUNT = int(sys.argv[3]) if len(sys.argv) > 3 else 200
SECTIONS = [("X-%d" % (n + 1), SHAPES[n % 200]) for n in range(COUNT)]
TARGET = scratch("sections.xlsx")


def write():
    book = xlsxwriter.Workbook(TARGET)
    sheet = book.add_worksheet("Cross Sections")
    row = 0
    chainage = 0.0
    for station, points in SECTIONS:
        sheet.write_string(row, 0, station)
        sheet.write_string(row, 6, station)
        for offset, elevation in points:
            sheet.write_number(row, 1, offset)
            sheet.write_number(row, 2, elevation)
            if abs(offset) < 0.0001:
                sheet.write_string(row, 3, "CL.")
                sheet.write_number(row, 4, chainage)
                sheet.write_string(row, 6, "CL.")
            row += 1
        chainage += 20.0
    book.close()


report(write)
