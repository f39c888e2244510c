// The monitor services that take a window (the rest, in Monitors.cpp, need
// no widgets).
#include "app/shell/Monitors.h"

#include <QWidget>

namespace Quillmark5 {

std::shared_ptr<Monitor> Monitors::MonitorForWindow(const QWidget *window) const
{
    return window ? MonitorForArea(window->frameGeometry()) : nullptr;
}

void MoveFormToMonitor(const Monitor *target, const Monitor *current, QWidget *form)
{
    if (!target || !current || !form)
        return;
    if (target->Name() == current->Name())
        return;
    form->move(target->Left(), target->Top());
}

} // namespace Quillmark5
