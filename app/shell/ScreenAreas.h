// The screens' available areas, and fitting a window's frame into the
// screen it opens on (the arithmetic of FramePlacement.h).
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace Quillmark5 {

// The available areas of the screens, the primary screen's first.
std::vector<QRect> ScreenAreas();

// The area a frame opens on: the one that holds its centre, else the one it
// overlaps most, else the one nearest its centre. Empty without areas.
QRect AreaOfFrame(const QRect &frame, const std::vector<QRect> &areas);
// The frame moved into the area it opens on; with shrink, first cut to the
// area's size. A frame larger than its area that may not shrink keeps its
// top-left corner, and with it the title bar, in the area. Without areas
// the frame stays as it is.
QRect FitFrame(const QRect &frame, const std::vector<QRect> &areas, bool shrink);

} // namespace Quillmark5
