// The style both programs draw their windows with: the application's own
// style (Fusion where the desktop names none), with a focus frame that a
// keyboard user sees from the moment a window opens.
//
// Fusion marks the focus only after the window has seen a focus change by
// the keyboard (Tab, an access key), and then faintly: a window that opens
// with the focus on a button shows nothing. Here the control that has the
// focus is framed in the palette's highlight colour whenever it has it,
// whether the focus came by the keyboard, by a click or with the window:
// - push buttons, drop-down lists, spin boxes, sliders, line edits and
//   framed boxes (lists, tables, multi-line texts) get a frame of
//   kFrameWidth pixels along their own border, in place of the style's
//   own focus marks, so that none shows twice;
// - a check box or option button without a caption of its own (a label
//   beside it names it) gets that frame around its box;
// - check boxes and option buttons with a caption, tabs, tool buttons and
//   the current item of a list get the style's focus rectangle (around the
//   caption or the item) drawn 1 pixel wide in the highlight colour; on a
//   selected item, which is filled with that colour, in the
//   highlighted-text colour.
// A framed box (list, multi-line text) shows 1 pixel of its frame: its
// inner part lies under the box's contents.
#pragma once

#include <QProxyStyle>

namespace platform {

class FocusFrameStyle : public QProxyStyle {
public:
    static constexpr int kFrameWidth = 2;

    // Over the style of that name (Fusion when it names none the factory
    // knows).
    explicit FocusFrameStyle(const QString &baseStyleName = QString());

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // The colour of the frame around a control with the focus.
    static QColor FrameColor(const QPalette &palette);

    // For a control whose focus the widget around it shows (an item that
    // frames its words while its option button has the focus): the
    // control itself then draws no focus mark of its own.
    static void LeaveFrameToOwner(QWidget *control);
    static bool FramedByOwner(const QWidget *control);
};

// Puts FocusFrameStyle over the application's current style (a style the
// user chose with -style or QT_STYLE_OVERRIDE stays the one drawn). Called
// as each program makes its QApplication, before its first window; a second
// call changes nothing.
void UseFocusFrameStyle();

} // namespace platform
