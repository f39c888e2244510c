#include "app/dialogs/labelgroup/RecordsTab.h"

#include "app/shell/ProgramResources.h"
#include "app/shell/RecordFilters.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/TextTable.h"
#include "app/widgets/CaptionGroupBox.h"
#include "app/widgets/RecordListView.h"
#include "platform/ComError.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>

namespace Quillmark5 {

namespace {

// Refuses TAB and line breaks, which would split the stored filter.
class RecordsTabValueValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return RecordsTabState::ValueAllowed(input) ? Acceptable : Invalid;
    }
};

void RecordsTabSetItems(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
}

} // namespace

RecordsTab::RecordsTab(QWidget *parent) : QWidget(parent)
{
    BuildControls();
    connections_.push_back(state_.Changed.Connect([this] { Changed.Raise(); }));
    connections_.push_back(state_.LabelNumberChanged.Connect([this] { LabelNumberChanged.Raise(); }));
    connections_.push_back(state_.ControlsChanged.Connect([this] { ShowState(); }));
    connections_.push_back(state_.ColumnsChanged.Connect([this] { ShowColumns(); }));
    connections_.push_back(state_.ListCountChanged.Connect([this](int32_t count) {
        vlvMain_->SetItemCount(count);
        vlvMain_->Refresh();
    }));
    connections_.push_back(state_.ListRefresh.Connect([this] {
        // The model answers from the record set's current view.
        vlvMain_->Model()->dataChanged(vlvMain_->Model()->index(0, 0),
                                           vlvMain_->Model()->index(std::max(0, vlvMain_->ListCount() - 1),
                                                                    std::max(0, vlvMain_->ColumnCount() - 1)));
        vlvMain_->Refresh();
    }));
    connections_.push_back(state_.CounterChanged.Connect([this] { lblRecords_->setText(state_.CounterText()); }));
    connections_.push_back(
        state_.ErrorMarkChanged.Connect([this] { imgErrFilter_->setVisible(state_.ErrorShown()); }));
    connections_.push_back(vlvMain_->ItemInfoCallback.Connect(
        [this](int32_t item, int32_t subItem, QString &text, int32_t &image) {
            state_.ItemInfo(item, subItem, text, image);
        }));
    connections_.push_back(vlvMain_->ItemClick.Connect(
        [this](int32_t button, int32_t, int32_t, int32_t item, int32_t subItem, int32_t flags) {
            OnListClick(button, item, subItem, flags);
        }));
    ResetRecordsTab();
}

RecordsTab::~RecordsTab()
{
    if (ToggleInvisibleTarget() == this)
        SetToggleInvisibleTarget(nullptr);
}

void RecordsTab::BuildControls()
{
    auto *root = new QVBoxLayout(this);

    auto *filterFrame = new QGroupBox(this); // Frame(3)
    auto *grid = new QGridLayout(filterFrame);
    cboFilter_ = new QComboBox(filterFrame);
    cboFilter_->addItems({GetText(300100), GetText(300101), GetText(300102)});
    imgErrFilter_ = new QLabel(filterFrame);
    imgErrFilter_->setPixmap(IconFromResource(QStringLiteral("ERROR32")).pixmap(24, 24));
    imgErrFilter_->setToolTip(GetText(110663));
    imgErrFilter_->hide();
    grid->addWidget(cboFilter_, 0, 0, 1, 2);
    grid->addWidget(imgErrFilter_, 0, 2, Qt::AlignRight);

    const QStringList operators = FilterOperatorList();
    auto conditionRow = [&](int condition, int fieldBox, int row) {
        cboFields_[size_t(fieldBox)] = new QComboBox(filterFrame);
        cboOperator_[size_t(condition)] = new QComboBox(filterFrame);
        cboOperator_[size_t(condition)]->addItems(operators);
        txtFilter_[size_t(condition)] = new QLineEdit(filterFrame);
        txtFilter_[size_t(condition)]->setValidator(new RecordsTabValueValidator(txtFilter_[size_t(condition)]));
        txtFilter_[size_t(condition)]->installEventFilter(this);
        grid->addWidget(cboFields_[size_t(fieldBox)], row, 0);
        grid->addWidget(cboOperator_[size_t(condition)], row, 1);
        grid->addWidget(txtFilter_[size_t(condition)], row, 2);
    };
    conditionRow(0, 0, 1);
    auto *joinRow = new QHBoxLayout;
    optMultiFilter_[0] = new QRadioButton(GetText(110956), filterFrame);
    optMultiFilter_[1] = new QRadioButton(GetText(110957), filterFrame);
    auto *joinGroup = new QButtonGroup(filterFrame);
    joinGroup->addButton(optMultiFilter_[0]);
    joinGroup->addButton(optMultiFilter_[1]);
    optMultiFilter_[0]->setChecked(true);
    joinRow->addWidget(optMultiFilter_[0]);
    joinRow->addWidget(optMultiFilter_[1]);
    joinRow->addStretch();
    grid->addLayout(joinRow, 2, 0, 1, 3);
    conditionRow(1, 2, 3);
    grid->setColumnStretch(2, 1);
    root->addWidget(filterFrame);

    sortFrame_ = new CaptionGroupBox(GetText(110624), CaptionGroupBox::CheckCaption, this); // Frame(4), chkSort
    auto *sortRow = new QHBoxLayout;
    static_cast<QBoxLayout *>(sortFrame_->layout())->addLayout(sortRow);
    lblSortBy_ = new QLabel(GetText(110476), sortFrame_);
    cboFields_[1] = new QComboBox(sortFrame_);
    // The label's access key reaches the field list.
    lblSortBy_->setBuddy(cboFields_[1]);
    optSort_[0] = new QRadioButton(GetText(110477), sortFrame_);
    optSort_[1] = new QRadioButton(GetText(110478), sortFrame_);
    auto *sortGroup = new QButtonGroup(sortFrame_);
    sortGroup->addButton(optSort_[0]);
    sortGroup->addButton(optSort_[1]);
    optSort_[0]->setChecked(true);
    sortRow->addWidget(lblSortBy_);
    sortRow->addWidget(cboFields_[1], 1);
    sortRow->addWidget(optSort_[0]);
    sortRow->addWidget(optSort_[1]);
    root->addWidget(sortFrame_);

    vlvMain_ = new RecordListView(this);
    vlvMain_->SetShowGridLines(true);
    vlvMain_->SetFullRowSelect(true);
    vlvMain_->SetAllowColumnReorder(true);
    vlvMain_->SetStyleHeader(0);
    root->addWidget(vlvMain_, 1);
    lblRecords_ = new QLabel(this);
    root->addWidget(lblRecords_);

    // User changes go to the state; changes made while the state is shown
    // are not the user's.
    auto user = [this](auto &&f) {
        return [this, f](auto &&...args) {
            if (!showing_)
                f(args...);
        };
    };
    connect(cboFilter_, qOverload<int>(&QComboBox::activated), this, user([this](int index) {
                state_.SetMode(index);
                ShowState();
            }));
    for (int i = 0; i < 2; ++i) {
        const int fieldBox = i == 0 ? 0 : 2;
        connect(cboFields_[size_t(fieldBox)], qOverload<int>(&QComboBox::activated), this,
                user([this, i](int index) { state_.SetConditionField(i, index); }));
        connect(cboOperator_[size_t(i)], qOverload<int>(&QComboBox::activated), this,
                user([this, i](int index) { state_.SetOperator(i, index); }));
        connect(txtFilter_[size_t(i)], &QLineEdit::textChanged, this,
                user([this, i](const QString &text) { state_.SetValue(i, text); }));
        connect(optMultiFilter_[size_t(i)], &QRadioButton::toggled, this, user([this, i](bool on) {
                    if (on)
                        state_.SetJoinAnd(i == 0);
                }));
        connect(optSort_[size_t(i)], &QRadioButton::toggled, this, user([this, i](bool on) {
                    if (on)
                        state_.SetSortDescending(i == 1);
                }));
    }
    connect(cboFields_[1], qOverload<int>(&QComboBox::activated), this,
            user([this](int index) { state_.SetSortField(index); }));
    connections_.push_back(sortFrame_->Toggled.Connect([this](bool on) {
        if (showing_)
            return;
        state_.SetSortOn(on);
        ShowState();
    }));
}

void RecordsTab::ShowColumns()
{
    vlvMain_->ClearColumns();
    for (const QString &caption : state_.ColumnCaptions())
        vlvMain_->AddColumn(caption);
    if (vlvMain_->ColumnCount() > 0) {
        vlvMain_->horizontalHeader()->resizeSection(0, vlvMain_->verticalHeader()->defaultSectionSize() + 8);
        if (!state_.StoredColumnWidths().isEmpty())
            vlvMain_->SetStoredColumnLayout(state_.StoredColumnWidths(), state_.StoredColumnOrder());
    }
}

void RecordsTab::ShowState()
{
    showing_ = true;
    const bool enabled = state_.TabEnabled();
    cboFilter_->setEnabled(enabled);
    cboFilter_->setCurrentIndex(state_.Mode());
    const QStringList &fields = state_.FieldNames();
    for (QComboBox *box : cboFields_)
        if (box->count() != fields.size() || [&] {
                for (int k = 0; k < fields.size(); ++k)
                    if (box->itemText(k) != fields[k])
                        return true;
                return false;
            }())
            RecordsTabSetItems(box, fields);
    for (int i = 0; i < 2; ++i) {
        const RecordsTabState::Condition &c = state_.ConditionAt(i);
        const int fieldBox = i == 0 ? 0 : 2;
        cboFields_[size_t(fieldBox)]->setCurrentIndex(c.field);
        cboOperator_[size_t(i)]->setCurrentIndex(c.op);
        if (txtFilter_[size_t(i)]->text() != c.value)
            txtFilter_[size_t(i)]->setText(c.value);
        const bool on = state_.ConditionEnabled(i);
        cboFields_[size_t(fieldBox)]->setEnabled(on);
        cboOperator_[size_t(i)]->setEnabled(on);
        txtFilter_[size_t(i)]->setEnabled(on);
        optMultiFilter_[size_t(i)]->setEnabled(state_.JoinEnabled());
    }
    optMultiFilter_[state_.JoinAnd() ? 0 : 1]->setChecked(true);
    sortFrame_->setEnabled(enabled);
    sortFrame_->SetChecked(state_.SortOn());
    cboFields_[1]->setCurrentIndex(state_.SortField());
    optSort_[state_.SortDescending() ? 1 : 0]->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{lblSortBy_, cboFields_[1], optSort_[0], optSort_[1]})
        w->setEnabled(state_.SortControlsEnabled());
    imgErrFilter_->setVisible(state_.ErrorShown());
    lblRecords_->setText(state_.CounterText());
    showing_ = false;
}

void RecordsTab::FillRecordsTab(const kvLabelPrinter5::DataHolder &holder)
{
    state_.FillRecordsTab(holder);
    ShowState();
}

void RecordsTab::ResetRecordsTab()
{
    state_.ResetRecordsTab();
    ShowState();
}

bool RecordsTab::ApplyRecords(kvLabelPrinter5::LabelGroup &group)
{
    QString widths, order;
    if (vlvMain_->ColumnCount() > 1) {
        // The print tick is the list's own column: only the fields' layout
        // is stored.
        widths = vlvMain_->GetStoredColumnWidths();
        order = vlvMain_->GetStoredColumnOrder();
    }
    return state_.ApplyRecords(group, widths, order, window());
}

void RecordsTab::ToggleInvisible(int32_t choice)
{
    setCursor(Qt::WaitCursor);
    state_.ToggleInvisible(choice);
    unsetCursor();
}

void RecordsTab::OnListClick(int32_t button, int32_t item, int32_t subItem, int32_t flags)
{
    // Only the print tick (the picture of the first column) takes clicks;
    // the greyed boxes of Boolean fields are read-only.
    if (flags != RecordListView::kHitOnItemIcon || subItem != 0)
        return;
    if (button == 2) {
        SetToggleInvisibleTarget(this);
        popup_.Request(kPopupHiddenItems);
        return;
    }
    state_.ToggleMark(item);
}

bool RecordsTab::eventFilter(QObject *watched, QEvent *event)
{
    // A value box selects its whole text when it gets the focus (after the
    // click that gave it the focus has placed the cursor).
    if (event->type() == QEvent::FocusIn)
        for (QLineEdit *box : txtFilter_)
            if (watched == box)
                QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    return QWidget::eventFilter(watched, event);
}

} // namespace Quillmark5
