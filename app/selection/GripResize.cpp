#include "app/selection/GripResize.h"

#include "engine/model/Geometrics.h"
#include "platform/VbMath.h"

#include <cmath>

namespace Quillmark5 {

namespace {

bool IsCorner(int32_t grip) { return grip == 1 || grip == 3 || grip == 5 || grip == 7; }
bool MovesTop(int32_t grip) { return grip == 0 || grip == 1 || grip == 7; }
bool MovesBottom(int32_t grip) { return grip == 3 || grip == 4 || grip == 5; }
bool MovesLeft(int32_t grip) { return grip == 5 || grip == 6 || grip == 7; }
bool MovesRight(int32_t grip) { return grip == 1 || grip == 2 || grip == 3; }

bool Finite(const GripRect &r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.width) && std::isfinite(r.height);
}

// The size of the axis an edge grip moves after one plain step.
float EdgeStepSize(const GripRect &r, int32_t grip, float dx, float dy)
{
    switch (grip) {
    case 0: return r.height - dy;
    case 4: return r.height + dy;
    case 6: return r.width - dx;
    default: return r.width + dx;
    }
}

int32_t PlainEdge(GripRect &r, int32_t grip, float dx, float dy)
{
    const bool vertical = grip == 0 || grip == 4;
    const float old = vertical ? r.height : r.width;
    const float size = EdgeStepSize(r, grip, dx, dy);
    if (!(size > kGripMinimumSize) || size == old)
        return 0;
    if (vertical) {
        r.height = size;
        if (grip == 0)
            r.top += dy;
        return 2;
    }
    r.width = size;
    if (grip == 6)
        r.left += dx;
    return 1;
}

int32_t SymmetricEdge(GripRect &r, int32_t grip, float dx, float dy)
{
    const bool vertical = grip == 0 || grip == 4;
    const float old = vertical ? r.height : r.width;
    const float step = EdgeStepSize(r, grip, dx, dy);
    if (!(step > kGripMinimumSize) || step == old)
        return 0;
    float size = 0;
    float position = 0;
    switch (grip) {
    case 0: size = r.height - 2 * dy; position = r.top + dy; break;
    case 4: size = r.height + 2 * dy; position = r.top - dy; break;
    case 6: size = r.width - 2 * dx; position = r.left + dx; break;
    default: size = r.width + 2 * dx; position = r.left - dx; break;
    }
    if (size < kGripMinimumSize) {
        if (grip != 0)
            return 0;
        size = kGripMinimumSize;
    }
    if (vertical) {
        r.height = size;
        r.top = position;
        return 2;
    }
    r.width = size;
    r.left = position;
    return 1;
}

// Steps 1 and 2 of both corner rules: the one-step sizes (a size below the
// minimum keeps its old value) and what changed.
void CornerStep(const GripRect &r, int32_t grip, float dx, float dy, float &width, float &height, bool &widthChanged,
                bool &heightChanged)
{
    width = MovesLeft(grip) ? r.width - dx : r.width + dx;
    height = MovesTop(grip) ? r.height - dy : r.height + dy;
    if (width < kGripMinimumSize)
        width = r.width;
    if (height < kGripMinimumSize)
        height = r.height;
    widthChanged = width != r.width;
    heightChanged = height != r.height;
}

int32_t PlainCorner(GripRect &r, int32_t grip, float dx, float dy)
{
    float width = 0, height = 0;
    bool widthChanged = false, heightChanged = false;
    CornerStep(r, grip, dx, dy, width, height, widthChanged, heightChanged);
    if (!widthChanged && !heightChanged)
        return 0;
    if (heightChanged && MovesTop(grip))
        r.top += dy;
    if (widthChanged && MovesLeft(grip))
        r.left += dx;
    r.width = width;
    r.height = height;
    return (widthChanged ? 1 : 0) | (heightChanged ? 2 : 0);
}

int32_t SymmetricCorner(GripRect &r, int32_t grip, float dx, float dy)
{
    float width = 0, height = 0;
    bool widthChanged = false, heightChanged = false;
    CornerStep(r, grip, dx, dy, width, height, widthChanged, heightChanged);
    if (!widthChanged && !heightChanged)
        return 0;
    const float doubledWidth = MovesLeft(grip) ? r.width - 2 * dx : r.width + 2 * dx;
    const float doubledHeight = MovesTop(grip) ? r.height - 2 * dy : r.height + 2 * dy;
    float left = r.left;
    float top = r.top;
    if (MovesRight(grip))
        left = r.left - dx;
    else if (widthChanged)
        left = r.left + dx;
    if (MovesBottom(grip))
        top = r.top - dy;
    else if (heightChanged)
        top = r.top + dy;
    if (doubledWidth < kGripMinimumSize || doubledHeight < kGripMinimumSize)
        return 0;
    r.left = left;
    r.top = top;
    r.width = doubledWidth;
    r.height = doubledHeight;
    return (widthChanged ? 1 : 0) | (heightChanged ? 2 : 0);
}

} // namespace

int32_t ResizeRectangle(GripRect &rect, int16_t flags, int32_t grip, float dx, float dy)
{
    if (grip < 0 || grip > 7 || !std::isfinite(dx) || !std::isfinite(dy) || !Finite(rect))
        return 0;
    const bool symmetric = (flags & kGripSymmetric) != 0;
    GripRect r = rect;
    int32_t result = 0;
    if (IsCorner(grip)) {
        if (flags & kGripKeepAspect) {
            if (dx == 0 || dy == 0 || r.width == 0 || r.height == 0)
                return 0;
            const float sign = (grip == 3 || grip == 7) ? 1.0f : -1.0f;
            if (std::fabs(dy) >= std::fabs(dx))
                dy = sign * dx * r.height / r.width;
            else
                dx = sign * dy * r.width / r.height;
            if (!std::isfinite(dx) || !std::isfinite(dy))
                return 0;
        }
        result = symmetric ? SymmetricCorner(r, grip, dx, dy) : PlainCorner(r, grip, dx, dy);
    } else {
        result = symmetric ? SymmetricEdge(r, grip, dx, dy) : PlainEdge(r, grip, dx, dy);
    }
    if (result == 0 || !Finite(r))
        return 0;
    rect = r;
    return result;
}

int32_t ResizeSelectionByGrip(kvLabelPrinter5::Geometrics &geometrics, int16_t flags, int32_t grip, float dx,
                              float dy)
{
    GripRect r{geometrics.SelectionL(), geometrics.SelectionT(), geometrics.SelectionW(), geometrics.SelectionH()};
    const int32_t result = ResizeRectangle(r, flags, grip, dx, dy);
    if (result != 0)
        geometrics.SelectionMove(r.left, r.top, r.width, r.height);
    return result;
}

int32_t ResizeRectByGrip(QRect &rect, int16_t flags, int32_t grip, float dx, float dy)
{
    GripRect r{float(rect.left()), float(rect.top()), float(rect.right() - rect.left()),
               float(rect.bottom() - rect.top())};
    const int32_t result = ResizeRectangle(r, flags, grip, dx, dy);
    if (result != 0)
        rect.setCoords(platform::RoundToInt(r.left), platform::RoundToInt(r.top),
                       platform::RoundToInt(r.width + r.left), platform::RoundToInt(r.height + r.top));
    return result;
}

} // namespace Quillmark5
