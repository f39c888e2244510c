// Acts on a modal window once it is up: polls every few milliseconds until
// the active modal widget is a T, then calls action with it once. Gives up
// after timeoutMs (by default, when only a hang can have kept the window
// away). For code that processes events before it shows its window, where a
// zero-time single shot would fire too early.
#pragma once

#include "support/HangBound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace QuillmarkTest {

// The returned timer may be stopped (deleted) to cancel the wait.
template <class T> QPointer<QTimer> WhenModal(std::function<void(T *)> action, int timeoutMs = testsupport::kHangMs)
{
    // Owned by the application, so a wait still pending when the program
    // ends goes with it.
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, clock, timeoutMs] {
        if (auto *window = dynamic_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(window);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return timer;
}

} // namespace QuillmarkTest
