// The keys that turn a window's pages, for every control of the program.
#pragma once

namespace Quillmark5 {

// Ctrl+Tab and Ctrl+PageDown turn to the next page of the tab widget the
// focus is on, Ctrl+Shift+Tab and Ctrl+PageUp to the page before, around
// the ends; pages that are hidden or disabled are passed over. Qt leaves
// these keys to the focused control first, and a control may keep them: a
// drop-down list changes its choice on Ctrl+PageDown and takes Ctrl+Tab as
// a typed character. With this installed on the application the pages turn
// whatever control has the focus, and a drop-down list never changes its
// choice on these keys, in a window without pages either. A pop-up (an
// open list, a menu) gets its keys as before, and so does every other key.
// Installed once, as the application object is made; more calls change
// nothing.
void InstallPageKeys();

} // namespace Quillmark5
