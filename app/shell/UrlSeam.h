// Every web page the program opens goes through one seam, so tests record
// the address instead of starting a browser.
#pragma once

#include <QUrl>
#include <functional>

namespace Quillmark5 {

using UrlOpener = std::function<bool(const QUrl &url)>;

// Opens url in the user's default browser. False when the desktop could not
// open it (no browser, no handler, a missing file): xdg-open's verdict is
// awaited for up to two seconds. Callers may ignore the outcome.
bool OpenUrl(const QUrl &url);
// Installs opener (an empty function: the desktop's default handler again).
// Returns the one it replaces.
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace Quillmark5
