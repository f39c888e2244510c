// The design following a new label or paper size: every element of every
// label group is scaled by the ratio of the new to the old label size, the
// page boxes (when asked) by that of the paper, and the font sizes of texts
// and page boxes (when asked) by the ratio of the means of width and height.
//
// Lengths are scaled on a grid of 0.01 mm with integer arithmetic, so that
// the result does not depend on the float noise of the sizes: hundredths of
// each length, MulDiv, then back to millimetres. Font sizes come out in
// whole hundredths of a point.
//
// The sheet layout dialog scales from the geometry it recorded when it
// opened (so that Apply can be repeated and Cancel puts everything back);
// the main window's printer dialog scales the job as it stands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {
class IMoveable;
class LabelPrinter;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

// The elements of every label group (groups in order, each group's
// elements in drawing order), and the page boxes in order.
std::vector<std::shared_ptr<kvLabelPrinter5::IMoveable>> LabelElementWalk(const kvLabelPrinter5::LabelPrinter &control);
std::vector<std::shared_ptr<kvLabelPrinter5::IMoveable>> PageBoxWalk(const kvLabelPrinter5::LabelPrinter &control);

// Scales the job of control after its label or paper size changed, as the
// three settings say: nothing without "LayoutResizeElements"; the elements
// when the label size changed; the page boxes when the paper changed and
// "LayoutResizePageBox" is set. ScreenUpdate is off meanwhile and restored
// on every path. An engine error puts every object back as it was and is
// raised to the caller. Records no undo step.
void ResizeElementsAfterLayout(kvLabelPrinter5::LabelPrinter &control, float newLabelWidth, float newLabelHeight,
                               float oldLabelWidth, float oldLabelHeight, float newPaperWidth,
                               float newPaperHeight, float oldPaperWidth, float oldPaperHeight);

// The main window's hook for its printer dialog, working on control while
// it lives.
std::function<void(float, float, float, float, float, float, float, float)>
LayoutResizeHook(const std::weak_ptr<kvLabelPrinter5::LabelPrinter> &control);

} // namespace Quillmark5
