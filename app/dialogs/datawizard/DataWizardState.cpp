#include "app/dialogs/datawizard/DataWizardState.h"

#include "app/datasource/DataSource.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextTable.h"
#include "engine/model/DataHolder.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"
#include "platform/VbFormat.h"

#include <QLocale>
#include <algorithm>

namespace Quillmark5 {

namespace {

// Sets a flag for the life of the object, also when a page builder throws.
class WizardFlagScope {
public:
    explicit WizardFlagScope(bool &flag) : flag_(flag) { flag_ = true; }
    ~WizardFlagScope() { flag_ = false; }
    WizardFlagScope(const WizardFlagScope &) = delete;
    WizardFlagScope &operator=(const WizardFlagScope &) = delete;

private:
    bool &flag_;
};

} // namespace

DataWizardState::DataWizardState() = default;
DataWizardState::~DataWizardState() = default;

// --- the step table -------------------------------------------------------------------

bool DataWizardState::LoadStepTable(const QByteArray &bytes, QString &error)
{
    const bool read = table_.Read(bytes, error);
    row_ = read ? 0 : -1;
    step_ = 1;
    return read;
}

QString DataWizardState::CurrentRowType() const
{
    return row_ >= 0 && row_ < table_.RowCount() ? table_.Row(row_).dbType : QString();
}

QString DataWizardState::CurrentStepName() const
{
    if (row_ < 0 || row_ >= table_.RowCount())
        return QString();
    return table_.Row(row_).steps.value(step_ - 1);
}

bool DataWizardState::CurrentStepKnown() const
{
    return WizardPageOfStep(CurrentStepName()) >= 0;
}

int32_t DataWizardState::CurrentStepIndex() const
{
    return std::max(WizardPageOfStep(CurrentStepName()), 0);
}

void DataWizardState::ReportUnknownStep() const
{
    ShowMessage(GetText(110493), MbOk | MbIconStop, owner_);
}

// --- pages and navigation -------------------------------------------------------------

void DataWizardState::ShowCurrentPage()
{
    {
        WizardFlagScope building(building_);
        const int32_t page = CurrentStepIndex();
        if (StepTableLoaded() && !CurrentStepKnown())
            ReportUnknownStep();
        helpTopic_ = WizardPageHelpTopic(page);
        if (ShowPage)
            ShowPage(page);
        if (!StepTableLoaded()) {
            backEnabled_ = nextEnabled_ = okEnabled_ = false;
        } else if (page == kPageSummary) {
            backEnabled_ = nextEnabled_ = escEnabled_ = false;
            okEnabled_ = true;
        } else {
            backEnabled_ = page != kPageDbFamily && step_ > 1;
            // A row that ends before its summary (a damaged table) never
            // lets Next run past its last step.
            nextEnabled_ = step_ < table_.Row(row_).steps.size();
            okEnabled_ = false;
        }
    }
    PageShown.Raise();
}

bool DataWizardState::Next()
{
    if (busy_ || !nextEnabled_ || !StepTableLoaded())
        return false;
    const int32_t page = CurrentStepIndex();
    if (ValidatePage && !ValidatePage(page))
        return false;
    // The family fixes the second page; once the first page is left, the
    // kind (with table or query) fixes the row.
    const QString dbType = page > kPageDbFamily ? WizardKindRow(choices_.Kind, choices_.TableOrQuery) : QString();
    const int32_t row = table_.FindRow(WizardFamilyStep(choices_.Family), dbType);
    if (row < 0 || step_ + 1 > table_.Row(row).steps.size()) {
        ReportUnknownStep();
        return false;
    }
    row_ = row;
    ++step_;
    ShowCurrentPage();
    return true;
}

bool DataWizardState::Back()
{
    if (busy_ || !backEnabled_ || step_ <= 1)
        return false;
    --step_;
    ShowCurrentPage();
    return true;
}

bool DataWizardState::Ok()
{
    if (busy_ || !okEnabled_)
        return false;
    if (ValidatePage && !ValidatePage(CurrentStepIndex()))
        return false;
    success_ = true;
    return true;
}

bool DataWizardState::EnterActsAsNext() const
{
    if (!StepTableLoaded())
        return false;
    const int32_t page = CurrentStepIndex();
    return page != kPageQuery && page != kPageSummary;
}

void DataWizardState::ResetSourceChoices()
{
    choices_.FilterIndex = 0;
    choices_.File.clear();
    choices_.FileText.clear();
    choices_.FilterField1.clear();
    choices_.SortField.clear();
    choices_.Table.clear();
    choices_.Tables.reset();
    choices_.TableIndex = -1;
}

// --- the page controls' handlers ------------------------------------------------------

void DataWizardState::ChooseFamily(int32_t family)
{
    if (building_)
        return;
    choices_.Family = family;
    ResetSourceChoices();
}

void DataWizardState::ChooseKind(SourceKind kind)
{
    if (building_)
        return;
    const SourceKindInfo &info = InfoOf(kind);
    choices_.Kind = info.kind;
    if (info.kind != SourceKind::None && !info.Uses(kFieldVersion) && info.family != kFamilyServers)
        choices_.ConnectionType = ListCodeOf(info.kind);
    ResetSourceChoices();
}

void DataWizardState::ChooseVersion(int16_t connectionType)
{
    if (!building_)
        choices_.ConnectionType = connectionType;
}

void DataWizardState::ChooseHeader(bool firstRowHoldsNames)
{
    if (!building_)
        choices_.Header = firstRowHoldsNames ? 1 : 0;
}

void DataWizardState::ChooseTableOrQuery(bool query)
{
    if (building_)
        return;
    choices_.TableOrQuery = query ? 2 : 1;
    choices_.Table.clear();
}

void DataWizardState::ChooseSortDescending(bool descending)
{
    Record(&DataWizardChoices::SortDescending, descending);
}

void DataWizardState::ChooseSeparator(int16_t separator)
{
    if (building_ || separator < 0 || separator > 4)
        return;
    if (separator < 4)
        choices_.SeparatorText.clear();
    choices_.Separator = separator;
}

void DataWizardState::ChooseTable(const QString &name, int32_t position)
{
    if (building_)
        return;
    choices_.Table = name;
    choices_.TableIndex = int16_t(position);
}

void DataWizardState::ChooseSortField(const QString &field)
{
    Record(&DataWizardChoices::SortField, field);
}

void DataWizardState::ChooseFilterField(int32_t condition, const QString &field)
{
    if (!building_)
        (condition == 2 ? choices_.FilterField2 : choices_.FilterField1) = field;
}

void DataWizardState::ChooseFilterOperator(int32_t condition, int32_t op)
{
    if (!building_)
        (condition == 2 ? choices_.FilterOp2 : choices_.FilterOp1) = int16_t(op);
}

void DataWizardState::SetFilterValue(int32_t condition, const QString &value)
{
    if (!building_)
        (condition == 2 ? choices_.FilterValue2 : choices_.FilterValue1) = value;
}

void DataWizardState::ChooseQuantityField(const QString &field)
{
    Record(&DataWizardChoices::QuantityField, field);
}

void DataWizardState::SetDatabase(const QString &text)
{
    Record(&DataWizardChoices::Database, text);
}

void DataWizardState::SetSeparatorText(const QString &text)
{
    Record(&DataWizardChoices::SeparatorText, text);
}

void DataWizardState::SetPassword(const QString &text)
{
    Record(&DataWizardChoices::Password, text);
}

void DataWizardState::SetPort(const QString &text)
{
    Record(&DataWizardChoices::Port, text);
}

void DataWizardState::SetServer(const QString &text)
{
    Record(&DataWizardChoices::Server, text);
}

void DataWizardState::SetUser(const QString &text)
{
    Record(&DataWizardChoices::UserID, text);
}

void DataWizardState::SetSorted(bool sorted)
{
    if (!building_)
        choices_.Sorted = sorted ? 1 : 0;
}

void DataWizardState::SetTrusted(bool trusted)
{
    Record(&DataWizardChoices::Trusted, trusted);
}

DataWizardState::FilterControls DataWizardState::FilterModeChosen(int32_t position)
{
    FilterControls controls;
    if (!StepTableLoaded() || CurrentStepIndex() != kPageFiltering)
        return controls;
    controls.applies = true;
    controls.first = position == 1 || position == 2;
    controls.second = position == 2;
    if (!controls.first)
        choices_.FilterMode = position;
    return controls;
}

void DataWizardState::JoinChosen(bool andChosen)
{
    choices_.FilterJoin = andChosen ? 1 : 2;
}

// --- loading --------------------------------------------------------------------------

cDataSource &DataWizardState::Source()
{
    if (!source_)
        source_ = std::make_unique<cDataSource>();
    return *source_;
}

DataWizardProgress DataWizardState::ProgressOf(int32_t recNum, int32_t totRecords)
{
    DataWizardProgress progress;
    if (totRecords <= 0) {
        progress.busyIndicator = true;
        return progress;
    }
    const double f = std::clamp(double(recNum) / double(totRecords), 0.0, 1.0);
    progress.value = std::clamp(int32_t(f * 100.0 + 0.5), 0, 100);
    progress.toolTip =
        platform::Format(f, totRecords < 10000 ? QStringLiteral("0%") : QStringLiteral("0.0%"));
    return progress;
}

bool DataWizardState::RunLoad(bool fullLoad, const std::function<bool(cDataSource &)> &load)
{
    if (busy_ || !load)
        return false;
    cancel_ = false;
    struct LoadEnd {
        DataWizardState &state;
        ~LoadEnd()
        {
            state.busy_ = false;
            if (!state.loadViewEnded_)
                state.LoadEnded.Raise();
        }
    };
    busy_ = true;
    loadViewEnded_ = false;
    LoadEnd end{*this};
    LoadStarted.Raise(fullLoad);
    const platform::Connection progress =
        Source().AddRecord.Connect([this](int32_t recNum, int32_t totRecords, bool &cancel) {
            ProgressChanged.Raise(ProgressOf(recNum, totRecords));
            cancel = cancel_;
        });
    // Before the first record of a full load there is nothing to count:
    // the bar shows that the load goes on.
    bool waitShown = !fullLoad;
    const platform::Connection waiting = Source().Waiting.Connect([this, &waitShown](bool &cancel) {
        if (!waitShown) {
            waitShown = true;
            ProgressChanged.Raise(ProgressOf(0, 0));
        }
        cancel = cancel_;
    });
    return load(Source());
}

void DataWizardState::EndLoadView()
{
    if (!busy_ || loadViewEnded_)
        return;
    loadViewEnded_ = true;
    LoadEnded.Raise();
}

// --- the records to print -------------------------------------------------------------

StoredRecordFilter DataWizardState::CurrentFilter() const
{
    const DataWizardChoices &c = choices_;
    StoredRecordFilter filter;
    filter.joinAnd = c.FilterJoin == 1;
    if (c.FilterMode == 1 && !c.FilterField1.isEmpty())
        filter.mode = 1;
    else if (c.FilterMode == 2 && !c.FilterField1.isEmpty() && !c.FilterField2.isEmpty())
        filter.mode = 2;
    if (filter.mode >= 1) {
        filter.field[0] = c.FilterField1;
        filter.op[0] = std::clamp<int32_t>(c.FilterOp1, 0, 4);
        filter.value[0] = c.FilterValue1;
    }
    if (filter.mode == 2) {
        filter.field[1] = c.FilterField2;
        filter.op[1] = std::clamp<int32_t>(c.FilterOp2, 0, 4);
        filter.value[1] = c.FilterValue2;
    }
    return filter;
}

void DataWizardState::UpdateRecordCount()
{
    recordCount_ = -1;
    if (const auto &data = choices_.Data) {
        try {
            recordCount_ = data->CountMatching(QVariant::fromValue(RecordFilterOf(CurrentFilter(), *data, true)));
        } catch (const platform::ComError &) {
            recordCount_ = -1;
        }
    }
    RecordCountChanged.Raise();
}

QString DataWizardState::RecordCountText() const
{
    if (recordCount_ < 0)
        return QString();
    if (recordCount_ == 1)
        return GetText(110495);
    QString text = GetText(110496);
    const qsizetype at = text.indexOf(QStringLiteral("|1"));
    const QString count = platform::Format(recordCount_, QStringLiteral("#,##0"));
    return at >= 0 ? text.replace(at, 2, count) : text;
}

void DataWizardState::BindRecordList()
{
    recordList_.SetWorkingRecordset(choices_.Data);
    // The list shows what the filtering and sorting pages chose: the
    // records tab reads them as a group's stored filter and sort.
    kvLabelPrinter5::DataHolder holder;
    const StoredRecordFilter filter = CurrentFilter();
    holder.SetIsFiltered(filter.mode != 0);
    holder.SetFilter(StoredFilterText(filter));
    if (choices_.Sorted == 1 && !choices_.SortField.isEmpty()) {
        holder.SetIsSorted(true);
        holder.SetSort(StoredSortText(StoredRecordSort{true, choices_.SortField, choices_.SortDescending}));
    }
    recordList_.SetDialogLoaded(true);
    recordList_.FillRecordsTab(holder);
}

void DataWizardState::ToggleInvisible(int32_t choice)
{
    if (!choices_.Data || choices_.Data->RecordCount() == 0)
        return;
    recordList_.ToggleInvisible(choice);
    UpdateRecordCount();
}

bool DataWizardState::ToggleMark(int32_t row)
{
    if (!recordList_.ToggleMark(row))
        return false;
    UpdateRecordCount();
    return true;
}

} // namespace Quillmark5
