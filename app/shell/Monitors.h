// The display monitors of the desktop, from the screens Qt reports. The
// main window and the splash window use them to reopen on the monitor the
// program was closed on (the setting "Monitor" holds its Name).
#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QScreen;
class QWidget;

namespace Quillmark5 {

// A snapshot of one monitor; nothing updates it after it was taken. Two
// snapshots name the same monitor when their Names are equal.
class Monitor {
public:
    explicit Monitor(const QScreen *screen);

    bool IsPrimary() const { return primary_; }
    // The screen's name as the platform reports it; the same for the same
    // monitor from one run to the next.
    const QString &Name() const { return name_; }
    int32_t Left() const { return geometry_.left(); }
    int32_t Top() const { return geometry_.top(); }
    int32_t Width() const { return geometry_.width(); }
    int32_t Height() const { return geometry_.height(); }
    // The work area: the part not covered by panels and docks.
    int32_t WorkLeft() const { return work_.left(); }
    int32_t WorkTop() const { return work_.top(); }
    int32_t WorkWidth() const { return work_.width(); }
    int32_t WorkHeight() const { return work_.height(); }
    QRect Geometry() const { return geometry_; }
    QRect WorkGeometry() const { return work_; }

private:
    QString name_;
    QRect geometry_;
    QRect work_;
    bool primary_ = false;
};

class Monitors {
public:
    // Enumerates the monitors.
    Monitors();

    // 1 when every monitor has the same colour depth, else 0.
    int32_t AllMonitorsSame() const;
    // A new snapshot of the monitor that holds the point (virtual-screen
    // pixels), or nullptr when none does.
    std::shared_ptr<Monitor> MonitorForPoint(int32_t x, int32_t y) const;
    // A new snapshot of the monitor the window's frame overlaps most, or
    // nullptr when it overlaps none (defined with the widgets, in
    // MonitorsOfWindows.cpp).
    std::shared_ptr<Monitor> MonitorForWindow(const QWidget *window) const;
    // The same for an area of the virtual screen.
    std::shared_ptr<Monitor> MonitorForArea(const QRect &area) const;
    // Smallest Left and Top of the enumerated monitors; ComError 9 when
    // there is none.
    int32_t VirtualScreenLeft() const;
    int32_t VirtualScreenTop() const;
    // Size of the rectangle that holds every monitor, asked anew.
    int32_t VirtualScreenWidth() const;
    int32_t VirtualScreenHeight() const;
    // Number of monitors now, asked anew at each call.
    int32_t DisplayMonitorCount() const;
    // Number found by the last enumeration.
    int32_t MonitorCount() const { return static_cast<int32_t>(monitors_.size()); }
    // The enumerated monitor at index 1 to MonitorCount (the same object at
    // each call); ComError 9 outside that range.
    std::shared_ptr<Monitor> Item(int32_t index) const;
    // Enumerates again; snapshots taken before keep their values.
    void Refresh();

private:
    int32_t Smallest(int32_t (Monitor::*edge)() const) const;
    std::vector<std::shared_ptr<Monitor>> monitors_;
};

// Moves form, keeping its size, to the top-left corner of target's whole
// area. Does nothing when either monitor is missing or both are the same.
// Defined with the widgets, in MonitorsOfWindows.cpp.
void MoveFormToMonitor(const Monitor *target, const Monitor *current, QWidget *form);

} // namespace Quillmark5
