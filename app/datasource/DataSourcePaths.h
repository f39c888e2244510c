// Data-file paths stored in label files: a file shipped with the program is
// stored with the placeholder "[INSTALLDIR]" for the installation's data
// folder (share/quillmark of the prefix), so that the link survives another
// installation place. Stored paths may come from Windows and use
// backslashes after the placeholder.
#pragma once

#include <QString>

namespace Quillmark5 {

inline constexpr char16_t kInstallDirPlaceholder[] = u"[INSTALLDIR]";

// The installation's data folder, without a trailing "/".
QString InstallDataFolder();
// The first "[INSTALLDIR]" (exact letter case) replaced by the data folder,
// with the backslashes after it turned into "/"; other paths unchanged.
QString ExpandInstallDir(const QString &path);
// The first occurrence of the data folder (exact letter case) at the start
// of a path replaced by "[INSTALLDIR]"; other paths unchanged.
QString CollapseInstallDir(const QString &path);

} // namespace Quillmark5
