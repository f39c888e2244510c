// The records tab of the label-group dialog: the filter mode with up to two
// conditions, the sort, and the record list whose ticks choose the records
// to print, with the printed-record counter. The widgets show a
// RecordsTabState and hand every user change to it; the dialog hosts the
// tab as its fourth page and calls FillRecordsTab, ResetRecordsTab and
// ApplyRecords at the points of its own protocol.
#pragma once

#include "app/dialogs/labelgroup/RecordsTabState.h"
#include "app/menus/PopupRequest.h"
#include "app/menus/ToggleInvisible.h"
#include "platform/Event.h"

#include <QWidget>
#include <array>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace Quillmark5 {

class CaptionGroupBox;
class RecordListView;

class RecordsTab : public QWidget, public IToggleInvisible {
public:
    explicit RecordsTab(QWidget *parent = nullptr);
    ~RecordsTab() override;

    RecordsTabState &State() { return state_; }
    const RecordsTabState &State() const { return state_; }

    void FillRecordsTab(const kvLabelPrinter5::DataHolder &holder);
    void ResetRecordsTab();
    // OK and Apply: the group gets its records under the print filter.
    bool ApplyRecords(kvLabelPrinter5::LabelGroup &group);

    // Popup 9's choice: 1 tick, 2 untick, 3 invert every listed record.
    void ToggleInvisible(int32_t choice) override;

    // The controls, for the dialog's access keys and for tests.
    QComboBox *FilterModeBox() const { return cboFilter_; }
    QComboBox *FieldBox(int i) const { return cboFields_[size_t(i)]; } // 0 first, 1 sort, 2 second
    QComboBox *OperatorBox(int i) const { return cboOperator_[size_t(i)]; }
    QLineEdit *ValueBox(int i) const { return txtFilter_[size_t(i)]; }
    QRadioButton *JoinOption(int i) const { return optMultiFilter_[size_t(i)]; } // 0 And, 1 Or
    CaptionGroupBox *SortFrame() const { return sortFrame_; }
    QRadioButton *SortOption(int i) const { return optSort_[size_t(i)]; } // 0 ascending, 1 descending
    QLabel *ErrorMark() const { return imgErrFilter_; }
    QLabel *CounterLabel() const { return lblRecords_; }
    RecordListView *List() const { return vlvMain_; }
    PopupRequest &Popups() { return popup_; }

    // The dialog enables Apply.
    platform::Event<> Changed;
    // The main window shows the label count again (SetLabelNumber).
    platform::Event<> LabelNumberChanged;

private:
    void BuildControls();
    void ShowState();
    void ShowColumns();
    void OnListClick(int32_t button, int32_t item, int32_t subItem, int32_t flags);
    bool eventFilter(QObject *watched, QEvent *event) override;

    RecordsTabState state_;
    bool showing_ = false;
    QComboBox *cboFilter_ = nullptr;
    std::array<QComboBox *, 3> cboFields_{};
    std::array<QComboBox *, 2> cboOperator_{};
    std::array<QLineEdit *, 2> txtFilter_{};
    std::array<QRadioButton *, 2> optMultiFilter_{};
    std::array<QRadioButton *, 2> optSort_{};
    QLabel *imgErrFilter_ = nullptr;
    QLabel *lblSortBy_ = nullptr;
    CaptionGroupBox *sortFrame_ = nullptr;
    RecordListView *vlvMain_ = nullptr;
    QLabel *lblRecords_ = nullptr;
    PopupRequest popup_;
    std::vector<platform::Connection> connections_;
};

} // namespace Quillmark5
