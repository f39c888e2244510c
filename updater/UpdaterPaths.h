// Where the update program keeps its files, per user, after the XDG base
// directories: settings in $XDG_CONFIG_HOME/OrvoUpdate, the log in
// $XDG_STATE_HOME/OrvoUpdate, downloads in $XDG_CACHE_HOME/OrvoUpdate (mode
// 0700), the single-instance lock and channel in $XDG_RUNTIME_DIR/OrvoUpdate.
// Each is read from the environment at every call, so a test can point them
// at a temporary folder.
#pragma once

#include <QString>
#include <QStringList>

namespace OrvoUpdate {

// The update program's own title in logs, captions and messages.
QString UpdaterTitle();

// The user's folders of the update program; empty when HOME is not set and
// no XDG variable names the base folder (nothing is kept below the root).
QString UpdaterConfigFolder();
QString UpdaterStateFolder();
QString UpdaterCacheFolder();
QString UpdaterRuntimeFolder();
// $XDG_DATA_HOME/OrvoUpdate: the restore points.
QString UpdaterDataFolder();
// The folders of $XDG_CONFIG_DIRS (default /etc/xdg), each with OrvoUpdate
// appended: the machine's settings, read only.
QStringList UpdaterMachineConfigFolders();

// Creates folder (and its parents) and gives it mode 0700. False when it
// cannot be made, is no folder of ours, or is a symbolic link.
bool MakePrivateFolder(const QString &folder);

// The installation the program keeps current: the folder above bin/ when the
// program lies in a bin/ folder, else the program's own folder.
QString InstallFolderOf(const QString &programPath);
// The main program inside an install folder (bin/Quillmark5, or Quillmark5
// beside the update program when it has no bin/).
QString MainProgramPathOf(const QString &installFolder);

} // namespace OrvoUpdate
