// The data wizard's source pages: the family, the kind of file, database
// server or contact list, the version of a file kind or of the server, the
// file's location with its Browse dialog and the database name.
//
// Every page is built anew when it is entered and preset from the wizard's
// choices; the option items record the user's choice through the state's
// handlers (DataWizardState::ChooseFamily, ChooseKind, ChooseVersion). The version pages first
// bring the choices' connection type into the kind's list of versions, so
// that a version of another kind never stays selected.
#pragma once

#include "app/datasource/SourceKinds.h"

#include <cstdint>

namespace Quillmark5 {

class DataWizardWindow;

// Registers the build hooks of db_family, dbtype, database, dbversion,
// file_location, file_type, file_version and mailtype.
void RegisterSourcePages();
// 1, 2 or 3 for the first ticked of the family items 0, 1, 2 when the
// current page is db_family; 0 on another page or with none ticked.
int32_t SelectedFamily(const DataWizardWindow &window);
// The source kind of the item ticked on the current kind page (file_type,
// dbtype, mailtype); None when none is.
SourceKind SelectedKind(const DataWizardWindow &window);

// The file_location page's Browse: the open-file dialog (through the
// program's dialog seam) with the filter of the chosen kind and version,
// the remembered filter index and the data folder. A chosen file goes into
// the path box (the stored form, "[INSTALLDIR]" for the installation's
// data folder, as the box's "storedPath" property; the real path as its
// tool tip; the path shortened to the box's width as its text) and into
// the choices' File and FileText. Cancel changes nothing.
void BrowseDataFile(DataWizardWindow &window);
// The text id of the open-file filter for a file kind and a connection
// type; 0 for none (the dialog then shows every file).
int32_t DataFileFilterTextId(SourceKind kind, int32_t connectionType);

// The connection type a file kind's version page starts from: the given
// one when it is one of the kind's versions, else the kind's default
// version (Excel 1, Access 5, dBase 9, Lotus 12); unchanged for a kind
// without versions.
int16_t FileVersionOfKind(SourceKind kind, int16_t connectionType);

} // namespace Quillmark5
