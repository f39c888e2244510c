#include "app/menus/PopupDispatcher.h"

#include "app/menus/MenuControl.h"

#include <array>

namespace Quillmark5 {

namespace {

constexpr int32_t kLastPopup = kPopupReference;

struct DispatcherState {
    std::array<PopupBuilder, kLastPopup + 1> builders;
    MenuControl *menu = nullptr;
    int32_t *iconSet = nullptr;
};

DispatcherState &State()
{
    static DispatcherState state;
    return state;
}

bool IsPopupNumber(int32_t number) { return number == kPopupView || (number >= kPopupSheet && number <= kLastPopup); }

} // namespace

void SetPopupHost(MenuControl *menu, int32_t *iconSet)
{
    State().menu = menu;
    State().iconSet = iconSet;
}

MenuControl *PopupHostMenu() { return State().menu; }

bool RegisterPopupBuilder(int32_t number, PopupBuilder builder)
{
    if (!IsPopupNumber(number))
        return false;
    State().builders[size_t(number)] = std::move(builder);
    return true;
}

bool HasPopupBuilder(int32_t number) { return IsPopupNumber(number) && State().builders[size_t(number)]; }

void ShowPopup(int32_t number, int32_t param1, int32_t param2, QWidget *editor)
{
    DispatcherState &state = State();
    // One popup at a time: a request that fires while one is open (its menu
    // loop runs timers) shows nothing.
    if (!IsPopupNumber(number) || !state.menu || state.menu->PopupOpen())
        return;
    // A copy: the builder may install another one while it runs.
    const PopupBuilder builder = state.builders[size_t(number)];
    if (!builder)
        return;
    PopupCall call;
    call.Number = number;
    call.Param1 = param1;
    call.Param2 = param2;
    call.Editor = editor;
    call.Menu = state.menu;
    call.IconSet = state.iconSet;
    builder(call);
}

} // namespace Quillmark5
