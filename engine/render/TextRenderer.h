// Drawing of text elements and of page-box text: a string laid out in its
// box (wrapped or not, aligned, zoomed or shrunk to fit), or a path when it
// is outlined or written around a circle. The string drawn is always the
// one the host handed back in the render event.
//
// A string is laid out in design units, not in the target's pixels, and
// that one layout is drawn at the target's scale: the preview at any zoom,
// a printer, a PDF and a picture show the same lines.
//
// Laid-out strings are kept in the process-wide layout cache, keyed by
// everything that shapes them, from the second time they are laid out: a
// label redrawn with the same text, font and box reuses its layout, and a
// text drawn only once (a merged record) is not kept.
#pragma once

#include "engine/render/DrawingResources.h"
#include "engine/render/DrawnTextLog.h"
#include "engine/render/RenderTypes.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;

namespace kvLabelPrinter5 {

class ColorPlus;
class Geometrics;
class Text;

// One laid-out string in the units of the device it was laid out for (the
// text renderer's design units): its lines (positions relative to the
// layout's top left, before alignment) and its natural size.
class TextLayoutEntry {
public:
    TextLayoutEntry(const QString &text, const QFont &font, QPaintDevice *device) : layout(text, font, device) {}
    QTextLayout layout;
    QSizeF size; // widest line x total height
    std::vector<double> lineWidths;
    // A text laid out a paragraph at a time (LayoutParagraphs): each
    // paragraph's one-line layout and its top; `layout` is then empty.
    struct Paragraph {
        std::shared_ptr<const TextLayoutEntry> laid;
        double top = 0;
    };
    std::vector<Paragraph> paragraphs;

    // Every line in order with the top of the layout it belongs to
    // (the line's own position is relative to that).
    template <typename F> void ForEachLine(F &&visit) const
    {
        ForEachLineOfLayout([&](const QTextLine &line, double top, const QTextLayout &) { visit(line, top); });
    }
    // The same, with the layout each line belongs to.
    template <typename F> void ForEachLineOfLayout(F &&visit) const
    {
        if (paragraphs.empty()) {
            for (int i = 0; i < layout.lineCount(); ++i)
                visit(layout.lineAt(i), 0.0, layout);
            return;
        }
        for (const Paragraph &p : paragraphs)
            visit(p.laid->layout.lineAt(0), p.top, p.laid->layout);
    }
};

// The string laid out with a font (sized for `device`), in a width (wrap)
// or unbounded (width < 0). Shared from the layout cache.
std::shared_ptr<const TextLayoutEntry> LayoutText(const QString &text, const QFont &font, double widthPx,
                                                  QPaintDevice *device);

// The same lines as LayoutText gives, for a text whose paragraphs (split at
// its line breaks) each fit on one line: each paragraph is laid out, and
// kept in the layout cache, on its own, so that a paragraph that comes back
// in other texts (a city under every address of a merge print) is shaped
// once. Any other text is laid out whole, as LayoutText does.
std::shared_ptr<const TextLayoutEntry> LayoutParagraphs(const QString &text, const QFont &font, double widthPx,
                                                        QPaintDevice *device);

// The alignment of a string format: horizontal Center (2) else Far (4) else
// Near; vertical Center (16) else Far (32) else Near. 0 near, 1 centre, 2 far.
void SetStringAlignment(int32_t alignment, int &horizontal, int &vertical);

// Bold 1, italic 2, underline 4, strikethrough 8.
int32_t FontStyleOf(const QFont &font);

// The box widened to the bounding box of itself turned by `angle` degrees,
// in whole drawing units, about the same centre.
void FitRectToTextRotation(QRectF &box, float angle);

// The text element between its render events.
void RenderTextElement(Text &text, float scale, const RenderSurface &s, const LongRect &pixelRect,
                       const QPointF &origin, const QString &renderText);

// A string in its box (world units of the surface). The text is laid out
// once, in design units at the font's own unhinted advances, in its design
// box (millimetres; by default the box itself as it is at scale 1), and that
// layout is drawn scaled to the surface about the centre of `box`: its
// lines, and the size zoom or shrink-to-fit chooses, are the same at every
// scale and on every device.
void DrawTextString(const RenderSurface &s, const QFont &font, const QString &text, const ColorPlus *fore,
                    int32_t alignment, int32_t fit, const QRectF &box, float scale, bool wrap,
                    std::optional<QSizeF> designMm = std::nullopt);

// The design box of an element's text in millimetres: its box less its
// border, widened for the text's turn (0: upright) as on paper.
QSizeF TextDesignBox(const Geometrics &g, int32_t borderStyle, float borderSizeMm, const ColorPlus *borderColors,
                     float textRotation);

// The parameters of path text.
struct TextPathStyle {
    const ColorPlus *outlineColors = nullptr;
    const ColorPlus *foreColors = nullptr;
    int32_t outlineFillStyle = 2;
    int32_t alignment = 1 | 16;
    bool drawAsCircle = false;
    bool circleReverse = false;
    float circleLength = 1.0f;
    float circleStartAngle = 0.0f;
    bool drawOutlined = false;
    float outlineSizeMm = 0.1f;
    bool wrap = true;
};
// Wrapped lines break in the design box (millimetres) where given.
void DrawTextPath(const RenderSurface &s, const QFont &font, const QString &text, const TextPathStyle &style,
                  const QRectF &box, float scale, const DrawBox &geometrics,
                  std::optional<QSizeF> designMm = std::nullopt);

// The outline of the string written around the circle of the box; `em` in
// world units. Empty for an empty string.
QPainterPath CircleTextPath(const QString &text, float startAngle, float length, const QFont &font, const QRectF &box,
                            double em, bool reverse);

// The em size of path text in world units.
double PathEmSize(const RenderSurface &s, const QFont &font, float scale);

} // namespace kvLabelPrinter5
