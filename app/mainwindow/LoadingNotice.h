// The notice of a long load of a job file from the window: which file is
// being opened, a busy bar and Cancel.
//
// The load runs on the window's thread. The watch installs a load hook
// (engine/file/LoadProgress.h) for as long as it lives; once the load has
// run for a moment the hook shows the notice and from then on lets the
// queued events run every tenth of a second or so, and stops the load at its
// next step when the user asked. The notice is shown without blocking, but
// application-modal, as the data refresh's progress window is: while the
// load keeps the thread, input reaches only the notice, so Cancel and Esc
// stay usable and the main window takes none. Closing the notice through the
// window manager cancels as well. When the load begins to take the file into
// the job (the part that cannot be stopped) the hook is told once: the notice
// greys Cancel and from then on Esc and closing are ignored.
#pragma once

#include "app/session/JobSession.h"

#include <QDialog>
#include <QString>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Quillmark5 {

class LoadingNotice : public QDialog {
public:
    LoadingNotice(const QString &file, QWidget *owner);
    ~LoadingNotice() override;

    // True once Cancel was clicked, Esc pressed or the window closed before
    // the last stage of the load.
    bool CancelRequested() const { return cancel_; }
    // The load has begun to take the file into the job and can no longer
    // be stopped: Cancel is greyed and Esc and closing do nothing.
    void EnterLastStage();
    bool InLastStage() const { return lastStage_; }

    QLabel *TextLabel() const { return lblText_; }
    QProgressBar *BusyBar() const { return prgBusy_; }
    QPushButton *CancelButton() const { return cmdCancel_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void RequestCancel();

    bool cancel_ = false;
    bool lastStage_ = false;
    QLabel *lblText_;
    QProgressBar *prgBusy_;
    QPushButton *cmdCancel_;
};

// How long a load runs before its notice shows, and how often the events
// run while it is shown (milliseconds).
constexpr int kLoadNoticeDelayMs = 400;
constexpr int kLoadEventsEveryMs = 100;

// The watch of JobSession::Host::watchLoad for a window: the notice over
// owner for a load of file that takes longer than kLoadNoticeDelayMs.
std::unique_ptr<JobSession::LoadWatch> WatchWindowLoad(const QString &file, QWidget *owner);

// The notice of the load running now, while it is shown; else nullptr.
LoadingNotice *CurrentLoadingNotice();

} // namespace Quillmark5
