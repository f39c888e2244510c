#include "engine/model/Text.h"

#include "engine/model/ColorPlus.h"
#include "platform/VbMath.h"

#include <cmath>

namespace kvLabelPrinter5 {

Text::Text() : LabelElementBase(kvBS_Opaque), font_(std::make_shared<QFont>()), rtfExs_(RtfStringExs::Create())
{
    InitColor(foreColors_, 0);
    InitColor(outlineColors_, 0);
    InitColor(borderColors_, 0);
}

Text::~Text() = default;

std::shared_ptr<Text> Text::Create()
{
    std::shared_ptr<Text> text(new Text());
    text->rtfExs_->SetOwnerPtr(std::static_pointer_cast<IRtfExOwner>(text));
    return text;
}

QString Text::Caption() const
{
    return JoinRtfCaptions(RtfExs());
}

void Text::SetCaption(const QString &value)
{
    if (SetPlainCaption(RtfExs(), value))
        RequestRedraw();
}

std::shared_ptr<QFont> Text::font() const
{
    RequireAlive();
    return font_;
}

void Text::SetFont(const std::shared_ptr<QFont> &value)
{
    RequireAlive();
    // A text always has a font to draw with: a null object is ignored.
    if (!value || value == font_)
        return;
    font_ = value;
    RequestRedraw();
}

void Text::SetOutlineFillStyle(int32_t value)
{
    SetChecked(outlineFillStyle_, value, IsDrawStyle);
}

void Text::SetBorderStyle(int32_t value)
{
    SetChecked(borderStyle_, value, IsDrawStyle);
}

void Text::SetBorderSize(float value)
{
    SetChecked(borderSize_, value, [](float v) { return v >= 0.0f; });
}

void Text::SetTextAlignment(int32_t value)
{
    SetAndRedraw(textAlignment_, value);
}

void Text::SetTextFit(int32_t value)
{
    SetChecked(textFit_, value, [](int32_t v) { return v >= kvTF_None && v <= kvTF_ShrinkToFit; });
}

void Text::SetShape(int32_t value)
{
    SetChecked(shape_, value, IsShape);
}

void Text::SetShapeRoundRectRatio(float value)
{
    SetChecked(shapeRoundRectRatio_, value, IsRoundRectRatio);
}

void Text::SetDataField(const QString &value)
{
    dataField_ = value;
    RequestRedraw();
}

void Text::SetWrapText(bool value)
{
    SetAndRedraw(wrapText_, value);
}

void Text::SetDrawAsCircle(bool value)
{
    SetAndRedraw(drawAsCircle_, value);
}

void Text::SetCircleStartAngle(float value)
{
    if (value == static_cast<float>(circleStartAngle_))
        return;
    if (!(value >= 0.0f && value <= 360.0f))
        RaiseInvalidValue();
    circleStartAngle_ = static_cast<int16_t>(platform::RoundHalfEven(value));
    RequestRedraw();
}

void Text::SetCircleLength(float value)
{
    SetChecked(circleLength_, value, [](float v) { return v >= 0.0f && v <= 1.0f; });
}

void Text::SetCircleReverse(bool value)
{
    SetAndRedraw(circleReverse_, value);
}

void Text::SetDrawOutlined(bool value)
{
    SetAndRedraw(drawOutlined_, value);
}

void Text::SetOutlineSize(float value)
{
    SetAndRedraw(outlineSize_, value);
}

void Text::SetTextRotation(float value)
{
    SetAndRedraw(textRotation_, CheckedTextRotation(value));
}

std::shared_ptr<RtfStringExs> Text::RtfExs() const
{
    RequireAlive();
    return rtfExs_;
}

void Text::ReleaseReferences()
{
    font_.reset();
    foreColors_.Release();
    outlineColors_.Release();
    borderColors_.Release();
    rtfExs_.reset();
    LabelElementBase::ReleaseReferences();
}

} // namespace kvLabelPrinter5
