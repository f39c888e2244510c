#include "app/mainwindow/MainWindow.h"

#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"

namespace Quillmark5 {

void MainWindow::SaveState(const QString &description)
{
    lbpMain_->UndoRedo()->SaveState(description);
}

void MainWindow::ResetUndo()
{
    lbpMain_->UndoRedo()->Reset();
}

} // namespace Quillmark5
