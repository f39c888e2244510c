#include "engine/render/DrawingResources.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/IMoveable.h"
#include "engine/render/RenderCaches.h"
#include "platform/VbMath.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLinearGradient>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>

namespace kvLabelPrinter5 {

namespace {

constexpr double kPi = 3.14159265358979323846;

QString Num(double v)
{
    // Whole numbers below 1e9 read the same either way; the integer form
    // is much quicker to make (cache keys are built for every drawing).
    if (std::fabs(v) < 1e9 && v == std::trunc(v))
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 9);
}

} // namespace

QColor ArgbColor(platform::OleColor color, uint8_t opacity)
{
    const platform::OleColor rgb = platform::OleColorToRgb(color);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF), opacity);
}

QBrush GetSolidBrush(platform::OleColor color, uint8_t opacity)
{
    // A label asks for the same few brushes for every record.
    auto &caches = RenderCaches();
    if (caches.lastBrushesGeneration != caches.brushes.Generation()) {
        for (auto &b : caches.lastBrushes)
            b.opacity = -1;
        caches.lastBrushesGeneration = caches.brushes.Generation();
    }
    for (const auto &b : caches.lastBrushes)
        if (b.opacity == opacity && b.color == color)
            return b.answer;
    const QString key = Num(color) + '|' + Num(opacity);
    QBrush brush;
    if (const auto hit = GetCachedBrush(key)) {
        brush = *hit;
    } else {
        brush = QBrush(ArgbColor(color, opacity));
        CacheBrush(brush, key);
        // The list changed: what was remembered is asked again.
        for (auto &b : caches.lastBrushes)
            b.opacity = -1;
    }
    auto &slot = caches.lastBrushes[caches.nextLastBrush];
    caches.nextLastBrush = (caches.nextLastBrush + 1) % 4;
    slot = {color, opacity, brush};
    caches.lastBrushesGeneration = caches.brushes.Generation();
    return brush;
}

std::optional<QBrush> GetHatchBrush(int32_t pattern, platform::OleColor color, uint8_t opacity, bool reverse)
{
    if (!IsHatchPattern(pattern))
        return std::nullopt;
    const QString key = Num(pattern) + '|' + Num(color) + '|' + Num(opacity) + '|' + Num(reverse ? 1 : 0);
    if (const auto hit = GetCachedBrush(key))
        return *hit;
    // The part the pattern leaves free is white at opacity 1, not clear.
    const QBrush brush(HatchTile(pattern, ArgbColor(color, opacity), QColor(255, 255, 255, 1), reverse));
    CacheBrush(brush, key);
    return brush;
}

Qt::PenStyle DashStyleOf(int32_t dashStyle)
{
    switch (dashStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

Qt::PenCapStyle CapStyleOf(int32_t cap)
{
    return cap == 2 ? Qt::RoundCap : Qt::FlatCap;
}

namespace {

// Dashes as long as three pen widths, dots and gaps one width.
void ApplyDash(QPen &pen, int32_t dashStyle, int32_t dashCap)
{
    switch (dashStyle) {
    case 1: pen.setDashPattern({3, 1}); break;
    case 2: pen.setDashPattern({1, 1}); break;
    case 3: pen.setDashPattern({3, 1, 1, 1}); break;
    case 4: pen.setDashPattern({3, 1, 1, 1, 1, 1}); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // Qt has one cap for the line ends and the dashes: a dashed line takes
    // the dash cap, a solid line the line's own (the line renderer draws
    // the end caps as shapes).
    if (dashStyle >= 1 && dashStyle <= 4)
        pen.setCapStyle(CapStyleOf(dashCap));
}

QPen MakePen(const QBrush &brush, float width, int32_t dashStyle, int32_t startCap, int32_t dashCap)
{
    QPen pen(brush, width);
    pen.setCosmetic(false);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(startCap == 2 ? Qt::RoundCap : Qt::FlatCap);
    ApplyDash(pen, dashStyle, dashCap);
    return pen;
}

} // namespace

std::optional<QPen> GetSolidPen(const ColorPlus *fill, float width, int32_t dashStyle, int32_t startCap, int32_t endCap,
                                int32_t dashCap)
{
    if (!fill)
        return std::nullopt;
    const QString key = Num(fill->Color1()) + '|' + Num(fill->Blend1()) + '|' + Num(width) + '|' + Num(dashStyle) +
                        '|' + Num(startCap) + '|' + Num(endCap) + '|' + Num(dashCap);
    if (const auto hit = GetCachedPen(key))
        return *hit;
    const QPen pen = MakePen(QBrush(ArgbColor(fill->Color1(), fill->Blend1())), width, dashStyle, startCap, dashCap);
    CachePen(pen, key);
    return pen;
}

QPen GetSimplePen(platform::OleColor color, uint8_t opacity, float width)
{
    const QString key = Num(color) + '|' + Num(opacity) + '|' + Num(width) + "|0|0|0|0";
    if (const auto hit = GetCachedPen(key))
        return *hit;
    const QPen pen = MakePen(QBrush(ArgbColor(color, opacity)), width, 0, 0, 0);
    CachePen(pen, key);
    return pen;
}

QPen PenOnSurface(QPen pen, const RenderSurface &surface)
{
    if (surface.mode == kRenderMillimetres)
        pen.setWidthF(pen.widthF() * surface.WorldPerPixel());
    return pen;
}

std::optional<QString> GetFontFamily(const QString &name)
{
    if (const auto hit = GetCachedFontFamily(name))
        return hit->isEmpty() ? std::nullopt : std::optional<QString>(*hit);
    QString resolved;
    if (!name.trimmed().isEmpty()) {
        if (QFontDatabase::hasFamily(name)) {
            resolved = name;
        } else {
            // A face name fontconfig maps to another face (Arial to a
            // metric-compatible one) is installed for us; a name that only
            // gets the default fallback face is not.
            static const QString fallback = QFontInfo(QFont(QStringLiteral("kv-no-such-face-\u00a7"))).family();
            const QString family = QFontInfo(QFont(name)).family();
            if (!family.isEmpty() && family != fallback)
                resolved = name;
        }
    }
    CacheFontFamily(resolved, name);
    if (resolved.isEmpty())
        return std::nullopt;
    return resolved;
}

std::optional<QFont> GetGdipFont(const QFont &font, float scale)
{
    // Every label of a merge asks again with the same font.
    auto &last = RenderCaches().lastFont;
    if (last.valid && last.scale == scale && last.generation == RenderCaches().fonts.Generation() &&
        last.asked == font && last.asked.resolveMask() == font.resolveMask())
        return last.answer;
    const QString key = Num(font.bold()) + '|' + Num(font.italic()) + '|' + font.family() + '|' +
                        Num(font.pointSizeF()) + '|' + Num(font.strikeOut()) + '|' + Num(font.underline()) + '|' +
                        Num(scale);
    auto remember = [&](const QFont &answer) {
        last = {font, scale, RenderCaches().fonts.Generation(), answer, true};
    };
    if (const auto hit = GetCachedFont(key)) {
        remember(*hit);
        return *hit;
    }
    const auto family = GetFontFamily(font.family());
    const double size = font.pointSizeF() * scale;
    if (!family || !(size > 0) || !std::isfinite(size))
        return std::nullopt;
    QFont f(*family);
    f.setPointSizeF(size);
    f.setBold(font.bold());
    f.setItalic(font.italic());
    f.setUnderline(font.underline());
    f.setStrikeOut(font.strikeOut());
    f.setKerning(false);
    CacheFont(f, key);
    remember(f);
    return f;
}

std::optional<QBrush> CreateColorPlusBrush(const QRectF &rect, const ColorPlus *fill)
{
    if (!fill)
        return std::nullopt;
    if (!fill->IsFade())
        return GetSolidBrush(fill->Color1(), fill->Blend1());
    // Colour 1 on the side the angle points away from, colour 2 on the
    // other; the angle is taken in the rectangle's proportions, and the
    // band repeats mirrored beyond it.
    const double a = fill->Angle() * kPi / 180.0;
    const QPointF c = rect.center();
    const double half = (std::fabs(std::cos(a)) * rect.width() + std::fabs(std::sin(a)) * rect.height()) / 2;
    const QPointF d(std::cos(a) * half, std::sin(a) * half);
    QLinearGradient gradient(c - d, c + d);
    if (half <= 0)
        gradient = QLinearGradient(c, c + QPointF(1, 0));
    gradient.setColorAt(0, ArgbColor(fill->Color1(), fill->Blend1()));
    gradient.setColorAt(1, ArgbColor(fill->Color2(), fill->Blend2()));
    gradient.setSpread(QGradient::ReflectSpread);
    return QBrush(gradient);
}

std::optional<QPen> CreateBrushPen(const ColorPlus *fill, float width, const QRectF &rect, int32_t dashStyle,
                                   int32_t startCap, int32_t /*endCap*/, int32_t dashCap)
{
    const auto brush = CreateColorPlusBrush(rect, fill);
    if (!brush)
        return std::nullopt;
    return MakePen(*brush, width, dashStyle, startCap, dashCap);
}

// ---- shapes -------------------------------------------------------------------

float CornerRadius(float /*x*/, float /*y*/, float width, float height, float ratio)
{
    if (ratio == 0.0f)
        return 0.0f;
    return std::min({ratio * width, width / 2, ratio * height, height / 2});
}

std::optional<QPainterPath> CreateShapePath(int32_t shape, const QRectF &box, float radius)
{
    const auto x = static_cast<float>(box.x());
    const auto y = static_cast<float>(box.y());
    const auto w = static_cast<float>(box.width());
    const auto h = static_cast<float>(box.height());
    if (shape == 1 && radius == 0.0f)
        shape = 0;
    switch (shape) {
    case 0: return RectanglePath(x, y, w, h);
    case 1: return RoundRectPath(x, y, w, h, radius);
    case 2: return EllipsePath(x, y, w, h);
    default: return std::nullopt;
    }
}

void RoundRegionCornerSize(const LongRect &rect, float ratio, int32_t &width, int32_t &height)
{
    const double w = rect.right - rect.left;
    const double h = std::abs(rect.bottom - rect.top);
    const int32_t a = std::min(platform::RoundToInt(ratio * w), platform::RoundToInt(w / 2));
    const int32_t b = std::min(platform::RoundToInt(ratio * h), platform::RoundToInt(h / 2));
    width = height = std::min(a, b);
}

std::optional<QRegion> CreateLabelShapeRegion(const LongRect &rect, int32_t shape, float ratio, bool yDown)
{
    if (shape < 0 || shape > 2)
        return std::nullopt;
    const int32_t grow = shape == 0 ? 1 : 2;
    LongRect r = rect;
    r.right += grow;
    r.bottom += yDown ? grow : -grow;
    const int32_t top = std::min(r.top, r.bottom);
    const int32_t bottom = std::max(r.top, r.bottom);
    const QRect q(r.left, top, r.right - r.left, bottom - top);
    if (shape == 0)
        return QRegion(q);
    if (shape == 2)
        return QRegion(q, QRegion::Ellipse);
    int32_t cw = 0, ch = 0;
    RoundRegionCornerSize(rect, ratio, cw, ch);
    if (cw <= 0 || ch <= 0)
        return QRegion(q);
    QPainterPath path;
    path.addRoundedRect(QRectF(q), cw / 2.0, ch / 2.0);
    return QRegion(path.toFillPolygon().toPolygon());
}

// ---- boxes ----------------------------------------------------------------------

DrawBox MakeRenderGeometrics(RenderMode mode, const Geometrics &g, const LongRect &pixelRect, const QPointF &origin,
                             float scale)
{
    DrawBox d;
    if (mode == kRenderPixels) {
        d.box =
            QRectF(pixelRect.left, pixelRect.top, pixelRect.right - pixelRect.left, pixelRect.bottom - pixelRect.top);
    } else {
        d.box = QRectF((g.PhysicalL() + origin.x()) * scale, (g.PhysicalT() + origin.y()) * scale,
                       static_cast<double>(g.PhysicalW()) * scale, static_cast<double>(g.PhysicalH()) * scale);
    }
    d.rotation = g.Rotation();
    return d;
}

void ApplyRotation(const RenderSurface &s, const DrawBox &d, bool convertToPixels, float extra)
{
    const double angle = static_cast<double>(d.rotation) + extra;
    if (!(angle > 0))
        return;
    QPointF c = d.box.center();
    if (convertToPixels)
        c = QPointF(s.MmToPixelsX(c.x()), s.MmToPixelsY(c.y()));
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(angle);
    turn.translate(-c.x(), -c.y());
    // Converted centres are device pixels: the turn then applies in pixels.
    s.painter->setTransform(turn * (convertToPixels ? s.pixelBase : s.base));
}

QPainterPath ElementShapePath(const QRectF &box, int32_t shape, float ratio)
{
    float radius = 0;
    if (shape == 1 && ratio != 0.0f)
        radius = CornerRadius(0, 0, static_cast<float>(box.width()), static_cast<float>(box.height()), ratio);
    return CreateShapePath(shape == 1 && radius == 0 ? 0 : shape, box, radius).value_or(QPainterPath());
}

void ClipToShapePath(const RenderSurface &s, const QRectF &box, int32_t shape, const QPainterPath &path)
{
    if (path.isEmpty())
        return;
    // Inside the label's own clip, as a nested container would.
    if (shape == 0)
        s.painter->setClipRect(box, Qt::IntersectClip);
    else
        ClipPathOnDevice(*s.painter, path, Qt::IntersectClip);
}

QPainterPath ClipToShape(const RenderSurface &s, const QRectF &box, int32_t shape, float ratio)
{
    QPainterPath path = ElementShapePath(box, shape, ratio);
    ClipToShapePath(s, box, shape, path);
    return path;
}

void FillElementBackground(const IMoveable &element, const QRectF &box, const RenderSurface &s)
{
    if (element.BackStyle() == kvBS_Transparent)
        return;
    const auto fill = element.BackColors();
    if (const auto brush = CreateColorPlusBrush(box, fill.get()))
        s.painter->fillRect(box, *brush);
}

void FillElementShape(const IMoveable &element, const QRectF &box, const QPainterPath &shapePath,
                      const RenderSurface &s)
{
    if (shapePath.isEmpty()) {
        FillElementBackground(element, box, s);
        return;
    }
    if (element.BackStyle() == kvBS_Transparent)
        return;
    const auto fill = element.BackColors();
    if (const auto brush = CreateColorPlusBrush(box, fill.get()))
        FillPathOnDevice(*s.painter, shapePath, *brush);
}

void SetShapeClip(QPainter &painter, int32_t shape, const QPainterPath &path, Qt::ClipOperation op)
{
    if (shape == 0)
        painter.setClipRect(path.boundingRect(), op);
    else
        ClipPathOnDevice(painter, path, op);
}

namespace {

// Whether a path is better mapped to device pixels before it is drawn: an
// image's painter whose transform scales or turns, the same way in both
// directions (a pen's stroke is then the same when mapped first), and
// with curves in the path.
bool MapToDevice(const QPainter &painter, const QPainterPath &path)
{
    const QTransform &t = painter.transform();
    if (t.type() < QTransform::TxScale || t.type() > QTransform::TxRotate || painter.viewTransformEnabled())
        return false;
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const double tolerance = 1e-9 * (std::fabs(t.m11()) + std::fabs(t.m12()));
    if (std::fabs(t.m11() - t.m22()) > tolerance || std::fabs(t.m12() + t.m21()) > tolerance)
        return false;
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            return true;
    return false;
}

// A brush's pattern or gradient kept where it was once the painter draws
// in device pixels.
QBrush BrushOnDevice(QBrush brush, const QTransform &t)
{
    if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
        brush.setTransform(brush.transform() * t);
    return brush;
}

// Sets the identity transform for the life of the object.
class DeviceTransform {
public:
    explicit DeviceTransform(QPainter &painter) : painter_(painter), world_(painter.transform())
    {
        painter_.setTransform(QTransform());
    }
    ~DeviceTransform() { painter_.setTransform(world_); }
    DeviceTransform(const DeviceTransform &) = delete;
    DeviceTransform &operator=(const DeviceTransform &) = delete;
    const QTransform &World() const { return world_; }

private:
    QPainter &painter_;
    QTransform world_;
};

} // namespace

void FillPathOnDevice(QPainter &painter, const QPainterPath &path, const QBrush &brush)
{
    if (!MapToDevice(painter, path)) {
        painter.fillPath(path, brush);
        return;
    }
    const DeviceTransform device(painter);
    painter.fillPath(device.World().map(path), BrushOnDevice(brush, device.World()));
}

void StrokePathOnDevice(QPainter &painter, const QPainterPath &path, const QPen &pen)
{
    if (!MapToDevice(painter, path)) {
        painter.strokePath(path, pen);
        return;
    }
    const DeviceTransform device(painter);
    const QTransform &t = device.World();
    QPen p = pen;
    if (!p.isCosmetic())
        p.setWidthF(p.widthF() * std::sqrt(std::fabs(t.determinant())));
    p.setBrush(BrushOnDevice(p.brush(), t));
    painter.strokePath(t.map(path), p);
}

void ClipPathOnDevice(QPainter &painter, const QPainterPath &path, Qt::ClipOperation op)
{
    if (!MapToDevice(painter, path)) {
        painter.setClipPath(path, op);
        return;
    }
    const DeviceTransform device(painter);
    painter.setClipPath(device.World().map(path), op);
}

namespace {

// The border's pen width in device pixels; 0 when no border is drawn.
double BorderWidthPx(const RenderSurface &s, int32_t borderStyle, float sizeMm, const ColorPlus *colors)
{
    if (!(sizeMm > 0) || borderStyle != kvBS_Opaque || !colors)
        return 0;
    return (s.MmToPixelsY(sizeMm) + s.MmToPixelsX(sizeMm)) / 2;
}

} // namespace

QRectF InsideElementBorder(const RenderSurface &s, const QRectF &box, int32_t borderStyle, float sizeMm,
                           const ColorPlus *colors)
{
    const double width = BorderWidthPx(s, borderStyle, sizeMm, colors);
    if (width <= 0)
        return box;
    const double wx = width / s.PixelsPerWorldX();
    const double wy = width / s.PixelsPerWorldY();
    const QRectF inner = box.adjusted(wx, wy, -wx, -wy);
    return inner.width() > 0 && inner.height() > 0 ? inner : QRectF();
}

void DrawElementBorder(const RenderSurface &s, const QRectF &box, const QPainterPath &shapePath, int32_t borderStyle,
                       float sizeMm, const ColorPlus *colors, int32_t shape, float ratio)
{
    const double width = BorderWidthPx(s, borderStyle, sizeMm, colors);
    if (width <= 0 || shapePath.isEmpty())
        return;
    QPainter &painter = *s.painter;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (shape >= 0 && shape <= 2) {
        // The pen lies inside the outline: the outline moved inwards by half
        // the pen's width (in world units) and stroked with the full width.
        const double hx = width / 2 / s.PixelsPerWorldX();
        const double hy = width / 2 / s.PixelsPerWorldY();
        const QRectF inner = box.adjusted(hx, hy, -hx, -hy);
        float radius = 0;
        if (shape == 1 && ratio != 0.0f)
            radius = std::max(0.0f, CornerRadius(0, 0, float(box.width()), float(box.height()), ratio) -
                                        float(std::min(hx, hy)));
        const auto pen = colors->IsFade() ? CreateBrushPen(colors, static_cast<float>(width), box)
                                          : GetSolidPen(colors, static_cast<float>(width), 0, 0, 0, 0);
        if (pen && inner.width() > 0 && inner.height() > 0) {
            QPen p = *pen;
            p.setJoinStyle(Qt::MiterJoin);
            if (shape == 0 || (shape == 1 && radius == 0)) {
                painter.setPen(PenOnSurface(p, s));
                painter.drawRect(inner);
            } else {
                StrokePathOnDevice(painter, CreateShapePath(shape, inner, radius).value_or(QPainterPath()),
                                   PenOnSurface(p, s));
            }
        } else if (pen) {
            // Thicker than the box: the whole box is border.
            FillPathOnDevice(painter, shapePath, pen->brush());
        }
        painter.restore();
        return;
    }
    // The pen lies inside the outline: twice as wide, centred on it, with
    // the outer half cut off by a clip to the outline.
    const auto pen = colors->IsFade() ? CreateBrushPen(colors, static_cast<float>(width * 2), box)
                                      : GetSolidPen(colors, static_cast<float>(width), 0, 0, 0, 0);
    if (pen) {
        QPen p = *pen;
        p.setWidthF(width * 2);
        p.setJoinStyle(Qt::MiterJoin);
        ClipPathOnDevice(painter, shapePath, Qt::IntersectClip);
        StrokePathOnDevice(painter, shapePath, PenOnSurface(p, s));
    }
    painter.restore();
}

LongRect ElementPixelRect(const RenderSurface &s, const Geometrics &g)
{
    LongRect r;
    r.left = platform::RoundToInt(s.MmToPixelsX(g.PhysicalL()));
    r.top = platform::RoundToInt(s.MmToPixelsY(g.PhysicalT()));
    r.right = platform::RoundToInt(s.MmToPixelsX(g.PhysicalW()) + r.left);
    r.bottom = platform::RoundToInt(s.MmToPixelsY(g.PhysicalH()) + r.top);
    return r;
}

namespace {
LongRect ZoomedRect(const RenderSurface &s, double l, double t, double w, double h, const LongRect &label, float zoom)
{
    LongRect r;
    r.left = platform::RoundToInt(s.MmToPixelsX(l) * zoom + label.left);
    r.top = platform::RoundToInt(s.MmToPixelsY(t) * zoom + label.top);
    r.right = platform::RoundToInt(s.MmToPixelsX(w) * zoom + r.left);
    r.bottom = platform::RoundToInt(s.MmToPixelsY(h) * zoom + r.top);
    return r;
}
} // namespace

LongRect PhysicalRectPx(const RenderSurface &s, const Geometrics &g, const LongRect &label, float zoom)
{
    return ZoomedRect(s, g.PhysicalL(), g.PhysicalT(), g.PhysicalW(), g.PhysicalH(), label, zoom);
}

LongRect SelectionRectPx(const RenderSurface &s, const Geometrics &g, const LongRect &label, float zoom)
{
    return ZoomedRect(s, g.SelectionL(), g.SelectionT(), g.SelectionW(), g.SelectionH(), label, zoom);
}

} // namespace kvLabelPrinter5
