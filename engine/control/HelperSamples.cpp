// The Helper's sample pictures, drawn with the label renderer's own pieces.
#include "engine/control/Helper.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/HatchStyles.h"
#include "engine/model/ImagePlus.h"
#include "engine/render/DrawingResources.h"
#include "engine/render/GraphicRenderer.h"
#include "engine/render/LabelRenderer.h"

#include <QPainter>

namespace kvLabelPrinter5 {

namespace {

constexpr double kScreenDpi = 96;
const platform::OleColor kSilver = platform::RGBColor(192, 192, 192);

// A white bitmap of that size, or a null one.
QImage SampleImage(int32_t w, int32_t h)
{
    return AllocateRenderImage(w, h, kScreenDpi);
}

void FillHatched(QPainter &painter, const QRectF &rect, int32_t pattern, platform::OleColor color, bool reverse)
{
    if (auto brush = GetHatchBrush(pattern, color, 255, reverse)) {
        brush->setTransform(painter.transform().inverted());
        painter.fillRect(rect, *brush);
    }
}

} // namespace

platform::PicturePtr Helper::PictureFromColorPlus(int32_t pixWidth, int32_t pixHeight,
                                                  const std::shared_ptr<ColorPlus> &oColorPlusPlus,
                                                  int32_t eHatchedBackGround)
{
    QImage image = SampleImage(pixWidth, pixHeight);
    if (image.isNull() || !oColorPlusPlus)
        return nullptr;
    const QRectF all(0, 0, pixWidth, pixHeight);
    {
        QPainter painter(&image);
        if (eHatchedBackGround >= 0)
            FillHatched(painter, all, eHatchedBackGround, kSilver, false);
        const auto brush = CreateColorPlusBrush(all, oColorPlusPlus.get());
        if (!brush)
            return nullptr;
        painter.fillRect(all, *brush);
    }
    return platform::Picture::FromImage(image);
}

platform::PicturePtr Helper::HatchedPicture(int32_t pixWidth, int32_t pixHeight, int32_t Border,
                                            platform::OleColor BackColor, platform::OleColor Hatchcolor,
                                            int32_t eHatchedBackGround, bool HatchReverse)
{
    QImage image = SampleImage(pixWidth, pixHeight);
    if (image.isNull() || !IsHatchPattern(eHatchedBackGround))
        return nullptr;
    {
        QPainter painter(&image);
        painter.fillRect(QRectF(0, 0, pixWidth, pixHeight), GetSolidBrush(BackColor, 255));
        const QRectF inner(Border, Border, pixWidth - 2.0 * Border, pixHeight - 2.0 * Border);
        if (inner.width() > 0 && inner.height() > 0)
            FillHatched(painter, inner, eHatchedBackGround, Hatchcolor, HatchReverse);
    }
    return platform::Picture::FromImage(image);
}

platform::PicturePtr Helper::LinePicture(int32_t pixWidth, int32_t pixHeight, int32_t Border,
                                         const std::shared_ptr<ColorPlus> &oForeColors, platform::OleColor BackColor,
                                         float snSize, int32_t eLineMode, int32_t eLineStartCap, int32_t eLineEndCap,
                                         int32_t eLineDashCap, int32_t eLineOrientation)
{
    QImage image = SampleImage(pixWidth, pixHeight);
    if (image.isNull())
        return nullptr;
    {
        QPainter painter(&image);
        painter.fillRect(QRectF(0, 0, pixWidth, pixHeight), GetSolidBrush(BackColor, 255));
        // One millimetre per pixel, so that the line's size is in pixels.
        const RenderSurface s = RenderSurface::Pixels(painter, 25.4, 25.4);
        DrawBox d;
        d.box = eLineOrientation == 0 ? QRectF(Border, 0, pixWidth - 2.0 * Border, pixHeight)
                                      : QRectF(0, Border, pixWidth, pixHeight - 2.0 * Border);
        LineStyle line;
        line.lineStyle = kvBS_Opaque;
        line.fore = oForeColors.get();
        line.sizeMm = snSize;
        line.mode = eLineMode;
        line.startCap = eLineStartCap;
        line.endCap = eLineEndCap;
        line.dashCap = eLineDashCap;
        line.orientation = eLineOrientation;
        DrawGraphicLine(s, d, line, 1.0f);
    }
    return platform::Picture::FromImage(image);
}

platform::PicturePtr Helper::PictureFromImagePlus(int32_t pixWidth, int32_t pixHeight,
                                                  const std::shared_ptr<ImagePlus> &oImagePlus, bool HatchedBackGround,
                                                  platform::OleColor BackgroundColor)
{
    QImage image = SampleImage(pixWidth, pixHeight);
    if (image.isNull())
        return nullptr;
    {
        QPainter painter(&image);
        const QRectF all(0, 0, pixWidth, pixHeight);
        if (HatchedBackGround)
            FillHatched(painter, all, kvHS_HatchStyleLargeCheckerBoard, kSilver, false);
        else
            painter.fillRect(all, GetSolidBrush(BackgroundColor, 255));
        if (oImagePlus && oImagePlus->HasPicture()) {
            const RenderSurface s = RenderSurface::Pixels(painter, kScreenDpi, kScreenDpi);
            DrawImagePlus(s, *oImagePlus, DrawBox{all, 0.0f}, 1.0f);
        }
    }
    return platform::Picture::FromImage(image);
}

} // namespace kvLabelPrinter5
