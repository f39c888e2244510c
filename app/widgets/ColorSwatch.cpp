#include "app/widgets/ColorSwatch.h"

#include "app/shell/ProgramResources.h"
#include "engine/control/Helper.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/HatchStyles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <initializer_list>

namespace Quillmark5 {

namespace {

// The mouse events' codes: bits 1, 2 and 4 for the flags in that order
// (left, right and middle button; Shift, Ctrl and Alt).
template <typename Flags, typename Flag> int16_t Code(Flags flags, std::initializer_list<Flag> order)
{
    int16_t code = 0;
    int16_t bit = 1;
    for (Flag flag : order) {
        if (flags & flag)
            code = int16_t(code | bit);
        bit = int16_t(bit << 1);
    }
    return code;
}

} // namespace

ColorSwatch::ColorSwatch(QWidget *parent) : QWidget(parent), helper_(std::make_unique<kvLabelPrinter5::Helper>())
{
    auto fill = kvLabelPrinter5::ColorPlus::Create();
    fill->SetColors(platform::RGBColor(255, 0, 0), platform::RGBColor(0, 0, 255), 128, 128, 45);
    Adopt(fill);
    setCursor(CursorFromResource(QStringLiteral("CLICK")));
    setFocusPolicy(Qt::StrongFocus);
}

ColorSwatch::~ColorSwatch() = default;

void ColorSwatch::SetColors(const std::shared_ptr<kvLabelPrinter5::ColorPlus> &fill)
{
    if (!fill)
        return;
    auto copy = kvLabelPrinter5::ColorPlus::Create();
    if (fill->IsSolid())
        copy->SetSolid(fill->Color1());
    else
        copy->SetColors(fill->Color1(), fill->Color2(), fill->Blend1(), fill->Blend2(), fill->Angle());
    Adopt(copy);
}

void ColorSwatch::Adopt(std::shared_ptr<kvLabelPrinter5::ColorPlus> fill)
{
    colors_ = std::move(fill);
    colorsChange_ = colors_->Change.Connect([this] { DrawSwatch(); });
    DrawSwatch();
}

QSize ColorSwatch::PictureSize() const
{
    return QSize(std::max(0, width() - 2 * kEdge), std::max(0, height() - 2 * kEdge));
}

void ColorSwatch::DrawSwatch()
{
    drawn_ = false;
    update();
}

const QImage &ColorSwatch::Picture() const
{
    const QSize size = PictureSize();
    if (drawn_ && drawnSize_ == size)
        return picture_;
    drawn_ = true;
    drawnSize_ = size;
    picture_ = QImage();
    if (isEnabled() && !size.isEmpty()) {
        if (const auto picture = helper_->PictureFromColorPlus(size.width(), size.height(), colors_,
                                                               kvLabelPrinter5::kvHS_HatchStyleLargeCheckerBoard))
            picture_ = picture->Image();
    }
    return picture_;
}

void ColorSwatch::Change()
{
    DrawSwatch();
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(rect(), palette().color(group, isEnabled() ? QPalette::Base : QPalette::Button));
    if (!Picture().isNull())
        painter.drawImage(kEdge, kEdge, picture_);
    painter.setPen(palette().color(group, isEnabled() ? QPalette::Dark : QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void ColorSwatch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DrawSwatch();
}

void ColorSwatch::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        DrawSwatch();
}

int16_t ColorSwatch::RaiseMouse(MouseEvent &raised, const QMouseEvent *event, Qt::MouseButtons buttons)
{
    int16_t button = Code(buttons, {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    int16_t shift = Code(event->modifiers(), {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier});
    float x = float(event->position().x() - kEdge);
    float y = float(event->position().y() - kEdge);
    raised.Raise(button, shift, x, y);
    return button;
}

void ColorSwatch::mousePressEvent(QMouseEvent *event)
{
    RaiseMouse(MouseDown, event, event->button());
}

void ColorSwatch::mouseMoveEvent(QMouseEvent *event)
{
    RaiseMouse(MouseMove, event, event->buttons());
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    if (RaiseMouse(MouseUp, event, event->button()) == 1)
        Click.Raise();
}

void ColorSwatch::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        Click.Raise();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace Quillmark5
