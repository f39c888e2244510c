#include "app/menus/TopMenus.h"

#include "app/menus/MenuControl.h"
#include "app/session/RecentFiles.h"
#include "app/shell/FilesAndPaths.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/SettingsStore.h"
#include "app/shell/TextTable.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <map>

namespace Quillmark5 {

void BuildTopMenus(MenuControl &menu)
{
    const struct {
        const QString &key;
        int32_t text;
    } menus[] = {
        {kTopMenuFile, 104097}, {kTopMenuEdit, 104098}, {kTopMenuManage, 104099},
        {kTopMenuView, 104100}, {kTopMenuZoom, 104101}, {kTopMenuHelp, 104102},
    };
    if (menu.MenuExists(kTopMenuFile)) {
        for (auto it = std::rbegin(menus); it != std::rend(menus); ++it)
            menu.RemoveItem(it->key);
    }
    for (const auto &top : menus) {
        const int32_t item = menu.AddItem(GetText(top.text), top.key);
        if (item)
            menu.AddItem(QString(), QString(), QString(), 0, item);
    }
}

namespace {

// The widest a recent file's text may be: a sixth of the screen.
int RecentFileWidthLimit()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->geometry().width() / 6.0) : 200;
}

} // namespace

int32_t AddRecentFileItems(MenuControl &menu, int32_t parent)
{
    const QFontMetrics metrics(menu.GetMenuFontHandle());
    const int limit = RecentFileWidthLimit();
    const bool fullPaths = ExplorerShowsExtensions();
    const QStringList entries = ReadRecentFiles();
    int32_t listed = 0;
    for (const QString &path : entries) {
        if (path.isEmpty() || !FileExists(path))
            continue;
        const QString shown = metrics.elidedText(fullPaths ? path : FileTitleNoExt(path), Qt::ElideMiddle, limit);
        if (shown.isEmpty())
            continue;
        if (listed == 0)
            menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, parent);
        ++listed;
        // A "&" in a path is text, not an access key; the number is the key.
        const int32_t item = menu.AddItem(QStringLiteral("&%1 %2").arg(listed).arg(MenuLiteral(shown)), QString(),
                                          QString(), 0, parent);
        menu.SetMenuTag(item, path);
    }
    if (listed > 0)
        menu.AddItem(GetText(104113), QString(), QString(), kClearRecentFilesCode, parent);
    return listed;
}

void ClearRecentFiles(QWidget *owner)
{
    if (ShowMessage(GetText(104072), MbYesNo | MbIconQuestion, owner) != MrYes)
        return;
    ClearRecentFileList();
}

QString MenuIconName(int32_t iconSet, int32_t code)
{
    using Table = std::map<int32_t, const char *>;
    static const std::map<int32_t, Table> tables = {
        {1,
         {{1, "TBXFRMBARCODE16"}, {2, "TBXFRMTEXT16"}, {3, "TBXFRMGRAPHIC16"}, {4, "TBXFRMPAGEBOX16"},
          {5, "TBXCUT16"}, {8, "ERASE16"}, {9, "TBXZORDER16"}, {10, "TBXZORDERBACK16"}, {14, "TLBUNDO16"},
          {15, "TLBREDO16"}, {17, "TLBADDELEMENT16"}, {60, "TBXCOPY16"}, {70, "TBXPASTE16"}}},
        {2, {{1, "TLBHELP16"}, {2, "TIPOFTHEDAY16"}, {5, "AGGIORNAMENTI16"}, {7, "EMAIL16"}, {8, "EXPLORER16"}}},
        {3,
         {{1, "TBXFRMLABEL16"}, {2, "TBXFRMBARCODE16"}, {3, "TBXFRMTEXT16"}, {4, "TBXFRMGRAPHIC16"}, {6, "ADD16"},
          {7, "TBXERASE16"}, {9, "DATAUPDATE16"}, {11, "TBXDATAWIZ16"}, {12, "TBXFRMPAGEBOX16"}, {80, "TBXCOPY16"},
          {90, "TBXPASTE16"}}},
        {4, {{1, "PAGESETUP16"}, {2, "ADD16"}, {3, "TBXFRMPAGEBOX16"}, {4, "TBXPASTE16"}}},
        {5, {{1, "TLBSAVE16"}, {9, "TBXFRMBARCODE16"}, {10, "TBXFRMLABEL16"}, {11, "PAGINA16"}, {20, "BARCODE_EXPORT16"}}},
        {6, {{1, "TLBLOAD16"}, {6, "ERASE16"}}},
        {7, {{100, "TLBPRINT16"}, {300, "PRINTSETUP"}}},
        {9, {{1, "TBXCOPY16"}, {2, "TBXPASTE16"}}},
        {10,
         {{1, "TLBSAVE16"}, {4, "TLBLOAD16"}, {5, "TLBNEW16"}, {6, "ERASE16"}, {7, "TLBOPTIONS16"}, {8, "ERROR16"},
          {9, "TBXFRMBARCODE16"}, {10, "TBXFRMLABEL16"}, {11, "PAGINA16"}, {20, "BARCODE_EXPORT16"}}},
    };
    if (iconSet == 8)
        return QStringLiteral("CHECKMARK");
    const auto table = tables.find(iconSet);
    if (table == tables.end())
        return QString();
    auto entry = table->second.find(code);
    if (entry == table->second.end() && iconSet == 10) {
        // The File menu holds the print items too.
        const Table &print = tables.at(7);
        entry = print.find(code);
        if (entry == print.end())
            return QString();
    } else if (entry == table->second.end()) {
        return QString();
    }
    return QString::fromLatin1(entry->second);
}

} // namespace Quillmark5
