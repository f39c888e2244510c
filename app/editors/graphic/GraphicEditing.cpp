#include "app/editors/graphic/GraphicEditing.h"

#include "app/editors/common/ScreenUpdateOff.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/Measures.h"
#include "app/shell/MessageSeam.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ElementEntries.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/ImagePlus.h"
#include "platform/ComError.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

#include <algorithm>
#include <cmath>

using namespace kvLabelPrinter5;

namespace Quillmark5 {

namespace {

constexpr int32_t kLineCaps[7] = {kvLC_LineCapFlat,         kvLC_LineCapRound,         kvLC_LineCapTriangle,
                                  kvLC_LineCapSquareAnchor, kvLC_LineCapRoundAnchor,   kvLC_LineCapDiamondAnchor,
                                  kvLC_LineCapArrowAnchor};
constexpr int32_t kDashCaps[3] = {kvDC_DashCapFlat, kvDC_DashCapRound, kvDC_DashCapTriangle};

template <size_t N> int32_t IndexOf(const int32_t (&values)[N], int32_t value)
{
    for (size_t i = 0; i < N; ++i) {
        if (values[i] == value)
            return int32_t(i);
    }
    return 0;
}

template <size_t N> int32_t ValueOrFirst(const int32_t (&values)[N], int32_t index)
{
    return index >= 0 && size_t(index) < N ? values[index] : values[0];
}

int32_t DrawStyle(bool drawn)
{
    return drawn ? kvBS_Opaque : kvBS_Transparent;
}

// A measure box's text in millimetres; a text that is no number is refused.
float MeasureValue(const QString &text)
{
    bool ok = true;
    const float value = ParseMeasure(text, &ok);
    if (!ok)
        platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
    return value;
}

// The rotation box's number in the user's format; no number is refused.
float RotationValue(const QString &text)
{
    double value = 0;
    if (!platform::ParseLocaleNumber(text, &value) || !std::isfinite(value))
        platform::RaiseRuntimeError(platform::kErrInvalidPropertyValue);
    return float(value);
}

} // namespace

int32_t LineCapToListIndex(int32_t cap)
{
    return IndexOf(kLineCaps, cap);
}

int32_t ListIndexToLineCap(int32_t index)
{
    return ValueOrFirst(kLineCaps, index);
}

int32_t DashCapToListIndex(int32_t cap)
{
    return IndexOf(kDashCaps, cap);
}

int32_t ListIndexToDashCap(int32_t index)
{
    return ValueOrFirst(kDashCaps, index);
}

std::shared_ptr<ColorPlus> LineSampleColor(bool lineDrawn, bool vertical, const std::shared_ptr<ColorPlus> &foreground)
{
    if (!lineDrawn) {
        auto gray = ColorPlus::Create();
        gray->SetSolid(0x80000011);
        return gray;
    }
    std::shared_ptr<ColorPlus> color = CloneColorPlus(foreground);
    // A gradient runs along a vertical line as it does along a horizontal one.
    if (vertical && color->IsFade()) {
        float angle = color->Angle() + 90.0f;
        if (angle > 359.9f)
            angle -= 360.0f;
        color->SetAngle(angle);
    }
    return color;
}

// --- Write-back -------------------------------------------------------------------------------

GraphicApplyResult ApplyGraphic(Graphic &graphic, const GraphicEdit &edit)
{
    GraphicApplyResult result;
    auto refuse = [&result](int32_t tab, int32_t text, int32_t style, int32_t focus) {
        result.Tab = tab;
        result.TextId = text;
        result.Style = style;
        result.Focus = focus;
        return result;
    };
    if (!edit.Picture.sizeChosen)
        return refuse(kTabPicture, 110930, MbIconStop, kFocusSizeList);
    if (!edit.Picture.alignmentChosen)
        return refuse(kTabPicture, 110931, MbIconStop, kFocusAlignList);
    if (edit.HatchIndex < 0)
        return refuse(kTabHatch, 110601, MbIconStop, kFocusHatchList);
    for (int i = 0; i < 5; ++i) {
        if (edit.LineIndex[size_t(i)] < 0)
            return refuse(kTabLine, 110604, MbIconExclamation, kFocusLineList + i);
    }
    // A text that is no number is left to the write below (text 110605).
    for (int i : {2, 3}) {
        bool ok = true;
        const float value = ParseMeasure(edit.Coordinates[size_t(i)], &ok);
        if (ok && !(value > 0.0f))
            return refuse(kTabPosition, kSizeNotAboveZeroText, MbIconExclamation,
                          i == 2 ? kFocusWidthBox : kFocusHeightBox);
    }

    const ScreenUpdateOff paused(graphic.GetLabelPrinterPtr());
    try {
        graphic.SetShape(edit.Shape);
        graphic.SetShapeRoundRectRatio(float(edit.RoundRect) / 100.0f);
        graphic.SetBackStyle(DrawStyle(edit.Back));
        graphic.SetBorderStyle(DrawStyle(edit.Frame));
        graphic.SetBorderSize(MeasureValue(edit.FrameWidth));
        graphic.SetHatchStyle(DrawStyle(edit.Hatch));
        graphic.SetHatchPattern(edit.HatchIndex);
        graphic.SetHatchReverse(edit.Hatch && edit.HatchReverse);
        graphic.SetDataMode(edit.Field.isEmpty() ? 1 : 2);
        graphic.SetDataField(edit.Field);

        if (const auto image = graphic.ImagePlus()) {
            if (!edit.Field.isEmpty()) {
                // A bound picture is loaded from its field while printing.
                image->SetPersistGdiPlus(false);
                image->ClearPicture();
            } else {
                edit.Picture.WritePicture(*image);
            }
            edit.Picture.WriteSettings(*image);
        }

        if (const auto geometry = graphic.Geometrics()) {
            geometry->SetRotation(RotationValue(edit.Rotation));
            geometry->PhysicalMove(MeasureValue(edit.Coordinates[0]), MeasureValue(edit.Coordinates[1]),
                                   MeasureValue(edit.Coordinates[2]), MeasureValue(edit.Coordinates[3]));
        }

        graphic.SetLineStyle(DrawStyle(edit.Line));
        graphic.SetLineStartCap(ListIndexToLineCap(edit.LineIndex[0]));
        graphic.SetLineEndCap(ListIndexToLineCap(edit.LineIndex[1]));
        graphic.SetLineMode(edit.LineIndex[2]);
        graphic.SetLineDashCap(ListIndexToDashCap(edit.LineIndex[3]));
        graphic.SetLineOrientation(edit.LineIndex[4]);
        graphic.SetLineSize(MeasureValue(edit.LineWidth));
        graphic.SetForeColors(CloneColorPlus(edit.ForeColors));
        graphic.SetBackColors(CloneColorPlus(edit.BackColors));
        graphic.SetBorderColors(CloneColorPlus(edit.BorderColors));
        graphic.SetMouseAware(edit.MouseAware);
        graphic.SetName(edit.Name);
    } catch (const platform::ComError &) {
        return refuse(0, 110605, MbIconStop, kFocusNone);
    } catch (const std::bad_alloc &) {
        return refuse(0, 110605, MbIconStop, kFocusNone);
    }
    result.Written = true;
    return result;
}

} // namespace Quillmark5
