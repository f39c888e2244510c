// The desktop's colours the windows follow: the panel colours the toolbars,
// menus and tool palette are shaded from, and the link style.
#pragma once

#include "platform/OleColor.h"

#include <cstdint>

namespace Quillmark5 {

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

} // namespace Quillmark5
