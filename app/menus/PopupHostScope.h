#pragma once

#include "app/menus/PopupDispatcher.h"

#include <cstdint>

namespace Quillmark5 {

// Makes menu the popup host for its own life; on destruction the host is
// cleared unless another one took its place meanwhile.
class PopupHostScope {
public:
    PopupHostScope(MenuControl *menu, int32_t *iconSet) : menu_(menu) { SetPopupHost(menu, iconSet); }
    ~PopupHostScope()
    {
        if (PopupHostMenu() == menu_)
            SetPopupHost(nullptr, nullptr);
    }
    PopupHostScope(const PopupHostScope &) = delete;
    PopupHostScope &operator=(const PopupHostScope &) = delete;

private:
    MenuControl *menu_;
};

} // namespace Quillmark5
