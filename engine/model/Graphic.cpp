#include "engine/model/Graphic.h"

#include "engine/model/ColorPlus.h"

namespace kvLabelPrinter5 {

// Graphics.Add sets BackStyle and HatchStyle from its arguments; a graphic
// made any other way starts with a filled shape and no hatch.
Graphic::Graphic() : LabelElementBase(kvBS_Opaque), imagePlus_(std::make_shared<kvLabelPrinter5::ImagePlus>())
{
    InitColor(foreColors_, 0);
    InitColor(borderColors_, 0);
    imageConnection_ = imagePlus_->Change.Connect([this] { RequestRedraw(); });
}

Graphic::~Graphic() = default;

std::shared_ptr<Graphic> Graphic::Create()
{
    return std::shared_ptr<Graphic>(new Graphic());
}

bool Graphic::IsLineCap(int32_t value)
{
    switch (value) {
    case kvLC_LineCapFlat:
    case kvLC_LineCapRound:
    case kvLC_LineCapTriangle:
    case kvLC_LineCapSquareAnchor:
    case kvLC_LineCapRoundAnchor:
    case kvLC_LineCapDiamondAnchor:
    case kvLC_LineCapArrowAnchor: return true;
    default: return false;
    }
}

bool Graphic::IsDashCap(int32_t value)
{
    return value == kvDC_DashCapFlat || value == kvDC_DashCapRound || value == kvDC_DashCapTriangle;
}

void Graphic::SetBorderStyle(int32_t value)
{
    SetChecked(borderStyle_, value, IsDrawStyle);
}

void Graphic::SetBorderSize(float value)
{
    SetChecked(borderSize_, value, [](float v) { return v >= 0.0f && v <= 30.0f; });
}

void Graphic::SetHatchStyle(int32_t value)
{
    SetChecked(hatchStyle_, value, IsDrawStyle);
}

void Graphic::SetHatchPattern(int32_t value)
{
    SetChecked(hatchPattern_, value, IsHatchPattern);
}

void Graphic::SetHatchReverse(bool value)
{
    SetAndRedraw(hatchReverse_, value);
}

void Graphic::SetShape(int32_t value)
{
    SetChecked(shape_, value, IsShape);
}

void Graphic::SetShapeRoundRectRatio(float value)
{
    SetChecked(shapeRoundRectRatio_, value, IsRoundRectRatio);
}

void Graphic::SetDataField(const QString &value)
{
    SetAndRedraw(dataField_, value);
}

void Graphic::SetDataFormat(const QString &value)
{
    SetAndRedraw(dataFormat_, value);
}

void Graphic::SetLineStyle(int32_t value)
{
    SetAndRedraw(lineStyle_, value);
}

void Graphic::SetLineMode(int32_t value)
{
    SetChecked(lineMode_, value, [](int32_t v) { return v >= kvLS_LineStyleSolid && v <= kvLS_LineStyleDashDotDot; });
}

void Graphic::SetLineStartCap(int32_t value)
{
    SetChecked(lineStartCap_, value, IsLineCap);
}

void Graphic::SetLineEndCap(int32_t value)
{
    SetChecked(lineEndCap_, value, IsLineCap);
}

void Graphic::SetLineDashCap(int32_t value)
{
    SetChecked(lineDashCap_, value, IsDashCap);
}

void Graphic::SetLineOrientation(int32_t value)
{
    SetChecked(lineOrientation_, value, [](int32_t v) { return v == kvLO_Horizontal || v == kvLO_Vertical; });
}

void Graphic::SetLineSize(float value)
{
    SetChecked(lineSize_, value, [](float v) { return v >= 0.0f; });
}

std::shared_ptr<ImagePlus> Graphic::ImagePlus() const
{
    RequireAlive();
    return imagePlus_;
}

void Graphic::ReleaseReferences()
{
    imageConnection_.Disconnect();
    if (imagePlus_) {
        imagePlus_->ReleaseImage();
        imagePlus_.reset();
    }
    foreColors_.Release();
    borderColors_.Release();
    LabelElementBase::ReleaseReferences();
}

} // namespace kvLabelPrinter5
