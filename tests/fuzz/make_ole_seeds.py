#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_ole_object: field values as desktop
databases store pictures in OLE-object columns.

  pbrush-bmp     the database header, then an OLE 1.0 "PBrush" object around
                 a small BMP
  package-png    the database header, then an OLE 1.0 "Package" object
                 around a small PNG (label, source path, temporary path)
  plain-jpeg     a small JPEG file stored as it is (made by ImageMagick)
  plain-png      a small PNG file stored as it is

The layout is the one tests/app/mainwindow/OleObjectBytes.h builds.

  make_ole_seeds.py [FOLDER]   (default: tests/fuzz/seeds/fuzz_ole_object)
"""
import os
import struct
import subprocess
import sys
import zlib


def u16(v):
    return struct.pack("<H", v)


def u32(v):
    return struct.pack("<I", v)


def bmp(width, height, rgb):
    row = bytes(rgb[::-1]) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = b"BM" + u32(54 + len(pixels)) + u32(0) + u32(54)
    info = u32(40) + struct.pack("<ii", width, height) + u16(1) + u16(24) + u32(0) + u32(len(pixels))
    info += struct.pack("<ii", 2835, 2835) + u32(0) + u32(0)
    return header + info + pixels


def png(width, height, rgb):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def database_header(name, class_name):
    size = 20 + len(name) + 1 + len(class_name) + 1
    h = u16(0x1C15) + u16(size) + u32(2) + u16(len(name) + 1) + u16(len(class_name) + 1)
    h += u16(20) + u16(20 + len(name) + 1) + u32(0xFFFFFFFF)
    return h + name + b"\0" + class_name + b"\0"


def ole_object(class_name, native):
    o = u32(0x0501) + u32(2) + u32(len(class_name) + 1) + class_name + b"\0"
    return o + u32(0) + u32(0) + u32(len(native)) + native


def package_native(data):
    temp = b"C:\\temp\\logo.png"
    n = u16(2) + b"logo.png\0" + b"C:\\pictures\\logo.png\0" + u16(0) + u16(3)
    n += u32(len(temp) + 1) + temp + b"\0"
    return n + u32(len(data)) + data


def main():
    root = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "seeds", "fuzz_ole_object")
    os.makedirs(out, exist_ok=True)
    seeds = {
        "pbrush-bmp": database_header(b"Bitmap Image", b"Paint.Picture") + ole_object(b"PBrush", bmp(4, 4, (0, 160, 0))),
        "package-png": database_header(b"Package", b"Package") + ole_object(b"Package", package_native(png(4, 4, (0, 0, 255)))),
        "plain-png": png(4, 4, (255, 0, 0)),
    }
    jpeg = subprocess.run(["convert", "-size", "8x8", "xc:#c03020", "-quality", "80", "jpeg:-"],
                          capture_output=True, check=True).stdout
    seeds["plain-jpeg"] = jpeg
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    print(f"{len(seeds)} seeds in {out}")


if __name__ == "__main__":
    main()
