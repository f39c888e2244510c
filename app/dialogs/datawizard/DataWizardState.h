// What the data wizard holds and does without a window: every choice the
// pages make, the step table with the current row and step, Back, Next, OK
// and Cancel, the busy flag of a running load with its progress and
// Cancel, what the page controls' handlers record, the record count under
// the pages and the record list's rows and ticks. The window (DataWizardWindow)
// builds the pages and shows this state; tests drive it headless.
#pragma once

#include "app/datasource/SourceKinds.h"
#include "app/dialogs/datawizard/DataWizardChoices.h"
#include "app/dialogs/datawizard/WizardStepTable.h"
#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/mainwindow/DataFilters.h"
#include "platform/Event.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace platform {
class RecordSet;
}
namespace kvLabelPrinter5 {
class LabelGroup;
}

namespace Quillmark5 {

class cDataSource;

// One step of the progress bar while a source loads.
struct DataWizardProgress {
    // The loader gave no usable total (0 or less): the bar runs as a busy
    // indicator and shows no percentage.
    bool busyIndicator = false;
    int32_t value = 0;     // 0 to 100
    QString toolTip;       // "26%", or "25.6%" from 10,000 records on
};

class DataWizardState {
public:
    DataWizardState();
    ~DataWizardState();
    DataWizardState(const DataWizardState &) = delete;
    DataWizardState &operator=(const DataWizardState &) = delete;

    DataWizardChoices &Choices() { return choices_; }
    const DataWizardChoices &Choices() const { return choices_; }

    std::shared_ptr<kvLabelPrinter5::LabelGroup> Group() const { return group_; }
    void SetGroup(std::shared_ptr<kvLabelPrinter5::LabelGroup> group) { group_ = std::move(group); }
    // The wizard ended with OK (the link was committed on the way).
    bool Success() const { return success_; }
    // The owner of the state's messages (the window; null in tests).
    void SetMessageOwner(QWidget *owner) { owner_ = owner; }
    QWidget *MessageOwner() const { return owner_; }

    // --- the step table and the current step ---
    // Reads the table from bytes; starts at step 1 of its first row. False
    // with the reason when the table cannot be read: every navigation then
    // stays disabled.
    bool LoadStepTable(const QByteArray &bytes, QString &error);
    bool StepTableLoaded() const { return !table_.IsEmpty(); }
    const WizardStepTable &StepTable() const { return table_; }
    // The current step: column 1 to 14 of the current row.
    int16_t Step() const { return step_; }
    QString CurrentRowType() const;
    QString CurrentStepName() const;
    // The page index (0 to 21) of the current step; 0 for a name that is
    // not a step (see CurrentStepKnown) and without a table.
    int32_t CurrentStepIndex() const;
    bool CurrentStepKnown() const;

    // --- navigation; each returns true when it did what it names ---
    // The check of the page being left forward (Next and OK). Unset: every
    // page passes.
    std::function<bool(int32_t page)> ValidatePage;
    // Builds the page of the current step (the window's dispatcher).
    std::function<void(int32_t page)> ShowPage;
    // Shows the current step's page: the page is built with Building set,
    // an unknown step name is reported (once) and the buttons are set.
    void ShowCurrentPage();
    // Raised at the end of ShowCurrentPage, the buttons set.
    platform::Event<> PageShown;
    bool Next();
    bool Back();
    bool Ok();
    // The window's Cancel (its button or Esc): the window hides unless a
    // source is loading or Cancel is disabled (the summary page, whose link
    // is committed).
    bool Escape() const { return !busy_ && escEnabled_; }
    // The close box, Alt+F4: refused while a source loads.
    bool CanClose() const { return !busy_; }
    // Enter acts as Next on every page but the query and summary pages.
    bool EnterActsAsNext() const;

    // The buttons as the last page shown left them.
    bool BackEnabled() const { return backEnabled_; }
    bool NextEnabled() const { return nextEnabled_; }
    bool OkEnabled() const { return okEnabled_; }
    bool EscapeEnabled() const { return escEnabled_; }

    // A page is being built: the controls' change handlers do nothing.
    bool Building() const { return building_; }
    bool Loaded() const { return loaded_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    int32_t HelpTopic() const { return helpTopic_; }
    void SetHelpTopic(int32_t topic) { helpTopic_ = topic; }

    // A new family or kind forgets the file, table, first filter field and
    // sort field of the previous one.
    void ResetSourceChoices();

    // --- the choices by name ---
    int32_t Family() const { return choices_.Family; }
    SourceKind Kind() const { return choices_.Kind; }
    int16_t ConnectionType() const { return choices_.ConnectionType; }
    const QString &Server() const { return choices_.Server; }
    const QString &Port() const { return choices_.Port; }
    const QString &Database() const { return choices_.Database; }
    const QString &User() const { return choices_.UserID; }
    const QString &Password() const { return choices_.Password; }
    int16_t Separator() const { return choices_.Separator; }
    const QString &SeparatorText() const { return choices_.SeparatorText; }
    bool QueryChosen() const { return choices_.TableOrQuery == 2; }

    // --- what the page controls record; nothing while a page is built ---
    // A family or a kind forgets the source choices of the previous one
    // (ResetSourceChoices); the kinds without a version page (and that are
    // not database servers, whose code their page's check sets) take their
    // connection type at once.
    void ChooseFamily(int32_t family);
    void ChooseKind(SourceKind kind);
    void ChooseVersion(int16_t connectionType);
    void ChooseHeader(bool firstRowHoldsNames);
    // Table or query forgets the table chosen.
    void ChooseTableOrQuery(bool query);
    void ChooseSortDescending(bool descending);
    // 0 tab, 1 semicolon, 2 comma, 3 space (each forgets the other
    // separator's text), 4 other.
    void ChooseSeparator(int16_t separator);
    void ChooseTable(const QString &name, int32_t position);
    void ChooseSortField(const QString &field);
    // condition 1 or 2 of the filter.
    void ChooseFilterField(int32_t condition, const QString &field);
    void ChooseFilterOperator(int32_t condition, int32_t op);
    void SetFilterValue(int32_t condition, const QString &value);
    void ChooseQuantityField(const QString &field);
    void SetDatabase(const QString &text);
    void SetSeparatorText(const QString &text);
    void SetPassword(const QString &text);
    void SetPort(const QString &text);
    void SetServer(const QString &text);
    void SetUser(const QString &text);
    void SetSorted(bool sorted);
    void SetTrusted(bool trusted);
    // The filter page's join options (also while a page is built).
    void JoinChosen(bool andChosen);
    // The filter mode list, on the filtering page only
    // (applies false elsewhere): the controls of the first condition, and of
    // the second with the join, are enabled as the mode asks; no filter (or
    // none chosen) takes effect at once, one or two conditions when the page
    // is left.
    struct FilterControls {
        bool applies = false;
        bool first = false;
        bool second = false;
    };
    FilterControls FilterModeChosen(int32_t position);

    // --- loading a source ---
    cDataSource &Source();
    bool Busy() const { return busy_; }
    bool CancelRequested() const { return cancel_; }
    // The progress bar's Cancel: the load stops at its next record.
    void RequestCancel() { cancel_ = true; }
    // Runs load with the busy flag set and the progress reported; a full
    // load shows the progress bar and its Cancel. load returns its success.
    bool RunLoad(bool fullLoad, const std::function<bool(cDataSource &)> &load);
    // The bar and its Cancel go (LoadEnded) before a message about the
    // running load is shown; the load's own end then raises nothing more.
    void EndLoadView();
    static DataWizardProgress ProgressOf(int32_t recNum, int32_t totRecords);
    platform::Event<bool> LoadStarted; // full load
    platform::Event<const DataWizardProgress &> ProgressChanged;
    platform::Event<> LoadEnded;

    // --- the records to print ---
    // The conditions of the choices as a stored filter (no condition
    // without its field).
    StoredRecordFilter CurrentFilter() const;
    // Counts the loaded records that pass the filter and are ticked:
    // RecordCount() -1 while nothing is loaded.
    void UpdateRecordCount();
    int32_t RecordCount() const { return recordCount_; }
    // The count line under the pages: empty without records.
    QString RecordCountText() const;
    platform::Event<> RecordCountChanged;

    // The record list: the loaded records under the choices' filter and
    // sort, a tick column of their own, every record that passes the
    // filter listed, ticked or not.
    RecordsTabState &RecordList() { return recordList_; }
    void BindRecordList();
    void ToggleInvisible(int32_t choice);
    bool ToggleMark(int32_t row);

private:
    // A control's change, recorded unless a page is being built.
    template <class T, class V> void Record(T DataWizardChoices::*field, const V &value)
    {
        if (!building_)
            choices_.*field = value;
    }
    void EnterPage();
    void ReportUnknownStep() const;

    DataWizardChoices choices_;
    std::shared_ptr<kvLabelPrinter5::LabelGroup> group_;
    std::unique_ptr<cDataSource> source_;
    WizardStepTable table_;
    int32_t row_ = -1;
    int16_t step_ = 1;
    bool success_ = false;
    bool busy_ = false;
    bool loadViewEnded_ = false;
    bool cancel_ = false;
    bool building_ = false;
    bool loaded_ = false;
    int32_t helpTopic_ = 0;
    bool backEnabled_ = false;
    bool nextEnabled_ = false;
    bool okEnabled_ = false;
    bool escEnabled_ = true;
    int32_t recordCount_ = -1;
    RecordsTabState recordList_;
    QWidget *owner_ = nullptr;
};

} // namespace Quillmark5
