// A whole sheet of the job in millimetres: the page boxes below the labels,
// every label position of the page with its render events, the page boxes
// above, then the crop marks. Used for page images (and usable by the
// print job, which passes its printer offsets).
#pragma once

#include "engine/render/RenderTypes.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

namespace kvLabelPrinter5 {

class LabelPrinter;

// One label of the job on its sheet.
struct SheetLabel {
    int32_t labelNumber = 0; // 1-based number in the job
    int32_t groupIndex = 0;  // 1-based index of its group
    int16_t column = 1;
    int16_t row = 1;
};

// The labels of a page (1-based), in drawing order: the first page starts at
// the control's start position, every other page at its first cell; the
// position advances in the rendering order.
std::vector<SheetLabel> LabelsOfPage(const LabelPrinter &control, int32_t page);

// Draws page `page` on a millimetre surface; the labels are moved by the
// printer's offsets (x to the right; y negative for an offset downwards).
// Returns the label boxes drawn.
std::vector<QRectF> RenderSheetPage(LabelPrinter &control, const RenderSurface &s, int32_t page, double offsetX,
                                    double offsetY);

// The crop marks of the control's mode over a sheet whose label boxes were
// drawn (x0, y0: the printer's offsets in millimetres; 0 for page images).
void DrawCropMarks(LabelPrinter &control, const RenderSurface &s, const std::vector<QRectF> &labelBoxes, double x0,
                   double y0);

// The page as an image of the paper's size at `resolution` dots per inch,
// white, with the resolution stored; null when the page is outside the job
// or the image cannot be made.
QImage RenderPageImage(LabelPrinter &control, int32_t page, float resolution);

} // namespace kvLabelPrinter5
