#include "updater/RestorePointFile.h"

#include "platform/MemoryBudget.h"

#include <QDir>
#include <QFileInfo>

namespace OrvoUpdate {

qint64 MaxRestorePointFileSize()
{
    return platform::MemoryBudget();
}

namespace {

const char kRestorePathHeader[] = "[Restore Path]";
const char kAppInfoHeader[] = "[App info]";
const char kHelpHeader[] = "[Help]";
const char kFilesHeader[] = "[Files]";

bool KnownRestoreFolderKind(const QString &kind)
{
    return kind == QLatin1String("app") || kind == QLatin1String("help") || kind == QLatin1String("html");
}

// A numeric value other than 0, or the word True, is true; 0 or False is
// false; anything else fails.
bool ReadRegisterFlag(const QString &text, bool *flag)
{
    const QString value = text.trimmed();
    if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        *flag = true;
        return true;
    }
    if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        *flag = false;
        return true;
    }
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    if (!numeric)
        return false;
    *flag = number != 0;
    return true;
}

// A text kept in one "|" field of one line: a "|" or a control character
// (a line break among them) becomes a space.
QString OneFieldText(QString text)
{
    for (QChar &c : text) {
        if (c == QLatin1Char('|') || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

bool IsPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QByteArray RestorePointText(const RestorePointData &data)
{
    QStringList lines;
    QStringList appInfo;
    for (const QString &field : data.AppInfo)
        appInfo << OneFieldText(field);
    lines << QLatin1String(kRestorePathHeader) << QDir::cleanPath(data.BackupFolder) << QLatin1String(kAppInfoHeader)
          << appInfo.join(QLatin1Char('|')) << QLatin1String(kFilesHeader);
    for (const RestorePointEntry &entry : data.Components) {
        lines << OneFieldText(entry.DisplayName) + QLatin1Char('|') + entry.FolderKind + QLatin1Char('|') + entry.FileName
                     + QLatin1Char('|') + (entry.RegisterServer ? QLatin1String("-1") : QLatin1String("0"));
    }
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

bool ParseRestorePointText(const QByteArray &bytes, RestorePointData *data, QString *error)
{
    *data = RestorePointData();
    error->clear();
    if (bytes.size() > MaxRestorePointFileSize()) {
        *error = QStringLiteral("The file is too large");
        return false;
    }
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // The last line ends with its line break too.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    qsizetype at = 0;
    const auto next = [&](QString *line) {
        if (at >= lines.size())
            return false;
        *line = lines.at(at++);
        return true;
    };
    QString line;
    if (!next(&line) || line != QLatin1String(kRestorePathHeader))
        return false;
    if (!next(&line) || line.isEmpty() || !QDir::isAbsolutePath(line)) {
        *error = QStringLiteral("The backup folder is not a full path");
        return false;
    }
    data->BackupFolder = line;
    if (!next(&line) || line != QLatin1String(kAppInfoHeader))
        return false;
    if (!next(&line))
        return false;
    data->AppInfo = line.split(QLatin1Char('|'));
    if (data->AppInfo.size() != 3)
        return false;
    if (!next(&line))
        return false;
    if (line == QLatin1String(kHelpHeader)) {
        if (!next(&line) || line.split(QLatin1Char('|')).size() != 2)
            return false;
        if (!next(&line))
            return false;
    }
    if (line != QLatin1String(kFilesHeader))
        return false;
    while (next(&line)) {
        const QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() != 4)
            return false;
        RestorePointEntry entry;
        entry.DisplayName = fields.at(0);
        entry.FolderKind = fields.at(1);
        entry.FileName = fields.at(2);
        if (!KnownRestoreFolderKind(entry.FolderKind)) {
            *error = QStringLiteral("Unknown folder kind: ") + entry.FolderKind;
            return false;
        }
        if (!IsPlainFileName(entry.FileName)) {
            *error = QStringLiteral("Not a plain file name: ") + entry.FileName;
            return false;
        }
        if (!ReadRegisterFlag(fields.at(3), &entry.RegisterServer)) {
            *error = QStringLiteral("Not a register flag: ") + fields.at(3);
            return false;
        }
        data->Components.append(entry);
    }
    if (data->Components.isEmpty()) {
        *error = QStringLiteral("The restore point names no file");
        return false;
    }
    return true;
}

bool BackupFolderInsideRoot(const QString &folder, const QString &restoreRoot)
{
    const QFileInfo root(restoreRoot);
    const QFileInfo backup(folder);
    if (!root.isDir() || !backup.isDir() || backup.isSymLink())
        return false;
    const QString canonicalRoot = root.canonicalFilePath();
    const QString canonicalBackup = backup.canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonicalBackup != folder)
        return false;
    return QFileInfo(canonicalBackup).path() == canonicalRoot && canonicalBackup != canonicalRoot;
}

} // namespace OrvoUpdate
