// What the user learns about the settings files: that settings could not be
// kept (which file, why) and that a damaged settings file was set aside
// (which file, where it is now). Each file is told once per session, through
// the message seam (in print mode and without a window, one line on the
// error output). The store notes what happened while it works and never
// tells it itself: a read or a write must not open a window, with its own
// event loop, under its caller. It asks for the notices to be told later
// (TellSettingsNoticesLater); the program's own places (its way out, the
// template save) tell them at once.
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
// For the store: where messages open windows, the notices are told from
// the event loop once the current call is done; where they do not (print
// mode's lines on the error output) at once. Windows without the widgets'
// application object cannot open: the notices wait for the next
// TellSettingsNotices.
void TellSettingsNoticesLater();

// While one lives, notices wait, and so do the user's settings written
// meanwhile: the last one to end writes them to the file in one write (a
// large settings file is written once, not once for each setting), then
// tells the notices in one message (the settings written on the way out
// say so once).
class SettingsNoticeBatch {
public:
    SettingsNoticeBatch();
    ~SettingsNoticeBatch();
    SettingsNoticeBatch(const SettingsNoticeBatch &) = delete;
    SettingsNoticeBatch &operator=(const SettingsNoticeBatch &) = delete;
};

// Whether a batch is open (for the store).
bool SettingsBatchOpen();
// Writes the settings held back by the batch (the store's, SettingsStore.cpp).
void WriteBatchedSettings();

// A new session: what was told may be told again (for tests).
void ForgetSettingsNotices();

} // namespace Quillmark5
