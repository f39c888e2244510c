// Shows the user where an export went: the desktop's file manager opens the
// folder with the first exported file selected, through the freedesktop
// file-manager interface on the session bus (org.freedesktop.FileManager1,
// ShowItems; ShowFolders on the folder when the file is gone). When no bus
// or no file manager answers, the folder opens through the program's
// page-opening seam (OpenUrl), as the desktop's default handler would.
#pragma once

#include <QString>
#include <functional>

class QDBusConnection;

namespace Quillmark5 {

// How the folder was shown.
enum class ExportFolderShown { Nothing, FileManager, Desktop };

// The folder of firstFile, with the file selected when it exists. Nothing
// for an empty name.
ExportFolderShown OpenExportFolder(const QString &firstFile);
// The same over a given bus connection (a disconnected one: straight to
// the desktop).
ExportFolderShown OpenExportFolder(const QString &firstFile, const QDBusConnection &bus);

// What the export dialog calls after a successful export: OpenExportFolder
// until a test installs another (an empty function: OpenExportFolder
// again). Returns the one it replaces.
using ExportFolderOpener = std::function<ExportFolderShown(const QString &firstFile)>;
ExportFolderOpener SetExportFolderOpener(ExportFolderOpener opener);
ExportFolderShown ShowExportFolder(const QString &firstFile);

} // namespace Quillmark5
