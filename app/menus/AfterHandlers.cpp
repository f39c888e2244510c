#include "app/menus/AfterHandlers.h"

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

namespace Quillmark5 {

namespace {

// Menus live on the interface thread only.
int depth = 0;
std::vector<std::function<void()>> &Waiting()
{
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

} // namespace

HandlerScope::HandlerScope() { ++depth; }

HandlerScope::~HandlerScope()
{
    if (--depth > 0)
        return;
    // Work may queue more work (a release that rebuilds): run until none is
    // left.
    while (!Waiting().empty()) {
        std::vector<std::function<void()>> now = std::exchange(Waiting(), {});
        for (std::function<void()> &work : now)
            work();
    }
}

bool HandlerRunning() { return depth > 0; }

void RunAfterHandlers(std::function<void()> work)
{
    if (!work)
        return;
    if (depth > 0)
        Waiting().push_back(std::move(work));
    else
        work();
}

void ReleaseAfterHandlers(QObject *object)
{
    if (!object)
        return;
    RunAfterHandlers([guard = QPointer<QObject>(object)] {
        if (guard)
            guard->deleteLater();
    });
}

} // namespace Quillmark5
