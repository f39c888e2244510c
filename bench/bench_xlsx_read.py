#!/usr/bin/python3
"""The other side of bench_xlsx_read.

    bench_xlsx_read.py make FILE ROWS     writes a ROWS x 10 workbook (openpyxl
                                          write-only): text, integers, reals,
                                          dates and Booleans
    bench_xlsx_read.py read FILE REPEATS  reads every value with openpyxl's
                                          read-only reader, REPEATS times, and
                                          prints the best time in seconds
"""
import datetime
import sys
import time

import openpyxl


def make(path, rows):
    wb = openpyxl.Workbook(write_only=True)
    ws = wb.create_sheet("Sheet1")
    ws.append(["Name", "Street", "City", "Qty", "Price", "Born", "Member", "Code", "Weight", "Note"])
    base = datetime.datetime(1970, 1, 1)
    for i in range(rows):
        ws.append(["Name %d" % i, "Street %d" % (i % 977), "City %d" % (i % 101), i % 50, i * 0.25,
                   base + datetime.timedelta(days=i % 20000), i % 3 == 0, "C%08d" % i, (i % 1000) / 7.0,
                   "note" if i % 5 == 0 else None])
    wb.save(path)


def read(path, repeats):
    best = None
    for _ in range(repeats):
        start = time.perf_counter()
        wb = openpyxl.load_workbook(path, read_only=True)
        ws = wb["Sheet1"]
        cells = 0
        for row in ws.iter_rows(values_only=True):
            cells += len(row)
        wb.close()
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    print("%.6f %d" % (best, cells))


if sys.argv[1] == "make":
    make(sys.argv[2], int(sys.argv[3]))
else:
    read(sys.argv[2], int(sys.argv[3]))
