// A short number box of the colour picker that selects its text on focus
// and checks it on leaving.
#pragma once

#include <QLineEdit>
#include <functional>

namespace Quillmark5 {

// A centred box of a few characters (three for channels and opacities). Focus selects the whole text;
// Leaving calls Validate (which may correct the text); KeyTyped runs before
// a key reaches the box.
class PickerBox : public QLineEdit {
public:
    explicit PickerBox(int maxLength = 3, QWidget *parent = nullptr);

    std::function<void()> Validate;
    std::function<void()> KeyTyped;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace Quillmark5
