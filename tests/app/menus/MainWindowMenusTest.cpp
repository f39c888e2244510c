// The main window's side of its menu control: the six top menus on its menu
// bar, the filler of a menu that opens, the icons of items with negative
// codes by the icon set, and the routing of a chosen top-menu item.
#include "app/mainwindow/MainWindowFixture.h"

#include "app/menus/MenuControl.h"
#include "app/menus/TopMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::MainWindowTest;

TEST_F(MainWindowTest, TopMenusOnTheMenuBar)
{
    MainWindow window;
    QStringList texts;
    for (QAction *action : window.menuBar()->actions()) {
        texts << action->text();
        EXPECT_TRUE(action->menu()) << action->text().toStdString();
    }
    EXPECT_EQ(texts, QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Labels"),
                                  QStringLiteral("&View"), QStringLiteral("&Zoom"), QStringLiteral("&Help")}));
    MenuControl &menu = window.Menus().XPMenu();
    EXPECT_EQ(menu.MenuIndex(kTopMenuHelp), 11);
    EXPECT_EQ(menu.Caption(12), QString()); // the placeholder that makes a drop-down

    // Built again (a change of language), the bar shows them once.
    BuildTopMenus(menu);
    EXPECT_EQ(menu.Count(), 12);
    EXPECT_EQ(window.menuBar()->actions().size(), 6);
}

TEST_F(MainWindowTest, OpeningATopMenuFillsItAndAsksForIconsByTheIconSet)
{
    MainWindow window;
    MenuControl &menu = window.Menus().XPMenu();
    std::vector<std::pair<int32_t, int32_t>> asked;
    window.Menus().MenuItemIcon = [&](int32_t iconSet, int32_t code) {
        asked.push_back({iconSet, code});
        return QIcon();
    };
    window.Menus().FillTopMenu = [&](int32_t item) {
        if (menu.MenuKey(item) != kTopMenuFile)
            return;
        window.Menus().SetMenuPopupShowing(10);
        menu.ClearSubMenusOfItem(item);
        menu.AddItem(QStringLiteral("New\tCTRL+N"), QString(), QString(), -5, item);
        menu.AddItem(QStringLiteral("-"), QString(), QString(), 0, item);
        menu.AddItem(QStringLiteral("Recent"), QString(), QString(), 0, item);
    };
    QMenu *file = menu.SubMenuOf(kTopMenuFile);
    ASSERT_TRUE(file);
    Q_EMIT file->aboutToShow();
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_EQ(file->actions().front()->text(), QStringLiteral("New\tCTRL+N"));
    // Only the negative code asks, with the absolute value.
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{10, 5}}));
    // A menu the filler does not know stays as it was.
    Q_EMIT menu.SubMenuOf(kTopMenuZoom)->aboutToShow();
    EXPECT_EQ(menu.SubMenuOf(kTopMenuZoom)->actions().size(), 1);
}

TEST_F(MainWindowTest, ATopMenuChoiceGoesToItsMenusCommandByKey)
{
    MainWindow window;
    MenuControl &menu = window.Menus().XPMenu();
    std::vector<QString> routed;
    window.Menus().TopMenuCommand = [&](const QString &key, int32_t item) {
        routed.push_back(key + QLatin1Char(':') + menu.Caption(item));
    };
    const int32_t help = menu.MenuIndex(kTopMenuHelp);
    const int32_t about = menu.AddItem(QStringLiteral("About"), QString(), QString(), -9, help);
    const int32_t sub = menu.AddItem(QStringLiteral("Export"), QString(), QString(), -20, menu.MenuIndex(kTopMenuFile));
    const int32_t deep = menu.AddItem(QStringLiteral("Pages"), QString(), QString(), -11, sub);
    // An item under a root without a key (a popup's) is not routed.
    const int32_t root = menu.AddItem(QString(), QString(), QString(), 0, 0, false, true, false);
    const int32_t loose = menu.AddItem(QStringLiteral("Loose"), QString(), QString(), 1, root);

    menu.ActionOf(about)->trigger();
    menu.ActionOf(deep)->trigger();
    menu.ActionOf(loose)->trigger();
    EXPECT_EQ(routed, std::vector<QString>({QStringLiteral("TOPMENU_HELP:About"), QStringLiteral("TOPMENU_FILE:Pages")}));
}

} // namespace KV_UNITY_ID
