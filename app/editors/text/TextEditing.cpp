#include "app/editors/common/ScreenUpdateOff.h"
#include "app/editors/text/TextEditing.h"

#include "app/editors/activetext/ActiveTextChunks.h"
#include "app/shell/ColorServices.h"
#include "app/shell/Measures.h"
#include "engine/control/LabelPrinter.h"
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

struct TextEditing::Snapshot {
    std::shared_ptr<QFont> font;
    float rotation = 0;
    int32_t textAlignment = 0;
    float left = 0, top = 0, width = 0, height = 0;
    int32_t backStyle = 0;
    std::shared_ptr<ColorPlus> backColors, foreColors, borderColors, outlineColors;
    float borderSize = 0;
    int32_t borderStyle = 0;
    bool wrapText = false;
    QVariant tag;
    bool drawAsCircle = false;
    float circleStartAngle = 0;
    float circleLength = 0;
    bool mouseAware = false;
    bool drawOutlined = false;
    float outlineSize = 0;
    int32_t outlineFillStyle = 0;
    bool circleReverse = false;
    QString name;
    float textRotation = 0;
    int32_t textFit = 0;
    int32_t shape = 0;
    float shapeRoundRectRatio = 0;
};

TextEditing::TextEditing() = default;
TextEditing::~TextEditing() = default;

void TextEditing::Begin(const std::shared_ptr<Text> &text)
{
    text_ = text;
    ending_ = Ending::None;
    wrote_ = false;
    lastError_.clear();
    if (snapshotChunks_) {
        try {
            snapshotChunks_->Clear();
        } catch (const std::exception &) {
        }
    }
    snapshotChunks_ = RtfStringExs::Create();
    snapshot_.reset();
    if (!text_)
        return;
    CopyChunks(*snapshotChunks_, text_->RtfExs().get());
    auto s = std::make_unique<Snapshot>();
    s->wrapText = text_->WrapText();
    s->font = CloneFont(text_->font() ? *text_->font() : QFont());
    s->textAlignment = text_->TextAlignment();
    s->textFit = text_->TextFit();
    s->backStyle = text_->BackStyle();
    const auto g = text_->Geometrics();
    s->left = g->PhysicalL();
    s->top = g->PhysicalT();
    s->width = g->PhysicalW();
    s->height = g->PhysicalH();
    s->rotation = g->Rotation();
    s->backColors = CloneColorPlus(text_->BackColors());
    s->foreColors = CloneColorPlus(text_->ForeColors());
    s->borderColors = CloneColorPlus(text_->BorderColors());
    s->outlineColors = CloneColorPlus(text_->OutlineColors());
    s->borderSize = text_->BorderSize();
    s->borderStyle = text_->BorderStyle();
    s->tag = text_->Tag();
    s->drawAsCircle = text_->DrawAsCircle();
    s->circleLength = text_->CircleLength();
    s->circleStartAngle = text_->CircleStartAngle();
    s->mouseAware = text_->MouseAware();
    s->drawOutlined = text_->DrawOutlined();
    s->outlineSize = text_->OutlineSize();
    s->outlineFillStyle = text_->OutlineFillStyle();
    s->circleReverse = text_->CircleReverse();
    s->name = text_->Name();
    s->textRotation = text_->TextRotation();
    s->shape = text_->Shape();
    s->shapeRoundRectRatio = text_->ShapeRoundRectRatio();
    snapshot_ = std::move(s);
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
    const Snapshot &s = *snapshot_;
    ScreenUpdateOff screen(t.GetLabelPrinterPtr());
    try {
        CopyChunks(*t.RtfExs(), snapshotChunks_.get());
        t.SetTag(s.tag);
        t.SetWrapText(s.wrapText);
        t.SetFont(CloneFont(*s.font));
        t.SetTextAlignment(s.textAlignment);
        t.SetTextFit(s.textFit);
        const auto g = t.Geometrics();
        g->SetRotation(s.rotation);
        g->PhysicalMove(s.left, s.top, s.width, s.height);
        t.SetMouseAware(s.mouseAware);
        t.SetForeColors(CloneColorPlus(s.foreColors));
        t.SetBackColors(CloneColorPlus(s.backColors));
        t.SetBorderColors(CloneColorPlus(s.borderColors));
        t.SetOutlineColors(CloneColorPlus(s.outlineColors));
        t.SetBorderStyle(s.borderStyle);
        t.SetBorderSize(s.borderSize);
        t.SetBackStyle(s.backStyle);
        t.SetDrawAsCircle(s.drawAsCircle);
        t.SetCircleLength(s.circleLength);
        t.SetCircleStartAngle(s.circleStartAngle);
        t.SetDrawOutlined(s.drawOutlined);
        t.SetOutlineSize(s.outlineSize);
        t.SetOutlineFillStyle(s.outlineFillStyle);
        t.SetCircleReverse(s.circleReverse);
        t.SetName(s.name);
        t.SetTextRotation(s.textRotation);
        t.SetShape(s.shape);
        t.SetShapeRoundRectRatio(s.shapeRoundRectRatio);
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
