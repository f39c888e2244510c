#pragma once

#include "app/menus/PopupPlace.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace Quillmark5 {

// A window's deferred popup: Request keeps the popup number and arguments
// and starts a 20 ms single shot; when it fires, the timer is stopped,
// ShowPopup runs with the kept values, and they go back to 0. A second
// request before the shot replaces the first, so only the later one shows.
// The popup opens where the request asked it: at the pointer for a mouse
// request, at the control that had the focus for one from the keyboard.
class PopupRequest {
public:
    PopupRequest();
    void Request(int32_t number, int32_t param1 = 0, int32_t param2 = 0, QWidget *editor = nullptr);
    bool Pending() const { return timer_.isActive(); }
    int32_t Number() const { return number_; }
    int32_t Param1() const { return param1_; }
    int32_t Param2() const { return param2_; }
    // Runs a waiting request now (what the single shot does).
    void Fire();

private:
    QTimer timer_;
    int32_t number_ = 0;
    int32_t param1_ = 0;
    int32_t param2_ = 0;
    QPointer<QWidget> editor_;
    PopupOrigin origin_;
};

} // namespace Quillmark5
