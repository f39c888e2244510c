#include "app/shell/LayoutResize.h"

#include "app/shell/GeometrySnapshot.h"
#include "app/shell/ResizeOptions.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/IMoveable.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelElements.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

std::vector<std::shared_ptr<IMoveable>> LabelElementWalk(const LabelPrinter &control)
{
    std::vector<std::shared_ptr<IMoveable>> walk;
    for (const std::shared_ptr<LabelGroup> &group : control.LabelGroups()->List())
        for (const auto &element : group->LabelElements()->List())
            walk.push_back(element);
    return walk;
}

std::vector<std::shared_ptr<IMoveable>> PageBoxWalk(const LabelPrinter &control)
{
    std::vector<std::shared_ptr<IMoveable>> walk;
    const std::shared_ptr<PageBoxes> boxes = control.PageBoxes();
    for (int32_t i = 1; i <= boxes->Count(); ++i)
        walk.push_back(boxes->Item(i));
    return walk;
}

void ResizeElementsAfterLayout(LabelPrinter &control, float newLabelWidth, float newLabelHeight, float oldLabelWidth,
                               float oldLabelHeight, float newPaperWidth, float newPaperHeight, float oldPaperWidth,
                               float oldPaperHeight)
{
    const ResizeOptions options = ReadResizeOptions();
    if (!options.elements)
        return;
    const bool labelChanged = newLabelWidth != oldLabelWidth || newLabelHeight != oldLabelHeight;
    const bool paperChanged = newPaperWidth != oldPaperWidth || newPaperHeight != oldPaperHeight;
    const bool pageBoxes = paperChanged && options.pageBoxes;

    GeometrySnapshot before;
    before.Record(control);
    const bool screenUpdate = control.ScreenUpdate();
    control.SetScreenUpdate(false);
    try {
        before.Scale(newLabelWidth, newLabelHeight, oldLabelWidth, oldLabelHeight, newPaperWidth, newPaperHeight,
                     oldPaperWidth, oldPaperHeight, labelChanged, pageBoxes, options.fonts);
    } catch (...) {
        try {
            before.Restore();
        } catch (...) {
        }
        control.SetScreenUpdate(screenUpdate);
        throw;
    }
    control.SetScreenUpdate(screenUpdate);
}

std::function<void(float, float, float, float, float, float, float, float)>
LayoutResizeHook(const std::weak_ptr<LabelPrinter> &control)
{
    return [control](float newLabelWidth, float newLabelHeight, float oldLabelWidth, float oldLabelHeight,
                     float newPaperWidth, float newPaperHeight, float oldPaperWidth, float oldPaperHeight) {
        if (const std::shared_ptr<LabelPrinter> c = control.lock())
            ResizeElementsAfterLayout(*c, newLabelWidth, newLabelHeight, oldLabelWidth, oldLabelHeight,
                                      newPaperWidth, newPaperHeight, oldPaperWidth, oldPaperHeight);
    };
}

} // namespace Quillmark5
