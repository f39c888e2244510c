#include "engine/render/TextRenderer.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Text.h"
#include "engine/render/RenderCaches.h"
#include "platform/PlainTextLine.h"
#include "platform/VbMath.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextBoundaryFinder>
#include <QTextLine>
#include <algorithm>
#include <bit>
#include <cmath>

namespace kvLabelPrinter5 {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Path text is laid out at this pixel size and scaled to its em size, so
// that it is the same at every resolution.
constexpr int kPathReferencePx = 1000;
// A width that never wraps.
constexpr double kUnbounded = 1.0e7;

// A number in a layout key: its exact bits, quick to write.
QString ExactKey(double v)
{
    return QString::number(std::bit_cast<qint64>(v), 36);
}

// The style strategy is part of it: a font that skips shaping lays a text
// out apart from one that shapes it.
QString FontKey(const QFont &f)
{
    return f.family() + '|' + ExactKey(f.pointSizeF()) + '|' + QString::number(f.pixelSize()) + '|' +
           QString::number(FontStyleOf(f)) + '|' + QString::number(int(f.styleStrategy()));
}

// Texts are laid out once, in design units of a twentieth of a point
// (1440 per inch), with the face's own unhinted advances: where a text
// breaks its lines and how far it shrinks is then the same at every zoom of
// the preview, on paper, in a PDF and in a picture, and the laid-out lines
// are drawn scaled to the target.
constexpr double kDesignUnitsPerPoint = 20;
constexpr double kDesignUnitsPerMm = kDesignUnitsPerPoint * 72 / kMmPerInch;

// The paint device design layouts are made for: 72 dots per inch, so that
// a font of n points is n pixels there, whatever the screen's resolution.
QPaintDevice *DesignDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        return image;
    }();
    return &device;
}

// The label font (GetGdipFont at scale 1) in design units, times `factor`,
// unhinted. The last few answers are kept: every label of a merge asks
// again with the same font.
QFont DesignFont(const QFont &labelFont, double factor)
{
    auto &known = RenderCaches().sizedFonts;
    for (const SizedFont &k : known)
        if (k.factor == factor && k.font == labelFont && k.font.resolveMask() == labelFont.resolveMask())
            return k.sized;
    QFont f = labelFont;
    f.setPointSizeF(labelFont.pointSizeF() * kDesignUnitsPerPoint * factor);
    f.setHintingPreference(QFont::PreferNoHinting);
    if (known.size() >= 8)
        known.erase(known.begin());
    known.push_back({labelFont, factor, QFont(f, DesignDevice())});
    return known.back().sized;
}

// Line offsets of an aligned layout inside a box of size (w, h).
double HorizontalOffset(int horizontal, double boxWidth, double lineWidth)
{
    if (horizontal == 1)
        return (boxWidth - lineWidth) / 2;
    if (horizontal == 2)
        return boxWidth - lineWidth;
    return 0;
}

double VerticalOffset(int vertical, double boxHeight, double textHeight)
{
    if (vertical == 1)
        return (boxHeight - textHeight) / 2;
    if (vertical == 2)
        return boxHeight - textHeight;
    return 0;
}

// Everything is drawn in device pixels: in millimetre mode the painter is
// moved to the box and scaled to pixels; the box becomes (0, 0, w, h) px.
struct PixelFrame {
    QRectF box;
    explicit PixelFrame(const RenderSurface &s, const QRectF &world)
    {
        if (s.mode == kRenderMillimetres) {
            s.painter->translate(world.topLeft());
            s.painter->scale(s.WorldPerPixel() * s.dpiY / s.dpiX, s.WorldPerPixel());
            // Upright, this is a plain move in device pixels: say so exactly,
            // so that glyphs come from the glyph cache and not as outlines.
            const QTransform t = s.painter->transform();
            if (std::fabs(t.m11() - 1) < 1e-6 && std::fabs(t.m22() - 1) < 1e-6 && std::fabs(t.m12()) < 1e-9 &&
                std::fabs(t.m21()) < 1e-9 && t.m13() == 0 && t.m23() == 0)
                s.painter->setTransform(QTransform::fromTranslate(t.dx(), t.dy()));
            box = QRectF(0, 0, world.width() * s.PxPerMmX(), world.height() * s.PxPerMmY());
        } else {
            box = world;
        }
    }
};

// The text with a line separator wherever the layout broke a line, so that
// it keeps those lines at any size when laid out without wrapping.
QString WithLineBreaksOf(const TextLayoutEntry &laid)
{
    const QTextLayout &layout = laid.layout;
    QString lines = layout.text();
    for (int i = layout.lineCount() - 1; i > 0; --i) {
        const int at = layout.lineAt(i).textStart();
        if (at > 0 && lines.at(at - 1) != QChar::LineSeparator)
            lines.insert(at, QChar::LineSeparator);
    }
    return lines;
}

// The lines of a layout, as the characters each holds, without the white
// space and line separator it ends in.
QStringList LinesOf(const TextLayoutEntry &laid)
{
    QStringList lines;
    auto add = [&](const QTextLayout &layout, int first, int count) {
        const QString shown = layout.text();
        for (int i = first; i < first + count; ++i) {
            const QTextLine line = layout.lineAt(i);
            QString part = shown.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
                part.chop(1);
            lines.append(part);
        }
    };
    if (laid.paragraphs.empty())
        add(laid.layout, 0, laid.layout.lineCount());
    for (const TextLayoutEntry::Paragraph &p : laid.paragraphs)
        add(p.laid->layout, 0, 1);
    return lines;
}

} // namespace

namespace {

// The text laid out with a font in a line width, with a wrap mode; lines
// are placed one under the other from (0, 0). Line breaks of every kind end
// a line.
std::shared_ptr<TextLayoutEntry> MakeLayout(const QString &text, const QFont &font, double lineWidth,
                                            QTextOption::WrapMode wrapMode, QPaintDevice *device)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QChar('\r'), QChar::LineSeparator);
    shown.replace(QChar('\n'), QChar::LineSeparator);
    auto entry = std::make_shared<TextLayoutEntry>(shown, FontForText(font, shown), device);
    QTextOption option;
    option.setWrapMode(wrapMode);
    option.setUseDesignMetrics(true);
    entry->layout.setTextOption(option);
    entry->layout.setCacheEnabled(true);
    entry->layout.beginLayout();
    double y = 0;
    double widest = 0;
    for (;;) {
        QTextLine line = entry->layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        const double w = line.naturalTextWidth();
        entry->lineWidths.push_back(w);
        widest = std::max(widest, w);
    }
    entry->layout.endLayout();
    entry->size = QSizeF(widest, y);
    return entry;
}

} // namespace

namespace {

// What follows the text in a layout's cache key: the font, width and
// resolution. The last answer is kept: every label of a merge asks with the
// same font, width and device.
QString LayoutKeySuffix(const QFont &font, double widthPx, QPaintDevice *device)
{
    struct Last {
        QFont font;
        double widthPx = 0;
        int dpi = -1;
        QString suffix;
    };
    thread_local Last last;
    const int dpi = device ? device->logicalDpiY() : 0;
    if (last.dpi == dpi && std::bit_cast<qint64>(last.widthPx) == std::bit_cast<qint64>(widthPx) &&
        last.font == font && last.font.resolveMask() == font.resolveMask())
        return last.suffix;
    const bool wrap = widthPx >= 0;
    QString suffix = QChar(0) + FontKey(font) + '|' +
                     (wrap ? ExactKey(std::round(widthPx * 100) / 100) : QStringLiteral("-")) + '|' +
                     QString::number(dpi);
    last = {font, widthPx, dpi, suffix};
    return suffix;
}

std::shared_ptr<const TextLayoutEntry> LayoutTextWithKey(const QString &text, const QString &keySuffix,
                                                         const QFont &font, double widthPx, QPaintDevice *device)
{
    const bool wrap = widthPx >= 0;
    const QString key = text + keySuffix;
    auto &cache = RenderCaches().textLayouts;
    if (auto hit = cache.Get(key))
        return hit;
    // A line wraps at word boundaries (or inside a word that is wider than
    // the box).
    std::shared_ptr<const TextLayoutEntry> result =
        MakeLayout(text, font, wrap ? std::max(widthPx, 1.0) : kUnbounded,
                   wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap, device);
    cache.Offer(key, result);
    return result;
}

} // namespace

std::shared_ptr<const TextLayoutEntry> LayoutText(const QString &text, const QFont &font, double widthPx,
                                                  QPaintDevice *device)
{
    return LayoutTextWithKey(text, LayoutKeySuffix(font, widthPx, device), font, widthPx, device);
}

namespace {

// The paragraphs of a text that LayoutParagraphs may lay out one by one:
// two or more, none empty or ending in white space (the whole text's line
// leaves the last space before a break out of its glyphs and its width),
// of characters that need no context beyond their paragraph (no
// right-to-left or complex scripts, no tabs or other controls). Empty when
// the text is to be laid out whole.
QStringList SeparateParagraphs(const QString &text)
{
    QStringList paragraphs;
    bool broken = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x0590 && c != QChar::LineSeparator)
            return {};
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return {};
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator)
            broken = true;
    }
    if (!broken)
        return {};
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    shown.replace(QChar('\r'), QChar::LineSeparator);
    shown.replace(QChar('\n'), QChar::LineSeparator);
    paragraphs = shown.split(QChar::LineSeparator);
    for (const QString &p : paragraphs)
        if (p.isEmpty() || p.back().isSpace())
            return {};
    return paragraphs;
}

} // namespace

std::shared_ptr<const TextLayoutEntry> LayoutParagraphs(const QString &text, const QFont &font, double widthPx,
                                                        QPaintDevice *device)
{
    const QStringList paragraphs = SeparateParagraphs(text);
    if (paragraphs.isEmpty())
        return LayoutText(text, font, widthPx, device);
    auto entry = std::make_shared<TextLayoutEntry>(QString(), font, device);
    entry->paragraphs.reserve(size_t(paragraphs.size()));
    entry->lineWidths.reserve(size_t(paragraphs.size()));
    const QString keySuffix = LayoutKeySuffix(font, widthPx, device);
    double y = 0;
    double widest = 0;
    for (const QString &paragraph : paragraphs) {
        auto laid = LayoutTextWithKey(paragraph, keySuffix, font, widthPx, device);
        // A paragraph that wraps: its lines' places would add up in
        // another order than the whole text's.
        if (laid->layout.lineCount() != 1)
            return LayoutTextWithKey(text, keySuffix, font, widthPx, device);
        const double w = laid->lineWidths.front();
        entry->lineWidths.push_back(w);
        widest = std::max(widest, w);
        const double height = laid->size.height();
        entry->paragraphs.push_back({std::move(laid), y});
        y += height;
    }
    entry->size = QSizeF(widest, y);
    return entry;
}

void SetStringAlignment(int32_t alignment, int &horizontal, int &vertical)
{
    horizontal = (alignment & 2) ? 1 : (alignment & 4) ? 2 : 0;
    vertical = (alignment & 16) ? 1 : (alignment & 32) ? 2 : 0;
}

int32_t FontStyleOf(const QFont &font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

void FitRectToTextRotation(QRectF &box, float angle)
{
    if (angle == 0.0f || angle == 180.0f)
        return;
    const double w = box.width();
    const double h = box.height();
    double t = 0;
    double nw = 0;
    double nh = 0;
    if ((angle >= 90 && angle <= 180) || (angle >= 270 && angle <= 360)) {
        t = (angle <= 180 ? angle - 90 : angle - 270) * kPi / 180.0;
        nw = platform::RoundHalfEven(std::sin(t) * w + std::cos(t) * h);
        nh = platform::RoundHalfEven(std::cos(t) * w + std::sin(t) * h);
    } else {
        t = (angle <= 90 ? angle : angle - 180) * kPi / 180.0;
        nw = platform::RoundHalfEven(std::cos(t) * w + std::sin(t) * h);
        nh = platform::RoundHalfEven(std::sin(t) * w + std::cos(t) * h);
    }
    box = QRectF(box.x() - (nw - w) / 2, box.y() - (nh - h) / 2, nw, nh);
}

namespace {

// The text zoomed to its box: the font at the size that makes the measured
// layout touch the box's width or height. The zoomed text keeps the lines
// it was measured on; a wrapping layout at the new size could break them
// elsewhere (glyph advances do not scale exactly), and a line pushed down
// would be cut off by the box. Where rounding leaves the zoomed text a
// little larger than the box, the size is brought down by that much once.
// `labelFont` is the label font at scale 1; `f` becomes the design font of
// the result. Design units throughout.
std::shared_ptr<const TextLayoutEntry> FitLayout(const QFont &labelFont, const QString &text,
                                                 const std::shared_ptr<const TextLayoutEntry> &measured,
                                                 const QRectF &box, bool wrap, QFont &f)
{
    const QString lines = wrap ? WithLineBreaksOf(*measured) : text;
    double factor = std::min(box.width() / measured->size.width(), box.height() / measured->size.height());
    std::shared_ptr<const TextLayoutEntry> laid = measured;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!(factor > 0) || !std::isfinite(factor))
            break;
        f = DesignFont(labelFont, factor);
        laid = LayoutText(lines, f, -1, DesignDevice());
        const double over = std::max(laid->size.width() / box.width(), laid->size.height() / box.height());
        if (!(over > 1.0 + 1e-6) || !(laid->size.width() > 0))
            break;
        factor /= over;
    }
    return laid;
}

// How many sizes the shrinking of wrapped text tries at most, and how close
// (as a ratio) it brings the size to the largest that fits.
constexpr int kShrinkSteps = 14;
constexpr double kShrinkPrecision = 1.002;

// A wrapping text shrunk to its box: the largest size, at most the set one,
// at which the text wrapped at word boundaries fits the box's width and
// height. A word that is wider than the box at one size does not fit there;
// only a word too wide at every size tried is broken. `f` is the device
// font at the set size; the answer is the layout to draw, its lines placed
// from the top left. The result is kept in the layout cache from its second
// use, as a layout is, so a redraw does not search again.
std::shared_ptr<const TextLayoutEntry> ShrinkWrappedLayout(const QString &text, const QFont &f, const QRectF &box,
                                                           QPaintDevice *device)
{
    const QString key = text + QChar(0) + QChar(1) + FontKey(f) + '|' +
                        ExactKey(std::round(box.width() * 100) / 100) + '|' +
                        ExactKey(std::round(box.height() * 100) / 100) + '|' +
                        QString::number(device ? device->logicalDpiY() : 0);
    auto &cache = RenderCaches().textLayouts;
    if (auto hit = cache.Get(key))
        return hit;
    const double width = std::max(box.width(), 1.0);
    auto wordWrapped = [&](double factor) {
        QFont sized = f;
        sized.setPointSizeF(f.pointSizeF() * factor);
        return MakeLayout(text, sized, width, QTextOption::WordWrap, device);
    };
    auto over = [&](const TextLayoutEntry &laid) {
        return std::max(laid.size.width() / box.width(), laid.size.height() / box.height());
    };
    auto fits = [&](const TextLayoutEntry &laid) { return !(over(laid) > 1.0 + 1e-9); };

    std::shared_ptr<const TextLayoutEntry> result = wordWrapped(1.0);
    if (!fits(*result) && box.width() > 0 && box.height() > 0) {
        result.reset();
        // The search holds one layout at a time (a long text's layout is
        // large): each size tried is measured and let go, and the size
        // found is laid out once more at the end.
        const auto measure = [&](double factor) { return over(*wordWrapped(factor)); };
        constexpr double kFits = 1.0 + 1e-9;
        // The text's own lines, each shrunk into the box, fit however it
        // wraps: that is where the search starts. Where glyph advances do not
        // scale exactly, it is brought down by what is left over.
        double low = 1.0;
        {
            const auto unwrapped = LayoutText(text, f, -1, device);
            if (unwrapped->size.width() > 0 && unwrapped->size.height() > 0)
                low = std::min(low, std::min(box.width() / unwrapped->size.width(),
                                             box.height() / unwrapped->size.height()));
        }
        double lowOver = measure(low);
        for (int attempt = 0; attempt < 3 && !(lowOver <= kFits); ++attempt) {
            low /= std::max(lowOver, 1.01);
            lowOver = measure(low);
        }
        // Then the largest size that fits, between that and the set size,
        // where wrapping at the larger size gives more, shorter lines.
        double high = 1.0;
        for (int step = 0; step < kShrinkSteps && high / low > kShrinkPrecision; ++step) {
            const double middle = std::sqrt(low * high);
            const double middleOver = measure(middle);
            if (middleOver <= kFits) {
                low = middle;
                lowOver = middleOver;
            } else {
                high = middle;
            }
        }
        if (lowOver <= kFits) {
            result = wordWrapped(low);
        } else {
            // Nothing tried fits (a word wider than the box at any size):
            // the smallest size, broken inside the word as wrapping does.
            QFont sized = f;
            sized.setPointSizeF(f.pointSizeF() * low);
            result = MakeLayout(text, sized, width, QTextOption::WrapAtWordBoundaryOrAnywhere, device);
        }
    }
    cache.Offer(key, result);
    return result;
}

} // namespace

namespace {

// A text whose paragraphs are each one plain line (see
// platform::PlainTextLine) drawn without the text layout, where the layout
// would set them the same: not shrunk or zoomed, a wrapping one well inside
// its box, in a plain colour. False when it is for the layout; nothing is
// drawn then.
bool DrawPlainParagraphs(QPainter &painter, const QFont &f, const QString &text, const ColorPlus *fore,
                         int32_t alignment, const QRectF &box, bool wrap, QStringList &drawn)
{
    if (!platform::TakesPlainLines(painter) || (fore && fore->IsFade()) || painter.brush().style() > Qt::SolidPattern)
        return false;
    thread_local std::vector<platform::PlainTextLine> lines;
    QStringList paragraphs;
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        paragraphs = SeparateParagraphs(text);
        if (paragraphs.isEmpty())
            return false;
    } else {
        paragraphs.append(text);
    }
    if (lines.size() < size_t(paragraphs.size()))
        lines.resize(size_t(paragraphs.size()));
    QPaintDevice *device = DesignDevice();
    double height = 0;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        platform::PlainTextLine &line = lines[size_t(i)];
        if (!platform::SetPlainLine(FontForText(f, paragraphs[i]), paragraphs[i], device, line))
            return false;
        // Near the width the layout's own measure decides whether it wraps.
        if (wrap && !(line.width + 1 < box.width()))
            return false;
        height += line.height;
    }
    drawn = paragraphs;
    const auto brush = CreateColorPlusBrush(box, fore);
    if (!brush)
        return true;
    if (brush->style() != Qt::SolidPattern)
        return false;
    int horizontal = 0;
    int vertical = 0;
    SetStringAlignment(alignment, horizontal, vertical);
    const double top = box.top() + VerticalOffset(vertical, box.height(), height);
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QPen(*brush, 0));
    double y = 0;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const platform::PlainTextLine &line = lines[size_t(i)];
        const double x = box.left() + HorizontalOffset(horizontal, box.width(), line.width);
        platform::DrawPlainLine(painter, platform::PlainLineBase(QPointF(x, top + y), line.ascent), line);
        y += line.height;
    }
    return true;
}

} // namespace

void DrawTextString(const RenderSurface &s, const QFont &font, const QString &text, const ColorPlus *fore,
                    int32_t alignment, int32_t fit, const QRectF &worldBox, float scale, bool wrap,
                    std::optional<QSizeF> designMm)
{
    if (text.isEmpty() || !(scale > 0))
        return;
    auto labelFont = GetGdipFont(font, 1.0f);
    if (!labelFont)
        return;
    QPainter &painter = *s.painter;
    painter.save();
    const PixelFrame frame(s, worldBox);
    // Device pixels per design unit.
    const double kx = scale * s.dpiX / (72 * kDesignUnitsPerPoint);
    const double ky = scale * s.dpiY / (72 * kDesignUnitsPerPoint);
    const QSizeF size = designMm ? QSizeF(designMm->width() * kDesignUnitsPerMm, designMm->height() * kDesignUnitsPerMm)
                                 : QSizeF(frame.box.width() / kx, frame.box.height() / ky);
    if (!(size.width() > 0) || !(size.height() > 0) || !(kx > 0) || !(ky > 0)) {
        painter.restore();
        return;
    }
    // The design box, scaled to the target, about the centre of the box
    // drawn (the same box but for the rounding of a preview's pixels).
    const QPointF centre = frame.box.center();
    painter.translate(centre.x() - size.width() * kx / 2, centre.y() - size.height() * ky / 2);
    painter.scale(kx, ky);
    const QRectF box(QPointF(0, 0), size);
    QPaintDevice *device = DesignDevice();
    QFont f = DesignFont(*labelFont, 1.0);
    QStringList plainLines;
    if (fit <= 0 && DrawPlainParagraphs(painter, f, text, fore, alignment, box, wrap, plainLines)) {
        NoteDrawnText(text, plainLines, labelFont->pointSizeF());
        painter.restore();
        return;
    }
    std::shared_ptr<const TextLayoutEntry> laid;
    if (fit > 0 && fit != 1 && wrap) {
        // Shrink-to-fit of a wrapping text: smaller until its wrapped lines
        // fit the box.
        laid = ShrinkWrappedLayout(text, f, box, device);
    } else {
        laid = fit > 0 ? LayoutText(text, f, wrap ? box.width() : -1, device)
                       : LayoutParagraphs(text, f, wrap ? box.width() : -1, device);
        // Zoom grows or shrinks; shrink-to-fit without wrapping only acts on
        // a text wider than its box.
        if (fit > 0 && laid->size.width() > 0 && laid->size.height() > 0 &&
            (fit == 1 || laid->size.width() > box.width()))
            laid = FitLayout(*labelFont, text, laid, box, wrap, f);
    }
    if (DrawnTextLogListening())
        NoteDrawnText(text, LinesOf(*laid), laid->layout.font().pointSizeF() / kDesignUnitsPerPoint);
    int horizontal = 0;
    int vertical = 0;
    SetStringAlignment(alignment, horizontal, vertical);
    const double top = box.top() + VerticalOffset(vertical, box.height(), laid->size.height());
    // The brush of a fading fill spans the measured text.
    QRectF measured(box.left() + HorizontalOffset(horizontal, box.width(), laid->size.width()), top, laid->size.width(),
                    laid->size.height());
    const auto brush = CreateColorPlusBrush(fore && fore->IsFade() ? measured : box, fore);
    if (brush) {
        painter.setClipRect(box, Qt::IntersectClip);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(QPen(*brush, 0));
        // The program's own paint engines are handed the layout's glyph
        // runs with their characters beside them, so that they write the
        // glyphs as this layout placed them.
        const bool runs = platform::TakesGlyphRuns(painter);
        size_t i = 0;
        laid->ForEachLineOfLayout([&](const QTextLine &line, double paragraphTop, const QTextLayout &layout) {
            const double x = box.left() + HorizontalOffset(horizontal, box.width(), laid->lineWidths[i++]);
            if (runs)
                platform::DrawLaidOutLine(painter, line, layout.text(), layout.font(), QPointF(x, top + paragraphTop));
            else
                line.draw(&painter, QPointF(x, top + paragraphTop));
        });
    }
    painter.restore();
}

double PathEmSize(const RenderSurface &s, const QFont &font, float scale)
{
    const double e =
        platform::MulDiv(platform::RoundToInt(font.pointSizeF() * scale * 100), platform::RoundToInt(s.dpiY), 72) /
        100.0;
    return s.mode == kRenderMillimetres ? e / s.MmToPixelsX(1) : e;
}

namespace {

QFont ReferenceFont(const QFont &font)
{
    QFont f(GetFontFamily(font.family()).value_or(font.family()));
    f.setPixelSize(kPathReferencePx);
    f.setBold(font.bold());
    f.setItalic(font.italic());
    f.setUnderline(font.underline());
    f.setStrikeOut(font.strikeOut());
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// The string's outline laid into the box with the alignment, `em` world
// units per em.
// `layoutWidth` (reference pixels), where given, is the width the lines
// are broken in, the box's own otherwise.
QPainterPath StringPath(const QString &text, const QFont &reference, const QRectF &box, double em, int32_t alignment,
                        bool wrap, double layoutWidth = -1, QStringList *lines = nullptr)
{
    const double k = em / kPathReferencePx;
    const double width = layoutWidth > 0 ? layoutWidth : box.width() / k;
    const auto laid = LayoutText(text, reference, wrap ? width : -1, nullptr);
    if (lines)
        *lines = LinesOf(*laid);
    int horizontal = 0;
    int vertical = 0;
    SetStringAlignment(alignment, horizontal, vertical);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double top = VerticalOffset(vertical, box.height() / k, laid->size.height());
    const QTextLayout &layout = laid->layout;
    const QString shown = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double x = HorizontalOffset(horizontal, width, laid->lineWidths[size_t(i)]);
        QString part = shown.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        path.addText(QPointF(x, top + line.y() + line.ascent()), FontForText(reference, part), part);
    }
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(k, k);
    return t.map(path);
}

} // namespace

QPainterPath CircleTextPath(const QString &text, float startAngle, float length, const QFont &font, const QRectF &box,
                            double em, bool reverse)
{
    QPainterPath main;
    main.setFillRule(Qt::WindingFill);
    if (text.isEmpty())
        return main;
    const QPointF c = box.center();
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String(" "));
    shown.replace(QChar('\r'), QChar(' '));
    shown.replace(QChar('\n'), QChar(' '));
    // One place on the circle for each character as the reader sees it: a
    // letter with its marks, an emoji of two UTF-16 units, a flag.
    QStringList characters;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, shown);
    for (qsizetype from = 0, to = clusters.toNextBoundary(); to > from; from = to, to = clusters.toNextBoundary())
        characters.append(shown.mid(from, to - from));
    const int n = static_cast<int>(characters.size());
    double step = 0;
    if (length == 0.0f)
        step = 0;
    else if (length == 1.0f)
        step = 360.0 / n;
    else if (length > 1.0f)
        step = 360.0 / length;
    else
        step = 360.0 * length / n;
    const double side = std::min(box.width(), box.height());
    const QRectF square(c.x() - side / 2, c.y() - side / 2, side, side);
    const QFont reference = ReferenceFont(font);
    const QFontMetricsF metrics(reference);
    const double k = em / kPathReferencePx;

    QTransform flip;
    bool flipped = false;
    if (reverse) {
        // The turn of 180 degrees about a point on the text's base line, so
        // that the letters stand inside the circle reading the other way.
        const QPainterPath whole = StringPath(shown, reference, square, em, 2 | 8, false);
        const double bh = whole.boundingRect().height();
        const double ascent = metrics.ascent();
        const double emHeight = metrics.ascent() + metrics.descent();
        if (emHeight > 0) {
            const double py =
                square.top() + platform::MulDiv(platform::RoundToInt(bh * 100), platform::RoundToInt(ascent),
                                                platform::RoundToInt(emHeight)) /
                                   100.0;
            flip.translate(c.x(), py);
            flip.rotate(180);
            flip.translate(-c.x(), -py);
            flipped = true;
            step = -step;
        }
    }
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(step);
    turn.translate(-c.x(), -c.y());
    for (int i = n - 1; i >= 0; --i) {
        const QString &ch = characters[i];
        const double advance = metrics.horizontalAdvance(ch) * k;
        QPainterPath glyph;
        glyph.addText(QPointF(0, metrics.ascent()), reference, ch);
        QTransform place;
        place.translate(c.x() - advance / 2, square.top());
        place.scale(k, k);
        glyph = place.map(glyph);
        if (flipped)
            glyph = flip.map(glyph);
        main.addPath(glyph);
        if (i > 0)
            main = turn.map(main);
    }
    if (startAngle != 0.0f) {
        QTransform start;
        start.translate(c.x(), c.y());
        start.rotate(startAngle);
        start.translate(-c.x(), -c.y());
        main = start.map(main);
    }
    return main;
}

void DrawTextPath(const RenderSurface &s, const QFont &font, const QString &text, const TextPathStyle &style,
                  const QRectF &box, float scale, const DrawBox &geometrics, std::optional<QSizeF> designMm)
{
    if (text.isEmpty() || !GetFontFamily(font.family()))
        return;
    const double em = PathEmSize(s, font, scale);
    if (!(em > 0))
        return;
    QPainter &painter = *s.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QStringList lines;
    const QPainterPath path = style.drawAsCircle
                                  ? CircleTextPath(text, style.circleStartAngle, style.circleLength, font,
                                                   geometrics.box, em, style.circleReverse)
                                  : StringPath(text, ReferenceFont(font), box, em, style.alignment, style.wrap,
                                               designMm && font.pointSizeF() > 0
                                                   ? designMm->width() * 72 / kMmPerInch / font.pointSizeF() *
                                                         kPathReferencePx
                                                   : -1,
                                               &lines);
    if (!style.drawAsCircle)
        NoteDrawnText(text, lines, font.pointSizeF());
    const QRectF bounds = path.boundingRect();
    if (!style.drawOutlined || style.outlineFillStyle == kvBS_Opaque) {
        if (const auto brush = CreateColorPlusBrush(bounds, style.foreColors))
            FillPathOnDevice(painter, path, *brush);
    }
    if (style.drawOutlined) {
        const float width = static_cast<float>(s.MmToPixelsX(style.outlineSizeMm) * scale);
        const auto pen = style.outlineColors && style.outlineColors->IsFade()
                             ? CreateBrushPen(style.outlineColors, width, bounds)
                             : GetSolidPen(style.outlineColors, width, 0, 0, 0, 0);
        if (pen) {
            StrokePathOnDevice(painter, path, PenOnSurface(*pen, s));
        }
    }
    painter.restore();
}

void RenderTextElement(Text &text, float scale, const RenderSurface &s, const LongRect &pixelRect,
                       const QPointF &origin, const QString &renderText)
{
    text.SetIsRendered(true);
    QPainter &painter = *s.painter;
    painter.save();
    const DrawBox d = MakeRenderGeometrics(s.mode, *text.Geometrics(), pixelRect, origin, scale);
    ApplyRotation(s, d, false, 0);
    QRectF box = d.box;
    const QPainterPath shape = ClipToShape(s, box, text.Shape(), text.ShapeRoundRectRatio());
    FillElementBackground(text, box, s);
    // The border is drawn last, over the text: the text keeps inside it.
    const auto border = text.BorderColors();
    box = InsideElementBorder(s, box, text.BorderStyle(), text.BorderSize() * scale, border.get());

    const float textRotation = text.TextRotation();
    const bool turned = !text.DrawAsCircle() && platform::RoundToInt(textRotation) != 0;
    if (turned) {
        ApplyRotation(s, d, false, textRotation);
        FitRectToTextRotation(box, textRotation);
    }
    const auto font = text.font();
    const auto fore = text.ForeColors();
    if (font && !renderText.isEmpty() && !box.isEmpty()) {
        const QSizeF design = TextDesignBox(*text.Geometrics(), text.BorderStyle(), text.BorderSize(), border.get(),
                                            turned ? textRotation : 0.0f);
        if (text.DrawOutlined() || text.DrawAsCircle()) {
            const auto outline = text.OutlineColors();
            TextPathStyle style;
            style.outlineColors = outline.get();
            style.foreColors = fore.get();
            style.outlineFillStyle = text.OutlineFillStyle();
            style.alignment = text.TextAlignment();
            style.drawAsCircle = text.DrawAsCircle();
            style.circleReverse = text.CircleReverse();
            style.circleLength = text.CircleLength();
            style.circleStartAngle = text.CircleStartAngle();
            style.drawOutlined = text.DrawOutlined();
            style.outlineSizeMm = text.OutlineSize();
            style.wrap = text.WrapText();
            DrawTextPath(s, *font, renderText, style, box, scale, d, design);
        } else {
            DrawTextString(s, *font, renderText, fore.get(), text.TextAlignment(), text.TextFit(), box, scale,
                           text.WrapText(), design);
        }
    }
    if (turned) {
        if (d.rotation != 0)
            ApplyRotation(s, d, false, 0);
        else
            s.ResetTransform();
    }
    DrawElementBorder(s, d.box, shape, text.BorderStyle(), text.BorderSize() * scale, border.get(), text.Shape(),
                      text.ShapeRoundRectRatio());
    painter.restore();
}

QSizeF TextDesignBox(const Geometrics &g, int32_t borderStyle, float borderSizeMm, const ColorPlus *borderColors,
                     float textRotation)
{
    QRectF box(0, 0, g.PhysicalW(), g.PhysicalH());
    // As the border is drawn: its width inside the box on every side.
    if (borderSizeMm > 0 && borderStyle == kvBS_Opaque && borderColors) {
        box.adjust(borderSizeMm, borderSizeMm, -borderSizeMm, -borderSizeMm);
        if (!(box.width() > 0) || !(box.height() > 0))
            return {};
    }
    if (textRotation != 0.0f)
        FitRectToTextRotation(box, textRotation);
    return box.size();
}

} // namespace kvLabelPrinter5
