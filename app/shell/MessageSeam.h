// Every modal question and notice of the main program goes through one seam:
// ShowMessage for plain boxes, ShowMessageWithCheck for boxes that offer a
// check box ("don't show this again"). The standard seam shows QMessageBox;
// tests install a seam of their own that answers from a script.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace Quillmark5 {

// Style bits of a message box: one button set, one icon and one default
// button added together (e.g. 36 = Yes/No with the question icon).
enum MessageStyle : int32_t {
    MbOk = 0,
    MbOkCancel = 1,
    MbAbortRetryIgnore = 2,
    MbYesNoCancel = 3,
    MbYesNo = 4,
    MbRetryCancel = 5,
    MbIconStop = 16,
    MbIconQuestion = 32,
    MbIconExclamation = 48,
    MbIconInformation = 64,
    MbDefaultButton2 = 256,
    MbDefaultButton3 = 512,
    MbHelpButton = 0x4000,
};

// The button that closed a box; 0 when a box could not be shown.
enum MessageResult : int32_t {
    MrNone = 0,
    MrOk = 1,
    MrCancel = 2,
    MrAbort = 3,
    MrRetry = 4,
    MrIgnore = 5,
    MrYes = 6,
    MrNo = 7,
};

class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    // Shows text in a box over owner (nullptr: over the desktop) and returns
    // the button that closed it.
    virtual int32_t ShowMessage(const QString &text, int32_t style, QWidget *owner) = 0;
    // As ShowMessage, with a check box captioned checkPrompt set from
    // checkValue (0 or 1) and written back when the box closes. An empty
    // checkPrompt shows no check box and leaves checkValue alone.
    virtual int32_t ShowMessageWithCheck(const QString &prompt, int32_t style,
                                         const QString &checkPrompt, int32_t &checkValue,
                                         QWidget *parent) = 0;
    // Whether a message shows as a window of its own, modal, with its own
    // event loop (the standard seam's boxes): code that must not run the
    // event loop under its caller holds its notices back for such a seam.
    virtual bool OpensWindows() const { return false; }
};

// The seam in use; the standard one until a test installs another.
MessageSeam &CurrentMessageSeam();
// Installs seam (nullptr: the standard one again). Returns the one it replaces.
std::shared_ptr<MessageSeam> SetMessageSeam(std::shared_ptr<MessageSeam> seam);
// The seam that shows real boxes: the one the widgets library installs
// (SetStandardMessageSeamFactory, before the first call); without the
// widgets, one that writes each message to the error output.
std::shared_ptr<MessageSeam> StandardMessageSeam();
using StandardMessageSeamFactory = std::shared_ptr<MessageSeam> (*)();
void SetStandardMessageSeamFactory(StandardMessageSeamFactory factory);

int32_t ShowMessage(const QString &text, int32_t style = MbOk, QWidget *owner = nullptr);
int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                             int32_t &checkValue, QWidget *parent = nullptr);

} // namespace Quillmark5
