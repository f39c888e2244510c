#include "app/widgets/PickerSquare.h"

#include "app/widgets/ColorPickerSettings.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace Quillmark5 {

PickerSquare::PickerSquare(MarkerKind kind, QSize size, QWidget *parent) : QWidget(parent), kind_(kind)
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PickerSquare::SetPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

std::optional<QRgb> PickerSquare::PixelAt(double x, double y) const
{
    if (picture_.isNull() || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    if (fx < 0 || fy < 0 || fx >= picture_.width() || fy >= picture_.height())
        return std::nullopt;
    return picture_.pixel(int(fx), int(fy));
}

QSize PickerSquare::MarkerSize() const
{
    return kind_ == Ring ? QSize(kPickerMarkerSize, kPickerMarkerSize) : QSize(width(), 3);
}

void PickerSquare::SetMarkerPos(QPointF pos)
{
    if (pos == marker_)
        return;
    marker_ = pos;
    update();
}

void PickerSquare::SetMarkerShown(bool shown)
{
    if (shown == markerShown_)
        return;
    markerShown_ = shown;
    update();
}

void PickerSquare::SetActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    update();
}

void PickerSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!active_)
        return;
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    if (!markerShown_)
        return;
    const QRectF box(marker_, QSizeF(MarkerSize()));
    if (kind_ == Bar) {
        painter.fillRect(box, QColor(255, 0, 0));
        return;
    }
    // The ring inverts what lies under it, so it shows on any colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
}

void PickerSquare::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && Pointer)
        Pointer(event->position());
}

void PickerSquare::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && Pointer)
        Pointer(event->position());
}

} // namespace Quillmark5
