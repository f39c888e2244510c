// The installation of the downloaded components (the update window's
// Install, or the end of the download in the automatic modes).
//
// It asks the main program to close over its channel, checks that no
// archive or installed file involved is locked, takes a restore point, then
// installs in stages: each component's declared file is extracted from its
// archive (Archive.h) into a staging folder inside the install folder; only
// then are the installed files swapped for the staged ones (InstallSwap.h):
// each installed file is the whole old or the whole new one at every
// instant, a failed rename puts every old file back, and a run stopped by a
// kill or a power cut is rolled back at the next start.
// An archive that is refused fails its own component only; the others are
// installed.
//
// A new file keeps the permission bits of the file it replaces; a file new
// to the installation gets 0644, or 0755 when its archive entry is
// executable. The update program's own file is delivered beside it as
// "<name>.ex_" (InstallTargets.h).
#pragma once

#include "updater/MainProgramLink.h"

#include <QColor>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace OrvoUpdate {

// What the installation needs of the update window. Rows are the indexes of
// RunState().NeededComponents; icon keys are "NeedsUpdate", "Downloaded",
// "Updating", "Updated" and "sError". The status line goes through
// SetStatusText (UpdateLog.h).
class IInstallView {
public:
    virtual ~IInstallView() = default;
    virtual void SetComponentState(qsizetype row, const QString &text, const QString &icon, const QColor &color) = 0;
    virtual void SetInstallEnabled(bool enabled) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void BringToFront() = 0;
    // Set around the file work: the window refuses to close meanwhile.
    virtual void SetInstallRunning(bool running) = 0;
    // The window is being closed: the unlimited waits of mode 3 end.
    virtual bool UnloadAccepted() const = 0;
    virtual void Unload() = 0;
    // The owner of the message boxes (may be nullptr).
    virtual QWidget *Owner() = 0;
};

struct InstallerTiming {
    // Polls of the main program after the close request, and their spacing.
    int pollIntervalMs = 100;
    int maxPolls = 101;
    // The pause between the main program's end and the file work.
    int settleMs = 500;
    // The spacing of the lock tests of mode 3.
    int lockRetryMs = 200;
};

class Installer {
public:
    explicit Installer(IInstallView &view, std::unique_ptr<IMainProgramLink> link = nullptr);
    ~Installer();

    void SetTiming(const InstallerTiming &timing) { timing_ = timing; }
    // Called before every rename of the swap with its destination; false
    // fails that rename (tests inject faults with it).
    void SetSwapHook(std::function<bool(const QString &destination)> hook) { swapHook_ = std::move(hook); }

    // Closes the main program, installs, and tells the outcome through the
    // view, messages, the log and the run state's flags.
    void Unzip();
    // The file work alone; true when every component was installed.
    bool InstallComponents();

private:
    bool WaitForMainProgram();
    bool VerifyComponents();
    bool WaitUntilWritable(qsizetype row, const QString &path, int32_t lockedText, const char *logText);
    void SetRow(qsizetype row, int32_t text, const char *icon, const QColor &color = QColor(Qt::black));
    void FailWithError(const QString &description);

    IInstallView &view_;
    std::unique_ptr<IMainProgramLink> link_;
    InstallerTiming timing_;
    std::function<bool(const QString &)> swapHook_;
};

} // namespace OrvoUpdate
