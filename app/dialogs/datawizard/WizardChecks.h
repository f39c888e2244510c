// The checks of the data wizard's pages when they are left forward, the
// loads of the source they start (field names, the table list, the
// records), the field lists the later pages show, and the sort and filter
// put on the loaded records.
#pragma once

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
class cDataSource;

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

// Loads the chosen source through source (the state's loader, inside the
// state's RunLoad so that its progress and Cancel reach the window): with
// fieldsOnly its fields into the choices' Fields, else every record into
// the choices' Data (a source without records fails). table is the table
// name or SQL text, quantityField the field that repeats records (empty:
// none). The target is released first and stays empty on failure; error
// then holds the loader's full text (the provider's message included), or
// text 110206 when the loader gave none (a cancelled load).
bool LoadSource(DataWizardState &state, cDataSource &source, const QString &table, const QString &quantityField,
                bool fieldsOnly, QString &error);
// The source's tables into the choices' Tables ("RealName", the provider's
// order); false with the reason (text 110494 when the provider gave none).
bool LoadTableList(DataWizardState &state, QString &error);
// Puts the choices' sort on the loaded records; true without records,
// false when the records refuse it (a field they lack).
bool ApplySort(DataWizardState &state);
// Puts the choices' filter mode and conditions on the loaded records,
// without the print mark (the record list shows unticked records too);
// false without records or when the records refuse it (a condition
// without its field).
bool ApplyFilter(DataWizardState &state);

// What leaving the record list runs to write the link: -1 declined, 1 done,
// 0 failed with the reason in error. CommitLink unless replaced; an empty
// function puts CommitLink back (tests script the outcome).
using WizardCommitFunction = std::function<int32_t(DataWizardWindow &window, QString &error)>;
void SetWizardCommitFunction(WizardCommitFunction commit);

} // namespace Quillmark5
