#include "engine/control/LabelPrinterView.h"

#include "engine/control/LabelPrinter.h"
#include "engine/preview/cPreview.h"
#include "platform/ComError.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPalette>
#include <QResizeEvent>

namespace kvLabelPrinter5 {

namespace {

Qt::CursorShape CursorForPointer(int16_t pointer)
{
    switch (pointer) {
    case 1: return Qt::ArrowCursor;
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 4: return Qt::PointingHandCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 15: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

LabelPrinterView::LabelPrinterView(LabelPrinter &control) : control_(control)
{
    setAutoFillBackground(true);
    ApplyBackColor(control.ColorBack());
    preview_ = std::make_unique<cPreview>(control, this);
    preview_->SetContinuosScroll(control.ContinuosScroll());
    preview_->SetMouseTracking(control.MouseTracking());
    setFocusProxy(preview_.get());
    ApplyBorderStyle(control.BorderStyle());
    if (control.MousePointer() != 0)
        ApplyPointer(control.MousePointer(), control.MouseIcon());
    if (!control.Enabled())
        setEnabled(false);
    control.AttachView(*this);
    control.ConnectPreviewRelays(*preview_);
}

LabelPrinterView::~LabelPrinterView()
{
    control_.DetachView(*this);
    preview_.reset();
}

void LabelPrinterView::ApplyBackColor(platform::OleColor color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ToQColor(color));
    setPalette(pal);
}

void LabelPrinterView::ApplyBorderStyle(int32_t borderStyle)
{
    if (!preview_)
        return;
    cPreview &preview = *preview_;
    switch (borderStyle) {
    case kvFTFlat:
        preview.setFrameStyle(QFrame::Box | QFrame::Plain);
        preview.setLineWidth(1);
        break;
    case kvFTSunken: preview.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken); break;
    case kvFTRaised:
        preview.setFrameStyle(QFrame::Panel | QFrame::Raised);
        preview.setLineWidth(2);
        break;
    case kvFTTheme:
        // The style draws its own themed frame.
        preview.setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        break;
    default: preview.setFrameStyle(QFrame::NoFrame); break;
    }
}

void LabelPrinterView::ApplyPointer(int16_t pointer, const QPixmap &icon)
{
    if (pointer == 0)
        unsetCursor();
    else if (pointer == 99)
        setCursor(icon.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(icon));
    else
        setCursor(CursorForPointer(pointer));
}

WId LabelPrinterView::ContainerWinId() const
{
    const QWidget *parent = parentWidget();
    return parent ? parent->winId() : WId(0);
}

int LabelPrinterView::ContainerHeight() const
{
    const QWidget *parent = parentWidget();
    return parent ? parent->height() : -1;
}

int32_t LabelPrinterView::ClientWidth() const
{
    return preview_ ? preview_->viewport()->width() : width();
}

int32_t LabelPrinterView::ClientHeight() const
{
    return preview_ ? preview_->viewport()->height() : height();
}

bool LabelPrinterView::HoldsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void LabelPrinterView::SetPreviewMouseTracking(bool value)
{
    if (preview_)
        preview_->SetMouseTracking(value);
}

void LabelPrinterView::SetPreviewContinuosScroll(bool value)
{
    if (preview_)
        preview_->SetContinuosScroll(value);
}

void LabelPrinterView::RefreshPreview(bool runTime, bool relayout, bool forceScrollRanges, bool noDrawing,
                                      bool noZoomEvent)
{
    if (preview_)
        preview_->RefreshPreview(runTime, relayout, forceScrollRanges, noDrawing, noZoomEvent);
}

void LabelPrinterView::CenterViewOnPoint(int32_t x, int32_t y)
{
    if (preview_)
        preview_->CenterViewOnPoint(x, y);
}

void LabelPrinterView::PreviewKey(bool keyDown, int16_t keyCode, int16_t shift)
{
    if (!preview_)
        return;
    if (keyDown)
        preview_->KeyDown(keyCode, shift);
    else
        preview_->KeyUp(keyCode, shift);
}

// Without a preview nothing is on screen: every hit test misses.
bool LabelPrinterView::HitTestPage(int32_t x, int32_t y) const
{
    return preview_ && preview_->HitTestPage(x, y);
}

std::shared_ptr<PageBox> LabelPrinterView::HitTestPageBox(int32_t x, int32_t y) const
{
    return preview_ ? preview_->HitTestPageBox(x, y) : nullptr;
}

int16_t LabelPrinterView::HitTestColumn(int32_t x, int32_t y) const
{
    return preview_ ? preview_->HitTestColumn(x, y) : int16_t(0);
}

int16_t LabelPrinterView::HitTestRow(int32_t x, int32_t y) const
{
    return preview_ ? preview_->HitTestRow(x, y) : int16_t(0);
}

std::shared_ptr<ILabelElement> LabelPrinterView::HitTestElement(int32_t x, int32_t y) const
{
    return preview_ ? preview_->HitTestElement(x, y) : nullptr;
}

std::shared_ptr<LabelGroup> LabelPrinterView::HitTestLabelGroup(int32_t x, int32_t y) const
{
    return preview_ ? preview_->HitTestLabelGroup(x, y) : nullptr;
}

void LabelPrinterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (preview_)
        preview_->setGeometry(rect());
    try {
        control_.ResizePreview();
    } catch (const platform::ComError &) {
        // A resize keeps the previous preview when a step fails.
    }
}

void LabelPrinterView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        control_.HandleLocaleChange();
}

} // namespace kvLabelPrinter5
