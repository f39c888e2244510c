#include "app/shell/FilesAndPaths.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"
#include "platform/RegularFile.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace Quillmark5 {

QString SafeDir(const QString &pattern, int32_t mask)
{
    if (pattern.isEmpty())
        return QString();
    const QFileInfo info(pattern);
    QDir dir = info.dir();
    if (!dir.exists())
        return QString();
    QDir::Filters filters = QDir::Files | QDir::System | QDir::NoDotAndDotDot;
    if (mask & 2)
        filters |= QDir::Hidden;
    if (mask & 16)
        filters |= QDir::Dirs;
    // QDir::System lets the name test see every kind of entry; only regular
    // files (and folders when asked) are kept below.
    const QStringList names = dir.entryList(QStringList(info.fileName()), filters, QDir::NoSort);
    for (const QString &name : names) {
        const QFileInfo entry(dir.filePath(name));
        const bool isFolder = entry.isDir() && !entry.isSymLink();
        if (isFolder ? (mask & 16) : entry.isFile())
            return name;
    }
    return QString();
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile();
}

bool FolderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString AddBackslash(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

bool DeleteFileApi(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() && QFile::remove(path);
}

QString FileTitleNoExt(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A leading dot names a hidden file; it is no extension.
    if (dot < 0 || dot <= slash + 1)
        return path;
    return path.left(dot);
}

bool ExplorerShowsExtensions()
{
    return true;
}

QString FileDisplayName(const QString &path)
{
    return FileExists(path) ? QFileInfo(path).fileName() : QString();
}

QString SafeFileName(const QString &text)
{
    QString out = text;
    for (QChar c : {u'\\', u'/', u':', u'*', u'"', u'<', u'>', u'|'})
        out.replace(c, u'_');
    return out;
}

bool ReadFileBytes(const QString &path, QByteArray &bytes)
{
    if (!FileExists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    bytes = std::move(data);
    return true;
}

QString SpecialFolderPath(int32_t folderId)
{
    switch (folderId) {
    case 5:
        return platform::UserLocation(QStandardPaths::DocumentsLocation);
    case 26:
        return platform::UserLocation(QStandardPaths::GenericDataLocation);
    default:
        return QString();
    }
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString CurrentUserName()
{
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, '\0');
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString();
}

QString FileDialogStartFolder(const QString &remembered)
{
    if (!remembered.isEmpty())
        return remembered;
    const QString documents = SpecialFolderPath(5);
    if (FolderExists(documents))
        return documents;
    const QString home = platform::UserLocation(QStandardPaths::HomeLocation);
    return FolderExists(home) ? home : QString();
}

QString DocumentsFolder()
{
    const QString docs = SpecialFolderPath(5);
    if (docs.isEmpty() || !QFileInfo(docs).isDir())
        return QString();
    return AddBackslash(docs) + QStringLiteral("Quillmark");
}

namespace {

// A value of a desktop-entry file: one line, its backslashes and line
// breaks written as escapes.
QString DesktopEntryValue(const QString &text)
{
    QString value;
    for (const QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}

// The folder's ".directory" with Icon and Comment of its [Desktop Entry]
// group set; every other line, a file manager's view settings among them,
// kept as it was.
QByteArray DirectoryFileWith(const QByteArray &old, const QString &comment)
{
    const QList<QByteArray> wanted = {QByteArrayLiteral("Icon=quillmark5"),
                                      "Comment=" + DesktopEntryValue(comment).toUtf8()};
    QList<QByteArray> lines = old.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    const auto keyOf = [](const QByteArray &line) { return line.left(line.indexOf('=')).trimmed(); };
    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == "[Desktop Entry]") {
            group = i;
            break;
        }
    }
    if (group < 0) {
        lines.insert(0, QByteArrayLiteral("[Desktop Entry]"));
        for (qsizetype k = 0; k < wanted.size(); ++k)
            lines.insert(1 + k, wanted[k]);
        if (lines.size() > 1 + wanted.size())
            lines.insert(1 + wanted.size(), QByteArray());
    } else {
        qsizetype end = group + 1;
        while (end < lines.size() && !lines[end].trimmed().startsWith('['))
            ++end;
        for (const QByteArray &line : wanted) {
            const QByteArray key = keyOf(line);
            bool replaced = false;
            for (qsizetype i = group + 1; i < end; ++i) {
                if (lines[i].contains('=') && keyOf(lines[i]) == key) {
                    lines[i] = line;
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                lines.insert(end++, line);
        }
    }
    return lines.join('\n') + '\n';
}

} // namespace

void UpdateDocumentsFolderInfo()
{
    const int32_t language = LanguageIndex();
    if (ReadSetting(QStringLiteral("DocIniFileTipLang"), int32_t(0)).toInt() == language)
        return;
    const QString folder = DocumentsFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QString path = AddBackslash(folder) + QStringLiteral(".directory");
    QByteArray old;
    if (QFileInfo::exists(path)) {
        // Only a regular file of a size such a file has is merged into;
        // anything else is left alone.
        QFile in;
        constexpr qint64 kLargest = 1 << 20;
        if (!platform::OpenRegularFile(in, path) || in.size() > kLargest)
            return;
        std::optional<QByteArray> read = platform::ReadWholeWithin(in, kLargest);
        if (!read)
            return;
        old = std::move(*read);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(DirectoryFileWith(old, GetText(110086)));
    if (!platform::CommitWhole(file))
        return;
    WriteSetting(QStringLiteral("DocIniFileTipLang"), language);
}

} // namespace Quillmark5
