// The list of recently used job files: the settings "RecentFile1" (newest)
// to "RecentFile8" (oldest), each a full path or empty. Entries are compared
// as text, exactly; the list may hold a file twice and names of files that
// are gone. Nothing is kept in memory: every call reads the settings again,
// so two running copies of the program share one list.
#pragma once

#include <QString>
#include <QStringList>

namespace Quillmark5 {

constexpr int kRecentFileCount = 8;

// The eight entries, position 1 first.
QStringList ReadRecentFiles();
// The changes below write the whole list at once and never throw: false
// when the settings refused the write, and the list is as it was.
//
// A file that was opened: moved to the top when an entry names it and the
// file exists, else pushed on top.
bool AddRecentFile(const QString &file);
// Puts file on top unless it is there already; the oldest entry drops out.
// An entry of the same name further down stays.
bool PushRecentFile(const QString &file);
// Moves the last entry equal to file to the top; the entries above it move
// down one place. Nothing when no entry equals file.
bool MoveRecentFileToTop(const QString &file);
// Empties every entry.
bool ClearRecentFileList();
// Whether an entry names an existing, visible file.
bool HasRecentFiles();

} // namespace Quillmark5
