// ReadSetting and WriteSetting: the program's one way to keep settings
// between runs. Every setting is a named value under the program's settings
// key below one of two roots (kHKeyCurrentUser for nearly everything,
// kHKeyLocalMachine, read only, for what the installation provides); see
// Registry.h for where the files are.
//
// Stored forms: integers that fit 32 bits and Booleans (1/0) as numbers,
// reals as text with a decimal point, dates and times as ISO 8601 text,
// texts exactly as given. Other values (empty, byte arrays, lists ...)
// store nothing but still create the settings key.
#pragma once

#include "app/shell/Registry.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace Quillmark5 {

// The settings key below each root.
QString ProgramSettingsKey();

// The value name under the settings key, converted to the type of
// defaultValue: short, int, long long, unsigned char, float, double, bool,
// QDate, QDateTime; any other type (QString among them) gets the value as
// read, so a stored number read with a text default comes back as text.
// Reals read with "." or ","; Booleans from a number (not 0 is true) or
// "True"/"False". A missing, empty or unconvertible value (a text that is
// no number, a number out of the type's range) gives defaultValue. Never
// throws.
QVariant ReadSetting(const QString &name, const QVariant &defaultValue, int32_t root = kHKeyCurrentUser);

// Stores value under name. Never throws: a value that cannot be written
// (the file refuses it, the disk is full or read-only) is kept in memory,
// where ReadSetting finds it for the rest of the session, and the user is
// told once per file which file could not be written and why
// (SettingsNotices.h). The local machine's file is never written, and a
// value for it is not kept. True when the file holds the value. While a
// SettingsNoticeBatch is open, the user's values are held back and written
// in one write when it ends (true: they will be).
bool WriteSetting(const QString &name, const QVariant &value, int32_t root = kHKeyCurrentUser);
// Stores several texts under the settings key of the current user in one
// write of the file: all of them or none (then kept in memory and told as
// WriteSetting does).
bool WriteTextSettings(const QList<std::pair<QString, QString>> &values);
// Forgets the values kept in memory and what the user was told: a new
// session (for tests).
void ForgetSettingsSession();

// The value read converted to the type of defaultValue as ReadSetting does;
// an invalid result when it does not convert.
QVariant ConvertSetting(const QVariant &read, const QVariant &defaultValue);

// The installation folder: the local machine's "InstallDir" when set, else
// the prefix found from the program's location (the folder above bin/, or
// the program's own folder when it does not sit in a bin/).
QString InstallFolder();

} // namespace Quillmark5
