#!/usr/bin/env python3
"""Writes the help pages of Quillmark from help_topics.py.

Usage: gen_help_pages.py <output folder> [<English text table>]
       (normally resources/help and resources/translations/quillmark_en.ts)

Each topic becomes <output>/<page name>/index.html; the home page
<output>/index.html links every topic by section. Every page links back to
the home page and to the other topics of its section. The pages are
committed; run this again after changing help_topics.py or the English
texts.

A text or title in help_topics.py names the program's captions by their text
id, {t:104097} for the File menu: the caption comes from the English text
table with its access-key "&" taken out, so the help says what the program
shows. An id without an English text stops the generator.

A key is named by its command, {k:Save} for Ctrl+S: the name comes from the
key tables the program dispatches its keys by (app/selection/WindowKeys.h
and SheetKeys.h), so the help names the key the program has. A command
that is in neither table stops the generator.
"""
import html
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

DEFAULT_TEXTS = os.path.join(HERE, "..", "resources", "translations", "quillmark_en.ts")
SHEET_KEYS = os.path.join(HERE, "..", "app", "selection", "SheetKeys.h")
SHEET_KEY_ROW = re.compile(
    r'\{Qt::Key_\w+, (?:true|false), "([^"]+)", SheetKeyCommand::(\w+), (\d+)\}')
WINDOW_KEYS = os.path.join(HERE, "..", "app", "selection", "WindowKeys.h")
WINDOW_KEY_ROW = re.compile(
    r'\{WindowKeyCommand::(\w+), WindowKeyScope::\w+, "[^"]*", \{[^"]*\}, "([^"]+)", "[^"]*", \d+, (\d+)\}')
# What each command of the sheet's key table does, in the help's words.
SHEET_KEY_COMMANDS = {
    "FirstPage": "the first page",
    "PreviousPage": "the previous page",
    "NextPage": "the next page",
    "LastPage": "the last page",
    "ZoomIn": "a larger zoom",
    "ZoomOut": "a smaller zoom",
}
# What a key row's command does where it has no menu item of its own, in the
# words a help text uses for it: a text naming the key {k:...} names its
# command by these words or by the caption of the row's menu item.
# The sheet's keys by the word that sets their lines apart ("next").
KEY_COMMAND_WORDS = {
    **{command: words.split()[1] for command, words in SHEET_KEY_COMMANDS.items()},
    "LeaveInsertTool": "{t:110065}",
    "SelectNext": "next",
    "SelectPrevious": "previous",
    "Help": "page",
}
PLACEHOLDER = re.compile(r"\{([tpk]):([^}]*)\}")

STYLE = """body{font-family:sans-serif;max-width:46em;margin:2em auto;padding:0 1em;line-height:1.5;color:#222}
h1{font-size:1.6em;color:#015aaa}h2{font-size:1.2em;margin-top:1.5em}
nav{font-size:.9em;border-bottom:1px solid #ccc;padding-bottom:.5em}
aside{font-size:.9em;border-top:1px solid #ccc;margin-top:2em;padding-top:.5em}
dt{font-weight:bold;margin-top:.6em}dd{margin-left:1.5em}
a{color:#015aaa}"""


class HelpTextError(Exception):
    pass


def read_texts(path):
    """The English texts by id from a Qt Linguist table."""
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise HelpTextError(f"cannot read the text table {path}: {error}")
    texts = {}
    for message in root.iter("message"):
        message_id = message.get("id")
        translation = message.find("translation")
        text = translation.text if translation is not None and translation.text else ""
        if not text:
            text = message.findtext("source") or ""
        if message_id:
            texts[message_id] = text
    return texts


def caption(text):
    """A caption as the user reads it: the access-key "&" out ("&&" is a
    plain "&"), no blanks around it and no closing "..." or ":"."""
    plain = re.sub(r"&(.)", r"\1", text).strip()
    for ending in ("...", ":"):
        if plain.endswith(ending):
            plain = plain[:-len(ending)].rstrip()
    return plain


def substitute(text, texts, where, markup, links=None):
    """Replaces every {t:id} of text (already HTML-escaped when markup) by the
    caption of that id, in bold when markup; and every {p:page name} by a
    link to that page named by its title (links: page name -> title)."""
    def one(match):
        kind, key = match.group(1), match.group(2).strip()
        if kind == "p":
            if not markup or links is None:
                raise HelpTextError(f"{where}: a link {{p:{key}}} cannot stand here")
            if key not in links:
                raise HelpTextError(f"{where}: {{p:{key}}} names no help page")
            return f'<a href="../{key}/index.html">{html.escape(links[key])}</a>'
        if kind == "k":
            keys = key_names()
            if key not in keys:
                raise HelpTextError(f"{where}: {{k:{key}}} names no command of the key tables")
            return html.escape(keys[key][0])
        if not key.isdigit():
            raise HelpTextError(f"{where}: {{t:{match.group(2)}}} is not a text id")
        shown = caption(texts.get(key, ""))
        if not shown:
            raise HelpTextError(f"{where}: text id {key} has no English text")
        shown = html.escape(shown)
        return f"<b>{shown}</b>" if markup else shown
    return PLACEHOLDER.sub(one, text)


def read_key_rows(path, pattern):
    try:
        with open(path, encoding="utf-8") as f:
            rows = pattern.findall(f.read())
    except OSError as error:
        raise HelpTextError(f"cannot read the key table {path}: {error}")
    if not rows:
        raise HelpTextError(f"the key table {path} has no rows")
    return rows


def key_names(window_keys=WINDOW_KEYS, sheet_keys=SHEET_KEYS):
    """{command: (the key's name, the text id of its command's caption or
    "0")} from both key tables."""
    keys = {}
    for command, name, text in read_key_rows(window_keys, WINDOW_KEY_ROW):
        keys[command] = (name, text)
    for name, command, text in read_key_rows(sheet_keys, SHEET_KEY_ROW):
        if command in keys:
            raise HelpTextError(f"the key tables both have a command {command}")
        keys[command] = (name, text)
    return keys


def sheet_key_lines(path=SHEET_KEYS):
    """The help's list lines for the keys of the sheet, one a key, from the
    table the program dispatches them by: a line {sheet-keys} in a topic
    stands for them."""
    rows = read_key_rows(path, SHEET_KEY_ROW)
    lines = []
    for name, command, text in rows:
        if command not in SHEET_KEY_COMMANDS:
            raise HelpTextError(f"the key table names a command the help does not know: {command}")
        button = f" ({{t:{text}}} on the toolbar)" if text != "0" else ""
        lines.append(f"- {name}: {SHEET_KEY_COMMANDS[command]}{button}.")
    return "\n".join(lines)


def section_of(sections, topic_id):
    current = sections[0]
    for section in sections:
        if topic_id >= section[0]:
            current = section
    return current


def inline(line, texts, where, links):
    return substitute(html.escape(line), texts, where, True, links)


def paragraphs(text, texts, where, links):
    """Paragraphs are separated by blank lines. A paragraph whose lines all
    start with "- " is a list, with "1. " a numbered list; lines of the form
    "term :: description" make a list of terms (one per control)."""
    out = []
    for block in re.split(r"\n\s*\n", text.strip()):
        lines = [line.strip() for line in block.strip().splitlines()]
        if all(" :: " in line for line in lines):
            items = []
            for line in lines:
                term, description = line.split(" :: ", 1)
                items.append(f"<dt>{inline(term, texts, where, links)}</dt>"
                             f"<dd>{inline(description, texts, where, links)}</dd>")
            out.append(f"<dl>{''.join(items)}</dl>")
        elif all(line.startswith("- ") for line in lines):
            items = "".join(f"<li>{inline(line[2:], texts, where, links)}</li>" for line in lines)
            out.append(f"<ul>{items}</ul>")
        elif all(re.match(r"\d+\. ", line) for line in lines):
            items = "".join(f"<li>{inline(line.split('. ', 1)[1], texts, where, links)}</li>" for line in lines)
            out.append(f"<ol>{items}</ol>")
        elif len(lines) == 1 and lines[0].startswith("## "):
            out.append(f"<h2>{inline(lines[0][3:], texts, where, links)}</h2>")
        else:
            out.append(f"<p>{inline(' '.join(lines), texts, where, links)}</p>")
    return "\n".join(out)


def page(title, body, home_href):
    return f"""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{html.escape(title)} - Quillmark Help</title>
<style>{STYLE}</style>
</head>
<body>
<nav><a href="{home_href}">Quillmark Help</a></nav>
{body}
</body>
</html>
"""


def build(sections, topics, texts):
    """The pages as {relative path: HTML}; raises HelpTextError."""
    ids = [t[0] for t in topics]
    if len(set(ids)) != len(ids) or len({t[1] for t in topics}) != len(ids):
        raise HelpTextError("duplicate topic id or page name")
    titles = {t[0]: substitute(t[2], texts, f"topic {t[0]} title", False) for t in topics}
    links = {t[1]: titles[t[0]] for t in topics}
    by_section = {}
    for topic in topics:
        by_section.setdefault(section_of(sections, topic[0]), []).append(topic)

    pages = {}
    for topic_id, slug, _, text in topics:
        if "{sheet-keys}" in text:
            text = text.replace("{sheet-keys}", sheet_key_lines())
        title = titles[topic_id]
        section = section_of(sections, topic_id)
        siblings = [t for t in by_section[section] if t[0] != topic_id]
        related = "".join(f'<li><a href="../{s[1]}/index.html">{html.escape(titles[s[0]])}</a></li>'
                          for s in siblings)
        body = f"<h1>{html.escape(title)}</h1>\n{paragraphs(text, texts, f'topic {topic_id}', links)}\n"
        body += "<aside>"
        if related:
            body += f"<h2>{html.escape(section[1])}</h2><ul>{related}</ul>"
        body += '<p><a href="../index.html">All help topics</a></p></aside>'
        pages[f"{slug}/index.html"] = page(title, body, "../index.html")

    home = ["<h1>Quillmark Help</h1>",
            "<p>These pages explain how to design, print and export labels with Quillmark. "
            "Press F1 in any window of the program to open the page about it.</p>"]
    for section in sections:
        listed = by_section.get(section, [])
        if not listed:
            continue
        items = "".join(f'<li><a href="{t[1]}/index.html">{html.escape(titles[t[0]])}</a></li>' for t in listed)
        home.append(f"<h2>{html.escape(section[1])}</h2><ul>{items}</ul>")
    pages["index.html"] = page("Contents", "\n".join(home), "index.html")
    return pages


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    out = argv[1]
    from help_topics import SECTIONS, TOPICS
    try:
        pages = build(SECTIONS, TOPICS, read_texts(argv[2] if len(argv) == 3 else DEFAULT_TEXTS))
    except HelpTextError as error:
        sys.exit(f"gen_help_pages: {error}")
    for relative, text in pages.items():
        path = os.path.join(out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv)
