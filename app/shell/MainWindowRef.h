// The program's main window as the shared services see it: message boxes
// restore it when it is minimised and dialogs centre over it. The main
// window registers itself when it loads; nullptr until then.
#pragma once

class QWidget;

namespace Quillmark5 {

QWidget *MainWindowWidget();
void SetMainWindowWidget(QWidget *window);

} // namespace Quillmark5
