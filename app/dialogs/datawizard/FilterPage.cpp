#include "app/dialogs/datawizard/FilterPage.h"

// Not built yet: the page shows its title only.
namespace Quillmark5 {

void RegisterFilterPage() {}

} // namespace Quillmark5
