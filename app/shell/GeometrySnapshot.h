#pragma once

#include "app/shell/MoveableGeometry.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class IMoveable;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The geometry of a whole job at one moment: every element in the walk
// order, then every page box. Scale and Restore work on the objects
// recorded (a released one is skipped).
class GeometrySnapshot {
public:
    void Record(const kvLabelPrinter5::LabelPrinter &control);
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }
    // From the recorded geometry: with elements the elements scaled by the
    // label sizes, with pageBoxes the page boxes by the paper sizes; fonts
    // as asked. Errors pass on, leaving the objects before the failing one
    // scaled.
    void Scale(float newLabelWidth, float newLabelHeight, float oldLabelWidth, float oldLabelHeight,
               float newPaperWidth, float newPaperHeight, float oldPaperWidth, float oldPaperHeight, bool elements,
               bool pageBoxes, bool fonts) const;
    // Every recorded object back to its recorded box and font size; goes on
    // past an object that refuses (best effort); the first error is raised
    // at the end.
    void Restore() const;

private:
    struct Entry {
        std::weak_ptr<kvLabelPrinter5::IMoveable> object;
        MoveableGeometry geometry;
        bool pageBox = false;
    };
    std::vector<Entry> entries_;
};

} // namespace Quillmark5
