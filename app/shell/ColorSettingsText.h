// The colour picker's settings text (25 numbers joined by line feeds): the
// text of a single colour, the text of the colour the user copied, and the
// fill it describes, for copying and pasting colours between windows.
#pragma once

#include "platform/OleColor.h"

#include <QString>
#include <memory>
#include <optional>

namespace kvLabelPrinter5 {
class ColorPlus;
}

namespace Quillmark5 {

// The colour picker's settings text of a single opaque colour: 25 numbers
// joined by line feeds; empty on any error.
QString CpsSettingsFromColor(platform::OleColor color);
// The settings text of the last colour the user copied (empty at start).
QString &CopiedColorSettings();
// A new fill from CopiedColorSettings: the gradient or the single colour it
// describes; nullptr when the text is empty or not a settings text.
std::shared_ptr<kvLabelPrinter5::ColorPlus> CopiedColorPlus();
// The single colour of a settings text (its numbers 23 to 25, a part that
// is no number read as 0); nullopt for a text of other than 25 lines or
// channels that make no colour.
std::optional<platform::OleColor> SettingsSingleColor(const QString &settings);

} // namespace Quillmark5
