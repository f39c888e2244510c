// Loading the wizard's source: its fields, its records, its table list; the
// field lists of the later pages; the sort and filter on the records.
#include "app/dialogs/datawizard/WizardChecks.h"

#include "app/datasource/DataSource.h"
#include "app/dialogs/datawizard/DataWizardState.h"
#include "app/datasource/SourceKinds.h"
#include "app/mainwindow/DataFilters.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/RecordFilter.h"
#include "platform/RecordSet.h"

#include <algorithm>

namespace Quillmark5 {

namespace wizard_load {

// The lists built here hold wide text of at most this many characters.
constexpr int32_t kListTextSize = 255;

QString SeparatorTextOf(const DataWizardChoices &c)
{
    switch (c.Separator) {
    case 0: return QStringLiteral("\t");
    case 1: return QStringLiteral(";");
    case 2: return QStringLiteral(",");
    case 3: return QStringLiteral(" ");
    case 4: return c.SeparatorText;
    default: return QString();
    }
}

// The loader of the chosen kind. Every loader reports through Error as
// well: its text carries what the provider or the reader said, which the
// short text of errMsg lacks.
std::shared_ptr<platform::RecordSet> RunLoader(const DataWizardChoices &c, cDataSource &source, const QString &table,
                                               const QString &quantityField, bool fieldsOnly, QString &errMsg)
{
    bool success = false;
    const bool useHeader = c.Header != 0;
    switch (InfoOf(c.Kind).loader) {
    case SourceLoader::Text:
        return source.RsText(c.File, useHeader, SeparatorTextOf(c), success, false, quantityField, fieldsOnly, errMsg);
    case SourceLoader::Clipboard:
        return source.RsClipboard(useHeader, SeparatorTextOf(c), success, false, quantityField, fieldsOnly, errMsg);
    case SourceLoader::Express: return source.RsExpress(success, false, errMsg);
    case SourceLoader::Outlook: return source.RsOutlook(success, false, errMsg);
    case SourceLoader::Mailvane:
        return source.RsMailvane(c.Password, success, false, quantityField, fieldsOnly, errMsg);
    case SourceLoader::File:
        break;
    }
    return source.RsFile(c.File, table, c.TableOrQuery == 2, c.ConnectionType, useHeader, c.Password, success,
                         c.Server, c.Database, c.UserID, c.Port, c.Trusted, false, quantityField, fieldsOnly, errMsg);
}

std::shared_ptr<platform::RecordSet> TextListRecordSet(const QStringList &fieldNames)
{
    auto rs = platform::RecordSet::Create();
    for (const QString &name : fieldNames)
        rs->Fields().Append(name, platform::adVarWChar, kListTextSize);
    return rs;
}

bool IsListedField(const QString &name)
{
    return !name.trimmed().isEmpty() && name != platform::PrintMarkFieldName();
}

} // namespace wizard_load

bool LoadSource(DataWizardState &state, cDataSource &source, const QString &table, const QString &quantityField,
                bool fieldsOnly, QString &error)
{
    using namespace wizard_load;
    DataWizardChoices &c = state.Choices();
    std::shared_ptr<platform::RecordSet> &target = fieldsOnly ? c.Fields : c.Data;
    if (target && target->State() == platform::adStateOpen)
        target->Close();
    target.reset();

    QString loaderError;
    QString reported;
    const platform::Connection errors = source.Error.Connect([&reported](const QString &text) { reported = text; });
    std::shared_ptr<platform::RecordSet> rs;
    QString raised;
    try {
        rs = RunLoader(c, source, table, quantityField, fieldsOnly, loaderError);
    } catch (const platform::ComError &e) {
        rs.reset();
        raised = e.Description();
    }
    error = reported.isEmpty() ? loaderError : reported;
    if (rs && !fieldsOnly && rs->RecordCount() == 0)
        rs.reset();
    if (!rs && error.isEmpty())
        error = GetText(110206);
    if (!raised.isEmpty())
        error = error.isEmpty() ? raised : error + QStringLiteral("\n") + raised;
    target = rs;
    return bool(rs);
}

bool LoadTableList(DataWizardState &state, QString &error)
{
    using namespace wizard_load;
    DataWizardChoices &c = state.Choices();
    c.Tables.reset();
    error.clear();
    try {
        bool success = false;
        QString schemaError;
        const auto schema = state.Source().GetSchema(c.File, c.ConnectionType, c.Password, success, c.Server,
                                                     c.Database, c.UserID, c.Port, c.Trusted, true,
                                                     state.MessageOwner(), schemaError);
        if (schema) {
            auto tables = TextListRecordSet({QStringLiteral("RealName")});
            tables->Open();
            const int32_t name = schema->Fields().IndexOf(QStringLiteral("TABLE_NAME"));
            if (schema->RecordCount() > 0 && name >= 0) {
                // The chosen table keeps its place in the list by its name:
                // tables made or dropped since it was chosen move it.
                int16_t chosenAt = -1;
                for (schema->MoveFirst(); !schema->IsEOF(); schema->MoveNext()) {
                    const QString table = schema->Fields().Item(name).Value().toString().left(kListTextSize);
                    if (chosenAt < 0 && !c.Table.isEmpty() && table == c.Table)
                        chosenAt = int16_t(std::min<int32_t>(tables->RecordCount(), INT16_MAX));
                    tables->AddNew({table});
                }
                tables->MoveFirst();
                if (!c.Table.isEmpty())
                    c.TableIndex = chosenAt;
            }
            c.Tables = tables;
        } else {
            error = schemaError.isEmpty() ? GetText(110494) : schemaError;
        }
    } catch (const platform::ComError &e) {
        c.Tables.reset();
        error = e.Description();
    }
    return bool(c.Tables);
}

std::shared_ptr<platform::RecordSet> BuildFieldNameList(const DataWizardState &state)
{
    using namespace wizard_load;
    const auto &data = state.Choices().Data;
    if (!data || data->Fields().Count() == 0)
        return nullptr;
    auto list = TextListRecordSet({QStringLiteral("RealName")});
    list->Open();
    try {
        for (int32_t i = 0; i < data->Fields().Count(); ++i) {
            const QString name = data->Fields().Item(i).Name();
            if (IsListedField(name))
                list->AddNew({name.trimmed().left(kListTextSize)});
        }
    } catch (const platform::ComError &) {
        // The list ends where the fields could no longer be read.
    }
    if (list->RecordCount() > 0)
        list->MoveFirst();
    return list;
}

std::shared_ptr<platform::RecordSet> BuildFieldList(const DataWizardState &state)
{
    using namespace wizard_load;
    const auto &fields = state.Choices().Fields;
    if (!fields || fields->Fields().Count() == 0)
        return nullptr;
    auto list = TextListRecordSet({QStringLiteral("FieldName")});
    list->Fields().Append(QStringLiteral("Selected"), platform::adBoolean, 1);
    list->Open();
    const QString &quantityField = state.Choices().QuantityField;
    try {
        for (int32_t i = 0; i < fields->Fields().Count(); ++i) {
            const QString name = fields->Fields().Item(i).Name();
            if (name != platform::PrintMarkFieldName())
                list->AddNew({name.left(kListTextSize), name == quantityField});
        }
    } catch (const platform::ComError &) {
        // The list ends where the fields could no longer be read.
    }
    if (list->RecordCount() > 0)
        list->MoveFirst();
    return list;
}

bool ApplySort(DataWizardState &state)
{
    const DataWizardChoices &c = state.Choices();
    if (!c.Data)
        return true;
    try {
        c.Data->SetSort(RecordSortOf(StoredRecordSort{c.Sorted == 1, c.SortField, c.SortDescending}));
        return true;
    } catch (const platform::ComError &) {
        return false;
    }
}

bool ApplyFilter(DataWizardState &state)
{
    const DataWizardChoices &c = state.Choices();
    if (!c.Data)
        return false;
    // The conditions as the page left them: unlike the count's filter, a
    // condition whose field is missing is kept, and the records refuse it.
    StoredRecordFilter filter;
    filter.mode = c.FilterMode == 1 || c.FilterMode == 2 ? c.FilterMode : 0;
    filter.joinAnd = c.FilterJoin == 1;
    filter.field = {c.FilterField1, c.FilterField2};
    filter.op = {std::clamp<int32_t>(c.FilterOp1, 0, 4), std::clamp<int32_t>(c.FilterOp2, 0, 4)};
    filter.value = {c.FilterValue1, c.FilterValue2};
    try {
        if (filter.mode != 0) {
            for (int i = 0; i < filter.mode; ++i)
                if (filter.field[size_t(i)].isEmpty())
                    return false;
        }
        c.Data->SetFilter(QVariant::fromValue(RecordFilterOf(filter, *c.Data, false)));
        return true;
    } catch (const platform::ComError &) {
        return false;
    }
}

} // namespace Quillmark5
