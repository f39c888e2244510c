// What the widgets library puts into the window-free code when a program
// links it: the message seam that shows real boxes, and the filter that lets
// only the modal window take input while a load waits. Installed during
// the library's static initialisation, when a program links it or opens it
// for its window.
#include "app/datasource/DataSource.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/MessageSeam.h"

#include <QApplication>
#include <QWidget>

namespace Quillmark5 {
namespace {

bool KeepsFromWidgetsOutsideTheModalWindow(QObject *receiver)
{
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QWidget *modal = QApplication::activeModalWidget();
    return !(modal && (widget == modal || modal->isAncestorOf(widget)));
}

std::shared_ptr<MessageSeam> MakeBoxesSeam() { return std::make_shared<QtMessageSeam>(); }

const bool widgetHooksInstalled = [] {
    SetLoadInputFilter(&KeepsFromWidgetsOutsideTheModalWindow);
    SetStandardMessageSeamFactory(&MakeBoxesSeam);
    return true;
}();

} // namespace
} // namespace Quillmark5
