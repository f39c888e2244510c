// The border colour of edit boxes in a window's style (the engine's widgets
// library).
#pragma once

#include "platform/OleColor.h"

class QWidget;

namespace kvLabelPrinter5 {

// The palette's dark shadow colour of the window, or of the application
// without one.
platform::OleColor GetThemedBorderColor(const QWidget *window);

} // namespace kvLabelPrinter5
