// The data wizard's pages after the source is chosen: the quantity field,
// the sort, the record list with its ticks and the summary of the link.
#pragma once

#include "app/datasource/SourceKinds.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class RecordSet;
}

namespace Quillmark5 {

class DataWizardState;
class DataWizardWindow;

// Registers the build hooks of quantity, sorting, recordlist and summary.
void RegisterRecordPages();

// The builders, as the hooks run them.
void BuildQuantityPage(DataWizardWindow &window);
void BuildSortingPage(DataWizardWindow &window);
void BuildRecordListPage(DataWizardWindow &window);
void BuildSummaryPage(DataWizardWindow &window);

// The summary's sentence: "One record was found" for 1, else the count
// text with every "|1" replaced by the number in plain digits, then the
// kind's text (none for the clipboard) and a full stop.
QString SummarySentence(int32_t recordCount, SourceKind kind);

// Where the pages take their field lists from: the field names of the
// loaded records ("RealName" rows) for the sorting and filtering pages, and
// the fields of the fields-only load ("FieldName", "Selected") for the
// quantity page. BuildFieldNameList and BuildFieldList unless replaced;
// an empty function puts the default back.
using WizardFieldListSource = std::function<std::shared_ptr<platform::RecordSet>(const DataWizardState &)>;
void SetWizardFieldListSources(WizardFieldListSource names, WizardFieldListSource fields);
std::shared_ptr<platform::RecordSet> WizardFieldNames(const DataWizardState &state);
std::shared_ptr<platform::RecordSet> WizardFieldList(const DataWizardState &state);

} // namespace Quillmark5
