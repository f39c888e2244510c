// The commands on several selected objects, run through MultiOperation with
// this window as the owner of their dialogs.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/MultiOperation.h"

namespace Quillmark5 {

namespace {

Quillmark5::MultiOperation Commands(MainWindow &window)
{
    Quillmark5::MultiOperation::Host host;
    host.owner = &window;
    host.windowFont = window.font();
    host.saveState = [&window](const QString &description) { window.SaveState(description, false); };
    host.markDirty = [&window] { window.SetIsDirty(true); };
    return Quillmark5::MultiOperation(window.LabelControl(), window.State(), std::move(host));
}

} // namespace

bool MainWindow::SelectionHasFont() const
{
    return Quillmark5::MultiOperation::SelectionHasFont(*lbpMain_);
}

void MainWindow::MultiElementSetFont()
{
    Commands(*this).SetFont();
}

void MainWindow::MultiElementSetForecolor()
{
    Commands(*this).SetForecolor();
}

void MainWindow::MultiElementSetBackcolor()
{
    Commands(*this).SetBackcolor();
}

void MainWindow::MultiOperation(int32_t index, int32_t operation)
{
    Commands(*this).Run(index, operation);
}

} // namespace Quillmark5
