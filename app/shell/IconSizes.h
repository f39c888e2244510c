// The icon sizes of the toolbars: the size indices, the size that fits a
// toolbar's width, and the size a new user starts with.
#pragma once

#include <QSize>
#include <cstdint>

namespace Quillmark5 {

// Icon size index: 0 = 16 pixels, 1 = 24, 2 = 32, 3 = 40, 4 = 48, 5 = the
// largest size that fits the toolbar's width.
constexpr int32_t kIconSizeAuto = 5;

// The fitting size of index 5: f = (width - 8 separators - 7 plain buttons -
// scrollBarWidth x menu buttons) / (plain + menu buttons), rounded (halves to
// even), and 48, 40, 32 or 24 when f reaches it, else 16.
int32_t AutoIconPixels(int32_t width, int32_t separators, int32_t plainButtons, int32_t menuButtons,
                       int32_t scrollBarWidth);
// The size index a new user starts with: the main toolbar 2 on a screen
// wider than 800 pixels, else 0; the tool palette 1 on a screen higher than
// 600 pixels, else 0. 1 when there is no screen.
int32_t DefaultIconSize(bool toolPalette);
int32_t DefaultIconSize(bool toolPalette, const QSize &screen);

} // namespace Quillmark5
