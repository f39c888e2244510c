#include "app/shell/PictureFrame.h"

#include "engine/model/ImagePlus.h"
#include "platform/VbMath.h"

namespace Quillmark5 {

using kvLabelPrinter5::kvPA_Stretch;
using kvLabelPrinter5::kvPA_Zoom;

QRect FitPictureInFrame(int32_t flags, const QRect &image, const QSize &pictureSize, const QRect &frame)
{
    if (flags & kvPA_Zoom) {
        const int32_t pw = pictureSize.width();
        const int32_t ph = pictureSize.height();
        int32_t w = 0, h = 0;
        if (pw > 0 && ph > 0) {
            if (pw > ph) {
                h = frame.height();
                w = platform::MulDiv(h, pw, ph);
                if (w > frame.width()) {
                    w = frame.width();
                    h = platform::MulDiv(w, ph, pw);
                }
            } else {
                w = frame.width();
                h = platform::MulDiv(w, ph, pw);
                if (h > frame.height()) {
                    h = frame.height();
                    w = platform::MulDiv(h, pw, ph);
                }
            }
        }
        if (w <= 0 || h <= 0)
            return QRect(image.topLeft(), QSize(0, image.height()));
        return QRect(frame.left() + (frame.width() - w) / 2, frame.top() + (frame.height() - h) / 2, w, h);
    }
    if (flags & kvPA_Stretch)
        return frame;
    return QRect(frame.left() + (frame.width() - image.width()) / 2, frame.top() + (frame.height() - image.height()) / 2,
                 image.width(), image.height());
}

} // namespace Quillmark5
