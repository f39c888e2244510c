// The box and font size of one element or page box, and their scaling.
//
// Lengths are scaled on a grid of 0.01 mm with integer arithmetic, so that
// the result does not depend on the float noise of the sizes: hundredths of
// each length, MulDiv, then back to millimetres. Font sizes come out in
// whole hundredths of a point.
#pragma once

#include <cstdint>

namespace kvLabelPrinter5 {
class IMoveable;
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

} // namespace Quillmark5
