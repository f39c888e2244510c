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

void WriteRecentFiles(const QStringList &entries)
{
    for (int i = 0; i < kRecentFileCount; ++i)
        WriteSetting(EntryName(i + 1), i < entries.size() ? entries[i] : QString());
}

} // namespace

QStringList ReadRecentFiles()
{
    QStringList entries;
    for (int i = 1; i <= kRecentFileCount; ++i)
        entries.push_back(ReadSetting(EntryName(i), QString()).toString());
    return entries;
}

void AddRecentFile(const QString &file)
{
    for (const QString &entry : ReadRecentFiles()) {
        if (!entry.isEmpty() && FileExists(entry) && entry == file) {
            MoveRecentFileToTop(file);
            return;
        }
    }
    PushRecentFile(file);
}

void PushRecentFile(const QString &file)
{
    QStringList entries = ReadRecentFiles();
    if (!entries[0].isEmpty() && entries[0] == file)
        return;
    entries.prepend(file);
    entries.removeLast();
    WriteRecentFiles(entries);
}

void MoveRecentFileToTop(const QString &file)
{
    QStringList entries = ReadRecentFiles();
    const qsizetype k = entries.lastIndexOf(file);
    if (k < 0)
        return;
    entries.removeAt(k);
    entries.prepend(file);
    WriteRecentFiles(entries);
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
