#include "updater/UpdateWindowInstall.h"

#include "updater/HelpPages.h"
#include "updater/UpdateWindow.h"

#include <QApplication>
#include <QPushButton>

namespace OrvoUpdate {

void UpdateWindowInstallView::SetComponentState(qsizetype row, const QString &text, const QString &icon,
                                                 const QColor &color)
{
    if (QTreeWidgetItem *item = window_.RowOfComponent(int(row)))
        window_.SetRowState(item, icon.toLatin1().constData(), text, color);
}

void UpdateWindowInstallView::SetInstallEnabled(bool enabled) { window_.InstallButton()->setEnabled(enabled); }

void UpdateWindowInstallView::SetBusyCursor(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void UpdateWindowInstallView::BringToFront() { window_.RaiseWindow(); }

void UpdateWindowInstallView::SetInstallRunning(bool running) { window_.SetInstallRunning(running); }

bool UpdateWindowInstallView::UnloadAccepted() const { return window_.IsUnloaded(); }

void UpdateWindowInstallView::Unload() { window_.Unload(); }

QWidget *UpdateWindowInstallView::Owner() { return &window_; }

namespace {

// The view and the installer of one window, owned by its install hook.
struct WindowInstallation {
    WindowInstallation(UpdateWindow &window, std::unique_ptr<IMainProgramLink> link)
        : view(window), installer(view, std::move(link))
    {
    }
    UpdateWindowInstallView view;
    Installer installer;
};

} // namespace

Installer &AttachInstallation(UpdateWindow &window, std::unique_ptr<IMainProgramLink> link)
{
    auto installation = std::make_shared<WindowInstallation>(window, std::move(link));
    window.SetInstallHook([installation] { installation->installer.Unzip(); });
    return installation->installer;
}

UpdateWindowFactory WithInstallation(UpdateWindowFactory factory)
{
    return [factory] {
        std::unique_ptr<IUpdateWindow> window = factory ? factory() : nullptr;
        if (auto *updateWindow = dynamic_cast<UpdateWindow *>(window.get())) {
            AttachInstallation(*updateWindow);
            updateWindow->SetHelpOpener([updateWindow] {
                ShowUpdaterHelp(UpdaterHelpPage::UpdateWindow, updateWindow, QStringLiteral("HTML Help file not found"));
            });
        }
        return window;
    };
}

} // namespace OrvoUpdate
