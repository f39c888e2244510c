// What the records tab of the label-group dialog holds and does, without a
// window: the filter mode and the two conditions, their join, the sort, the
// error mark, the record list's rows and ticks, the printed-record counter,
// and writing the result into the group. The tab's widgets (RecordsTab)
// only show this state and hand the user's changes to it.
//
// The dialog's working record set carries the list filter (the conditions
// alone, so unticked records stay visible for ticking) and the sort; the
// group receives a copy under the print filter (the conditions tied to the
// print mark). Both are structured filters built by BuildFilterExpression.
#pragma once

#include "app/mainwindow/DataFilters.h"
#include "platform/Event.h"
#include "platform/RecordFilter.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>

class QWidget;

namespace platform {
class RecordSet;
}
namespace kvLabelPrinter5 {
class DataHolder;
class LabelGroup;
} // namespace kvLabelPrinter5

namespace Quillmark5 {

class RecordsTabState {
public:
    struct Condition {
        int32_t field = -1; // index into FieldNames(), -1 none
        int32_t op = 0;     // 0 to 4, the FilterOperatorList position
        QString value;
    };

    // The record set the dialog works on (null: no data source).
    void SetWorkingRecordset(std::shared_ptr<platform::RecordSet> records) { records_ = std::move(records); }
    const std::shared_ptr<platform::RecordSet> &WorkingRecordset() const { return records_; }
    // While false the handlers that wait for the dialog's load do nothing
    // but record the control's value.
    void SetDialogLoaded(bool loaded) { dialogLoaded_ = loaded; }

    // --- what the controls show ---
    int32_t Mode() const { return mode_; }
    const Condition &ConditionAt(int i) const { return conditions_[size_t(i & 1)]; }
    bool JoinAnd() const { return joinAnd_; }
    bool SortOn() const { return sortOn_; }
    int32_t SortField() const { return sortField_; }
    bool SortDescending() const { return sortDescending_; }
    // Fields that can be compared (every field but the print mark and the
    // types that hold no comparable value), in field order.
    const QStringList &FieldNames() const { return fieldNames_; }
    // The list's columns: the print tick, then every field but the print
    // mark.
    const QStringList &ColumnCaptions() const { return columns_; }
    // The tab works only with a record set.
    bool TabEnabled() const { return tabEnabled_; }
    // Enabled state of the first (0) and second (1) condition's controls
    // and of the join.
    bool ConditionEnabled(int i) const;
    bool JoinEnabled() const { return tabEnabled_ && mode_ == 2; }
    bool SortControlsEnabled() const { return tabEnabled_ && sortOn_; }
    bool ErrorShown() const { return errorShown_; }
    bool RecordsChanged() const { return recordsChanged_; }
    int32_t ListCount() const { return listCount_; }
    int32_t PrintCount() const { return printCount_; }
    // Text 110646 followed by the printed records with thousands grouping.
    QString CounterText() const;
    // Where the stored column layout of the list asks for one: widths and
    // order texts as the list returns them (empty when none applies).
    const QString &StoredColumnWidths() const { return storedWidths_; }
    const QString &StoredColumnOrder() const { return storedOrder_; }

    // --- the user's changes (each one also sets RecordsChanged and raises
    // Changed, so the dialog enables Apply) ---
    void SetMode(int32_t mode);
    void SetConditionField(int i, int32_t field);
    void SetOperator(int i, int32_t op);
    // A value with a TAB or a line break is refused (false): the stored
    // filter is TAB-separated.
    bool SetValue(int i, const QString &value);
    void SetJoinAnd(bool joinAnd);
    void SetSortOn(bool on);
    void SetSortField(int32_t field);
    void SetSortDescending(bool descending);
    static bool ValueAllowed(const QString &value);

    // --- the tab's routines ---
    void FillRecordsTab(const kvLabelPrinter5::DataHolder &holder);
    void ResetRecordsTab();
    void RefreshRecordFilter();
    void RefreshRecordSort();
    platform::RecordFilter BuildRecordFilter(bool withMark) const;
    platform::RecordSortKey CurrentSortKey() const;
    StoredRecordFilter CurrentStoredFilter() const;
    StoredRecordSort CurrentStoredSort() const;
    // Writes the filter, sort, count, column layout, some-unticked mark and
    // a copy of the records under the print filter into the group. True
    // without writing when nothing changed; false with text 110628 shown
    // when no record would print (the group is unchanged).
    bool ApplyRecordFilter(kvLabelPrinter5::LabelGroup &group, const QString &columnWidths,
                           const QString &columnOrder, QWidget *owner = nullptr);
    // What OK and Apply run: ApplyRecordFilter when the records changed;
    // otherwise, when the group still holds the working record set (which
    // carries the list filter), the group gets a copy under the print
    // filter, so unticked records never print.
    bool ApplyRecords(kvLabelPrinter5::LabelGroup &group, const QString &columnWidths, const QString &columnOrder,
                      QWidget *owner = nullptr);
    void UpdateRecordCounter();

    // --- the record list ---
    // The text and picture of one cell (column 0 is the print tick).
    void ItemInfo(int32_t item, int32_t subItem, QString &text, int32_t &image) const;
    // Flips the print mark of row item; false when there is no such row.
    bool ToggleMark(int32_t item);
    // 1 ticks, 2 unticks, 3 inverts every listed record; others nothing.
    void ToggleInvisible(int32_t choice);

    // The dialog enables Apply.
    platform::Event<> Changed;
    // The controls must show the state again (after a fill or reset).
    platform::Event<> ControlsChanged;
    // The list's row count changed (new count) or its rows must be redrawn.
    platform::Event<int32_t> ListCountChanged;
    platform::Event<> ListRefresh;
    // The column captions changed (fill, reset); then the stored layout.
    platform::Event<> ColumnsChanged;
    platform::Event<> CounterChanged;
    platform::Event<> ErrorMarkChanged;
    // The main window should show the label count again.
    platform::Event<> LabelNumberChanged;

private:
    void UserChange();
    void FilterChangedByUser();
    void SortChangedByUser();
    bool MoveToRow(int32_t item) const;
    int32_t FieldIndexByName(const QString &name) const;
    std::shared_ptr<platform::RecordSet> PrintCopy(QString &why);

    std::shared_ptr<platform::RecordSet> records_;
    bool dialogLoaded_ = false;
    bool tabEnabled_ = false;
    int32_t mode_ = 0;
    std::array<Condition, 2> conditions_;
    bool joinAnd_ = true;
    bool sortOn_ = false;
    int32_t sortField_ = -1;
    bool sortDescending_ = false;
    QStringList fieldNames_;
    QStringList columns_;
    std::vector<int32_t> columnFields_; // record-set field of each list column after the tick
    int32_t markField_ = -1;
    bool errorShown_ = false;
    bool recordsChanged_ = false;
    int32_t listCount_ = 0;
    int32_t printCount_ = 0;
    QVariant savedRecordsetFilter_;
    QString storedWidths_;
    QString storedOrder_;
};

} // namespace Quillmark5
