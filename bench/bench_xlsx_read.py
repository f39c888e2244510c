#!/usr/bin/python3
"""The other side of bench_xlsx_read.

    bench_xlsx_read.py make FILE ROWS     writes a ROWS x 10 workbook (openpyxl
                                          write-only): text, integers, reals,
                                          dates and Booleans, the texts inline
                                          in the sheet (the way openpyxl
                                          writes them)
    bench_xlsx_read.py shared FILE OUT    OUT: the same workbook with its texts
                                          in a shared-strings table (the way
                                          Excel writes them)
    bench_xlsx_read.py read FILE REPEATS  reads every value with openpyxl's
                                          read-only reader, REPEATS times, and
                                          prints the best time in seconds
"""
import datetime
import re
import sys
import time
import zipfile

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


INLINE = re.compile(r'<c r="([A-Z]+[0-9]+)"((?: s="[0-9]+")?) t="inlineStr"><is>(<t[^>]*>.*?</t>)</is></c>')
SST_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings"
SST_CONTENT = "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"


def shared(path, out):
    """Moves every inline text of the sheets into xl/sharedStrings.xml, each
    distinct text once in the order of first use, the cells referring to it
    by index."""
    index = {}
    count = 0

    def to_shared(match):
        nonlocal count
        count += 1
        text = match.group(3)
        if text not in index:
            index[text] = len(index)
        return '<c r="%s"%s t="s"><v>%d</v></c>' % (match.group(1), match.group(2), index[text])

    with zipfile.ZipFile(path) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for item in source.infolist():
            data = source.read(item.filename)
            if item.filename.startswith("xl/worksheets/sheet"):
                data = INLINE.sub(to_shared, data.decode("utf-8")).encode("utf-8")
            elif item.filename == "xl/_rels/workbook.xml.rels":
                data = data.replace(b"</Relationships>", ('<Relationship Type="%s" Target="sharedStrings.xml" '
                                                          'Id="rIdShared"/></Relationships>' % SST_TYPE).encode())
            elif item.filename == "[Content_Types].xml":
                data = data.replace(b"</Types>", ('<Override PartName="/xl/sharedStrings.xml" ContentType="%s"/>'
                                                  '</Types>' % SST_CONTENT).encode())
            target.writestr(item, data)
        table = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                 '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="%d" uniqueCount="%d">'
                 % (count, len(index))]
        table += ["<si>%s</si>" % text for text in index]
        table.append("</sst>")
        target.writestr("xl/sharedStrings.xml", "".join(table))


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
elif sys.argv[1] == "shared":
    shared(sys.argv[2], sys.argv[3])
else:
    read(sys.argv[2], int(sys.argv[3]))
