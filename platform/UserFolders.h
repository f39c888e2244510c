// The user's own folders, as the XDG base directories name them. Without
// HOME, Qt puts every folder that no XDG variable names below the root of
// the file system ("/.config", "/.local/share", "/Documents"): those are no
// folders of the user's, and nothing is kept there.
#pragma once

#include "platform/WriteFailure.h"

#include <QStandardPaths>
#include <QString>

namespace platform {

// $variable when it names an absolute folder, else $HOME/homeFallback;
// empty when neither (HOME not set).
QString XdgBaseFolder(const char *variable, const char *homeFallback);

// QStandardPaths::writableLocation(location), or empty where it would
// stand below the root of the file system for want of HOME.
QString UserLocation(QStandardPaths::StandardLocation location);

// A HOME that names a folder relative to the working folder (HOME=home/me)
// is made absolute against the working folder at start, as every part of
// the program would otherwise take it against whatever folder it stands in
// then, and Qt's folders below it would come out relative. Called first
// thing in main(), before any thread starts.
void MakeHomeAbsolute();

// Why there is no user folder (HOME is not set), in English for a log
// line; a window says it through the failure of kind NoHome.
QString NoHomeReason();
// The failure of a file of the user's that has no folder for want of HOME.
WriteFailure NoHomeFailure();

} // namespace platform
