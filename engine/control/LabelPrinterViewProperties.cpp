// The control's view properties: colours, border, rulers, selection look,
// pointer, zoom, and the small operations the preview reads. They are
// stored here and applied to the view when there is one.
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/ControlView.h"
#include "engine/control/WidgetsSide.h"
#include "engine/model/LocaleFormats.h"
#include "engine/preview/PreviewHost.h"
#include "platform/ComError.h"
#include "platform/OleColor.h"
#include "platform/VbMath.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kvLabelPrinter5 {

namespace {

constexpr int kMaxLayoutTextLength = 255;

void RefuseValue()
{
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
}

} // namespace

// The window is made by the engine's widgets library (opened here when the
// program did not link it); where that library cannot be loaded there is no
// window.
QWidget *LabelPrinter::View()
{
    if (!view_)
        if (WidgetsSide *side = FindWidgetsSide())
            side->MakeView(*this);
    return view_ ? view_->Widget() : nullptr;
}

QWidget *LabelPrinter::ExistingView() const
{
    return view_ ? view_->Widget() : nullptr;
}

cPreview *LabelPrinter::Preview() const
{
    return view_ ? view_->Preview() : nullptr;
}

void LabelPrinter::AttachView(ControlView &view)
{
    view_ = &view;
    MeasureRulers();
}

void LabelPrinter::DetachView(ControlView &view)
{
    if (view_ != &view)
        return;
    previewRelays_.clear();
    view_ = nullptr;
}

namespace {

int ScreenLogicalDpi(bool x)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return qRound(x ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY());
}

} // namespace

int LabelPrinter::LogicalDpiX() const
{
    return view_ ? view_->ViewLogicalDpiX() : ScreenLogicalDpi(true);
}

int LabelPrinter::LogicalDpiY() const
{
    return view_ ? view_->ViewLogicalDpiY() : ScreenLogicalDpi(false);
}

WId LabelPrinter::hWnd() const
{
    return view_ ? view_->ViewWinId() : WId(0);
}

WId LabelPrinter::ParenthWnd() const
{
    return view_ ? view_->ContainerWinId() : WId(0);
}

template <typename T> void LabelPrinter::SetViewValue(T &field, T value, const char *name, bool relayout)
{
    if (field == value)
        return;
    field = value;
    ReportProperty(name);
    RedrawPreview(relayout);
}

void LabelPrinter::SetAmbientUserMode(bool runMode)
{
    if (ambientUserMode_ == runMode)
        return;
    ambientUserMode_ = runMode;
    RedrawPreview(true);
}

void LabelPrinter::SetColorBack(platform::OleColor value)
{
    if (value == colorBack_)
        return;
    colorBack_ = value;
    if (view_)
        view_->ApplyBackColor(value);
    ReportProperty("ColorBack");
    RedrawPreview(false);
}

void LabelPrinter::SetColorPaper(platform::OleColor value)
{
    SetViewValue(colorPaper_, value, "ColorPaper", false);
}
void LabelPrinter::SetColorOutline(platform::OleColor value)
{
    SetViewValue(colorOutline_, value, "ColorOutline", false);
}
void LabelPrinter::SetColorEmpty(platform::OleColor value)
{
    SetViewValue(colorEmpty_, value, "ColorEmpty", false);
}
void LabelPrinter::SetColorEdge(platform::OleColor value)
{
    SetViewValue(colorEdge_, value, "ColorEdge", false);
}
void LabelPrinter::SetColorMargins(platform::OleColor value)
{
    SetViewValue(colorMargins_, value, "ColorMargins", false);
}
void LabelPrinter::SetMarginMode(int32_t value)
{
    SetViewValue(marginMode_, value, "MarginMode", false);
}

void LabelPrinter::SetColorRulerHBack(platform::OleColor value)
{
    SetViewValue(colorRulerHBack_, value, "ColorRulerHBack", false);
}

void LabelPrinter::SetColorRulerVBack(platform::OleColor value)
{
    SetViewValue(colorRulerVBack_, value, "ColorRulerVBack", false);
}

void LabelPrinter::SetColorRulerHFore(platform::OleColor value)
{
    SetViewValue(colorRulerHFore_, value, "ColorRulerHFore", false);
}

void LabelPrinter::SetColorRulerVFore(platform::OleColor value)
{
    SetViewValue(colorRulerVFore_, value, "ColorRulerVFore", false);
}

void LabelPrinter::SetLayoutContinousForm(bool value)
{
    SetViewValue(layoutContinousForm_, value, "LayoutContinousForm", false);
}

void LabelPrinter::SetLayoutBrand(const QString &value)
{
    layoutBrand_ = value.left(kMaxLayoutTextLength);
}
void LabelPrinter::SetLayoutName(const QString &value)
{
    layoutName_ = value.left(kMaxLayoutTextLength);
}
void LabelPrinter::SetLayoutInfo(const QString &value)
{
    layoutInfo_ = value.left(kMaxLayoutTextLength);
}

void LabelPrinter::SetPreviewHideReplicas(bool value)
{
    SetViewValue(previewHideReplicas_, value, "PreviewHideReplicas", false);
}

void LabelPrinter::SetBorderStyle(int32_t value)
{
    if (value == borderStyle_)
        return;
    if (value < kvFTNone || value > kvFTTheme)
        RefuseValue();
    borderStyle_ = value;
    ApplyBorderStyle();
    ReportProperty("BorderStyle");
    RedrawPreview(true);
}

void LabelPrinter::SetEmptySpace(int16_t value)
{
    SetViewValue(emptySpace_, value, "EmptySpace", true);
}
void LabelPrinter::SetShadowSize(int16_t value)
{
    SetViewValue(shadowSize_, value, "ShadowSize", false);
}

QFont LabelPrinter::FontRuler() const
{
    if (fontRuler_)
        return *fontRuler_;
    return view_ ? view_->ViewFont() : QGuiApplication::font();
}

void LabelPrinter::SetFontRuler(const QFont &value)
{
    if (fontRuler_ && *fontRuler_ == value)
        return;
    fontRuler_ = value;
    FontRulerChanged();
}

void LabelPrinter::UseControlFontForRulers()
{
    if (!fontRuler_)
        return;
    fontRuler_.reset();
    FontRulerChanged();
}

void LabelPrinter::FontRulerChanged()
{
    MeasureRulers();
    ReportProperty("FontRuler");
    RedrawPreview(false);
}

void LabelPrinter::SetRulerView(int32_t value)
{
    if (value == rulerView_)
        return;
    if (value < kvRVNone || value > kvRVBoth)
        RefuseValue();
    rulerView_ = value;
    ReportProperty("RulerView");
    RedrawPreview(true);
}

void LabelPrinter::SetRulersMode(int32_t value)
{
    if (value == rulersMode_)
        return;
    if (value < kvRM_Centimeters || value > kvRM_Inches)
        RefuseValue();
    rulersMode_ = value;
    ReportProperty("RulersMode");
    RedrawPreview(false);
}

void LabelPrinter::SetHideSelection(bool value)
{
    SetViewValue(hideSelection_, value, "HideSelection", false);
}

void LabelPrinter::SetSelectionFillOpacity(uint8_t value)
{
    SetViewValue(selectionFillOpacity_, value, "SelectionFillOpacity", false);
}

void LabelPrinter::SetSelectionFillColor(platform::OleColor value)
{
    SetViewValue(selectionFillColor_, value, "SelectionFillColor", false);
}

void LabelPrinter::SetSelectionFrameColor(platform::OleColor value)
{
    SetViewValue(selectionFrameColor_, value, "SelectionFrameColor", false);
}

void LabelPrinter::SetSelectionFrameMode(int32_t value)
{
    if (value == selectionFrameMode_)
        return;
    if (value < kvPS_Solid || value > kvPS_Invisible)
        RefuseValue();
    selectionFrameMode_ = value;
    ReportProperty("SelectionFrameMode");
    RedrawPreview(false);
}

void LabelPrinter::SetMouseTracking(bool value)
{
    mouseTracking_ = value;
    ReportProperty("MouseTracking");
    if (view_)
        view_->SetPreviewMouseTracking(value);
}

void LabelPrinter::SetMousePointer(int16_t value)
{
    TakeStoredMousePointer(value);
    ReportProperty("MousePointer");
}

void LabelPrinter::TakeStoredMousePointer(int16_t value)
{
    if ((value < 0 || value > 15) && value != 99)
        RefuseValue();
    mousePointer_ = value;
    ApplyPointer();
}

void LabelPrinter::SetMouseIcon(const QPixmap &value)
{
    TakeStoredMouseIcon(value);
    ReportProperty("MouseIcon");
}

void LabelPrinter::TakeStoredMouseIcon(const QPixmap &value)
{
    mouseIcon_ = value;
    if (mousePointer_ == 99)
        ApplyPointer();
}

void LabelPrinter::ApplyPointer()
{
    if (view_)
        view_->ApplyPointer(mousePointer_, mouseIcon_);
}

bool LabelPrinter::Enabled() const
{
    return view_ ? view_->ViewEnabled() : enabled_;
}

void LabelPrinter::SetEnabled(bool value)
{
    enabled_ = value;
    if (view_)
        view_->SetViewEnabled(value);
    ReportProperty("Enabled");
}

void LabelPrinter::SetVisible(bool value)
{
    SetViewValue(visible_, value, "Visible", false);
}

void LabelPrinter::SetContinuosScroll(bool value)
{
    continuosScroll_ = value;
    ReportProperty("ContinuosScroll");
    if (view_)
        view_->SetPreviewContinuosScroll(value);
}

void LabelPrinter::SetInterceptTabs(bool value)
{
    if (value == interceptTabs_)
        return;
    interceptTabs_ = value;
    ReportProperty("InterceptTabs");
}

void LabelPrinter::SetZoom(int16_t value)
{
    if (value != zoom_) {
        if (value < kMinZoom || value > kMaxZoom)
            RefuseValue();
        zoom_ = value;
        ReportProperty("Zoom");
    }
    zoomMode_ = kvZMPercentage;
    ReportProperty("ZoomMode");
    LayOutThenResize();
}

void LabelPrinter::SetZoomMode(int32_t value)
{
    if (value < kvZMPercentage || value > kvZMPageWidth)
        RefuseValue();
    if (value == zoomMode_)
        return;
    zoomMode_ = value;
    ReportProperty("ZoomMode");
    LayOutThenResize();
}

int32_t LabelPrinter::ScreenTwipsPerPixelX() const
{
    const int dpi = LogicalDpiX();
    return dpi > 0 ? std::max(1, platform::RoundToInt(1440.0 / dpi)) : 15;
}

int32_t LabelPrinter::ScreenTwipsPerPixelY() const
{
    const int dpi = LogicalDpiY();
    return dpi > 0 ? std::max(1, platform::RoundToInt(1440.0 / dpi)) : 15;
}

namespace {

// Twips to client pixels, in single precision, truncated like a Long
// argument taking a whole pixel.
int32_t TwipsToClientPx(float twips, int32_t twipsPerPixel)
{
    return platform::RoundToInt(twips / static_cast<float>(twipsPerPixel));
}

} // namespace

// Without a view nothing is on screen: every hit test misses.
bool LabelPrinter::HitTestPage(float x, float y)
{
    const ControlView *preview = view_;
    return preview &&
           preview->HitTestPage(TwipsToClientPx(x, ScreenTwipsPerPixelX()), TwipsToClientPx(y, ScreenTwipsPerPixelY()));
}

std::shared_ptr<PageBox> LabelPrinter::HitTestPageBox(float x, float y)
{
    const ControlView *preview = view_;
    if (!preview)
        return nullptr;
    return preview->HitTestPageBox(TwipsToClientPx(x, ScreenTwipsPerPixelX()),
                                   TwipsToClientPx(y, ScreenTwipsPerPixelY()));
}

int16_t LabelPrinter::HitTestColumn(float x, float y)
{
    const ControlView *preview = view_;
    if (!preview)
        return 0;
    return preview->HitTestColumn(TwipsToClientPx(x, ScreenTwipsPerPixelX()),
                                  TwipsToClientPx(y, ScreenTwipsPerPixelY()));
}

int16_t LabelPrinter::HitTestRow(float x, float y)
{
    const ControlView *preview = view_;
    if (!preview)
        return 0;
    return preview->HitTestRow(TwipsToClientPx(x, ScreenTwipsPerPixelX()), TwipsToClientPx(y, ScreenTwipsPerPixelY()));
}

std::shared_ptr<ILabelElement> LabelPrinter::HitTestElement(float x, float y)
{
    const ControlView *preview = view_;
    if (!preview)
        return nullptr;
    return preview->HitTestElement(TwipsToClientPx(x, ScreenTwipsPerPixelX()),
                                   TwipsToClientPx(y, ScreenTwipsPerPixelY()));
}

std::shared_ptr<LabelGroup> LabelPrinter::HitTesLabelGroup(float x, float y)
{
    const ControlView *preview = view_;
    if (!preview)
        return nullptr;
    return preview->HitTestLabelGroup(TwipsToClientPx(x, ScreenTwipsPerPixelX()),
                                      TwipsToClientPx(y, ScreenTwipsPerPixelY()));
}

namespace {

// Zoom by a step about a point given in twips: the new zoom, a layout
// without drawing, the point (scaled by the step) brought to the middle of
// the window, then one redraw. A zoom outside 10..1600 only redraws.
// Without a preview only the zoom changes.
void ZoomAboutPoint(LabelPrinter &control, ControlView *preview, float x, float y, int32_t newZoom)
{
    const int16_t oldZoom = control.Zoom();
    if (newZoom >= 10 && newZoom <= kMaxZoom) {
        const int32_t px = TwipsToClientPx(x, control.ScreenTwipsPerPixelX());
        const int32_t py = TwipsToClientPx(y, control.ScreenTwipsPerPixelY());
        control.SetZoom(static_cast<int16_t>(newZoom));
        if (preview) {
            preview->RefreshPreview(control.AmbientUserMode(), true, true, true, true);
            preview->CenterViewOnPoint(platform::RoundToInt(double(px) * control.Zoom() / oldZoom),
                                       platform::RoundToInt(double(py) * control.Zoom() / oldZoom));
        }
    }
    control.RedrawPreview(false);
}

} // namespace

void LabelPrinter::ZoomIn(float x, float y, int16_t zoomOffset)
{
    const int32_t newZoom = static_cast<int16_t>(zoom_ + zoomOffset);
    ZoomAboutPoint(*this, view_, x, y, newZoom > kMaxZoom ? kMaxZoom + 1 : newZoom);
}

void LabelPrinter::ZoomOut(float x, float y, int16_t zoomOffset)
{
    const int32_t newZoom = static_cast<int16_t>(zoom_ - zoomOffset);
    ZoomAboutPoint(*this, view_, x, y, newZoom < 10 ? 0 : newZoom);
}

int32_t LabelPrinter::ClientWidthPx() const
{
    return view_ ? view_->ClientWidth() : 0;
}

int32_t LabelPrinter::ClientHeightPx() const
{
    return view_ ? view_->ClientHeight() : 0;
}

bool LabelPrinter::IsSelectionShown() const
{
    if (!hideSelection_)
        return true;
    return view_ && view_->HoldsFocus();
}

void LabelPrinter::ApplyBorderStyle()
{
    if (view_)
        view_->ApplyBorderStyle(borderStyle_);
}

void LabelPrinter::MeasureRulers()
{
    rulersMeasured_ = false;
    if (view_)
        MeasuredRulers();
}

const LabelPrinter &LabelPrinter::MeasuredRulers() const
{
    if (rulersMeasured_)
        return *this;
    rulersMeasured_ = true;
    const QFont font = FontRuler();
    const QFontMetrics metrics(font, view_ ? view_->PaintDevice() : nullptr);
    const int16_t widest = platform::CInt(PaperHeight() / 10.0);
    const int width = metrics.horizontalAdvance(QString::number(widest));
    const int ascent = metrics.ascent();
    const int descent = metrics.descent();
    rulerHeightPx_ = platform::RoundToInt(ascent + descent / 2.0);
    rulerWidthPx_ = platform::RoundToInt(width + descent / 2.0);
    rulerTextOffsetPx_ = platform::RoundToInt(descent / 4.0);
    return *this;
}

int16_t LabelPrinter::ShiftState()
{
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    int16_t state = 0;
    if (mods & Qt::ShiftModifier)
        state |= 1;
    if (mods & Qt::ControlModifier)
        state |= 2;
    return state;
}

bool LabelPrinter::TranslateTabKey(bool keyDown, int16_t shift)
{
    if (!interceptTabs_ || !view_ || !view_->Preview())
        return false;
    bool cancel = false;
    PreviewHost::RaiseTabKey(*this, keyDown, shift, cancel);
    if (cancel)
        return false;
    view_->PreviewKey(keyDown, 9, shift);
    return true;
}

void LabelPrinter::LayOutThenResize()
{
    if (ScreenUpdate() && view_)
        view_->RefreshPreview(ambientUserMode_, true, true, true, true);
    ResizePreview();
}

void LabelPrinter::ResizePreview()
{
    const int containerHeight = view_ ? view_->ContainerHeight() : -1;
    if (containerHeight >= 0 && containerHeight < 48)
        return;
    RedrawPreview(true);
}

} // namespace kvLabelPrinter5
