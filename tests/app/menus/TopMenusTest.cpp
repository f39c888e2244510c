// The File and Edit menus of the menu bar, opened as the user opens them
// (aboutToShow): their items, enabled states, recent files, icons and the
// commands their items run.
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/menus/MenuControl.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/TopMenus.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/UrlSeam.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/Text.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <map>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;
using QuillmarkTest::ShownPopup;

namespace {

struct ShownItem {
    int32_t index = 0;
    int32_t code = 0;
    QString caption;
    QString tag;
    bool enabled = true;
};

// Opens the top menu with key as the menu bar does and lists its items.
std::vector<ShownItem> Open(MainWindow &window, const QString &key)
{
    MenuControl &menu = window.Menus().XPMenu();
    QMenu *sub = menu.SubMenuOf(key);
    EXPECT_TRUE(sub);
    if (!sub)
        return {};
    Q_EMIT sub->aboutToShow();
    std::vector<ShownItem> items;
    for (int32_t item = menu.FirstChild(key); item; item = menu.NextSibling(item))
        items.push_back({item, menu.ItemData(item), menu.Caption(item), menu.MenuTag(item), menu.Enabled(item)});
    return items;
}

const ShownItem *ByCode(const std::vector<ShownItem> &items, int32_t code)
{
    for (const auto &item : items)
        if (item.code == code)
            return &item;
    return nullptr;
}

std::vector<ShownItem> RecentItems(const std::vector<ShownItem> &items)
{
    std::vector<ShownItem> recent;
    for (const auto &item : items)
        if (!item.tag.isEmpty())
            recent.push_back(item);
    return recent;
}

} // namespace

TEST_F(MainWindowTest, NewJobWithoutAFileDisablesSaveOnly)
{
    MainWindow window;
    auto items = Open(window, kTopMenuFile);
    ASSERT_TRUE(ByCode(items, -1));
    EXPECT_FALSE(ByCode(items, -1)->enabled);
    EXPECT_EQ(ByCode(items, -1)->caption, QStringLiteral("&Save"));
    EXPECT_EQ(window.Menus().XPMenu().MenuShortcut(ByCode(items, -1)->index), QStringLiteral("CTRL+S"));
    EXPECT_TRUE(ByCode(items, -2)->enabled);
    EXPECT_TRUE(ByCode(items, -3)->enabled);
    EXPECT_TRUE(ByCode(items, -100)->enabled);
    EXPECT_EQ(items.back().code, -8);
    // A job without groups has nothing to export.
    EXPECT_FALSE(ByCode(items, -20)->enabled);

    // Opened again with a file: Save is there, and every item only once.
    window.Session().State().JobFile = QStringLiteral("/tmp/job.lbl");
    const auto again = Open(window, kTopMenuFile);
    EXPECT_EQ(again.size(), items.size());
    EXPECT_TRUE(ByCode(again, -1)->enabled);
}

TEST_F(MainWindowTest, RecentFilesAreTheExistingOnesNumberedWithoutGaps)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.lbl"));
    const QString second = dir.filePath(QStringLiteral("x&.lbl"));
    for (const QString &path : {first, second}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    MainWindow window;
    const size_t withoutRecent = Open(window, kTopMenuFile).size();

    Write(QStringLiteral("RecentFile1"), first);
    Write(QStringLiteral("RecentFile2"), QString());
    Write(QStringLiteral("RecentFile3"), dir.filePath(QStringLiteral("gone.lbl")));
    Write(QStringLiteral("RecentFile5"), second);
    const auto items = Open(window, kTopMenuFile);
    const auto recent = RecentItems(items);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_TRUE(recent[0].caption.startsWith(QStringLiteral("&1 "))) << recent[0].caption.toStdString();
    EXPECT_TRUE(recent[1].caption.startsWith(QStringLiteral("&2 "))) << recent[1].caption.toStdString();
    EXPECT_EQ(recent[0].tag, first);
    EXPECT_EQ(recent[1].tag, second);
    // An "&" of the path is shown, not taken as the access key.
    EXPECT_TRUE(recent[1].caption.endsWith(QStringLiteral("&&.lbl"))) << recent[1].caption.toStdString();
    EXPECT_FALSE(recent[1].caption.mid(3).remove(QStringLiteral("&&")).contains(QLatin1Char('&')));
    EXPECT_EQ(recent[0].code, 0);
    ASSERT_TRUE(ByCode(items, kClearRecentFilesCode));
    // A separator, the two files, the clear item.
    EXPECT_EQ(items.size(), withoutRecent + 4);

    // Files that are all gone: neither separator nor clear item.
    ASSERT_TRUE(QFile::remove(first));
    ASSERT_TRUE(QFile::remove(second));
    const auto none = Open(window, kTopMenuFile);
    EXPECT_TRUE(RecentItems(none).empty());
    EXPECT_FALSE(ByCode(none, kClearRecentFilesCode));
    EXPECT_EQ(none.size(), withoutRecent);
}

TEST_F(MainWindowTest, FileItemsRunTheirCommandOnce)
{
    QTemporaryDir dir;
    const QString job = WriteJob(dir.filePath(QStringLiteral("two.lpa")), 2, kvFT_Layout | kvFT_Labels);
    Write(QStringLiteral("RecentFile1"), job);
    MainWindow window;
    MenuControl &menu = window.Menus().XPMenu();

    // A recent file opens that job.
    auto recent = RecentItems(Open(window, kTopMenuFile));
    ASSERT_EQ(recent.size(), 1u);
    menu.ActionOf(recent[0].index)->trigger();
    EXPECT_EQ(window.Session().JobFile(), job);
    EXPECT_EQ(window.lbpMain()->LabelGroups()->Count(), 2);

    // Clearing the list asks once; No keeps it, Yes empties it.
    messages_->Answer(MrNo);
    menu.ActionOf(ByCode(Open(window, kTopMenuFile), kClearRecentFilesCode)->index)->trigger();
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, GetText(104072));
    EXPECT_EQ(Read(QStringLiteral("RecentFile1")).toString(), job);
    messages_->Answer(MrYes);
    menu.ActionOf(ByCode(Open(window, kTopMenuFile), kClearRecentFilesCode)->index)->trigger();
    EXPECT_EQ(messages_->shown.size(), 2u);
    EXPECT_TRUE(Read(QStringLiteral("RecentFile1")).toString().isEmpty());
    EXPECT_TRUE(RecentItems(Open(window, kTopMenuFile)).empty());

    // Settings that refuse the write keep the list in the file; the list is
    // cleared for the session, the user learns once that the settings could
    // not be kept, and nothing escapes the menu's handler.
    Write(QStringLiteral("RecentFile1"), job);
    const auto items = Open(window, kTopMenuFile);
    const ShownItem *clear = ByCode(items, kClearRecentFilesCode);
    ASSERT_TRUE(clear);
    ASSERT_TRUE(QFile::remove(sandbox_.UserFile()));
    ASSERT_TRUE(QDir().mkpath(sandbox_.UserFile()));
    messages_->Answer(MrYes);
    messages_->Answer(MrOk);
    EXPECT_NO_THROW(menu.ActionOf(clear->index)->trigger());
    ASSERT_EQ(messages_->shown.size(), 4u);
    EXPECT_TRUE(messages_->shown[3].text.contains(sandbox_.UserFile()));
    EXPECT_TRUE(RecentItems(Open(window, kTopMenuFile)).empty());
}

TEST_F(MainWindowTest, TopMenuItemsShowTheIconsOfTheirMenu)
{
    const struct {
        int32_t iconSet;
        int32_t code;
        const char *name;
    } cases[] = {
        {10, 100, "TLBPRINT16"}, {10, 300, "PRINTSETUP"}, {10, 5, "TLBNEW16"}, {10, 200, ""},
        {1, 14, "TLBUNDO16"},    {8, 12345, "CHECKMARK"}, {0, 5, ""},         {11, 1, ""},
        {7, 5, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MenuIconName(c.iconSet, c.code), QLatin1String(c.name)) << c.iconSet << ":" << c.code;

    MainWindow window;
    const auto items = Open(window, kTopMenuFile);
    EXPECT_EQ(window.Menus().MenuPopupShowing(), 10);
    MenuControl &menu = window.Menus().XPMenu();
    EXPECT_FALSE(menu.ActionOf(ByCode(items, -100)->index)->icon().isNull());
    EXPECT_FALSE(menu.ActionOf(ByCode(items, -5)->index)->icon().isNull());
}

TEST_F(MainWindowTest, EditMenuFollowsTheUndoHistory)
{
    MainWindow window;
    window.Session().ResetUndo();
    MenuControl &menu = window.Menus().XPMenu();
    auto items = Open(window, kTopMenuEdit);
    EXPECT_EQ(window.Menus().MenuPopupShowing(), 1);
    EXPECT_FALSE(ByCode(items, -14)->enabled);
    EXPECT_FALSE(ByCode(items, -15)->enabled);
    // Nothing selected: the selection commands and the editor are disabled.
    for (int32_t code : {-5, -60, -70, -8, -11, -12, -13, -9, -10})
        EXPECT_FALSE(ByCode(items, code)->enabled) << code;
    EXPECT_FALSE(items.back().enabled);
    EXPECT_EQ(items.back().caption, QStringLiteral("Pr&operties..."));
    EXPECT_EQ(menu.MenuShortcut(items.back().index), QStringLiteral("CTRL+ENTER"));

    window.lbpMain()->LabelGroups()->Add(1);
    window.Session().SaveState(QStringLiteral("added"));
    items = Open(window, kTopMenuEdit);
    ASSERT_TRUE(ByCode(items, -14)->enabled);
    menu.ActionOf(ByCode(items, -14)->index)->trigger();
    EXPECT_EQ(window.lbpMain()->UndoRedo()->RedoCount(), 1);
    items = Open(window, kTopMenuEdit);
    EXPECT_FALSE(ByCode(items, -14)->enabled);
    EXPECT_TRUE(ByCode(items, -15)->enabled);
}

TEST_F(MainWindowTest, HelpItemsOpenTheirAddressesThroughTheUrlSeam)
{
    std::vector<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl &url) {
        opened.push_back(url);
        return true;
    });
    MainWindow window;
    MenuControl &menu = window.Menus().XPMenu();
    const auto choose = [&](const QString &caption) {
        const auto items = Open(window, kTopMenuHelp);
        for (const auto &item : items)
            if (item.caption == caption)
                menu.ActionOf(item.index)->trigger();
    };
    const auto items = Open(window, kTopMenuHelp);
    EXPECT_EQ(window.Menus().MenuPopupShowing(), 2);
    EXPECT_TRUE(menu.MenuDefault(items.front().index));
    EXPECT_EQ(items.back().caption, GetText(104041) + ProgramTitle() + QStringLiteral("..."));
    // The support item (-7) comes before the web site (-8), each with its own caption.
    EXPECT_EQ(ByCode(items, -7)->caption, GetText(104039));
    EXPECT_EQ(ByCode(items, -8)->caption, GetText(104040));
    EXPECT_LT(ByCode(items, -7)->index, ByCode(items, -8)->index);

    choose(GetText(104039));
    choose(GetText(104040));
    SetLanguageIndex(3);
    choose(GetText(104039));
    SetLanguageIndex(2);
    choose(GetText(104039));
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://www.quillmark.example/tickets/open.php?lang=en")));
    EXPECT_EQ(opened[1], QUrl(WebSiteAddress()));
    EXPECT_EQ(opened[2], QUrl(QStringLiteral("https://www.quillmark.example/tickets/open.php?lang=") + LanguageCode(3)));
    // A language without its own support page gets the English one.
    EXPECT_EQ(opened[3], opened[0]);
}

TEST_F(MainWindowTest, OpenPopupListsRecentFilesAndOpensTheChosenOne)
{
    QTemporaryDir dir;
    const QString job = WriteJob(dir.filePath(QStringLiteral("one.lpa")), 1, kvFT_Layout | kvFT_Labels);
    MainWindow window;
    auto popups = std::make_shared<QuillmarkTest::ScriptedPopupSeam>();
    const auto previous = SetPopupSeam(popups);

    popups->Dismiss();
    ShowPopup(kPopupOpenRecent);
    Write(QStringLiteral("RecentFile2"), job);
    // The recent file is chosen by its number, whatever its shortened text.
    popups->whileOpen = [&](QMenu *menu) {
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&1 ")))
                popups->Choose(action->text());
    };
    ShowPopup(kPopupOpenRecent);
    popups->whileOpen = nullptr;
    popups->Dismiss();
    ShowPopup(kPopupPrint);
    SetPopupSeam(previous);

    ASSERT_EQ(popups->shown.size(), 3u);
    EXPECT_EQ(popups->shown[0].Captions(), QStringList({GetText(104071)}));
    EXPECT_TRUE(popups->shown[0].items[0].bold);
    EXPECT_EQ(popups->shown[1].Captions().size(), 4);
    EXPECT_EQ(window.Session().JobFile(), job);
    // The print popup: print with its icon, the printer setup.
    const ShownPopup &print = popups->shown[2];
    ASSERT_FALSE(print.items.empty());
    EXPECT_EQ(print.items[0].code, -100);
    EXPECT_TRUE(print.items[0].hasIcon);
    EXPECT_TRUE(print.Find(GetText(104025) + QStringLiteral("...")));
}

// As a popup the print items start with a bold default and put a separator
// before the printer setup; appended to the File menu they do neither.
TEST_F(MainWindowTest, PrintItemsAsPopupAndInTheFileMenu)
{
    MainWindow window;
    auto popups = std::make_shared<QuillmarkTest::ScriptedPopupSeam>();
    const auto previous = SetPopupSeam(popups);
    popups->Dismiss();
    ShowPopup(kPopupPrint);
    SetPopupSeam(previous);
    ASSERT_EQ(popups->shown.size(), 1u);
    const auto &shown = popups->shown[0].items;
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0].code, -100);
    EXPECT_TRUE(shown[0].bold);
    size_t setup = 0;
    while (setup < shown.size() && shown[setup].code != -300)
        ++setup;
    ASSERT_LT(setup, shown.size());
    ASSERT_GE(setup, 1u);
    EXPECT_TRUE(shown[setup - 1].separator);
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_FALSE(shown[i].bold) << i;

    MenuControl &menu = window.Menus().XPMenu();
    const auto items = Open(window, kTopMenuFile);
    size_t at = 0;
    while (at < items.size() && items[at].code != -300)
        ++at;
    ASSERT_LT(at, items.size());
    ASSERT_GE(at, 1u);
    EXPECT_NE(items[at - 1].caption, QStringLiteral("-"));
    const ShownItem *print = ByCode(items, -100);
    ASSERT_TRUE(print);
    EXPECT_FALSE(menu.MenuDefault(print->index));
}

TEST_F(MainWindowTest, BringToFrontIsOneUndoStep)
{
    MainWindow window;
    auto group = window.lbpMain()->LabelGroups()->Add(1);
    auto lower = group->Texts()->Add(QStringLiteral("lower"));
    lower->SetName(QStringLiteral("lower"));
    group->Texts()->Add(QStringLiteral("upper"))->SetName(QStringLiteral("upper"));
    const auto order = [&] {
        QStringList names;
        for (const auto &element : window.lbpMain()->LabelGroups()->Item(1)->LabelElementList())
            names << element->Name();
        return names;
    };
    const QStringList before = order();
    window.Session().ResetUndo();
    window.State().LastSelMov = lower;

    auto items = Open(window, kTopMenuEdit);
    ASSERT_TRUE(ByCode(items, -9)->enabled);
    // With a text selected its editor is offered, by the text's kind.
    EXPECT_EQ(items.back().code, -int32_t(kvET_Text));
    EXPECT_TRUE(items.back().enabled);
    window.Menus().XPMenu().ActionOf(ByCode(items, -9)->index)->trigger();
    ASSERT_NE(order(), before);
    EXPECT_TRUE(window.Session().IsDirty());
    EXPECT_EQ(window.lbpMain()->UndoRedo()->UndoCount(), 1);
    EXPECT_EQ(window.lbpMain()->UndoRedo()->DescriptionPrev(), QStringLiteral("Bring to front"));

    window.Session().Undo();
    EXPECT_EQ(order(), before);
}

TEST_F(MainWindowTest, ManageMenuActsOnTheSelectedOrOnlyGroup)
{
    MainWindow window;
    const std::vector<int32_t> groupItems = {-7, -11, -2, -3, -4, -1};
    const auto enabled = [&](const std::vector<ShownItem> &items, int32_t code) {
        const ShownItem *item = ByCode(items, code);
        EXPECT_TRUE(item) << code;
        return item && item->enabled;
    };

    // No group: only the sheet, a new label and a page box.
    auto items = Open(window, kTopMenuManage);
    EXPECT_EQ(window.Menus().MenuPopupShowing(), 3);
    for (int32_t code : groupItems)
        EXPECT_FALSE(enabled(items, code)) << code;
    EXPECT_TRUE(enabled(items, -13));
    EXPECT_TRUE(enabled(items, -12));
    EXPECT_FALSE(enabled(items, -80));
    EXPECT_FALSE(enabled(items, -9));

    // The only group is the target.
    auto first = window.lbpMain()->LabelGroups()->Add(1);
    items = Open(window, kTopMenuManage);
    for (int32_t code : groupItems)
        EXPECT_TRUE(enabled(items, code)) << code;
    EXPECT_TRUE(enabled(items, -80));
    // No records and no clicked cell.
    EXPECT_FALSE(enabled(items, -9));
    EXPECT_FALSE(enabled(items, 8));

    // Two groups, none selected: no target; a selected text still allows
    // copying its group.
    window.lbpMain()->LabelGroups()->Add(1);
    items = Open(window, kTopMenuManage);
    for (int32_t code : groupItems)
        EXPECT_FALSE(enabled(items, code)) << code;
    EXPECT_FALSE(enabled(items, -80));
    window.State().LastSelMov = first->Texts()->Add(QStringLiteral("text"));
    EXPECT_TRUE(enabled(Open(window, kTopMenuManage), -80));
    window.State().LastSelMov.reset();
    window.State().LastSelGroup = first;
    window.State().LastSelRow = 1;
    window.State().LastSelCol = 2;
    items = Open(window, kTopMenuManage);
    for (int32_t code : groupItems)
        EXPECT_TRUE(enabled(items, code)) << code;
    EXPECT_TRUE(enabled(items, 8));
}

namespace {

// The access key of an item's text ("&&" is a plain "&"); null for none,
// and for more than one, which failed the test already.
QChar KeyOf(const QString &where, const QString &text)
{
    QChar key;
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&') {
            key = text[i + 1].toLower();
            ++keys;
        }
        ++i;
    }
    EXPECT_LE(keys, 1) << where.toStdString();
    return key;
}

// Checks a menu as it opens, with its submenus: no item has more than one
// access key, and every outside name shows as it is.
void CheckMenuKeys(QMenu *menu, const QString &where, const std::map<QString, QString> &names, int &checked)
{
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        const QString item = where + QStringLiteral(" > ") + text;
        KeyOf(item, text);
        ++checked;
        QString shown = text;
        shown.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        shown.remove(QLatin1Char('&'));
        shown.replace(QStringLiteral("\x01"), QStringLiteral("&"));
        for (const auto &[word, name] : names)
            if (text.contains(word)) {
                EXPECT_TRUE(shown.contains(name)) << item.toStdString() << " should show " << name.toStdString();
            }
        if (action->menu())
            CheckMenuKeys(action->menu(), item, names, checked);
    }
}

// Shows each popup through itself and checks it as it would open.
class KeyCheckingPopupSeam final : public PopupSeam {
public:
    std::function<void(QMenu *)> check;
    QAction *ShowPopupMenu(QMenu *menu, const QPoint &) override
    {
        check(menu);
        return nullptr;
    }
};

} // namespace

// Names from outside (printer, recent file, layout and element names) with
// the menu's markup characters in them: the menus and popups show them as
// they are and take no access key or break from them, in English and German.
TEST_F(MainWindowTest, MenusShowOutsideNamesAsTheyAre)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString recent = dir.filePath(QStringLiteral("Fish & Chips & Co.lbl"));
    WriteJob(recent, 2, 1);
    Write(QStringLiteral("RecentFile1"), recent);
    const QString printer = QStringLiteral("Acme&Co|Ink^jet");
    // A word of each name, and the name an item with that word must show.
    const std::map<QString, QString> names = {{QStringLiteral("Chips"), QStringLiteral("Chips & Co.lbl")},
                                              {QStringLiteral("Acme"), printer},
                                              {QStringLiteral("Pepper"), QStringLiteral("Salt & Pepper")},
                                              {QStringLiteral("Dept"), QStringLiteral("Dept R&D")}};
    const struct {
        int32_t language;
        const char *name;
    } languages[] = {{kEnglish, "English"}, {3, "German"}};
    for (const auto &language : languages) {
        SetLanguageIndex(language.language);
        MainWindow window;
        window.Menus().PrinterNameLookup = [&] { return QStringLiteral("\\\\server\\") + printer; };
        BuildTopMenus(window.Menus().XPMenu());
        auto control = window.lbpMain();
        auto group = control->LabelGroups()->Add(1);
        group->SetName(QStringLiteral("Salt & Pepper"));
        group->Texts()->Add(QStringLiteral("x"))->SetName(QStringLiteral("Dept R&D"));
        control->LabelGroups()->Add(1)->SetName(QStringLiteral("-"));

        int checked = 0;
        MenuControl &menu = window.Menus().XPMenu();
        for (const QString &key : {kTopMenuFile, kTopMenuEdit, kTopMenuManage, kTopMenuView, kTopMenuZoom,
                                   kTopMenuHelp}) {
            SCOPED_TRACE(std::string(language.name) + " " + key.toStdString());
            CheckMenuKeys(menu.SubMenuOf(key), QString::fromUtf8(language.name) + QLatin1Char(' ') + key, names,
                          checked);
        }
        auto popups = std::make_shared<KeyCheckingPopupSeam>();
        int popup = 0;
        popups->check = [&](QMenu *shown) {
            CheckMenuKeys(shown, QStringLiteral("%1 popup %2").arg(QString::fromUtf8(language.name)).arg(popup),
                          names, checked);
        };
        const auto previous = SetPopupSeam(popups);
        for (const int32_t number : {kPopupView, kPopupSheet, kPopupSaveExport, kPopupHelp, kPopupLabelCell,
                                     kPopupZoom, kPopupOpenRecent, kPopupPrint}) {
            popup = number;
            ShowPopup(number);
        }
        SetPopupSeam(previous);
        // The File menu names the printer and the recent file, the View
        // menu the group and its text.
        const auto file = Open(window, kTopMenuFile);
        for (const int32_t code : {-200, -400}) {
            ASSERT_TRUE(ByCode(file, code)) << code;
            EXPECT_TRUE(ByCode(file, code)->caption.contains(QStringLiteral("Acme&&Co|Ink^jet"))) << code;
        }
        EXPECT_EQ(RecentItems(file).size(), 1u);
        EXPECT_GT(checked, 60) << language.name;
    }
}

} // namespace KV_UNITY_ID
