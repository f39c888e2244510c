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

// x x 100 computed as a float, rounded to the nearest whole number (halves
// to even). Raises 6 (overflow) when it does not fit 32 bits.
int32_t Hundredths(float x);
// value x newSize / oldSize on the 0.01 grid: MulDiv(Hundredths(newSize),
// Hundredths(value), Hundredths(oldSize)) / 100. An old size of 0
// hundredths gives no ratio: value comes back as it is. A result that does
// not fit 32 bits raises 6.
float ScaleOnGrid(float value, float newSize, float oldSize);
// A font size in points scaled by newMean / oldMean the same way, in whole
// hundredths of a point; an old mean of 0 hundredths keeps the size.
double ScaleFontSize(float size, float newMean, float oldMean);

// The box of one element or page box, and its font size for a text or a
// page box (0 for barcodes and graphics).
struct MoveableGeometry {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    float fontSize = 0;
    bool operator==(const MoveableGeometry &) const = default;
};

MoveableGeometry RecordGeometry(const kvLabelPrinter5::IMoveable &object);
// Writes the box back, and the font size of a text or a page box.
void RestoreGeometry(kvLabelPrinter5::IMoveable &object, const MoveableGeometry &geometry);
// Sets object's box to from scaled by the new to the old size (left and
// width by the widths, top and height by the heights, in that order), and
// with fonts the font size of a text or a page box by the means. Engine
// errors (a size the object refuses) pass on.
void ScaleMoveable(kvLabelPrinter5::IMoveable &object, const MoveableGeometry &from, float newWidth,
                   float newHeight, float oldWidth, float oldHeight, bool fonts);

// The elements of every label group (groups in order, each group's
// elements in drawing order), and the page boxes in order.
std::vector<std::shared_ptr<kvLabelPrinter5::IMoveable>> LabelElementWalk(const kvLabelPrinter5::LabelPrinter &control);
std::vector<std::shared_ptr<kvLabelPrinter5::IMoveable>> PageBoxWalk(const kvLabelPrinter5::LabelPrinter &control);

// The three settings "LayoutResizeElements", "LayoutResizeFonts" and
// "LayoutResizePageBox" (Booleans, false when missing).
struct ResizeOptions {
    bool elements = false;
    bool fonts = false;
    bool pageBoxes = false;
    bool operator==(const ResizeOptions &) const = default;
};
ResizeOptions ReadResizeOptions();
void WriteResizeOptions(const ResizeOptions &options);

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
