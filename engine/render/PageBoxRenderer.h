// Page boxes drawn on a sheet: once per page, below or above the labels,
// on the pages their visibility selects, in their drawing order, each
// between its two render events (in which the host gives its text).
#pragma once

#include "engine/control/SharedProcedures.h"
#include "engine/render/RenderTypes.h"

#include <QRectF>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class LabelPrinter;
class PageBox;

// Page-box visibility flags against a page of the job.
bool IsShownOnPage(int32_t pageVisibility, int32_t page, int32_t pageCount);

struct PageBoxPass {
    int32_t page = 1;
    int32_t firstLabel = 0;
    int32_t lastLabel = 0;
    int32_t position = 1; // LabelPrinterPageboxPosition
    // Pixel mode (preview): the page's clip (none: no clip), the sheet and
    // the window's drawing rectangle, and the preview's look.
    const QRegion *clip = nullptr;
    LongRect sheetRect{};
    LongRect windowRect{};
    const PreviewLook *look = nullptr;
    // Millimetre mode: the printer's offsets (x to the right, y negative
    // downwards, as the print job keeps it) and the scale.
    double offsetX = 0;
    double offsetY = 0;
    float scale = 1.0f;
};

// Draws the page boxes of one pass.
void RenderPageBoxes(LabelPrinter &control, const RenderSurface &s, const PageBoxPass &pass);

// One page box with the text the host gave. Pixel mode: `box` is its pixel
// rectangle; millimetre mode: the offset to subtract from its position.
void RenderPageBoxElement(PageBox &box, const QRectF &rectOrOffset, bool selectionsShown, const RenderSurface &s,
                          float scale, const LongRect &sheetRect, LabelPrinter &control, const QString &renderText,
                          const PreviewLook *look, const std::shared_ptr<PageBox> &self);

} // namespace kvLabelPrinter5
