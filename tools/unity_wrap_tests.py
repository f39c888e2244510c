#!/usr/bin/env python3
"""Puts the body of test files into a namespace of their own so that the
test programs can be compiled in unity batches.

Every test .cpp whose top-level code lives only in anonymous namespaces and
at global scope gets, after its last #include, `namespace KV_UNITY_ID {` and
at its end the closing brace (the generated "*.moc" includes move after it).
KV_UNITY_ID is unique per file in unity batches (CMake's
UNITY_BUILD_UNIQUE_ID) and a plain name otherwise. Files with named
top-level namespaces or Q_DECLARE_METATYPE are left alone and compile on
their own. Run over the files or folders given; files already wrapped are
skipped.

    tools/unity_wrap_tests.py tests/app tests/engine tests/platform
"""
import pathlib
import re
import sys

MARK = "namespace KV_UNITY_ID {"


def wrap(path: pathlib.Path) -> str:
    text = path.read_text(encoding="utf-8")
    if MARK in text:
        return "already"
    if re.search(r"^namespace\s+[A-Za-z_]", text, re.M) or "Q_DECLARE_METATYPE" in text \
            or re.search(r"^int\s+main\s*\(", text, re.M):
        return "left alone"
    lines = text.split("\n")
    moc = [l for l in lines if re.match(r'\s*#include\s+"[^"]+\.moc"', l)]
    lines = [l for l in lines if l not in moc]
    last = -1
    for i, l in enumerate(lines):
        if l.startswith("#include") or l.startswith("#pragma"):
            last = i
    if last < 0:
        return "no includes"
    while lines and lines[-1] == "":
        lines.pop()
    out = lines[: last + 1] + ["", MARK] + lines[last + 1:] + ["", "} // namespace KV_UNITY_ID"]
    if moc:
        out += [""] + moc
    path.write_text("\n".join(out) + "\n", encoding="utf-8")
    return "wrapped"


def main(args):
    files = []
    for a in args:
        p = pathlib.Path(a)
        files += sorted(p.rglob("*.cpp")) if p.is_dir() else [p]
    for f in files:
        if "fuzz" in f.parts or f.name == "test_main.cpp" or f.parts[:2] == ("tests", "support"):
            continue
        r = wrap(f)
        if r != "already" and r != "wrapped":
            print(f"{f}: {r}")


if __name__ == "__main__":
    main(sys.argv[1:])
