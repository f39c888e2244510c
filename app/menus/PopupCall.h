#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace Quillmark5 {

class MenuControl;

// What a builder gets: the popup's number and arguments, the requesting
// editor of popups 15 to 17 (null when it has closed meanwhile), the menu
// control the popup is built on and the icon-set slot of the window.
struct PopupCall {
    int32_t Number = 0;
    int32_t Param1 = 0;
    int32_t Param2 = 0;
    QPointer<QWidget> Editor;
    MenuControl *Menu = nullptr;
    int32_t *IconSet = nullptr;
};
using PopupBuilder = std::function<void(const PopupCall &call)>;

} // namespace Quillmark5
