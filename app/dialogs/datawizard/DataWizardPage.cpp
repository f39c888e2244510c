#include "app/dialogs/datawizard/DataWizardPage.h"

#include "app/shell/SystemFonts.h"
#include "app/shell/TextBoxSelection.h"
#include "app/widgets/OptionItem.h"
#include "app/widgets/RecordListView.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/control/Helper.h"
#include "platform/RecordSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace Quillmark5 {

namespace {

// Empties a layout: nested layouts and spacers go, widgets are only taken
// out (their owner decides what becomes of them).
void WizardEmptyLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout()) {
            WizardEmptyLayout(inner);
            delete inner;
        } else {
            delete item;
        }
    }
}

} // namespace

DataWizardPage::DataWizardPage(QWidget *parent)
    : QWidget(parent), column_(new QVBoxLayout(this)), txtSql_(new QPlainTextEdit(this)),
      lvwData_(new RecordListView(this)), helper_(std::make_unique<kvLabelPrinter5::Helper>())
{
    column_->setContentsMargins(0, kDescriptionTop, 0, 0);
    column_->setSpacing(kGap);
    txtSql_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtSql_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSql_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSql_->setFont(PageControlFont());
    txtSql_->hide();
    lvwData_->hide();
    connect(txtSql_, &QPlainTextEdit::textChanged, this, [this] { SqlChanged.Raise(); });
}

DataWizardPage::~DataWizardPage() = default;

QFont DataWizardPage::PageControlFont()
{
    const std::shared_ptr<QFont> font = GetMessageFont();
    return font ? *font : QFont();
}

template <class T> T *DataWizardPage::MakeControl(WizardControl kind, int16_t index)
{
    const auto key = std::make_pair(kind, index);
    if (const auto found = controls_.find(key); found != controls_.end()) {
        // One control per identity: a second block call replaces the first.
        QWidget *old = found->second;
        std::erase(tabChain_, old);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
        controls_.erase(found);
    }
    T *control = new T(this);
    control->setFont(PageControlFont());
    controls_[key] = control;
    tabChain_.push_back(control);
    return control;
}

QBoxLayout *DataWizardPage::CurrentLayout() const
{
    return row_ ? static_cast<QBoxLayout *>(row_) : static_cast<QBoxLayout *>(column_);
}

void DataWizardPage::Place(QWidget *control, int stretch)
{
    CurrentLayout()->addWidget(control, stretch);
    control->show();
    control->raise();
}

QLabel *DataWizardPage::AddPageLabel(int16_t index, const QString &caption)
{
    auto *label = MakeControl<QLabel>(WizardControl::Label, index);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setText(caption);
    Place(label);
    return label;
}

OptionItem *DataWizardPage::AddPageOptionItem(int16_t index, const QString &title, const QString &description,
                                              const QPixmap &picture)
{
    auto *item = MakeControl<OptionItem>(WizardControl::OptionItem, index);
    item->SetFont(PageControlFont());
    item->SetText(description);
    item->SetTitle(title);
    item->SetToolTipText(title);
    item->SetPicture(picture);
    item->setMinimumHeight(OptionItemHeight(8));
    itemConnections_.push_back(item->Check.Connect([this, index](bool checked) {
        if (checked)
            OptionItemChecked.Raise(index);
    }));
    CurrentLayout()->addWidget(item);
    item->show();
    return item;
}

QRadioButton *DataWizardPage::AddPageOptionButton(int16_t index, const QString &caption)
{
    auto *button = MakeControl<QRadioButton>(WizardControl::OptionButton, index);
    button->setText(caption);
    connect(button, &QRadioButton::clicked, this, [this, index] { OptionButtonClicked.Raise(index); });
    CurrentLayout()->addWidget(button);
    button->show();
    return button;
}

QLineEdit *DataWizardPage::AddPageTextBox(int16_t index, const QString &text)
{
    auto *box = MakeControl<QLineEdit>(WizardControl::TextBox, index);
    numbersOnly_.erase(index);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setEchoMode(QLineEdit::Normal);
    box->setText(text);
    box->unsetCursor();
    box->setToolTip(QString());
    box->setReadOnly(false);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, index](const QString &now) { TextChanged.Raise(index, now); });
    Place(box);
    return box;
}

QPushButton *DataWizardPage::AddPageButton(int16_t index, const QString &caption)
{
    auto *button = MakeControl<QPushButton>(WizardControl::Button, index);
    button->setText(caption);
    button->setAutoDefault(false);
    PressOnEnterWhenFocused(button);
    connect(button, &QPushButton::clicked, this, [this, index] { ButtonClicked.Raise(index); });
    Place(button);
    return button;
}

QCheckBox *DataWizardPage::AddPageCheckBox(int16_t index, const QString &caption)
{
    auto *box = MakeControl<QCheckBox>(WizardControl::CheckBox, index);
    box->setText(caption);
    connect(box, &QCheckBox::clicked, this, [this, index](bool ticked) { CheckClicked.Raise(index, ticked); });
    Place(box);
    return box;
}

QComboBox *DataWizardPage::AddPageComboBox(int16_t index, platform::RecordSet *records, const QString &textField,
                                           const QString &itemDataField, int16_t wanted)
{
    auto *combo = MakeControl<QComboBox>(WizardControl::ComboBox, index);
    combo->setEditable(false);
    combo->clear();
    if (records && records->RecordCount() > 0) {
        const int32_t textAt = records->Fields().IndexOf(textField);
        const int32_t dataAt = itemDataField.isEmpty() ? -1 : records->Fields().IndexOf(itemDataField);
        QStringList texts;
        std::vector<int32_t> data;
        for (records->MoveFirst(); !records->IsEOF(); records->MoveNext()) {
            const QVariant text = textAt >= 0 ? records->Value(textAt) : QVariant();
            texts << (text.isNull() ? QString() : text.toString());
            data.push_back(dataAt >= 0 ? records->Value(dataAt).toInt() : 0);
        }
        combo->addItems(texts);
        for (int i = 0; i < int(data.size()); ++i)
            combo->setItemData(i, data[size_t(i)]);
        combo->setCurrentIndex(0);
        records->MoveFirst();
    }
    if (combo->count() > 0 && wanted <= combo->count() - 1)
        combo->setCurrentIndex(wanted);
    // Only the user's choices are told; the fill above is not.
    connect(combo, qOverload<int>(&QComboBox::activated), this,
            [this, index, combo](int position) { ComboClicked.Raise(index, combo->itemText(position), position); });
    Place(combo);
    return combo;
}

void DataWizardPage::ClearPage()
{
    itemConnections_.clear();
    for (const auto &[key, control] : controls_) {
        if (key.first == WizardControl::TextBox && NumbersOnlyMarker(key.second) != 0)
            helper_->LimitToNumbersOff(control);
        control->hide();
        control->disconnect(this);
        control->setParent(nullptr);
        control->deleteLater();
    }
    controls_.clear();
    numbersOnly_.clear();
    tabChain_.clear();
    row_ = nullptr;
    filled_ = false;
    txtSql_->hide();
    lvwData_->hide();
    WizardEmptyLayout(column_);
}

QHBoxLayout *DataWizardPage::BeginRow()
{
    row_ = new QHBoxLayout;
    row_->setSpacing(kGap);
    column_->addLayout(row_);
    return row_;
}

void DataWizardPage::EndRow()
{
    row_ = nullptr;
}

void DataWizardPage::AddSpacing(int pixels)
{
    CurrentLayout()->addSpacing(pixels);
}

void DataWizardPage::AddStretch()
{
    CurrentLayout()->addStretch(1);
}

void DataWizardPage::FinishPage()
{
    row_ = nullptr;
    if (!filled_)
        column_->addStretch(1);
}

int DataWizardPage::OptionItemHeight(int margin) const
{
    const QFontMetrics metrics(PageControlFont());
    return std::max(32, metrics.lineSpacing() + metrics.height() + margin);
}

QWidget *DataWizardPage::Control(WizardControl kind, int16_t index) const
{
    const auto found = controls_.find(std::make_pair(kind, index));
    return found == controls_.end() ? nullptr : found->second;
}

QLabel *DataWizardPage::Label(int16_t index) const
{
    return static_cast<QLabel *>(Control(WizardControl::Label, index));
}

OptionItem *DataWizardPage::OptionItemAt(int16_t index) const
{
    return static_cast<OptionItem *>(Control(WizardControl::OptionItem, index));
}

std::vector<OptionItem *> DataWizardPage::OptionItems() const
{
    std::vector<OptionItem *> items;
    for (QWidget *control : tabChain_)
        if (auto *item = dynamic_cast<OptionItem *>(control))
            items.push_back(item);
    return items;
}

QRadioButton *DataWizardPage::OptionButton(int16_t index) const
{
    return static_cast<QRadioButton *>(Control(WizardControl::OptionButton, index));
}

QLineEdit *DataWizardPage::TextBox(int16_t index) const
{
    return static_cast<QLineEdit *>(Control(WizardControl::TextBox, index));
}

QComboBox *DataWizardPage::ComboBox(int16_t index) const
{
    return static_cast<QComboBox *>(Control(WizardControl::ComboBox, index));
}

QCheckBox *DataWizardPage::CheckBox(int16_t index) const
{
    return static_cast<QCheckBox *>(Control(WizardControl::CheckBox, index));
}

QPushButton *DataWizardPage::Button(int16_t index) const
{
    return static_cast<QPushButton *>(Control(WizardControl::Button, index));
}

void DataWizardPage::SetLabelBuddy(int16_t labelIndex, QWidget *buddy)
{
    if (QLabel *label = Label(labelIndex)) {
        label->setTextFormat(Qt::AutoText);
        label->setBuddy(buddy);
    }
}

void DataWizardPage::LimitTextBoxToNumbers(int16_t index, int32_t numberType)
{
    QLineEdit *box = TextBox(index);
    if (!box)
        return;
    helper_->LimitToNumbersOn(box, numberType);
    numbersOnly_[index] = 1;
}

int32_t DataWizardPage::NumbersOnlyMarker(int16_t index) const
{
    const auto found = numbersOnly_.find(index);
    return found == numbersOnly_.end() ? 0 : found->second;
}

void DataWizardPage::ShowSingleControl(QWidget *control, int stretch)
{
    if (control != txtSql_ && control != lvwData_)
        return;
    filled_ = filled_ || stretch > 0;
    Place(control, stretch);
}

bool DataWizardPage::eventFilter(QObject *watched, QEvent *event)
{
    // A text box selects its whole text when it gets the focus, after the
    // click that gave it the focus has placed the cursor.
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
    return QWidget::eventFilter(watched, event);
}

} // namespace Quillmark5
