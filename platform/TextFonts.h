// How label texts are set. Labels set their texts without kerning, and a
// text of the scripts that need no shaping (Latin, Greek, Cyrillic,
// Armenian and the common symbols) glyph after glyph at the font's own
// advances, without ligatures either: as the label files were laid out
// where they were made, so that a text wraps and fits its box at the same
// words wherever it is drawn. Other scripts (Arabic, Hebrew, the Indic
// scripts, combining marks, ...) are shaped. Setting a text glyph by glyph
// is also several times quicker than shaping it.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Whether every character of the text is set glyph by glyph.
bool SetGlyphByGlyph(const QString &text);

// The font to lay the text out with: the font itself, or the same font told
// not to shape. The last few are kept (per thread), so that each keeps the
// font engine Qt found for it; the reference holds until the thread's next
// call, so a caller that keeps the font copies it. The font's kerning is the
// caller's.
const QFont &FontForText(const QFont &font, const QString &text);

} // namespace platform
