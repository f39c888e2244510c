#include "app/shell/PictureFrameLabel.h"

#include <QLabel>
#include <QPixmap>

namespace Quillmark5 {

void FitPictureInFrame(int32_t flags, QLabel *image, const QWidget *frame)
{
    if (!image || !frame)
        return;
    const QPixmap pixmap = image->pixmap();
    const QRect place = FitPictureInFrame(flags, image->geometry(), pixmap.isNull() ? QSize() : pixmap.size(),
                                          frame->geometry());
    image->setScaledContents(true);
    image->setGeometry(place);
    image->setVisible(place.width() > 0);
}

} // namespace Quillmark5
