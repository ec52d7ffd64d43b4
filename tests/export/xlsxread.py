"""Reads a workbook with openpyxl and prints its sheets and cells as JSON."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
rows = []
for row in sheet.iter_rows(min_row=1, max_row=sheet.max_row, max_col=7):
    rows.append([{"type": cell.data_type, "value": cell.value} for cell in row])
print(json.dumps({"sheets": book.sheetnames, "active": sheet.title,
                  "max_row": sheet.max_row, "rows": rows}, ensure_ascii=True))
