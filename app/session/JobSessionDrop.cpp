// Files dragged onto the label view: a job, labels, layout or settings file
// is opened; a data file goes to the label group under the drop point.
#include "app/session/DroppedFiles.h"
#include "app/session/JobSession.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

std::shared_ptr<LabelGroup> JobSession::DropTargetGroup(float x, float y) const
{
    const auto groups = control_->LabelGroups();
    if (groups->Count() == 0)
        return nullptr;
    if (groups->Count() == 1)
        return groups->Item(1);
    return control_->HitTesLabelGroup(x, y);
}

int32_t JobSession::DragEffect(const QMimeData *data, float x, float y) const
{
    try {
        const DroppedFile dropped = ReadDroppedFile(data);
        switch (dropped.kind) {
        case DropKind::DataFile:
            return DropTargetGroup(x, y) ? 1 : 0;
        case DropKind::JobFile:
        case DropKind::LayoutFile:
            return 1;
        case DropKind::Refused:
            break;
        }
    } catch (const platform::ComError &) {
    }
    return 0;
}

void JobSession::Drop(const QMimeData *data, float x, float y)
{
    try {
        const DroppedFile dropped = ReadDroppedFile(data);
        switch (dropped.kind) {
        case DropKind::DataFile:
            // The group's data settings open with the file.
            if (const auto group = DropTargetGroup(x, y); group && host_.dataFileDropped)
                host_.dataFileDropped(group, dropped.file, dropped.connectionType);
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
        ShowError(e.Description());
    }
}

} // namespace Quillmark5
