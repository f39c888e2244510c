// Restore-point files are opened from anywhere: any bytes read or fail, a
// file that reads names only plain file names of known folder kinds, writes
// back to the same text, and its backup folder is accepted only directly
// inside the restore root.
#include "updater/RestorePointFile.h"

#include <QDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace OrvoUpdate;

namespace {

void RequireRestorePoint(bool condition)
{
    if (!condition)
        std::abort();
}

// A restore root with one backup folder, the one the seeds name.
const QString &FuzzRestoreRoot()
{
    static const QString root = [] {
        const QString path = QStringLiteral("/tmp/orvoupdate-fuzz-restore");
        QDir().mkpath(path + QStringLiteral("/.453563854166667"));
        return path;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RestorePointData read;
    QString error;
    if (!ParseRestorePointText(bytes, &read, &error))
        return 0;
    RequireRestorePoint(!read.Components.isEmpty() && read.AppInfo.size() == 3);
    for (const RestorePointEntry &entry : read.Components) {
        RequireRestorePoint(IsPlainFileName(entry.FileName));
        RequireRestorePoint(entry.FolderKind == QLatin1String("app") || entry.FolderKind == QLatin1String("help")
                            || entry.FolderKind == QLatin1String("html"));
    }
    if (BackupFolderInsideRoot(read.BackupFolder, FuzzRestoreRoot()))
        RequireRestorePoint(read.BackupFolder == FuzzRestoreRoot() + QStringLiteral("/.453563854166667"));
    // What was read writes back to a text that reads the same.
    RestorePointData again;
    if (!read.BackupFolder.contains(QLatin1Char('\n')) && QDir::cleanPath(read.BackupFolder) == read.BackupFolder) {
        RequireRestorePoint(ParseRestorePointText(RestorePointText(read), &again, &error));
        RequireRestorePoint(again.Components.size() == read.Components.size());
    }
    return 0;
}
