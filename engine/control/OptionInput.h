// An option button with an input of its own beside it ("Pages:" and its
// range box, "Pages from" and its first page): choosing the option with its
// access key or with the mouse puts the focus in the input with its text
// selected, so the user types the value at once instead of hunting for the
// box. The arrow keys that walk through a set of options leave the focus on
// the option they reach, so the walk goes on; Tab reaches the input as
// before. Every window of the engine and of its hosts ties its pairs here.
#pragma once

class QAbstractButton;
class QWidget;

namespace kvLabelPrinter5 {

// From now on, for the life of both. The input takes the focus only while
// it is enabled and shown (its option usually enables it on toggled, which
// comes before the choice is complete).
void FocusInputWhenChosen(QAbstractButton *option, QWidget *input);

// The focus in input with its whole text selected (a text box, or a number
// box's text); the reason is the one a user's access key gives.
void FocusAndSelectInput(QWidget *input);

} // namespace kvLabelPrinter5
