#include "app/dialogs/startup/StartupLists.h"

#include "app/session/RecentFiles.h"
#include "app/shell/AppPaths.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace Quillmark5 {

std::vector<StartupEntry> RecentStartupEntries()
{
    std::vector<StartupEntry> entries;
    for (const QString &path : ReadRecentFiles()) {
        if (static_cast<int>(entries.size()) == kStartupListLength)
            break;
        if (path.isEmpty() || !FileExists(path))
            continue;
        // The name as the file system holds it.
        const QString stored = FileDisplayName(path);
        entries.push_back({FileTitleNoExt(stored.isEmpty() ? QFileInfo(path).fileName() : stored), path});
    }
    return entries;
}

QString ExampleFolder()
{
    const QString key = QStringLiteral("ExampleDir");
    QString folder = ReadSetting(key, QString(), kHKeyCurrentUser).toString();
    if (folder.isEmpty())
        folder = ReadSetting(key, QString(), kHKeyLocalMachine).toString();
    return folder.isEmpty() ? ExamplesFolder() : folder;
}

std::vector<StartupEntry> ExampleEntries(const QString &folder)
{
    std::vector<StartupEntry> entries;
    if (folder.isEmpty() || !FolderExists(folder))
        return entries;
    const QDir dir(folder);
    // The listing in name order, so that the same four are offered on every
    // file system.
    const QStringList names = dir.entryList({QStringLiteral("*.lpa")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        if (static_cast<int>(entries.size()) == kStartupListLength)
            break;
        const QString path = dir.filePath(name);
        if (!FileExists(path))
            continue;
        entries.push_back({name.left(name.size() - 4), path});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const StartupEntry &a, const StartupEntry &b) { return a.title < b.title; });
    return entries;
}

} // namespace Quillmark5
