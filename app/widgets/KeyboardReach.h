// Keys for controls a user without a mouse must reach and press.
#pragma once

class QPushButton;
class QToolBar;

namespace Quillmark5 {

// Tab reaches every button of toolbar, those it has now and those it gets
// later (they join the Tab order where the toolbar stands). Qt's toolbar
// buttons take no focus, so without this no key could press them.
void ReachToolbarByTab(QToolBar *toolbar);

// Enter or Return on the button while it has the focus presses it (when
// enabled) instead of the window's default button: Cancel reached with Tab
// must not press OK. For buttons that are not auto-default.
void PressOnEnterWhenFocused(QPushButton *button);

} // namespace Quillmark5
