// Drawing of graphic elements (background, hatch, picture, line, border)
// and of pictures in general: page boxes and the editors' sample pictures
// draw their ImagePlus through DrawImagePlus.
//
// A picture is converted once: the decoded, colour-adjusted image is kept in
// the process-wide picture cache for as long as the ImagePlus holds the same
// bytes and colour settings, and so is its copy scaled to the last size it
// was drawn at.
#pragma once

#include "engine/render/DrawingResources.h"
#include "engine/render/RenderTypes.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <vector>

namespace kvLabelPrinter5 {

class ColorPlus;
class Graphic;
class ImagePlus;

// A picture ready to draw, and its last scaled copies. Every element that
// shows the picture with the same colours draws from it, at the sizes of
// their boxes: the copies of the sizes drawn last are kept, newest first,
// as long as together they have no more pixels than the picture itself
// (the newest one is always kept).
struct ConvertedPicture {
    QImage image;
    float widthMm = 0;
    float heightMm = 0;
    struct Scaled {
        QImage image;
        int mode = 0;
    };
    mutable std::vector<Scaled> scaled;
    // The copy of the picture at `size` drawn in `mode` (1 smooth, 2 fast),
    // kept among the last copies.
    const QImage &ScaledTo(const QSize &size, int mode) const;
};

// The picture of an ImagePlus ready to draw (null when it holds none).
std::shared_ptr<const ConvertedPicture> ConvertPicture(ImagePlus &picture);
// Drops the converted picture of an ImagePlus from the render cache: a
// picture about to be replaced, whose copy would otherwise stay beside the
// decode of the next one until a later drawing pushes it out. A later
// drawing of equal pictures converts them again.
void ForgetConvertedPicture(const ImagePlus &picture);

void RenderGraphicElement(Graphic &graphic, float scale, const RenderSurface &s, const LongRect &pixelRect,
                          const QPointF &origin);

// The hatch over the box when the hatch style is opaque, in the first colour
// of the fill.
void FillHatch(const RenderSurface &s, int32_t hatchStyle, int32_t pattern, bool reverse, const ColorPlus *fore,
               const QRectF &box);

struct LineStyle {
    int32_t lineStyle = 1;
    const ColorPlus *fore = nullptr;
    float sizeMm = 0;
    int32_t mode = 0;
    int32_t startCap = 0;
    int32_t endCap = 0;
    int32_t dashCap = 0;
    int32_t orientation = 0;
};
void DrawGraphicLine(const RenderSurface &s, const DrawBox &d, const LineStyle &line, float scale);

// Moves the start and shortens the length so that the caps end where the
// line would: Round and Triangle by half the width, SquareAnchor by 1.5
// half widths, RoundAnchor and DiamondAnchor by two; the end cap only
// shortens. Returns the end.
double AdjustLineForCaps(double &start, double length, double penWidth, int32_t startCap, int32_t endCap);

// Draws the picture in its box. On a screen or into an image an upright
// picture is drawn from a copy scaled to the device's pixels (see
// ConvertedPicture::ScaledTo). A document for a printer places the picture
// itself with the painter's transform wherever such a copy would keep a
// quarter or more of the picture's pixels: the document then stores the
// picture once for every box it is in, and the printer's resolution never
// decides what is held. A copy much smaller than the picture is still
// drawn, as it saves the document more than it costs.
void DrawImagePlus(const RenderSurface &s, ImagePlus &picture, const DrawBox &d, float scale);

// Whether the painter's device stores pictures and scales them itself (a
// PDF document, for a file or a printer), rather than holding pixels.
bool ScalesPicturesItself(const QPainter &painter);

// Whether a picture of `picture` pixels drawn at `device` pixels on a device
// that scales pictures itself is better drawn from a scaled copy: when the
// copy has less than a quarter of the picture's pixels. A larger copy would
// spare the document less than its own memory and an image of its own for
// each size; a smaller one is held within the picture's pixels (see
// ScaledTo) and keeps a photograph in a thumbnail's box from filling the
// document.
bool WorthAScaledCopy(const QSize &picture, const QSize &device);

// Where a picture of pw x ph millimetres goes in the box.
QRectF AlignPicture(const RenderSurface &s, float pw, float ph, int32_t align, const QRectF &box, float scale);

} // namespace kvLabelPrinter5
