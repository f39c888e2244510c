// The editor windows' own transparency, set from the slider beside their
// tab strip.
#pragma once

#include <cstdint>

class QAbstractSlider;
class QWidget;

namespace Quillmark5 {

// The window's opacity: alpha 32 (faint) to 255 (opaque); values outside
// are taken as the nearest end.
void SetWindowAlpha(QWidget *window, int32_t alpha);
// The opacity SetWindowAlpha gives for alpha.
double WindowOpacityOfAlpha(int32_t alpha);
// Hides the transparency slider.
void HideAlphaSlider(QWidget *window, QAbstractSlider *slider);
// Stores the slider's position (its absolute value) in the setting named
// after the window ("<window name>_Alpha"); failures are ignored.
void SaveWindowAlpha(QWidget *window, QAbstractSlider *slider);

} // namespace Quillmark5
