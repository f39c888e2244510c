// The channel between a running export and whoever started it: the export
// engines and the PDF writer's last step report every step through it,
// learn through it whether the user wants to stop, and take from it the
// window that owns every dialog and message box of the run. The export
// dialog implements it.
//
// Calling order of one run (n images or pages, m pages actually made):
//   single image:            Parent reads, Init(1), Increment (its Cancel is
//                            not looked at), CleanUp
//   single PDF page:         Parent reads, Init(1), Increment, Freeze,
//                            Init(1), Increment("Exporting"), CleanUp
//   walk or page range:      Parent reads, Init(n), Increment per image
//                            until one sets Cancel, CleanUp
//   walk or range into PDF:  Parent reads, Init(n), Increment per page until
//                            one sets Cancel, Freeze, Init(m), m x
//                            Increment("Exporting"), CleanUp
//   save dialog or overwrite question cancelled: Parent reads only
//   an error:                the calls made so far, no CleanUp (the caller
//                            calls it while it handles the error)
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace Quillmark5 {

class IProgress {
public:
    virtual ~IProgress() = default;
    // The window that owns the run's save dialog and message boxes.
    virtual QWidget *Parent() = 0;
    // A new series of at most maxCount steps starts.
    virtual void Init(int32_t maxCount) = 0;
    // One step is about to be done; text names it and is left as it is. Set
    // cancel to ask the caller to stop (callers pass false in).
    virtual void Increment(bool &cancel, QString &text) = 0;
    // The run has ended, normally or by cancel.
    virtual void CleanUp() = 0;
    // From now on the run can no longer be cancelled.
    virtual void Freeze() = 0;
};

} // namespace Quillmark5
