// A label that shows a picture, moved and sized in its frame.
#pragma once

#include "app/shell/PictureFrame.h"

#include <cstdint>

class QLabel;
class QWidget;

namespace Quillmark5 {

// FitPictureInFrame on widgets: moves and sizes the label that shows the
// picture.
void FitPictureInFrame(int32_t flags, QLabel *image, const QWidget *frame);

} // namespace Quillmark5
