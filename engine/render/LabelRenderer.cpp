#include "engine/render/LabelRenderer.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/Text.h"
#include "engine/render/DrawingResources.h"
#include "engine/render/GraphicRenderer.h"
#include "engine/render/TextRenderer.h"
#include "platform/ComError.h"
#include "platform/ImageFile.h"
#include "platform/MemoryBudget.h"
#include "platform/VbMath.h"

#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <algorithm>
#include <optional>
#include <cmath>
#include <unistd.h>

namespace kvLabelPrinter5 {

namespace {

[[noreturn]] void RaiseInvalid()
{
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
    std::abort(); // not reached
}

// Sets an element's being-rendered flag for one drawing and clears it on
// every path.
class RenderingFlag {
public:
    explicit RenderingFlag(MoveableBase &element) : element_(element) { element_.SetRendering(true); }
    ~RenderingFlag() { element_.SetRendering(false); }
    RenderingFlag(const RenderingFlag &) = delete;
    RenderingFlag &operator=(const RenderingFlag &) = delete;

private:
    MoveableBase &element_;
};

class QuantityLock {
public:
    explicit QuantityLock(LabelGroup &group) : group_(group) { SetGroupQuantityLock(group_, true); }
    ~QuantityLock() { SetGroupQuantityLock(group_, false); }
    QuantityLock(const QuantityLock &) = delete;
    QuantityLock &operator=(const QuantityLock &) = delete;

private:
    LabelGroup &group_;
};

// Painter state saved and restored around a drawing step (a graphics
// container), also when a host handler throws.
class PainterState {
public:
    explicit PainterState(QPainter &p) : p_(p) { p_.save(); }
    ~PainterState() { p_.restore(); }
    PainterState(const PainterState &) = delete;
    PainterState &operator=(const PainterState &) = delete;

private:
    QPainter &p_;
};

enum class Pass { Preview, Print, Bitmap };

// The clip to a label's curved outline, set only once something may draw
// outside it: such a clip costs more than drawing the label's content
// (on a printed page) or a good part of it (in the preview). Every text and graphic of shape
// 0..2 draws inside its shape, turned with the element; an element whose
// turned shape lies inside the outline (with two device pixels to spare)
// cannot reach outside it. Barcodes and other shapes always get the clip.
class LabelClip {
public:
    // The label's outline: a rectangle (0), a rectangle with round corners
    // of `radius` (1) or an ellipse (2) over `box`, and that outline's path.
    LabelClip(const RenderSurface &s, int32_t shape, const QRectF &box, float radius, const QPainterPath &outline)
        : s_(s), shape_(shape), box_(box), radius_(shape == 1 ? radius : 0), outline_(outline),
          transform_(s.painter->transform())
    {
    }
    // Before an element draws; `elementShape` is its shape (-1: an extent
    // not known beforehand), `d` its box and turn.
    void Before(int32_t elementShape, float ratio, const DrawBox &d)
    {
        if (set_ || Contains(elementShape, ratio, d))
            return;
        QPainter &painter = *s_.painter;
        const QTransform current = painter.transform();
        painter.setTransform(transform_);
        SetShapeClip(painter, shape_, outline_, Qt::IntersectClip);
        painter.setTransform(current);
        set_ = true;
    }

private:
    bool Inside(const QPointF &p) const
    {
        if (!box_.contains(p))
            return false;
        if (shape_ == 2) {
            const double a = box_.width() / 2;
            const double b = box_.height() / 2;
            const double x = (p.x() - box_.center().x()) / a;
            const double y = (p.y() - box_.center().y()) / b;
            return x * x + y * y <= 1;
        }
        if (radius_ <= 0)
            return true;
        const double r = radius_;
        const double cx = std::clamp(p.x(), box_.left() + r, std::max(box_.left() + r, box_.right() - r));
        const double cy = std::clamp(p.y(), box_.top() + r, std::max(box_.top() + r, box_.bottom() - r));
        return (p.x() - cx) * (p.x() - cx) + (p.y() - cy) * (p.y() - cy) <= r * r;
    }

    bool Contains(int32_t elementShape, float ratio, const DrawBox &d) const
    {
        if (elementShape < 0 || elementShape > 2 || shape_ < 0 || shape_ > 2)
            return false;
        // The element's shape grown by two device pixels all round (a round
        // rectangle keeps its corners' centres, an ellipse counts as its
        // box), as a polygon around it: the corners, and round corners as
        // arcs of tangents. The outline is convex, so the polygon lies
        // inside it when its points do.
        const double m = 1.0 / s_.PixelsPerWorldX() + 1.0 / s_.PixelsPerWorldY();
        const QRectF grown = d.box.adjusted(-m, -m, m, m);
        const double r = elementShape == 1 && ratio != 0.0f
                             ? CornerRadius(0, 0, float(d.box.width()), float(d.box.height()), ratio)
                             : 0.0;
        QTransform turn;
        if (d.rotation > 0) {
            const QPointF c = d.box.center();
            turn.translate(c.x(), c.y());
            turn.rotate(d.rotation);
            turn.translate(-c.x(), -c.y());
        }
        auto inside = [&](const QPointF &p) { return Inside(turn.map(p)); };
        if (r <= 0)
            return inside(grown.topLeft()) && inside(grown.topRight()) && inside(grown.bottomLeft()) &&
                   inside(grown.bottomRight());
        const double rr = r + m;
        const QPointF centres[] = {QPointF(grown.right() - rr, grown.top() + rr),
                                   QPointF(grown.right() - rr, grown.bottom() - rr),
                                   QPointF(grown.left() + rr, grown.bottom() - rr),
                                   QPointF(grown.left() + rr, grown.top() + rr)};
        constexpr double kPi = 3.14159265358979323846;
        const double out = rr / std::cos(kPi / 12); // tangents 30 degrees apart
        for (int corner = 0; corner < 4; ++corner) {
            const double start = -kPi / 2 + corner * kPi / 2;
            for (int k = 0; k <= 4; ++k) {
                // The arc's ends, and between them where its tangents meet.
                const double angle = k == 0 ? start : k == 4 ? start + kPi / 2 : start + (2 * k - 1) * kPi / 12;
                const double dist = k == 0 || k == 4 ? rr : out;
                if (!inside(centres[corner] + QPointF(std::cos(angle), std::sin(angle)) * dist))
                    return false;
            }
        }
        return true;
    }

    const RenderSurface &s_;
    int32_t shape_;
    QRectF box_;
    double radius_;
    QPainterPath outline_;
    QTransform transform_;
    bool set_ = false;
};

struct ElementLoop {
    Pass pass;
    const RenderSurface &s;
    float scale;
    LabelPrinter &control;
    LabelPosition pos;
    int32_t process;
    // preview
    LongRect label{};
    LongRect visible{};
    const PreviewLook *look = nullptr;
    bool selectionsShown = false;
    bool *selectionDrawn = nullptr;
    // print
    QPointF origin{};
    LabelClip *labelClip = nullptr;
};

bool InScope(const IMoveable &e, Pass pass)
{
    if (!e.Visible())
        return false;
    if (pass == Pass::Preview)
        return (e.Scope() & kvRP_Preview) != 0;
    if (pass == Pass::Print)
        return (e.Scope() & kvRP_Print) != 0;
    return true;
}

LongRect ElementRect(const ElementLoop &loop, const Geometrics &g)
{
    if (loop.pass == Pass::Preview)
        return PhysicalRectPx(loop.s, g, loop.label, loop.scale);
    if (loop.pass == Pass::Bitmap)
        return ElementPixelRect(loop.s, g);
    return LongRect{0, 0, 0, 0};
}

bool IsVisibleInPreview(const ElementLoop &loop, const Geometrics &g)
{
    return RectsOverlap(SelectionRectPx(loop.s, g, loop.label, loop.scale), loop.visible);
}

// The element is about to draw: the label's clip if it may reach outside.
void BeforeDrawing(const ElementLoop &loop, int32_t shape, float ratio, const Geometrics &g)
{
    if (loop.labelClip)
        loop.labelClip->Before(shape, ratio, MakeRenderGeometrics(loop.s.mode, g, ElementRect(loop, g), loop.origin,
                                                                  loop.scale));
}

void DrawElementSelection(const ElementLoop &loop, const std::shared_ptr<LabelElementBase> &element)
{
    if (loop.pass != Pass::Preview || !element->Selected() || !loop.selectionsShown || !loop.look)
        return;
    const LongRect sel = SelectionRectPx(loop.s, *element->Geometrics(), loop.label, loop.scale);
    if (loop.labelClip) // the frame is cut by the label's outline as the element is
        loop.labelClip->Before(-1, 0, DrawBox{});
    DrawSelectionFrame(loop.s, sel, element, loop.control, SelectionPen(*loop.look), SelectionBrush(*loop.look));
    if (loop.selectionDrawn)
        *loop.selectionDrawn = true;
}

void DrawBarcode(const ElementLoop &loop, const std::shared_ptr<Barcode> &barcode)
{
    RenderingFlag flag(*barcode);
    QString code;
    if (RaiseRenderBeforeBarcode(loop.control, barcode, loop.pos, loop.process, code))
        return;
    if (loop.pass != Pass::Print && barcode->Autosize() != kvAS_Manual)
        barcode->GetRenderEmf(code, loop.pass == Pass::Preview ? loop.pos.positionCount : 0);
    const auto g = barcode->Geometrics();
    // Out of view: the Before event was raised, the After event is not.
    if (loop.pass == Pass::Preview && !IsVisibleInPreview(loop, *g))
        return;
    BeforeDrawing(loop, -1, 0, *g);
    RenderBarcodeElement(*barcode, loop.scale, loop.s, ElementRect(loop, *g), loop.origin, code);
    RaiseRenderAfterBarcode(loop.control, barcode, loop.pos, loop.process);
}

void DrawText(const ElementLoop &loop, const std::shared_ptr<Text> &text)
{
    const auto g = text->Geometrics();
    // Out of view: no event at all.
    if (loop.pass == Pass::Preview && !IsVisibleInPreview(loop, *g))
        return;
    RenderingFlag flag(*text);
    QString renderText;
    const bool cancel = RaiseRenderBeforeText(loop.control, text, loop.pos, loop.process, renderText);
    if (!cancel) {
        BeforeDrawing(loop, text->Shape(), text->ShapeRoundRectRatio(), *g);
        RenderTextElement(*text, loop.scale, loop.s, ElementRect(loop, *g), loop.origin, renderText);
    }
    if (!cancel || loop.pass == Pass::Print)
        RaiseRenderAfterText(loop.control, text, loop.pos, loop.process);
}

void DrawGraphic(const ElementLoop &loop, const std::shared_ptr<Graphic> &graphic)
{
    const auto g = graphic->Geometrics();
    if (loop.pass == Pass::Preview && !IsVisibleInPreview(loop, *g))
        return;
    RenderingFlag flag(*graphic);
    const bool cancel = RaiseRenderBeforeGraphic(loop.control, graphic, loop.pos, loop.process);
    if (!cancel) {
        BeforeDrawing(loop, graphic->Shape(), graphic->ShapeRoundRectRatio(), *g);
        RenderGraphicElement(*graphic, loop.scale, loop.s, ElementRect(loop, *g), loop.origin);
    }
    if (!cancel || loop.pass == Pass::Print)
        RaiseRenderAfterGraphic(loop.control, graphic, loop.pos, loop.process);
}

void RunElementLoop(const ElementLoop &loop, LabelGroup &group)
{
    if (group.Released())
        return;
    // A copy: a handler may change the drawing order meanwhile.
    const DrawingOrder elements = group.LabelElementList();
    for (const auto &element : elements) {
        if (!element || element->Released() || !InScope(*element, loop.pass))
            continue;
        switch (element->MoveableType()) {
        case kvET_Barcode: DrawBarcode(loop, std::static_pointer_cast<Barcode>(element)); break;
        case kvET_Text: DrawText(loop, std::static_pointer_cast<Text>(element)); break;
        case kvET_Graphic: DrawGraphic(loop, std::static_pointer_cast<Graphic>(element)); break;
        default: continue;
        }
        DrawElementSelection(loop, element);
    }
}

QPainterPath ShapePathOr(int32_t shape, const QRectF &box, float radius)
{
    return CreateShapePath(shape, box, radius).value_or(QPainterPath());
}

void CheckPosition(const LabelPrinter &control, int32_t page, int32_t column, int32_t row)
{
    if (page < 1 || page > EffectivePageCount(control) || column < 1 || column > control.LabelCols() || row < 1 ||
        row > control.LabelRows())
        RaiseInvalid();
}

int32_t BitmapPositionCount(const LabelPrinter &control, int32_t page, int32_t column, int32_t row)
{
    const int64_t perPage = int64_t(control.LabelRows()) * control.LabelCols();
    const int64_t n = (page - 1) * perPage +
                      PositionNumber(control.RenderingOrder(), control.LabelRows(), control.LabelCols(), row, column);
    return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// A file in the way that cannot be replaced is refused before anything is
// drawn (321); the file itself is replaced only once the image is complete.
// A file without any write permission bit counts as read-only, whoever
// runs us.
void CheckReplaceable(const QString &fileName)
{
    const QFileInfo existing(fileName);
    constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existing.exists() && (existing.isDir() || !existing.isWritable() || !(existing.permissions() & kAnyWrite)))
        RaiseLibraryError(platform::kErrInvalidFileFormat);
}

} // namespace

int32_t EffectivePageCount(const LabelPrinter &control)
{
    // A control whose page count was never stored yet has the pages its
    // job needs.
    return control.PageCount() > 0 ? control.PageCount() : control.ComputePageCount();
}

QImage AllocateRenderImage(double width, double height, double dpi)
{
    const double w = platform::RoundHalfEven(width);
    const double h = platform::RoundHalfEven(height);
    if (!(w >= 1 && h >= 1 && w <= 32767 && h <= 32767) || !(dpi > 0))
        return QImage();
    // The raster painter's own range bounds a side; the memory budget the
    // pixels.
    if (w * h > double(platform::MemoryBudgetPixels()))
        return QImage();
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / kMmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

BleedMargins GetBleedMargins(const LabelPrinter &control, int32_t column, int32_t row)
{
    BleedMargins m;
    const float t = control.Tollerance();
    if (t == 0.0f)
        return m;
    const float gx = std::min(control.LabelSpaceX() / 2, t);
    const float gy = std::min(control.LabelSpaceY() / 2, t);
    m.left = column == 1 ? t : gx;
    m.right = column == control.LabelCols() ? t : gx;
    m.top = row == 1 ? t : gy;
    m.bottom = row == control.LabelRows() ? t : gy;
    return m;
}

PreviewLook PreviewLookOf(const LabelPrinter &control)
{
    PreviewLook look;
    look.zoom = control.Zoom();
    look.selectionFrameColor = control.SelectionFrameColor();
    look.selectionFrameMode = control.SelectionFrameMode();
    look.selectionFillColor = control.SelectionFillColor();
    look.selectionFillOpacity = control.SelectionFillOpacity();
    look.colorOutline = control.ColorOutline();
    look.rulerView = control.RulerView();
    look.rulerWidthPx = control.RulerWidthPx();
    look.rulerHeightPx = control.RulerHeightPx();
    look.selectionShown = control.IsSelectionShown();
    return look;
}

QPen SelectionPen(const PreviewLook &look)
{
    ColorPlus fill;
    fill.SetColors(look.selectionFrameColor, look.selectionFrameColor, 255, 255, 0);
    return GetSolidPen(&fill, 1, look.selectionFrameMode, 0, 0, 0).value_or(QPen(Qt::NoPen));
}

QBrush SelectionBrush(const PreviewLook &look)
{
    return GetSolidBrush(look.selectionFillColor, look.selectionFillOpacity);
}

void RenderLabelPreview(const RenderSurface &s, const QRegion *clip, const LongRect &position,
                        const std::shared_ptr<LabelGroup> &group, LabelPrinter &control, const PreviewLook &look,
                        const LabelPosition &pos, const LongRect &sheetRect, const LongRect &windowRect,
                        bool &selectionShown)
{
    if (!group)
        return;
    QPainter &painter = *s.painter;
    PainterState outer(painter);
    if (clip)
        painter.setClipRegion(*clip, Qt::ReplaceClip);
    const float zoom = look.zoom / 100.0f;
    const QRectF label(position.left, position.top, position.right - position.left, position.bottom - position.top);
    const float radius =
        CornerRadius(0, 0, float(label.width()), float(label.height()), control.LabelShapeRoundRectRatio());
    const BleedMargins bleed = GetBleedMargins(control, pos.column, pos.row);
    const double bl = bleed.left * s.MmToPixelsX(1) * zoom;
    const double br = bleed.right * s.MmToPixelsX(1) * zoom;
    const double bt = bleed.top * s.MmToPixelsY(1) * zoom;
    const double bb = bleed.bottom * s.MmToPixelsY(1) * zoom;
    const QRectF bled(label.x() - bl, label.y() - bt, label.width() + bl + br, label.height() + bt + bb);
    const QPainterPath bledPath = ShapePathOr(control.LabelShape(), bled, radius);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A rectangle clips cheaply: set at once. A curved outline waits for
    // an element that may cross it; meanwhile the clip is the given one,
    // else none.
    std::optional<LabelClip> curved;
    if (control.LabelShape() == 0 || bledPath.isEmpty()) {
        SetShapeClip(painter, control.LabelShape(), bledPath, clip ? Qt::IntersectClip : Qt::ReplaceClip);
    } else {
        if (!clip)
            painter.setClipping(false);
        curved.emplace(s, control.LabelShape(), bled, radius, bledPath);
    }
    if (group->BackStyle() == kvBS_Opaque) {
        const auto fill = group->BackColors();
        if (const auto brush = CreateColorPlusBrush(bled, fill.get()))
            FillPathOnDevice(painter, bledPath, *brush);
    }
    PainterState inner(painter);
    LongRect visible = sheetRect;
    visible.left = std::max(visible.left, 0);
    visible.top = std::max(visible.top, 0);
    visible.right = std::min(visible.right, windowRect.right);
    visible.bottom = std::min(visible.bottom, windowRect.bottom);
    if (look.rulerView & 2)
        visible.left += look.rulerWidthPx;
    if (look.rulerView & 1)
        visible.top += look.rulerHeightPx;
    group->SetIsRendered(true);
    ElementLoop loop{Pass::Preview, s, zoom, control, pos, kvRP_Preview, {}, {}, nullptr, false, nullptr, {}};
    loop.label = position;
    loop.visible = visible;
    loop.look = &look;
    loop.selectionsShown = look.selectionShown;
    loop.selectionDrawn = &selectionShown;
    loop.labelClip = curved ? &*curved : nullptr;
    RunElementLoop(loop, *group);
}

void RenderLabelPrint(const RenderSurface &s, const QRectF &labelBox, const std::shared_ptr<LabelGroup> &group,
                      LabelPrinter &control, const LabelPosition &pos)
{
    if (!group)
        return;
    QPainter &painter = *s.painter;
    PainterState outer(painter);
    const float ratio = control.LabelShapeRoundRectRatio();
    const float radius = control.LabelShape() == 1 && ratio != 0.0f
                             ? CornerRadius(0, 0, float(labelBox.width()), float(labelBox.height()), ratio)
                             : 0.0f;
    const BleedMargins b = GetBleedMargins(control, pos.column, pos.row);
    const QRectF bled(labelBox.x() - b.left, labelBox.y() - b.top, labelBox.width() + b.left + b.right,
                      labelBox.height() + b.top + b.bottom);
    const QPainterPath bledPath = ShapePathOr(control.LabelShape(), bled, radius);
    const int32_t clipShape = radius == 0 && control.LabelShape() == 1 ? 0 : control.LabelShape();
    // A rectangle clips cheaply: set at once. A curved outline waits for
    // an element that may cross it.
    std::optional<LabelClip> curved;
    if (clipShape == 0 || bledPath.isEmpty())
        SetShapeClip(painter, clipShape, bledPath, Qt::IntersectClip);
    else
        curved.emplace(s, clipShape, bled, radius, bledPath);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (group->BackStyle() == kvBS_Opaque) {
        const auto fill = group->BackColors();
        if (const auto brush = CreateColorPlusBrush(bled, fill.get()))
            FillPathOnDevice(painter, bledPath, *brush);
    }
    PainterState inner(painter);
    ElementLoop loop{Pass::Print, s, 1.0f, control, pos, kvRP_Print, {}, {}, nullptr, false, nullptr, {}};
    loop.origin = labelBox.topLeft();
    loop.labelClip = curved ? &*curved : nullptr;
    RunElementLoop(loop, *group);
}

bool RenderLabelToBitmap(const std::shared_ptr<LabelGroup> &group, const QString &fileName, int32_t format,
                         int32_t page, int16_t column, int16_t row, LabelPrinter *control, float resolution,
                         platform::PicturePtr *picture, QImage *imageOut)
{
    if (!group || !control)
        RaiseInvalid();
    CheckPosition(*control, page, column, row);
    // A file is checked before anything is drawn: a bad format or a file
    // that cannot be replaced leaves everything as it was.
    if (!fileName.isEmpty()) {
        if (!platform::IsImageFileFormat(format))
            RaiseInvalid();
        CheckReplaceable(fileName);
    }
    if (picture)
        picture->reset();
    if (!(resolution > 0) || !std::isfinite(resolution))
        return false;
    QImage image = AllocateRenderImage(control->LabelWidth() / kMmPerInch * resolution,
                                       control->LabelHeight() / kMmPerInch * resolution, resolution);
    if (image.isNull())
        return false;
    const int w = image.width();
    const int h = image.height();
    LabelPosition pos{page, column, row, BitmapPositionCount(*control, page, column, row)};
    {
        QuantityLock lock(*group);
        RaiseRenderProcessPosition(*control, group, true, pos, kvRP_Preview);
        if (RaiseRenderBeforeLabel(*control, group, pos, kvRP_Preview))
            return false;
        QPainter painter(&image);
        if (!painter.isActive())
            return false;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const RenderSurface s = RenderSurface::Pixels(painter, resolution, resolution);
        const QRectF box(0, 0, w, h);
        const float ratio = control->LabelShapeRoundRectRatio();
        const float radius = control->LabelShape() == 1 ? CornerRadius(0, 0, float(w), float(h), ratio) : 0.0f;
        const QPainterPath path = ShapePathOr(control->LabelShape(), box, radius);
        {
            PainterState container(painter);
            SetShapeClip(painter, radius == 0 && control->LabelShape() == 1 ? 0 : control->LabelShape(), path,
                         Qt::ReplaceClip);
            if (group->BackStyle() == kvBS_Opaque) {
                const auto fill = group->BackColors();
                if (const auto brush = CreateColorPlusBrush(box, fill.get()))
                    painter.fillPath(path, *brush);
            }
            ElementLoop loop{Pass::Bitmap, s, 1.0f, *control, pos, kvRP_Preview, {}, {}, nullptr, false, nullptr, {}};
            RunElementLoop(loop, *group);
        }
        painter.end();
        RaiseRenderAfterLabel(*control, group, pos, kvRP_Preview);
    }
    if (imageOut)
        *imageOut = image;
    if (fileName.isEmpty()) {
        if (picture)
            *picture = platform::Picture::FromImage(image);
    } else {
        SaveGdipImage(image, fileName, format);
    }
    return true;
}

QRectF BarcodeSymbolRect(const Barcode &barcode, const QRectF &box)
{
    const int32_t type = barcode.CodeType();
    const float dw = barcode.DefaultWidth();
    const float dh = barcode.DefaultHeight();
    double w = box.width();
    double h = box.height();
    if (type == kvDataMatrix && dw > dh) {
        // MulDiv works on whole numbers: boxes and default sizes enter
        // rounded.
        const int32_t idw = platform::RoundToInt(dw);
        const int32_t idh = platform::RoundToInt(dh);
        h = box.height();
        w = idh > 0 ? platform::MulDiv(platform::RoundToInt(h), idw, idh) : box.width();
        if (w > box.width()) {
            w = box.width();
            h = idw > 0 ? platform::MulDiv(platform::RoundToInt(w), idh, idw) : box.height();
        }
    } else if (type == kvDataMatrix || type == kvQRCode) {
        w = h = std::min(box.width(), box.height());
    } else {
        return box;
    }
    return QRectF(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2, w, h);
}

void RenderBarcodeElement(Barcode &barcode, float scale, const RenderSurface &s, const LongRect &pixelRect,
                          const QPointF &origin, const QString &renderCode)
{
    barcode.SetIsRendered(true);
    const platform::SymbolPtr symbol = barcode.GetRenderEmf(renderCode, 0);
    if (!symbol)
        return;
    QPainter &painter = *s.painter;
    PainterState state(painter);
    const DrawBox d = MakeRenderGeometrics(s.mode, *barcode.Geometrics(), pixelRect, origin, scale);
    ApplyRotation(s, d, false, 0);
    FillElementBackground(barcode, d.box, s);
    symbol->Replay(painter, BarcodeSymbolRect(barcode, d.box));
}

QImage RenderBarcodeImage(Barcode &barcode, float resolution, const QString &renderCode)
{
    if (!(resolution > 0) || !std::isfinite(resolution))
        return QImage();
    if (barcode.Autosize() != kvAS_Manual)
        barcode.GetRenderEmf(renderCode, 0);
    const auto g = barcode.Geometrics();
    const double k = resolution / kMmPerInch;
    QImage image = AllocateRenderImage(g->SelectionW() * k, g->SelectionH() * k, resolution);
    if (image.isNull())
        return image;
    const double w = g->PhysicalW() * k;
    const double h = g->PhysicalH() * k;
    const double x = (image.width() - w) / 2;
    const double y = (image.height() - h) / 2;
    const LongRect rect{platform::RoundToInt(x), platform::RoundToInt(y), platform::RoundToInt(x + w),
                        platform::RoundToInt(y + h)};
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const RenderSurface s = RenderSurface::Pixels(painter, resolution, resolution);
    RenderBarcodeElement(barcode, 1.0f, s, rect, QPointF(), renderCode);
    painter.end();
    return image;
}

bool RenderBarcodeToBitmap(const std::shared_ptr<Barcode> &barcode, const QString &fileName, int32_t format,
                           int32_t page, int16_t column, int16_t row, LabelPrinter *control, float resolution,
                           const BarcodeRenderHooks &hooks)
{
    if (!barcode)
        RaiseInvalid();
    if (!control || fileName.isEmpty() || !platform::IsImageFileFormat(format) || !(resolution > 0) ||
        !std::isfinite(resolution))
        RaiseInvalid();
    CheckReplaceable(fileName);
    CheckPosition(*control, page, column, row);

    LabelPosition pos{page, column, row, BitmapPositionCount(*control, page, column, row)};
    RaiseRenderProcessPosition(*control, barcode->Parent(), true, pos, kvRP_Preview);
    QImage image;
    {
        RenderingFlag flag(*barcode);
        QString code;
        bool cancel = RaiseRenderBeforeBarcode(*control, barcode, pos, kvRP_Preview, code);
        if (hooks.before)
            hooks.before(code, cancel);
        if (cancel)
            return false;
        image = RenderBarcodeImage(*barcode, resolution, code);
        if (image.isNull())
            return false;
        RaiseRenderAfterBarcode(*control, barcode, pos, kvRP_Preview);
        if (hooks.after)
            hooks.after();
    }
    SaveGdipImage(image, fileName, format);
    return true;
}

void DrawReplicaCross(const RenderSurface &s, const LongRect &position, const LabelPrinter &control,
                      const PreviewLook &look)
{
    const QRectF box(position.left, position.top, position.right - position.left, position.bottom - position.top);
    const float radius = control.LabelShape() == 1 ? CornerRadius(0, 0, float(box.width()), float(box.height()),
                                                                  control.LabelShapeRoundRectRatio())
                                                   : 0.0f;
    const QPainterPath path = ShapePathOr(control.LabelShape(), box, radius);
    QPainter &painter = *s.painter;
    PainterState state(painter);
    SetShapeClip(painter, radius == 0 && control.LabelShape() == 1 ? 0 : control.LabelShape(), path, Qt::IntersectClip);
    painter.setPen(PenOnSurface(GetSimplePen(look.colorOutline, 255, 1), s));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
}

void DrawSelectionFrame(const RenderSurface &s, const LongRect &r, const std::shared_ptr<IMoveable> &element,
                        LabelPrinter &control, const QPen &pen, const QBrush &brush)
{
    QPainter &painter = *s.painter;
    {
        PainterState state(painter);
        painter.fillRect(QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top), brush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        painter.drawRect(QRectF(r.left - 1, r.top - 1, r.right - r.left + 1, r.bottom - r.top + 1));
    }
    RaisePreviewElementSelection(control, element, r.left - 1, r.top - 1, r.right, r.bottom);
}

void DrawLabelSelection(const RenderSurface &s, const LongRect &r, const QPen &pen, const QBrush &brush,
                        const LabelPrinter &control)
{
    const QRectF inner(r.left, r.top, r.right - r.left, r.bottom - r.top);
    const float radius =
        CornerRadius(0, 0, float(inner.width()), float(inner.height()), control.LabelShapeRoundRectRatio());
    QPainter &painter = *s.painter;
    PainterState state(painter);
    painter.fillPath(ShapePathOr(control.LabelShape(), inner, radius), brush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(ShapePathOr(control.LabelShape(),
                                 QRectF(r.left - 1, r.top - 1, inner.width() + 2, inner.height() + 2), radius));
}

} // namespace kvLabelPrinter5
