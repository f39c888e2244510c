#include "app/menus/PopupPlace.h"

#include "app/menus/PopupSeam.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace Quillmark5 {

namespace {

PopupInput &Latest()
{
    static PopupInput input = PopupInput::Unknown;
    return input;
}

// Notes the kind of every key and mouse button event on its way; it never
// takes an event.
class InputWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            Latest() = PopupInput::Keyboard;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            Latest() = PopupInput::Mouse;
            break;
        case QEvent::ContextMenu: {
            const auto reason = static_cast<QContextMenuEvent *>(event)->reason();
            if (reason == QContextMenuEvent::Keyboard)
                Latest() = PopupInput::Keyboard;
            else if (reason == QContextMenuEvent::Mouse)
                Latest() = PopupInput::Mouse;
            break;
        }
        default:
            break;
        }
        return false;
    }
};

void WatchInput()
{
    static QPointer<InputWatcher> watcher;
    QCoreApplication *app = QCoreApplication::instance();
    if (watcher || !app)
        return;
    watcher = new InputWatcher(app);
    app->installEventFilter(watcher);
}

// From the application's start, so that the first popup knows its input too.
Q_COREAPP_STARTUP_FUNCTION(WatchInput)

PopupOrigin &ScopedOrigin()
{
    static PopupOrigin origin;
    return origin;
}

// A y at which a popup of height fits between top and bottom (exclusive).
bool FitsBetween(int y, int height, int top, int bottom) { return y >= top && y + height <= bottom; }

} // namespace

PopupInput LatestPopupInput()
{
    WatchInput();
    return Latest();
}

PopupOrigin PopupOriginNow(QWidget *control, PopupInput input)
{
    PopupOrigin origin;
    origin.pointer = QCursor::pos();
    origin.control = control ? control : QApplication::focusWidget();
    origin.input = input != PopupInput::Unknown ? input : LatestPopupInput();
    QWidget *at = origin.control;
    if (origin.input == PopupInput::Unknown) {
        const bool pointerOver = at && at->isVisible() && at->rect().contains(at->mapFromGlobal(origin.pointer));
        origin.input = at && !pointerOver ? PopupInput::Keyboard : PopupInput::Mouse;
    }
    // With no control to open at, the pointer is the only place there is.
    if (origin.input == PopupInput::Keyboard && !at)
        origin.input = PopupInput::Mouse;
    return origin;
}

PopupOrigin PopupOriginOf(const QContextMenuEvent &event, QWidget *control)
{
    switch (event.reason()) {
    case QContextMenuEvent::Keyboard:
        return PopupOriginNow(control, PopupInput::Keyboard);
    case QContextMenuEvent::Mouse: {
        PopupOrigin origin = PopupOriginNow(control, PopupInput::Mouse);
        origin.pointer = event.globalPos();
        return origin;
    }
    default:
        return PopupOriginNow(control);
    }
}

QRect PopupAnchor(QWidget *control)
{
    if (!control)
        return QRect();
    // An item view's viewport stands for its view.
    if (auto *view = qobject_cast<QAbstractItemView *>(control->parentWidget()); view && view->viewport() == control)
        control = view;
    if (auto *view = qobject_cast<QAbstractItemView *>(control)) {
        QWidget *port = view->viewport();
        const QModelIndex current = view->currentIndex();
        const QRect item = current.isValid() ? view->visualRect(current).intersected(port->rect()) : QRect();
        if (!item.isEmpty())
            return QRect(port->mapToGlobal(item.topLeft()), item.size());
    } else if (qobject_cast<QAbstractButton *>(control)) {
        return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    } else if (control->testAttribute(Qt::WA_InputMethodEnabled)) {
        const QRect cursor = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (cursor.height() > 0 && control->rect().contains(cursor.center()))
            return QRect(control->mapToGlobal(cursor.topLeft()), cursor.size());
    }
    const int inset = std::clamp(control->fontMetrics().height() / 2, 0,
                                 std::max(0, std::min(control->width(), control->height()) / 2));
    return QRect(control->mapToGlobal(QPoint(inset, inset)), QSize(0, 0));
}

QPoint PopupPosition(const PopupOrigin &origin, const QSize &size)
{
    QWidget *control = origin.control;
    if (origin.input != PopupInput::Keyboard || !control)
        return origin.pointer;
    const QRect anchor = PopupAnchor(control);
    QPoint at(anchor.left(), anchor.top() + anchor.height());
    const QScreen *screen = control->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    if (room.isEmpty())
        return at;
    const int top = room.top();
    const int bottom = room.top() + room.height();
    if (!FitsBetween(at.y(), size.height(), top, bottom)) {
        const int above = anchor.top() - size.height();
        if (FitsBetween(above, size.height(), top, bottom))
            at.setY(above);
        else
            at.setY(std::max(top, std::min(at.y(), bottom - size.height())));
    }
    at.setX(std::max(room.left(), std::min(at.x(), room.left() + room.width() - size.width())));
    return at;
}

PopupOriginScope::PopupOriginScope(const PopupOrigin &origin) : previous_(ScopedOrigin())
{
    ScopedOrigin() = origin;
}

PopupOriginScope::~PopupOriginScope() { ScopedOrigin() = previous_; }

PopupOrigin TakePopupOrigin()
{
    PopupOrigin &scoped = ScopedOrigin();
    if (scoped.input == PopupInput::Unknown)
        return PopupOriginNow();
    return std::exchange(scoped, PopupOrigin());
}

QAction *ExecPopupMenu(QMenu *menu, const PopupOrigin &origin)
{
    const QSize size = menu ? menu->sizeHint() : QSize();
    return ExecPopupMenu(menu, PopupPosition(origin, size));
}

} // namespace Quillmark5
