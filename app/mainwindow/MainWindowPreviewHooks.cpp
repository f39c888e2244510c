// What the main window collects from each preview pass: the frames of the
// selection as drawn (for its own drag and band drawing), the page's
// rectangle, fresh computer and user names for the references, the start of
// the next page's first and last label, and the group whose label count the
// tool palette shows. The back buffer's painter is only valid inside the
// event, so it is never kept.
#include "app/mainwindow/MainWindow.h"

#include "app/shell/FilesAndPaths.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// A rectangle from its four edges as the engine gives them: right() and
// bottom() answer the values passed.
QRect FromEdges(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    QRect r;
    r.setCoords(left, top, right, bottom);
    return r;
}

} // namespace

void MainWindow::ConnectPreviewHandlers()
{
    renderHandlers_.push_back(lbpMain_->PreviewBeforeDraw.Connect(
        [this](QPainter *, int32_t, int32_t, int32_t, int32_t) { state_.FrameList.clear(); }));
    renderHandlers_.push_back(lbpMain_->PreviewRenderElementSelection.Connect(
        [this](const std::shared_ptr<IMoveable> &, int32_t left, int32_t top, int32_t right, int32_t bottom) {
            state_.FrameList.push_back(FromEdges(left, top, right, bottom));
        }));
    renderHandlers_.push_back(lbpMain_->PreviewBeforeRender.Connect(
        [this](QPainter *, int32_t left, int32_t top, int32_t right, int32_t bottom) {
            state_.PageRect = FromEdges(left, top, right, bottom);
            // Taken after the page was drawn: they serve the next pass.
            state_.CachedMachineName = ComputerName();
            state_.CachedUserName = CurrentUserName();
            state_.PageFirstLabel = 0;
            state_.PageLastLabel = 0;
        }));
    renderHandlers_.push_back(
        lbpMain_->PreviewRenderComplete.Connect([this](int32_t &firstGroup, int32_t &, int32_t &selectedGroup) {
            if (!UpdateToolBoxCount || state_.CommandLinePrint)
                return;
            try {
                const auto groups = lbpMain_->LabelGroups();
                std::shared_ptr<LabelGroup> group;
                if (selectedGroup != 0)
                    group = groups->Item(selectedGroup);
                else if (firstGroup != 0)
                    group = groups->Item(firstGroup);
                if (!group && groups->Count() == 1)
                    group = groups->Item(1);
                UpdateToolBoxCount(group);
            } catch (...) {
            }
        }));
}

} // namespace Quillmark5
