// The window's side of the render-time merge: the job's file and print mode
// for the merge, the preview's frames and page for the mouse, the tool
// palette's group, and the exporter's way to the merge.
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/DockedToolPanel.h"

#include "app/export/ExportEngines.h"
#include "app/shell/MessageSeam.h"

#include <QStatusBar>

namespace Quillmark5 {

void MainWindow::InstallMerge()
{
    merge_ = std::make_unique<LabelMerge>(lbpMain_);
    LabelMerge &m = *merge_;
    m.JobFile = [this] { return session_->JobFile(); };
    m.Message = [this](const QString &text, int32_t style) { ShowMessage(text, style, this); };
    // The preview names what it could not merge in the status bar, and
    // takes its word back after a pass that merged everything (unless
    // another message stands there by then).
    m.PreviewNotice = [this, shown = QString()](const QString &text) mutable {
        if (!text.isEmpty())
            ShowStatusMessage(text);
        else if (!shown.isEmpty() && statusBar()->currentMessage() == shown)
            statusBar()->clearMessage();
        shown = text;
    };
    m.FramesCleared = [this] { state_.FrameList.clear(); };
    m.SelectionFrame = [this](const QRect &frame) { state_.FrameList.push_back(frame); };
    m.PageDrawn = [this](const QRect &page) { state_.PageRect = page; };
    m.GroupShown = [this](const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group) {
        if (toolPanel_->UpdateToolBoxCount)
            toolPanel_->UpdateToolBoxCount(group);
    };
}

ExportHost ExportHostOf(MainWindow &window)
{
    return ExportHostOf(window.lbpMain(), window.Session().JobFile(), window.Merge());
}

} // namespace Quillmark5
