// The window's side of the editing commands and of the editors and dialogs:
// the editing component reaches the selection, the toolbar and the editors
// through the hooks set here.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"
#include "app/mainwindow/StatusPanels.h"

#include "app/selection/SelectionGestures.h"

namespace Quillmark5 {

JobEditing::Hooks MainWindow::EditingHooks()
{
    JobEditing::Hooks h;
    h.owner = this;
    h.selectLabel = [this](const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool skipElementIcon,
                           bool skipUpdate, bool skipUnselect) {
        gestures_->SelectLabel(group, skipElementIcon, skipUpdate, skipUnselect);
    };
    h.setElementSetupEnabled = [this](bool enabled) { toolbar_->SetElementSetupEnabled(enabled); };
    h.updateToolBoxIcons = [this] { toolPanel_->UpdateToolBoxIcons(); };
    h.labelNumberChanged = [this] {
        if (statusPanels_)
            statusPanels_->SetLabelNumber();
    };
    h.editElement = [this](const std::shared_ptr<kvLabelPrinter5::ILabelElement> &element) {
        dialogs_->EditElement(element);
    };
    h.editPageBox = [this](const std::shared_ptr<kvLabelPrinter5::PageBox> &box) { dialogs_->EditPageBox(box); };
    h.editGroup = [this](const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) {
        dialogs_->SetLabelGroup(group, QString(), 0);
    };
    h.setBusy = [this](bool busy) { setEnabled(!busy); };
    h.showStatus = [this](const QString &text) { ShowStatusMessage(text); };
    return h;
}

void MainWindow::InstallEditing()
{
    editing_ = std::make_unique<JobEditing>(lbpMain_, *session_, state_, options_, EditingHooks());
    dialogs_ = std::make_unique<EditorDialogs>(*this);
    dialogs_->WizardTarget = [this] { return Menus().Codes().ManageTargetGroup(); };
}

} // namespace Quillmark5
