#include "engine/control/LabelPrinterView.h"

#include "engine/control/LabelPrinter.h"
#include "engine/preview/cPreview.h"
#include "platform/ComError.h"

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
    control.AttachView(*this, *preview_);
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
