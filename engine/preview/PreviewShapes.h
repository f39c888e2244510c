// Label outlines of the preview in client pixels: the corner size of a
// rounded label, whether a point lies inside a label's outline, and the
// paths the grid and the crop marks draw.
#pragma once

#include "engine/control/SharedProcedures.h"

#include <QPainterPath>
#include <cstdint>

namespace kvLabelPrinter5 {

// Diameter of the corner ellipse of a rounded label region: round(ratio x
// side) held to round(side / 2), the smaller of width and height.
int32_t PreviewCornerDiameter(const LongRect &rect, double ratio);

// The point lies in the label: a rectangle with left and top edges in and
// right and bottom edges out; an ellipse or rounded rectangle over the
// rectangle widened by one pixel at its far edges, as the label is drawn.
bool LabelShapeContains(const LongRect &rect, int32_t shape, double ratio, int32_t x, int32_t y);

// The corner radius the grid uses for rounded labels: the mean of the two
// corner sizes, rounded (0 for a ratio of 0 or other shapes).
int32_t GridCornerRadius(const LongRect &rect, int32_t shape, double ratio);

// The outline path of a label box in a shape; a rounded shape with radius
// 0 is a rectangle.
QPainterPath LabelShapePath(int32_t shape, double x, double y, double width, double height, double radius);

} // namespace kvLabelPrinter5
