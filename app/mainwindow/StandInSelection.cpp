// Stand-in for the selection, until the mouse handling exists: clearing
// (no group) unselects groups, page boxes and, unless told otherwise,
// elements; a group is toggled.
#include "app/mainwindow/MainWindow.h"

#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

namespace Quillmark5 {

void MainWindow::SelectLabel(const std::shared_ptr<kvLabelPrinter5::LabelGroup> &group, bool skipElementIcon,
                             bool skipUpdate, bool skipUnselect)
{
    const bool wasSelected = group && group->Selected();
    for (const auto &each : *lbpMain_->LabelGroups()) {
        each->SetSelected(false);
        if (!skipUnselect || group)
            for (const auto &element : *each->LabelElements())
                element->SetSelected(false);
    }
    for (const auto &entry : *lbpMain_->PageBoxes())
        entry.item->SetSelected(false);
    state_.LastSelMov.reset();
    state_.LastSelGroup.reset();
    if (group && !wasSelected) {
        group->SetSelected(true);
        state_.LastSelGroup = group;
    }
    if (!skipElementIcon) {
        SetElementSetupEnabled(false);
        UpdateToolBoxIcons();
    }
    if (!skipUpdate)
        lbpMain_->SetScreenUpdate(true);
}

} // namespace Quillmark5
