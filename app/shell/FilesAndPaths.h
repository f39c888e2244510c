// Small file and path services that every window uses. None of them throws
// unless its comment says so; a failure gives the "nothing" result ("",
// false, an untouched array).
#pragma once

#include "platform/RegularFile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace Quillmark5 {

// Name (without folder) of the first entry that matches the pattern (the
// file-name part may hold "*" and "?") and the attribute mask; "" when none
// matches. Mask bits: 2 hidden entries (names beginning with "."), 16
// folders; plain files always match. 4 (system) has no counterpart and adds
// nothing.
QString SafeDir(const QString &pattern, int32_t mask);
// A regular file (a dot file too); false for folders, devices, FIFOs and
// sockets, and for "".
bool FileExists(const QString &path);
bool FolderExists(const QString &path);
// The path followed by "/" unless it ends in one; "" gives "/".
QString AddBackslash(const QString &path);
bool DeleteFileApi(const QString &path);
// The path without the extension of its last component ("report.tar.gz"
// gives "report.tar"; a dot in a folder name is no extension).
QString FileTitleNoExt(const QString &path);
// File managers here show extensions: always true.
bool ExplorerShowsExtensions();
// The name of an existing regular file as stored on disk; "" when there is
// none.
QString FileDisplayName(const QString &path);
// The text with "\", "/", ":", "*", double quote, "<", ">" and "|" each
// replaced by "_"; "?" stays.
QString SafeFileName(const QString &text);
// Fills bytes with the whole file (an empty file gives an empty array). A
// missing file or a path that is no regular file leaves bytes as they were.
// Returns whether it read the file.
bool ReadFileBytes(const QString &path, QByteArray &bytes);
// Flushes the folder that holds path to the disk (saves through a temporary
// file do so themselves; this is for files put in place otherwise).
using platform::FlushFolderOf;
// The path of a special folder: 5 the user's documents, 26 the user's
// application data ($XDG_DATA_HOME); "" for any other id or when the
// platform names none.
QString SpecialFolderPath(int32_t folderId);
QString ComputerName();
// The effective user's login name.
QString CurrentUserName();
// The folder a file dialog opens in: the folder the caller remembers, or,
// when it remembers none, the user's documents folder (the home folder when
// there is no documents folder). Never the program's working folder, which
// means nothing to the user. "" only without HOME.
QString FileDialogStartFolder(const QString &remembered);
// The program's folder under the user's documents ("" when there is no
// documents folder); it is not created.
QString DocumentsFolder();
// Gives the program's folder under the documents its icon and its tip (text
// 110086 in the interface language) in the folder's ".directory" file, which
// file managers read; once for each interface language: the language last
// written is kept in the setting "DocIniFileTipLang". A folder that does not
// exist is left alone and the setting unwritten, so the next call tries
// again; so does any failure to write.
void UpdateDocumentsFolderInfo();

} // namespace Quillmark5
