#include "app/shell/PictureHelpers.h"

#include "app/shell/ColorServices.h"
#include "app/shell/ProgramResources.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace Quillmark5 {

namespace {

QColor Rgb(platform::OleColor color)
{
    return platform::ToQColor(TranslateColor(color));
}

void FillBand(QPainter &painter, const QRect &band, const QColor &from, const QColor &to, bool horizontal)
{
    if (band.isEmpty())
        return;
    const QPointF end = horizontal ? QPointF(band.right() + 1, band.top()) : QPointF(band.left(), band.bottom() + 1);
    QLinearGradient gradient(band.topLeft(), end);
    gradient.setColorAt(0.0, from);
    gradient.setColorAt(1.0, to);
    painter.fillRect(band, gradient);
}

QImage NewPicture(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || int64_t(width) * height > int64_t(64) * 1024 * 1024)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

const QIcon &IconAtSize(const QIcon &icon, int32_t)
{
    return icon;
}

QPixmap StretchIcon(const QIcon &icon, int32_t width, int32_t height)
{
    if (icon.isNull())
        return QPixmap();
    const QList<QSize> sizes = icon.availableSizes();
    const QSize own = sizes.isEmpty() ? QSize(32, 32) : sizes.first();
    const QSize size(width ? std::abs(width) : own.width(), height ? std::abs(height) : own.height());
    return icon.pixmap(size).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap StretchBitmap(const QPixmap &bitmap, int32_t width, int32_t height, int32_t bitDepth, bool smooth)
{
    switch (bitDepth) {
    case 0: case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return QPixmap();
    }
    if (bitmap.isNull())
        return QPixmap();
    const QSize size(width ? std::abs(width) : bitmap.width(), height ? std::abs(height) : bitmap.height());
    if (size == bitmap.size())
        return bitmap.copy();
    return bitmap.scaled(size, Qt::IgnoreAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

QImage ReplacePictureColor(const QImage &picture, platform::OleColor oldColor, platform::OleColor newColor)
{
    if (picture.isNull())
        return QImage();
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb from = Rgb(oldColor).rgb() & RGB_MASK;
    const QRgb to = Rgb(newColor).rgb() & RGB_MASK;
    if (from == to)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == from)
                line[x] = (line[x] & ~RGB_MASK) | to;
        }
    }
    return image;
}

QImage IconOnBackground(const QIcon &icon, int32_t size, platform::OleColor backColor)
{
    QImage image = NewPicture(size, size);
    if (image.isNull())
        return image;
    image.fill(Rgb(backColor));
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

QImage MakeFadePicture(platform::OleColor color1, platform::OleColor color2, int32_t width, int32_t height,
                       bool horizontal)
{
    QImage image = NewPicture(width, height);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    FillBand(painter, image.rect(), Rgb(color1), Rgb(color2), horizontal);
    return image;
}

QImage MakeDblFadePicture(platform::OleColor color1, platform::OleColor color2, platform::OleColor color3,
                          platform::OleColor color4, int32_t width, int32_t height, int32_t separator1,
                          int32_t separator2, bool horizontal)
{
    QImage image = NewPicture(width, height);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    const int32_t end = horizontal ? width : height;
    const int32_t stops[4] = {0, separator1, separator2, end};
    const QColor colors[4] = {Rgb(color1), Rgb(color2), Rgb(color3), Rgb(color4)};
    for (int band = 0; band < 3; ++band) {
        const int32_t from = std::clamp(stops[band], 0, end);
        const int32_t to = std::clamp(stops[band + 1], 0, end);
        const QRect rect = horizontal ? QRect(from, 0, to - from, height) : QRect(0, from, width, to - from);
        FillBand(painter, rect, colors[band], colors[band + 1], horizontal);
    }
    return image;
}

QImage GetShellIconPicture(const QString &path, bool large, bool open, platform::OleColor backColor)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QImage();
    QFileIconProvider provider;
    const QIcon icon = provider.icon(info);
    if (icon.isNull())
        return QImage();
    const int32_t size = large ? 32 : 16;
    QImage image = NewPicture(size, size);
    image.fill(Rgb(backColor));
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, QIcon::Normal, open ? QIcon::On : QIcon::Off);
    return image;
}

void SetAppIcon(QWidget *window, const QString &resourceName)
{
    try {
        const QIcon icon = IconFromResource(resourceName);
        QApplication::setWindowIcon(icon);
        if (window)
            window->window()->setWindowIcon(icon);
    } catch (const platform::ComError &) {
        // Windows keep the icon they have.
    }
}

} // namespace Quillmark5
