#!/usr/bin/env python3
"""Writes the help pages of Quillmark from help_topics.py.

Usage: gen_help_pages.py <output folder>   (normally resources/help)

Each topic becomes <output>/<page name>/index.html; the home page
<output>/index.html links every topic by section. Every page links back to
the home page and to the other topics of its section. The pages are
committed; run this again after changing help_topics.py.
"""
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from help_topics import SECTIONS, TOPICS  # noqa: E402

STYLE = """body{font-family:sans-serif;max-width:46em;margin:2em auto;padding:0 1em;line-height:1.5;color:#222}
h1{font-size:1.6em;color:#015aaa}h2{font-size:1.2em;margin-top:1.5em}
nav{font-size:.9em;border-bottom:1px solid #ccc;padding-bottom:.5em}
aside{font-size:.9em;border-top:1px solid #ccc;margin-top:2em;padding-top:.5em}
a{color:#015aaa}"""


def section_of(topic_id):
    current = SECTIONS[0]
    for section in SECTIONS:
        if topic_id >= section[0]:
            current = section
    return current


def paragraphs(text):
    out = []
    for block in re.split(r"\n\s*\n", text.strip()):
        lines = [line.strip() for line in block.strip().splitlines()]
        if all(line.startswith("- ") for line in lines):
            items = "".join(f"<li>{html.escape(line[2:])}</li>" for line in lines)
            out.append(f"<ul>{items}</ul>")
        elif all(re.match(r"\d+\. ", line) for line in lines):
            items = "".join(f"<li>{html.escape(line.split('. ', 1)[1])}</li>" for line in lines)
            out.append(f"<ol>{items}</ol>")
        else:
            out.append(f"<p>{html.escape(' '.join(lines))}</p>")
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


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    ids = [t[0] for t in TOPICS]
    if len(set(ids)) != len(ids) or len({t[1] for t in TOPICS}) != len(ids):
        sys.exit("duplicate topic id or page name")
    by_section = {}
    for topic in TOPICS:
        by_section.setdefault(section_of(topic[0]), []).append(topic)

    for topic_id, slug, title, text in TOPICS:
        siblings = [t for t in by_section[section_of(topic_id)] if t[0] != topic_id]
        related = "".join(f'<li><a href="../{s[1]}/index.html">{html.escape(s[2])}</a></li>' for s in siblings)
        body = f"<h1>{html.escape(title)}</h1>\n{paragraphs(text)}\n"
        if related:
            body += f"<aside><h2>{html.escape(section_of(topic_id)[1])}</h2><ul>{related}</ul>" \
                    f'<p><a href="../index.html">All help topics</a></p></aside>'
        folder = os.path.join(out, slug)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
            f.write(page(title, body, "../index.html"))

    home = ["<h1>Quillmark Help</h1>",
            "<p>These pages explain how to design, print and export labels with Quillmark. "
            "Press F1 in any window of the program to open the page about it.</p>"]
    for section in SECTIONS:
        topics = by_section.get(section, [])
        if not topics:
            continue
        items = "".join(f'<li><a href="{t[1]}/index.html">{html.escape(t[2])}</a></li>' for t in topics)
        home.append(f"<h2>{html.escape(section[1])}</h2><ul>{items}</ul>")
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page("Contents", "\n".join(home), "index.html"))


if __name__ == "__main__":
    main()
