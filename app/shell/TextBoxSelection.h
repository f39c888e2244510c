// Selecting the whole text of a text box, as a box does when it takes the
// focus from the keyboard.
#pragma once

class QLineEdit;

namespace Quillmark5 {

void SelectAllText(QLineEdit *box);

} // namespace Quillmark5
