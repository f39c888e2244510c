#include "app/widgets/PickerImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace Quillmark5 {

PickerImage::PickerImage(QSize size, bool stretch, QWidget *parent) : QFrame(parent), stretch_(stretch)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFixedSize(size);
}

void PickerImage::SetPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void PickerImage::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    if (stretch_)
        painter.drawImage(inside, picture_);
    else
        painter.drawImage(inside.topLeft(), picture_);
}

void PickerImage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Clicked)
        Clicked();
}

} // namespace Quillmark5
