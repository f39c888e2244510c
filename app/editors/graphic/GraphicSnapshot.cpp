#include "app/editors/graphic/GraphicSnapshot.h"

#include "app/editors/common/ScreenUpdateOff.h"
#include "app/shell/FillAndFontCopies.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ElementEntries.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"
#include "platform/VbMath.h"

#include <algorithm>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

uint8_t ScaleToByte(float value)
{
    const double scaled = platform::RoundHalfEven(double(value) * 255.0);
    return uint8_t(std::clamp(scaled, 0.0, 255.0));
}

GraphicSnapshot GraphicSnapshot::Take(const Graphic &graphic)
{
    GraphicSnapshot s;
    s.Shape = graphic.Shape();
    s.BackStyle = graphic.BackStyle();
    s.BorderStyle = graphic.BorderStyle();
    s.HatchStyle = graphic.HatchStyle();
    s.HatchPattern = graphic.HatchPattern();
    s.LineStyle = graphic.LineStyle();
    s.LineMode = graphic.LineMode();
    s.LineStartCap = graphic.LineStartCap();
    s.LineEndCap = graphic.LineEndCap();
    s.LineDashCap = graphic.LineDashCap();
    s.LineOrientation = graphic.LineOrientation();
    s.DataMode = graphic.DataMode();
    s.ShapeRoundRectRatio = graphic.ShapeRoundRectRatio();
    s.BorderSize = graphic.BorderSize();
    s.LineSize = graphic.LineSize();
    if (const auto geometry = graphic.Geometrics()) {
        s.PhysicalL = geometry->PhysicalL();
        s.PhysicalT = geometry->PhysicalT();
        s.PhysicalW = geometry->PhysicalW();
        s.PhysicalH = geometry->PhysicalH();
        s.Rotation = geometry->Rotation();
    }
    s.HatchReverse = graphic.HatchReverse();
    s.MouseAware = graphic.MouseAware();
    s.DataField = graphic.DataField();
    s.Name = graphic.Name();
    s.ForeColors = CloneColorPlus(graphic.ForeColors());
    s.BackColors = CloneColorPlus(graphic.BackColors());
    s.BorderColors = CloneColorPlus(graphic.BorderColors());
    if (const auto image = graphic.ImagePlus()) {
        s.ImageType = image->ImageType();
        s.PictureAlign = image->PictureAlign();
        s.InterpolationMode = image->InterpolationMode();
        s.Alpha = ScaleToByte(image->Alpha());
        s.Gamma = ScaleToByte(image->Gamma());
        s.Red = ScaleToByte(image->Red());
        s.Green = ScaleToByte(image->Green());
        s.Blue = ScaleToByte(image->Blue());
        if (s.DataMode == 1)
            s.PictureStream = image->ImageData();
        if (s.ImageType == kvIP_Gdiplus)
            s.SourceBytes = image->GdipSourceStream();
    }
    s.Properties = TakeElementProperties(graphic);
    return s;
}

void GraphicSnapshot::Restore(Graphic &graphic) const
{
    if (Properties.IsEmpty())
        return;
    const ScreenUpdateOff paused(graphic.GetLabelPrinterPtr());
    try {
        RestoreElementProperties(graphic, Properties);
        // The editor keeps the picture's scales in steps of 1/255.
        if (const auto image = graphic.ImagePlus()) {
            image->SetAlpha(float(Alpha) / 255.0f);
            image->SetGamma(float(Gamma) / 255.0f);
            image->SetRed(float(Red) / 255.0f);
            image->SetGreen(float(Green) / 255.0f);
            image->SetBlue(float(Blue) / 255.0f);
        }
    } catch (const platform::ComError &) {
        // What was written stays; the rest is lost without a message.
    }
}

} // namespace Quillmark5
