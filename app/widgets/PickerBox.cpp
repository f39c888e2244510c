#include "app/widgets/PickerBox.h"

#include "app/shell/TextBoxSelection.h"

#include <QTimer>

namespace Quillmark5 {

PickerBox::PickerBox(int maxLength, QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignCenter);
    setMaxLength(maxLength);
}

void PickerBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // After a click the press would clear a selection made now.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            SelectAllText(this);
    });
}

void PickerBox::focusOutEvent(QFocusEvent *event)
{
    if (Validate)
        Validate();
    QLineEdit::focusOutEvent(event);
}

void PickerBox::keyPressEvent(QKeyEvent *event)
{
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (text() != before && KeyTyped)
        KeyTyped();
}

} // namespace Quillmark5
