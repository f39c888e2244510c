#include "engine/control/OptionInput.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

namespace kvLabelPrinter5 {

namespace {

// Watches how the option gets chosen: its access key (a shortcut event,
// whose click follows a moment later) and a mouse click arm it; a key
// pressed on the option (Space) and the arrows that move the focus onto
// it disarm it, so a choice made by walking keeps the focus where it is.
class OptionInputTie final : public QObject {
public:
    OptionInputTie(QAbstractButton *option, QWidget *input) : QObject(option), option_(option), input_(input)
    {
        option->installEventFilter(this);
        connect(option, &QAbstractButton::clicked, this, [this] { Chosen(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == option_) {
            switch (event->type()) {
            case QEvent::Shortcut: armed_ = true; break;
            case QEvent::MouseButtonRelease: {
                const auto *mouse = static_cast<QMouseEvent *>(event);
                armed_ = mouse->button() == Qt::LeftButton && option_->rect().contains(mouse->position().toPoint());
                break;
            }
            case QEvent::KeyPress: armed_ = false; break;
            case QEvent::FocusIn: {
                // The arrows move the focus onto the option before they
                // click it.
                const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                    armed_ = false;
                break;
            }
            default: break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Chosen()
    {
        const bool armed = armed_;
        armed_ = false;
        if (!armed || !input_ || !option_->isChecked())
            return;
        if (input_->isEnabled() && input_->isVisible())
            FocusAndSelectInput(input_);
    }

    QAbstractButton *option_;
    QPointer<QWidget> input_;
    bool armed_ = false;
};

} // namespace

void FocusInputWhenChosen(QAbstractButton *option, QWidget *input)
{
    if (option && input)
        new OptionInputTie(option, input);
}

void FocusAndSelectInput(QWidget *input)
{
    if (!input)
        return;
    input->setFocus(Qt::ShortcutFocusReason);
    if (auto *box = qobject_cast<QLineEdit *>(input))
        box->selectAll();
    else if (auto *number = qobject_cast<QAbstractSpinBox *>(input))
        number->selectAll();
}

} // namespace kvLabelPrinter5
