// The pictures of the colour and picture-adjustment controls: the empty
// colour in a colour preview and the icons of the adjustment channels.
#pragma once

#include <array>

class QLabel;

namespace Quillmark5 {

// Shows the empty colour (the checkerboard) in a colour preview.
void ClearColorPreview(QLabel *image);
// The icons and tooltips of the five picture-adjustment images (red, green,
// blue, opacity, gamma).
void SetColorChannelIcons(const std::array<QLabel *, 5> &images);

} // namespace Quillmark5
