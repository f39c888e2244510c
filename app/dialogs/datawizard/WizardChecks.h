// The checks of the data wizard's pages when they are left forward, the
// loads of the source they start (field names, the table list, the
// records), the field lists the later pages show, and the sort and filter
// put on the loaded records.
#pragma once

#include <memory>

namespace platform {
class RecordSet;
}

namespace Quillmark5 {

class DataWizardState;

// Registers the check (and load) of every page but summary.
void RegisterWizardChecks();
// The fields of the loaded records (choices' Data) as "RealName" rows, in
// order, without blank names and without the selection flag field; null
// without records. For the sorting and filtering pages.
std::shared_ptr<platform::RecordSet> BuildFieldNameList(const DataWizardState &state);
// The fields of the fields-only load (choices' Fields) as "FieldName" and
// "Selected" rows, Selected where the name is the choices' quantity field;
// null without fields. For the quantity page.
std::shared_ptr<platform::RecordSet> BuildFieldList(const DataWizardState &state);

} // namespace Quillmark5
