// The control's relays of its preview's events (the engine's widgets
// library, with the preview).
#include "engine/control/LabelPrinter.h"
#include "engine/preview/PreviewHost.h"
#include "engine/preview/cPreview.h"

namespace kvLabelPrinter5 {

void LabelPrinter::ConnectPreviewRelays(cPreview &preview)
{
    cPreview *p = &preview;
    previewRelays_.push_back(preview.GotFocus.Connect([this](QWidget *other) {
        if (hideSelection_)
            RedrawPreview(false);
        PreviewHost::RaiseFocusChange(*this, other);
    }));
    previewRelays_.push_back(preview.LostFocus.Connect([this, p](QWidget *other) {
        p->Router().EndCapture();
        if (hideSelection_)
            RedrawPreview(false);
        PreviewHost::RaiseFocusChange(*this, other);
    }));
    previewRelays_.push_back(preview.MouseEnter.Connect([this] { PreviewHost::RaiseMouseEnterLeave(*this, true); }));
    previewRelays_.push_back(preview.MouseLeave.Connect([this, p] {
        if (mouseTracking_)
            p->PaintWindow();
        PreviewHost::RaiseMouseEnterLeave(*this, false);
    }));
    previewRelays_.push_back(preview.MouseZoom.Connect([this](int32_t steps) {
        const int16_t newZoom = static_cast<int16_t>(zoom_ + 25 * steps);
        if (newZoom < 25 || newZoom > kMaxZoom)
            return;
        if (!PreviewHost::RaiseMouseZoom(*this, newZoom))
            SetZoom(newZoom);
    }));
    previewRelays_.push_back(preview.Paint.Connect([this, p] {
        if (firstPaintDone_)
            return;
        firstPaintDone_ = true;
        if (zoomMode_ == kvZMLabel || zoomMode_ == kvZMPageWidth)
            p->RefreshPreview(true, true, true, false, true);
    }));
    previewRelays_.push_back(
        preview.Resize.Connect([this](int32_t &width, int32_t &height, int32_t pageWidth, int32_t pageHeight,
                                      int32_t rulerHeight, int32_t rulerWidth) {
            if (zoomMode_ != kvZMPageWidth && zoomMode_ != kvZMLabel)
                return;
            height = pageHeight + 2 * emptySpace_ + ((rulerView_ & kvRVHorizontal) ? rulerHeight : 0);
            if (zoomMode_ == kvZMLabel)
                width = pageWidth + 2 * emptySpace_ + ((rulerView_ & kvRVVertical) ? rulerWidth : 0);
        }));
    previewRelays_.push_back(preview.ScrollH.Connect([this, p] {
        p->RefreshPreview(true, false, false, false, false);
        PreviewHost::RaiseScroll(*this, true);
    }));
    previewRelays_.push_back(preview.ScrollV.Connect([this, p] {
        p->RefreshPreview(true, false, false, false, false);
        PreviewHost::RaiseScroll(*this, false);
    }));
    previewRelays_.push_back(preview.VisibilityChanged.Connect(
        [this](bool visible) { PreviewHost::RaiseVisibilityChanged(*this, visible); }));
    previewRelays_.push_back(preview.Zoom.Connect([this, p](int16_t zoom) {
        if (!p->RunTime())
            return;
        zoom_ = zoom;
        PreviewHost::RaiseZoomReport(*this, zoom);
    }));
}

} // namespace kvLabelPrinter5
