#include "engine/render/GraphicRenderer.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "engine/render/RenderCaches.h"
#include "platform/VbMath.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <algorithm>
#include <bit>
#include <cmath>

namespace kvLabelPrinter5 {

namespace {

// Pictures of equal bytes drawn with equal colour settings share one
// converted image, whichever elements hold them.
QString PictureKey(const ImagePlus &p)
{
    // Hexadecimal: the cache compares keys without regard to letter case.
    return QString::fromLatin1((p.ContentKey() + p.AdjustmentKey()).toHex());
}

} // namespace

std::shared_ptr<const ConvertedPicture> ConvertPicture(ImagePlus &picture)
{
    if (!picture.HasPicture())
        return nullptr;
    const QString key = PictureKey(picture);
    auto &cache = RenderCaches().pictures;
    if (auto hit = cache.Get(key))
        return hit;
    const ImageDrawRecord record = picture.GetDrawImage();
    if (!record.HasImage())
        return nullptr;
    auto entry = std::make_shared<ConvertedPicture>();
    entry->image = record.ImageToDraw().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    entry->widthMm = record.widthMm;
    entry->heightMm = record.heightMm;
    std::shared_ptr<const ConvertedPicture> result = entry;
    cache.Put(key, result, 2 * entry->image.sizeInBytes());
    return result;
}

void ForgetConvertedPicture(const ImagePlus &picture)
{
    if (picture.HasPicture())
        RenderCaches().pictures.Remove(PictureKey(picture));
}

bool ScalesPicturesItself(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine)
        return false;
    switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::User: return true;
    default: return false;
    }
}

bool WorthAScaledCopy(const QSize &picture, const QSize &device)
{
    return 4 * int64_t(device.width()) * device.height() < int64_t(picture.width()) * picture.height();
}

const QImage &ConvertedPicture::ScaledTo(const QSize &size, int mode) const
{
    const auto same = [&](const Scaled &c) { return c.image.size() == size && c.mode == mode; };
    auto it = std::find_if(scaled.begin(), scaled.end(), same);
    if (it == scaled.end()) {
        Scaled made{image.size() == size ? image
                                         : image.scaled(size, Qt::IgnoreAspectRatio,
                                                        mode == 1 ? Qt::SmoothTransformation : Qt::FastTransformation),
                    mode};
        scaled.insert(scaled.begin(), std::move(made));
    } else if (it != scaled.begin()) {
        std::rotate(scaled.begin(), it, it + 1);
    }
    // The older copies go once the copies together pass the picture's pixels.
    const int64_t most = int64_t(image.width()) * image.height();
    int64_t held = 0;
    size_t keep = 0;
    for (; keep < scaled.size() && keep < 4; ++keep) {
        held += int64_t(scaled[keep].image.width()) * scaled[keep].image.height();
        if (keep > 0 && held > most)
            break;
    }
    scaled.resize(std::max<size_t>(keep, 1), Scaled{});
    return scaled.front().image;
}

void FillHatch(const RenderSurface &s, int32_t hatchStyle, int32_t pattern, bool reverse, const ColorPlus *fore,
               const QRectF &box)
{
    if (hatchStyle != kvBS_Opaque || !fore)
        return;
    auto brush = GetHatchBrush(pattern, fore->Color1(), fore->Blend1(), reverse);
    if (!brush)
        return;
    // The tile repeats in device pixels from the device's origin, whatever
    // the turn or the units of the drawing.
    brush->setTransform(s.painter->transform().inverted());
    s.painter->fillRect(box, *brush);
}

double AdjustLineForCaps(double &start, double length, double penWidth, int32_t startCap, int32_t endCap)
{
    const double h = penWidth / 2;
    auto inset = [h](int32_t cap) {
        switch (cap) {
        case 2:
        case 3: return h;
        case 17: return 1.5 * h;
        case 18:
        case 19: return 2 * h;
        default: return 0.0;
        }
    };
    const double a = inset(startCap);
    start += a;
    length -= a;
    length -= inset(endCap);
    return start + length;
}

namespace {

// The cap at `tip` of a line running in direction `dir` (unit vector away
// from the line), for a pen `w` wide; `at` is the line's drawn end.
QPainterPath CapPath(int32_t cap, const QPointF &at, const QPointF &dir, double w)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    const QPointF n(-dir.y(), dir.x());
    const double h = w / 2;
    switch (cap) {
    case 2: // round: a half disc beyond the end
        p.addEllipse(at, h, h);
        break;
    case 3: // triangle: a point half a width beyond the end
        p.moveTo(at + n * h);
        p.lineTo(at + dir * h);
        p.lineTo(at - n * h);
        p.closeSubpath();
        break;
    case 17: { // square anchor, 1.5 widths wide, centred on the end
        const double a = 1.5 * h;
        p.moveTo(at + dir * a + n * a);
        p.lineTo(at + dir * a - n * a);
        p.lineTo(at - dir * a - n * a);
        p.lineTo(at - dir * a + n * a);
        p.closeSubpath();
        break;
    }
    case 18: // round anchor, two widths across
        p.addEllipse(at, 2 * h, 2 * h);
        break;
    case 19: { // diamond anchor
        const double a = 2 * h;
        p.moveTo(at + dir * a);
        p.lineTo(at + n * a);
        p.lineTo(at - dir * a);
        p.lineTo(at - n * a);
        p.closeSubpath();
        break;
    }
    case 20: { // arrow anchor: its point on the end of the line
        const double len = 2 * w;
        p.moveTo(at);
        p.lineTo(at - dir * len + n * w);
        p.lineTo(at - dir * len - n * w);
        p.closeSubpath();
        break;
    }
    default: break;
    }
    return p;
}

} // namespace

void DrawGraphicLine(const RenderSurface &s, const DrawBox &d, const LineStyle &line, float scale)
{
    if (line.lineStyle != kvBS_Opaque || !line.fore)
        return;
    double w = s.MmToPixelsY(line.sizeMm);
    const QRectF &b = d.box;
    const bool horizontal = line.orientation == 0;
    double x = horizontal ? b.left() : b.left() + b.width() / 2;
    double y = horizontal ? b.top() + b.height() / 2 : b.top();
    double length = horizontal ? b.width() : b.height();
    QPainter &painter = *s.painter;
    painter.save();
    if (s.mode == kRenderPixels) {
        w *= scale;
    } else {
        // The line is drawn in device pixels about the same centre.
        x = s.MmToPixelsX(x);
        y = s.MmToPixelsY(y);
        length = horizontal ? s.MmToPixelsX(length) : s.MmToPixelsY(length);
        painter.setTransform(s.pixelBase);
        if (d.rotation != 0)
            ApplyRotation(s, d, true, 0);
    }
    if (!(w > 0)) {
        painter.restore();
        return;
    }
    const QRectF band = horizontal ? QRectF(x, y - w / 2, length, w) : QRectF(x - w / 2, y, w, length);
    const auto pen = line.fore->IsFade() ? CreateBrushPen(line.fore, float(w), band, line.mode, 0, 0, line.dashCap)
                                         : GetSolidPen(line.fore, float(w), line.mode, 0, 0, line.dashCap);
    if (pen) {
        double start = horizontal ? x : y;
        const double end = AdjustLineForCaps(start, length, w, line.startCap, line.endCap);
        const QPointF p1 = horizontal ? QPointF(start, y) : QPointF(x, start);
        const QPointF p2 = horizontal ? QPointF(end, y) : QPointF(x, end);
        const QPointF dir = horizontal ? QPointF(1, 0) : QPointF(0, 1);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen p = *pen;
        if (line.mode == 0)
            p.setCapStyle(Qt::FlatCap);
        painter.setPen(p);
        if (end > start)
            painter.drawLine(p1, p2);
        // The caps and anchors as shapes in the pen's brush.
        const QPainterPath startCap = CapPath(line.startCap, p1, -dir, w);
        const QPainterPath endCap = CapPath(line.endCap, p2, dir, w);
        if (!startCap.isEmpty())
            painter.fillPath(startCap, p.brush());
        if (!endCap.isEmpty())
            painter.fillPath(endCap, p.brush());
    }
    painter.restore();
}

QRectF AlignPicture(const RenderSurface &s, float pw, float ph, int32_t align, const QRectF &box, float scale)
{
    if (align & kvPA_Stretch)
        return box;
    double w = 0;
    double h = 0;
    if (align & kvPA_Zoom) {
        const int32_t ipw = platform::RoundToInt(pw);
        const int32_t iph = platform::RoundToInt(ph);
        const int32_t bw = platform::RoundToInt(box.width());
        const int32_t bh = platform::RoundToInt(box.height());
        if (pw > ph) {
            h = bh;
            w = platform::MulDiv(int32_t(h), ipw, iph);
            if (w > box.width()) {
                w = bw;
                h = platform::MulDiv(int32_t(w), iph, ipw);
            }
        } else {
            w = bw;
            h = platform::MulDiv(int32_t(w), iph, ipw);
            if (h > box.height()) {
                h = bh;
                w = platform::MulDiv(int32_t(h), ipw, iph);
            }
        }
    } else if (s.mode == kRenderPixels) {
        w = s.MmToPixelsX(1) * pw * scale;
        h = s.MmToPixelsY(1) * ph * scale;
    } else {
        w = double(pw) * scale;
        h = double(ph) * scale;
    }
    double dx = 0;
    double dy = 0;
    if (align & kvPA_Center)
        dx = (box.width() - w) / 2;
    else if (align & kvPA_Right)
        dx = box.width() - w;
    if (align & kvPA_Middle)
        dy = (box.height() - h) / 2;
    else if (align & kvPA_Bottom)
        dy = box.height() - h;
    return QRectF(box.left() + dx, box.top() + dy, w, h);
}

void DrawImagePlus(const RenderSurface &s, ImagePlus &picture, const DrawBox &d, float scale)
{
    const auto converted = ConvertPicture(picture);
    if (!converted || converted->image.isNull())
        return;
    const QRectF target =
        AlignPicture(s, converted->widthMm, converted->heightMm, picture.PictureAlign(), d.box, scale);
    if (target.width() <= 0 || target.height() <= 0)
        return;
    QPainter &painter = *s.painter;
    const bool smooth = picture.InterpolationMode() != kvIM_NearestNeighbor;
    const QTransform t = painter.transform();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (t.type() <= QTransform::TxScale && t.m11() > 0 && t.m22() > 0) {
        // The size from the target's size alone, so that the same picture
        // at every label position keeps one scaled copy.
        const QRectF device = t.mapRect(target);
        const QRect pixels(qRound(device.left()), qRound(device.top()), qRound(device.width()),
                           qRound(device.height()));
        const bool shown = pixels.width() > 0 && pixels.height() > 0;
        if (shown && ScalesPicturesItself(painter) && !WorthAScaledCopy(converted->image.size(), pixels.size())) {
            // A printed page stores the picture and places it: the
            // picture itself is one image in the document for every box
            // it is drawn in, whatever their sizes, and no copy of it is
            // made at the printer's resolution.
            painter.drawImage(target, converted->image);
        } else if (shown) {
            // Upright: draw a copy scaled once to the device size.
            painter.setTransform(QTransform());
            painter.drawImage(pixels.topLeft(), converted->ScaledTo(pixels.size(), smooth ? 1 : 2));
        }
    } else {
        painter.drawImage(target, converted->image);
    }
    painter.restore();
}

void RenderGraphicElement(Graphic &graphic, float scale, const RenderSurface &s, const LongRect &pixelRect,
                          const QPointF &origin)
{
    graphic.SetIsRendered(true);
    QPainter &painter = *s.painter;
    painter.save();
    const DrawBox d = MakeRenderGeometrics(s.mode, *graphic.Geometrics(), pixelRect, origin, scale);
    ApplyRotation(s, d, false, 0);
    const QRectF box = d.box;
    const QPainterPath shape = ElementShapePath(box, graphic.Shape(), graphic.ShapeRoundRectRatio());
    const auto picture = graphic.ImagePlus();
    const bool hasPicture = picture && picture->HasPicture();
    // A clip to a curved outline is costly to set up on a large page, and
    // only the hatch, the picture and the line can cross the outline: the
    // background then fills the outline itself and the border lies inside
    // it.
    if (graphic.Shape() == 0 || graphic.HatchStyle() == kvBS_Opaque || hasPicture ||
        graphic.LineStyle() == kvBS_Opaque) {
        ClipToShapePath(s, box, graphic.Shape(), shape);
        FillElementBackground(graphic, box, s);
    } else {
        FillElementShape(graphic, box, shape, s);
    }
    const auto fore = graphic.ForeColors();
    FillHatch(s, graphic.HatchStyle(), graphic.HatchPattern(), graphic.HatchReverse(), fore.get(), box);
    if (hasPicture)
        DrawImagePlus(s, *picture, d, scale);
    LineStyle line;
    line.lineStyle = graphic.LineStyle();
    line.fore = fore.get();
    line.sizeMm = graphic.LineSize();
    line.mode = graphic.LineMode();
    line.startCap = graphic.LineStartCap();
    line.endCap = graphic.LineEndCap();
    line.dashCap = graphic.LineDashCap();
    line.orientation = graphic.LineOrientation();
    DrawGraphicLine(s, d, line, scale);
    const auto border = graphic.BorderColors();
    DrawElementBorder(s, box, shape, graphic.BorderStyle(), graphic.BorderSize() * scale, border.get(), graphic.Shape(),
                      graphic.ShapeRoundRectRatio());
    painter.restore();
}

} // namespace kvLabelPrinter5
