// The monitor services that take a window (the rest, in Monitors.cpp, need
// no widgets).
#include "app/shell/Monitors.h"

#include "app/shell/FramePlacement.h"

#include <QWidget>

namespace Quillmark5 {

std::shared_ptr<Monitor> Monitors::MonitorForWindow(const QWidget *window) const
{
    return window ? MonitorForArea(WindowFrame(window)) : nullptr;
}

void MoveFormToMonitor(const Monitor *target, const Monitor *current, QWidget *form)
{
    if (!target || !current || !form)
        return;
    if (target->Name() == current->Name())
        return;
    PlaceFrame(form, QRect(QPoint(target->Left(), target->Top()), WindowFrame(form).size()), false);
}

} // namespace Quillmark5
