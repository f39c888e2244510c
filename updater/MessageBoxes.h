// The update program's one message box, HookedMessageBox, over a seam that
// tests replace. It knows the update modes: in mode 1 a box with a preset
// reply is answered with it unseen; in mode 3 no box is ever shown and the
// preset (0 when none) is the answer; modes 0 and 2 always show the box.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace OrvoUpdate {

// Style bits, as the message-box values: one button set plus one icon.
enum UpdaterMessageStyle : int32_t {
    kMbOk = 0,
    kMbOkCancel = 1,
    kMbYesNo = 4,
    kMbRetryCancel = 5,
    kMbIconStop = 16,
    kMbIconQuestion = 32,
    kMbIconExclamation = 48,
    kMbIconInformation = 64,
    kMbSystemModal = 4096,
};

enum UpdaterMessageResult : int32_t {
    kMrNone = 0,
    kMrOk = 1,
    kMrCancel = 2,
    kMrRetry = 4,
    kMrYes = 6,
    kMrNo = 7,
};

class UpdaterMessageSeam {
public:
    virtual ~UpdaterMessageSeam() = default;
    // Shows prompt captioned title over owner (nullptr: centred on the
    // screen) and returns the button pressed.
    virtual int32_t ShowBox(const QString &prompt, int32_t style, const QString &title, QWidget *owner) = 0;
};

// Installs seam (nullptr: the standard one); returns the one it replaces.
std::shared_ptr<UpdaterMessageSeam> SetUpdaterMessageSeam(std::shared_ptr<UpdaterMessageSeam> seam);
std::shared_ptr<UpdaterMessageSeam> StandardUpdaterMessageSeam();

// The update program's box: titled with its own title; the reply of a
// silent mode, or the button pressed.
int32_t HookedMessageBox(const QString &prompt, int32_t style, QWidget *owner = nullptr, int32_t preset = 0);

} // namespace OrvoUpdate
