// The alignment choices of a combo box.
#pragma once

class QComboBox;

namespace Quillmark5 {

// Appends Left/Centre/Right (or Top/Middle/Bottom) with their alignment
// flags as item data; nothing is selected.
void FillAlignmentCombo(QComboBox *combo, bool horizontal);

} // namespace Quillmark5
