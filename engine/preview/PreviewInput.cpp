// The preview's window input: mouse buttons and moves through the mouse
// router, keys (with keyboard scrolling and the Tab key), and data dragged
// onto the control.
#include "engine/control/LabelPrinter.h"
#include "engine/preview/PreviewHost.h"
#include "engine/preview/cPreview.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace kvLabelPrinter5 {

namespace {

int16_t ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int16_t ButtonsCode(Qt::MouseButtons buttons)
{
    int16_t code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

int16_t ShiftCode(Qt::KeyboardModifiers modifiers)
{
    int16_t code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

int32_t DropEffect(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction: return 1;
    case Qt::MoveAction: return 2;
    case Qt::LinkAction: return 4;
    default: return 0;
    }
}

Qt::DropAction DropAction(int32_t effect)
{
    if (effect & 2)
        return Qt::MoveAction;
    if (effect & 1)
        return Qt::CopyAction;
    if (effect & 4)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// The host's answer where the source offers it; none otherwise. The
// platform would turn an answer the source does not offer into the
// source's own proposal, a move for a source that offers only a move,
// and such a source takes its file away after the drop.
Qt::DropAction OfferedAction(int32_t effect, Qt::DropActions offered)
{
    int32_t allowed = 0;
    if (offered.testFlag(Qt::CopyAction))
        allowed |= 1;
    if (offered.testFlag(Qt::MoveAction))
        allowed |= 2;
    if (offered.testFlag(Qt::LinkAction))
        allowed |= 4;
    return DropAction(effect & allowed);
}

} // namespace

int16_t VirtualKeyCode(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<int16_t>(key);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<int16_t>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    default: return 0;
    }
}

void cPreview::mousePressEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    router_.MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), float(p.x()), float(p.y()));
    event->accept();
}

void cPreview::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    lastMouse_ = p.toPoint();
    if (!mouseInside_) {
        mouseInside_ = true;
        MouseEnter.Raise();
    }
    if (mouseTracking_)
        PaintWindow();
    router_.MouseMove(ButtonsCode(event->buttons()), ShiftCode(event->modifiers()), float(p.x()), float(p.y()));
    event->accept();
}

void cPreview::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    const bool wasDouble = doubleClickPending_;
    doubleClickPending_ = false;
    router_.MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), float(p.x()), float(p.y()));
    // A release inside the window ends a click; the release that follows a
    // double click raises no second click.
    if (!wasDouble && viewport()->rect().contains(p.toPoint()))
        router_.Click();
    event->accept();
}

void cPreview::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF p = event->position();
    doubleClickPending_ = true;
    router_.DoubleClickPress(float(p.x()), float(p.y()));
    router_.DblClick();
    event->accept();
}

bool cPreview::EventImpl(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show: VisibilityChanged.Raise(true); break;
    case QEvent::Hide: VisibilityChanged.Raise(false); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !(key->modifiers() & Qt::AltModifier)) {
            int16_t shift = 0;
            if (key->modifiers() & Qt::ShiftModifier)
                shift |= 1;
            if (key->modifiers() & Qt::ControlModifier)
                shift |= 2;
            const bool down = event->type() == QEvent::KeyPress;
            if (!owner_.TranslateTabKey(down, shift) && down) {
                // Left to the container: the focus moves on; the control
                // itself sees no Tab.
                focusNextPrevChild(!(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier)));
            }
            event->accept();
            return true;
        }
        break;
    }
    default: break;
    }
    return QAbstractScrollArea::event(event);
}

void cPreview::keyPressEvent(QKeyEvent *event)
{
    int16_t keyCode = VirtualKeyCode(event->key());
    int16_t shift = ShiftCode(event->modifiers()) & 3;
    if (keyCode != 0) {
        KeyDown(keyCode, shift);
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) {
        int16_t ascii = static_cast<int16_t>(text.at(0).unicode() < 256 ? text.at(0).unicode() : '?');
        PreviewHost::RaiseKeyPress(owner_, ascii);
    } else if (keyCode == 13 || keyCode == 27 || keyCode == 8) {
        int16_t ascii = keyCode;
        PreviewHost::RaiseKeyPress(owner_, ascii);
    }
    event->accept();
}

void cPreview::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    int16_t keyCode = VirtualKeyCode(event->key());
    int16_t shift = ShiftCode(event->modifiers()) & 3;
    if (keyCode != 0)
        KeyUp(keyCode, shift);
    event->accept();
}

void cPreview::KeyDown(int16_t keyCode, int16_t shift)
{
    ScrollByKey(keyCode, shift);
    PreviewHost::RaiseKeyDown(owner_, keyCode, shift);
}

void cPreview::KeyUp(int16_t keyCode, int16_t shift)
{
    PreviewHost::RaiseKeyUp(owner_, keyCode, shift);
}

void cPreview::dragEnterEvent(QDragEnterEvent *event)
{
    RaiseDrag(event, 0);
    // The drag is judged again at every move: the sheet stays its target
    // even where the host refuses it (the border around the labels), so
    // that it hears the moves that follow. The refused point keeps the
    // no-drop answer.
    if (!event->isAccepted()) {
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }
}

void cPreview::dragMoveEvent(QDragMoveEvent *event)
{
    RaiseDrag(event, 2);
}

void cPreview::dragLeaveEvent(QDragLeaveEvent *event)
{
    int32_t effect = 0;
    PreviewHost::RaiseDragOver(owner_, nullptr, effect, 0, 0, 0, 0, 1);
    event->accept();
}

void cPreview::RaiseDrag(QDropEvent *event, int16_t state)
{
    const QPointF p = event->position();
    const double tx = owner_.TwipsPerPixelX();
    const double ty = owner_.TwipsPerPixelY();
    int32_t effect = DropEffect(event->proposedAction());
    PreviewHost::RaiseDragOver(owner_, event->mimeData(), effect, ButtonsCode(event->buttons()),
                               ShiftCode(event->modifiers()), float(p.x() * tx), float(p.y() * ty), state);
    const Qt::DropAction action = OfferedAction(effect, event->possibleActions());
    if (action == Qt::IgnoreAction) {
        event->ignore();
    } else {
        event->setDropAction(action);
        event->accept();
    }
}

void cPreview::dropEvent(QDropEvent *event)
{
    const QPointF p = event->position();
    const double tx = owner_.TwipsPerPixelX();
    const double ty = owner_.TwipsPerPixelY();
    int32_t effect = DropEffect(event->proposedAction());
    PreviewHost::RaiseDragDrop(owner_, event->mimeData(), effect, ButtonsCode(event->buttons()),
                               ShiftCode(event->modifiers()), float(p.x() * tx), float(p.y() * ty));
    const Qt::DropAction action = OfferedAction(effect, event->possibleActions());
    if (action == Qt::IgnoreAction) {
        event->ignore();
    } else {
        event->setDropAction(action);
        event->accept();
    }
}

} // namespace kvLabelPrinter5
