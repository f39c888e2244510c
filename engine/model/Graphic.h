// The graphic element: inside its box, from back to front, a shape
// (rectangle, rounded rectangle or ellipse) filled with BackColors, a hatch
// over it in the ForeColors colour, a picture, a straight line through the
// middle of the box and the shape's border. The engine stores and checks
// the settings and redraws on a change; drawing is the renderer's.
//
// Setters: a value equal to the stored one returns at once (before any
// check) unless noted; a refused value raises 380 and is not stored; an
// accepted one is stored and redraws under the element redraw rule.
#pragma once

#include "engine/model/HatchStyles.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelElementBase.h"

#include <memory>

namespace kvLabelPrinter5 {

enum LabelPrinterLineMode : int32_t {
    kvLS_LineStyleSolid = 0,
    kvLS_LineStyleDash = 1,
    kvLS_LineStyleDot = 2,
    kvLS_LineStyleDashDot = 3,
    kvLS_LineStyleDashDotDot = 4,
};

// Caps at the ends of the line (there is no plain square cap).
enum LabelPrinterLineCapStyle : int32_t {
    kvLC_LineCapFlat = 0,
    kvLC_LineCapRound = 2,
    kvLC_LineCapTriangle = 3,
    kvLC_LineCapSquareAnchor = 17,
    kvLC_LineCapRoundAnchor = 18,
    kvLC_LineCapDiamondAnchor = 19,
    kvLC_LineCapArrowAnchor = 20,
};

enum LabelPrinterDashCapStyle : int32_t {
    kvDC_DashCapFlat = 0,
    kvDC_DashCapRound = 2,
    kvDC_DashCapTriangle = 3,
};

enum LabelPrinterLineOrientation : int32_t {
    kvLO_Horizontal = 0, // from the left edge to the right edge at half the height
    kvLO_Vertical = 1,   // from the top edge to the bottom edge at half the width
};

class Graphic final : public LabelElementBase {
public:
    // A new graphic with its initial values: border drawn, no line, hatch
    // pattern 0, black hatch, line and border over a white fill.
    static std::shared_ptr<Graphic> Create();
    ~Graphic() override;

    // LabelPrinterDrawStyle, 1 or 2.
    LabelPrinterDrawStyle BorderStyle() const { return static_cast<LabelPrinterDrawStyle>(borderStyle_); }
    void SetBorderStyle(int32_t value);
    // Millimetres, 0..30.
    float BorderSize() const { return borderSize_; }
    void SetBorderSize(float value);
    // Whether the hatch is drawn: LabelPrinterDrawStyle, 1 or 2.
    LabelPrinterDrawStyle HatchStyle() const { return static_cast<LabelPrinterDrawStyle>(hatchStyle_); }
    void SetHatchStyle(int32_t value);
    // LabelPrinterHatchPattern, 0..52.
    LabelPrinterHatchPattern HatchPattern() const { return static_cast<LabelPrinterHatchPattern>(hatchPattern_); }
    void SetHatchPattern(int32_t value);
    // Paints the gaps of the pattern and leaves its lines clear.
    bool HatchReverse() const { return hatchReverse_; }
    void SetHatchReverse(bool value);
    // LabelPrinterShapeType, 0..2.
    LabelPrinterShapeType Shape() const { return static_cast<LabelPrinterShapeType>(shape_); }
    void SetShape(int32_t value);
    // 0..0.5.
    float ShapeRoundRectRatio() const { return shapeRoundRectRatio_; }
    void SetShapeRoundRectRatio(float value);
    // An equal text (compared exactly) does nothing; otherwise store, redraw.
    void SetDataField(const QString &value) override;
    void SetDataFormat(const QString &value) override;
    std::shared_ptr<ColorPlus> ForeColors() const { return HeldColor(foreColors_); }
    void SetForeColors(const std::shared_ptr<ColorPlus> &value) { HoldColor(foreColors_, value); }
    std::shared_ptr<ColorPlus> BorderColors() const { return HeldColor(borderColors_); }
    void SetBorderColors(const std::shared_ptr<ColorPlus> &value) { HoldColor(borderColors_, value); }
    // Whether the line is drawn; any value is taken, only 2 draws.
    int32_t LineStyle() const { return lineStyle_; }
    void SetLineStyle(int32_t value);
    // LabelPrinterLineMode, 0..4.
    LabelPrinterLineMode LineMode() const { return static_cast<LabelPrinterLineMode>(lineMode_); }
    void SetLineMode(int32_t value);
    // LabelPrinterLineCapStyle: 0, 2, 3, 17..20.
    LabelPrinterLineCapStyle LineStartCap() const { return static_cast<LabelPrinterLineCapStyle>(lineStartCap_); }
    void SetLineStartCap(int32_t value);
    LabelPrinterLineCapStyle LineEndCap() const { return static_cast<LabelPrinterLineCapStyle>(lineEndCap_); }
    void SetLineEndCap(int32_t value);
    // LabelPrinterDashCapStyle: 0, 2, 3.
    LabelPrinterDashCapStyle LineDashCap() const { return static_cast<LabelPrinterDashCapStyle>(lineDashCap_); }
    void SetLineDashCap(int32_t value);
    // LabelPrinterLineOrientation, 0 or 1.
    LabelPrinterLineOrientation LineOrientation() const
    {
        return static_cast<LabelPrinterLineOrientation>(lineOrientation_);
    }
    void SetLineOrientation(int32_t value);
    // Millimetres, 0 or more (no upper limit).
    float LineSize() const { return lineSize_; }
    void SetLineSize(float value);

    // The picture object itself (there is no setter); each of its changes
    // redraws.
    std::shared_ptr<kvLabelPrinter5::ImagePlus> ImagePlus() const;

    LabelPrinterMoveableType MoveableType() const override { return kvET_Graphic; }

    // Drops the group, the picture (its data freed first), a tag object, the
    // geometry and the three fills.
    void ReleaseReferences() override;

    static bool IsLineCap(int32_t value);
    static bool IsDashCap(int32_t value);

private:
    Graphic();

    ColorSlot foreColors_;
    ColorSlot borderColors_;
    std::shared_ptr<kvLabelPrinter5::ImagePlus> imagePlus_;
    platform::Connection imageConnection_;
    int32_t borderStyle_ = kvBS_Opaque;
    float borderSize_ = 0.5f;
    int32_t hatchStyle_ = kvBS_Transparent;
    int32_t hatchPattern_ = kvHS_HatchStyleHorizontal;
    bool hatchReverse_ = false;
    int32_t shape_ = kvOTRectangle;
    float shapeRoundRectRatio_ = 0.1f;
    int32_t lineStyle_ = kvBS_Transparent;
    int32_t lineMode_ = kvLS_LineStyleSolid;
    int32_t lineStartCap_ = kvLC_LineCapFlat;
    int32_t lineEndCap_ = kvLC_LineCapFlat;
    int32_t lineDashCap_ = kvDC_DashCapFlat;
    int32_t lineOrientation_ = kvLO_Horizontal;
    float lineSize_ = 0.0f;
};

} // namespace kvLabelPrinter5
