// A barcode element drawn on its own: into a painter (the symbol in the
// element's box, over its background, turned by its rotation) and into an
// image file at a chosen resolution. The drawing itself is the renderer's
// (engine/render/LabelRenderer.h); these are the element's entry points.
#pragma once

#include "engine/barcode/Barcode.h"
#include "engine/render/LabelRenderer.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace kvLabelPrinter5 {

class LabelPrinter;

// Draws the element into `box`, its unrotated box in device pixels of the
// painter (pixel mode, scale 1).
void RenderBarcodeElement(Barcode &barcode, QPainter &painter, const QRectF &box, const QString &renderCode);

// The barcode bitmap for an element held by address (the element's own
// SaveImage): the element is looked up in its group so that the render
// events get the host's object.
bool RenderBarcodeToBitmap(Barcode *barcode, const QString &fileName, int32_t format, int32_t page, int16_t column,
                           int16_t row, LabelPrinter *control, float resolution, const BarcodeRenderHooks &hooks = {});

} // namespace kvLabelPrinter5
