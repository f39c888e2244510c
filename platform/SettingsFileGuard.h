// A check of an INI settings file before QSettings reads it. QSettings turns
// a value written as "@Variant(...)" or "@DateTime(...)" into an object
// through Qt's data streams, which trust the counts inside: a line of a
// few bytes can make it reserve gigabytes and end the program. Neither
// program writes such values, so a file holding one (or a file far larger
// than any settings file) is not given to QSettings.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Larger files are not read; ours hold a few kilobytes.
constexpr qint64 kMaxSettingsFileSize = 4 * 1024 * 1024;

// True when some value of the INI text would be read as a serialised
// object. The test errs on the safe side: escapes, quotes, line
// continuations and blanks are taken out of the whole text before it
// looks for the marks.
bool HoldsSerializedValue(const QByteArray &iniText);

// True when QSettings may read the file at path: it is missing, or it is
// at most kMaxSettingsFileSize and holds no serialised value. Otherwise,
// with moveAside, the file is renamed to "<path>.damaged" (an older one of
// that name is replaced) so that the program goes on from its defaults and
// the file stays for a look; the result is true when that worked. A file
// found safe is not read again until its size or time changes.
bool SettingsFileSafeToRead(const QString &path, bool moveAside);

} // namespace platform
