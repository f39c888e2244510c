// The drawing surface every renderer works on: a QPainter, the device's
// resolution, the drawing mode and the scale of the drawing.
//
// Pixel mode draws in device pixels (the preview's back buffer, label and
// barcode bitmaps). Millimetre mode draws in millimetres: the surface keeps a
// base transform that maps millimetres to device pixels (printed sheets, page
// images). The scale is the preview's zoom / 100, else 1; it multiplies font
// sizes, pen widths and natural picture sizes (in pixel mode the boxes come
// already scaled).
//
// "Resetting the world transform" means going back to the base transform;
// pen widths are always device pixels and fonts keep their size in points.
#pragma once

#include "platform/OleColor.h"

#include <QPainter>
#include <QTransform>
#include <cstdint>

namespace kvLabelPrinter5 {

inline constexpr double kMmPerInch = 25.4;

enum RenderMode : int32_t {
    kRenderPixels = 1,
    kRenderMillimetres = 2,
};

struct RenderSurface {
    QPainter *painter = nullptr;
    double dpiX = 96.0;
    double dpiY = 96.0;
    RenderMode mode = kRenderPixels;
    // Pixel mode: usually the identity (or the preview's own offset).
    // Millimetre mode: millimetres to device pixels.
    QTransform base;
    // The transform under the millimetre scaling (device pixels); equal to
    // base in pixel mode.
    QTransform pixelBase;

    // A surface over a painter whose current transform is the base.
    static RenderSurface Pixels(QPainter &painter, double dpiX, double dpiY);
    // Sets the painter's transform to map millimetres to device pixels (on
    // top of what it had) and takes that as the base.
    static RenderSurface Millimetres(QPainter &painter, double dpiX, double dpiY);

    double PxPerMmX() const { return dpiX / kMmPerInch; }
    double PxPerMmY() const { return dpiY / kMmPerInch; }
    // Millimetres to device pixels, whatever the mode.
    double MmToPixelsX(double mm) const { return mm * PxPerMmX(); }
    double MmToPixelsY(double mm) const { return mm * PxPerMmY(); }
    // World units per device pixel (1 in pixel mode).
    double WorldPerPixel() const { return mode == kRenderMillimetres ? kMmPerInch / dpiY : 1.0; }
    // World units to device pixels (1 in pixel mode).
    double PixelsPerWorldX() const { return mode == kRenderMillimetres ? PxPerMmX() : 1.0; }
    double PixelsPerWorldY() const { return mode == kRenderMillimetres ? PxPerMmY() : 1.0; }
    void ResetTransform() const { painter->setTransform(base); }
};

// What the preview hands to the label and page-box renderers besides the
// surface: the look of selections, the ruler band and whether selections
// show at all. The preview fills it from the control's view properties.
struct PreviewLook {
    float zoom = 100.0f; // percent
    platform::OleColor selectionFrameColor = 0x000000;
    int32_t selectionFrameMode = 1; // dash style of the frame (dash)
    platform::OleColor selectionFillColor = 0xFF9933;
    uint8_t selectionFillOpacity = 64;
    platform::OleColor colorOutline = 0x808080;
    int32_t rulerView = 0; // 1 horizontal, 2 vertical
    int32_t rulerWidthPx = 0;
    int32_t rulerHeightPx = 0;
    bool selectionShown = true;
};

} // namespace kvLabelPrinter5
