#include "app/shell/ColoredPictures.h"

#include "app/shell/ColorArithmetic.h"
#include "platform/MemoryBudget.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace Quillmark5 {

namespace {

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

} // namespace

QColor PictureColor(platform::OleColor color)
{
    return platform::ToQColor(TranslateColor(color));
}

QImage NewPicture(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || int64_t(width) * height > platform::MemoryBudgetPixels())
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage ReplacePictureColor(const QImage &picture, platform::OleColor oldColor, platform::OleColor newColor)
{
    if (picture.isNull())
        return QImage();
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb from = PictureColor(oldColor).rgb() & RGB_MASK;
    const QRgb to = PictureColor(newColor).rgb() & RGB_MASK;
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
    image.fill(PictureColor(backColor));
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
    FillBand(painter, image.rect(), PictureColor(color1), PictureColor(color2), horizontal);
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
    // Each band spans its separators as given, also where they lie outside
    // the picture: the picture shows the part of the band that falls on it.
    const int64_t stops[4] = {0, separator1, separator2, horizontal ? width : height};
    const QColor colors[4] = {PictureColor(color1), PictureColor(color2), PictureColor(color3), PictureColor(color4)};
    for (int band = 0; band < 3; ++band) {
        const int64_t from = stops[band];
        const int64_t to = stops[band + 1];
        if (to <= from)
            continue;
        // Bands far outside are bounded so that their sizes stay integers;
        // the part on the picture keeps its colours within a pixel.
        const int64_t limit = int64_t(1) << 29;
        const int32_t a = int32_t(std::clamp<int64_t>(from, -limit, limit));
        const int32_t b = int32_t(std::clamp<int64_t>(to, -limit, limit));
        const QRect rect = horizontal ? QRect(a, 0, b - a, height) : QRect(0, a, width, b - a);
        FillBand(painter, rect, colors[band], colors[band + 1], horizontal);
    }
    return image;
}

} // namespace Quillmark5
