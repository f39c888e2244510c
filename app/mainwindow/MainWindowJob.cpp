// The window's side of the job session: what the session asks of the
// window, and the caption, toolbar and undo commands following the job.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/mainwindow/LoadingNotice.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainToolbar.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/Startup.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/UndoHistory.h"

#include <QAction>
#include <QFileInfo>
#include <QStatusBar>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// The undo or redo button's tooltip: the command alone, or the command with
// the step it takes back through a text of its own, so that every language
// sets the words in its own order.
QString StepToolTip(int32_t command, int32_t withStep, const QString &step)
{
    const QString description = step.trimmed();
    if (description.isEmpty())
        return GetText(command).trimmed();
    return GetText(withStep).replace(QStringLiteral("|1"), description);
}

} // namespace

JobSession::Host MainWindow::SessionHost()
{
    JobSession::Host host;
    host.owner = this;
    host.mergeChoice = [this] { return options_.WarningMerge(); };
    host.resetSelection = [this](JobSession::SelectionReset reset) {
        state_.LastSelMov.reset();
        if (reset == JobSession::SelectionReset::UndoStep || reset == JobSession::SelectionReset::OpenedFile)
            state_.LastSelGroup.reset();
        if (reset == JobSession::SelectionReset::UndoStep)
            return;
        state_.LastGroupClicked = 0;
        state_.LastObjectClicked = kClickedNothing;
        state_.IsMulti = false;
    };
    host.selectionRestored = [this](const std::shared_ptr<IMoveable> &object,
                                    const std::shared_ptr<LabelGroup> &group) {
        state_.LastSelMov = object;
        state_.LastSelGroup = group;
        // The commands on the selection follow the rebuilt one.
        toolbar_->SetElementSetupEnabled(object != nullptr);
        toolPanel_->UpdateToolBoxIcons();
    };
    host.noteDataLinks = [this](int32_t groupsBefore) { dataRefresh_->NoteOpenedDataLinks(groupsBefore); };
    host.checkDataUpdate = [this](int32_t context) { dataRefresh_->DataUpdateCheck(context); };
    host.addFirstGroup = [this] { editing_->AddLabel(false); };
    host.runExport = [this](int32_t mode) { RunSaveExport(mode); };
    host.dataFileDropped = [this](const std::shared_ptr<LabelGroup> &group, const QString &file,
                                  int32_t connectionType) { dialogs_->SetLabelGroup(group, file, connectionType); };
    host.showStatus = [this](const QString &text) { ShowStatusMessage(text); };
    host.clearStatus = [this](const QString &text) {
        if (statusBar()->currentMessage() == text)
            statusBar()->clearMessage();
    };
    host.watchLoad = [this](const QString &file) { return WatchWindowLoad(file, this); };
    host.fileChanged = [this] { UpdateCaption(); };
    host.jobReplaced = [this] { ShowJobState(); };
    host.jobRestored = [this] { ShowJobContent(); };
    host.historyChanged = [this] { UpdateUndoButtons(); };
    return host;
}

void MainWindow::RunSaveExport(int32_t mode)
{
    if (mode == 9)
        dialogs_->ShowBarcodeExport();
    else if (mode == 10)
        dialogs_->ShowLabelExport();
    else if (mode == 11)
        dialogs_->ShowPageExport();
}

void MainWindow::ShowJobState()
{
    // Nothing is selected in a job just opened or started.
    toolbar_->SetElementSetupEnabled(false);
    toolPanel_->UpdateToolBoxIcons();
    ShowJobContent();
}

void MainWindow::ShowJobContent()
{
    UpdateCaption();
    statusPanels_->ShowJob();
}

void MainWindow::UpdateCaption()
{
    const QString file = session_->JobFile();
    if (file.isEmpty())
        setWindowTitle(ProgramTitle() + QLatin1Char(' ') + GetText(110281));
    else
        setWindowTitle(ProgramTitle() + QStringLiteral(" - ") + QFileInfo(file).fileName());
}

void MainWindow::UpdateUndoButtons()
{
    if (!actUndo_ || !actRedo_)
        return;
    const auto history = lbpMain_->UndoRedo();
    actUndo_->setEnabled(history->UndoCount() > 0);
    actUndo_->setToolTip(StepToolTip(110773, 300463, history->DescriptionPrev()));
    actRedo_->setEnabled(history->RedoCount() > 0);
    actRedo_->setToolTip(StepToolTip(110774, 300464, history->DescriptionNext()));
}

} // namespace Quillmark5
