"""The DOI workbook: 200 sections of 100 points (or the count given third, the
sheet's 200 repeated), seven columns, every number written
as a number cell with xlsxwriter."""
import math
import os
import sys
import tempfile

import xlsxwriter

from peertiming import report

SECTIONS = []
for s in range(200):
    points = []
    for p in range(100):
        offset = -49.5 + p
        points.append((offset, 10.0 + 0.5 * math.sin(0.3 * p + s) + 0.002 * offset * offset))
    SECTIONS.append(("กม. %d" % s, 25.0 * s, points))
if len(sys.argv) > 3:
    SECTIONS = [SECTIONS[i % 200] for i in range(int(sys.argv[3]))]
TARGET = os.path.join(tempfile.mkdtemp(), "sections.xlsx")


def write():
    book = xlsxwriter.Workbook(TARGET)
    sheet = book.add_worksheet("Sheet1")
    for column, title in enumerate(("ID", "Offset", "Elevation", "Remark", "Chainage", "Note", "Name")):
        sheet.write_string(0, column, title)
    row = 1
    for name, chainage, points in SECTIONS:
        for i, (offset, elevation) in enumerate(points):
            sheet.write_string(row, 0, name if i == 0 else "")
            sheet.write_number(row, 1, offset)
            sheet.write_number(row, 2, elevation)
            if abs(offset) < 0.0001:
                sheet.write_string(row, 3, "CL.")
                sheet.write_number(row, 4, chainage)
                sheet.write_string(row, 6, "CL.")
            else:
                sheet.write_string(row, 3, "")
                sheet.write_string(row, 4, "")
                sheet.write_string(row, 6, name if i == 0 else "")
            sheet.write_string(row, 5, "")
            row += 1
    book.close()


report(write)
