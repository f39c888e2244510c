#include "app/menus/ToggleInvisible.h"

#include "app/menus/MenuControl.h"
#include "app/menus/PopupMenu.h"
#include "app/shell/TextTable.h"

#include <QObject>
#include <QPointer>

namespace Quillmark5 {

namespace {

struct Target {
    IToggleInvisible *window = nullptr;
    // Set when the window is a QObject: null once it has been destroyed.
    QPointer<QObject> guard;
    bool guarded = false;
};

Target &CurrentTarget()
{
    static Target target;
    return target;
}

} // namespace

IToggleInvisible *ToggleInvisibleTarget()
{
    Target &target = CurrentTarget();
    if (target.guarded && !target.guard)
        target = Target();
    return target.window;
}

void SetToggleInvisibleTarget(IToggleInvisible *target)
{
    Target &current = CurrentTarget();
    current.window = target;
    current.guard = dynamic_cast<QObject *>(target);
    current.guarded = !current.guard.isNull();
}

void ShowHiddenItemsPopup(MenuControl &menu)
{
    struct Clear {
        ~Clear() { SetToggleInvisibleTarget(nullptr); }
    } clear;
    int32_t code = 0;
    {
        PopupMenu popup(menu);
        popup.Add(GetText(104068), 1);
        popup.Add(GetText(104069), 2);
        popup.Add(GetText(104070), 3);
        if (const int32_t chosen = popup.Show(kKeepIconSet))
            code = menu.ItemData(chosen);
    }
    // The branch is gone before the window acts on the choice.
    if (code == 0)
        return;
    if (IToggleInvisible *target = ToggleInvisibleTarget())
        target->ToggleInvisible(code);
}

void ShowHiddenItemsPopup(const PopupCall &call)
{
    if (call.Menu)
        ShowHiddenItemsPopup(*call.Menu);
}

} // namespace Quillmark5
