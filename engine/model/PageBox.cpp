#include "engine/model/PageBox.h"

#include "engine/model/ColorPlus.h"
#include "engine/model/PageBoxes.h"

namespace kvLabelPrinter5 {

bool PageBoxShownOnPage(int32_t visibility, int32_t page, int32_t pageCount)
{
    const bool first = page == 1;
    const bool last = page == pageCount;
    const bool selected = ((visibility & kvPT_FirstOnly) && first) || ((visibility & kvPT_LastOnly) && last) ||
                          ((visibility & kvPT_Odd) && page % 2 == 1) || ((visibility & kvPT_Even) && page % 2 == 0);
    const bool excluded = ((visibility & kvPT_ExcludeFirst) && first) || ((visibility & kvPT_ExcludeLast) && last);
    return selected && !excluded;
}

PageBox::PageBox()
    : MoveableBase(kvBS_Transparent), font_(std::make_shared<QFont>()), rtfExs_(RtfStringExs::Create()),
      imagePlus_(std::make_shared<kvLabelPrinter5::ImagePlus>())
{
    InitColor(foreColors_, 0);
    InitColor(borderColors_, 0);
    imageConnection_ = imagePlus_->Change.Connect([this] { RequestRedraw(); });
}

PageBox::~PageBox() = default;

std::shared_ptr<PageBox> PageBox::Create()
{
    std::shared_ptr<PageBox> box(new PageBox());
    box->rtfExs_->SetOwnerPtr(std::static_pointer_cast<IRtfExOwner>(box));
    return box;
}

void PageBox::SetShape(int32_t value)
{
    SetChecked(shape_, value, IsShape);
}

void PageBox::SetShapeRoundRectRatio(float value)
{
    SetChecked(shapeRoundRectRatio_, value, IsRoundRectRatio);
}

void PageBox::SetPageVisibility(int32_t value)
{
    SetAndRedraw(pageVisibility_, value);
}

QString PageBox::Caption() const
{
    return JoinRtfCaptions(RtfExs());
}

void PageBox::SetCaption(const QString &value)
{
    if (SetPlainCaption(RtfExs(), value))
        RequestRedraw();
}

std::shared_ptr<QFont> PageBox::font() const
{
    RequireAlive();
    return font_;
}

void PageBox::SetFont(const std::shared_ptr<QFont> &value)
{
    RequireAlive();
    // A box always has a font to draw with: a null object is ignored.
    if (!value || value == font_)
        return;
    font_ = value;
    RequestRedraw();
}

void PageBox::SetTextAlignment(int32_t value)
{
    SetAndRedraw(textAlignment_, value);
}

void PageBox::SetTextFit(int32_t value)
{
    SetChecked(textFit_, value, [](int32_t v) { return v >= kvTF_None && v <= kvTF_ShrinkToFit; });
}

void PageBox::SetBorderSize(float value)
{
    SetAndRedraw(borderSize_, value);
}

void PageBox::SetBorderStyle(int32_t value)
{
    SetChecked(borderStyle_, value, IsDrawStyle);
}

void PageBox::zOrder(bool toFront)
{
    RequireAlive();
    const auto collection = parent_.lock();
    if (!collection || !collection->ZOrderPageBox(*this, toFront))
        return;
    RequestRedraw();
}

void PageBox::SetPosition(int32_t value)
{
    SetChecked(position_, value, [](int32_t v) { return v == kvPBR_AboveLabels || v == kvPBR_BelowLabels; });
}

void PageBox::SetWrapText(bool value)
{
    SetAndRedraw(wrapText_, value);
}

void PageBox::SetTextRotation(float value)
{
    SetAndRedraw(textRotation_, CheckedTextRotation(value));
}

std::shared_ptr<RtfStringExs> PageBox::RtfExs() const
{
    RequireAlive();
    return rtfExs_;
}

std::shared_ptr<ImagePlus> PageBox::ImagePlus() const
{
    RequireAlive();
    return imagePlus_;
}

void PageBox::RefreshOwner()
{
    if (const auto collection = parent_.lock())
        collection->RefreshControl();
}

void PageBox::ReleaseReferences()
{
    font_.reset();
    parent_.reset();
    imageConnection_.Disconnect();
    if (imagePlus_) {
        imagePlus_->ReleaseImage();
        imagePlus_.reset();
    }
    foreColors_.Release();
    borderColors_.Release();
    rtfExs_.reset();
    MoveableBase::ReleaseReferences();
}

} // namespace kvLabelPrinter5
