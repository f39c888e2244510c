#pragma once

#include <QObject>
#include <functional>

namespace Quillmark5 {

// Hands the events of the objects it watches to a function; true eats one.
class EventHook : public QObject {
public:
    using Handler = std::function<bool(QObject *watched, QEvent *event)>;
    explicit EventHook(Handler handler, QObject *parent = nullptr) : QObject(parent), handler_(std::move(handler)) {}
    void Watch(QObject *object) { object->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return handler_(watched, event); }

private:
    Handler handler_;
};

} // namespace Quillmark5
