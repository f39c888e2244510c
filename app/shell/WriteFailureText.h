// A failed write in words: which file, and why, in the interface language.
// Every save that fails (a job, a template, the label view's settings, the
// program's settings) tells the user through these.
#pragma once

#include "platform/WriteFailure.h"

#include <QString>

namespace Quillmark5 {

// One sentence that says why (the system's own words when no text of ours
// fits).
QString WriteFailureReason(const platform::WriteFailure &failure);
// The file's name as the user knows it, a line break and the reason.
QString WriteFailureDetails(const platform::WriteFailure &failure);
// Why the save of path failed: the reason the writer noted for that file
// (platform::LastSaveFailure), else what the place shows. An empty path is
// a file of the user's that has no place: there is no home folder.
platform::WriteFailure SaveFailureOf(const QString &path);
// "The file could not be saved.", then the file and the reason.
QString SaveFailedMessage(const QString &path);

} // namespace Quillmark5
