// A barcode element drawn on its own: into a painter (the symbol in the
// element's box, over its background, turned by its rotation) and into an
// image file at a chosen resolution.
#pragma once

#include "engine/barcode/Barcode.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace kvLabelPrinter5 {

class LabelPrinter;

// Draws the element into `box`, its unrotated box in device units of the
// painter: marks it rendered, fills the background when it is opaque, turns
// the drawing clockwise by the rotation about the box centre and replays the
// symbol of `renderCode` (GetRenderEmf with position 0). Data Matrix keeps
// its aspect ratio and QR Code stays square, centred in the box; every other
// symbol fills the box. Nothing but the background is drawn when no symbol
// can be made.
void RenderBarcodeElement(Barcode &barcode, QPainter &painter, const QRectF &box, const QString &renderCode);

// The image of the element at `resolution` dots per inch: white, the size of
// its selection box (the box around the turned symbol), with the element
// drawn centred. With Autosize the box first follows the symbol. A null
// image when the size is not a usable image (nothing to draw or too large).
QImage RenderBarcodeImage(Barcode &barcode, float resolution, const QString &renderCode);

// Writes the element as drawn at a label position into an image file
// (LabelPrinterImageSaveFormat 1..5). Checks come first, before any event or
// file: 380 for a missing element or control, an empty file name, a format
// outside 1..5, a resolution that is not positive, or a page, column or row
// below 1; 321 when a file of that name exists and cannot be replaced (a
// folder, or a file that may not be written or has no write permission at
// all). The hooks are called around the drawing with the being-rendered
// flag set; a cancelled drawing writes nothing and gives false. The file is
// replaced whole or not at all; false when no image could be made or
// written.
bool RenderBarcodeToBitmap(Barcode *barcode, const QString &fileName, int32_t format, int32_t page, int16_t column,
                           int16_t row, LabelPrinter *control, float resolution, const BarcodeRenderHooks &hooks = {});

} // namespace kvLabelPrinter5
