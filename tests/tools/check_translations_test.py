#!/usr/bin/env python3
"""Tests of tools/check_translations.py on small tables in a temporary tree.

Usage: check_translations_test.py [lrelease]   (lrelease also from $KV_LRELEASE)
"""
import contextlib
import io
import os
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import check_accelerators  # noqa: E402
import check_translations  # noqa: E402

LRELEASE = os.environ.get("KV_LRELEASE", "")


def table(language, messages):
    """A .ts text; messages are (id, source, translation or None for unfinished)."""
    body = []
    for message_id, source, translation in messages:
        state = "" if translation is not None else ' type="unfinished"'
        body.append(f'    <message id="{message_id}">\n        <source>{escape(source)}</source>\n'
                    f'        <translation{state}>'
                    f'{escape(translation or "")}</translation>\n    </message>\n')
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">\n<context>\n    <name></name>\n'
            + "".join(body) + "</context>\n</TS>\n")


def qt_texts(language, messages):
    """A source-based .ts of Qt's texts; messages are (context, source, translation or None)."""
    contexts = {}
    for context, source, translation in messages:
        state = "" if translation is not None else ' type="unfinished"'
        contexts.setdefault(context, []).append(
            f'    <message>\n        <source>{escape(source)}</source>\n'
            f'        <translation{state}>{escape(translation or "")}</translation>\n    </message>\n')
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">\n'
            + "".join(f"<context>\n    <name>{name}</name>\n" + "".join(body) + "</context>\n"
                      for name, body in contexts.items()) + "</TS>\n")


class Tree:
    """A source tree with both sets: English plus one language per set."""

    ENGLISH = [("1", "&Open"), ("2", "Page "), ("3", "Name:"), ("4", "Close |1?")]
    GERMAN = ["Ö&ffnen", "Seite ", "Name:", "|1 schließen?"]

    def __init__(self, folder, code="de", language="de", main=None, updater=None):
        self.folder = folder
        for sub, prefix, texts in (("resources/translations", "quillmark", main),
                                   ("updater/translations", "orvoupdate", updater)):
            os.makedirs(os.path.join(folder, sub), exist_ok=True)
            self.write(sub, f"{prefix}_en.ts", table("en", [(i, s, s) for i, s in self.ENGLISH]))
            texts = texts if texts is not None else [(i, s, t) for (i, s), t in zip(self.ENGLISH, self.GERMAN)]
            self.write(sub, f"{prefix}_{code}.ts", table(language, texts))

    def write(self, sub, name, text):
        with open(os.path.join(self.folder, sub, name), "w", encoding="utf-8") as f:
            f.write(text)

    def check(self, *arguments):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_translations.main(["--root", self.folder, *arguments])
        return status, out.getvalue()


class TextFaults(unittest.TestCase):
    def test_what_a_translation_must_keep(self):
        cases = [
            # English, translation, fault expected (a part of its text) or None
            ("&Open", "Ö&ffnen", None),
            ("&Open", "Öffnen", "0 accelerators"),
            ("Open", "Ö&ffnen", "1 accelerators"),
            ("Save && close", "Speichern && schließen", None),
            ("&Save && close", "Speichern && schließen", "0 accelerators"),
            ("Black && white", "Schwarz &weiß", "1 accelerators"),
            ("Rock&&roll", "Rock && Roll", None),
            ("Close |1 and retry.", "Schließen Sie |1 und wiederholen Sie.", None),
            ("Close |1 and retry.", "Schließen und wiederholen.", "placeholders"),
            ("A new update for |! is available.", "Ein neues Update für |1 ist da.", "placeholders"),
            ("%n records", "%n Datensätze", None),
            ("%n records", "Datensätze", "placeholders"),
            ("Page ", "Seite", "trailing blanks"),
            (" of ", "von ", "leading blanks"),
            ("Name:", "Name", "final colon missing"),
            ("Name", "Name:", "final colon added"),
            ("Name: ", "Nom : ", None),
            ("First line\nsecond line", "Erste Zeile zweite Zeile", "0 line breaks"),
            ("Pictures (*.png;*.gif)|*.png;*.gif", "Bilder (*.png;*.gif)|*.png;*.gif", None),
            ("Pictures (*.png;*.gif)|*.png;*.gif", "Bilder (*.png;*.gif)|*.PNG;*.gif", "filter fields"),
            ("Pictures (*.png)|*.png|All (*.*)|*.*", "Bilder (*.png)|*.png", "filter fields"),
            ("Text files (*.txt)", "Textdateien (*.text)", "file patterns"),
            ("The Mailvane list", "Die Mailvane-Liste", None),
            ("The Mailvane list", "Die Verteilerliste", "the name Mailvane"),
            ("Excel workbooks", "Excel-Arbeitsmappen", None),
            ("Excel workbooks", "Arbeitsmappen", "the name Excel"),
        ]
        for english, translated, expected in cases:
            with self.subTest(english=english, translated=translated):
                faults = check_translations.text_faults(english, translated)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertTrue(any(expected in fault for fault in faults), faults)


class AcceleratorConflicts(unittest.TestCase):
    def test_default_names_fit_what_the_engine_keeps(self):
        cases = [
            ("104008", "Codice a barre", None),              # 14 characters
            ("104044", "Riquadro di pagina", "18 characters"),
            ("104044", " Riquadro pagina ", None),           # blanks are trimmed
            ("104007", "A text of more than sixteen characters", None),  # not a name
        ]
        for message_id, text, expected in cases:
            fault = check_translations.name_fault(message_id, text)
            if expected is None:
                self.assertIsNone(fault, (message_id, text))
            else:
                self.assertIn(expected, fault)

    def test_two_items_of_one_group_with_one_letter(self):
        groups = {"menu": [1, 2, 3], "dialog": [3, 4]}
        cases = [
            # texts, conflicts expected
            ({"1": "&Neu", "2": "Ö&ffnen", "3": "&Speichern", "4": "&Drucken"}, []),
            ({"1": "&Neu", "2": "&neu laden", "3": "&Speichern"}, [("menu", "n", 1, 2)]),
            ({"1": "&Édition", "2": "&édition"}, [("menu", "é", 1, 2)]),
            # A literal ampersand is no accelerator; a text without one never conflicts.
            ({"1": "Schwarz && weiß", "2": "S&&W", "3": "Ohne"}, []),
            ({"3": "&Speichern", "4": "&Senden", "1": "&Suchen"},
             [("menu", "s", 1, 3), ("dialog", "s", 3, 4)]),
        ]
        for texts, expected in cases:
            with self.subTest(texts=texts):
                self.assertEqual(sorted(check_accelerators.conflicts(texts, groups)), sorted(expected))


class Tables(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.addCleanup(self.temp.cleanup)

    def test_a_complete_language_passes_in_both_sets(self):
        status, out = Tree(self.temp.name).check("de")
        self.assertEqual(status, 0, out)
        self.assertIn("1 languages checked: de", out)

    def test_faults_of_a_table_name_the_file_and_the_id(self):
        english = Tree.ENGLISH
        cases = [
            # main program's messages, language attribute, code, expected lines
            ([(i, s, t) for (i, s), t in zip(english, ["Öffnen", "Seite ", "Name:", "|1 schließen?"])],
             "de", "de", ["resources/translations/quillmark_de.ts: id 1: 0 accelerators, English has 1"]),
            ([(i, s, t) for (i, s), t in zip(english, ["Ö&ffnen", None, "", "|1 schließen?"])],
             "de", "de", ["quillmark_de.ts: id 2: unfinished", "quillmark_de.ts: id 3: empty"]),
            ([(i, s, t) for (i, s), t in zip(english[:3], Tree.GERMAN[:3])],
             "de", "de", ["quillmark_de.ts: id 4: missing"]),
            ([(i, s, t) for (i, s), t in zip(english, Tree.GERMAN)] + [("9", "x", "y")],
             "de", "de", ["quillmark_de.ts: id 9: not in the English table"]),
            ([(i, s, t) for (i, s), t in zip(english, Tree.GERMAN)][::-1],
             "de", "de", ["quillmark_de.ts: id 4: out of the English order"]),
            ([(i, s, t) for (i, s), t in zip(english, Tree.GERMAN)] + [("4", "Close |1?", "|1 schließen?")],
             "de", "de", ["quillmark_de.ts: id 4: more than once"]),
            # The program's own code, the ISO language in the file.
            ([(i, s, t) for (i, s), t in zip(english, Tree.GERMAN)],
             "gr", "gr", ["quillmark_gr.ts: language attribute 'gr', expected 'el'"]),
        ]
        for messages, language, code, expected in cases:
            with self.subTest(expected=expected[0]):
                with tempfile.TemporaryDirectory() as folder:
                    status, out = Tree(folder, code=code, language=language, main=messages).check(code)
                self.assertEqual(status, 1)
                for line in expected:
                    self.assertIn(line, out)
                # The update program's table of the same language is fine only
                # when it carries the right language attribute.
                if language == check_translations.ISO_LANGUAGE.get(code, code):
                    self.assertNotIn("orvoupdate_", out)

    def test_the_iso_languages_of_the_programs_own_codes_pass(self):
        for code, language in (("gr", "el"), ("no", "nb"), ("se", "sv")):
            with self.subTest(code=code), tempfile.TemporaryDirectory() as folder:
                status, out = Tree(folder, code=code, language=language).check(code)
                self.assertEqual(status, 0, out)

    def test_a_language_missing_from_one_set_is_a_fault(self):
        tree = Tree(self.temp.name)
        os.remove(os.path.join(self.temp.name, "updater/translations/orvoupdate_de.ts"))
        status, out = tree.check("de")
        self.assertEqual(status, 1)
        self.assertIn("updater/translations/orvoupdate_de.ts: missing", out)

    def test_without_languages_every_table_present_is_checked(self):
        tree = Tree(self.temp.name)
        tree.write("resources/translations", "quillmark_fr.ts", table("fr", [(i, s, None) for i, s in Tree.ENGLISH]))
        status, out = tree.check()
        self.assertEqual(status, 1)
        self.assertIn("quillmark_fr.ts: id 1: unfinished", out)
        self.assertIn("orvoupdate_fr.ts: missing", out)

    def test_a_damaged_table_stops_the_check(self):
        tree = Tree(self.temp.name)
        tree.write("resources/translations", "quillmark_de.ts", "<TS><context><message id='1'>")
        with contextlib.redirect_stderr(io.StringIO()) as err:
            status, _ = tree.check("de")
        self.assertEqual(status, 2)
        self.assertIn("cannot be read", err.getvalue())

    def test_lrelease_reports_unfinished_entries(self):
        if not LRELEASE:
            self.skipTest("needs lrelease (argument or KV_LRELEASE)")
        tree = Tree(self.temp.name)
        status, out = tree.check("--lrelease", LRELEASE, "de")
        self.assertEqual(status, 0, out)
        path = os.path.join(self.temp.name, "updater/translations/orvoupdate_de.ts")
        check_translations.check_lrelease(LRELEASE, path, lambda *_: self.fail("clean table reported"))
        tree.write("updater/translations", "orvoupdate_de.ts",
                   table("de", [(i, s, None if i == "2" else t) for (i, s), t in zip(Tree.ENGLISH, Tree.GERMAN)]))
        faults = []
        check_translations.check_lrelease(LRELEASE, path, lambda *args: faults.append(args[2]))
        self.assertEqual(faults, ["lrelease reports 1 unfinished translations"])


class QtTextSupplements(unittest.TestCase):
    SWEDISH = [("QPlatformTheme", "&Yes", "&Ja"), ("QLineEdit", "Select All", "Markera allt"),
               ("QFileDialog", "Show ", "Visa "), ("QFileDialog", "%1 already exists.\nReplace?", "%1 finns.\nErsätta?"),
               ("QPlatformTheme", "Yes to &All", "Ja till &alla")]
    GREEK = [("QPlatformTheme", "&Yes", "&Ναι"), ("QLineEdit", "Select All", "Επιλογή όλων"),
             ("QFileDialog", "Show ", "Εμφάνιση "), ("QFileDialog", "%1 already exists.\nReplace?", "%1 υπάρχει.\nΑντικατάσταση;"),
             ("QPlatformTheme", "Yes to &All", "Ναι σε &όλα")]

    def check(self, folder, swedish, greek=None, language="sv", *arguments):
        tree = Tree(folder)
        os.makedirs(os.path.join(folder, "resources/translations/qt"))
        tree.write("resources/translations/qt", "qtbase_sv.ts", qt_texts(language, swedish))
        tree.write("resources/translations/qt", "qtbase_el.ts", qt_texts("el", greek or self.GREEK))
        return tree.check(*arguments, "de")

    def test_complete_supplements_pass(self):
        with tempfile.TemporaryDirectory() as folder:
            status, out = self.check(folder, self.SWEDISH)
        self.assertEqual(status, 0, out)
        self.assertIn("2 supplements of Qt's texts checked: qtbase_el.ts qtbase_sv.ts", out)

    def test_faults_name_the_supplement_the_context_and_the_source(self):
        def swedish(index, translation):
            return [m if i != index else (m[0], m[1], translation) for i, m in enumerate(self.SWEDISH)]
        cases = [
            # Swedish messages, language attribute, expected line
            (swedish(0, "Ja"), "sv", "qtbase_sv.ts: QPlatformTheme '&Yes': 0 accelerators, English has 1"),
            (swedish(1, None), "sv", "qtbase_sv.ts: QLineEdit 'Select All': unfinished"),
            (swedish(1, " "), "sv", "qtbase_sv.ts: QLineEdit 'Select All': empty"),
            (swedish(2, "Visa"), "sv", "qtbase_sv.ts: QFileDialog 'Show ': trailing blanks"),
            (swedish(3, "Filen finns.\nErsätta?"), "sv", "placeholders"),
            (swedish(3, "%1 finns. Ersätta?"), "sv", "0 line breaks"),
            (self.SWEDISH[:3] + self.SWEDISH[4:], "sv",
             "qtbase_sv.ts: QFileDialog '%1 already exists.\\nReplace?': missing"),
            (self.SWEDISH + self.SWEDISH[:1], "sv", "qtbase_sv.ts: QPlatformTheme '&Yes': more than once"),
            (self.SWEDISH, "se", "qtbase_sv.ts: language attribute 'se'"),
            (swedish(4, "&Ja till alla"), "sv",
             "qtbase_sv.ts: QPlatformTheme '&Yes' and QPlatformTheme 'Yes to &All' share the accelerator 'j' "
             "in a message box"),
        ]
        for messages, language, expected in cases:
            with self.subTest(expected=expected), tempfile.TemporaryDirectory() as folder:
                status, out = self.check(folder, messages, None, language)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)
                self.assertNotIn("qtbase_el.ts", out)

    def test_lrelease_compiles_them_source_based(self):
        if not LRELEASE:
            self.skipTest("needs lrelease (argument or KV_LRELEASE)")
        with tempfile.TemporaryDirectory() as folder:
            status, out = self.check(folder, self.SWEDISH, None, "sv", "--lrelease", LRELEASE)
            self.assertEqual(status, 0, out)
            path = os.path.join(folder, "resources/translations/qt/qtbase_sv.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(qt_texts("sv", [m if m[1] != "Select All" else (m[0], m[1], None) for m in self.SWEDISH]))
            faults = []
            check_translations.check_lrelease(LRELEASE, path, lambda *args: faults.append(args[2]), idbased=False)
        self.assertEqual(faults, ["lrelease ignores 1 untranslated source texts"])


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        LRELEASE = sys.argv.pop(1)
    unittest.main()
