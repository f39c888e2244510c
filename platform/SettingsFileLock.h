// QSettings guards a settings file it writes with "<file>.lock", in which
// the writer names itself (process, program, host) right after creating it.
// A writer killed between the two leaves an empty lock, and QSettings takes
// an empty lock for stale only once it is 30 s old: until then every write
// to that file, by any program, waits. A lock that names its writer needs
// nothing: QSettings breaks it at once when that process is gone.
#pragma once

#include <QString>

namespace platform {

// How long a lock may stay empty before it counts as abandoned; a live
// writer names itself within microseconds.
constexpr int kAbandonedLockMs = 250;

// Call before QSettings writes settingsFile: removes its lock when the lock
// is empty and stays empty up to kAbandonedLockMs after it was made (waits
// at most that long). Any other lock, or none, is left alone.
void ClearAbandonedSettingsLock(const QString &settingsFile);

} // namespace platform
