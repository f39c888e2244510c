#include "app/dialogs/datawizard/RecordPages.h"

// Not built yet: the pages show their title only.
namespace Quillmark5 {

void RegisterRecordPages() {}

} // namespace Quillmark5
