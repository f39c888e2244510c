#include "updater/HelpPages.h"

#include "updater/LanguageTable.h"
#include "updater/MessageBoxes.h"
#include "updater/UpdateLog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace OrvoUpdate {

namespace {

constexpr int32_t kTextHelpNotFound = 13;

QString &HelpFolderOverride()
{
    static QString folder;
    return folder;
}

HelpPageOpener &InstalledHelpOpener()
{
    static HelpPageOpener opener;
    return opener;
}

} // namespace

QString UpdaterHelpFolder()
{
    QStringList candidates;
    if (!HelpFolderOverride().isEmpty())
        candidates << HelpFolderOverride();
    else {
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillmark/help/orvoupdate");
#ifdef KV_UPDATER_HELP_SOURCE
        candidates << QStringLiteral(KV_UPDATER_HELP_SOURCE);
#endif
    }
    for (const QString &folder : candidates) {
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return QString();
}

void SetUpdaterHelpFolder(const QString &folder) { HelpFolderOverride() = folder; }

QString UpdaterHelpPagePath(UpdaterHelpPage page)
{
    const QString folder = UpdaterHelpFolder();
    if (folder.isEmpty())
        return QString();
    const QString path = folder
                         + (page == UpdaterHelpPage::UpdateWindow ? QStringLiteral("/update.html")
                                                                  : QStringLiteral("/restore.html"));
    return QFileInfo(path).isFile() ? path : QString();
}

void SetHelpPageOpener(HelpPageOpener opener) { InstalledHelpOpener() = std::move(opener); }

bool ShowUpdaterHelp(UpdaterHelpPage page, QWidget *owner, const QString &missingLogLine)
{
    const QString path = UpdaterHelpPagePath(page);
    if (path.isEmpty()) {
        HookedMessageBox(GetLangText(kTextHelpNotFound), kMbIconStop, owner);
        WriteLog(missingLogLine);
        return false;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    const HelpPageOpener &opener = InstalledHelpOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace OrvoUpdate
