// Pure rules of the job-file commands, kept apart from the window so that
// they can be checked on their own: the three kinds Save As writes, the
// filter lists of the open and save dialogs, the extension rule of Save As
// and the comparison of a file's version with the engine's.
#pragma once

#include <QString>
#include <cstdint>

namespace Quillmark5 {

// One kind of file Save As writes: its extension (with the point) and the
// file-type flags passed to the engine's Save.
struct SaveKind {
    QString extension;
    int32_t fileType = 0;
};

// The kind of the Save As dialog's filter entry: 1 job (".lpa", 14),
// 2 labels (".lpe", 4), 3 layout (".lpl", 10); any other entry counts as
// the first.
SaveKind SaveKindOfFilter(int32_t filterIndex);

// The open dialog's filter list ("description|pattern|...").
QString OpenJobFilter();
// The Save As dialog's filter list, its entries in the order of
// SaveKindOfFilter whatever order the text table lists them in, so that
// the entry the user picks is the kind that is written.
QString SaveJobFilter();

// The name with the kind's extension appended unless its last four
// characters, in lower case, are that extension already ("a.LPA" stays,
// "a.lpe" becomes "a.lpe.lpa" for the first kind).
QString WithSaveExtension(const QString &name, const QString &extension);

// Whether a file written by version fileVersion is older than the engine
// of version engineVersion. Versions are compared number by number
// ("5.0.10" is newer than "5.0.9"; a missing number counts as 0); a file
// version that does not start with a number ("Beta", "") is never older.
bool IsOlderFileVersion(const QString &fileVersion, const QString &engineVersion);

} // namespace Quillmark5
