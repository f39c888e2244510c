#!/usr/bin/env python3
"""Tests of tools/gen_help_pages.py: captions come from the text table, a
placeholder without an English text stops the generator, every key a help
text names comes from the program's key tables next to the command it runs,
and the committed pages are what the generator writes from the committed
tables.

Usage: gen_help_pages_test.py
"""
import filecmp
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import gen_help_pages as gen  # noqa: E402

TEXTS = {"104097": "&File", "104104": "Save &as...", "1": "R&&D ", "2": " ", "3": "Page "}
SECTIONS = [(1000, "Start")]


def topics(*entries):
    return [(1000 + i, f"page-{i}", title, text) for i, (title, text) in enumerate(entries)]


class Placeholders(unittest.TestCase):
    def test_captions_lose_the_access_key_and_trailing_dots(self):
        cases = [("&File", "File"), ("Save &as...", "Save as"), ("R&&D ", "R&D"), ("Page ", "Page"),
                 ("E&xit", "Exit"), ("&User name:", "User name")]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(gen.caption(text), expected)

    def test_a_page_shows_the_caption_and_links_by_title(self):
        pages = gen.build(SECTIONS, topics(("The {t:104097} menu", "Choose {t:104104}; see {p:page-1}."),
                                           ("Other & more", "x")), TEXTS)
        page = pages["page-0/index.html"]
        self.assertIn("<h1>The File menu</h1>", page)
        self.assertIn("Choose <b>Save as</b>; see <a href=\"../page-1/index.html\">Other &amp; more</a>.", page)
        self.assertIn(">The File menu</a>", pages["index.html"])

    def test_a_control_list_becomes_terms_and_descriptions(self):
        page = gen.build(SECTIONS, topics(("T", "{t:104097} :: opens <files>\n{t:3} :: the page")),
                         TEXTS)["page-0/index.html"]
        self.assertIn("<dl><dt><b>File</b></dt><dd>opens &lt;files&gt;</dd><dt><b>Page</b></dt>", page)

    def test_a_placeholder_without_an_english_text_stops_the_generator(self):
        cases = [
            ("unknown id", ("T", "Choose {t:999999}."), "999999"),
            ("empty text", ("T", "Choose {t:2}."), "text id 2"),
            ("in a title", ("The {t:424242} menu", "x"), "424242"),
            ("not a number", ("T", "{t:File}"), "not a text id"),
            ("unknown page", ("T", "see {p:nowhere}"), "nowhere"),
            ("link in a title", ("See {p:page-0}", "x"), "cannot stand here"),
        ]
        for name, entry, named in cases:
            with self.subTest(name):
                with self.assertRaises(gen.HelpTextError) as raised:
                    gen.build(SECTIONS, topics(entry), TEXTS)
                self.assertIn(named, str(raised.exception))
                self.assertIn("topic 1000", str(raised.exception))

    def test_the_command_fails_on_a_table_without_the_text(self):
        with tempfile.TemporaryDirectory() as folder:
            table = os.path.join(folder, "en.ts")
            with open(table, "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0"?><TS version="2.1" language="en"><context><name></name>'
                        '<message id="104097"><source>&amp;File</source><translation>&amp;File</translation>'
                        '</message></context></TS>')
            run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "gen_help_pages.py"),
                                  os.path.join(folder, "out"), table], capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("has no English text", run.stderr)
            self.assertFalse(os.path.exists(os.path.join(folder, "out", "index.html")))


class SheetKeys(unittest.TestCase):
    def write_table(self, folder, rows):
        path = os.path.join(folder, "SheetKeys.h")
        with open(path, "w", encoding="utf-8") as f:
            f.write("inline constexpr SheetKey kSheetKeys[] = {\n" + "".join(f"    {r},\n" for r in rows) + "};\n")
        return path

    def test_every_row_of_the_programs_table_is_one_help_line(self):
        with open(gen.SHEET_KEYS, encoding="utf-8") as f:
            rows = gen.SHEET_KEY_ROW.findall(f.read())
        lines = gen.sheet_key_lines().splitlines()
        self.assertEqual(len(lines), len(rows))
        for (name, command, text), line in zip(rows, lines):
            with self.subTest(key=name):
                self.assertTrue(line.startswith(f"- {name}: {gen.SHEET_KEY_COMMANDS[command]}"), line)
        page = gen.build(SECTIONS, topics(("Keys", "- F1: help.\n{sheet-keys}")),
                         {**TEXTS, "110766": "First", "110768": "Previous", "110770": "Next", "110772": "Last"})
        self.assertIn("<li>Page Up: the next page (<b>Next</b> on the toolbar).</li>", page["page-0/index.html"])
        self.assertIn("<li>Page Down: the previous page (<b>Previous</b> on the toolbar).</li>",
                      page["page-0/index.html"])

    def test_a_table_the_help_cannot_read_stops_the_generator(self):
        with tempfile.TemporaryDirectory() as folder:
            cases = [
                ("unknown command", ['{Qt::Key_F9, false, "F9", SheetKeyCommand::Rewind, 0}'], "Rewind"),
                ("no rows", [], "no rows"),
            ]
            for name, rows, named in cases:
                with self.subTest(name):
                    with self.assertRaises(gen.HelpTextError) as raised:
                        gen.sheet_key_lines(self.write_table(folder, rows))
                    self.assertIn(named, str(raised.exception))
            with self.assertRaises(gen.HelpTextError):
                gen.sheet_key_lines(os.path.join(folder, "missing.h"))


# Words of help texts that look like key names but are not keys of the main
# window: the keys of dialogs (each dialog opens its own help page with F1,
# tested with each dialog; Esc closes a dialog) and verbs. (page name, the
# word, the text around it, why it is not from a key table)
NOT_WINDOW_KEYS = [
    ("uninstalling-quillmark", "Delete", "Delete these folders", "a verb"),
    ("loading-data-from-a-professional-database", "Enter", "Enter the server", "a verb"),
    ("ean13", "Enter", "Enter 12 digits", "a verb"),
    ("ean8", "Enter", "Enter 7 digits", "a verb"),
    ("upca-upce", "Enter", "Enter 11 digits", "a verb"),
    ("postnet", "Enter", "Enter 5, 9 or 11", "a verb"),
    ("text-concatenation", "Insert", "Insert them at the cursor", "a verb"),
    ("quillmarks-framework", "F1", "Every dialog opens its own page with F1", "the dialogs' help key"),
    ("options", "F1", "press F1, or click the help button", "the options dialog's help key"),
    ("help-icon", "F1", "Click it, or press F1", "the dialogs' help key"),
    ("barcode-settings", "F1", "Press F1 on the", "the barcode editor's help key"),
    ("barcode-symbologies", "F1", "press F1 on the", "the barcode editor's help key"),
    ("link-data-source-wizard", "F1", "Press F1 on a step", "the data wizard's help key"),
    ("manage-fields", "F1", "F1 opens this page", "the item dialog's help key"),
    ("export", "F1", "Press F1 in the dialog", "the export dialog's help key"),
    ("the-welcome-screen", "Esc", "Esc or the close box", "the welcome window's key to close"),
]
KEY_NAME = re.compile(r"(?:\b(?:Ctrl|Shift|Alt)\+[\w+-]+|\bF\d{1,2}\b|\bPage (?:Up|Down)\b|"
                      r"\b(?:Home|End|Esc|Escape|Enter|Return|Delete|Del|Tab|Backtab|Insert|Ins|Backspace|Space)\b|"
                      r"\bkeypad\b)")


class WindowKeys(unittest.TestCase):
    def test_every_row_of_the_window_key_table_is_read(self):
        with open(gen.WINDOW_KEYS, encoding="utf-8") as f:
            source = f.read()
        commands = re.search(r"enum class WindowKeyCommand \{([^}]*)\}", source).group(1)
        commands = [c.strip() for c in commands.split(",") if c.strip()]
        rows = gen.WINDOW_KEY_ROW.findall(source)
        # A row the generator's pattern misses would drop out of the help.
        self.assertEqual(len(rows), source.count("{WindowKeyCommand::"))
        self.assertEqual(sorted(r[0] for r in rows), sorted(commands), "one row for every command")

    def test_a_key_is_named_from_the_tables(self):
        page = gen.build(SECTIONS, topics(("T", "Save ({k:Save}), next page ({k:NextPage}), help {k:Help}.")),
                         TEXTS)["page-0/index.html"]
        self.assertIn("<p>Save (Ctrl+S), next page (Page Up), help F1.</p>", page)
        with self.assertRaises(gen.HelpTextError) as raised:
            gen.build(SECTIONS, topics(("T", "Press {k:Rewind}.")), TEXTS)
        self.assertIn("Rewind", str(raised.exception))
        with tempfile.TemporaryDirectory() as folder:
            twice = os.path.join(folder, "SheetKeys.h")
            with open(twice, "w", encoding="utf-8") as f:
                f.write('{Qt::Key_F9, false, "F9", SheetKeyCommand::Save, 0}\n')
            with self.assertRaises(gen.HelpTextError) as raised:
                gen.key_names(sheet_keys=twice)
            self.assertIn("Save", str(raised.exception))

    def test_every_key_a_help_text_names_comes_from_a_key_table(self):
        from help_topics import TOPICS
        found = []
        for _, slug, title, text in TOPICS:
            plain = re.sub(r"\{[a-z-]+(?::[^}]*)?\}", "{}", title + "\n" + text)
            for match in KEY_NAME.finditer(plain):
                around = plain[max(0, match.start() - 40):match.end() + 40]
                listed = [entry for entry in NOT_WINDOW_KEYS
                          if entry[0] == slug and entry[1] == match.group(0) and entry[2] in around]
                with self.subTest(page=slug, key=match.group(0)):
                    self.assertTrue(listed, f"written by hand: ...{around}... (use {{k:Command}})")
                found += listed
        self.assertEqual([e for e in NOT_WINDOW_KEYS if e not in found], [], "entries no page has")

    def test_a_named_key_stands_with_the_command_it_runs(self):
        # The line that names a key names its command: the caption of the
        # table's menu item for the command, or the help's words for it.
        from help_topics import TOPICS
        keys = gen.key_names()
        named = set()
        for _, slug, _, text in TOPICS:
            for line in text.splitlines():
                for command in re.findall(r"\{k:(\w+)\}", line):
                    named.add(command)
                    _, caption = keys[command]
                    says = [f"{{t:{caption}}}"] if caption != "0" else []
                    says += [gen.KEY_COMMAND_WORDS[command]] if command in gen.KEY_COMMAND_WORDS else []
                    with self.subTest(page=slug, key=command):
                        self.assertTrue(any(s in line for s in says), f"{line!r} names no {says}")
        self.assertEqual(sorted(set(keys) - named), [],
                         "every key of the window has a help text")


class CommittedPages(unittest.TestCase):
    def test_the_committed_pages_are_what_the_generator_writes(self):
        with tempfile.TemporaryDirectory() as folder:
            run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "gen_help_pages.py"), folder],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)
            committed = os.path.join(ROOT, "resources", "help")
            stale = []
            for base, _, files in os.walk(folder):
                for name in files:
                    relative = os.path.relpath(os.path.join(base, name), folder)
                    target = os.path.join(committed, relative)
                    if not os.path.isfile(target) or not filecmp.cmp(os.path.join(base, name), target,
                                                                     shallow=False):
                        stale.append(relative)
            self.assertEqual(stale, [], "run tools/gen_help_pages.py resources/help")


if __name__ == "__main__":
    unittest.main()
