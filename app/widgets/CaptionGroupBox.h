// A group box whose caption is a check box or an option button: clicking
// the caption text ticks it. An empty caption keeps the frame unbroken.
#pragma once

#include "platform/Event.h"

#include <QGroupBox>

class QAbstractButton;

namespace Quillmark5 {

class CaptionGroupBox : public QGroupBox {
public:
    enum CaptionKind { CheckCaption, OptionCaption };

    explicit CaptionGroupBox(const QString &caption, CaptionKind kind = CheckCaption, QWidget *parent = nullptr);

    QAbstractButton *CaptionButton() const { return button_; }
    QString Caption() const;
    // A text shows the caption button with it; an empty text hides the
    // button and leaves the frame unbroken.
    void SetCaption(const QString &caption);
    bool Checked() const;
    void SetChecked(bool value);

    // (checked) after every change of the caption button.
    platform::Event<bool> Toggled;

private:
    QAbstractButton *button_;
};

} // namespace Quillmark5
