// Resizing a rectangle by one of its eight grips: the arithmetic shared by
// the mouse's resize of the selection (a Geometrics selection box in
// millimetres) and the outline frames that follow the pointer while the
// preview stays frozen (whole window pixels). Plain functions, no state.
//
// Grips, clockwise from the top: 0 top edge, 1 top-right corner, 2 right
// edge, 3 bottom-right, 4 bottom edge, 5 bottom-left, 6 left edge, 7
// top-left; any other number changes nothing. Flags (the mouse event's
// shift state; only the two low bits count): 1 keep the aspect ratio
// (corner grips), 2 resize symmetrically about the centre. dx and dy are
// the grip's movement since the last step, right and down positive. The
// result: 0 nothing changed, 1 the width changed, 2 the height, 3 both.
#pragma once

#include <QRect>
#include <cstdint>

namespace kvLabelPrinter5 {
class Geometrics;
}

namespace Quillmark5 {

// A size never goes below this, in the rectangle's unit.
constexpr float kGripMinimumSize = 0.2f;

enum GripFlags : int16_t {
    kGripKeepAspect = 1,
    kGripSymmetric = 2,
};

struct GripRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// The rule behind both callers; the rectangle is changed in place only when
// the result is not 0.
int32_t ResizeRectangle(GripRect &rect, int16_t flags, int32_t grip, float dx, float dy);

// The selection box of geometrics (millimetres), written back with one
// SelectionMove when something changed.
int32_t ResizeSelectionByGrip(kvLabelPrinter5::Geometrics &geometrics, int16_t flags, int32_t grip, float dx,
                              float dy);

// A pixel rectangle whose right() and bottom() are its far edges (as
// QRect::setCoords stores them); the new edges are rounded, halves to even.
int32_t ResizeRectByGrip(QRect &rect, int16_t flags, int32_t grip, float dx, float dy);

} // namespace Quillmark5
