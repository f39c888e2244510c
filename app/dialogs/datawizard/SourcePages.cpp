#include "app/dialogs/datawizard/SourcePages.h"

// Not built yet: the pages show their title only.
namespace Quillmark5 {

void RegisterSourcePages() {}
int32_t SelectedFamily(const DataWizardWindow &) { return 0; }
int32_t SelectedKind(const DataWizardWindow &) { return 0; }

} // namespace Quillmark5
