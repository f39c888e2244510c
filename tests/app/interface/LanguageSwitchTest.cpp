// Switching the interface language while the program runs: German picked in
// the start-up dialog, Greek picked on the options dialog's last page. The
// main window then shows what a main window built in that language shows,
// every window opened afterwards speaks it (the kept editors included), the
// choice is there at the next start, the buttons of the message boxes speak
// every language, and the update program is started with a code it has
// texts for.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/InterfaceAudit.h"
#include "app/support/OpenOptions.h"
#include "app/support/ShownTexts.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/options/OptionsDialog.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/ToolPalette.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/Startup.h"
#include "app/shell/UpdaterLaunch.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelElements.h"
#include "engine/model/PageBoxes.h"

#include <algorithm>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <vector>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::OpenOptions;
using QuillmarkTest::SettleEvents;

namespace {

constexpr int32_t kGerman = 3;
constexpr int32_t kGreek = 7;

using QuillmarkTest::PlainText;
using QuillmarkTest::TableTexts;
using QuillmarkTest::WindowTexts;

// The language a window is checked against: the table's texts in it and in
// English.
struct Speaks {
    explicit Speaks(int32_t language) : language(language), own(TableTexts(language)), english(TableTexts(kEnglish))
    {
    }
    // Texts of the window that are English texts of the table and no text
    // of the language's table: left behind in English.
    QStringList LeftInEnglish(const QStringList &texts) const
    {
        QStringList left;
        for (const QString &text : texts)
            if (english.contains(PlainText(text)) && !own.contains(PlainText(text)) && !left.contains(text))
                left << text;
        return left;
    }
    // How many texts of the window are the language's own (in its table,
    // not an English text).
    int OwnTexts(const QStringList &texts) const
    {
        int count = 0;
        for (const QString &text : texts)
            if (IsOwn(text))
                ++count;
        return count;
    }
    // A text of the language's table, or a label made of such texts, one
    // per line (the about box's description).
    bool IsOwn(const QString &text) const
    {
        const auto ownLine = [&](const QString &line) {
            return own.contains(PlainText(line)) && !english.contains(PlainText(line));
        };
        if (ownLine(text))
            return true;
        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.size() > 1 && std::all_of(lines.begin(), lines.end(), ownLine);
    }
    // One line per window that is not in the language; fixed: names that
    // stay as they are in every language.
    void Check(const QString &name, const QStringList &texts, QStringList &findings,
               const QStringList &fixed = {}) const
    {
        if (texts.isEmpty()) {
            findings << name + QStringLiteral(": not opened");
            return;
        }
        QStringList left = LeftInEnglish(texts);
        for (const QString &keep : fixed)
            left.removeAll(keep);
        if (!left.isEmpty())
            findings << name + QStringLiteral(" left in English: \"") + left.join(QStringLiteral("\", \""))
                            + QLatin1Char('"');
        if (OwnTexts(texts) == 0)
            findings << name + QStringLiteral(": no text in ") + LanguageName(language);
    }

    int32_t language;
    QSet<QString> own;
    QSet<QString> english;
};

// Runs open (which shows a modal window and returns when it closes), reads
// the texts of the modal window once it is up and closes it as Cancel does.
QStringList ModalTexts(const std::function<void()> &open)
{
    QStringList texts;
    bool seen = false;
    QPointer<QTimer> wait = QuillmarkTest::WhenModal<QWidget>([&](QWidget *modal) {
        SettleEvents();
        seen = true;
        texts = WindowTexts(*modal);
        // The pages of a tab widget are built or filled when shown; showing
        // one may rebuild the tab widgets inside it.
        std::vector<QPointer<QTabWidget>> tabWidgets;
        for (auto *tabs : modal->findChildren<QTabWidget *>())
            tabWidgets.emplace_back(tabs);
        for (const QPointer<QTabWidget> &tabs : tabWidgets) {
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                SettleEvents(3);
                texts << WindowTexts(*modal);
            }
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    open();
    delete wait;
    return seen ? texts : QStringList();
}

// The options dialog on every page, then Cancel.
QStringList OptionsTexts(MainWindow &main)
{
    main.Dialogs().ShowOptions();
    auto *options = OpenOptions(main);
    if (!options)
        return {};
    SettleEvents();
    QStringList texts;
    for (int page = 0; page < options->Tabs()->count(); ++page) {
        options->Tabs()->setCurrentIndex(page);
        SettleEvents(3);
        texts << WindowTexts(*options);
    }
    options->PressButton(2);
    SettleEvents();
    return texts;
}

// The items of every menu of a menu bar as they are when opened, submenus
// included, each under its menu's title.
QStringList MenuTexts(QMenuBar &bar)
{
    QStringList texts;
    std::function<void(QMenu &, const QString &, int)> walk = [&](QMenu &menu, const QString &path, int depth) {
        Q_EMIT menu.aboutToShow();
        for (QAction *action : menu.actions()) {
            if (action->isSeparator())
                continue;
            texts << path + QStringLiteral(" > ") + action->text();
            if (action->menu() && depth < 4)
                walk(*action->menu(), path + QStringLiteral(" > ") + action->text(), depth + 1);
        }
        Q_EMIT menu.aboutToHide();
    };
    for (QAction *top : bar.actions())
        if (top->menu())
            walk(*top->menu(), top->text(), 0);
    return texts;
}

// What one list holds and the other does not, both ways; empty when they
// hold the same texts.
std::string Difference(QStringList switched, QStringList fresh)
{
    QStringList onlySwitched;
    for (const QString &text : std::as_const(switched))
        if (!fresh.removeOne(text))
            onlySwitched << text;
    if (onlySwitched.isEmpty() && fresh.isEmpty())
        return {};
    return ("only after the switch: \"" + onlySwitched.join(QStringLiteral("\", \"")) + "\"\nonly when built so: \""
            + fresh.join(QStringLiteral("\", \"")) + "\"")
        .toStdString();
}

} // namespace

class LanguageSwitch : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterProgramWindows();
        // Every window starts with the same job: one group with one element
        // of each kind, and a page box. Their names are the job's, not the
        // interface's.
        auto control = kvLabelPrinter5::LabelPrinter::Create();
        control->InitProperties();
        control->SetScreenUpdate(false);
        auto group = control->LabelGroups()->Add(1);
        group->Texts()->Add(QStringLiteral("text"));
        group->Barcodes()->Add(kvLabelPrinter5::kvCode128, QStringLiteral("Quillmark"));
        group->Graphics()->Add();
        control->PageBoxes()->Add(QStringLiteral("box"));
        const QString job = UserTemplate(QStringLiteral("Default.lpa"));
        QDir().mkpath(QFileInfo(job).absolutePath());
        QVariant target(job);
        const int32_t parts = kvLabelPrinter5::kvFT_Layout | kvLabelPrinter5::kvFT_Labels;
        ASSERT_EQ(control->Save(target, parts), parts);
    }

    static std::shared_ptr<kvLabelPrinter5::LabelGroup> FirstGroup(MainWindow &main)
    {
        return main.lbpMain()->LabelGroups()->Item(1);
    }
    // The template group's first element of a kind (kvET_Text, kvET_Barcode).
    static std::shared_ptr<kvLabelPrinter5::ILabelElement> Element(MainWindow &main, int32_t kind)
    {
        auto elements = FirstGroup(main)->LabelElements();
        for (int32_t i = 1; i <= elements->Count(); ++i)
            if (elements->Item(i)->MoveableType() == kind)
                return elements->Item(i);
        return nullptr;
    }

    static std::shared_ptr<kvLabelPrinter5::ILabelElement> Graphic(MainWindow &main)
    {
        return Element(main, kvLabelPrinter5::kvET_Graphic);
    }
    static std::shared_ptr<kvLabelPrinter5::PageBox> PageBox(MainWindow &main)
    {
        auto boxes = main.lbpMain()->PageBoxes();
        return boxes->Count() > 0 ? boxes->Item(1) : nullptr;
    }

    // The windows a user reaches from the main window: the options dialog,
    // the label-group dialog, the four element editors, the clip-art picker,
    // the export dialog, the sheet layout dialog, the data wizard, the
    // start-up dialog and the about box.
    static void ExpectWindowsSpeak(MainWindow &main, const Speaks &speaks, QStringList &findings)
    {
        auto group = FirstGroup(main);
        ASSERT_NE(group, nullptr);
        ASSERT_NE(Element(main, kvLabelPrinter5::kvET_Text), nullptr);
        ASSERT_NE(Element(main, kvLabelPrinter5::kvET_Barcode), nullptr);
        ASSERT_NE(Graphic(main), nullptr);
        ASSERT_NE(PageBox(main), nullptr);
        speaks.Check(QStringLiteral("options dialog"), OptionsTexts(main), findings);
        speaks.Check(QStringLiteral("label-group dialog"),
                     ModalTexts([&] { main.Dialogs().SetLabelGroup(group, QString(), 0); }), findings);
        speaks.Check(QStringLiteral("text editor"), ModalTexts([&] { main.Dialogs().EditElement(Element(main, kvLabelPrinter5::kvET_Text)); }),
                     findings);
        // The encodation lists name the modes of the symbologies' standards
        // (ASCII, C40, Text, X12...), the same in every language.
        speaks.Check(QStringLiteral("barcode editor"),
                     ModalTexts([&] { main.Dialogs().EditElement(Element(main, kvLabelPrinter5::kvET_Barcode)); }), findings,
                     {QStringLiteral("Text")});
        speaks.Check(QStringLiteral("graphic editor"), ModalTexts([&] { main.Dialogs().EditElement(Graphic(main)); }), findings);
        speaks.Check(QStringLiteral("page-box editor"), ModalTexts([&] { main.Dialogs().EditPageBox(PageBox(main)); }),
                     findings);
        speaks.Check(QStringLiteral("clip-art picker"), ModalTexts([&] { main.Dialogs().ShowClipartForm(&main); }), findings);
        speaks.Check(QStringLiteral("export dialog"), ModalTexts([&] { main.Dialogs().ShowLabelExport(); }), findings);
        speaks.Check(QStringLiteral("sheet layout dialog"), ModalTexts([&] { main.Dialogs().SetSheet(); }), findings);
        speaks.Check(QStringLiteral("data wizard"), ModalTexts([&] { main.Dialogs().ShowDataWizard(); }), findings);
        speaks.Check(QStringLiteral("start-up dialog"), ModalTexts([&] { main.Dialogs().ShowStartUp(false); }), findings);
        speaks.Check(QStringLiteral("about box"), ModalTexts([&] { main.Dialogs().ShowAboutBox(&main); }), findings);
    }

    // The main window shows what one built in the language shows.
    static void ExpectMainWindowLike(MainWindow &main, int32_t language)
    {
        ASSERT_EQ(LanguageIndex(), language);
        MainWindow fresh;
        fresh.LoadWindow();
        fresh.show();
        SettleEvents();
        // Both with their tool palettes placed.
        main.FirstActivation();
        fresh.FirstActivation();
        SettleEvents();
        EXPECT_EQ(Difference(WindowTexts(main), WindowTexts(fresh)), std::string());
        const QStringList menuItems = MenuTexts(*main.menuBar());
        EXPECT_GT(menuItems.size(), 60) << "the menus are filled when they open";
        EXPECT_EQ(Difference(menuItems, MenuTexts(*fresh.menuBar())), std::string());
        // The tool palette, floating in a window of its own.
        ASSERT_EQ(main.ToolPanel().ToolBox() != nullptr, fresh.ToolPanel().ToolBox() != nullptr);
        if (main.ToolPanel().ToolBox()) {
            EXPECT_EQ(Difference(WindowTexts(*main.ToolPanel().ToolBox()), WindowTexts(*fresh.ToolPanel().ToolBox())), std::string());
        }
        QStringList menus;
        for (QAction *action : main.menuBar()->actions())
            menus << action->text();
        QStringList expected;
        for (int32_t id = 104097; id <= 104102; ++id)
            expected << GetText(id);
        EXPECT_EQ(menus.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
        fresh.close();
    }

    // The kept windows (element editors, sheet layout dialog) opened once,
    // so that a language change finds them built.
    static void OpenKeptWindows(MainWindow &main)
    {
        auto group = FirstGroup(main);
        EXPECT_FALSE(ModalTexts([&] { main.Dialogs().EditElement(Element(main, kvLabelPrinter5::kvET_Text)); }).isEmpty());
        EXPECT_FALSE(ModalTexts([&] { main.Dialogs().EditElement(Element(main, kvLabelPrinter5::kvET_Barcode)); }).isEmpty());
        EXPECT_FALSE(ModalTexts([&] { main.Dialogs().SetSheet(); }).isEmpty());
        EXPECT_FALSE(ModalTexts([&] { main.Dialogs().EditElement(Graphic(main)); }).isEmpty());
        EXPECT_FALSE(ModalTexts([&] { main.Dialogs().EditPageBox(PageBox(main)); }).isEmpty());
        EXPECT_FALSE(ModalTexts([&] { main.Dialogs().ShowClipartForm(&main); }).isEmpty());
    }
};

TEST_F(LanguageSwitch, GermanPickedInTheStartUpDialogReachesEveryWindowAndTheNextStart)
{
    const Speaks german(kGerman);
    ASSERT_GT(german.own.size(), 1000) << "the German table is loaded";
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    OpenKeptWindows(window);

    // As a user does it: the list takes the focus, one step up from English
    // is German; the dialog follows at once; Esc closes it.
    QStringList startupTexts;
    QString startupCaption;
    QPointer<QTimer> wait = QuillmarkTest::WhenModal<StartupDialog>([&](StartupDialog *dialog) {
        QComboBox *list = dialog->LanguageBox();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        SettleEvents();
        startupCaption = dialog->windowTitle();
        startupTexts = WindowTexts(*dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // As at the first start: nothing in the settings says not to show it.
    window.Dialogs().ShowStartUp(true);
    delete wait;

    ASSERT_FALSE(startupTexts.isEmpty()) << "the start-up dialog is shown at the first start";
    EXPECT_EQ(LanguageIndex(), kGerman);
    EXPECT_EQ(Read(QStringLiteral("Language")).toString(), QStringLiteral("German"));
    EXPECT_EQ(startupCaption, GetText(110100));
    QStringList findings;
    german.Check(QStringLiteral("start-up dialog"), startupTexts, findings);
    ExpectMainWindowLike(window, kGerman);
    german.Check(QStringLiteral("main window"), WindowTexts(window), findings);
    ExpectWindowsSpeak(window, german, findings);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    window.close();

    // The next start: a new process begins in English and reads the setting.
    SetLanguageIndex(kEnglish);
    SelectStartLanguage();
    EXPECT_EQ(LanguageIndex(), kGerman);
    MainWindow next;
    next.LoadWindow();
    next.show();
    SettleEvents();
    EXPECT_EQ(next.menuBar()->actions().value(0) ? next.menuBar()->actions()[0]->text() : QString(),
              GetText(104097));
    QStringList nextFindings;
    german.Check(QStringLiteral("main window after a restart"), WindowTexts(next), nextFindings);
    EXPECT_TRUE(nextFindings.isEmpty()) << nextFindings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LanguageSwitch, GreekPickedInTheOptionsDialogReachesEveryWindow)
{
    const Speaks greek(kGreek);
    // The tool palette floats in its own window.
    Write(QStringLiteral("ShowToolBox"), 1);
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    window.FirstActivation();
    ASSERT_NE(window.ToolPanel().ToolBox(), nullptr);
    ASSERT_TRUE(window.ToolPanel().ToolBox()->isWindow());
    OpenKeptWindows(window);

    window.Dialogs().ShowOptions();
    auto *options = OpenOptions(window);
    ASSERT_NE(options, nullptr);
    SettleEvents();
    // The language is on the last page: its tab clicked, the list stepped
    // down from English to Greek with the keyboard.
    QTabBar *tabBar = options->Tabs()->tabBar();
    const int lastPage = options->Tabs()->count() - 1;
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(lastPage).center());
    SettleEvents();
    auto *list = qobject_cast<QComboBox *>(options->Control(QStringLiteral("Language")));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    for (int32_t step = kEnglish; step < kGreek; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(LanguageIndex(), kEnglish) << "nothing changes before Apply or OK";

    // Apply: the dialog and the main window change at once, the dialog
    // stays open on its page.
    QTest::mouseClick(options->Button(1), Qt::LeftButton);
    SettleEvents();
    ASSERT_EQ(LanguageIndex(), kGreek);
    EXPECT_EQ(Read(QStringLiteral("Language")).toString(), QStringLiteral("Greek"));
    QStringList findings;
    greek.Check(QStringLiteral("options dialog after Apply"), WindowTexts(*options), findings);
    EXPECT_EQ(options->windowTitle(), GetText(102019));
    EXPECT_EQ(options->Tabs()->currentIndex(), lastPage);
    ExpectMainWindowLike(window, kGreek);
    QTest::mouseClick(options->Button(0), Qt::LeftButton);
    SettleEvents();
    EXPECT_FALSE(window.Dialogs().OptionsOpen());
    EXPECT_EQ(LanguageIndex(), kGreek) << "OK after Apply keeps the language";

    greek.Check(QStringLiteral("main window"), WindowTexts(window), findings);
    ExpectWindowsSpeak(window, greek, findings);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    window.close();

    // The next start keeps Greek.
    SetLanguageIndex(kEnglish);
    SelectStartLanguage();
    EXPECT_EQ(LanguageIndex(), kGreek);
}

// Cancel puts back the language the dialog opened with, after an Apply
// too: the main window is English again and so is the setting.
TEST_F(LanguageSwitch, CancelAfterApplyPutsTheLanguageBack)
{
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    window.Dialogs().ShowOptions();
    auto *options = OpenOptions(window);
    ASSERT_NE(options, nullptr);
    options->Tabs()->setCurrentIndex(options->Tabs()->count() - 1);
    SettleEvents();
    auto *list = qobject_cast<QComboBox *>(options->Control(QStringLiteral("Language")));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // Spanish
    QTest::mouseClick(options->Button(1), Qt::LeftButton);
    SettleEvents();
    ASSERT_EQ(LanguageIndex(), 5);
    QTest::keyClick(options, Qt::Key_Escape);
    SettleEvents();
    EXPECT_FALSE(window.Dialogs().OptionsOpen());
    EXPECT_EQ(Read(QStringLiteral("Language")).toString(), QStringLiteral("English"));
    ExpectMainWindowLike(window, kEnglish);
}

// The buttons of the program's message boxes speak the interface language
// too: Qt's own texts where Qt has a translation, else the program's.
TEST_F(LanguageSwitch, MessageBoxButtonsSpeakEveryLanguage)
{
    SetMessageSeam(StandardMessageSeam());
    const QStringList english = {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("&Cancel"),
                                 QStringLiteral("Yes"),  QStringLiteral("No"),  QStringLiteral("Cancel")};
    QStringList findings;
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        if (language == kEnglish)
            continue;
        SetLanguageIndex(language);
        QStringList buttons;
        QPointer<QTimer> wait = QuillmarkTest::WhenModal<QMessageBox>([&](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            box->button(QMessageBox::Cancel)->click();
        });
        EXPECT_EQ(ShowMessage(QStringLiteral("?"), MbYesNoCancel | MbIconQuestion), MrCancel);
        delete wait;
        EXPECT_EQ(buttons.size(), 3) << LanguageName(language).toStdString();
        // "No" is Spanish and Italian too.
        const QStringList own = {GetText(120401), GetText(120402), GetText(103009)};
        QStringList keys;
        for (const QString &text : std::as_const(buttons)) {
            if (english.contains(text) && !own.contains(text))
                findings << LanguageName(language) + QStringLiteral(": \"") + text + QLatin1Char('"');
            const QChar key = QuillmarkTest::AccessKeyOf(text);
            if (!key.isNull() && keys.contains(key))
                findings << LanguageName(language) + QStringLiteral(": access key used twice in ") + buttons.join(QLatin1Char(' '));
            keys << key;
        }
    }
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

// The update program is started with the program's code of the language,
// and it has a text table under that code.
TEST_F(LanguageSwitch, UpdaterIsStartedWithACodeItHasTextsFor)
{
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        SetLanguageIndex(language);
        const QStringList fields = UpdaterCommandLine(kUpdateModeAutomatic).split(QLatin1Char('|'));
        ASSERT_EQ(fields.size(), 11);
        EXPECT_EQ(fields[9], LanguageCode(language));
        EXPECT_TRUE(QFile::exists(QStringLiteral(KV_SOURCE_DIR "/updater/translations/orvoupdate_") + fields[9]
                                  + QStringLiteral(".ts")))
            << LanguageName(language).toStdString() << " passes " << fields[9].toStdString();
    }
}

} // namespace KV_UNITY_ID
