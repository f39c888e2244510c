#include "app/dialogs/datawizard/WizardChecks.h"

// Not built yet: every page passes.
namespace Quillmark5 {

void RegisterWizardChecks() {}
std::shared_ptr<platform::RecordSet> BuildFieldNameList(const DataWizardState &) { return nullptr; }
std::shared_ptr<platform::RecordSet> BuildFieldList(const DataWizardState &) { return nullptr; }

} // namespace Quillmark5
