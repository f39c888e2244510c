// Where a picture goes in its frame: zoomed, stretched or centred.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

namespace Quillmark5 {

// Where the image control goes in frame (flags: the engine's kvPA_Zoom and
// kvPA_Stretch; zoom wins). Zoom: the largest rectangle of the picture's
// aspect ratio that fits, centred; without a picture (empty pictureSize) the
// control keeps its position with width 0. Stretch: the frame. Otherwise
// the control's own size centred in the frame.
QRect FitPictureInFrame(int32_t flags, const QRect &image, const QSize &pictureSize, const QRect &frame);

} // namespace Quillmark5
