#!/usr/bin/env python3
"""Draws the main program's icons and small pictures and writes the resource
file that names them.

Every picture is a small SVG drawing of our own on a 24 x 24 grid (larger
grids for the barcode pictures, flags and backgrounds), in one palette and one
stroke width, so that the set looks alike at every size. One drawing may
serve several resource names (the toolbar families name the same drawing at
each pixel size); resources/quillmark.qrc maps every name to its file:

  /icons/<name>    icon resources ("TLB" + key + size, "TBX" + key + size,
                   menu and dialog icons, "OPT" + page, document icons, ...)
  /gif/<name>      small pictures (flags, barcode kinds, font marks, ...)
  /jpg/<name>      window backgrounds
  /png/<name>      data-source pictures
  /cursors/<name>  mouse pointers
  /bitmaps/<name>  the tint square of the colour picker (a PNG we compute)

Usage: tools/gen_icons.py <repository root>
Writes resources/icons/*.svg, resources/icons/colors.png and
resources/quillmark.qrc; run it again after changing a drawing.
"""
import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------- palette
INK = "#36454f"      # outlines and dark details
PAPER = "#ffffff"
SHEET = "#f4f6f8"    # light fill of pages and cards
BLUE = "#1e6fd9"
LBLUE = "#cfe2fb"
GREEN = "#2e9d44"
LGREEN = "#d5f0da"
RED = "#d83a34"
ORANGE = "#f08c1a"
YELLOW = "#f7c531"
LYELLOW = "#fdebb0"
PURPLE = "#8348c4"
TEAL = "#1a938a"
GREY = "#8a99a6"
LGREY = "#dde3e8"
SW = 1.6             # stroke width on the 24 grid
FONT = "DejaVu Sans"


def svg(body, w=24, h=24, vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {vw} {vh}">\n{body}</svg>\n')


def st(fill="none", stroke=INK, sw=SW, extra=""):
    s = f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def rect(x, y, w, h, fill="none", stroke=INK, sw=SW, r=0):
    rr = f' rx="{r}"' if r else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{rr} {st(fill, stroke, sw)}/>\n'


def frect(x, y, w, h, fill, r=0):
    rr = f' rx="{r}"' if r else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{rr} fill="{fill}"/>\n'


def halo(element, sw):
    # Dark lines without a fill get a faint light edge, so that they stay
    # visible on dark toolbars; on light ones it does not show.
    return element.replace(f'stroke="{INK}" stroke-width="{sw}"',
                           f'stroke="{PAPER}" stroke-opacity="0.55" stroke-width="{round(sw + 1.4, 2)}"')


def path(d, fill="none", stroke=INK, sw=SW):
    element = f'<path d="{d}" {st(fill, stroke, sw)}/>\n'
    if fill == "none" and stroke == INK:
        return halo(element, sw) + element
    return element


def fpath(d, fill):
    return f'<path d="{d}" fill="{fill}"/>\n'


def circle(cx, cy, r, fill="none", stroke=INK, sw=SW):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {st(fill, stroke, sw)}/>\n'


def line(x1, y1, x2, y2, stroke=INK, sw=SW):
    element = f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" {st("none", stroke, sw)}/>\n'
    return halo(element, sw) + element if stroke == INK else element


def text(x, y, s, size, fill=INK, weight="bold", anchor="middle", family=FONT, style=""):
    extra = f' font-style="{style}"' if style else ""
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}"{extra}>{s}</text>\n')


# ---------------------------------------------------------------- parts
def page(x=4, y=2, w=16, h=20, fold=5, fill=PAPER):
    d = f"M{x} {y}h{w - fold}l{fold} {fold}v{h - fold}h{-w}z"
    return path(d, fill) + path(f"M{x + w - fold} {y}v{fold}h{fold}")


def badge_plus(cx=18, cy=18, r=5, color=GREEN):
    return (circle(cx, cy, r, color, PAPER, 1.2) + line(cx - 2.6, cy, cx + 2.6, cy, PAPER, 1.8)
            + line(cx, cy - 2.6, cx, cy + 2.6, PAPER, 1.8))


def badge_x(cx=18, cy=18, r=5, color=RED):
    return (circle(cx, cy, r, color, PAPER, 1.2) + line(cx - 2, cy - 2, cx + 2, cy + 2, PAPER, 1.8)
            + line(cx + 2, cy - 2, cx - 2, cy + 2, PAPER, 1.8))


def gear(cx=12, cy=12, r=7.5, teeth=8, fill=GREY, hole=PAPER):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * 0.74
        pts.append(f"{cx + rr * math.cos(a):.2f} {cy + rr * math.sin(a):.2f}")
    return path("M" + " L".join(pts) + "z", fill) + circle(cx, cy, r * 0.32, hole)


def barcode_bars(x, y, w, h, widths, color=INK, long_at=()):
    out = []
    pos = x
    unit = w / sum(widths)
    for i, wd in enumerate(widths):
        if i % 2 == 0:
            hh = h + (h * 0.18 if i in long_at else 0)
            out.append(frect(round(pos, 2), y, round(wd * unit, 2), round(hh, 2), color))
        pos += wd * unit
    return "".join(out)


def printer(fill=LGREY):
    return (rect(7, 2.5, 10, 6, PAPER) + rect(2.5, 8, 19, 9, fill, r=2) + rect(7, 14, 10, 7.5, PAPER)
            + line(9, 17, 15, 17, GREY, 1.2) + line(9, 19.2, 13.5, 19.2, GREY, 1.2) + circle(18, 11, 0.9, GREEN, GREEN, 0.5))


def folder(open_=True):
    back = path("M2.5 5.5h6.5l2 2.5h10.5v12.5h-19z", LYELLOW)
    front = (path("M2.5 20.5l3-9h18l-3 9z", YELLOW) if open_ else path("M2.5 10h19v10.5h-19z", YELLOW))
    return back + front


def disk():
    return (path("M3 3h15l3 3v15h-18z", BLUE) + rect(7, 3, 9, 6, PAPER, sw=1.2) + frect(12.5, 4.2, 2, 3.6, INK)
            + rect(6, 13, 12, 8, PAPER, sw=1.2))


def arrow_tri(direction):
    if direction == "left":
        return path("M16 5l-9 7l9 7z", BLUE)
    return path("M8 5l9 7l-9 7z", BLUE)


def magnifier(fill=LBLUE):
    return circle(10, 10, 6.5, fill) + line(15, 15, 21, 21, INK, 3)


def eye():
    return (path("M1.8 12c3-5 6.5-7 10.2-7s7.2 2 10.2 7c-3 5-6.5 7-10.2 7s-7.2-2-10.2-7z", PAPER)
            + circle(12, 12, 3.8, BLUE) + circle(12, 12, 1.4, INK, INK, 0.5))


def padlock(open_=False):
    shackle = "M7.5 11v-3.5a4.5 4.5 0 0 1 9 0v3.5" if not open_ else "M7.5 11v-3.5a4.5 4.5 0 0 1 9 0v-0.5"
    body = rect(4.5, 11, 15, 10.5, YELLOW if not open_ else LYELLOW, r=1.5)
    return path(shackle, "none", INK, 2.2) + body + circle(12, 15.5, 1.4, INK, INK, 0.5) + line(12, 16, 12, 18.5, INK, 1.6)


def label_card(x=3, y=6, w=18, h=12, fill=LYELLOW, stroke=INK):
    return rect(x, y, w, h, fill, stroke, r=2.5)


def sheet_of_labels(fill=LYELLOW):
    out = page(3.5, 1.5, 17, 21, 0)
    for r in range(3):
        for c in range(2):
            out += rect(6 + c * 6.5, 4.5 + r * 5.8, 5.5, 4.5, fill, INK, 1, 1)
    return out


def text_a(fill=INK, size=19, y=19.5):
    return text(12, y, "A", size, fill, family="DejaVu Serif")


def shapes():
    return (rect(2.5, 9.5, 10, 10, LBLUE) + circle(15.5, 9, 6, LGREEN) + path("M12 21.5l5-8.5l5 8.5z", YELLOW))


def scissors():
    return (path("M8.5 15.8L17 2.5", "none", GREY, 2.2) + path("M15.5 15.8L7 2.5", "none", GREY, 2.2)
            + circle(6.5, 18, 3.2, PAPER, RED, 2.2) + circle(17.5, 18, 3.2, PAPER, RED, 2.2)
            + circle(12, 11.4, 0.9, INK, INK, 0.6))


def two_pages():
    return page(3, 2, 12, 15, 4, SHEET) + page(9, 7, 12, 15, 4)


def clipboard():
    return (rect(4, 4, 16, 18, "#c59c6c", r=1.5) + rect(6.5, 7, 11, 13, PAPER, sw=1.2) + rect(8.5, 2.5, 7, 3.5, LGREY, r=1)
            + line(8.5, 11, 15.5, 11, GREY, 1.2) + line(8.5, 14, 15.5, 14, GREY, 1.2) + line(8.5, 17, 13, 17, GREY, 1.2))


def cross_delete(color=RED):
    return line(5, 5, 19, 19, color, 4) + line(19, 5, 5, 19, color, 4)


def cylinder(x=5, y=3, w=14, h=18, fill=LBLUE, bands=True):
    ry = w / 5
    rx = w / 2
    cx = x + rx
    d = (f"M{x} {y + ry}v{h - 2 * ry}a{rx} {ry} 0 0 0 {w} 0v{-(h - 2 * ry)}")
    out = path(d, fill) + f'<ellipse cx="{cx}" cy="{y + ry}" rx="{rx}" ry="{ry}" {st(fill)}/>\n'
    if bands:
        for k in (1, 2):
            yy = y + ry + k * (h - 2 * ry) / 3
            out += path(f"M{x} {yy}a{rx} {ry} 0 0 0 {w} 0", "none", INK, 1.1)
    return out


def envelope(fill=PAPER, x=2.5, y=5.5, w=19, h=13):
    return rect(x, y, w, h, fill, r=1) + path(f"M{x} {y}l{w / 2} {h * 0.6}l{w / 2} {-h * 0.6}")


def globe(fill=LBLUE):
    return (circle(12, 12, 9, fill) + path("M3 12h18") + path("M12 3c-4 4.5-4 13.5 0 18c4-4.5 4-13.5 0-18")
            + path("M5 7h14M5 17h14", "none", INK, 1.1))


def circular_arrows(cx=12, cy=12, r=7, color=GREEN, sw=2.4):
    a = (f"M{cx + r} {cy}a{r} {r} 0 0 1 {-r * 1.7:.2f} {r * 0.5:.2f}")
    b = (f"M{cx - r} {cy}a{r} {r} 0 0 1 {r * 1.7:.2f} {-r * 0.5:.2f}")
    heads = (fpath(f"M{cx + r - 3.2} {cy - 1}h6.4l-3.2 4z", color)
             + fpath(f"M{cx - r - 3.2} {cy + 1}h6.4l-3.2 -4z", color))
    return path(a, "none", color, sw) + path(b, "none", color, sw) + heads


def checkmark(color=GREEN, sw=3.4):
    return path("M4 12.5l5 5l11-11", "none", color, sw)


def error_disc():
    return circle(12, 12, 9.5, RED, "#9e1f1a", 1.2) + line(8, 8, 16, 16, PAPER, 2.8) + line(16, 8, 8, 16, PAPER, 2.8)


def help_disc():
    return circle(12, 12, 9.5, BLUE, "#12448a", 1.2) + text(12, 17.2, "?", 15, PAPER)


def pencil(x=0, y=0, color=ORANGE):
    return (path(f"M{x + 6} {y + 21}l1-4.5l10-10l3.5 3.5l-10 10z", color)
            + path(f"M{x + 15} {y + 8.5}l3.5 3.5") + fpath(f"M{x + 6} {y + 21}l1-4.5l3.5 3.5z", INK))


def ruler():
    out = path("M1.5 15l13.5-13.5l7.5 7.5l-13.5 13.5z", LYELLOW)
    for i in range(1, 6):
        x0 = 1.5 + i * 2.25 + 0.0
        y0 = 15 - i * 2.25
        ln = 3 if i % 2 else 1.8
        out += line(x0, y0, x0 + ln * 0.7, y0 + ln * 0.7, INK, 1.1)
    return out


def window_frame():
    return (rect(2.5, 3.5, 19, 17, PAPER, r=1.5) + frect(3.3, 4.3, 17.4, 3.7, BLUE)
            + rect(5, 10.5, 6, 7.5, LGREY, sw=1) + line(13, 11.5, 19, 11.5, GREY, 1.2) + line(13, 14.5, 19, 14.5, GREY, 1.2))


def picture(x=2.5, y=4.5, w=19, h=15, sky=LBLUE):
    sx = w / 19
    sy = h / 15
    return (rect(x, y, w, h, sky, r=1)
            + circle(x + 14 * sx, y + 4.5 * sy, 2.2 * min(sx, sy), YELLOW, ORANGE, 1)
            + path(f"M{x} {y + h}l{6 * sx} {-8 * sy}l{4 * sx} {5 * sy}l{3 * sx} {-3 * sy}l{6 * sx} {6 * sy}z", GREEN, INK, 1.2))


def link_chain():
    return (rect(1.5, 8.5, 12, 7, "none", TEAL, 2.4, 3.5) + rect(10.5, 8.5, 12, 7, "none", BLUE, 2.4, 3.5))


def scanner():
    return (path("M2.5 11h19v8h-19z", LGREY) + path("M3.5 11l2-5h13l2 5", LBLUE) + line(5, 15, 19, 15, GREEN, 1.6)
            + circle(18.5, 17.5, 0.8, GREEN, GREEN, 0.5))


def star(cx, cy, r, fill=YELLOW, stroke=INK):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.2f} {cy + rr * math.sin(a):.2f}")
    return path("M" + " L".join(pts) + "z", fill, stroke, 1.2)


def bulb():
    return (path("M8 15.5c-2-1.6-3.5-3.6-3.5-6.2a7.5 7.5 0 0 1 15 0c0 2.6-1.5 4.6-3.5 6.2v2.5h-8z", LYELLOW)
            + rect(8.5, 18, 7, 3.5, LGREY, r=1) + path("M10 12.5l2 2l2-2", "none", ORANGE, 1.2))


def quill_label(big=False):
    # The program's mark: a label with a barcode and a quill across it.
    out = path("M3 7.5h13l5 4.5l-5 4.5h-13z", ORANGE, "#8a4a08", 1.4)
    out += circle(16.2, 12, 1.3, PAPER, "#8a4a08", 1)
    out += barcode_bars(5, 9.3, 8.5, 5.4, [1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1], "#3b2505")
    out += path("M9 21.5c3-6 7-11 13-18.5c-2 5-5 10.5-11 15.2z", PAPER, INK, 1.1)
    return out


def doc_with(glyph_body, color):
    return page(3.5, 1.5, 17, 21, 5) + glyph_body + frect(3.5, 18.5, 17, 4, color)


# ---------------------------------------------------------------- glyphs
G = {}

G["new"] = page() + badge_plus(17.5, 17.5)
G["load"] = folder(True)
G["save"] = disk()
G["print"] = printer()
G["first"] = frect(4.5, 5, 3, 14, BLUE) + path("M19 5l-9 7l9 7z", BLUE)
G["prev"] = arrow_tri("left")
G["next"] = arrow_tri("right")
G["last"] = frect(16.5, 5, 3, 14, BLUE) + path("M5 5l9 7l-9 7z", BLUE)
G["undo"] = path("M5 10h10a5.5 5.5 0 0 1 0 11h-5", "none", BLUE, 2.6) + fpath("M1.5 10l6-5.5v11z", BLUE)
G["redo"] = path("M19 10h-10a5.5 5.5 0 0 0 0 11h5", "none", BLUE, 2.6) + fpath("M22.5 10l-6-5.5v11z", BLUE)
G["pagesetup"] = sheet_of_labels()
G["addelement"] = label_card(2, 4, 17, 12) + text(10.5, 13.6, "A", 8.5, INK) + badge_plus(17.5, 17.5)
G["elementsetup"] = label_card(2, 3, 17, 12) + text(9, 12.5, "A", 8.5, INK) + pencil(1, 0)
G["view"] = eye()
G["lock"] = padlock(False)
G["unlock"] = padlock(True)
G["zoom"] = magnifier() + line(7, 10, 13, 10, INK, 1.8) + line(10, 7, 10, 13, INK, 1.8)
G["options"] = gear()
G["help"] = help_disc()
G["mouse"] = path("M6 2.5v16.5l4-4l3 6.5l3-1.3l-3-6.3h5.5z", PAPER, INK, 1.5)
G["frmbarcode"] = rect(1.5, 3.5, 21, 17, PAPER, r=1.5) + barcode_bars(4, 6, 16, 10.5, [2, 1, 1, 1, 3, 1, 1, 2, 2, 1, 1, 1, 2, 1, 3, 1, 1])
G["frmtext"] = text_a(BLUE)
G["frmgraphic"] = shapes()
G["frmpagebox"] = page(3.5, 1.5, 17, 21, 0) + frect(4.3, 2.3, 15.4, 5.2, LBLUE) + rect(4.3, 2.3, 15.4, 5.2, "none", BLUE, 1.2) + line(7, 12, 17, 12, GREY, 1.2) + line(7, 15, 17, 15, GREY, 1.2) + line(7, 18, 13, 18, GREY, 1.2)
G["start"] = sheet_of_labels(SHEET) + rect(6, 4.5, 5.5, 4.5, GREEN, INK, 1, 1) + text(8.75, 8.1, "1", 4.2, PAPER)
G["frmlabel"] = path("M2 6.5h14.5l5.5 5.5l-5.5 5.5h-14.5z", LYELLOW) + circle(16.5, 12, 1.6, PAPER) + line(5, 10, 12, 10, GREY, 1.3) + line(5, 13.5, 10.5, 13.5, GREY, 1.3)
G["datawiz"] = cylinder(2.5, 5, 11, 15, LBLUE) + path("M13 21l8-8", "none", "#6b4b2a", 2.4) + star(19.5, 6.5, 4.2)
G["cut"] = scissors()
G["copy"] = two_pages()
G["paste"] = clipboard()
G["erase"] = cross_delete()
G["zorder"] = rect(2.5, 2.5, 12, 12, LGREY, GREY, 1.4) + rect(9.5, 9.5, 12, 12, BLUE, INK, 1.6)
G["zorderback"] = rect(9.5, 9.5, 12, 12, BLUE, INK, 1.6) + rect(2.5, 2.5, 12, 12, LGREY, GREY, 1.4)
G["align"] = line(3.5, 2, 3.5, 22, INK, 2) + rect(6, 4.5, 14, 5, LBLUE, BLUE, 1.4) + rect(6, 14, 9, 5, LBLUE, BLUE, 1.4)
G["equalize"] = rect(2.5, 7, 8, 10, LBLUE, BLUE, 1.4) + rect(13.5, 7, 8, 10, LBLUE, BLUE, 1.4) + path("M2.5 3.5h19M2.5 20.5h19", "none", INK, 1.2) + path("M4.5 2l-2 1.5l2 1.5M19.5 2l2 1.5l-2 1.5M4.5 19l-2 1.5l2 1.5M19.5 19l2 1.5l-2 1.5", "none", INK, 1.2)
G["center"] = rect(7, 7, 10, 10, LBLUE, BLUE, 1.4) + path("M20 12a8 8 0 1 1-3-6.2", "none", GREEN, 2.2) + fpath("M19.5 2.5v6h-6z", GREEN)
G["fit"] = rect(6.5, 6.5, 11, 11, LBLUE, BLUE, 1.4) + path("M2 7v-5h5M17 2h5v5M22 17v5h-5M7 22h-5v-5", "none", INK, 2) + path("M2.5 2.5l4 4M21.5 2.5l-4 4M21.5 21.5l-4-4M2.5 21.5l4-4", "none", INK, 1.4)
G["tip"] = bulb()
G["updates"] = globe() + circular_arrows(17, 17, 4.2, GREEN, 1.8)
G["email"] = envelope()
G["explorer"] = globe()
G["add"] = badge_plus(12, 12, 9.5)
G["dataupdate"] = cylinder(2.5, 3, 13, 17, LBLUE) + circular_arrows(17.5, 17, 4.2, GREEN, 1.8)
G["pagina"] = page(3.5, 1.5, 17, 21, 5) + rect(6.5, 9, 5, 4, LYELLOW, INK, 1, 1) + rect(12.5, 9, 5, 4, LYELLOW, INK, 1, 1) + rect(6.5, 14.5, 5, 4, LYELLOW, INK, 1, 1) + rect(12.5, 14.5, 5, 4, LYELLOW, INK, 1, 1)
G["barcode_export"] = rect(1.5, 2.5, 16, 14, PAPER, r=1.2) + barcode_bars(3.5, 4.5, 12, 10, [2, 1, 1, 1, 3, 1, 1, 2, 1, 1, 2, 1, 1]) + path("M14 19h6.5", "none", GREEN, 2.6) + fpath("M23 19l-4.5-4.2v8.4z", GREEN)
G["printsetup"] = printer() + gear(18, 18, 5, 7, GREY)
G["checkmark"] = checkmark()
G["error"] = error_disc()
G["field"] = rect(1.5, 6, 21, 12, PAPER, BLUE, 1.6, 2) + text(12, 15.8, "{ab}", 8.8, BLUE)
G["counter"] = rect(1.5, 6, 21, 12, PAPER, GREEN, 1.6, 2) + text(12, 15.8, "123", 9, GREEN)
G["reference"] = link_chain()
G["preview"] = page(3.5, 1.5, 17, 21, 5) + line(7, 8, 14, 8, GREY, 1.2) + path("M5.5 16c2-3 4.5-4.5 6.5-4.5s4.5 1.5 6.5 4.5c-2 3-4.5 4.5-6.5 4.5s-4.5-1.5-6.5-4.5z", PAPER, INK, 1.3) + circle(12, 16, 2, BLUE, INK, 1)
G["fillfull"] = rect(3.5, 3.5, 17, 17, BLUE, INK, 1.8, 2)
G["fillempty"] = rect(3.5, 3.5, 17, 17, PAPER, BLUE, 2.6, 2)
G["twain"] = scanner()
G["clipart"] = picture(2.5, 4.5, 15, 12) + star(17.5, 16.5, 5.5)
G["ruler"] = ruler()
G["margins"] = page(3.5, 1.5, 17, 21, 0) + rect(6.5, 4.5, 11, 15, "none", BLUE, 1.2) + line(6.5, 1.5, 6.5, 22.5, BLUE, 0.8) + line(17.5, 1.5, 17.5, 22.5, BLUE, 0.8)
G["selection"] = rect(5, 5, 14, 14, "none", INK, 1.2) + "".join(frect(x - 1.8, y - 1.8, 3.6, 3.6, BLUE) for x, y in [(5, 5), (19, 5), (5, 19), (19, 19), (12, 5), (12, 19), (5, 12), (19, 12)])
G["interface"] = window_frame()
G["program"] = quill_label()
G["doc_labels"] = doc_with(path("M6.5 7.5h8l3 3l-3 3h-8z", ORANGE, INK, 1.1), ORANGE)
G["doc_labelslayout"] = doc_with(rect(6.5, 6, 4.5, 3.5, LYELLOW, INK, 0.9, 0.8) + rect(12.5, 6, 4.5, 3.5, LYELLOW, INK, 0.9, 0.8) + rect(6.5, 11, 4.5, 3.5, ORANGE, INK, 0.9, 0.8) + rect(12.5, 11, 4.5, 3.5, ORANGE, INK, 0.9, 0.8), PURPLE)
G["doc_layout"] = doc_with(rect(6.5, 6, 4.5, 3.5, LYELLOW, INK, 0.9, 0.8) + rect(12.5, 6, 4.5, 3.5, LYELLOW, INK, 0.9, 0.8) + rect(6.5, 11, 4.5, 3.5, LYELLOW, INK, 0.9, 0.8) + rect(12.5, 11, 4.5, 3.5, LYELLOW, INK, 0.9, 0.8), BLUE)
G["doc_settings"] = doc_with(gear(12, 11, 5, 7, GREY), GREY)
G["rgb_red"] = circle(12, 12, 8.5, RED, "#8e1d19", 1.4)
G["rgb_green"] = circle(12, 12, 8.5, GREEN, "#1a5e28", 1.4)
G["rgb_blue"] = circle(12, 12, 8.5, BLUE, "#12448a", 1.4)
G["rgb_alpha"] = ("".join(frect(3.5 + (i % 4) * 4.25, 3.5 + (i // 4) * 4.25, 4.25, 4.25, LGREY if (i + i // 4) % 2 else PAPER) for i in range(16))
                  + path("M3.5 3.5h17v17h-17z", "none", INK, 1.4) + path("M3.5 20.5l17-17v17z", BLUE, "none", 0).replace('fill="' + BLUE + '"', 'fill="' + BLUE + '" fill-opacity="0.75"'))
G["rgb_gamma"] = rect(3, 3, 18, 18, PAPER, INK, 1.4, 1.5) + path("M4 20c6-1 10-6 16-16", "none", PURPLE, 2.2) + path("M4 20l16-16", "none", GREY, 0.9)
G["loadimage"] = picture(2, 2.5, 16, 13) + frect(17.8, 13.5, 2.6, 5, GREEN) + fpath("M19.1 23l-4.4-5h8.8z", GREEN)
G["cursor_click"] = (path("M9.5 14V4.2a1.6 1.6 0 0 1 3.2 0V11.5h0.3V9.6a1.6 1.6 0 0 1 3.2 0v2h0.2v-1a1.6 1.6 0 0 1 3.2 0v1.4"
                           "a1.6 1.6 0 0 1 3.1 0.4V17c0 3.5-2.2 6-5.6 6h-2.7c-2 0-3.3-0.9-4.4-2.4L4.6 16.4a1.6 1.6 0 0 1 2.5-2z",
                           PAPER, "#000000", 1.2))


# Icon resources by glyph: the names each drawing serves.
TLB_KEYS = {"NEW": "new", "LOAD": "load", "SAVE": "save", "PRINT": "print", "FIRST": "first", "PREV": "prev",
            "NEXT": "next", "LAST": "last", "UNDO": "undo", "REDO": "redo", "PAGESETUP": "pagesetup",
            "ADDELEMENT": "addelement", "ELEMENTSETUP": "elementsetup", "VIEW": "view", "LOCK": "lock",
            "UNLOCK": "unlock", "ZOOM": "zoom", "OPTIONS": "options", "HELP": "help"}
TBX_KEYS = {"MOUSE": "mouse", "FRMBARCODE": "frmbarcode", "FRMTEXT": "frmtext", "FRMGRAPHIC": "frmgraphic",
            "FRMPAGEBOX": "frmpagebox", "START": "start", "PAGESETUP": "pagesetup", "FRMLABEL": "frmlabel",
            "DATAWIZ": "datawiz", "ELEMENTSETUP": "elementsetup", "CUT": "cut", "COPY": "copy", "PASTE": "paste",
            "ERASE": "erase", "ZORDER": "zorder", "ZORDERBACK": "zorderback", "ALIGN": "align",
            "EQUALIZE": "equalize", "CENTER": "center", "FIT": "fit"}
PLAIN_ICONS = {
    # menu icons
    "ERASE16": "erase", "TIPOFTHEDAY16": "tip", "AGGIORNAMENTI16": "updates", "EMAIL16": "email",
    "EXPLORER16": "explorer", "ADD16": "add", "DATAUPDATE16": "dataupdate", "PAGESETUP16": "pagesetup",
    "PAGINA16": "pagina", "BARCODE_EXPORT16": "barcode_export", "PRINTSETUP": "printsetup",
    "CHECKMARK": "checkmark", "CHECKMARK32": "checkmark", "ERROR16": "error", "ERROR32": "error", "HELP_32": "help",
    # editor toolbars
    "FIELD": "field", "COUNTER": "counter", "REFERENCE": "reference", "PREVIEW": "preview",
    "FILLFULL": "fillfull", "FILLEMPTY": "fillempty", "LOADIMAGE": "loadimage", "TWAIN": "twain",
    "CLIPART": "clipart", "ERASE": "erase",
    # option pages
    "OPTGENERALI": "options", "OPTPAGINA": "pagesetup", "OPTRIGHELLI": "ruler", "OPTMARGINI": "margins",
    "OPTSELEZIONE": "selection", "OPTSTAMPA": "print", "OPTINTERFACCIA": "interface", "OPTAGGIORNAMENTI": "updates",
    # program and document types
    "0ICON": "program", "AAA": "program", "0LABELS": "doc_labels", "0LABELSAYOUT": "doc_labelslayout",
    "0LAYOUT": "doc_layout", "0SETTINGS": "doc_settings",
    # picture adjustment
    "RGB_RED": "rgb_red", "RGB_GREEN": "rgb_green", "RGB_BLUE": "rgb_blue", "RGB_ALPHA": "rgb_alpha",
    "RGB_GAMMA": "rgb_gamma",
}
# Natural size (pixels) of icons whose name carries no size.
PLAIN_SIZE = {"PRINTSETUP": 16, "CHECKMARK": 16, "AAA": 32, "0ICON": 32}


# ---------------------------------------------------------------- flags
def flag(kind, colors, w=22, h=16):
    body = ""
    if kind == "h":   # horizontal bands
        n = len(colors)
        for i, c in enumerate(colors):
            body += frect(0, round(i * h / n, 3), w, round(h / n + 0.05, 3), c)
    elif kind == "h121":
        body += frect(0, 0, w, h, colors[0]) + frect(0, h / 4, w, h / 2, colors[1])
    elif kind == "v":
        n = len(colors)
        for i, c in enumerate(colors):
            body += frect(round(i * w / n, 3), 0, round(w / n + 0.05, 3), h, c)
    elif kind == "v23":
        body += frect(0, 0, w, h, colors[1]) + frect(0, 0, w * 0.4, h, colors[0])
    elif kind == "nordic":  # field, cross, (inner cross)
        body += frect(0, 0, w, h, colors[0]) + frect(6, 0, 4, h, colors[1]) + frect(0, 6, w, 4, colors[1])
        if len(colors) > 2:
            body += frect(7, 0, 2, h, colors[2]) + frect(0, 7, w, 2, colors[2])
    elif kind == "gr":
        for i in range(9):
            body += frect(0, i * h / 9, w, h / 9 + 0.05, "#1560bd" if i % 2 == 0 else PAPER)
        body += frect(0, 0, 9, 9, "#1560bd") + frect(3.5, 0, 2, 9, PAPER) + frect(0, 3.5, 9, 2, PAPER)
    elif kind == "uk":
        body += frect(0, 0, w, h, "#1f3a93")
        body += path(f"M0 0L{w} {h}M{w} 0L0 {h}", "none", PAPER, 3.6) + path(f"M0 0L{w} {h}M{w} 0L0 {h}", "none", "#cf2030", 1.2)
        body += frect(w / 2 - 3, 0, 6, h, PAPER) + frect(0, h / 2 - 3, w, 6, PAPER)
        body += frect(w / 2 - 1.8, 0, 3.6, h, "#cf2030") + frect(0, h / 2 - 1.8, w, 3.6, "#cf2030")
    elif kind == "tr":
        body += frect(0, 0, w, h, "#d81e05") + circle(8.5, 8, 4.2, PAPER, "none", 0) + circle(9.6, 8, 3.4, "#d81e05", "none", 0) + star(14.2, 8, 2.2, PAPER, "none")
    body += rect(0.5, 0.5, w - 1, h - 1, "none", "#5b6770", 1)
    return svg(body, w, h)


FLAGS = {
    "BG": ("h", [PAPER, "#00966e", "#d62612"]),
    "DA": ("nordic", ["#c8102e", PAPER]),
    "DE": ("h", ["#000000", "#dd0000", "#ffce00"]),
    "EN": ("uk", []),
    "ES": ("h121", ["#aa151b", "#f1bf00"]),
    "FR": ("v", ["#0055a4", PAPER, "#ef4135"]),
    "GR": ("gr", []),
    "IT": ("v", ["#009246", PAPER, "#ce2b37"]),
    "HU": ("h", ["#ce2939", PAPER, "#477050"]),
    "NL": ("h", ["#ae1c28", PAPER, "#21468b"]),
    "NO": ("nordic", ["#ba0c2f", PAPER, "#00205b"]),
    "PL": ("h", [PAPER, "#dc143c"]),
    "PT": ("v23", ["#046a38", "#da291c"]),
    "RO": ("v", ["#002b7f", "#fcd116", "#ce1126"]),
    "RU": ("h", [PAPER, "#0039a6", "#d52b1e"]),
    "FI": ("nordic", [PAPER, "#003580"]),
    "SE": ("nordic", ["#006aa7", "#fecc00"]),
    "TR": ("tr", []),
}


# ---------------------------------------------------------------- barcode kinds
def bcd(kind, seed):
    w, h = 48, 24
    body = frect(0, 0, w, h, PAPER) + rect(0.5, 0.5, w - 1, h - 1, "none", LGREY, 1)
    import random
    rnd = random.Random(seed)
    if kind == "linear" or kind == "ean":
        widths = [rnd.choice([1, 1, 1, 2, 2, 3]) for _ in range(31)]
        long_at = (0, 2, 14, 16, 28, 30) if kind == "ean" else ()
        body += barcode_bars(4, 3, 40, 15 if kind == "ean" else 18, widths, INK, long_at)
    elif kind in ("postnet", "planet"):
        for i in range(20):
            tall = rnd.random() < 0.45
            if kind == "planet":
                tall = not tall
            hh = 14 if tall or i in (0, 19) else 6
            body += frect(4 + i * 2.05, 19 - hh, 1.1, hh, INK)
    elif kind == "datamatrix":
        n, m = 12, 1.6
        x0, y0 = 24 - n * m / 2, 12 - n * m / 2
        for r in range(n):
            for c in range(n):
                on = (c == 0) or (r == n - 1) or (r == 0 and c % 2 == 0) or (c == n - 1 and r % 2 == 1)
                if not on and 0 < r < n - 1 and 0 < c < n - 1:
                    on = rnd.random() < 0.5
                if on:
                    body += frect(round(x0 + c * m, 2), round(y0 + r * m, 2), m, m, INK)
    elif kind == "qr":
        n, m = 15, 1.3
        x0, y0 = 24 - n * m / 2, 12 - n * m / 2

        def finder(r, c):
            for (fr, fc) in ((0, 0), (0, n - 7), (n - 7, 0)):
                if fr <= r < fr + 7 and fc <= c < fc + 7:
                    rr, cc = r - fr, c - fc
                    return rr in (0, 6) or cc in (0, 6) or (2 <= rr <= 4 and 2 <= cc <= 4)
            return None
        for r in range(n):
            for c in range(n):
                f = finder(r, c)
                on = f if f is not None else (rnd.random() < 0.45 and not (r == 7 or c == 7))
                if on:
                    body += frect(round(x0 + c * m, 2), round(y0 + r * m, 2), m, m, INK)
    elif kind == "pdf417":
        for row in range(5):
            widths = [4, 1, 1, 1, 1, 1, 1, 3] + [rnd.choice([1, 1, 2, 3]) for _ in range(18)] + [3, 1, 1, 1, 1, 1, 2, 1]
            body += barcode_bars(3, 3 + row * 3.6, 42, 3.0, widths)
    return svg(body, w, h)


BCDS = {"EAN13": "ean", "EAN8": "ean", "EAN128": "linear", "GS1128": "linear", "ITF14": "linear", "UPC": "ean",
        "CODE11": "linear", "CODE128": "linear", "CODE39": "linear", "CODE93": "linear", "INT2OF5": "linear",
        "IND2OF5": "linear", "CODABAR": "linear", "POSTNET": "postnet", "PLANET": "planet",
        "DATAMATRIX": "datamatrix", "QRCODE": "qr", "PDF417": "pdf417"}


# ---------------------------------------------------------------- other pictures
def font_mark(letters, color):
    if letters == "TT":
        body = (text(7, 12.5, "T", 12, GREY, family="DejaVu Serif") + text(10.5, 15, "T", 12, color, family="DejaVu Serif"))
    else:
        body = rect(1, 1, 14, 14, color, "none", 0, 3) + circle(8, 8, 3.8, "none", PAPER, 2.2)
    return svg(body, 16, 16)


def render_order(col_first):
    # Four labels; the arrow runs through them in printing order. col_first:
    # the column advances first, so the labels fill row by row.
    body = ""
    for r in range(2):
        for c in range(2):
            body += rect(1.5 + c * 11, 1.5 + r * 11, 10, 10, LYELLOW, GREY, 1, 1.5)
    if not col_first:
        body += path("M7 6.5v11", "none", BLUE, 2.2) + path("M7 17.5L17.5 6.5", "none", BLUE, 1, ) + path("M17.5 6.5v9.5", "none", BLUE, 2.2)
        body += fpath("M17.5 21l-3-4.5h6z", BLUE)
    else:
        body += path("M6.5 7h11", "none", BLUE, 2.2) + path("M17.5 7L6.5 17.5", "none", BLUE, 1) + path("M6.5 17.5h9.5", "none", BLUE, 2.2)
        body += fpath("M21 17.5l-4.5-3v6z", BLUE)
    return svg(body, 24, 24)


def placeholder_picture(data_bound):
    body = picture(4, 4, 88, 64, LBLUE)
    if data_bound:
        body += '<g transform="translate(58 36) scale(1.4)">' + cylinder(2, 1, 16, 20, PAPER) + "</g>"
    return svg(body, 96, 72, 96, 72)


def missing_picture():
    body = picture(4, 4, 88, 64, LGREY)
    body += line(34, 22, 62, 50, RED, 6) + line(62, 22, 34, 50, RED, 6)
    return svg(body, 96, 72, 96, 72)


def data_picture(glyph):
    return svg(glyph, 32, 32, 24, 24)


def sheet_grid(color, light):
    out = rect(2.5, 3.5, 19, 17, PAPER, INK, 1.4, 1.5) + frect(3.2, 4.2, 17.6, 3.8, color)
    for x in (9, 15):
        out += line(x, 8, x, 20.5, light, 1.1)
    for y in (12, 16):
        out += line(2.5, y, 21.5, y, light, 1.1)
    return out


DATA = {
    "EXCEL": sheet_grid(GREEN, GREEN) + text(6, 7.2, "X", 3.6, PAPER),
    "ACCESS": cylinder(2.5, 4, 12, 16, "#e6c9d6") + rect(10, 9, 12, 11, PAPER, "#8b1e4a", 1.4, 1) + frect(10.7, 9.7, 10.6, 2.6, "#8b1e4a") + line(12, 15, 20, 15, GREY, 1.1) + line(12, 17.5, 18, 17.5, GREY, 1.1),
    "CSV": page(3.5, 1.5, 17, 21, 5) + text(12, 14, "a,b", 7, INK) + text(12, 20, "c,d", 7, GREY),
    "DBASE": page(3.5, 1.5, 17, 21, 5) + frect(3.5, 15, 17, 5.5, TEAL) + text(12, 19.5, "DBF", 5, PAPER) + line(6.5, 8, 15, 8, GREY, 1.2) + line(6.5, 11, 15, 11, GREY, 1.2),
    "LOTUS": rect(4, 2.5, 16, 19, LYELLOW, INK, 1.4, 1.2) + "".join(circle(4, 5.5 + i * 3.7, 1.2, PAPER, INK, 1) for i in range(5)) + line(8, 8, 17, 8, GREY, 1.2) + line(8, 12, 17, 12, GREY, 1.2) + line(8, 16, 14, 16, GREY, 1.2),
    "MYSQL": cylinder(4, 2, 16, 20, LBLUE) + text(12, 16, "My", 6.5, BLUE),
    "ORACLE": cylinder(4, 2, 16, 20, "#f6d0cd") + text(12, 16, "O", 7, RED),
    "SQLSERVER": cylinder(4, 2, 16, 20, LGREY) + text(12, 16, "SQL", 5.2, INK),
    "OE": rect(4, 2.5, 15, 19, "#cfe8e4", INK, 1.4, 1.2) + frect(17.5, 5, 3, 3, TEAL) + frect(17.5, 10, 3, 3, ORANGE) + frect(17.5, 15, 3, 3, PURPLE) + circle(11.5, 9.5, 3, PAPER, INK, 1.2) + path("M6.5 18c1-3 3-4.2 5-4.2s4 1.2 5 4.2", PAPER, INK, 1.2),
    "OUTLOOK": envelope(LBLUE, 2.5, 7, 15, 11) + rect(12, 3, 10, 12, PAPER, BLUE, 1.4, 1) + frect(12.7, 3.7, 8.6, 2.6, BLUE) + line(14, 9, 20, 9, GREY, 1) + line(14, 12, 18.5, 12, GREY, 1),
    "MAILVANE": envelope(SHEET, 6, 3, 16, 11) + envelope(PAPER, 2, 9.5, 16, 11),
    "PASTE": clipboard(),
    "FILE": page(3.5, 1.5, 17, 21, 5) + line(7, 9, 16, 9, GREY, 1.2) + line(7, 12.5, 16, 12.5, GREY, 1.2) + line(7, 16, 13, 16, GREY, 1.2),
    "DATABASE": cylinder(4, 2, 16, 20, LBLUE),
    "EMAIL": envelope(),
    "UPDATE": cylinder(2.5, 2, 13, 18, LBLUE) + circular_arrows(17.5, 17, 4.5, GREEN, 1.9),
}


def startup_background():
    # The welcome window: the program's name at the top left (a name, the
    # same in every language: the picture carries no other words), a small
    # sheet of labels beside it, and the lower two thirds left plain for the three
    # columns of links the window lays over it.
    w, h = 760, 507
    body = ('<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#fdf6ec"/><stop offset="1" stop-color="#f3dcc0"/></linearGradient></defs>\n')
    body += frect(0, 0, w, h, "url(#g)")
    body += frect(0, 0, w, 6, ORANGE)
    body += text(38, 92, "Quillmark", 40, INK, "bold", "start")
    # The sheet: a tilted page with two columns of three labels.
    body += '<g transform="rotate(-6 420 95)">\n'
    body += rect(370, 30, 100, 130, PAPER, "#e9c49a", 2, 4)
    for i in range(6):
        x = 378 + (i % 2) * 46
        y = 40 + (i // 2) * 38
        body += rect(x, y, 38, 30, "#fbe6cc", "#e9c49a", 1.5, 5)
    body += '</g>\n'
    body += frect(38, 168, 684, 1.5, "#e9c49a")
    return svg(body, w, h)


def colors_png():
    """The colour picker's tint square: 150 x 150, hue across (red at both
    edges), saturation from full at the top to a mid grey at the bottom."""
    size = 150
    rows = []
    for y in range(size):
        s = 1.0 - y / (size - 1) * 0.995
        row = bytearray([0])
        for x in range(size):
            hh = (x / size) * 6.0
            i = int(hh) % 6
            f = hh - int(hh)
            p, q, t = 0.0, 1.0 - f, f
            r, g, b = [(1, t, p), (q, 1, p), (p, 1, t), (p, q, 1), (t, p, 1), (1, p, q)][i]
            row += bytes(int(round(255 * (c * s + 0.5 * (1 - s)))) for c in (r, g, b))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------- writing
def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    icons = os.path.join(root, "resources", "icons")
    os.makedirs(icons, exist_ok=True)
    for old in os.listdir(icons):
        if old.endswith(".svg"):
            os.remove(os.path.join(icons, old))

    files = {}
    entries = {"icons": [], "gif": [], "jpg": [], "png": [], "cursors": [], "bitmaps": []}

    def put(fname, content):
        files[fname] = content

    for glyph, body in G.items():
        if glyph == "cursor_click":
            continue
        put(f"{glyph}.svg", svg(body))
    for key, glyph in TLB_KEYS.items():
        for px in (16, 24, 32, 40, 48):
            entries["icons"].append((f"TLB{key}{px}", f"{glyph}.svg"))
    for key, glyph in TBX_KEYS.items():
        for px in (16, 24, 32):
            entries["icons"].append((f"TBX{key}{px}", f"{glyph}.svg"))
    for name, glyph in PLAIN_ICONS.items():
        if name in PLAIN_SIZE:
            fname = f"{glyph}_{PLAIN_SIZE[name]}.svg"
            put(fname, svg(G[glyph], PLAIN_SIZE[name], PLAIN_SIZE[name], 24, 24))
        else:
            fname = f"{glyph}.svg"
        entries["icons"].append((name, fname))

    for code, (kind, colors) in FLAGS.items():
        put(f"flag_{code.lower()}.svg", flag(kind, colors))
        entries["gif"].append((f"FLAG_{code}", f"flag_{code.lower()}.svg"))
    for i, (name, kind) in enumerate(BCDS.items()):
        put(f"bcd_{name.lower()}.svg", bcd(kind, name))
        entries["gif"].append((f"BCD_{name}", f"bcd_{name.lower()}.svg"))
    put("font_tt.svg", font_mark("TT", BLUE))
    put("font_o.svg", font_mark("O", GREEN))
    entries["gif"] += [("FONT_TT", "font_tt.svg"), ("FONT_O", "font_o.svg")]
    put("render_colrow.svg", render_order(True))
    put("render_rowcol.svg", render_order(False))
    entries["gif"] += [("RENDER_COLROW", "render_colrow.svg"), ("RENDER_ROWCOL", "render_rowcol.svg")]
    put("default_gfx.svg", placeholder_picture(False))
    put("fieldimage.svg", placeholder_picture(True))
    entries["gif"] += [("DEFAULT_GFX", "default_gfx.svg"), ("FIELDIMAGE", "fieldimage.svg")]
    put("missingimage.svg", missing_picture())
    entries["gif"].append(("MISSINGIMAGE", "missingimage.svg"))

    put("back_startup.svg", startup_background())
    entries["jpg"] += [("BACK_SPLASH", "../pictures/back_splash.png"), ("BACK_STARTUP", "back_startup.svg")]

    for kind, body in DATA.items():
        put(f"data_{kind.lower()}.svg", data_picture(body))
        entries["png"].append((f"DATA_{kind}", f"data_{kind.lower()}.svg"))

    put("cursor_click.svg", svg(G["cursor_click"], 32, 32, 24, 24))
    entries["cursors"].append(("CLICK", "cursor_click.svg"))
    with open(os.path.join(icons, "colors.png"), "wb") as f:
        f.write(colors_png())
    entries["bitmaps"].append(("COLORS", "colors.png"))

    for fname, content in files.items():
        with open(os.path.join(icons, fname), "w", encoding="utf-8") as f:
            f.write(content)

    lines = ['<!DOCTYPE RCC>', '<!-- Written by tools/gen_icons.py; edit the generator, not this file. -->',
             '<RCC version="1.0">']
    for prefix in ("icons", "gif", "jpg", "png", "cursors", "bitmaps"):
        lines.append(f'  <qresource prefix="/{prefix}">')
        for name, fname in entries[prefix]:
            lines.append(f'    <file alias="{name}">icons/{fname}</file>')
        lines.append('  </qresource>')
    lines.append('</RCC>')
    with open(os.path.join(root, "resources", "quillmark.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    total = sum(len(v) for v in entries.values())
    print(f"{len(files)} drawings, {total} resource names")


if __name__ == "__main__":
    main()
