// The window's side of the selection and its gestures: SelectionGestures
// does the work on the control; the window hands it the hooks that reach
// its undo glue, editors, popups, toolbar and the overlay over the label
// view, and forwards the commands the menus ask of the window.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/SelectionOverlay.h"

#include "app/menus/MenuCommands.h"
#include "app/selection/SelectionGestures.h"
#include "app/shell/MessageSeam.h"
#include "engine/control/LabelPrinter.h"

#include <QApplication>

namespace Quillmark5 {

SelectionGestures::Hooks MainWindow::GestureHooks()
{
    SelectionGestures::Hooks h;
    h.saveState = [this](const QString &description) { SaveState(description); };
    h.markDirty = [this] { SetIsDirty(true); };
    h.setElementSetupEnabled = [this](bool enabled) { SetElementSetupEnabled(enabled); };
    h.updateToolBoxIcons = [this] { UpdateToolBoxIcons(); };
    h.showPopup = [this](int32_t menu, int32_t param1, int32_t param2) { ShowXPPopup(menu, param1, param2); };
    h.editMoveable = [this] { SetMoveable(); };
    h.editGroup = [this](const std::shared_ptr<kvLabelPrinter5::LabelGroup> &g) { SetLabelGroup(g, QString(), 0); };
    h.editSheet = [this] { SetSheet(); };
    h.addElementAt = [this](int32_t mode, int32_t group, float l, float t, float w, float ht) {
        AddElementAt(mode, group, l, t, w, ht);
    };
    h.addPageBoxAt = [this](float l, float t, float w, float ht) { AddPageBoxAt(l, t, w, ht); };
    h.labelNumberChanged = [this] { SetLabelNumber(); };
    h.stepPage = [this](bool forward) { StepPage(forward); };
    h.commands = [this]() -> MenuCommands & { return MenuCommandTarget(); };
    h.multiHost = [this] {
        Quillmark5::MultiOperation::Host host;
        host.owner = this;
        host.windowFont = font();
        host.saveState = [this](const QString &description) { SaveState(description, false); };
        return host;
    };
    h.showError = [this](const QString &text) { ShowMessage(text, MbIconStop, this); };
    h.beep = [] { QApplication::beep(); };
    h.showFrames = [this](const std::vector<QRect> &frames, const QRect &page) {
        selectionOverlay_->ShowFrames(frames, page);
    };
    h.showBand = [this](const QRect &band, const QRect &page) { selectionOverlay_->ShowBand(band, page); };
    h.clearDrawing = [this] { selectionOverlay_->Clear(); };
    return h;
}

void MainWindow::InstallMouseHandlers()
{
    selectionOverlay_ = new SelectionOverlay(*lbpMain_);
    gestures_->ConnectControlEvents();
}

void MainWindow::SelectLabel(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool skipElementIcon,
                             bool skipUpdate, bool skipUnselect)
{
    gestures_->SelectLabel(group, skipElementIcon, skipUpdate, skipUnselect);
}

void MainWindow::SelectOnlyGroup(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group)
{
    gestures_->SelectOnlyGroup(group);
}

void MainWindow::SelectOnlyElement(int32_t groupIndex, const std::shared_ptr<kvLabelPrinter5::ILabelElement> &element)
{
    gestures_->SelectOnlyElement(groupIndex, element);
}

void MainWindow::SelectOnlyPageBox(const std::shared_ptr<kvLabelPrinter5::PageBox> &box)
{
    gestures_->SelectOnlyPageBox(box);
}

bool MainWindow::SelectionHasFont() const
{
    return gestures_->SelectionHasFont();
}

void MainWindow::MultiElementSetFont()
{
    gestures_->MultiElementSetFont();
}

void MainWindow::MultiElementSetForecolor()
{
    gestures_->MultiElementSetForecolor();
}

void MainWindow::MultiElementSetBackcolor()
{
    gestures_->MultiElementSetBackcolor();
}

void MainWindow::MultiOperation(int32_t index, int32_t operation)
{
    gestures_->MultiOperation(index, operation);
}

} // namespace Quillmark5
