// The update program's settings: an INI file per user at
// $XDG_CONFIG_HOME/OrvoUpdate/OrvoUpdate.ini, and the machine's read-only
// OrvoUpdate/OrvoUpdate.ini in the folders of $XDG_CONFIG_DIRS. Names may
// hold "/" for groups. Values come back in the type of the caller's default;
// texts are stored and read as written, nothing is expanded.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <optional>

namespace OrvoUpdate {

QString UserSettingsFile();

// The user's value of name in the type of defaultValue (int, long long,
// bool, double or text); a missing value or one that does not convert gives
// defaultValue.
QVariant ReadUpdaterSetting(const QString &name, const QVariant &defaultValue);
// False when the settings file could not be written; that is told once per
// file and session in the log and on the error output, as is a damaged
// settings file set aside.
bool WriteUpdaterSetting(const QString &name, const QVariant &value);
// The machine's value: the first folder of $XDG_CONFIG_DIRS whose file holds
// name answers.
QVariant ReadMachineSetting(const QString &name, const QVariant &defaultValue);

// The address built in with -DQUILLMARK_UPDATE_URL; empty when the build
// has none. A test may set another (std::nullopt puts the built-in back).
QUrl DefaultInformationAddress();
void SetDefaultInformationAddress(std::optional<QString> address);
// The address in use (UpdateAddress.h): the machine setting
// "InformationAddress" when it is there, else the built-in one; the user's
// settings are never asked. Empty when there is none, and when the one
// found is refused: rejected then gets its text. A refused address never
// falls back to another.
QUrl InformationAddress(QString *rejected = nullptr);
// https with a host, or http to a loopback address (for tests on this
// machine); nothing else.
bool IsAcceptableInformationAddress(const QUrl &address);
// Whether a transfer of the update information that started at from may
// follow a redirect to target: an acceptable address, and never from https
// down to plain http (a loopback http address is for a test that starts
// there).
bool IsAcceptableInformationRedirect(const QUrl &from, const QUrl &target);
// "localhost" or a loopback IP address.
bool IsLoopbackHost(const QString &host);

} // namespace OrvoUpdate
