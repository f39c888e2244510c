#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/editors/common/EditorFrame.h"
#include "app/help/HelpLinks.h"

#include "app/shell/ActiveTextDialog.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/TextTable.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/control/Helper.h"
#include "engine/control/cLimitEdit.h"
#include "engine/model/IMoveable.h"
#include "engine/model/RtfStringEx.h"
#include "platform/ComError.h"
#include "platform/widgets/DialogFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

QLineEdit *NumberBox(QWidget *parent, int maxLength, const QString &initial)
{
    auto *box = new QLineEdit(initial, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(maxLength);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 12);
    return box;
}

QLabel *RowLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

ActiveItemDialog::ActiveItemDialog(QWidget *parent)
    : QDialog(parent),
      helper_(std::make_unique<Helper>())
{
    platform::UseDialogFrame(this);
    setObjectName(QStringLiteral("frmActiveText"));
    InstallHelpKey(this, [this] { return HelpTopic(); });
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // The source row (reference or field), then the counter rows, then the
    // format row: a form without counter rows is shorter by just those.
    sourceRow_ = new QWidget(this);
    auto *sourceGrid = new QGridLayout(sourceRow_);
    sourceGrid->setContentsMargins(0, 0, 0, 0);
    sourceLabel_ = RowLabel(sourceRow_);
    source_ = new QComboBox(sourceRow_);
    source_->setObjectName(QStringLiteral("cboSource"));
    source_->setMinimumWidth(220);
    sourceGrid->addWidget(sourceLabel_, 0, 0);
    sourceGrid->addWidget(source_, 0, 1);
    sourceGrid->setColumnMinimumWidth(0, 120);
    sourceGrid->setColumnStretch(1, 1);
    outer->addWidget(sourceRow_);

    counterRows_ = new QWidget(this);
    auto *grid = new QGridLayout(counterRows_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(0, 120);
    int row = 0;
    BuildCounterRows(grid, row);
    outer->addWidget(counterRows_);

    auto *formatRow = new QGridLayout;
    auto *formatLabel = RowLabel(this);
    formatLabel->setText(GetText(111005));
    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("cboFormat"));
    format_->setEditable(true);
    format_->setInsertPolicy(QComboBox::NoInsert);
    format_->addItems(FormatPatterns());
    formatLabel->setBuddy(format_);
    formatRow->addWidget(formatLabel, 0, 0);
    formatRow->addWidget(format_, 0, 1);
    formatRow->setColumnMinimumWidth(0, 120);
    formatRow->setColumnStretch(1, 1);
    outer->addLayout(formatRow);

    outer->addSpacing(8);
    auto *bottom = new QHBoxLayout;
    help_ = NewHelpIcon(this);
    connect(help_, &QToolButton::clicked, this, [this] { ShowHelpTopic(HelpTopic()); });
    bottom->addWidget(help_);
    showOnInsert_ = new QCheckBox(GetText(111012), this);
    showOnInsert_->setObjectName(QStringLiteral("chkShow"));
    bottom->addWidget(showOnInsert_, 1);
    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    cancel_->setAutoDefault(false);
    PressOnEnterWhenFocused(cancel_);
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);
    outer->addLayout(bottom);

    connect(ok_, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    for (QLineEdit *box : {start_, step_, digits_})
        box->installEventFilter(this);
}

void ActiveItemDialog::BuildCounterRows(QGridLayout *grid, int &row)
{
    QWidget *p = counterRows_;
    auto addRow = [&](int textId, QWidget *entry, QWidget *beside = nullptr) {
        QLabel *label = RowLabel(p);
        label->setText(GetText(textId));
        label->setBuddy(entry);
        grid->addWidget(label, row, 0);
        grid->addWidget(entry, row, 1, Qt::AlignLeft);
        if (beside)
            grid->addWidget(beside, row, 2);
        ++row;
        return label;
    };
    counterType_ = new QComboBox(p);
    counterType_->setObjectName(QStringLiteral("cboCntType"));
    counterType_->setMinimumWidth(220);
    addRow(111002, counterType_);
    grid->addWidget(counterType_, row - 1, 1, 1, 2);
    restart_ = new QComboBox(p);
    restart_->setObjectName(QStringLiteral("cboCntSeed"));
    restart_->addItem(GetText(300126));
    restart_->addItem(GetText(300127));
    restartLabel_ = addRow(300124, restart_);
    start_ = NumberBox(p, 8, QStringLiteral("0"));
    start_->setObjectName(QStringLiteral("txtCntStart"));
    updateAfterPrint_ = new QCheckBox(GetText(111003), p);
    updateAfterPrint_->setObjectName(QStringLiteral("chkCntUpdate"));
    addRow(110999, start_, updateAfterPrint_);
    step_ = NumberBox(p, 8, QStringLiteral("1"));
    step_->setObjectName(QStringLiteral("txtCntStep"));
    addRow(111000, step_);
    repetitions_ = NumberBox(p, 3, QStringLiteral("1"));
    repetitions_->setObjectName(QStringLiteral("txtCntRepetitions"));
    addRow(300123, repetitions_);
    maximum_ = NumberBox(p, 8, QString());
    maximum_->setObjectName(QStringLiteral("txtCntMaxValue"));
    auto *noMaximum = new QLabel(GetText(300128), p);
    noMaximum->setForegroundRole(QPalette::PlaceholderText);
    addRow(300125, maximum_, noMaximum);
    digits_ = NumberBox(p, 3, QStringLiteral("1"));
    digits_->setObjectName(QStringLiteral("txtCntDigits"));
    addRow(111001, digits_);
    grid->setColumnStretch(2, 1);
}

ActiveItemDialog::~ActiveItemDialog()
{
    for (QLineEdit *box : {start_, step_, maximum_, digits_, repetitions_}) {
        try {
            helper_->LimitToNumbersOff(box);
        } catch (const platform::ComError &) {
        }
    }
}

void ActiveItemDialog::Load()
{
    // text-ids: 110992-110997 300000-300017
    kind_ = item_ ? item_->ExStringType() : kvest_PlainText;
    const bool counter = kind_ == kvest_Counter;
    counterRows_->setVisible(counter);
    sourceRow_->setVisible(!counter);
    bool insertsDirectly = false;
    switch (kind_) {
    case kvest_Reference: {
        sourceLabel_->setText(GetText(110998));
        source_->clear();
        const int32_t count = ReferenceCountFor(owner_.get());
        for (int32_t i = 0; i < count; ++i)
            source_->addItem(GetText(300000 + i));
        source_->setCurrentIndex(item_->Reference() < count ? item_->Reference() : -1);
        insertsDirectly = InsertsWithoutDialog(kind_);
        break;
    }
    case kvest_Counter: {
        restartLabel_->setEnabled(groupIndex_ >= 2);
        restart_->setEnabled(groupIndex_ >= 2);
        const QString startText = QString::number(item_->CounterStart(), 'g', 15);
        if (startText.size() > start_->maxLength())
            start_->setMaxLength(int(startText.size()));
        counterType_->clear();
        for (int32_t i = 0; i <= 5; ++i)
            counterType_->addItem(GetText(110992 + i));
        counterType_->setCurrentIndex(item_->CounterType());
        start_->setText(startText);
        step_->setText(QString::number(item_->CounterStep()));
        digits_->setText(QString::number(item_->CounterNumDigits()));
        updateAfterPrint_->setChecked(item_->CounterUpdateAfterPrint());
        repetitions_->setText(QString::number(item_->CounterRepetitions()));
        restart_->setCurrentIndex(item_->CounterSeedAtGroupStart() ? 1 : 0);
        maximum_->setText(QString::number(item_->CounterWrapValue()));
        insertsDirectly = InsertsWithoutDialog(kind_);
        break;
    }
    case kvest_Field:
        sourceLabel_->setText(GetText(111004));
        source_->clear();
        source_->addItems(OfferedFields(owner_));
        source_->setCurrentIndex(source_->findText(item_->Field(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        insertsDirectly = InsertsWithoutDialog(kind_);
        break;
    default:
        break;
    }
    format_->setCurrentText(item_ ? item_->Format() : QString());
    showOnInsert_->setChecked(!insertsDirectly);

    helper_->LimitToNumbersOn(start_, kvNT_Integer | kvNT_Negative);
    helper_->LimitToNumbersOn(step_, kvNT_Integer | kvNT_Negative);
    helper_->LimitToNumbersOn(maximum_, kvNT_Integer | kvNT_Negative);
    helper_->LimitToNumbersOn(digits_, kvNT_Integer);
    helper_->LimitToNumbersOn(repetitions_, kvNT_Integer);
    adjustSize();
}

ActiveItemEntries ActiveItemDialog::Entries() const
{
    ActiveItemEntries e;
    e.kind = kind_;
    e.source = source_->currentIndex();
    e.field = source_->currentText();
    e.counterType = counterType_->currentIndex();
    e.restart = restart_->currentIndex();
    e.start = start_->text();
    e.step = step_->text();
    e.repetitions = repetitions_->text();
    e.maximum = maximum_->text();
    e.digits = digits_->text();
    e.updateAfterPrint = updateAfterPrint_->isChecked();
    e.format = format_->currentText();
    return e;
}

int32_t ActiveItemDialog::HelpTopic() const
{
    switch (kind_) {
    case kvest_Reference:
        return 4060;
    case kvest_Counter:
        return 4040;
    case kvest_Field:
        return 4020;
    default:
        return 0;
    }
}

QWidget *ActiveItemDialog::ControlOf(ActiveItemControl control) const
{
    switch (control) {
    case ActiveItemControl::Source:
        return source_;
    case ActiveItemControl::CounterType:
        return counterType_;
    case ActiveItemControl::Restart:
        return restart_;
    case ActiveItemControl::Start:
        return start_;
    case ActiveItemControl::Step:
        return step_;
    case ActiveItemControl::Repetitions:
        return repetitions_;
    case ActiveItemControl::Maximum:
        return maximum_;
    case ActiveItemControl::Digits:
        return digits_;
    case ActiveItemControl::None:
        break;
    }
    return nullptr;
}

void ActiveItemDialog::OkClicked()
{
    if (!item_)
        return;
    const ActiveItemEntries entries = Entries();
    const ActiveItemRefusal refusal = ValidateActiveItem(entries);
    if (refusal.failed)
        return;
    if (refusal.textId) {
        if (QWidget *control = ControlOf(refusal.control); control && control->isEnabled())
            control->setFocus();
        ShowMessage(GetText(refusal.textId), MbIconExclamation, this);
        return;
    }
    if (!StoreActiveItem(*item_, entries))
        return;
    success_ = true;
    const QString setting = ShowOnInsertSetting(kind_);
    if (!setting.isEmpty())
        WriteSetting(setting, !showOnInsert_->isChecked());
    accept();
}

bool ActiveItemDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            SelectAllText(box);
    return QDialog::eventFilter(watched, event);
}

namespace {

bool RunActiveItemDialog(QWidget *owner, const QString &caption, const std::shared_ptr<RtfStringEx> &item,
                         const std::shared_ptr<IMoveable> &element, int32_t groupIndex)
{
    if (!item)
        return false;
    try {
        ActiveItemDialog dialog(owner);
        dialog.SetRtfEx(item);
        dialog.SetOwner(element);
        dialog.SetGroupIndex(groupIndex);
        dialog.Load();
        dialog.setWindowTitle(caption);
        dialog.exec();
        return dialog.Success();
    } catch (const platform::ComError &) {
        return false;
    }
}

class ActiveItemDialogService final : public ActiveTextDialog {
public:
    bool Edit(QWidget *owner, const QString &caption, const std::shared_ptr<RtfStringEx> &item,
              const std::shared_ptr<IMoveable> &element, int32_t groupIndex) override
    {
        return RunActiveItemDialog(owner, caption, item, element, groupIndex);
    }
};

} // namespace

bool EditActiveItem(QWidget *owner, const QString &caption, const std::shared_ptr<RtfStringEx> &item,
                    const std::shared_ptr<IMoveable> &element, int32_t groupIndex)
{
    // The dialog installed for the program (or a test's stand-in).
    ActiveTextDialogFactory factory = SetActiveTextDialogFactory(nullptr);
    SetActiveTextDialogFactory(factory);
    if (!factory || !item)
        return false;
    try {
        const std::unique_ptr<ActiveTextDialog> dialog = factory();
        return dialog && dialog->Edit(owner, caption, item, element, groupIndex);
    } catch (const platform::ComError &) {
        return false;
    }
}

void RegisterActiveItemDialog()
{
    SetActiveTextDialogFactory([] { return std::make_unique<ActiveItemDialogService>(); });
}

} // namespace Quillmark5
