#!/usr/bin/env python3
"""Tests of tools/gen_help_pages.py: captions come from the text table, a
placeholder without an English text stops the generator, and the committed
pages are what the generator writes from the committed tables.

Usage: gen_help_pages_test.py
"""
import filecmp
import os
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
