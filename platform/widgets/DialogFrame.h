// The frame of every dialog of both programs: a title bar with a close box,
// and nothing to minimise or maximise. Some window managers offer those
// anyway (they read no hint that takes them away from a dialog); a dialog
// that the window system reports minimised or maximised comes straight
// back as it was, so that a modal dialog does not take its owner out of
// sight with it.
#pragma once

#include <Qt>

class QWidget;

namespace platform {

// A dialog with a title and a close box, and no other box.
inline constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Gives the dialog flags (kDialogFrame, or another window type or a frame
// without a close box) less any minimise, maximise or full-screen box, and
// keeps it in its normal state. Called where the dialog is made, before it
// is shown.
void UseDialogFrame(QWidget *dialog, Qt::WindowFlags flags = kDialogFrame);

} // namespace platform
