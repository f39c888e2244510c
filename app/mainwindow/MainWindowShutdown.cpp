// What the main window keeps between runs: its placement and monitor, the
// folders of the file dialogs, the printer, the tool box's placement and the
// label view's settings; restored at start, written at exit.
#include "app/mainwindow/MainWindow.h"
#include "app/session/Templates.h"
#include "app/mainwindow/WindowPlacement.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/shell/SettingsNotices.h"

#include "app/shell/FilesAndPaths.h"
#include "app/shell/FramePlacement.h"
#include "app/shell/Measures.h"
#include "app/shell/Monitors.h"
#include "app/shell/PictureFile.h"
#include "app/shell/SettingsStore.h"
#include "engine/control/LabelPrinter.h"
#include "engine/print/PrintSettings.h"
#include "platform/ComError.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>

namespace Quillmark5 {

namespace {

QString ReadText(const QString &name)
{
    return ReadSetting(name, QString()).toString();
}

// A remembered folder that no longer exists reads empty.
QString ExistingFolder(const QString &name)
{
    const QString folder = ReadText(name);
    return FolderExists(folder) ? folder : QString();
}

} // namespace

void MainWindow::RestorePrinter()
{
    if (!ReadSetting(QStringLiteral("LoadLastPrinter"), false).toBool())
        return;
    try {
        // An empty name or a printer that is gone is refused (380); the
        // print settings then keep their printer.
        lbpMain_->PrintSettings()->SetDeviceName(ReadText(QStringLiteral("LastPrinterUsed")));
    } catch (const platform::ComError &) {
    }
}

void MainWindow::RestorePlacement()
{
    const int32_t stored = ReadSetting(QStringLiteral("WindowState"), kWindowMaximized).toInt();
    // The frame comes back where it was, or where the window was designed,
    // inside the screen it opens on (a screen that is gone or smaller now
    // would leave it out of sight).
    QRect frame = WindowFrame(this);
    if (stored == kWindowNormal) {
        if (const auto rect = ParseWindowCoordinates(ReadText(QStringLiteral("WindowCoordinates"))))
            frame = *rect;
    }
    PlaceFrame(this, frame, true);
    const Monitors monitors;
    const QString name = ReadText(QStringLiteral("Monitor"));
    if (monitors.DisplayMonitorCount() >= 2 && !name.isEmpty()) {
        for (int32_t i = 1; i <= monitors.MonitorCount(); ++i) {
            const auto target = monitors.Item(i);
            if (target->Name() == name) {
                const auto current = monitors.MonitorForWindow(this);
                MoveFormToMonitor(target.get(), current.get(), this);
                break;
            }
        }
    }
    if (stored == kWindowMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::RestoreFolders()
{
    RememberedFolders &folders = Folders();
    // The picture dialog starts in this folder and moves it on each choice.
    PictureFolder() = ExistingFolder(QStringLiteral("glb_sDirPicture"));
    folders.DirData = ExistingFolder(QStringLiteral("DirData"));
    folders.DirOpenJob = ExistingFolder(QStringLiteral("glb_sDirOpenJob"));
    if (folders.DirOpenJob.isEmpty()) {
        const QString documents = DocumentsFolder();
        if (!documents.isEmpty() && FolderExists(documents))
            folders.DirOpenJob = documents;
    }
    folders.DirSaveJob = ReadText(QStringLiteral("DirSaveJob"));
}

void MainWindow::WriteMonitor()
{
    const Monitors monitors;
    if (monitors.DisplayMonitorCount() < 2)
        return;
    if (const auto monitor = monitors.MonitorForWindow(this))
        StoreSetting(QStringLiteral("Monitor"), monitor->Name());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    const bool cancel = !session_->SaveChangesFirst();
    WriteMonitor();
    if (cancel) {
        event->ignore();
        return;
    }
    UnloadWindow();
    event->accept();
}

void MainWindow::CloseUnasked()
{
    if (!unloaded_) {
        WriteMonitor();
        UnloadWindow();
    }
    close();
}

bool MainWindow::SessionEnding(bool mayAsk)
{
    if (unloaded_ || !mayAsk)
        return true;
    return session_->SaveChangesFirst();
}

void MainWindow::ListenForSessionEnd()
{
    // Qt asks nothing by itself when the desktop session ends: without this
    // a changed job would go with the session, unasked.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager &manager) {
            if (unloaded_ || !session_->IsDirty())
                return;
            const bool mayAsk = manager.allowsInteraction();
            const bool goOn = SessionEnding(mayAsk);
            if (mayAsk)
                manager.release();
            if (!goOn)
                manager.cancel();
        },
        Qt::DirectConnection);
}

void MainWindow::UnloadWindow()
{
    unloaded_ = true;
    tmrQuit_.stop();
    // Settings that cannot be kept are told once, when all are written.
    const SettingsNoticeBatch notices;
    if (loaded_) {
        SaveEngineSettings(*lbpMain_);
        if (toolPanel_ && toolPanel_->ToolBox())
            toolPanel_->ToolBox()->StorePlacement();
        const Qt::WindowStates states = windowState();
        if (!(states & Qt::WindowMinimized)) {
            const bool maximized = states & (Qt::WindowMaximized | Qt::WindowFullScreen);
            StoreSetting(QStringLiteral("WindowState"), maximized ? kWindowMaximized : kWindowNormal);
            if (!maximized)
                StoreSetting(QStringLiteral("WindowCoordinates"), FormatWindowCoordinates(WindowFrame(this)));
        }
        const RememberedFolders &folders = Folders();
        StoreSetting(QStringLiteral("glb_sDirPicture"), PictureFolder());
        StoreSetting(QStringLiteral("DirData"), folders.DirData);
        StoreSetting(QStringLiteral("glb_sDirOpenJob"), folders.DirOpenJob);
        StoreSetting(QStringLiteral("DirSaveJob"), folders.DirSaveJob);
        // A printer never asked for was not used; naming it would ask the
        // print system on the way out.
        if (lbpMain_->PrintSettings()->PrinterKnown())
            StoreSetting(QStringLiteral("LastPrinterUsed"), lbpMain_->PrintSettings()->DeviceName());
        StoreSetting(QStringLiteral("ShowToolBox"), state_.ShowToolBox);
    }
    state_.LastSelGroup.reset();
    state_.LastSelMov.reset();
    SetMainWindowReady(false);
}

} // namespace Quillmark5
