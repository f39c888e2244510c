// The popups of the tool box, the colour pickers and the editors' field,
// counter and reference buttons: popup 13 places the tool box and sizes its
// icons, 14 copies, pastes or resets a picker's colour through IColorMenu,
// 15 lists the fields of a label group's records, 16 the counter kinds and
// 17 the reference kinds, each inserted into the requesting editor through
// IActiveTextMenu.
#pragma once

#include "app/menus/PopupCall.h"

#include <QString>
#include <cstdint>

namespace kvLabelPrinter5 {
class LabelGroups;
}

namespace Quillmark5 {

// "&" followed by text without its "&" and with each word capitalised, the
// rest in lower case ("Docked at the top" gives "&Docked At The Top").
QString AcceleratedCaption(const QString &text);

// What the tool-box popup reads and changes of its window.
class ToolBoxPopupHost {
public:
    virtual ~ToolBoxPopupHost() = default;
    // ToolBoxPlacement: 1 floating, 2 left, 3 top, 4 right, 5 bottom.
    virtual int32_t ToolBoxPlacement() const = 0;
    virtual void SetToolBoxPlacement(int32_t placement) = 0;
    // 0 small, 1 medium, 2 large.
    virtual int32_t ToolIconSize() const = 0;
    virtual void SetToolIconSize(int32_t size) = 0;
    // Loads the tool box's icons in the current size.
    virtual void ReloadToolIcons() = 0;
    // Arranges the toolbars again.
    virtual void RearrangeToolbars() = 0;
};

// Popup 13: the placement submenu (codes 7 to 11) and the icon-size submenu
// (12 to 14), the current ones checked. A choice sets the placement, or the
// size and then the icons; after any choice the toolbars are arranged again.
void ShowToolBoxPopup(const PopupCall &call, ToolBoxPopupHost &host);

// Popup 14 on ColorMenuTarget: copy (code -1), paste (-2), clear (3). Paste
// is offered when a colour was copied and the picker can take it: a copied
// gradient only into a picker that allows fading. The target is cleared
// when the popup ends, chosen or not; without a target nothing shows.
void ShowColorPopup(const PopupCall &call);

// Whether a field of that data type (the data-access type numbers) can go
// into a graphic (pictures and texts naming them) or into a text or
// barcode.
bool FieldFitsEditor(int32_t dataType, bool graphic);

// Popup 15: the fields of group call.Param1's records for call.Editor, in
// field order; the fields whose type does not fit the editor are disabled
// and a graphic's current field is the default item. The chosen field goes
// to the editor's AddField after the popup is gone. Nothing shows for a
// group that does not exist or has no records, or without an editor.
void ShowDataFieldPopup(const PopupCall &call, const kvLabelPrinter5::LabelGroups &groups);

// Popup 16: the six counter kinds (codes 0 to 5), the chosen one to the
// editor's AddCounter.
void ShowCounterPopup(const PopupCall &call);

// Popup 17: the reference kinds (codes 0 to 17; 0 to 12 for a page box),
// the chosen one to the editor's AddReference.
void ShowReferencePopup(const PopupCall &call);

} // namespace Quillmark5
