#include "app/dialogs/RotationDialog.h"
#include "app/help/HelpLinks.h"

#include "app/shell/TextBoxSelection.h"
#include "app/shell/Measures.h"
#include "app/dialogs/OkCancelButtons.h"
#include "app/shell/TextTable.h"
#include "engine/control/Helper.h"
#include "engine/control/cLimitEdit.h"
#include "platform/VbMath.h"
#include "platform/widgets/DialogFrame.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace Quillmark5 {

namespace {

// What the last OK confirmed, for the rest of the run.
struct RememberedRotation {
    bool saved = false;
    float angle = 0;
    int32_t mode = 1;
};

RememberedRotation &Remembered()
{
    static RememberedRotation remembered;
    return remembered;
}

} // namespace

RotationDialog::RotationDialog(QWidget *owner, std::shared_ptr<kvLabelPrinter5::Helper> helper)
    : QDialog(owner),
      helper_(helper ? std::move(helper) : std::make_shared<kvLabelPrinter5::Helper>())
{
    platform::UseDialogFrame(this);
    InstallHelpKey(this, 2240);
    setWindowTitle(GetText(110157));

    auto *frame = new QGroupBox(GetText(109027), this);
    txtAngle_ = new QLineEdit(QStringLiteral("0"), frame);
    txtAngle_->setMaxLength(5);
    txtAngle_->setAlignment(Qt::AlignCenter);
    txtAngle_->setFixedWidth(txtAngle_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);
    sldAngle_ = new QSlider(Qt::Horizontal, frame);
    sldAngle_->setRange(0, 359);
    sldAngle_->setSingleStep(1);
    sldAngle_->setPageStep(5);
    sldAngle_->setToolTip(GetText(111108));
    sldAngle_->setMinimumWidth(180);
    optMode_[0] = new QRadioButton(GetText(111106), frame);
    optMode_[1] = new QRadioButton(GetText(111107), frame);
    optMode_[0]->setChecked(true);

    auto *angleRow = new QHBoxLayout;
    angleRow->addWidget(txtAngle_);
    angleRow->addWidget(sldAngle_, 1);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(angleRow);
    frameLayout->addWidget(optMode_[0]);
    frameLayout->addWidget(optMode_[1]);

    QHBoxLayout *buttons = AddHelpAndOkCancelRow(this, 2240, cmdOk_, cmdCancel_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    helper_->LimitToNumbersOn(txtAngle_, kvLabelPrinter5::kvNT_Decimal);
    txtAngle_->installEventFilter(this);

    const RememberedRotation &remembered = Remembered();
    if (remembered.saved) {
        optMode_[remembered.mode == 2 ? 1 : 0]->setChecked(true);
        // The slider stays at 0 until the box is checked.
        txtAngle_->setText(RotationText(remembered.angle));
    }

    connect(sldAngle_, &QSlider::valueChanged, this, [this](int value) { SliderMoved(value); });
    connect(txtAngle_, &QLineEdit::textChanged, this, [this] { cmdOk_->setEnabled(true); });
}

RotationDialog::~RotationDialog()
{
    txtAngle_->removeEventFilter(this);
    helper_->LimitToNumbersOff(txtAngle_);
}

float RotationDialog::Angle() const
{
    return float(RotationBoxValue(txtAngle_->text()));
}

int32_t RotationDialog::Mode() const
{
    return optMode_[0]->isChecked() ? 1 : 2;
}

void RotationDialog::ValidateAngle()
{
    const double value = RotationBoxValue(txtAngle_->text());
    const QString text = RotationText(value);
    if (txtAngle_->text() != text)
        txtAngle_->setText(text);
    // Whole degrees; an angle that rounds up to 360 is 0 on the slider.
    const int degrees = int(platform::RoundHalfEven(value)) % 360;
    busy_ = true;
    sldAngle_->setValue(degrees);
    busy_ = false;
}

void RotationDialog::SliderMoved(int value)
{
    if (busy_)
        return;
    busy_ = true;
    txtAngle_->setText(QString::number(value));
    cmdOk_->setEnabled(true);
    busy_ = false;
}

void RotationDialog::accept()
{
    // Enter takes OK without leaving the box: check it first.
    ValidateAngle();
    success_ = true;
    RememberedRotation &remembered = Remembered();
    remembered.saved = true;
    remembered.angle = Angle();
    remembered.mode = Mode();
    QDialog::accept();
}

bool RotationDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtAngle_) {
        if (event->type() == QEvent::FocusIn)
            SelectAllText(txtAngle_);
        else if (event->type() == QEvent::FocusOut)
            ValidateAngle();
    }
    return QDialog::eventFilter(watched, event);
}

bool RotationDialog::Ask(QWidget *owner, const std::shared_ptr<kvLabelPrinter5::Helper> &helper, float &angle,
                         int32_t &mode)
{
    RotationDialog dialog(owner, helper);
    dialog.exec();
    if (!dialog.Success())
        return false;
    angle = dialog.Angle();
    mode = dialog.Mode();
    return true;
}

void RotationDialog::ForgetRemembered()
{
    Remembered() = RememberedRotation();
}

} // namespace Quillmark5
