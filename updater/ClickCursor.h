// The pointer of the update program's clickable pictures (the restore
// window's logo, the update window's help picture): the suite's pointing
// finger, the same picture as the main program's.
#pragma once

#include <QCursor>

namespace OrvoUpdate {

// The pointer, or the system's pointing hand when the picture cannot be
// drawn.
QCursor ClickCursor();

} // namespace OrvoUpdate
