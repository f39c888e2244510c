// Where a dialog opens and on which tab: its remembered place for the life
// of the process, saved when it closes and restored when it opens again.
#pragma once

#include <cstdint>

class QWidget;

namespace Quillmark5 {

// The remembered placement of one dialog for the life of the process, in
// screen pixels (the frame's top-left corner).
struct DialogPlacement {
    int32_t Left = 0;
    int32_t Top = 0;
    bool Saved = false;
    int16_t LastTab = 0; // zero-based tab shown when the dialog last closed
};

void SaveFormPosition(QWidget *dialog, DialogPlacement &placement, int16_t tab);
// Moves dialog to its remembered place, or centres it over the main window
// (over the screen when there is none) the first time. A place that lies
// off every screen is moved into the nearest screen's available area.
void PlaceForm(QWidget *dialog, const DialogPlacement &placement);

} // namespace Quillmark5
