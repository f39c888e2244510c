// The record-ticks popup (popup 9) of the label-group dialog and the data
// wizard: three choices, tick (1), untick (2) or invert (3) the print ticks
// of every listed record, acted on by the window that asked for the popup. That window makes
// itself the ToggleInvisibleTarget right before the popup runs; the popup
// calls its ToggleInvisible with the choice after the menu has closed and
// clears the target in every case, a dismissal included.
#pragma once

#include "app/menus/PopupCall.h"
#include "app/menus/PopupDispatcher.h"

#include <cstdint>

namespace Quillmark5 {

class MenuControl;

class IToggleInvisible {
public:
    virtual ~IToggleInvisible() = default;
    // choice 1 tick, 2 untick, 3 invert every listed record.
    virtual void ToggleInvisible(int32_t choice) = 0;
};

// The window that asked for popup 9; null when none waits. A target that is
// a QObject is dropped as soon as it is destroyed, so a window closed before
// the popup shows is never called.
IToggleInvisible *ToggleInvisibleTarget();
void SetToggleInvisibleTarget(IToggleInvisible *target);

// Popup 9 on menu: the three items (no icons, no default), shown with the
// icon set as the requester left it. The choice goes to the target after
// the popup's branch has been removed; the target is cleared at the end.
void ShowHiddenItemsPopup(MenuControl &menu);
// The builder of popup 9 for RegisterPopupBuilder.
void ShowHiddenItemsPopup(const PopupCall &call);

} // namespace Quillmark5
