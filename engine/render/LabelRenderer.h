// Composition of one label position: the label's outline and background
// (with its bleed), then every element of its group in drawing order, each
// between the Before and After render events of its kind. Entry points: the
// preview of one position, the printed label, the label bitmap and the
// barcode bitmap; plus the barcode element's drawing, the bleed margins,
// the preview's replica cross and its selection frames.
#pragma once

#include "engine/barcode/Barcode.h"
#include "engine/control/SharedProcedures.h"
#include "engine/render/RenderEvents.h"
#include "engine/render/RenderTypes.h"
#include "platform/Picture.h"

#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class IMoveable;
class LabelGroup;
class LabelPrinter;

// A white RGB32 image of that size with its resolution set; null when the
// size is not a usable image or would take more memory than the machine
// can spare (the caller reports its image error).
QImage AllocateRenderImage(double width, double height, double dpi);

// The control's page count (the pages its job needs while none was stored).
int32_t EffectivePageCount(const LabelPrinter &control);

// Bleed of a label at a sheet position, in millimetres: the full tolerance
// at the sheet's edges, at most half the gap towards a neighbour.
struct BleedMargins {
    float left = 0, top = 0, right = 0, bottom = 0;
};
BleedMargins GetBleedMargins(const LabelPrinter &control, int32_t column, int32_t row);

// The preview of one position (pixel mode, scale = zoom / 100). `clip` is
// the page's clip (none: no clip); the visible area is the sheet rectangle
// cut to the window's drawing rectangle and the rulers. selectionShown
// becomes true when the frame of a selected element was drawn.
void RenderLabelPreview(const RenderSurface &s, const QRegion *clip, const LongRect &position,
                        const std::shared_ptr<LabelGroup> &group, LabelPrinter &control, const PreviewLook &look,
                        const LabelPosition &pos, const LongRect &sheetRect, const LongRect &windowRect,
                        bool &selectionShown);

// The printed label (millimetre mode, scale 1) in its box on the sheet.
void RenderLabelPrint(const RenderSurface &s, const QRectF &labelBox, const std::shared_ptr<LabelGroup> &group,
                      LabelPrinter &control, const LabelPosition &pos);

// The label at a sheet position as a bitmap at `resolution` dots per inch:
// into `picture` when the file name is empty, else into the file in the
// image format (1..5). 380 for a missing control or a position outside the
// sheet; false when cancelled or no image could be made.
bool RenderLabelToBitmap(const std::shared_ptr<LabelGroup> &group, const QString &fileName, int32_t format,
                         int32_t page, int16_t column, int16_t row, LabelPrinter *control, float resolution,
                         platform::PicturePtr *picture, QImage *image = nullptr);

// The barcode as drawn at a sheet position, into an image file. Checks come
// first, before any event or file: 380 for a missing element or control, an
// empty file name, a format outside 1..5, a resolution that is not a
// positive number or a position outside the sheet; 321 when a file of that
// name exists and cannot be replaced. The file is replaced whole or not at
// all; false when cancelled or no image could be made.
bool RenderBarcodeToBitmap(const std::shared_ptr<Barcode> &barcode, const QString &fileName, int32_t format,
                           int32_t page, int16_t column, int16_t row, LabelPrinter *control, float resolution,
                           const BarcodeRenderHooks &hooks = {});
// The same drawing into an image (no file, no checks of the position).
QImage RenderBarcodeImage(Barcode &barcode, float resolution, const QString &renderCode);

// The barcode element: background, turn, and the symbol of the render code
// in its box (a square Data Matrix and QR Code square, a rectangular Data
// Matrix in its proportions, both centred; the others fill the box).
void RenderBarcodeElement(Barcode &barcode, float scale, const RenderSurface &s, const LongRect &pixelRect,
                          const QPointF &origin, const QString &renderCode);
// Where the symbol goes inside the drawing box.
QRectF BarcodeSymbolRect(const Barcode &barcode, const QRectF &box);

void DrawReplicaCross(const RenderSurface &s, const LongRect &position, const LabelPrinter &control,
                      const PreviewLook &look);
void DrawSelectionFrame(const RenderSurface &s, const LongRect &selection, const std::shared_ptr<IMoveable> &element,
                        LabelPrinter &control, const QPen &pen, const QBrush &brush);
void DrawLabelSelection(const RenderSurface &s, const LongRect &position, const QPen &pen, const QBrush &brush,
                        const LabelPrinter &control);

// The preview's look taken from the control's view properties.
PreviewLook PreviewLookOf(const LabelPrinter &control);

// The selection pen and brush of the preview's look.
QPen SelectionPen(const PreviewLook &look);
QBrush SelectionBrush(const PreviewLook &look);

} // namespace kvLabelPrinter5
