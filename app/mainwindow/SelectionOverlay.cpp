#include "app/mainwindow/SelectionOverlay.h"

#include "app/shell/ColorArithmetic.h"
#include "engine/control/LabelPrinter.h"
#include "engine/preview/PreviewTypes.h"
#include "engine/preview/cPreview.h"
#include "platform/OleColor.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace Quillmark5 {

Qt::PenStyle FramePenStyle(int32_t frameMode)
{
    switch (frameMode) {
    case kvLabelPrinter5::kvPS_Dash: return Qt::DashLine;
    case kvLabelPrinter5::kvPS_Dot: return Qt::DotLine;
    case kvLabelPrinter5::kvPS_DashDot: return Qt::DashDotLine;
    case kvLabelPrinter5::kvPS_DashDotDot: return Qt::DashDotDotLine;
    case kvLabelPrinter5::kvPS_Invisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QColor ContrastColor(const QColor &colour)
{
    return colour.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

SelectionOverlay::SelectionOverlay(kvLabelPrinter5::LabelPrinter &control)
    : QWidget(control.Preview()->viewport()), control_(control)
{
    setObjectName(QStringLiteral("selectionOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    parentWidget()->installEventFilter(this);
    setGeometry(parentWidget()->rect());
    hide();
}

void SelectionOverlay::ShowFrames(const std::vector<QRect> &frames, const QRect &clip)
{
    frames_ = frames;
    clip_ = clip;
    Present();
}

void SelectionOverlay::ShowBand(const QRect &band, const QRect &clip)
{
    frames_.assign(1, band);
    clip_ = clip;
    Present();
}

void SelectionOverlay::Clear()
{
    frames_.clear();
    hide();
}

void SelectionOverlay::Present()
{
    setGeometry(parentWidget()->rect());
    if (!isVisible()) {
        show();
        raise();
    }
    update();
}

bool SelectionOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SelectionOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QImage &buffer = control_.Preview()->BackBuffer();
    if (!control_.ScreenUpdate() && !buffer.isNull())
        p.drawImage(0, 0, buffer);
    const Qt::PenStyle style = FramePenStyle(control_.SelectionFrameMode());
    if (style == Qt::NoPen || frames_.empty())
        return;
    const QColor colour = platform::ToQColor(TranslateColor(control_.SelectionFrameColor()));
    // A solid pen on its contrast would show one colour only: dashed then.
    const Qt::PenStyle top = style == Qt::SolidLine ? Qt::DashLine : style;
    p.setClipRect(clip_.normalized().adjusted(0, 0, 1, 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    QPen under(ContrastColor(colour), 0, Qt::SolidLine);
    QPen over(colour, 0, top);
    for (const QRect &frame : frames_) {
        const QRect outline(frame.left(), frame.top(), frame.right() - frame.left(), frame.bottom() - frame.top());
        p.setPen(under);
        p.drawRect(outline);
        p.setPen(over);
        p.drawRect(outline);
    }
}

} // namespace Quillmark5
