#include "app/shell/GeometrySnapshot.h"

#include "app/shell/LayoutResize.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/IMoveable.h"

#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

void GeometrySnapshot::Record(const LabelPrinter &control)
{
    entries_.clear();
    for (const auto &element : LabelElementWalk(control))
        entries_.push_back({element, RecordGeometry(*element), false});
    for (const auto &box : PageBoxWalk(control))
        entries_.push_back({box, RecordGeometry(*box), true});
}

void GeometrySnapshot::Scale(float newLabelWidth, float newLabelHeight, float oldLabelWidth, float oldLabelHeight,
                             float newPaperWidth, float newPaperHeight, float oldPaperWidth, float oldPaperHeight,
                             bool elements, bool pageBoxes, bool fonts) const
{
    for (const Entry &entry : entries_) {
        if (entry.pageBox ? !pageBoxes : !elements)
            continue;
        const std::shared_ptr<IMoveable> object = entry.object.lock();
        if (!object)
            continue;
        if (entry.pageBox)
            ScaleMoveable(*object, entry.geometry, newPaperWidth, newPaperHeight, oldPaperWidth, oldPaperHeight,
                          fonts);
        else
            ScaleMoveable(*object, entry.geometry, newLabelWidth, newLabelHeight, oldLabelWidth, oldLabelHeight,
                          fonts);
    }
}

void GeometrySnapshot::Restore() const
{
    std::exception_ptr first;
    for (const Entry &entry : entries_) {
        const std::shared_ptr<IMoveable> object = entry.object.lock();
        if (!object)
            continue;
        try {
            RestoreGeometry(*object, entry.geometry);
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

} // namespace Quillmark5
