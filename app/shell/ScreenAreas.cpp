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
    const qint64 dx = point.x() < area.left() ? qint64(area.left()) - point.x()
                      : point.x() > area.right() ? qint64(point.x()) - area.right()
                                                  : 0;
    const qint64 dy = point.y() < area.top() ? qint64(area.top()) - point.y()
                      : point.y() > area.bottom() ? qint64(point.y()) - area.bottom()
                                                   : 0;
    return dx * dx + dy * dy;
}

qint64 Overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// value moved into [low, high - length]; a length larger than the span
// keeps value at low.
int IntoSpan(int value, int length, int low, int span)
{
    const qint64 last = qint64(low) + span - length;
    return int(std::max<qint64>(low, std::min<qint64>(value, last)));
}

} // namespace

QRect AreaOfFrame(const QRect &frame, const std::vector<QRect> &areas)
{
    const QPoint centre = frame.center();
    for (const QRect &area : areas)
        if (area.contains(centre))
            return area;
    const QRect *best = nullptr;
    qint64 most = 0;
    for (const QRect &area : areas) {
        const qint64 overlap = Overlap(area, frame);
        if (overlap > most) {
            most = overlap;
            best = &area;
        }
    }
    if (best)
        return *best;
    qint64 nearest = LLONG_MAX;
    for (const QRect &area : areas) {
        const qint64 distance = DistanceSquared(area, centre);
        if (distance < nearest) {
            nearest = distance;
            best = &area;
        }
    }
    return best ? *best : QRect();
}

QRect FitFrame(const QRect &frame, const std::vector<QRect> &areas, bool shrink)
{
    const QRect area = AreaOfFrame(frame, areas);
    if (area.isEmpty())
        return frame;
    QSize size = frame.size();
    if (shrink)
        size = size.boundedTo(area.size());
    return QRect(IntoSpan(frame.left(), size.width(), area.left(), area.width()),
                 IntoSpan(frame.top(), size.height(), area.top(), area.height()), size.width(), size.height());
}

std::vector<QRect> ScreenAreas()
{
    std::vector<QRect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.push_back(primary->availableGeometry());
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != primary)
            areas.push_back(screen->availableGeometry());
    return areas;
}

} // namespace Quillmark5
