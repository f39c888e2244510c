// A control with a sheet of 50 x 25 mm labels (4 columns, 11 rows on A4) and
// helpers that draw into images and look at their pixels.
#pragma once

#include "engine/model/ModelTestFixture.h"

#include "engine/control/SharedProcedures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/render/DrawingResources.h"
#include "engine/render/RenderTypes.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cmath>
#include <utility>
#include <vector>

namespace rendertest {

using namespace kvLabelPrinter5;
using kvtest::ErrorOf;

struct SheetJob : kvtest::Job {
    SheetJob()
    {
        // A4, 4 x 11 labels of 50 x 25 mm, 5 mm side and 11 mm top margins.
        control->SetLayout(11, 4, 210, 297, 9, 1, 5, 11, 5, 11, 0, 0, 0, 0, kvRO_ColThenRow);
        control->SetStarPosition(1, 1);
    }
};

// A white image of w x h pixels at a resolution.
inline QImage WhiteImage(int w, int h, double dpi = 96)
{
    QImage image(w, h, QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    return image;
}

// The box around every pixel that differs from white (nothing: empty rect).
inline QRect InkBox(const QImage &image, int threshold = 128)
{
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 255 - (255 - threshold)) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
        }
    }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// The box around pixels of one exact colour.
inline QRect ColorBox(const QImage &image, QRgb color)
{
    int l = image.width(), t = image.height(), r = -1, b = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// The runs of inked rows (across: inked columns) inside an area, as
// (first, last) pairs: the lines of a text drawn in the area, for a text
// whose lines have no gap inside them.
inline std::vector<std::pair<int, int>> InkBands(const QImage &image, const QRect &area, bool across = false,
                                                 int threshold = 128)
{
    std::vector<std::pair<int, int>> bands;
    const int from = across ? area.left() : area.top();
    const int to = across ? area.right() : area.bottom();
    bool open = false;
    for (int i = from; i <= to; ++i) {
        bool inked = false;
        const int along0 = across ? area.top() : area.left();
        const int along1 = across ? area.bottom() : area.right();
        for (int j = along0; j <= along1 && !inked; ++j)
            inked = qGray(across ? image.pixel(i, j) : image.pixel(j, i)) < threshold;
        if (inked && !open)
            bands.push_back({i, i});
        if (inked)
            bands.back().second = i;
        open = inked;
    }
    return bands;
}

inline int Px(double mm, double dpi)
{
    return static_cast<int>(std::lround(mm / 25.4 * dpi));
}

inline std::shared_ptr<ColorPlus> Solid(platform::OleColor c)
{
    auto p = ColorPlus::Create();
    p->SetSolid(c);
    return p;
}

} // namespace rendertest
