// What a drag over the label view carries, judged by the name of its one
// file: a data file (with the connection type of its reader), a job or
// labels file (opened after the save question), a layout or settings file
// (opened at once), or nothing the view takes.
#pragma once

#include <QString>
#include <cstdint>

class QMimeData;

namespace Quillmark5 {

enum class DropKind {
    Refused,
    DataFile,
    JobFile, // ".lpa", ".lpe"
    LayoutFile, // ".lpl", ".lpi"
};

struct DroppedFile {
    DropKind kind = DropKind::Refused;
    QString file; // the local path
    QString extension; // lower case, without the point
    int32_t connectionType = 0; // for data files
};

// Exactly one URL, naming an existing local file or folder whose name has
// an extension of the table; anything else (no data, no URLs, several, a
// remote URL, a missing path, a name without extension or with an unknown
// one) is refused.
DroppedFile ReadDroppedFile(const QMimeData *data);

} // namespace Quillmark5
