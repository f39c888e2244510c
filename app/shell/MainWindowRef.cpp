#include "app/shell/MainWindowRef.h"

#include <QPointer>
#include <QWidget>

namespace Quillmark5 {

namespace {
QPointer<QWidget> &Registered()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

QWidget *MainWindowWidget() { return Registered().data(); }

void SetMainWindowWidget(QWidget *window) { Registered() = window; }

} // namespace Quillmark5
