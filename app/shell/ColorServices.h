// Colour services every window shares: arithmetic on RGB values, copies of
// fills and fonts, the colour dialog on a fill, the panel and link colours of
// the desktop, and the colour picker's settings text for copying and pasting
// colours between windows.
//
// Colours are OLE colours (0x00BBGGRR, or 0x800000nn for a system colour);
// results are plain RGB values.
#pragma once

#include "platform/OleColor.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace kvLabelPrinter5 {
class ColorPlus;
}

namespace Quillmark5 {

// The RGB value of an OLE colour (system colours resolved); 0 for what is
// not a colour.
platform::OleColor TranslateColor(platform::OleColor color);
// Red, green and blue of an RGB value (system colours are not resolved).
void SplitRgb(int32_t rgb, int32_t &red, int32_t &green, int32_t &blue);
// Each channel less amount, kept within 0 to 255 (a negative amount lightens).
platform::OleColor DarkenColor(platform::OleColor color, int32_t amount);
// Each channel of start moved step towards the target's channel.
platform::OleColor StepColorTowards(platform::OleColor start, platform::OleColor target, int32_t step);
// value moved step towards target, not past it; a negative step moves away
// from the target without a limit.
void StepChannelTowards(int32_t &value, int32_t target, int32_t step);

// The panel colours the toolbars, menus and the tool palette are shaded
// from: the application palette's Mid (first) and Dark (second) colours.
platform::OleColor ExplorerBarColor(bool first);
platform::OleColor ExplorerBarGradientColor1();
platform::OleColor ExplorerBarGradientColor2();
// The link style: index 0 the text colour (QPalette::Text), 1 links
// (QPalette::Link), 2 visited links (QPalette::LinkVisited), 3 links under the
// pointer (QPalette::Link, the palette has no hover colour), 4 whether the
// hover colour is used (0: no); any other index 0.
int32_t BrowserLinkColor(int32_t index);
// How links are underlined: 0 under the pointer, 1 never, 2 always. Links
// are always underlined: 2.
int32_t BrowserLinkUnderline();

// The colour picker's settings text of a single opaque colour: 25 numbers
// joined by line feeds; empty on any error.
QString CpsSettingsFromColor(platform::OleColor color);
// The settings text of the last colour the user copied (empty at start).
QString &CopiedColorSettings();
// A new fill from CopiedColorSettings: the gradient or the single colour it
// describes; nullptr when the text is empty or not a settings text.
std::shared_ptr<kvLabelPrinter5::ColorPlus> CopiedColorPlus();

// An independent copy of a fill: colours, opacities, angle and Tag.
std::shared_ptr<kvLabelPrinter5::ColorPlus> CloneColorPlus(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill);
// An independent copy of a font with every attribute (weight included).
std::shared_ptr<QFont> CloneFont(const QFont &font);

// The colour dialog that EditColorPlus shows. Edit shows it modally over
// owner with the caption; the picker starts from settings (an empty or
// malformed text leaves it as it is) and offers a single colour only when
// singleColor is set. result comes in as a copy of the fill being edited
// (nullptr for none), which the dialog starts from when the settings do not
// restore the picker. On OK it returns true and sets result to the picker's
// fill, whose Tag holds the picker's settings text.
class ColorPlusDialog {
public:
    virtual ~ColorPlusDialog() = default;
    virtual bool Edit(QWidget *owner, const QString &caption, const QString &settings, bool singleColor,
                      std::shared_ptr<kvLabelPrinter5::ColorPlus> &result) = 0;
};
using ColorPlusDialogFactory = std::function<std::unique_ptr<ColorPlusDialog>()>;
// Installs the factory of the colour dialog (nullptr: the plain colour
// choice through the program's dialog seam); returns the one it replaces.
ColorPlusDialogFactory SetColorPlusDialogFactory(ColorPlusDialogFactory factory);

// The colour dialog on fill, captioned with text 110037, " - " and title.
// True when the user confirmed; fill is then the dialog's new fill.
// Cancel returns false and leaves fill as it was.
bool EditColorPlus(QWidget *owner, std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill, const QString &title,
                   bool singleColor);

} // namespace Quillmark5
