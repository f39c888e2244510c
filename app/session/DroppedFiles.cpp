#include "app/session/DroppedFiles.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace Quillmark5 {

namespace {

struct ExtensionKind {
    const char *extension;
    DropKind kind;
    int32_t connectionType;
};

// Connection types of the data-source readers: 1 older Excel, 19 Excel
// 2007, 5 older Access, 20 Access 2007, 6 delimited text, 9 dBase, 12 the
// Lotus sheets (all three formats).
constexpr ExtensionKind kExtensions[] = {
    {"xls", DropKind::DataFile, 1},    {"xlsx", DropKind::DataFile, 19}, {"mdb", DropKind::DataFile, 5},
    {"accdb", DropKind::DataFile, 20}, {"txt", DropKind::DataFile, 6},   {"csv", DropKind::DataFile, 6},
    {"dbf", DropKind::DataFile, 9},    {"wk1", DropKind::DataFile, 12},  {"wk3", DropKind::DataFile, 12},
    {"wk4", DropKind::DataFile, 12},   {"lpa", DropKind::JobFile, 0},    {"lpe", DropKind::JobFile, 0},
    {"lpl", DropKind::LayoutFile, 0},  {"lpi", DropKind::LayoutFile, 0},
};

} // namespace

DroppedFile ReadDroppedFile(const QMimeData *data)
{
    DroppedFile dropped;
    if (!data || !data->hasUrls())
        return dropped;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile())
        return dropped;
    const QString path = urls[0].toLocalFile();
    // The extension of the last component only: a point in a folder's name
    // is none. A dragged folder is judged by its name as a file is; what it
    // leads to finds no file in it (a job is not opened, a group's settings
    // open without a source).
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (path.isEmpty() || dot < 0 || !QFileInfo::exists(path))
        return dropped;
    const QString extension = name.mid(dot + 1).toLower();
    for (const ExtensionKind &entry : kExtensions) {
        if (extension == QLatin1String(entry.extension)) {
            dropped.kind = entry.kind;
            dropped.file = path;
            dropped.extension = extension;
            dropped.connectionType = entry.connectionType;
            break;
        }
    }
    return dropped;
}

} // namespace Quillmark5
