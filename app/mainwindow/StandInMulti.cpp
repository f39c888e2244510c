// Stand-ins for the operations on several elements.
#include "app/mainwindow/MainWindow.h"

#include "engine/model/IMoveable.h"

namespace Quillmark5 {

bool MainWindow::SelectionHasFont() const
{
    // Graphics are the only moveables without a font.
    return state_.LastSelMov && state_.LastSelMov->MoveableType() != kvLabelPrinter5::kvET_Graphic;
}

void MainWindow::MultiElementSetFont() {}
void MainWindow::MultiElementSetForecolor() {}
void MainWindow::MultiElementSetBackcolor() {}
void MainWindow::MultiOperation(int32_t, int32_t) {}

} // namespace Quillmark5
