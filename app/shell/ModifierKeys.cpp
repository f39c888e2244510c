#include "app/shell/ModifierKeys.h"

#include <QGuiApplication>

namespace Quillmark5 {

bool IsCtrlDown() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }

} // namespace Quillmark5
