// The data wizard's source pages: the family, the kind of file, database
// server or contact list, the version of a file kind or of the server, the
// file's location with its Browse dialog and the database name.
#pragma once

#include <cstdint>

namespace Quillmark5 {

class DataWizardWindow;

// Registers the build hooks of db_family, dbtype, database, dbversion,
// file_location, file_type, file_version and mailtype.
void RegisterSourcePages();
// 1, 2 or 3 for the first ticked of the family items 0, 1, 2 when the
// current page is db_family; 0 on another page or with none ticked.
int32_t SelectedFamily(const DataWizardWindow &window);
// The source kind 1 to 12 of the item ticked on the current kind page
// (file_type, dbtype, mailtype); 0 when none is.
int32_t SelectedKind(const DataWizardWindow &window);

} // namespace Quillmark5
