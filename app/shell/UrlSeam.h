// Every web page the program opens goes through one seam, so tests record
// the address instead of starting a browser.
#pragma once

#include <QUrl>
#include <functional>

namespace Quillmark5 {

// A test's stand-in for the desktop: true when it opened the page.
using UrlOpener = std::function<bool(const QUrl &url)>;

// Opens url in the user's default browser and returns at once. When the
// desktop could not open it (no browser, no handler, a missing file),
// onFailure runs later on this thread, from the event loop: xdg-open's own
// end is awaited in the background however long it takes, and only its
// failure counts (a browser it runs in the foreground is left alone). With a
// stand-in installed, onFailure runs before the call returns.
void OpenUrl(const QUrl &url, std::function<void()> onFailure = {});
// Installs opener (an empty function: the desktop's default handler again).
// Returns the one it replaces.
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace Quillmark5
