// The window's side of the selection and its gestures: SelectionGestures
// does the work on the control; the window hands it the hooks that reach
// its undo glue, editors, popups, toolbar and the overlay over the label
// view, and forwards the commands the menus ask of the window.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/SelectionOverlay.h"

#include "app/menus/MenuCommands.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/MessageSeam.h"
#include "engine/control/LabelPrinter.h"

#include <QApplication>

namespace Quillmark5 {

namespace {

SelectionGestures::Hooks GestureHooks(MainWindow &w)
{
    SelectionGestures::Hooks h;
    h.saveState = [&w](const QString &description) { w.Session().SaveState(description); };
    h.markDirty = [&w] { w.Session().SetIsDirty(true); };
    h.setElementSetupEnabled = [&w](bool enabled) { w.Toolbar().SetElementSetupEnabled(enabled); };
    h.updateToolBoxIcons = [&w] { w.ToolPanel().UpdateToolBoxIcons(); };
    h.showPopup = [&w](int32_t menu, int32_t param1, int32_t param2) { w.Menus().ShowXPPopup(menu, param1, param2); };
    h.editMoveable = [&w] { w.Dialogs().SetMoveable(); };
    h.editGroup = [&w](const std::shared_ptr<kvLabelPrinter5::LabelGroup> &g) { w.Dialogs().SetLabelGroup(g, QString(), 0); };
    h.editSheet = [&w] { w.Dialogs().SetSheet(); };
    h.addElementAt = [&w](int32_t mode, int32_t group, float left, float top, float width, float height) {
        w.Editing().AddElementAt(mode, group, left, top, width, height);
    };
    h.addPageBoxAt = [&w](float left, float top, float width, float height) {
        w.Editing().AddPageBoxAt(left, top, width, height);
    };
    h.labelNumberChanged = [&w] { w.StatusPanels().SetLabelNumber(); };
    h.stepPage = [&w](bool forward) { w.Toolbar().StepPage(forward); };
    h.commands = [&w]() -> MenuCommands & { return w.Menus().MenuCommandTarget(); };
    h.multiHost = [&w] {
        Quillmark5::MultiOperation::Host host;
        host.owner = &w;
        host.windowFont = w.font();
        host.saveState = [&w](const QString &description) { w.Session().SaveState(description, false); };
        host.markDirty = [&w] { w.Session().SetIsDirty(true); };
        return host;
    };
    h.showError = [&w](const QString &text) { ShowMessage(text, MbIconStop, &w); };
    h.beep = [] { QApplication::beep(); };
    h.showFrames = [&w](const std::vector<QRect> &frames, const QRect &page) {
        w.SelectionDrawing()->ShowFrames(frames, page);
    };
    h.showBand = [&w](const QRect &band, const QRect &page) { w.SelectionDrawing()->ShowBand(band, page); };
    h.clearDrawing = [&w] { w.SelectionDrawing()->Clear(); };
    return h;
}

} // namespace

void MainWindow::CreateGestures()
{
    gestures_ = std::make_unique<SelectionGestures>(lbpMain_, state_, options_, GestureHooks(*this));
}

void MainWindow::InstallMouseHandlers()
{
    selectionOverlay_ = new SelectionOverlay(*lbpMain_);
    gestures_->ConnectControlEvents();
}

} // namespace Quillmark5
