// A check of an INI settings file before QSettings reads it. QSettings turns
// a value written as "@Variant(...)" or "@DateTime(...)" into an object
// through Qt's data streams, which trust the counts inside: a line of a
// few bytes can make it reserve gigabytes and end the program. Neither
// program writes such values, so a file holding one (or a file far larger
// than any settings file) is not given to QSettings.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QSettings;

namespace platform {

// Larger files are not read: an eighth of the memory budget
// (MemoryBudget.h), as QSettings holds what it reads several times over.
// Ours hold a few kilobytes, but a setting that lists many layouts or
// fields grows with them, and a file refused is set aside.
qint64 MaxSettingsFileSize();

// True when some value of the INI text would be read as a serialised
// object. The test errs on the safe side: escapes, quotes, line
// continuations and blanks are taken out of the whole text before it
// looks for the marks.
bool HoldsSerializedValue(const QByteArray &iniText);

// True when QSettings may read the file at path: it is missing, or it is
// a regular file (after following links) of at most MaxSettingsFileSize
// that holds no serialised value. Anything else is refused before it is
// opened: a pipe would block the open or the read for good. Otherwise, with
// moveAside, the file (a pipe, a device or its link too, but never a
// folder) is set aside as "<path>.damaged" (SetSettingsFileAside) so that
// the program goes on from its defaults and the file stays for a look; the
// result is true when that worked. With moveAside (the user's own file), a
// file with lines QSettings cannot read is damaged too: QSettings would keep
// the lines that happen to read, random ones among them, and write them
// back. A folder of that name is never read nor moved: false. A file found
// safe is not read again until its size or time changes.
bool SettingsFileSafeToRead(const QString &path, bool moveAside);

// QSettings parses a file again for every object made on it, unless another
// object on the same file lives: the settings of a large file would be read
// whole for every value looked up. This keeps one object on each of the
// last few files opened, so that a look-up costs a check of the file's size
// and time; a file changed on the disk is still read again.
void KeepSettingsFileParsed(const QString &path);

// Renames path to "<path>.damaged", or to "<path>.damaged-2", "-3", ... when
// copies set aside before hold those names (none is replaced), and tells the
// sink the name it was kept under; false when it could not be renamed.
bool SetSettingsFileAside(const QString &path);

// Told once for every settings file set aside, after the fact, with the
// file's name and the name it was kept under. One sink per program.
using SettingsSetAsideSink = void (*)(const QString &path, const QString &aside);
void SetSettingsSetAsideSink(SettingsSetAsideSink sink);

// The bytes of a settings file; none when it cannot be read.
std::optional<QByteArray> SettingsFileBytes(const QString &path);

// Whether the file QSettings just wrote holds every value s holds, each as
// s holds it (a file that does is taken as safe to read as it now is). QSaveFile puts a file in place whose last buffered write
// failed, so a full disk leaves a file cut short that QSettings reports as
// written; a line QSettings cannot write back whole reads back otherwise.
bool SettingsWrittenWhole(QSettings &s);

// Puts the bytes of a settings file back, every write checked.
void PutBackSettingsFile(const QString &path, const QByteArray &bytes);

} // namespace platform
