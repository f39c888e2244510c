// The main program's side of the update program: the weekly check at start,
// the Help menu's update command, the start of the update program with its
// argument string, a waiting new copy of the updater put in place, and the
// per-user channel on which the updater asks whether the main program runs
// and asks it to close (the messages are in updater/UpdaterChannel.h).
//
// The update program lies beside the main program ("OrvoUpdate" in the
// program folder). On a system install, where this user cannot write the
// installation, updates come from the package manager: the Help menu's
// command is disabled and the weekly check does nothing.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace Quillmark5 {

class MainWindow;

// The modes the main program starts the update program in.
inline constexpr int32_t kUpdateModeAutomatic = 2;  // from the Help menu
inline constexpr int32_t kUpdateModeSilent = 3;     // from the weekly check

// The text that says updates come from the package manager (the disabled
// menu command's tooltip).
inline constexpr int32_t kTextUpdatesFromPackageManager = 120301;
// The text that says no update address is configured, so updates come with
// the installation.
inline constexpr int32_t kTextNoUpdateAddress = 120302;

// The folder of the main program and the update program: the running
// program's own folder unless a caller pointed it elsewhere ("" puts it
// back).
QString UpdaterProgramFolder();
void SetUpdaterProgramFolder(const QString &folder);
// <folder>/OrvoUpdate and the waiting new copy <folder>/OrvoUpdate.ex_.
QString UpdaterProgramPath();
QString WaitingUpdaterPath();
// The installation the update program keeps current: the folder above the
// program folder when that is a "bin" folder, else the program folder.
QString UpdaterInstallFolder();
// True when this user cannot write the installation (a system install).
bool UpdatesFromPackageManager();
// True when the update program has an address to ask: the machine setting
// of the update program, else the address built in with
// -DQUILLMARK_UPDATE_URL (updater/UpdateAddress.h). Without one the weekly
// check starts nothing and the Help menu's command says that updates come
// with the installation. A test may set the built-in address
// (std::nullopt puts the real one back).
bool UpdateAddressConfigured();
void SetBuiltInUpdateAddress(std::optional<QString> address);

// The setting (current user) with the day of the last weekly check, a whole
// number of days counted from 30 December 1899.
QString LastUpdateCheckSetting();

// The Help menu's command: starts the update program in mode, when it is
// there; on a system install it says that updates come from the package
// manager instead, and without an update address that they come with the
// installation (owner: the box's owner).
void CheckForUpdates(int32_t mode, QWidget *owner = nullptr);
// At every start outside print mode: starts the update program silently at
// most about once a week, never while its update or restore window is open.
void WeeklyUpdateCheck();
// Starts the update program in mode without waiting for it; nothing when it
// is missing. An update program that is still closing gets a bounded time
// to end first.
void StartUpdater(int32_t mode);
// The one argument of the update program: 11 fields joined by "|".
QString UpdaterCommandLine(int32_t mode);
// endClosing true: whether the update program shows its update or restore
// window. endClosing false: waits (bounded) for an update program that is
// closing to end; true when it still runs.
bool CheckUpdaterWindows(bool endClosing);
// At start, before ListenForUpdater: a waiting "OrvoUpdate.ex_" replaces the
// update program in one rename while no update program and no other copy of
// the main program runs.
void ReplaceUpdaterExe();
// True while this process answers on the main program's channel; a
// channel of the window's side counts itself in (+1) as it starts to
// listen and out (-1) as it stops.
bool MainProgramChannelHeldHere();
void CountMainProgramChannel(int change);
// Answers the update program for as long as window lives: "running", and
// "close", which closes the window as the user's close command does.
void ListenForUpdater(MainWindow &window);
// What a close request does to window: false, and nothing happens, while a
// modal window is open or the window is busy (printing); else the window's
// own close, its save question included. True when it closed.
bool CloseForUpdater(QWidget &window);

} // namespace Quillmark5
