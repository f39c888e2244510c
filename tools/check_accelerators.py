#!/usr/bin/env python3
"""Finds two items of one menu, or two controls of one window, that share an
& accelerator in a language table.

Usage: check_accelerators.py [--root DIR] [LANGUAGE ...]   (program codes; default: all)

The groups below list the texts with an accelerator that show together: the
menu bar, each menu and popup menu as the main window builds it
(app/mainwindow/MainWindowTopMenus.cpp, MainWindowContextMenus.cpp,
MainWindowViewMenus.cpp, app/menus/), and the windows whose buttons carry
accelerators. Items that are never shown at once (the two captions of one
button) sit in separate groups. Tab mnemonics that the dialogs add themselves
are not listed. Each conflict is printed as
"<file>: <group>: '<letter>' in id <a> and id <b>"; the exit status is 1 when
there was one.
"""
import argparse
import itertools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_translations  # noqa: E402

MAIN_GROUPS = {
    "menu bar": [104097, 104098, 104099, 104100, 104101, 104102],
    "File menu": [104103, 104071, 104031, 104104, 110944, 111093, 104113, 104023, 104105, 110884],
    "Export submenu": [110943, 110932, 111066],
    "Edit menu": [104110, 104111, 104046, 104047, 104048, 104049, 104051, 104052, 104053, 104054, 104055,
                  104073, 104081, 104112],
    "element popup": [104046, 104047, 104048, 104049, 104051, 104052, 104053, 104054, 104055, 104073, 104081],
    "several-elements popup": [104073, 104081, 104087, 104088],
    "Labels menu": [104106, 104059, 104060, 300120, 300121, 104108, 104107, 104058, 104109, 104063, 104064,
                    104030, 104056],
    "label popup": [104056, 104057, 104058, 104059, 104060, 300120, 300121, 104061, 104062, 104063, 104064,
                    104030],
    "sheet popup": [104028, 104029, 300121, 104030],
    "save popup": [104031, 104032, 111093],
    "View menu": [104001, 104002, 104003, 104004],
    "View menu group": [104007, 104042, 110876],
    "Zoom menu": [104065, 104066, 104067],
    "Help menu": [104034, 110100, 104038, 104039, 104040, 104041],
    "hidden-items popup": [104068, 104069, 104070],
    "colour popup": [104047, 104048, 104096],
    "options dialog": [102020, 103003],
    "label-group dialog (file)": [103003, 110621, 110622, 110899, 110491],
    "label-group dialog (sheets)": [103003, 110621, 110647, 110899, 110491],
    "label-group dialog (tables)": [103003, 110621, 110649, 110899, 110491],
    "label-group dialog (server)": [103003, 110652, 110899, 110491],
    "label-group dialog (records)": [103003, 110476],
    "colour dialog (plain)": [110021, 103003],
    "colour dialog (gradient)": [110022, 103003],
    "data wizard (file)": [110317, 110318, 110412],
    "data wizard (user)": [110317, 110318, 110490, 110491],
    "data wizard (sorting)": [110317, 110318, 110476],
    "sheet layout dialog": [110719, 103003],
    "credentials dialog": [108006, 108007, 108008, 103002, 103009],
    "export dialog (barcodes, labels)": [111077, 111078, 110939, 104031, 103009],
    "export dialog (pages)": [111069, 111070, 111071, 111077, 111078, 110939, 104031, 103009],
}

UPDATER_GROUPS = {
    "update window": [3, 4, 5, 6, 7],
    "restore window": [84, 5, 4],
}


def accelerator(text):
    """The accelerator letter of a text (lower case), or None."""
    match = re.search(r"&([^\W_])", text.replace("&&", "\0"))
    return match.group(1).lower() if match else None


def conflicts(texts, groups):
    """(group, letter, first id, second id) for every two items of a group sharing a letter."""
    found = []
    for group, ids in groups.items():
        letters = [(i, accelerator(texts.get(str(i), ""))) for i in ids]
        for (a, la), (b, lb) in itertools.combinations(letters, 2):
            if la and la == lb:
                found.append((group, la, a, b))
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("languages", nargs="*")
    arguments = parser.parse_args(argv)
    codes = arguments.languages or ["en"] + check_translations.language_codes(arguments.root)
    status = 0
    for code in codes:
        for (folder, prefix), groups in zip(check_translations.SETS, (MAIN_GROUPS, UPDATER_GROUPS)):
            path = os.path.join(arguments.root, folder, f"{prefix}_{code}.ts")
            if not os.path.isfile(path):
                continue
            _, messages = check_translations.read_table(path)
            texts = {m[0]: m[2] for m in messages if m[3]}
            for group, letter, a, b in conflicts(texts, groups):
                print(f"{os.path.relpath(path, arguments.root)}: {group}: '{letter}' in id {a} and id {b}")
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
