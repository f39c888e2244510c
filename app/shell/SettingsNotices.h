// What the user learns about the settings files: that settings could not be
// kept (which file, why) and that a damaged settings file was set aside
// (which file, where it is now). Each file is told once per session, through
// the message seam (in print mode and without a window, one line on the
// error output). The store notes what happened while it works and tells it
// once its call is done, never in the middle of a read or a write.
#pragma once

#include "platform/WriteFailure.h"

#include <QString>

namespace Quillmark5 {

// A write of settings that failed; the values stay in memory.
void NoteSettingsNotKept(const platform::WriteFailure &failure);
// A damaged settings file set aside under the name aside.
void NoteSettingsSetAside(const QString &path, const QString &aside);
// Tells what was noted and not told yet, unless a batch is open.
void TellSettingsNotices();

// While one lives, notices wait; the last one to end tells them all in one
// message (the settings written on the way out say so once).
class SettingsNoticeBatch {
public:
    SettingsNoticeBatch();
    ~SettingsNoticeBatch();
    SettingsNoticeBatch(const SettingsNoticeBatch &) = delete;
    SettingsNoticeBatch &operator=(const SettingsNoticeBatch &) = delete;
};

// A new session: what was told may be told again (for tests).
void ForgetSettingsNotices();

} // namespace Quillmark5
