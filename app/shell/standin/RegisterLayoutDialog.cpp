// Stand-in until this window exists: nothing to register.
#include "app/shell/ProgramWindows.h"

namespace Quillmark5 {

void RegisterLayoutDialog() {}

} // namespace Quillmark5
