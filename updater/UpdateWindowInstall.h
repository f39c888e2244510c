// Joins the installation to the update window: the window's Install (and the
// end of the downloads in the automatic modes) runs an Installer whose view
// is the window.
#pragma once

#include "updater/Installer.h"
#include "updater/Startup.h"

#include <memory>

namespace OrvoUpdate {

class UpdateWindow;

// The update window as the installation's view.
class UpdateWindowInstallView : public IInstallView {
public:
    explicit UpdateWindowInstallView(UpdateWindow &window) : window_(window) {}
    void SetComponentState(qsizetype row, const QString &text, const QString &icon, const QColor &color) override;
    void SetInstallEnabled(bool enabled) override;
    void SetBusyCursor(bool busy) override;
    void BringToFront() override;
    void SetInstallRunning(bool running) override;
    bool UnloadAccepted() const override;
    void Unload() override;
    QWidget *Owner() override;

private:
    UpdateWindow &window_;
    bool busy_ = false;
};

// Sets the window's install hook to an installation through link (the main
// program's channel when none is given). Returns the installer, which lives
// as long as the window.
Installer &AttachInstallation(UpdateWindow &window, std::unique_ptr<IMainProgramLink> link = nullptr);

// The factory with the installation attached to every window it makes, and
// its help opening our own page of the update window (never a file named on
// the command line).
UpdateWindowFactory WithInstallation(UpdateWindowFactory factory);

} // namespace OrvoUpdate
