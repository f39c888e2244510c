#include "engine/barcode/BarcodeImage.h"

#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/EngineErrors.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "platform/ComError.h"
#include "platform/ImageFile.h"
#include "platform/OleColor.h"

#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace kvLabelPrinter5 {

namespace {

// Largest image side and area the engine makes (a side QPainter can draw,
// at most 1 GiB of pixels).
constexpr double kMaxImageSide = 32767;
constexpr double kMaxImagePixels = 268435456;

constexpr double kMmPerInch = 25.4;

QColor FillColor(platform::OleColor color, uint8_t alpha)
{
    QColor c = platform::ToQColor(platform::OleColorToRgb(color));
    c.setAlpha(alpha);
    return c;
}

QBrush FillBrush(const ColorPlus &fill, const QRectF &box)
{
    if (fill.IsSolid() || box.isEmpty())
        return QBrush(FillColor(fill.Color1(), fill.Blend1()));
    // A linear gradient from Color1 to Color2 across the box, turned
    // clockwise by the fill's angle.
    const double a = fill.Angle() * M_PI / 180.0;
    const QPointF c = box.center();
    const double half = (std::fabs(std::cos(a)) * box.width() + std::fabs(std::sin(a)) * box.height()) / 2;
    const QPointF d(std::cos(a) * half, std::sin(a) * half);
    QLinearGradient gradient(c - d, c + d);
    gradient.setColorAt(0, FillColor(fill.Color1(), fill.Blend1()));
    gradient.setColorAt(1, FillColor(fill.Color2(), fill.Blend2()));
    return QBrush(gradient);
}

// Where the symbol goes inside the element's box.
QRectF SymbolRect(const Barcode &barcode, const QRectF &box)
{
    const int32_t type = barcode.CodeType();
    const double dw = barcode.DefaultWidth();
    const double dh = barcode.DefaultHeight();
    double w = box.width();
    double h = box.height();
    if (type == kvDataMatrix && dw > dh && dh > 0) {
        h = box.height();
        w = h * dw / dh;
        if (w > box.width()) {
            w = box.width();
            h = w * dh / dw;
        }
    } else if (type == kvDataMatrix || type == kvQRCode) {
        w = h = std::min(box.width(), box.height());
    } else {
        return box;
    }
    return QRectF(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2, w, h);
}

// Sets the being-rendered flag for one drawing and clears it on every path.
class RenderingScope {
public:
    explicit RenderingScope(Barcode &barcode) : barcode_(barcode) { barcode_.SetRendering(true); }
    ~RenderingScope() { barcode_.SetRendering(false); }
    RenderingScope(const RenderingScope &) = delete;
    RenderingScope &operator=(const RenderingScope &) = delete;

private:
    Barcode &barcode_;
};

[[noreturn]] void RaiseInvalid()
{
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
    std::abort(); // not reached
}

} // namespace

void RenderBarcodeElement(Barcode &barcode, QPainter &painter, const QRectF &box, const QString &renderCode)
{
    barcode.SetIsRendered(true);
    const platform::SymbolPtr symbol = barcode.GetRenderEmf(renderCode, 0);
    painter.save();
    const float rotation = barcode.Geometrics()->Rotation();
    if (rotation > 0) {
        const QPointF c = box.center();
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(rotation);
        turn.translate(-c.x(), -c.y());
        painter.setTransform(turn, true);
    }
    if (barcode.BackStyle() == kvBS_Opaque) {
        if (const auto fill = barcode.BackColors())
            painter.fillRect(box, FillBrush(*fill, box));
    }
    if (symbol)
        symbol->Replay(painter, SymbolRect(barcode, box));
    painter.restore();
}

QImage RenderBarcodeImage(Barcode &barcode, float resolution, const QString &renderCode)
{
    if (!(resolution > 0) || !std::isfinite(resolution))
        return QImage();
    if (barcode.Autosize() != kvAS_Manual)
        barcode.GetRenderEmf(renderCode, 0);
    const auto g = barcode.Geometrics();
    const double scale = resolution / kMmPerInch;
    const double bw = std::round(g->SelectionW() * scale);
    const double bh = std::round(g->SelectionH() * scale);
    if (!(bw >= 1 && bh >= 1 && bw <= kMaxImageSide && bh <= kMaxImageSide && bw * bh <= kMaxImagePixels))
        return QImage();
    QImage image(static_cast<int>(bw), static_cast<int>(bh), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const int dotsPerMeter = static_cast<int>(std::lround(resolution / kMmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);

    const double w = g->PhysicalW() * scale;
    const double h = g->PhysicalH() * scale;
    const double x = std::round((bw - w) / 2);
    const double y = std::round((bh - h) / 2);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    RenderBarcodeElement(barcode, painter, QRectF(x, y, std::round(x + w) - x, std::round(y + h) - y), renderCode);
    painter.end();
    return image;
}

bool RenderBarcodeToBitmap(Barcode *barcode, const QString &fileName, int32_t format, int32_t page, int16_t column,
                           int16_t row, LabelPrinter *control, float resolution, const BarcodeRenderHooks &hooks)
{
    if (!barcode || !control || fileName.isEmpty() || !platform::IsImageFileFormat(format) || !(resolution > 0) ||
        !std::isfinite(resolution) || page < 1 || column < 1 || row < 1)
        RaiseInvalid();
    // A file in the way that cannot be replaced is refused before anything
    // is drawn; the file itself is only replaced once the image is complete.
    // A file without any write permission bit counts as read-only, whoever
    // runs us (the user's own permission follows the user, not the file).
    const QFileInfo existing(fileName);
    constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existing.exists() && (existing.isDir() || !existing.isWritable() || !(existing.permissions() & kAnyWrite)))
        RaiseLibraryError(platform::kErrInvalidFileFormat);

    QImage image;
    {
        RenderingScope rendering(*barcode);
        QString renderCode;
        bool cancel = false;
        if (hooks.before)
            hooks.before(renderCode, cancel);
        else
            renderCode = barcode->code();
        if (cancel)
            return false;
        image = RenderBarcodeImage(*barcode, resolution, renderCode);
        if (!image.isNull() && hooks.after)
            hooks.after();
    }
    if (image.isNull())
        return false;
    return platform::SaveImageFile(image, fileName, format, resolution);
}

} // namespace kvLabelPrinter5
