#include "app/menus/IColorMenu.h"

#include <QObject>
#include <QPointer>

namespace Quillmark5 {

namespace {

QPointer<QObject> &Target()
{
    static QPointer<QObject> target;
    return target;
}

} // namespace

void SetColorMenuTarget(QObject *window) { Target() = dynamic_cast<IColorMenu *>(window) ? window : nullptr; }

IColorMenu *ColorMenuTarget() { return dynamic_cast<IColorMenu *>(Target().data()); }

void ClearColorMenuTarget() { Target() = nullptr; }

} // namespace Quillmark5
