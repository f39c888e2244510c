// Where an installed component lives, and the update program's own file.
//
// The installation has the layout that `cmake --install` makes: programs in
// bin/, shared libraries in lib/, help pages in share/quillmark/help/. A
// component's folder kind says which of them it goes to:
//   "app"           a shared library ("lib….so", "….so.5") into lib/,
//                   anything else into bin/ (the programs' folder; the
//                   install folder itself when it has no bin/)
//   "help", "html"  share/quillmark/help/ (made when a file goes there)
// Any other kind has no folder here and is refused when the update
// information is read.
//
// A component of kind "app" whose file name is the update program's own
// name is the update program itself, wherever it was started from; it is
// never overwritten while it runs but delivered beside it as "<name>.ex_",
// which the main program puts in place at its next start.
#pragma once

#include <QString>

namespace OrvoUpdate {

// The running update program (QCoreApplication::applicationFilePath()
// unless a test set another).
QString OwnExecutablePath();
void SetOwnExecutablePath(const QString &path);

bool IsOwnExecutable(const QString &folderKind, const QString &fileName);

// "app", "help" and "html".
bool IsKnownFolderKind(const QString &folderKind);
// "libx.so", "libx.so.5", "libx.so.5.0.1".
bool IsSharedLibraryName(const QString &fileName);

// The folders of the installation, with a trailing "/": the programs'
// (bin/, or the install folder when it has none), the libraries' (lib/; ""
// when the installation has none) and the help folder (also when it is
// still missing; "" when a file or a link stands on its way). All "" without
// an install folder. None of them is made here.
QString ProgramsFolder();
QString LibrariesFolder();
QString HelpFolder();

// The folder a component's file goes to, with a trailing "/"; "" when it
// cannot be worked out (an unknown kind, a library without lib/).
QString TargetFolderOf(const QString &folderKind, const QString &fileName);

// Makes the folder a component's file goes to when it is missing, just
// before a file is written there; true when it is a real folder then.
bool MakeTargetFolder(const QString &folderKind, const QString &fileName);

// The installed file of a component: the own executable, or the target
// folder and the file name; "" when the folder cannot be worked out.
QString InstallTargetOf(const QString &folderKind, const QString &fileName);

// "<own executable>.ex_" beside the own executable.
QString PendingSelfUpdatePath();

} // namespace OrvoUpdate
