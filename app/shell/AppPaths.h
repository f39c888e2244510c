// Where the program keeps its files. What the user makes or the program
// writes (templates such as "Default.lpa", logs, caches) lives per user in
// the freedesktop folders; what ships with the program (the layout
// catalogue, clip art, help pages, default templates) is read from the
// install prefix's share/quillmark/, or from the source tree's
// share/quillmark/ when the program runs from its build folder.
#pragma once

#include <QString>

namespace Quillmark5 {

// $XDG_DATA_HOME/Quillmark: the user's own data (templates among them).
QString UserDataFolder();
// UserDataFolder()/templates: "Default.lpa", "Default.lpl", "Default.lpi".
QString UserTemplatesFolder();
// UserDataFolder()/logs.
QString LogFolder();
// $XDG_CACHE_HOME/Quillmark.
QString CacheFolder();
// The shipped, read-only data folder; "" when none is found.
QString SharedDataFolder();
// SharedDataFolder()/layouts: the layout catalogue, one folder per kind of
// paper, one ".lpl" layout file per sheet; "" when no shared data folder is
// found.
QString LayoutsFolder();
// SharedDataFolder()/examples: the example jobs the start-up dialog offers;
// "" when no shared data folder is found.
QString ExamplesFolder();
// The user's copy of a data file (relative to UserDataFolder()) when there
// is one, else the shipped copy (relative to SharedDataFolder()), else "".
QString FindDataFile(const QString &relativePath);
// Makes folder (and its parents) when missing; false when it cannot.
bool EnsureFolder(const QString &folder);

} // namespace Quillmark5
