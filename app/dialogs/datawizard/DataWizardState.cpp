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

// The ConnectionType codes of the version items 15 to 30, in item order.
constexpr int16_t kWizardVersionCodes[] = {14, 13, 19, 1, 2, 3, 4, 20, 5, 9, 8, 7, 23, 12, 11, 10};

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

void DataWizardState::OptionItemChecked(int32_t index)
{
    if (building_)
        return;
    DataWizardChoices &c = choices_;
    if (index >= 0 && index <= 2) {
        c.Family = index + 1;
    } else if (index >= 3 && index <= 7) {
        c.Kind = index - 2;
        if (index == 5)
            c.ConnectionType = 6;
    } else if (index >= 8 && index <= 10) {
        c.Kind = index - 2;
    } else if (index >= 11 && index <= 13) {
        c.Kind = index - 2;
        c.ConnectionType = int16_t(index == 11 ? 17 : index == 12 ? 18 : 21);
    } else if (index == 14) {
        c.Kind = 12;
        c.ConnectionType = 22;
    } else if (index >= 15 && index <= 30) {
        c.ConnectionType = kWizardVersionCodes[index - 15];
    } else if (index == 31 || index == 32) {
        c.Header = index == 31 ? 1 : 0;
    } else if (index == 33 || index == 34) {
        c.TableOrQuery = index - 32;
        c.Table.clear();
    } else if (index == 35 || index == 36) {
        c.SortDescending = index == 36;
    } else if (index >= 37 && index <= 40) {
        c.SeparatorText.clear();
        c.Separator = int16_t(index - 37);
    } else if (index == 41) {
        c.Separator = 4;
    }
    if (index >= 0 && index <= 14)
        ResetSourceChoices();
}

void DataWizardState::ComboClicked(int32_t index, const QString &itemText, int32_t position)
{
    if (building_)
        return;
    DataWizardChoices &c = choices_;
    switch (index) {
    case 0:
        c.Table = itemText;
        c.TableIndex = int16_t(position);
        break;
    case 2: c.SortField = itemText; break;
    case 3: c.FilterField1 = itemText; break;
    case 4: c.FilterOp1 = int16_t(position); break;
    case 5: c.FilterField2 = itemText; break;
    case 6: c.FilterOp2 = int16_t(position); break;
    case 7: c.QuantityField = itemText; break;
    default: break; // 1, the filter mode: FilterModeChosen
    }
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

void DataWizardState::TextChanged(int32_t index, const QString &text)
{
    if (building_)
        return;
    DataWizardChoices &c = choices_;
    switch (index) {
    case 1: c.Database = text; break;
    case 2: c.FilterValue1 = text; break;
    case 3: c.FilterValue2 = text; break;
    case 4: c.SeparatorText = text; break;
    case 5: c.Password = text; break;
    case 6: c.Port = text; break;
    case 7: c.Server = text; break;
    case 8: c.UserID = text; break;
    default: break; // 0, the path box, records nothing while typed
    }
}

void DataWizardState::CheckClicked(int32_t index, bool ticked)
{
    if (building_)
        return;
    if (index == 0)
        choices_.Sorted = ticked ? 1 : 0;
    else if (index == 1)
        choices_.Trusted = ticked;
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
            state.LoadEnded.Raise();
        }
    };
    busy_ = true;
    LoadEnd end{*this};
    LoadStarted.Raise(fullLoad);
    const platform::Connection progress =
        Source().AddRecord.Connect([this](int32_t recNum, int32_t totRecords, bool &cancel) {
            ProgressChanged.Raise(ProgressOf(recNum, totRecords));
            cancel = cancel_;
        });
    return load(Source());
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
