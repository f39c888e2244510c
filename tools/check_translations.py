#!/usr/bin/env python3
"""Checks the language tables of both programs against their English tables.

Usage: check_translations.py [--root DIR] [--lrelease PATH] [LANGUAGE ...]

LANGUAGE is a program code (de, gr, se, no ...); without one, every language
table present in either set is checked. For each language both sets are
checked: resources/translations/quillmark_<code>.ts (the main program) and
updater/translations/orvoupdate_<code>.ts (the update program).

A table passes when it
- carries the ISO language of its code in the TS element (el for gr, nb for
  no, sv for se),
- holds exactly the English ids in the English order,
- has a finished, non-empty translation for every id,
- keeps in every text what callers and the program rely on: the
  placeholders |1, |! and %n (same counts), the file patterns of a filter
  ("Pictures (*.png)|*.png": the same patterns and the same "|"-separated
  fields), one & accelerator where the English has one and none where it has
  none ("&&" is a literal ampersand), the blanks at its start and end, a final
  colon, the number of line breaks, and the names and data-source kinds the
  English text mentions;
- compiles with lrelease (when --lrelease is given) without an unfinished
  translation.

The supplements of Qt's own texts (resources/translations/qt/qtbase_<iso>.ts,
source-based, for the languages whose Qt translation the system lacks) are
checked too, whatever languages are given: the ISO language of the file name
in the TS element, every message once, finished and kept as above against
its English source, the same messages in every supplement, no two items of
one of Qt's menus or dialogs with the same accelerator letter (QT_GROUPS),
and a clean lrelease run.

Every fault is printed as "<file>: id <id>: <what>"; the exit status is 1
when there was one, 2 when the command line or a file could not be read.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SETS = (("resources/translations", "quillmark"), ("updater/translations", "orvoupdate"))
QT_TEXTS = "resources/translations/qt"

# The program's codes whose ISO language differs.
ISO_LANGUAGE = {"gr": "el", "no": "nb", "se": "sv"}

# The items of Qt's menus and dialogs that carry accelerators together, as
# (context, English source).
_EDIT_ITEMS = [("QLineEdit", t) for t in ("&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete")]
QT_GROUPS = {
    "the line edit's menu": _EDIT_ITEMS + [("QLineEdit", "Select All")],
    "the spin box's menu": _EDIT_ITEMS + [("QAbstractSpinBox", t) for t in ("&Select All", "&Step up", "Step &down")],
    "the text edit's menu": [("QWidgetTextControl", t) for t in
                             ("&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All", "Copy &Link Location")],
    "a message box": [("QPlatformTheme", t) for t in ("&Yes", "&No", "Yes to &All", "N&o to All")],
    "the colour dialog": [("QColorDialog", t) for t in
                          ("&Basic colors", "&Pick Screen Color", "&Custom colors", "&Add to Custom Colors", "Hu&e:",
                           "&Sat:", "&Val:", "&Red:", "&Green:", "Bl&ue:", "A&lpha channel:", "&HTML:")],
    "the font dialog": [("QFontDialog", t) for t in
                        ("&Font", "Font st&yle", "&Size", "Stri&keout", "&Underline", "Wr&iting System")],
    "the file dialog": [("QFileDialog", t) for t in ("File &name:", "&Open", "&Save", "&Choose")],
    "the file dialog's menu": [("QFileDialog", t) for t in ("&Rename", "&Delete", "Show &hidden files", "&New Folder")],
    "the print dialog": [("QPrintWidget", t) for t in ("&Name:", "P&roperties", "Output &file:")]
    + [("QPrintDialog", t) for t in ("&Options >>", "&Print")],
}

PLACEHOLDER = re.compile(r"\|[0-9!]|%(?:n|[0-9]+)")
FILE_PATTERN = re.compile(r"\*\.[A-Za-z0-9*]+")

# Names that stay as they are in every language when the English text has them.
KEPT_NAMES = ("Quillmark", "OrvoUpdate", "Mailvane", "Excel", "Access", "dBase", "MySQL", "MariaDB",
              "SQL Server", "Oracle", "ODBC", "CSV", "Lotus", "PDF", "EAN", "UPC", "QR", "PDF417",
              "Data Matrix", "Codabar", "Code 128", "Code 39", "Code 93", "Code 11", "ITF", "POSTNET", "PLANET", "GS1", "ISBN", "TWAIN", "SANE", "vCard",
              "Unicode", "ANSI", "UTF-8", "SQLite")


class Fault(Exception):
    pass


def read_table(path):
    """Returns (language attribute, [(id, source, translation, finished)])."""
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise Fault(f"{path}: cannot be read: {error}")
    messages = []
    for message in root.iter("message"):
        source = message.find("source")
        translation = message.find("translation")
        finished = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
        messages.append((message.get("id"), source.text or "" if source is not None else "",
                         (translation.text or "") if translation is not None else "", finished))
    return root.get("language"), messages


def count_accelerators(text):
    """The & accelerators of a text; "&&" is a literal ampersand."""
    return len(re.findall(r"&[^\W_]", text.replace("&&", "\0")))


def leading(text):
    return text[:len(text) - len(text.lstrip())]


def trailing(text):
    return text[len(text.rstrip()):]


def filter_patterns(text):
    """The pattern fields of a file filter "Name (*.a)|*.a|Other|*.b" (every second field)."""
    fields = text.split("|")
    return fields[1::2] if len(fields) > 1 and all(FILE_PATTERN.search(f) for f in fields[1::2]) else None


# The default names of new elements and groups: the engine keeps at most 16
# characters of each and cuts a longer one mid-word.
DEFAULT_NAME_IDS = {"104008", "104009", "104044", "110776", "110877"}
DEFAULT_NAME_LIMIT = 16


def name_fault(message_id, translated):
    """A default name longer than the engine keeps, as a short text; None when it fits."""
    if message_id in DEFAULT_NAME_IDS and len(translated.strip()) > DEFAULT_NAME_LIMIT:
        return f"a default name of {len(translated.strip())} characters, the engine keeps {DEFAULT_NAME_LIMIT}"
    return None


def text_faults(english, translated):
    """What a translation changes that it must keep, as a list of short texts."""
    faults = []
    if sorted(PLACEHOLDER.findall(english)) != sorted(PLACEHOLDER.findall(translated)):
        faults.append(f"placeholders {sorted(PLACEHOLDER.findall(translated))}, "
                      f"English has {sorted(PLACEHOLDER.findall(english))}")
    patterns = filter_patterns(english)
    if patterns is not None:
        if filter_patterns(translated) != patterns:
            faults.append(f"filter fields {translated.split('|')[1::2]}, English has {patterns}")
        elif translated.count("|") != english.count("|"):
            faults.append("a different number of filter fields")
    if sorted(FILE_PATTERN.findall(english)) != sorted(FILE_PATTERN.findall(translated)):
        faults.append("file patterns differ from the English ones")
    if count_accelerators(english) != count_accelerators(translated):
        faults.append(f"{count_accelerators(translated)} accelerators, English has {count_accelerators(english)}")
    if leading(english) != leading(translated):
        faults.append(f"leading blanks {leading(translated)!r}, English has {leading(english)!r}")
    if trailing(english) != trailing(translated):
        faults.append(f"trailing blanks {trailing(translated)!r}, English has {trailing(english)!r}")
    if english.rstrip().endswith(":") != translated.rstrip().endswith(":"):
        faults.append("final colon " + ("missing" if english.rstrip().endswith(":") else "added"))
    if english.count("\n") != translated.count("\n"):
        faults.append(f"{translated.count(chr(10))} line breaks, English has {english.count(chr(10))}")
    for name in KEPT_NAMES:
        if re.search(r"\b" + re.escape(name) + r"\b", english) and name not in translated:
            faults.append(f"the name {name} is missing")
    return faults


def check_table(english_path, path, code, report):
    _, english = read_table(english_path)
    language, messages = read_table(path)
    expected_language = ISO_LANGUAGE.get(code, code)
    if language != expected_language:
        report(path, None, f"language attribute {language!r}, expected {expected_language!r}")
    english_ids = [m[0] for m in english]
    ids = [m[0] for m in messages]
    if ids != english_ids:
        missing = [i for i in english_ids if i not in set(ids)]
        extra = [i for i in ids if i not in set(english_ids)]
        for i in missing:
            report(path, i, "missing")
        for i in extra:
            report(path, i, "not in the English table")
        if len(set(ids)) != len(ids):
            for i in sorted({i for i in ids if ids.count(i) > 1}):
                report(path, i, "more than once")
        if not missing and not extra and len(set(ids)) == len(ids):
            first = next(a for a, b in zip(ids, english_ids) if a != b)
            report(path, first, "out of the English order")
    english_texts = {m[0]: m[2] for m in english}
    for message_id, _, translated, finished in messages:
        if message_id not in english_texts:
            continue
        if not finished:
            report(path, message_id, "unfinished")
            continue
        if not translated.strip():
            report(path, message_id, "empty")
            continue
        for fault in text_faults(english_texts[message_id], translated):
            report(path, message_id, fault)
        if os.path.basename(path).startswith("quillmark_") and name_fault(message_id, translated):
            report(path, message_id, name_fault(message_id, translated))


def read_qt_texts(path):
    """Returns (language attribute, [(context, source, disambiguation, translation, finished)])."""
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise Fault(f"{path}: cannot be read: {error}")
    messages = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
            messages.append((name, message.findtext("source") or "", message.findtext("comment") or "",
                             (translation.text or "") if translation is not None else "", finished))
    return root.get("language"), messages


def check_qt_texts(paths, report):
    """Checks the supplements of Qt's own texts against their English sources and one another."""
    import check_accelerators  # imports this module in turn
    tables = {path: read_qt_texts(path) for path in paths}
    every = set()
    for _, messages in tables.values():
        every.update(m[:3] for m in messages)
    for path, (language, messages) in tables.items():
        iso = re.fullmatch(r"qtbase_(\w+)\.ts", os.path.basename(path))
        if not iso or language != iso.group(1):
            report(path, None, f"language attribute {language!r}, expected the file name's language")
        keys = [m[:3] for m in messages]
        for key in sorted({k for k in keys if keys.count(k) > 1}):
            report(path, None, f"{key[0]} {key[1]!r}: more than once")
        for key in sorted(every - set(keys)):
            report(path, None, f"{key[0]} {key[1]!r}: missing (another supplement has it)")
        for context, source, _, translated, finished in messages:
            where = f"{context} {source!r}"
            if not finished:
                report(path, None, f"{where}: unfinished")
            elif not translated.strip():
                report(path, None, f"{where}: empty")
            else:
                for fault in text_faults(source, translated):
                    report(path, None, f"{where}: {fault}")
        texts = {f"{m[0]} {m[1]!r}": m[3] for m in messages if m[4]}
        groups = {name: [f"{c} {t!r}" for c, t in items] for name, items in QT_GROUPS.items()}
        for group, letter, first, second in check_accelerators.conflicts(texts, groups):
            report(path, None, f"{first} and {second} share the accelerator {letter!r} in {group}")


def check_lrelease(lrelease, path, report, idbased=True):
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([lrelease, *(["-idbased"] if idbased else []), path,
                                 "-qm", os.path.join(folder, "table.qm")],
                                capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode != 0:
        report(path, None, "lrelease failed: " + output.strip())
        return
    summary = re.search(r"\((\d+) finished and (\d+) unfinished\)", output)
    if not summary:
        report(path, None, "lrelease gave no summary: " + output.strip())
    elif summary.group(2) != "0":
        report(path, None, f"lrelease reports {summary.group(2)} unfinished translations")
    # A source-based file leaves an empty unfinished entry out of the count.
    untranslated = re.search(r"Ignored (\d+) untranslated", output)
    if untranslated:
        report(path, None, f"lrelease ignores {untranslated.group(1)} untranslated source texts")


def language_codes(root):
    codes = set()
    for folder, prefix in SETS:
        for name in os.listdir(os.path.join(root, folder)):
            match = re.fullmatch(prefix + r"_(\w+)\.ts", name)
            if match and match.group(1) != "en":
                codes.add(match.group(1))
    return sorted(codes)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the source tree (default: this script's)")
    parser.add_argument("--lrelease", help="lrelease to compile each table with")
    parser.add_argument("languages", nargs="*", help="program codes of the languages (default: all)")
    arguments = parser.parse_args(argv)

    faults = []

    def report(path, message_id, what):
        where = os.path.relpath(path, arguments.root)
        faults.append(f"{where}: id {message_id}: {what}" if message_id else f"{where}: {what}")
        print(faults[-1])

    try:
        codes = arguments.languages or language_codes(arguments.root)
        for code in codes:
            for folder, prefix in SETS:
                english = os.path.join(arguments.root, folder, f"{prefix}_en.ts")
                path = os.path.join(arguments.root, folder, f"{prefix}_{code}.ts")
                if not os.path.isfile(path):
                    report(path, None, "missing")
                    continue
                check_table(english, path, code, report)
                if arguments.lrelease:
                    check_lrelease(arguments.lrelease, path, report)
        qt_folder = os.path.join(arguments.root, QT_TEXTS)
        qt_paths = sorted(os.path.join(qt_folder, name) for name in os.listdir(qt_folder)
                          if name.endswith(".ts")) if os.path.isdir(qt_folder) else []
        check_qt_texts(qt_paths, report)
        if arguments.lrelease:
            for path in qt_paths:
                check_lrelease(arguments.lrelease, path, report, idbased=False)
    except Fault as error:
        print(error, file=sys.stderr)
        return 2
    if not faults:
        print(f"{len(codes)} languages checked: " + " ".join(codes))
        if qt_paths:
            print(f"{len(qt_paths)} supplements of Qt's texts checked: "
                  + " ".join(os.path.basename(p) for p in qt_paths))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
