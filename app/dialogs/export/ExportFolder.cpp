#include "app/dialogs/export/ExportFolder.h"

#include "app/shell/UrlSeam.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <utility>

namespace Quillmark5 {

namespace {

// A file manager that is started by the call may take a moment to answer.
constexpr int kFileManagerTimeoutMs = 5000;

bool AskFileManager(const QDBusConnection &bus, const QString &method, const QUrl &target)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"), method);
    call << QStringList{QString::fromUtf8(target.toEncoded())} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, kFileManagerTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

ExportFolderOpener &InstalledExportFolderOpener()
{
    static ExportFolderOpener opener;
    return opener;
}

} // namespace

ExportFolderOpener SetExportFolderOpener(ExportFolderOpener opener)
{
    return std::exchange(InstalledExportFolderOpener(), std::move(opener));
}

ExportFolderShown ShowExportFolder(const QString &firstFile)
{
    const ExportFolderOpener &opener = InstalledExportFolderOpener();
    return opener ? opener(firstFile) : OpenExportFolder(firstFile);
}

ExportFolderShown OpenExportFolder(const QString &firstFile)
{
    return OpenExportFolder(firstFile, QDBusConnection::sessionBus());
}

ExportFolderShown OpenExportFolder(const QString &firstFile, const QDBusConnection &bus)
{
    if (firstFile.isEmpty())
        return ExportFolderShown::Nothing;
    const QFileInfo file(firstFile);
    const QString folder = QDir::cleanPath(file.absolutePath());
    const bool present = file.exists();
    if (present ? AskFileManager(bus, QStringLiteral("ShowItems"), QUrl::fromLocalFile(file.absoluteFilePath()))
                : AskFileManager(bus, QStringLiteral("ShowFolders"), QUrl::fromLocalFile(folder)))
        return ExportFolderShown::FileManager;
    OpenUrl(QUrl::fromLocalFile(folder));
    return ExportFolderShown::Desktop;
}

} // namespace Quillmark5
