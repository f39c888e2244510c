// The screens' available areas, and keeping a window's frame inside them.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace Quillmark5 {

// The top-left corner that keeps a frame on screen: unchanged when the
// frame meets one of the areas, else the frame moved into the nearest one.
QPoint KeepOnScreen(const QRect &frame, const std::vector<QRect> &areas);
// The available areas of the screens.
std::vector<QRect> ScreenAreas();

} // namespace Quillmark5
