#include "app/dialogs/labelgroup/RecordsTabState.h"

#include "app/shell/MessageSeam.h"
#include "app/shell/RecordFilters.h"
#include "app/shell/RecordsetCopies.h"
#include "app/shell/TextTable.h"
#include "engine/model/DataHolder.h"
#include "engine/model/LabelGroup.h"
#include "platform/ComError.h"
#include "platform/LocaleInfo.h"
#include "platform/RecordSet.h"
#include "platform/VbFormat.h"
#include "platform/VbMath.h"

#include <algorithm>
#include <limits>

namespace Quillmark5 {

namespace {

// Types whose values cannot be compared: not offered in the field lists.
bool RecordsTabComparable(int32_t type)
{
    switch (type) {
    case platform::adEmpty: case platform::adIDispatch: case platform::adError: case platform::adIUnknown: case platform::adBinary: case platform::adUserDefined:
    case platform::adChapter: case platform::adPropVariant: case platform::adVarBinary: case platform::adLongVarBinary: case platform::adArray:
        return false;
    default:
        return true;
    }
}

// The text id a cell of this type shows in place of its value; 0 for none.
int32_t RecordsTabTypeTextId(int32_t type)
{
    switch (type) {
    case platform::adEmpty: return 110373;
    case platform::adError: return 110374;
    case platform::adUserDefined: return 110375;
    case platform::adIDispatch: return 110376;
    case platform::adIUnknown: return 110377;
    case platform::adBinary: case platform::adVarBinary: case platform::adLongVarBinary: case platform::adChapter: return 110378;
    case platform::adPropVariant: return 110379;
    case platform::adArray: return 110380;
    default: return 0;
    }
}

// "#,##0" with the user's thousands separator.
QString RecordsTabGroupedCount(int32_t n)
{
    QString digits = QString::number(qAbs(qint64(n)));
    const QChar sep = platform::CurrentLocaleInfo().thousandsSeparator;
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, sep);
    return n < 0 ? QStringLiteral("-") + digits : digits;
}

} // namespace

bool RecordsTabState::ConditionEnabled(int i) const
{
    if (!tabEnabled_)
        return false;
    return i == 0 ? mode_ == 1 || mode_ == 2 : mode_ == 2;
}

QString RecordsTabState::CounterText() const
{
    return GetText(110646) + RecordsTabGroupedCount(printCount_);
}

bool RecordsTabState::ValueAllowed(const QString &value)
{
    for (QChar c : value)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

// --- user changes ---------------------------------------------------------------------

void RecordsTabState::UserChange()
{
    recordsChanged_ = true;
    Changed.Raise();
}

void RecordsTabState::FilterChangedByUser()
{
    UserChange();
    RefreshRecordFilter();
}

void RecordsTabState::SortChangedByUser()
{
    UserChange();
    RefreshRecordSort();
}

void RecordsTabState::SetMode(int32_t mode)
{
    mode_ = mode == 1 || mode == 2 ? mode : 0;
    if (dialogLoaded_)
        FilterChangedByUser();
}

void RecordsTabState::SetConditionField(int i, int32_t field)
{
    conditions_[size_t(i & 1)].field = field >= 0 && field < fieldNames_.size() ? field : -1;
    if (dialogLoaded_)
        FilterChangedByUser();
}

void RecordsTabState::SetOperator(int i, int32_t op)
{
    conditions_[size_t(i & 1)].op = op >= 0 && op <= 4 ? op : 0;
    if (dialogLoaded_)
        FilterChangedByUser();
}

bool RecordsTabState::SetValue(int i, const QString &value)
{
    if (!ValueAllowed(value))
        return false;
    conditions_[size_t(i & 1)].value = value;
    FilterChangedByUser();
    return true;
}

void RecordsTabState::SetJoinAnd(bool joinAnd)
{
    joinAnd_ = joinAnd;
    FilterChangedByUser();
}

void RecordsTabState::SetSortOn(bool on)
{
    sortOn_ = on;
    if (dialogLoaded_)
        SortChangedByUser();
}

void RecordsTabState::SetSortField(int32_t field)
{
    sortField_ = field >= 0 && field < fieldNames_.size() ? field : -1;
    if (dialogLoaded_)
        SortChangedByUser();
}

void RecordsTabState::SetSortDescending(bool descending)
{
    sortDescending_ = descending;
    SortChangedByUser();
}

// --- filter and sort -----------------------------------------------------------------

int32_t RecordsTabState::FieldIndexByName(const QString &name) const
{
    return int32_t(fieldNames_.indexOf(name)); // exact, letter case counts
}

StoredRecordFilter RecordsTabState::CurrentStoredFilter() const
{
    StoredRecordFilter f;
    f.mode = mode_;
    f.joinAnd = joinAnd_;
    for (size_t i = 0; i < 2; ++i) {
        const Condition &c = conditions_[i];
        f.field[i] = c.field >= 0 ? fieldNames_.value(c.field) : QString();
        f.op[i] = c.op;
        f.value[i] = c.value;
    }
    return f;
}

StoredRecordSort RecordsTabState::CurrentStoredSort() const
{
    StoredRecordSort s;
    s.on = sortOn_ && sortField_ >= 0;
    s.field = sortField_ >= 0 ? fieldNames_.value(sortField_) : QString();
    s.descending = sortDescending_;
    return s;
}

platform::RecordFilter RecordsTabState::BuildRecordFilter(bool withMark) const
{
    auto typeOf = [&](const Condition &c) -> int32_t {
        if (!records_ || c.field < 0)
            return 0;
        const int32_t index = records_->Fields().IndexOf(fieldNames_.value(c.field));
        return index < 0 ? 0 : records_->Fields().Item(index).Type();
    };
    const Condition &a = conditions_[0];
    const Condition &b = conditions_[1];
    const bool two = mode_ == 2;
    return BuildFilterExpression(typeOf(a), a.field >= 0 ? fieldNames_.value(a.field) : QString(), a.value, a.op,
                                 joinAnd_ ? 1 : 2, two ? typeOf(b) : 0,
                                 two && b.field >= 0 ? fieldNames_.value(b.field) : QString(), b.value, b.op,
                                 withMark, mode_ == 0);
}

platform::RecordSortKey RecordsTabState::CurrentSortKey() const
{
    return RecordSortOf(CurrentStoredSort());
}

void RecordsTabState::RefreshRecordSort()
{
    if (!records_)
        return;
    try {
        records_->SetSort(CurrentSortKey());
    } catch (const platform::ComError &) {
        // A sort the record set cannot make leaves the previous order.
    }
    ListRefresh.Raise();
}

void RecordsTabState::RefreshRecordFilter()
{
    if (!records_)
        return;
    try {
        if (mode_ == 0)
            records_->SetFilter(QVariant(0));
        else
            records_->SetFilter(QVariant::fromValue(BuildRecordFilter(false)));
    } catch (const platform::ComError &) {
        if (!errorShown_) {
            errorShown_ = true;
            ErrorMarkChanged.Raise();
        }
        return;
    }
    const int32_t count = records_->RecordCount();
    if (count != listCount_) {
        listCount_ = count;
        ListCountChanged.Raise(count);
    }
    ListRefresh.Raise();
    UpdateRecordCounter();
    if (errorShown_) {
        errorShown_ = false;
        ErrorMarkChanged.Raise();
    }
    LabelNumberChanged.Raise();
}

void RecordsTabState::UpdateRecordCounter()
{
    if (!records_)
        return;
    try {
        printCount_ = records_->CountMatching(QVariant::fromValue(BuildRecordFilter(true)));
    } catch (const platform::ComError &) {
        printCount_ = 0;
    }
    CounterChanged.Raise();
}

// --- fill and reset ------------------------------------------------------------------

void RecordsTabState::ResetRecordsTab()
{
    tabEnabled_ = false;
    mode_ = 0;
    conditions_ = {};
    joinAnd_ = true;
    sortOn_ = false;
    sortField_ = -1;
    sortDescending_ = false;
    errorShown_ = false;
    fieldNames_.clear();
    columns_.clear();
    columnFields_.clear();
    markField_ = -1;
    savedRecordsetFilter_ = QVariant();
    storedWidths_.clear();
    storedOrder_.clear();
    listCount_ = 0;
    printCount_ = 0;
    ColumnsChanged.Raise();
    ListCountChanged.Raise(0);
    ErrorMarkChanged.Raise();
    CounterChanged.Raise();
    ControlsChanged.Raise();
}

void RecordsTabState::FillRecordsTab(const kvLabelPrinter5::DataHolder &holder)
{
    if (!records_) {
        ResetRecordsTab();
        return;
    }
    fieldNames_.clear();
    columns_ = QStringList{QString()}; // the print tick
    columnFields_.clear();
    markField_ = records_->Fields().IndexOf(platform::PrintMarkFieldName());
    for (int32_t i = 0; i < records_->Fields().Count(); ++i) {
        const platform::Field &f = records_->Fields().Item(i);
        if (f.Name() == platform::PrintMarkFieldName())
            continue;
        columns_ << f.Name();
        columnFields_.push_back(i);
        if (RecordsTabComparable(f.Type()))
            fieldNames_ << f.Name();
    }
    const int32_t first = fieldNames_.isEmpty() ? -1 : 0;
    conditions_ = {Condition{first, 0, QString()}, Condition{first, 0, QString()}};
    sortField_ = first;
    mode_ = 0;
    joinAnd_ = true;
    sortOn_ = false;
    sortDescending_ = false;
    errorShown_ = false;

    // The stored filter: only 3 or 7 parts are read; another shape leaves
    // the controls as they are.
    StoredRecordFilter stored;
    if (holder.IsFiltered() && holder.Filter().typeId() == QMetaType::QString &&
        ParseStoredFilter(holder.Filter().toString(), stored)) {
        mode_ = stored.mode;
        joinAnd_ = stored.mode == 1 || stored.joinAnd;
        for (size_t i = 0; i < size_t(stored.mode); ++i) {
            const int32_t field = FieldIndexByName(stored.field[i]);
            if (field >= 0)
                conditions_[i].field = field;
            conditions_[i].op = stored.op[i];
            conditions_[i].value = ValueAllowed(stored.value[i]) ? stored.value[i] : QString();
        }
    }
    StoredRecordSort sort;
    if (holder.IsSorted()) {
        sortOn_ = true;
        if (ParseStoredSort(holder.Sort(), sort)) {
            const int32_t field = FieldIndexByName(sort.field);
            if (field >= 0)
                sortField_ = field;
            sortDescending_ = sort.descending;
        }
    }
    storedWidths_.clear();
    storedOrder_.clear();
    if (platform::Val(holder.Extra1().toString()) != 0) {
        storedWidths_ = holder.Extra1().toString();
        storedOrder_ = holder.Extra2().toString();
    }
    tabEnabled_ = true;
    listCount_ = -1; // the refresh below sets the list's count
    try {
        records_->SetFilter(QVariant(0));
        if (savedRecordsetFilter_.isValid())
            records_->SetFilter(savedRecordsetFilter_);
    } catch (const platform::ComError &) {
    }
    ColumnsChanged.Raise();
    ControlsChanged.Raise();
    RefreshRecordSort();
    RefreshRecordFilter();
    if (listCount_ < 0) { // the filter was refused: show every record
        listCount_ = records_->RecordCount();
        ListCountChanged.Raise(listCount_);
        UpdateRecordCounter();
    }
    recordsChanged_ = false;
}

// --- apply ---------------------------------------------------------------------------

std::shared_ptr<platform::RecordSet> RecordsTabState::PrintCopy(QString &why)
{
    const QVariant keptFilter = records_->Filter();
    std::shared_ptr<platform::RecordSet> copy;
    try {
        records_->SetSort(platform::RecordSortKey());
        records_->SetFilter(QVariant(0));
        copy = CopyRecordset(records_);
        if (copy) {
            copy->SetFilter(QVariant::fromValue(BuildRecordFilter(true)));
            copy->SetSort(CurrentSortKey());
        }
    } catch (const platform::ComError &e) {
        why = e.Description();
        copy.reset();
    }
    try {
        records_->SetFilter(keptFilter);
        records_->SetSort(CurrentSortKey());
    } catch (const platform::ComError &) {
    }
    return copy;
}

bool RecordsTabState::ApplyRecordFilter(kvLabelPrinter5::LabelGroup &group, const QString &columnWidths,
                                        const QString &columnOrder, QWidget *owner)
{
    if (!recordsChanged_ || !records_)
        return true;
    if (errorShown_) {
        ShowMessage(GetText(110630), MbOk | MbIconExclamation, owner);
        return false;
    }
    // Some listed record unticked?
    bool someUnticked = false;
    if (markField_ >= 0 && records_->RecordCount() > 0) {
        for (records_->MoveFirst(); !records_->IsEOF(); records_->MoveNext())
            if (!records_->Value(markField_).toBool()) {
                someUnticked = true;
                break;
            }
    }
    QString why;
    const std::shared_ptr<platform::RecordSet> copy = PrintCopy(why);
    if (!copy || copy->RecordCount() == 0) {
        ShowMessage(GetText(110628), MbOk | MbIconStop, owner);
        return false;
    }
    // The quantity first: when the group refuses it, nothing is written.
    const auto holder = group.DataHolder();
    const qint64 quantity = qint64(std::max(holder->Repetitions(), 1)) * copy->RecordCount();
    try {
        group.SetQuantity(int32_t(std::min<qint64>(quantity, std::numeric_limits<int32_t>::max())));
    } catch (const platform::ComError &e) {
        ShowMessage(e.Description(), MbOk | MbIconStop, owner);
        return false;
    }
    const StoredRecordFilter stored = CurrentStoredFilter();
    holder->SetIsFiltered(stored.mode != 0);
    holder->SetFilter(StoredFilterText(stored));
    const StoredRecordSort sort = CurrentStoredSort();
    holder->SetSort(StoredSortText(sort));
    holder->SetIsSorted(sort.on);
    holder->SetCount(copy->RecordCount());
    holder->SetExtra1(columnWidths);
    holder->SetExtra2(columnOrder);
    holder->SetExtra3(someUnticked);
    holder->SetRecordset(copy);
    savedRecordsetFilter_ = records_->Filter();
    recordsChanged_ = false;
    return true;
}

bool RecordsTabState::ApplyRecords(kvLabelPrinter5::LabelGroup &group, const QString &columnWidths,
                                   const QString &columnOrder, QWidget *owner)
{
    if (recordsChanged_)
        return ApplyRecordFilter(group, columnWidths, columnOrder, owner);
    const auto holder = group.DataHolder();
    if (!records_ || !holder || holder->Recordset() != records_)
        return true;
    QString why;
    if (const std::shared_ptr<platform::RecordSet> copy = PrintCopy(why)) {
        holder->SetRecordset(copy);
        holder->SetCount(copy->RecordCount());
    }
    return true;
}

// --- the record list -----------------------------------------------------------------

bool RecordsTabState::MoveToRow(int32_t item) const
{
    if (!records_ || item < 0 || item >= records_->RecordCount())
        return false;
    if (records_->AbsolutePosition() != item + 1)
        records_->SetAbsolutePosition(item + 1);
    return !records_->IsBOF() && !records_->IsEOF();
}

void RecordsTabState::ItemInfo(int32_t item, int32_t subItem, QString &text, int32_t &image) const
{
    try {
        if (!MoveToRow(item))
            return;
        if (subItem == 0) {
            text.clear();
            image = markField_ >= 0 && records_->Value(markField_).toBool() ? 1 : 0;
            return;
        }
        if (subItem < 1 || size_t(subItem) > columnFields_.size())
            return;
        const int32_t fieldIndex = columnFields_[size_t(subItem - 1)];
        const platform::Field &field = records_->Fields().Item(fieldIndex);
        image = -1;
        if (field.Type() == platform::adBoolean) {
            image = records_->Value(fieldIndex).toBool() ? 3 : 2;
            return;
        }
        if (const int32_t id = RecordsTabTypeTextId(field.Type())) {
            text = GetText(id);
            return;
        }
        const QVariant value = records_->Value(fieldIndex);
        text = value.isValid() && !value.isNull() ? platform::Format(value) : QString();
    } catch (const platform::ComError &) {
        // The cell stays as the list passed it.
    }
}

bool RecordsTabState::ToggleMark(int32_t item)
{
    try {
        if (markField_ < 0 || !MoveToRow(item))
            return false;
        records_->SetValue(markField_, !records_->Value(markField_).toBool());
        records_->Update();
    } catch (const platform::ComError &) {
        return false;
    }
    ListRefresh.Raise();
    UpdateRecordCounter();
    LabelNumberChanged.Raise();
    UserChange();
    return true;
}

void RecordsTabState::ToggleInvisible(int32_t choice)
{
    if (!records_ || markField_ < 0 || records_->RecordCount() == 0)
        return;
    if (choice < 1 || choice > 3)
        return;
    try {
        for (records_->MoveFirst(); !records_->IsEOF(); records_->MoveNext()) {
            const bool now = records_->Value(markField_).toBool();
            const bool next = choice == 1 ? true : choice == 2 ? false : !now;
            if (next != now) {
                records_->SetValue(markField_, next);
                records_->Update();
            }
        }
    } catch (const platform::ComError &) {
    }
    UserChange();
    UpdateRecordCounter();
    ListRefresh.Raise();
    LabelNumberChanged.Raise();
}

} // namespace Quillmark5
