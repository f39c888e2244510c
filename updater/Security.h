// The rights of the running program: whether this user may write the
// installation it keeps current.
#pragma once

#include <QString>

namespace OrvoUpdate {

// True when a new file can be created (and is removed again) in folder: the
// real write test, not a guess from the permission bits or the user's groups.
bool InstallFolderWritable(const QString &folder);

} // namespace OrvoUpdate
