#!/usr/bin/env python3
"""Gives every language table the ids of the English one.

Usage: sync_translations.py [FOLDER ...]
(default: both programs' folders, resources/translations for the main
program's quillmark_*.ts and updater/translations for orvoupdate_*.ts)

An id the English table has and a language table lacks is added to that
table as an unfinished, empty translation (the program shows English for
it); an id the English table no longer has is removed. Translations already
in a table are kept as they are, in the English table's order; their
source texts follow the English table.
"""
import os
import re
import sys

MESSAGE = re.compile(r'    <message id="(\d+)">.*?</message>\n', re.S)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    folders = sys.argv[1:] or [os.path.join(root, "resources", "translations"),
                               os.path.join(root, "updater", "translations")]
    for folder in folders:
        for prefix in ("quillmark", "orvoupdate"):
            if os.path.isfile(os.path.join(folder, f"{prefix}_en.ts")):
                sync_folder(folder, prefix)


def sync_folder(folder, prefix):
    english = open(os.path.join(folder, f"{prefix}_en.ts"), encoding="utf-8").read()
    english_messages = [(m.group(1), m.group(0)) for m in MESSAGE.finditer(english)]
    for name in sorted(os.listdir(folder)):
        if not re.fullmatch(prefix + r"_\w+\.ts", name) or name == f"{prefix}_en.ts":
            continue
        path = os.path.join(folder, name)
        text = open(path, encoding="utf-8").read()
        own = {m.group(1): m.group(0) for m in MESSAGE.finditer(text)}
        body = []
        for message_id, message in english_messages:
            if message_id in own:
                # The source follows the English text, so that an entry not
                # yet translated shows the current English one.
                source = re.search(r"<source>.*?</source>", message, re.S).group(0)
                body.append(re.sub(r"<source>.*?</source>", lambda _: source, own[message_id], count=1, flags=re.S))
            else:
                body.append(re.sub(r"<translation[^>]*>.*?</translation>",
                                   '<translation type="unfinished"></translation>', message, flags=re.S))
        first = MESSAGE.search(text)
        start = first.start() if first else text.index("</context>")
        end = text.index("</context>")
        updated = text[:start] + "".join(body) + text[end:]
        if updated != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(updated)
            print(f"{name}: {len(english_messages)} ids")


if __name__ == "__main__":
    main()
