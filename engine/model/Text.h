// The text element: content chunks (plain text, references, counters, data
// fields) drawn in one font inside its box, with alignment and fitting,
// optionally along a circle or as outlines, rotated inside the box, over a
// background shape with a border. The engine stores and checks the settings
// and redraws on a change; the renderer draws the text the host hands back
// in the render event.
//
// Setters: a value equal to the stored one returns at once (before any
// check) unless noted; a refused value raises 380 and is not stored; an
// accepted one is stored and redraws under the element redraw rule.
#pragma once

#include "engine/model/LabelElementBase.h"
#include "engine/model/RtfExOwner.h"
#include "engine/model/RtfStringExs.h"

#include <QFont>
#include <memory>

namespace kvLabelPrinter5 {

class Text final : public LabelElementBase, public IRtfExObject, public IRtfExOwner {
public:
    // A new text with its initial values: opaque background, no border,
    // left and middle alignment, black letters on white.
    static std::shared_ptr<Text> Create();
    ~Text() override;

    // The captions of all chunks joined. A different text replaces every
    // chunk with one plain-text chunk; the same text keeps the chunks.
    QString Caption() const;
    void SetCaption(const QString &value);
    // The font object itself. Another object is held (no copy) and redraws;
    // the same object or a null one changes nothing.
    std::shared_ptr<QFont> font() const;
    void SetFont(const std::shared_ptr<QFont> &value);
    // LabelPrinterDrawStyle, 1 or 2.
    LabelPrinterDrawStyle OutlineFillStyle() const { return static_cast<LabelPrinterDrawStyle>(outlineFillStyle_); }
    void SetOutlineFillStyle(int32_t value);
    LabelPrinterDrawStyle BorderStyle() const { return static_cast<LabelPrinterDrawStyle>(borderStyle_); }
    void SetBorderStyle(int32_t value);
    // Millimetres, 0 or more.
    float BorderSize() const { return borderSize_; }
    void SetBorderSize(float value);
    // LabelPrinterTextAlignment flags; any value is taken.
    int32_t TextAlignment() const { return textAlignment_; }
    void SetTextAlignment(int32_t value);
    // LabelPrinterTextFit, 0..2.
    LabelPrinterTextFit TextFit() const { return static_cast<LabelPrinterTextFit>(textFit_); }
    void SetTextFit(int32_t value);
    // LabelPrinterShapeType, 0..2.
    LabelPrinterShapeType Shape() const { return static_cast<LabelPrinterShapeType>(shape_); }
    void SetShape(int32_t value);
    // 0..0.5.
    float ShapeRoundRectRatio() const { return shapeRoundRectRatio_; }
    void SetShapeRoundRectRatio(float value);
    // Stored and redrawn even when unchanged.
    void SetDataField(const QString &value) override;
    // Stored, no redraw.
    void SetDataFormat(const QString &value) override { dataFormat_ = value; }
    std::shared_ptr<ColorPlus> ForeColors() const { return HeldColor(foreColors_); }
    void SetForeColors(const std::shared_ptr<ColorPlus> &value) { HoldColor(foreColors_, value); }
    std::shared_ptr<ColorPlus> OutlineColors() const { return HeldColor(outlineColors_); }
    void SetOutlineColors(const std::shared_ptr<ColorPlus> &value) { HoldColor(outlineColors_, value); }
    std::shared_ptr<ColorPlus> BorderColors() const { return HeldColor(borderColors_); }
    void SetBorderColors(const std::shared_ptr<ColorPlus> &value) { HoldColor(borderColors_, value); }
    bool WrapText() const { return wrapText_; }
    void SetWrapText(bool value);
    bool DrawAsCircle() const { return drawAsCircle_; }
    void SetDrawAsCircle(bool value);
    // Whole degrees 0..360: the value is compared with the stored whole
    // number, checked, and stored rounded half to even.
    int16_t CircleStartAngle() const { return circleStartAngle_; }
    void SetCircleStartAngle(float value);
    // 0..1.
    float CircleLength() const { return circleLength_; }
    void SetCircleLength(float value);
    bool CircleReverse() const { return circleReverse_; }
    void SetCircleReverse(bool value);
    bool DrawOutlined() const { return drawOutlined_; }
    void SetDrawOutlined(bool value);
    // Millimetres; any value is taken.
    float OutlineSize() const { return outlineSize_; }
    void SetOutlineSize(float value);
    // The absolute value is taken; 360 or more raises 380.
    float TextRotation() const { return textRotation_; }
    void SetTextRotation(float value);
    // The content list itself.
    std::shared_ptr<RtfStringExs> RtfExs() const override;

    LabelPrinterMoveableType MoveableType() const override { return kvET_Text; }
    std::optional<int64_t> LabelsBeforeOwnerGroup() const override { return LabelsBeforeParent(); }

    // Drops the font, the group, a tag object, the geometry, the four fills
    // and the content.
    void ReleaseReferences() override;

private:
    Text();

    std::shared_ptr<QFont> font_;
    std::shared_ptr<RtfStringExs> rtfExs_;
    ColorSlot foreColors_;
    ColorSlot outlineColors_;
    ColorSlot borderColors_;
    int32_t outlineFillStyle_ = kvBS_Opaque;
    int32_t borderStyle_ = kvBS_Transparent;
    float borderSize_ = 0.5f;
    int32_t textAlignment_ = kvTA_Left | kvTA_Middle;
    int32_t textFit_ = kvTF_None;
    int32_t shape_ = kvOTRectangle;
    float shapeRoundRectRatio_ = 0.1f;
    bool wrapText_ = true;
    bool drawAsCircle_ = false;
    int16_t circleStartAngle_ = 0;
    float circleLength_ = 1.0f;
    bool circleReverse_ = false;
    bool drawOutlined_ = false;
    float outlineSize_ = 0.1f;
    float textRotation_ = 0.0f;
};

} // namespace kvLabelPrinter5
