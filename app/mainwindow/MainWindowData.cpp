// The main window's side of the data-source links: the refresh component
// wired to this window (its job, its undo, the progress window, the
// password dialog), and the window's calls that forward to it.
#include "app/mainwindow/DataRefreshPassword.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/StatusPanels.h"

#include "app/dialogs/dataupdate/DataUpdateWindow.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

void MainWindow::InstallDataRefresh()
{
    DataRefreshHooks hooks;
    hooks.groups = [this] { return lbpMain_->LabelGroups(); };
    hooks.screenUpdate = [this](bool on) {
        lbpMain_->SetScreenUpdate(on);
        // The label range is the one of the page last drawn: new records
        // are counted while nothing is drawn, and read again here.
        if (on)
            statusPanels_->SetLabelNumber();
    };
    hooks.recordsRead = [this] {
        LabelPrinter &c = *lbpMain_;
        if (c.PageCount() < c.Page())
            c.SetPage(c.PageCount());
        statusPanels_->SetLabelNumber();
    };
    hooks.saveState = [this](const QString &description) { session_->SaveState(description, true); };
    hooks.unlinkGroup = [this](const std::shared_ptr<LabelGroup> &group) { dialogs_->SetLabelGroup(group, QString(), 0); };
    hooks.deferMessage = [this](const QString &message) { state_.DeferredDataErrors = message; };
    hooks.showProgress = [this](int32_t connectionType) -> std::unique_ptr<IRefreshProgress> {
        auto window = std::make_unique<DataUpdateWindow>(connectionType, this);
        window->show();
        return window;
    };
    hooks.askPassword = [this](const QString &linkText) { return AskLinkPassword(linkText, this); };
    hooks.owner = this;
    dataRefresh_ = std::make_unique<DataRefresh>(std::move(hooks));
}

} // namespace Quillmark5
