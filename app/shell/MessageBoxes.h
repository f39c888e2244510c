// The program's message boxes on QMessageBox. A style is the sum of a button
// set, an icon and a default button (see MessageStyle); the result is the
// button that closed the box (MessageResult).
//
//  - Button sets 0 to 5; any other value, or a style with a bit outside the
//    known ones, shows OK only, without icon.
//  - 0x4000 adds a Help button that does nothing and keeps the box open.
//  - The close box (and Esc) answers OK on an OK box and Cancel where there
//    is one; Yes/No and Abort/Retry/Ignore boxes close only by a button.
//  - A default number beyond the set's buttons marks no default; Enter then
//    presses the button that has the focus.
//  - Standard button texts come in the interface language; a caller may
//    give its own captions instead.
#pragma once

#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramIdentity.h"

#include <QIcon>
#include <QString>
#include <cstdint>

class QWidget;

namespace Quillmark5 {

// Own captions for the standard buttons; an empty one keeps the standard
// text.
struct MessageBoxCaptions {
    QString ok, cancel, abort, retry, ignore, yes, no;
};

// The program's icon, on every box's title bar.
QIcon ProgramIcon();

// Shows one box modal over parent (centred over it; over the screen with
// nullptr) and returns the result. An empty title shows the program title.
// With a checkPrompt, a check box set from checkValue (0 or 1, else error
// 380) whose state is written back however the box closes; with an empty
// one, checkValue is left alone.
int32_t MessageBoxEx(const QString &prompt, int32_t style, const QString &title, QWidget *parent,
                     const MessageBoxCaptions &captions, const QString &checkPrompt, int32_t &checkValue);

// A standard system icon by its number (32513 stop, 32514 question, 32515
// exclamation, 32516 information, 32512 application); a null icon for any
// other number.
QIcon GetStandardIcon(int32_t iconId);

// The seam that shows real boxes. A minimised main window is restored first.
// A failure of a check-box box shows its description in one stop box and
// answers 0.
class QtMessageSeam : public MessageSeam {
public:
    int32_t ShowMessage(const QString &text, int32_t style, QWidget *owner) override;
    int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                                 int32_t &checkValue, QWidget *parent) override;
    bool OpensWindows() const override { return true; }
};

} // namespace Quillmark5
