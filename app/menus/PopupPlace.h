// Where a popup opens. One asked for with the mouse opens at the pointer.
// One asked for from the keyboard opens at the control that has the focus:
// just below an item view's current item, below a button, below a text
// control's cursor, otherwise just inside the control's top-left; it is
// kept on the control's screen and goes above its anchor when there is no
// room below.
//
// A request that does not say where it came from takes the latest key or
// mouse button the program saw (a button's click, a menu command, a deferred
// request); with neither seen yet, the pointer counts only while it is over
// the focused control.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QAction;
class QContextMenuEvent;
class QMenu;

namespace Quillmark5 {

enum class PopupInput { Unknown, Mouse, Keyboard };

struct PopupOrigin {
    PopupInput input = PopupInput::Unknown;
    // The control a keyboard popup opens at.
    QPointer<QWidget> control;
    // The pointer's global position when the popup was asked for.
    QPoint pointer;
};

// The kind of the latest key or mouse button event the program saw.
PopupInput LatestPopupInput();

// The origin of a popup asked for now by input (Unknown: the latest input)
// at control (null: the focused control). The answer is never Unknown.
PopupOrigin PopupOriginNow(QWidget *control = nullptr, PopupInput input = PopupInput::Unknown);
// The origin of the context menu event sent to control.
PopupOrigin PopupOriginOf(const QContextMenuEvent &event, QWidget *control);

// The global rectangle a keyboard popup opens below.
QRect PopupAnchor(QWidget *control);
// The global top-left of a popup of size for origin.
QPoint PopupPosition(const PopupOrigin &origin, const QSize &size);

// Makes origin the one of the next popup shown while it lives: a deferred
// request keeps the origin it was asked with. Popups a command of that popup
// opens later find their own.
class PopupOriginScope {
public:
    explicit PopupOriginScope(const PopupOrigin &origin);
    ~PopupOriginScope();
    PopupOriginScope(const PopupOriginScope &) = delete;
    PopupOriginScope &operator=(const PopupOriginScope &) = delete;

private:
    PopupOrigin previous_;
};

// The origin a scope holds, taken once; PopupOriginNow() once it is taken
// and outside any scope.
PopupOrigin TakePopupOrigin();

// Shows menu through the popup seam where origin puts it.
QAction *ExecPopupMenu(QMenu *menu, const PopupOrigin &origin);

} // namespace Quillmark5
