// What the start-up dialog lists: the recent job files that still exist and
// the example jobs. Read afresh at every call; nothing here writes a
// setting.
#pragma once

#include <QString>
#include <vector>

namespace Quillmark5 {

// One file the dialog offers: its caption and its full path.
struct StartupEntry {
    QString title;
    QString path;
};

// At most this many recent files and examples are offered.
constexpr int kStartupListLength = 4;

// The entries "RecentFile1" to "RecentFile8" that name an existing regular
// file, newest first, at most four; the caption is the file name without
// its extension.
std::vector<StartupEntry> RecentStartupEntries();

// The folder of the example jobs: "ExampleDir" of the user, else of the
// machine, else the shipped examples folder (ExamplesFolder).
QString ExampleFolder();

// At most four of the folder's ".lpa" files (regular files only, the first
// four by name), sorted by caption: the file name without its last four
// characters. An empty or missing folder gives none.
std::vector<StartupEntry> ExampleEntries(const QString &folder);

} // namespace Quillmark5
