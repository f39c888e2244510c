#include "platform/widgets/FocusFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <cstdlib>
#include <functional>

namespace platform {

namespace {

// A frame of the given width just inside the rectangle, in one colour,
// with square corners and no antialiasing: every pixel of it is the colour.
void DrawFrame(QPainter *painter, const QRect &rect, const QColor &color, int width)
{
    if (rect.width() < 2 * width || rect.height() < 2 * width)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), color);
    painter->fillRect(QRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width), color);
    painter->fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width), color);
    painter->restore();
}

// Whether a colour is too near the frame's colour for the frame to show
// on it (the fill of a selected item).
bool Near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 96;
}

// Draws a control with the focus without the base style's own focus marks
// (Fusion's tinted outline after a keyboard focus change, a focus
// rectangle inside a button) and frames it: the frame is the one mark. It
// goes along the control's border, or around the part that partOf gives.
// False, having drawn nothing, when the control has no focus or the
// option is not of the type the element takes.
template <class Option, class Draw>
bool DrawFramed(const QStyleOption *option, QPainter *painter, Draw &&draw,
                const std::function<QRect(const Option &)> &partOf = {})
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed || !(typed->state & QStyle::State_HasFocus) || !(typed->state & QStyle::State_Enabled))
        return false;
    Option unfocused = *typed;
    unfocused.state &= ~(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    draw(&unfocused);
    DrawFrame(painter, partOf ? partOf(*typed) : typed->rect, FocusFrameStyle::FrameColor(typed->palette),
              FocusFrameStyle::kFrameWidth);
    return true;
}

} // namespace

FocusFrameStyle::FocusFrameStyle(const QString &baseStyleName)
    : QProxyStyle(QStyleFactory::create(baseStyleName.isEmpty() ? QStringLiteral("Fusion") : baseStyleName))
{
    // A name the factory does not know left no base: QProxyStyle then
    // takes the platform's default, which is what an unknown name gets
    // from Qt too.
}

QColor FocusFrameStyle::FrameColor(const QPalette &palette)
{
    return palette.color(QPalette::Highlight);
}

namespace {
constexpr char kFramedByOwner[] = "kvFocusFramedByOwner";
}

void FocusFrameStyle::LeaveFrameToOwner(QWidget *control)
{
    if (control)
        control->setProperty(kFramedByOwner, true);
}

bool FocusFrameStyle::FramedByOwner(const QWidget *control)
{
    return control && control->property(kFramedByOwner).toBool();
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto base = [&](const QStyleOption *o) { QProxyStyle::drawPrimitive(element, o, painter, widget); };
    switch (element) {
    case PE_FrameFocusRect: {
        // Drawn by the controls that frame a caption or an item, only while
        // they have the focus: shown whether or not the focus came by the
        // keyboard.
        if (!option || FramedByOwner(widget))
            return;
        QColor color = FrameColor(option->palette);
        const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
        if ((focus && focus->backgroundColor.isValid() && Near(focus->backgroundColor, color)) ||
            ((option->state & State_Selected) && (option->state & State_Item)))
            color = option->palette.color(QPalette::HighlightedText);
        DrawFrame(painter, option->rect, color, 1);
        return;
    }
    case PE_FrameLineEdit:
    case PE_Frame:
        if (DrawFramed<QStyleOptionFrame>(option, painter, base))
            return;
        break;
    default:
        break;
    }
    base(option);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    const auto base = [&](const QStyleOption *o) { QProxyStyle::drawControl(element, o, painter, widget); };
    if (element == CE_PushButton && DrawFramed<QStyleOptionButton>(option, painter, base))
        return;
    // A check box or option button without a caption of its own (a label
    // beside it names it) has only its box to frame.
    if ((element == CE_CheckBox || element == CE_RadioButton) && !FramedByOwner(widget)) {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        const SubElement indicator = element == CE_CheckBox ? SE_CheckBoxIndicator : SE_RadioButtonIndicator;
        if (button && button->text.isEmpty() && button->icon.isNull() &&
            DrawFramed<QStyleOptionButton>(option, painter, base, [&](const QStyleOptionButton &o) {
                return proxy()->subElementRect(indicator, &o, widget);
            }))
            return;
    }
    base(option);
    // Fusion marks no tab with the focus: its caption area gets the focus
    // rectangle, as a check box's caption does.
    if (element == CE_TabBarTabLabel && option && (option->state & State_HasFocus)) {
        const int inset = 1 + proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget);
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect.adjusted(inset + 1, inset, -inset - 1, -inset);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                         QPainter *painter, const QWidget *widget) const
{
    const auto base = [&](const QStyleOption *o) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(o), painter, widget);
    };
    switch (control) {
    case CC_ComboBox:
        if (DrawFramed<QStyleOptionComboBox>(option, painter, base))
            return;
        break;
    case CC_SpinBox:
        if (DrawFramed<QStyleOptionSpinBox>(option, painter, base))
            return;
        break;
    case CC_Slider:
        if (DrawFramed<QStyleOptionSlider>(option, painter, base))
            return;
        break;
    default:
        break;
    }
    base(option);
}

void UseFocusFrameStyle()
{
    QStyle *current = QApplication::style();
    if (dynamic_cast<FocusFrameStyle *>(current))
        return;
    QApplication::setStyle(new FocusFrameStyle(current ? current->name() : QString()));
}

} // namespace platform
