// Toolbars in dialogs and editors: Qt's toolbar buttons take no focus, so
// a user without a mouse could never press them. This lets Tab reach them.
#pragma once

class QToolBar;

namespace Quillmark5 {

// Tab reaches every button of toolbar, those it has now and those it gets
// later (they join the Tab order where the toolbar stands).
void ReachToolbarByTab(QToolBar *toolbar);

} // namespace Quillmark5
