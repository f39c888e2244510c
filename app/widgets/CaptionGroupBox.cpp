#include "app/widgets/CaptionGroupBox.h"

#include "app/shell/CaptionCheckBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Quillmark5 {

CaptionGroupBox::CaptionGroupBox(const QString &caption, CaptionKind kind, QWidget *parent)
    : QGroupBox(caption, parent)
{
    if (kind == OptionCaption) {
        auto *radio = new QRadioButton(this);
        radio->setAutoExclusive(false); // the boxes' own set keeps them exclusive
        button_ = radio;
    } else {
        button_ = new QCheckBox(this);
    }
    new QVBoxLayout(this);
    AttachCaptionCheckBox(button_, this);
    if (caption.isEmpty())
        button_->hide(); // nothing to tick: the frame stays unbroken
    connect(button_, &QAbstractButton::toggled, this, [this](bool checked) { Toggled.Raise(checked); });
}

QString CaptionGroupBox::Caption() const
{
    return button_->text();
}

void CaptionGroupBox::SetCaption(const QString &caption)
{
    button_->setText(caption);
    button_->setVisible(!caption.isEmpty());
}

bool CaptionGroupBox::Checked() const
{
    return button_->isChecked();
}

void CaptionGroupBox::SetChecked(bool value)
{
    button_->setChecked(value);
}

} // namespace Quillmark5
