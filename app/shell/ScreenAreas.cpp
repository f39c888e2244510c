#include "app/shell/ScreenAreas.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <climits>

namespace Quillmark5 {

namespace {

// Distance between a point and a rectangle (0 inside), squared.
qint64 DistanceSquared(const QRect &area, const QPoint &point)
{
    const qint64 dx = point.x() < area.left() ? area.left() - point.x()
                      : point.x() > area.right() ? point.x() - area.right()
                                                  : 0;
    const qint64 dy = point.y() < area.top() ? area.top() - point.y()
                      : point.y() > area.bottom() ? point.y() - area.bottom()
                                                   : 0;
    return dx * dx + dy * dy;
}

} // namespace

QPoint KeepOnScreen(const QRect &frame, const std::vector<QRect> &areas)
{
    const QRect *nearest = nullptr;
    qint64 best = LLONG_MAX;
    for (const QRect &area : areas) {
        if (area.intersects(frame))
            return frame.topLeft();
        const qint64 distance = DistanceSquared(area, frame.center());
        if (distance < best) {
            best = distance;
            nearest = &area;
        }
    }
    if (!nearest)
        return frame.topLeft();
    // Right and bottom edges first, so that a frame larger than the area
    // keeps its top-left corner (and title bar) in sight.
    int x = std::min(frame.left(), nearest->right() - frame.width() + 1);
    int y = std::min(frame.top(), nearest->bottom() - frame.height() + 1);
    x = std::max(x, nearest->left());
    y = std::max(y, nearest->top());
    return QPoint(x, y);
}

std::vector<QRect> ScreenAreas()
{
    std::vector<QRect> areas;
    for (QScreen *screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return areas;
}

} // namespace Quillmark5
