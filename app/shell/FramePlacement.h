// Where a window comes back.
//
// Every window that remembers its place keeps its frame (title bar and
// borders included) in screen pixels and is put back through PlaceFrame:
// the frame lands where it was, inside the screen it opens on. A window
// manager frames a window only once it is shown, and may place a window
// that asked for a place before that off by its title bar or borders; the
// frame is checked once the window manager has framed it and put right.
#pragma once

#include <QRect>

class QWidget;

namespace Quillmark5 {

// The window's frame as it stands; for a maximized or full-screen window
// the frame of its normal place.
QRect WindowFrame(const QWidget *window);
// Puts the window's frame at frame's top-left corner, and with resize at
// frame's size, fitted into the screen it opens on (ScreenAreas.h).
void PlaceFrame(QWidget *window, const QRect &frame, bool resize);
// Puts the window's frame in the middle of over, fitted into the screen it
// opens on. The frame is taken at the size the window shows at: its layout
// settled first, and once the window manager has framed it (its title bar
// and borders known) it is centred again by that frame.
void CentreFrame(QWidget *window, const QRect &over);

} // namespace Quillmark5
