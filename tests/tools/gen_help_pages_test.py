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
