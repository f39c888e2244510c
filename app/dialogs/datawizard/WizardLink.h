// Writing the wizard's choices into the label group's link, and reading a
// group's existing link back into the wizard when it opens.
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

class DataWizardState;
class DataWizardWindow;

// Installs RestoreFromGroup as the wizard's restore hook.
void RegisterWizardLink();
// Asks whether to link (the user may decline: -1, nothing changed), then
// writes the link into the state's group: 1 done; 0 failed with the reason
// in error, the group keeping its previous link.
int32_t CommitLink(DataWizardWindow &window, QString &error);
// Fills the choices from the group's link when it has records; a member
// that cannot be read leaves its choice at the start value.
void RestoreFromGroup(DataWizardState &state);

} // namespace Quillmark5
