// The sheet as the screen shows it, and points found on it by colour: the
// tests of input take their points from what the user sees, not from the
// view's own tables of positions.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <optional>

namespace QuillmarkTest {

// The sheet's viewport as it is drawn.
inline QImage DrawnSheet(QWidget *viewport)
{
    QCoreApplication::processEvents();
    return viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a drawn pixel has a colour, also under the tint of a selection.
inline bool DrawnAs(QRgb drawn, QRgb colour)
{
    return std::abs(qRed(drawn) - qRed(colour)) <= 48 && std::abs(qGreen(drawn) - qGreen(colour)) <= 48 &&
           std::abs(qBlue(drawn) - qBlue(colour)) <= 48;
}

// The middle of the first patch of a colour from the top left: half way
// along its first row, half way down from there (over the thin lines of a
// label's edge). With away, only pixels at least 30 pixels off that
// rectangle count.
inline std::optional<QPoint> DrawnPatch(const QImage &image, QRgb colour, const QRect &away = QRect())
{
    const QRect off = away.isNull() ? QRect() : away.adjusted(-30, -30, 30, 30);
    const auto match = [&](int x, int y) {
        return image.rect().contains(x, y) && DrawnAs(image.pixel(x, y), colour) && !off.contains(x, y);
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!match(x, y))
                continue;
            int right = x;
            while (match(right + 1, y))
                ++right;
            const int middle = (x + right) / 2;
            int bottom = y;
            for (int gap = 0, below = y + 1; gap <= 4 && below < image.height(); ++below) {
                if (match(middle, below)) {
                    bottom = below;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            return QPoint(middle, (y + bottom) / 2);
        }
    return std::nullopt;
}

} // namespace QuillmarkTest
