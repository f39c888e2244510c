// The drawing objects and the element frame every renderer shares: cached
// brushes, pens and fonts, the brush of a ColorPlus fill, the outline paths
// of the three shapes, millimetre-to-pixel conversions, and the steps around
// one element drawing (its box in drawing units, the turn about its centre,
// the clip to its shape, background and border).
//
// Pens are sized in device pixels and handed out in world units of the
// surface (PenOnSurface); fonts keep their size in points.
#pragma once

#include "engine/control/SharedProcedures.h"
#include "engine/render/RenderTypes.h"
#include "platform/OleColor.h"
#include "platform/TextFonts.h"

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <optional>

namespace kvLabelPrinter5 {

class ColorPlus;
class Geometrics;
class IMoveable;

// ---- colours, brushes, pens, fonts ------------------------------------------

// The OLE colour (system colours resolved) with an opacity.
QColor ArgbColor(platform::OleColor color, uint8_t opacity);

// A solid brush; the same key gives the same cached value.
QBrush GetSolidBrush(platform::OleColor color, uint8_t opacity);
// A hatch of one of the 53 patterns: the pattern in the colour over white
// at opacity 1 of 255 (reverse swaps the two). Its tile repeats in device
// pixels. No brush for a pattern outside 0..52.
std::optional<QBrush> GetHatchBrush(int32_t pattern, platform::OleColor color, uint8_t opacity, bool reverse);
// A pen of the fill's first colour and opacity, `width` device pixels wide,
// with a dash style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot) and
// caps (the Flat, Round and Triangle cap numbers; anchors are drawn as
// shapes by the line renderer). No pen without a fill.
std::optional<QPen> GetSolidPen(const ColorPlus *fill, float width, int32_t dashStyle, int32_t startCap = 0,
                                int32_t endCap = 0, int32_t dashCap = 0);
// A solid pen with flat caps; the same value as GetSolidPen with a solid
// fill of that colour, solid dash and flat caps.
QPen GetSimplePen(platform::OleColor color, uint8_t opacity, float width);
// The pen as it draws on the surface: its device-pixel width turned into
// world units.
QPen PenOnSurface(QPen pen, const RenderSurface &surface);
// The face name's font family, or none when no installed font answers to
// it (names that fontconfig maps to a metric-compatible face count as
// installed).
std::optional<QString> GetFontFamily(const QString &name);
// The font at size x scale in points, with its style; none when its family
// is not installed. It does not kern (see platform::FontForText).
std::optional<QFont> GetGdipFont(const QFont &font, float scale);
// The font a text is laid out with: platform::FontForText.
using platform::FontForText;

// The brush of a fill over a rectangle: a gradient from Color1 to Color2 at
// the fill's angle (mirrored beyond the rectangle) when it fades, else the
// cached solid brush. No brush without a fill.
std::optional<QBrush> CreateColorPlusBrush(const QRectF &rect, const ColorPlus *fill);
// A pen drawn with CreateColorPlusBrush over the rectangle.
std::optional<QPen> CreateBrushPen(const ColorPlus *fill, float width, const QRectF &rect, int32_t dashStyle = 0,
                                   int32_t startCap = 0, int32_t endCap = 0, int32_t dashCap = 0);

// ---- shapes -------------------------------------------------------------------

// 0 for ratio 0; else min(ratio x w, w / 2, ratio x h, h / 2).
float CornerRadius(float x, float y, float width, float height, float ratio);
// The outline of a shape (0 rectangle, 1 round rectangle, 2 ellipse); a round
// rectangle of radius 0 is a rectangle; none for other shapes.
std::optional<QPainterPath> CreateShapePath(int32_t shape, const QRectF &box, float radius);
// Diameter of the corner ellipse of a rounded region.
void RoundRegionCornerSize(const LongRect &rect, float ratio, int32_t &width, int32_t &height);
// A region of the label shape over an integer rectangle, made inclusive of
// its far edges (by 1 for rectangles, by 2 for the others; downwards when
// the y axis points down). None for other shapes.
std::optional<QRegion> CreateLabelShapeRegion(const LongRect &rect, int32_t shape, float ratio, bool yDown);

// ---- boxes ----------------------------------------------------------------------

// An element's box in drawing units and its rotation, for one drawing.
struct DrawBox {
    QRectF box;
    float rotation = 0.0f;
};

// Pixel mode: the pixel rectangle. Millimetre mode: the physical box moved
// by the label origin, times the scale. The rotation is the element's.
DrawBox MakeRenderGeometrics(RenderMode mode, const Geometrics &g, const LongRect &pixelRect, const QPointF &origin,
                             float scale);
// Turns the drawing clockwise by rotation + extra about the box centre
// (nothing unless that angle is above 0); the centre is converted from
// millimetres to pixels when asked.
void ApplyRotation(const RenderSurface &s, const DrawBox &d, bool convertToPixels, float extra);
// The shape path over the box, set as the clip (Replace).
QPainterPath ClipToShape(const RenderSurface &s, const QRectF &box, int32_t shape, float ratio);
// The shape path over the box (empty for a shape without one), and that
// path set as the clip: ClipToShape in two steps.
QPainterPath ElementShapePath(const QRectF &box, int32_t shape, float ratio);
void ClipToShapePath(const RenderSurface &s, const QRectF &box, int32_t shape, const QPainterPath &path);
// Fills the box with the element's background unless it is transparent.
void FillElementBackground(const IMoveable &element, const QRectF &box, const RenderSurface &s);
// The same fill for an element that is not clipped to its shape: the
// background fills the shape path (the box when it has none).
void FillElementShape(const IMoveable &element, const QRectF &box, const QPainterPath &shapePath,
                      const RenderSurface &s);
// The border along the shape path, inside it, `sizeMm` (already scaled)
// wide; nothing unless the size is above 0 and the style opaque.
// With the element's shape (0..2) and corner ratio the border is stroked
// along the outline moved inwards by half its width, without a clip.
void DrawElementBorder(const RenderSurface &s, const QRectF &box, const QPainterPath &shapePath, int32_t borderStyle,
                       float sizeMm, const ColorPlus *colors, int32_t shape = -1, float ratio = 0);
// The part of the box the element's border leaves free: the box less the
// border's width on every side, as DrawElementBorder lays it (the box itself
// when no border is drawn; empty when the border fills it). A text is laid
// out here, so that the border drawn over it hides none of its letters.
QRectF InsideElementBorder(const RenderSurface &s, const QRectF &box, int32_t borderStyle, float sizeMm,
                           const ColorPlus *colors);
// Sets the clip to a shape path, as a rectangle when the shape is one
// (much cheaper on large surfaces).
void SetShapeClip(QPainter &painter, int32_t shape, const QPainterPath &path, Qt::ClipOperation op);

// A path filled, stroked or set as the clip as the painter's transform
// places it. On an image, under a transform that scales (millimetres to
// pixels, a turn) the path is first mapped to device pixels: Qt's raster
// engine flattens curves under a scaling transform several times finer,
// and slower, than on the device. The result is the same.
void FillPathOnDevice(QPainter &painter, const QPainterPath &path, const QBrush &brush);
void StrokePathOnDevice(QPainter &painter, const QPainterPath &path, const QPen &pen);
void ClipPathOnDevice(QPainter &painter, const QPainterPath &path, Qt::ClipOperation op);

// Integer pixel boxes of an element: relative to the label (bitmaps), and
// zoomed at a label position (preview), for the physical and the selection
// box.
LongRect ElementPixelRect(const RenderSurface &s, const Geometrics &g);
LongRect PhysicalRectPx(const RenderSurface &s, const Geometrics &g, const LongRect &label, float zoom);
LongRect SelectionRectPx(const RenderSurface &s, const Geometrics &g, const LongRect &label, float zoom);

// Dash pattern and cap numbers as Qt values.
Qt::PenStyle DashStyleOf(int32_t dashStyle);
Qt::PenCapStyle CapStyleOf(int32_t cap);

} // namespace kvLabelPrinter5
