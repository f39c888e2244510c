#include "app/menus/PopupDispatcher.h"

#include "app/menus/MenuControl.h"
#include "platform/ComError.h"

#include <QtGlobal>
#include <array>
#include <exception>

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

PopupMenu::PopupMenu(MenuControl &menu, int32_t *iconSet) : menu_(menu), iconSet_(iconSet)
{
    const int32_t root = menu_.AddItem(QString(), QString(), QString(), 0, 0, false, true, false);
    rootId_ = menu_.IDForIndex(root);
}

PopupMenu::~PopupMenu()
{
    if (const int32_t root = Root())
        menu_.RemoveItem(root);
}

int32_t PopupMenu::Root() const { return menu_.IndexForID(rootId_); }

int32_t PopupMenu::Add(const QString &caption, int32_t code, int32_t parent, bool checked, bool enabled)
{
    const int32_t under = parent > 0 ? parent : Root();
    if (!under)
        return 0;
    return menu_.AddItem(caption, QString(), QString(), code, under, checked, enabled, true);
}

void PopupMenu::SetDefault(int32_t item) { menu_.SetMenuDefault(item, true); }

int32_t PopupMenu::Show(int32_t iconSet)
{
    const bool setIcons = iconSet != kKeepIconSet && iconSet_;
    if (setIcons)
        *iconSet_ = iconSet;
    int32_t chosen = 0;
    try {
        chosen = menu_.ShowPopupMenu(Root());
    } catch (...) {
        if (setIcons)
            *iconSet_ = 0;
        throw;
    }
    if (setIcons)
        *iconSet_ = 0;
    return chosen;
}

PopupRequest::PopupRequest()
{
    timer_.setSingleShot(true);
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        try {
            Fire();
        } catch (const platform::ComError &e) {
            qWarning("a popup failed: %s", e.what());
        } catch (const std::exception &e) {
            qWarning("popup failed: %s", e.what());
        }
    });
}

void PopupRequest::Request(int32_t number, int32_t param1, int32_t param2, QWidget *editor)
{
    number_ = number;
    param1_ = param1;
    param2_ = param2;
    editor_ = editor;
    timer_.start();
}

void PopupRequest::Fire()
{
    timer_.stop();
    struct Reset {
        PopupRequest *request;
        ~Reset()
        {
            request->number_ = 0;
            request->param1_ = 0;
            request->param2_ = 0;
            request->editor_ = nullptr;
        }
    } reset{this};
    ShowPopup(number_, param1_, param2_, editor_);
}

} // namespace Quillmark5
