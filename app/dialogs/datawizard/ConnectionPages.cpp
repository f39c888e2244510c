#include "app/dialogs/datawizard/ConnectionPages.h"

// Not built yet: the pages show their title only.
namespace Quillmark5 {

void RegisterConnectionPages() {}

} // namespace Quillmark5
