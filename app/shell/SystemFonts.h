// The fonts of the program's windows and the list of font families the
// editors offer.
//
// Windows take the application's font, which Qt sets from the desktop's
// font settings; no window is designed in a font that would need swapping
// for the system's, and Unicode text needs no character sets, so nothing
// walks the windows to change their fonts.
#pragma once

#include "platform/RecordSet.h"

#include <QFont>
#include <QStringList>
#include <memory>

class QComboBox;

namespace Quillmark5 {

// The desktop's general font (the one message boxes show).
std::shared_ptr<QFont> GetMessageFont();

// Font kinds of the font list.
constexpr int32_t kFontTrueType = 1; // TrueType outlines
constexpr int32_t kFontOpenType = 2; // OpenType with CFF outlines

// The font list: a record set with the fields "name" (family) and "image"
// (kFontTrueType or kFontOpenType), sorted by name; nullptr until
// BuildFontList ran.
std::shared_ptr<platform::RecordSet> FontList();
// Builds the font list anew from the scalable families fontconfig knows;
// bitmap and Type 1 families are left out.
void BuildFontList();
// The family names and kinds fontconfig reports, unsorted: one entry per
// family, TrueType when any of its faces has TrueType outlines.
struct FontFamilyEntry {
    QString name;
    int32_t image = kFontTrueType;
};
std::vector<FontFamilyEntry> ScalableFontFamilies();

// The size lists of the font boxes: points, or percentages with "%".
QStringList FontSizeList(bool percent);
// Fills an editor's font box with the families of the font list (each with
// the "FONT_TT" or "FONT_O" mark) and its size box with the size list; the
// size box takes up to three digits and nothing else. With no font list, or
// an empty one, nothing changes.
void FillFontCombo(QComboBox *fonts, QComboBox *sizes, bool percent);

} // namespace Quillmark5
