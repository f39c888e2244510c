// The data wizard's filtering page: the mode list, two conditions of field,
// operator and value, and the AND/OR join.
#pragma once

namespace Quillmark5 {

class DataWizardWindow;

// Registers the build hook of filtering.
void RegisterFilterPage();

// Builds the page from the choices: the mode list, the column headers, the
// two condition rows and the join, enabled as the mode asks.
void BuildFilteringPage(DataWizardWindow &window);

} // namespace Quillmark5
