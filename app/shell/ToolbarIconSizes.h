// The pixel size of a toolbar's icon size index.
#pragma once

#include "app/shell/IconSizes.h"

#include <cstdint>

class QToolBar;

namespace Quillmark5 {

// The pixel size of an index on toolbar; 0 for an index outside 0 to 5.
// Index 5 counts the toolbar's separators, its plain buttons and its menu
// buttons (an action with a menu, or with a non-empty "Tag" property) and
// gives the largest size whose buttons fit the toolbar's width.
int32_t ToolbarIconPixels(QToolBar *toolbar, int32_t index);

} // namespace Quillmark5
