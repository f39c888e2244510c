#include "app/widgets/KeyboardReach.h"

#include <QChildEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace Quillmark5 {

namespace {

void TabFocusOn(QObject *child)
{
    if (auto *button = qobject_cast<QToolButton *>(child))
        button->setFocusPolicy(Qt::TabFocus);
}

// Buttons made for actions added later are polished before they show.
class ToolbarButtonsByTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished)
            TabFocusOn(static_cast<QChildEvent *>(event)->child());
        return QObject::eventFilter(watched, event);
    }
};

// Enter on a focused button presses it.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto *button = static_cast<QPushButton *>(watched);
                if (button->isEnabled())
                    button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void PressOnEnterWhenFocused(QPushButton *button)
{
    button->installEventFilter(new EnterPressesButton(button));
}

void ReachToolbarByTab(QToolBar *toolbar)
{
    for (QAction *action : toolbar->actions())
        TabFocusOn(toolbar->widgetForAction(action));
    toolbar->installEventFilter(new ToolbarButtonsByTab(toolbar));
}

} // namespace Quillmark5
