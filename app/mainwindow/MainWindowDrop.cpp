// Files dragged onto the label view: a job, labels, layout or settings file
// is opened; a data file goes to the label group under the drop point.
#include "app/mainwindow/DroppedFiles.h"
#include "app/mainwindow/MainWindow.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

std::shared_ptr<LabelGroup> MainWindow::DropTargetGroup(float x, float y) const
{
    const auto groups = lbpMain_->LabelGroups();
    if (groups->Count() == 0)
        return nullptr;
    if (groups->Count() == 1)
        return groups->Item(1);
    return lbpMain_->HitTesLabelGroup(x, y);
}

void MainWindow::DragOverSheet(const QMimeData *data, int32_t &effect, float x, float y)
{
    effect = 0;
    try {
        const DroppedFile dropped = ReadDroppedFile(data);
        switch (dropped.kind) {
        case DropKind::DataFile:
            effect = DropTargetGroup(x, y) ? 1 : 0;
            break;
        case DropKind::JobFile:
        case DropKind::LayoutFile:
            effect = 1;
            break;
        case DropKind::Refused:
            break;
        }
    } catch (const platform::ComError &) {
        effect = 0;
    }
}

void MainWindow::DropOnSheet(const QMimeData *data, float x, float y)
{
    try {
        const DroppedFile dropped = ReadDroppedFile(data);
        switch (dropped.kind) {
        case DropKind::DataFile:
            // The label-group dialog opens on its data tab with the file.
            if (const auto group = DropTargetGroup(x, y))
                SetLabelGroup(group, dropped.file, dropped.connectionType);
            break;
        case DropKind::JobFile:
            ReplaceJobWithFile(dropped.file, true);
            break;
        case DropKind::LayoutFile:
            LoadFile(dropped.file, false, true);
            break;
        case DropKind::Refused:
            break;
        }
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description().isEmpty() ? GetText(110204) : e.Description(), MbIconStop, this);
    }
}

} // namespace Quillmark5
