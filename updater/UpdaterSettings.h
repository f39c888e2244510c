// The update program's settings: an INI file per user at
// $XDG_CONFIG_HOME/OrvoUpdate/OrvoUpdate.ini, and the machine's read-only
// OrvoUpdate/OrvoUpdate.ini in the folders of $XDG_CONFIG_DIRS. Names may
// hold "/" for groups. Values come back in the type of the caller's default;
// texts are stored and read as written, nothing is expanded.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

namespace OrvoUpdate {

QString UserSettingsFile();

// The user's value of name in the type of defaultValue (int, long long,
// bool, double or text); a missing value or one that does not convert gives
// defaultValue.
QVariant ReadUpdaterSetting(const QString &name, const QVariant &defaultValue);
// False when the settings file could not be written.
bool WriteUpdaterSetting(const QString &name, const QVariant &value);
// The machine's value: the first folder of $XDG_CONFIG_DIRS whose file holds
// name answers.
QVariant ReadMachineSetting(const QString &name, const QVariant &defaultValue);

// The compiled-in address of the update-information file.
QUrl DefaultInformationAddress();
// The address in use: the machine setting "InformationAddress" when it is
// acceptable there, else the compiled-in one. The user's settings are never
// asked. rejected gets the refused machine value, if any.
QUrl InformationAddress(QString *rejected = nullptr);
// https with a host, or http to a loopback address (for tests on this
// machine); nothing else.
bool IsAcceptableInformationAddress(const QUrl &address);

} // namespace OrvoUpdate
