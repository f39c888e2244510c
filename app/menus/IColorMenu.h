// What the colour popup needs of the window whose colour picker asked for
// it. The window stores itself with SetColorMenuTarget before it requests
// the popup; the popup copies, pastes or resets the colour of the picker
// that asked through this interface, and clears the target when it ends.
#pragma once

class QObject;

namespace Quillmark5 {

class IColorMenu {
public:
    virtual ~IColorMenu() = default;
    // Puts the settings of the picker into CopiedColorSettings.
    virtual void Copy() {}
    // Applies CopiedColorSettings to the picker.
    virtual void Paste() {}
    // Resets the picker to the window's default colour.
    virtual void Default() {}
    // True when the picker takes gradients as well as plain colours.
    virtual bool AllowFading() const { return false; }
};

// The window the colour popup acts on: window must implement IColorMenu
// (anything else, or null, clears the target). The target is held weakly:
// a window that closes before the popup shows leaves no target.
void SetColorMenuTarget(QObject *window);
// The target's interface; null when none is set or it has closed.
IColorMenu *ColorMenuTarget();
void ClearColorMenuTarget();

} // namespace Quillmark5
