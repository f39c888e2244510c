#include "app/editors/common/ScreenUpdateOff.h"
#include "app/editors/text/TextEditing.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/Measures.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ElementEntries.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Text.h"
#include "platform/ComError.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {


int32_t HorizontalAlignment(int32_t flags)
{
    if (flags & kvTA_Center)
        return kvTA_Center;
    if (flags & kvTA_Right)
        return kvTA_Right;
    return kvTA_Left;
}

int32_t VerticalAlignment(int32_t flags)
{
    if (flags & kvTA_Middle)
        return kvTA_Middle;
    if (flags & kvTA_Bottom)
        return kvTA_Bottom;
    return kvTA_Top;
}

void CopyChunks(RtfStringExs &to, const RtfStringExs *from)
{
    // The source may be the list itself: hold its chunks before clearing.
    std::vector<std::shared_ptr<RtfStringEx>> chunks;
    if (from)
        chunks.assign(from->begin(), from->end());
    to.Clear();
    for (const auto &chunk : chunks)
        if (chunk)
            AddChunkCopy(to, *chunk);
}

int32_t TextDrawStyle(bool opaque) { return opaque ? kvBS_Opaque : kvBS_Transparent; }

} // namespace

QString AngleText(double value)
{
    return QString::number(value, 'g', 7).replace(QLatin1Char('.'), UserDecimalSeparator());
}

float BoxNumber(const QString &text)
{
    double value = 0;
    if (!platform::ParseLocaleNumber(text, &value)) {
        bool ok = false;
        value = text.trimmed().toDouble(&ok);
        if (!ok)
            platform::RaiseRuntimeError(platform::kErrTypeMismatch);
    }
    return static_cast<float>(value);
}

TextControls TextControlsFromElement(const Text &text)
{
    TextControls c;
    c.chunks = text.RtfExs();
    if (const auto font = text.font())
        c.font = *font;
    c.alignment = HorizontalAlignment(text.TextAlignment()) | VerticalAlignment(text.TextAlignment());
    c.textFit = text.TextFit();
    c.wrap = text.WrapText();
    c.textRotation = AngleText(text.TextRotation());
    c.circle = text.DrawAsCircle();
    c.startAngleText = AngleText(text.CircleStartAngle());
    c.startAngle = std::clamp<int32_t>(text.CircleStartAngle(), 0, 359);
    c.extension = int32_t(platform::RoundHalfEven(text.CircleLength() * 100.0));
    c.reverse = text.CircleReverse();
    c.foreColors = text.ForeColors();
    c.backColors = text.BackColors();
    c.borderColors = text.BorderColors();
    c.outlineColors = text.OutlineColors();
    c.background = text.BackStyle() == kvBS_Opaque;
    c.frame = text.BorderStyle() == kvBS_Opaque;
    c.frameSize = FormatMeasure(text.BorderSize());
    c.outlined = text.DrawOutlined();
    c.outlineSize = FormatMeasure(text.OutlineSize());
    c.outlineFilled = text.OutlineFillStyle() != kvBS_Transparent;
    c.shape = text.Shape();
    c.roundRect = int32_t(platform::RoundHalfEven(text.ShapeRoundRectRatio() * 100.0));
    const auto g = text.Geometrics();
    c.left = FormatMeasure(g->PhysicalL());
    c.top = FormatMeasure(g->PhysicalT());
    c.width = FormatMeasure(g->PhysicalW());
    c.height = FormatMeasure(g->PhysicalH());
    c.rotation = AngleText(g->Rotation());
    c.mouseAware = text.MouseAware();
    c.name = text.Name();
    return c;
}

TextEditing::TextEditing() = default;
TextEditing::~TextEditing() = default;

void TextEditing::Begin(const std::shared_ptr<Text> &text)
{
    text_ = text;
    ending_ = Ending::None;
    wrote_ = false;
    lastError_.clear();
    snapshot_.reset();
    if (!text_)
        return;
    snapshot_ = std::make_unique<PropertyRecord>(TakeElementProperties(*text_));
}

bool TextEditing::ApplyText(const TextControls &c)
{
    if (!text_)
        return false;
    Text &t = *text_;
    ScreenUpdateOff screen(t.GetLabelPrinterPtr());
    try {
        CopyChunks(*t.RtfExs(), c.chunks.get());
        t.SetWrapText(c.wrap);
        t.SetFont(CloneFont(c.font));
        t.SetTextAlignment(c.alignment);
        t.SetTextFit(c.textFit);
        const auto g = t.Geometrics();
        g->SetRotation(BoxNumber(c.rotation));
        g->PhysicalMove(ParseMeasure(c.left), ParseMeasure(c.top), ParseMeasure(c.width), ParseMeasure(c.height));
        t.SetMouseAware(c.mouseAware);
        t.SetBorderStyle(TextDrawStyle(c.frame));
        t.SetBorderSize(ParseMeasure(c.frameSize));
        t.SetBackStyle(TextDrawStyle(c.background));
        t.SetForeColors(c.foreColors);
        t.SetBackColors(c.backColors);
        t.SetBorderColors(c.borderColors);
        t.SetOutlineColors(c.outlineColors);
        t.SetDrawAsCircle(c.circle);
        t.SetCircleStartAngle(float(c.startAngle));
        t.SetCircleLength(float(c.extension) / 100.0f);
        t.SetDrawOutlined(c.outlined);
        t.SetOutlineSize(ParseMeasure(c.outlineSize));
        t.SetOutlineFillStyle(TextDrawStyle(c.outlineFilled));
        t.SetCircleReverse(c.reverse);
        t.SetName(c.name);
        t.SetTextRotation(BoxNumber(c.textRotation));
        t.SetShape(c.shape);
        t.SetShapeRoundRectRatio(float(c.roundRect) / 100.0f);
    } catch (const platform::ComError &e) {
        lastError_ = e.Description();
        return false;
    }
    wrote_ = true;
    return true;
}

void TextEditing::RestoreText()
{
    if (!text_ || !snapshot_)
        return;
    Text &t = *text_;
    ScreenUpdateOff screen(t.GetLabelPrinterPtr());
    try {
        RestoreElementProperties(t, *snapshot_);
    } catch (const platform::ComError &) {
    }
}

bool TextEditing::Ok(const TextControls &controls, bool applyEnabled)
{
    if (applyEnabled && !ApplyText(controls))
        return false;
    ending_ = Ending::Ok;
    return true;
}

bool TextEditing::Apply(const TextControls &controls, bool applyEnabled)
{
    return !applyEnabled || ApplyText(controls);
}

void TextEditing::Cancel()
{
    RestoreText();
    ending_ = Ending::Cancel;
}

bool TextEditing::Success() const
{
    switch (ending_) {
    case Ending::Ok:
        return true;
    case Ending::Cancel:
        return false;
    case Ending::None:
        break;
    }
    return wrote_;
}

void TextEditing::Dispose()
{
    text_.reset();
    snapshot_.reset();
}

} // namespace Quillmark5
