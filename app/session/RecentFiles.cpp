#include "app/session/RecentFiles.h"

#include "app/shell/FilesAndPaths.h"
#include "app/shell/SettingsStore.h"

#include <QFileInfo>

namespace Quillmark5 {

namespace {

QString EntryName(int position)
{
    return QStringLiteral("RecentFile") + QString::number(position);
}

// The whole list in one write of the settings, so that a write that fails
// or is cut short leaves the list as it was rather than an entry lost.
// The list only helps to find files again: settings that refuse the write
// keep it in memory for the session, and the open or save that asked for it
// stands.
bool WriteRecentFiles(const QStringList &entries)
{
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < kRecentFileCount; ++i)
        values.push_back({EntryName(i + 1), i < entries.size() ? entries[i] : QString()});
    return WriteTextSettings(values);
}

} // namespace

QStringList ReadRecentFiles()
{
    QStringList entries;
    for (int i = 1; i <= kRecentFileCount; ++i)
        entries.push_back(ReadSetting(EntryName(i), QString()).toString());
    return entries;
}

bool AddRecentFile(const QString &file)
{
    for (const QString &entry : ReadRecentFiles()) {
        if (!entry.isEmpty() && FileExists(entry) && entry == file)
            return MoveRecentFileToTop(file);
    }
    return PushRecentFile(file);
}

bool PushRecentFile(const QString &file)
{
    QStringList entries = ReadRecentFiles();
    if (!entries[0].isEmpty() && entries[0] == file)
        return true;
    entries.prepend(file);
    entries.removeLast();
    return WriteRecentFiles(entries);
}

bool MoveRecentFileToTop(const QString &file)
{
    QStringList entries = ReadRecentFiles();
    const qsizetype k = entries.lastIndexOf(file);
    if (k < 0)
        return true;
    entries.removeAt(k);
    entries.prepend(file);
    return WriteRecentFiles(entries);
}

bool ClearRecentFileList()
{
    return WriteRecentFiles(QStringList());
}

bool HasRecentFiles()
{
    for (const QString &entry : ReadRecentFiles()) {
        if (entry.isEmpty())
            continue;
        // Hidden files do not count.
        const QFileInfo info(entry);
        if (info.isFile() && !info.isHidden())
            return true;
    }
    return false;
}

} // namespace Quillmark5
