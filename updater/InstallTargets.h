// Where an installed component lives, and the update program's own file.
// A component of kind "app" whose file name is the update program's own
// name is the update program itself, wherever it was started from (the
// install folder or its bin/); it is never overwritten while it runs but
// delivered beside it as "<name>.ex_", which the main program puts in place
// at its next start.
#pragma once

#include <QString>

namespace OrvoUpdate {

// The running update program (QCoreApplication::applicationFilePath()
// unless a test set another).
QString OwnExecutablePath();
void SetOwnExecutablePath(const QString &path);

bool IsOwnExecutable(const QString &folderKind, const QString &fileName);

// The installed file of a component: the own executable, or FolderOfKind
// and the file name; "" for an unknown kind.
QString InstallTargetOf(const QString &folderKind, const QString &fileName);

// "<own executable>.ex_" beside the own executable.
QString PendingSelfUpdatePath();

} // namespace OrvoUpdate
