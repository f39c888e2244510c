#include "app/shell/Monitors.h"

#include "platform/ComError.h"

#include <QGuiApplication>
#include <QScreen>

namespace Quillmark5 {

Monitor::Monitor(const QScreen *screen)
{
    if (!screen)
        return;
    name_ = screen->name();
    geometry_ = screen->geometry();
    work_ = screen->availableGeometry();
    primary_ = screen == QGuiApplication::primaryScreen();
}

Monitors::Monitors()
{
    Refresh();
}

void Monitors::Refresh()
{
    monitors_.clear();
    for (const QScreen *screen : QGuiApplication::screens())
        monitors_.push_back(std::make_shared<Monitor>(screen));
}

int32_t Monitors::AllMonitorsSame() const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (screen->depth() != screens.front()->depth())
            return 0;
    return 1;
}

std::shared_ptr<Monitor> Monitors::MonitorForPoint(int32_t x, int32_t y) const
{
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().contains(x, y))
            return std::make_shared<Monitor>(screen);
    return nullptr;
}

std::shared_ptr<Monitor> Monitors::MonitorForArea(const QRect &frame) const
{
    const QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect overlap = screen->geometry().intersected(frame);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (!overlap.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best ? std::make_shared<Monitor>(best) : nullptr;
}

int32_t Monitors::Smallest(int32_t (Monitor::*edge)() const) const
{
    if (monitors_.empty())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    int32_t smallest = (*monitors_.front().*edge)();
    for (const auto &m : monitors_)
        smallest = qMin(smallest, (*m.*edge)());
    return smallest;
}

int32_t Monitors::VirtualScreenLeft() const
{
    return Smallest(&Monitor::Left);
}

int32_t Monitors::VirtualScreenTop() const
{
    return Smallest(&Monitor::Top);
}

namespace {
QRect VirtualScreen()
{
    QRect all;
    for (const QScreen *screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    return all;
}
} // namespace

int32_t Monitors::VirtualScreenWidth() const
{
    return VirtualScreen().width();
}

int32_t Monitors::VirtualScreenHeight() const
{
    return VirtualScreen().height();
}

int32_t Monitors::DisplayMonitorCount() const
{
    return static_cast<int32_t>(QGuiApplication::screens().size());
}

std::shared_ptr<Monitor> Monitors::Item(int32_t index) const
{
    if (index < 1 || index > MonitorCount())
        platform::RaiseRuntimeError(platform::kErrSubscriptOutOfRange);
    return monitors_[index - 1];
}

} // namespace Quillmark5
