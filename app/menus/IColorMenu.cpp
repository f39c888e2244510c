#include "app/menus/IColorMenu.h"

#include <QObject>
#include <QPointer>

namespace Quillmark5 {

namespace {

QPointer<QObject> &ColorTarget()
{
    static QPointer<QObject> target;
    return target;
}

} // namespace

void SetColorMenuTarget(QObject *window) { ColorTarget() = dynamic_cast<IColorMenu *>(window) ? window : nullptr; }

IColorMenu *ColorMenuTarget() { return dynamic_cast<IColorMenu *>(ColorTarget().data()); }

void ClearColorMenuTarget() { ColorTarget() = nullptr; }

} // namespace Quillmark5
