#include "engine/control/SharedProcedures.h"

#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"
#include "platform/ImageFile.h"

#include <algorithm>

namespace kvLabelPrinter5 {

namespace {
QString g_hostVersion;

int Clamp255(int v)
{
    return std::clamp(v, 0, 255);
}
}  // namespace

platform::OleColor DarkenRgb(platform::OleColor &color, int32_t n)
{
    color = platform::OleColorToRgb(color);
    const int r = Clamp255(static_cast<int>(color & 0xFF) - n);
    const int g = Clamp255(static_cast<int>((color >> 8) & 0xFF) - n);
    const int b = Clamp255(static_cast<int>((color >> 16) & 0xFF) - n);
    return platform::RGBColor(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

uint32_t MakeArgb(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue)
{
    return (static_cast<uint32_t>(alpha) << 24) | (static_cast<uint32_t>(red) << 16) |
           (static_cast<uint32_t>(green) << 8) | blue;
}

uint32_t ColorToArgb(platform::OleColor color, uint8_t alpha)
{
    const platform::OleColor c = platform::OleColorToRgb(color);
    return MakeArgb(alpha, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QPainterPath RoundRectPath(float x, float y, float w, float h, float r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double d = 2.0 * r;
    // Angles run clockwise from the x axis on a y-down surface; Qt's arcTo
    // takes counter-clockwise angles, hence the negated sweeps.
    path.arcMoveTo(QRectF(x + w - d, y, d, d), -270);
    path.arcTo(QRectF(x + w - d, y, d, d), -270, -90);
    path.arcTo(QRectF(x + w - d, y + h - d, d, d), 0, -90);
    path.arcTo(QRectF(x, y + h - d, d, d), -90, -90);
    path.arcTo(QRectF(x, y, d, d), -180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath EllipsePath(float x, float y, float w, float h)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

QPainterPath RectanglePath(float x, float y, float w, float h)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(QRectF(x, y, w, h));
    return path;
}

void SaveGdipImage(const QImage &image, const QString &fileName, int32_t format)
{
    if (!platform::IsImageFileFormat(format))
        RaiseLibraryError(platform::kErrInvalidPropertyValue);
    if (!platform::SaveImageFile(image, fileName, format, 0.0))
        RaiseLibraryError(1009);
}

bool RectsOverlap(const LongRect &a, const LongRect &b)
{
    auto inside = [&b](int32_t x, int32_t y) { return x >= b.left && x < b.right && y >= b.top && y < b.bottom; };
    if (inside(a.left, a.top) || inside(a.right, a.top) || inside(a.left, a.bottom) || inside(a.right, a.bottom))
        return true;
    const bool hWithin = a.left <= b.left && b.right <= a.right;
    if (hWithin)
        return a.bottom >= b.top && a.top <= b.bottom;
    const bool vWithin = a.top <= b.top && b.bottom <= a.bottom;
    return vWithin && a.right >= b.left && a.left <= b.right;
}

int32_t PositionNumber(int32_t renderingOrder, int32_t rows, int32_t cols, int32_t row, int32_t column)
{
    // 32-bit: sheets may have up to 32,767 rows and columns.
    if (renderingOrder == kvRO_ColThenRow)
        return (row - 1) * cols + column;
    return (column - 1) * rows + row;
}

QVariant VariantMax(const QVariant &a, const QVariant &b)
{
    return QVariant::compare(a, b) == QPartialOrdering::Greater ? a : b;
}

QVariant VariantMin(const QVariant &a, const QVariant &b)
{
    return QVariant::compare(a, b) == QPartialOrdering::Less ? a : b;
}

QByteArray Utf8Bytes(const QString &text)
{
    return text.toUtf8();
}

void SetHostVersion(const QString &text)
{
    g_hostVersion = text;
}

QString HostVersion()
{
    return g_hostVersion;
}

}  // namespace kvLabelPrinter5
