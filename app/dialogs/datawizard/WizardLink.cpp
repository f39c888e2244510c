#include "app/dialogs/datawizard/WizardLink.h"

// Not built yet: nothing is committed or restored.
namespace Quillmark5 {

void RegisterWizardLink() {}
int32_t CommitLink(DataWizardWindow &, QString &error)
{
    error = QStringLiteral("Linking is not available yet.");
    return 0;
}
void RestoreFromGroup(DataWizardState &) {}

} // namespace Quillmark5
