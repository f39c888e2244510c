// Clearing the icons of a picture combo box or toolbar.
#pragma once

class QWidget;

namespace Quillmark5 {

// Removes the icons of every item or action of control (a combo box or a
// toolbar).
void ClearImageCombo(QWidget *control);

} // namespace Quillmark5
