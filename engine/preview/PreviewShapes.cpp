#include "engine/preview/PreviewShapes.h"

#include "engine/model/ModelTypes.h"
#include "platform/VbMath.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace kvLabelPrinter5 {

using platform::RoundToInt;

int32_t PreviewCornerDiameter(const LongRect &rect, double ratio)
{
    const int32_t w = rect.right - rect.left;
    const int32_t h = std::abs(rect.bottom - rect.top);
    const int32_t a = std::min(RoundToInt(ratio * w), RoundToInt(w / 2.0));
    const int32_t b = std::min(RoundToInt(ratio * h), RoundToInt(h / 2.0));
    return std::min(a, b);
}

bool LabelShapeContains(const LongRect &rect, int32_t shape, double ratio, int32_t x, int32_t y)
{
    if (shape == kvOTRectangle)
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    if (shape != kvOTRoundRectangle && shape != kvOTElliptical)
        return false;
    // The region covers the far edges too.
    const QRectF box(rect.left, rect.top, rect.right + 1 - rect.left, rect.bottom + 1 - rect.top);
    QPainterPath path;
    if (shape == kvOTElliptical) {
        path.addEllipse(box);
    } else {
        const double d = PreviewCornerDiameter(rect, ratio);
        if (d <= 0)
            path.addRect(box);
        else
            path.addRoundedRect(box, d / 2.0, d / 2.0);
    }
    return path.contains(QPointF(x + 0.5, y + 0.5));
}

int32_t GridCornerRadius(const LongRect &rect, int32_t shape, double ratio)
{
    if (shape != kvOTRoundRectangle || ratio == 0)
        return 0;
    const int32_t d = PreviewCornerDiameter(rect, ratio);
    return RoundToInt((d + d) / 2.0);
}

QPainterPath LabelShapePath(int32_t shape, double x, double y, double width, double height, double radius)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (shape == kvOTElliptical)
        path.addEllipse(QRectF(x, y, width, height));
    else if (shape == kvOTRoundRectangle && radius > 0)
        path = RoundRectPath(float(x), float(y), float(width), float(height), float(radius));
    else
        path.addRect(QRectF(x, y, width, height));
    return path;
}

} // namespace kvLabelPrinter5
