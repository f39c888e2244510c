// The data wizard's source pages through the real window: the items each
// page offers and which of them is ticked, the version pages bringing a
// foreign connection type into their own list, the contact kinds that this
// system cannot read, the file page with its Browse dialog (filter,
// remembered filter index and data folder, the "[INSTALLDIR]" stored form,
// the shortened path) and the choice readers the page checks use.
#include "app/dialogs/datawizard/DataWizardPage.h"
#include "app/dialogs/datawizard/DataWizardPages.h"
#include "app/dialogs/datawizard/DataWizardWindow.h"
#include "app/dialogs/datawizard/SourcePages.h"

#include "app/datasource/DataSourcePaths.h"
#include "app/mainwindow/MainWindowState.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"
#include "app/support/ScriptedDialogSeam.h"
#include "app/support/ScriptedMessageSeam.h"
#include "app/widgets/OptionItem.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <optional>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::DialogKind;
using QuillmarkTest::DialogSeamScope;

namespace {

const char *const kSourceSteps[] = {"db_family", "file_type",     "dbtype",    "mailtype",
                                    "file_version", "file_location", "dbversion", "database"};

QString StepOf(DataWizardWindow &window)
{
    return WizardStepName(window.State().CurrentStepIndex());
}

// The user's click on an option item of the current page.
void Choose(DataWizardWindow &window, int16_t index)
{
    OptionItem *item = window.Page().OptionItemAt(index);
    ASSERT_NE(item, nullptr) << "no option item " << index << " on " << StepOf(window).toStdString();
    item->SetChecked(true);
}

// Chooses each item in turn on the page it is on and goes on with Next.
void Walk(DataWizardWindow &window, std::initializer_list<int16_t> items)
{
    for (int16_t index : items) {
        Choose(window, index);
        window.NextButton()->click();
    }
}

// The option items on the page, in the order they were made.
std::vector<int16_t> ItemsOnPage(const DataWizardWindow &window)
{
    std::vector<int16_t> items;
    for (int16_t index = 0; index <= 41; ++index)
        if (window.Page().OptionItemAt(index))
            items.push_back(index);
    return items;
}

// The ticked items on the page.
std::vector<int16_t> TickedOnPage(const DataWizardWindow &window)
{
    std::vector<int16_t> ticked;
    for (int16_t index : ItemsOnPage(window))
        if (window.Page().OptionItemAt(index)->Checked())
            ticked.push_back(index);
    return ticked;
}

} // namespace

// Registers the source pages for one test and takes them away after it,
// so that the window's other tests keep their plain pages.
class SourcePagesScope {
public:
    SourcePagesScope() { RegisterSourcePages(); }
    ~SourcePagesScope()
    {
        for (const char *step : kSourceSteps)
            RegisterDataWizardPageBuild(QString::fromLatin1(step), {});
    }
    SourcePagesScope(const SourcePagesScope &) = delete;
    SourcePagesScope &operator=(const SourcePagesScope &) = delete;
};

class SourcePagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QuillmarkTest::UseEnglishTexts();
        savedDataFolder = Folders().DirData;
        window.LoadWindow();
    }
    void TearDown() override { Folders().DirData = savedDataFolder; }

    // Walks to the file page of a delimited text file.
    void OpenTextFilePage()
    {
        Walk(window, {0, 5});
        ASSERT_EQ(StepOf(window), "file_location");
    }
    QLineEdit *PathBox() const { return window.Page().TextBox(0); }
    QPushButton *Browse() const { return window.Page().Button(0); }

    SourcePagesScope pages;
    QuillmarkTest::MessageSeamScope messages;
    DialogSeamScope dialogs;
    QString savedDataFolder;
    DataWizardWindow window;
};

TEST_F(SourcePagesTest, EveryPageOffersItsItemsAndTicksTheChoiceOfTheState)
{
    struct Case {
        std::vector<int16_t> path; // items chosen on the pages before
        const char *step;
        std::vector<int16_t> items;
        std::vector<int16_t> ticked;
        int16_t connectionType; // after the page was built
        bool pictures;
    };
    const Case cases[] = {
        {{}, "db_family", {0, 1, 2}, {}, 0, true},
        {{0}, "file_type", {3, 4, 5, 6, 7, 14}, {}, 0, true},
        {{1}, "dbtype", {8, 9, 10}, {}, 0, true},
        {{2}, "mailtype", {11, 12, 13}, {}, 0, true},
        {{0, 3}, "file_version", {17, 18, 19, 20, 21}, {18}, 1, false},
        {{0, 4}, "file_version", {22, 23}, {23}, 5, false},
        {{0, 6}, "file_version", {24, 25, 26, 27}, {24}, 9, false},
        {{0, 7}, "file_version", {28, 29, 30}, {28}, 12, false},
        {{1, 8}, "dbversion", {15, 16}, {15}, 14, false},
        {{0, 5}, "file_location", {}, {}, 6, false},
        {{0, 14}, "header", {}, {}, 22, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        DataWizardWindow w;
        w.LoadWindow();
        for (int16_t index : c.path) {
            Choose(w, index);
            w.NextButton()->click();
        }
        ASSERT_EQ(StepOf(w), c.step);
        EXPECT_EQ(ItemsOnPage(w), c.items);
        EXPECT_EQ(TickedOnPage(w), c.ticked);
        EXPECT_EQ(w.State().Choices().ConnectionType, c.connectionType);
        for (int16_t index : c.items)
            EXPECT_EQ(!w.Page().OptionItemAt(index)->Picture().isNull(), c.pictures) << "item " << index;
        // Going back and forth rebuilds the page with the same choice.
        if (!c.path.empty()) {
            w.BackButton()->click();
            w.NextButton()->click();
            ASSERT_EQ(StepOf(w), c.step);
            EXPECT_EQ(TickedOnPage(w), c.ticked);
        }
    }
}

// Tab goes through the choices of a page from top to bottom, then through
// the enabled buttons, and every stop is a control that shows its focus:
// the option button of an item, never the item around it.
TEST_F(SourcePagesTest, TabGoesThroughTheChoicesThenTheButtons)
{
    const struct {
        std::vector<int16_t> path;
        const char *step;
    } cases[] = {{{}, "db_family"}, {{0}, "file_type"}, {{0, 3}, "file_version"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        DataWizardWindow w;
        w.LoadWindow();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (int16_t index : c.path) {
            Choose(w, index);
            w.NextButton()->click();
        }
        ASSERT_EQ(StepOf(w), c.step);
        std::vector<QWidget *> expected;
        for (int16_t index : ItemsOnPage(w)) {
            auto *option = w.Page().OptionItemAt(index)->findChild<QRadioButton *>();
            ASSERT_NE(option, nullptr);
            expected.push_back(option);
        }
        ASSERT_GE(expected.size(), 2u);
        for (QPushButton *button : {w.BackButton(), w.NextButton(), w.OkButton(), w.EscapeButton()})
            if (button->isEnabled())
                expected.push_back(button);
        expected.front()->setFocus(Qt::TabFocusReason);
        std::vector<QWidget *> stops{QApplication::focusWidget()};
        for (size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops.push_back(QApplication::focusWidget());
        }
        const auto names = [](const std::vector<QWidget *> &widgets) {
            QStringList out;
            for (QWidget *widget : widgets)
                out << (widget ? QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                     (qobject_cast<QAbstractButton *>(widget)
                                          ? qobject_cast<QAbstractButton *>(widget)->text()
                                          : QString())
                               : QStringLiteral("none"));
            return out.join(QStringLiteral(", ")).toStdString();
        };
        EXPECT_EQ(stops.back(), expected.front()) << "Tab comes round to the first choice";
        stops.pop_back();
        EXPECT_EQ(stops, expected) << names(stops) << "\ninstead of " << names(expected);
    }
}

// The first page opens with nothing chosen and the focus on Next; from the
// keyboard, Tab reaches the first item and the arrow keys choose among the
// three families, each choice recorded at once.
TEST_F(SourcePagesTest, TheFirstPageOpensOnNextAndTheArrowKeysChooseTheFamily)
{
    DataWizardWindow w;
    w.LoadWindow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(StepOf(w), "db_family");
    EXPECT_TRUE(TickedOnPage(w).empty());
    EXPECT_EQ(w.focusWidget(), w.NextButton());
    QAbstractButton *first = w.Page().OptionItemAt(0)->OptionButton();
    first->setFocus(Qt::TabFocusReason);
    const struct {
        Qt::Key key;
        int16_t item;
        int32_t family;
    } steps[] = {{Qt::Key_Down, 1, 2}, {Qt::Key_Down, 2, 3}, {Qt::Key_Down, 0, 1}, {Qt::Key_Up, 2, 3}};
    for (const auto &step : steps) {
        QTest::keyClick(w.focusWidget(), step.key);
        EXPECT_EQ(TickedOnPage(w), std::vector<int16_t>{step.item});
        EXPECT_EQ(w.focusWidget(), w.Page().OptionItemAt(step.item)->OptionButton());
        EXPECT_EQ(w.State().Choices().Family, step.family);
    }
}

// The arrow keys choose the family from where the focus opens, Next, (or
// from Cancel) at once: Down and Up move the choice among the items, from
// the one chosen (a reopened link) or, with none, from the first or the
// last, and the focus goes with the choice; Enter then goes on with it.
TEST_F(SourcePagesTest, TheArrowKeysChooseTheFamilyFromTheButtonTheFocusIsOn)
{
    enum From { FromNext, FromCancel };
    const struct {
        const char *name;
        int32_t family; // chosen before the wizard opens (0: a new link)
        From from;
        std::vector<Qt::Key> keys;
        int16_t ticked;
        const char *stepAfterEnter;
    } cases[] = {
        {"new link, Down", 0, FromNext, {Qt::Key_Down}, 0, "file_type"},
        {"new link, Up", 0, FromNext, {Qt::Key_Up}, 2, "mailtype"},
        {"new link, Down Down", 0, FromNext, {Qt::Key_Down, Qt::Key_Down}, 1, "dbtype"},
        {"new link, Down from Cancel", 0, FromCancel, {Qt::Key_Down}, 0, "file_type"},
        {"files link, Down", 1, FromNext, {Qt::Key_Down}, 1, "dbtype"},
        {"files link, Down Up", 1, FromNext, {Qt::Key_Down, Qt::Key_Up}, 0, "file_type"},
        {"contacts link, Down round the end", 3, FromNext, {Qt::Key_Down}, 0, "file_type"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DataWizardWindow w;
        w.State().Choices().Family = c.family;
        w.LoadWindow();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_EQ(StepOf(w), "db_family");
        ASSERT_EQ(w.focusWidget(), w.NextButton());
        if (c.from == FromCancel)
            w.EscapeButton()->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : c.keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(TickedOnPage(w), std::vector<int16_t>{c.ticked});
        EXPECT_EQ(w.State().Choices().Family, c.ticked + 1);
        EXPECT_EQ(QApplication::focusWidget(), w.Page().OptionItemAt(c.ticked)->OptionButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(StepOf(w), c.stepAfterEnter);
    }
}

TEST_F(SourcePagesTest, ItemsShowTheirTextsWithTheTitleAsToolTip)
{
    struct Case {
        std::vector<int16_t> path;
        int16_t item;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {{}, 0, GetText(110917), GetText(110918)},
        {{0}, 3, "Excel", GetText(110398)},
        {{0}, 14, GetText(110915), GetText(110916)},
        {{1}, 10, "SQL Server", GetText(110390)},
        {{2}, 13, "Mailvane", GetText(110396)},
        {{0, 3}, 17, "", "Excel 2007 - 2013"},
        {{0, 3}, 18, GetText(110415), ""},
        {{1, 8}, 16, "", GetText(110409)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        DataWizardWindow w;
        w.LoadWindow();
        for (int16_t index : c.path) {
            Choose(w, index);
            w.NextButton()->click();
        }
        const OptionItem *item = w.Page().OptionItemAt(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Title(), c.title);
        EXPECT_EQ(item->Text(), c.text);
        EXPECT_EQ(item->ToolTipText(), c.title);
    }
}

TEST_F(SourcePagesTest, AVersionChosenStaysAndAVersionOfAnotherKindBecomesTheDefault)
{
    Walk(window, {0, 3});
    ASSERT_EQ(StepOf(window), "file_version");
    Choose(window, 17);
    EXPECT_EQ(window.State().Choices().ConnectionType, 19);
    window.BackButton()->click();
    window.NextButton()->click();
    EXPECT_EQ(TickedOnPage(window), std::vector<int16_t>{17});

    // Access after Excel 2007: 19 is no Access version.
    window.BackButton()->click();
    ASSERT_EQ(StepOf(window), "file_type");
    Walk(window, {4});
    ASSERT_EQ(StepOf(window), "file_version");
    EXPECT_EQ(TickedOnPage(window), std::vector<int16_t>{23});
    EXPECT_EQ(window.State().Choices().ConnectionType, 5);
}

TEST_F(SourcePagesTest, MySqlAfterOracleShowsTheDriverPageWithNothingTicked)
{
    Walk(window, {1, 9});
    ASSERT_EQ(StepOf(window), "server");
    // What leaving dbtype on Oracle stores.
    window.State().Choices().ConnectionType = 15;
    window.BackButton()->click();
    Walk(window, {8});
    ASSERT_EQ(StepOf(window), "dbversion");
    EXPECT_EQ(ItemsOnPage(window), (std::vector<int16_t>{15, 16}));
    EXPECT_TRUE(TickedOnPage(window).empty());
    EXPECT_EQ(window.State().Choices().ConnectionType, 15);
    // Ticking a driver now records it.
    Choose(window, 16);
    EXPECT_EQ(window.State().Choices().ConnectionType, 13);
}

TEST_F(SourcePagesTest, FileVersionOfKindKeepsOnlyTheKindsOwnVersions)
{
    struct Case {
        int32_t kind;
        int16_t in;
        int16_t out;
    };
    const Case cases[] = {
        {1, 0, 1}, {1, 19, 19}, {1, 4, 4},  {1, 5, 1},   {2, 19, 5},  {2, 20, 20}, {4, 23, 23},
        {4, 1, 9}, {5, 10, 10}, {5, 9, 12}, {3, 19, 19}, {12, 22, 22}, {6, 15, 15},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileVersionOfKind(KindOfWizardNumber(c.kind), c.in), c.out) << "kind " << c.kind << " type " << c.in;
}

TEST_F(SourcePagesTest, ContactKindsThatCannotBeReadAreShownDisabledWithANote)
{
    window.State().Choices().Kind = SourceKind::Outlook; // a link reopened on Outlook
    Walk(window, {2});
    ASSERT_EQ(StepOf(window), "mailtype");
    for (int16_t index : {11, 12, 13})
        EXPECT_FALSE(window.Page().OptionItemAt(index)->isEnabled()) << index;
    EXPECT_EQ(TickedOnPage(window), std::vector<int16_t>{12});
    ASSERT_NE(window.Page().Label(0), nullptr);
    EXPECT_EQ(window.Page().Label(0)->text(), GetText(110666));

    // A click on a disabled item chooses nothing.
    OptionItem *book = window.Page().OptionItemAt(11);
    window.show();
    QTest::mouseClick(book, Qt::LeftButton, {}, book->rect().center());
    EXPECT_FALSE(book->Checked());
    EXPECT_EQ(window.State().Choices().Kind, SourceKind::Outlook);
}

TEST_F(SourcePagesTest, SelectedFamilyAndKindReadTheTickedItemOfTheCurrentPageOnly)
{
    EXPECT_EQ(SelectedFamily(window), 0) << "nothing ticked";
    EXPECT_EQ(SelectedKind(window), SourceKind::None) << "not a kind page";
    Choose(window, 1);
    EXPECT_EQ(SelectedFamily(window), 2);
    Choose(window, 2);
    EXPECT_EQ(SelectedFamily(window), 3);
    Choose(window, 0);
    EXPECT_EQ(SelectedFamily(window), 1);

    window.NextButton()->click();
    ASSERT_EQ(StepOf(window), "file_type");
    EXPECT_EQ(SelectedFamily(window), 0) << "not the family page";
    EXPECT_EQ(SelectedKind(window), SourceKind::None);
    const std::pair<int16_t, SourceKind> fileKinds[] = {{3, SourceKind::Excel}, {4, SourceKind::Access},
                                                        {5, SourceKind::DelimitedText}, {6, SourceKind::Dbase},
                                                        {7, SourceKind::Lotus}, {14, SourceKind::Clipboard}};
    for (const auto &[item, kind] : fileKinds) {
        Choose(window, item);
        EXPECT_EQ(SelectedKind(window), kind) << "item " << item;
    }
    window.NextButton()->click();
    ASSERT_EQ(StepOf(window), "header");
    EXPECT_EQ(SelectedKind(window), SourceKind::None) << "not a kind page";

    DataWizardWindow servers;
    servers.LoadWindow();
    Walk(servers, {1});
    Choose(servers, 9);
    EXPECT_EQ(SelectedKind(servers), SourceKind::Oracle);
    DataWizardWindow contacts;
    contacts.LoadWindow();
    Walk(contacts, {2});
    // Ticked by the program (a reopened link); the user cannot tick it.
    contacts.Page().OptionItemAt(13)->SetChecked(true);
    EXPECT_EQ(SelectedKind(contacts), SourceKind::Mailvane);
}

TEST_F(SourcePagesTest, TheFilePageShowsTheStoredPathAndOnlyBrowseChangesIt)
{
    const QString stored = QStringLiteral("[INSTALLDIR]/examples/Addresses.csv");
    Walk(window, {0});
    // A reopened link: its kind is ticked already, so nothing forgets the
    // stored file.
    window.State().Choices().Kind = SourceKind::DelimitedText;
    window.State().Choices().File = stored;
    window.State().Choices().FileText = QStringLiteral("…/examples/Addresses.csv");
    window.NextButton()->click();
    ASSERT_EQ(StepOf(window), "file_location");
    QLineEdit *box = PathBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("…/examples/Addresses.csv"));
    EXPECT_EQ(box->property("storedPath").toString(), stored);
    EXPECT_EQ(box->toolTip(), InstallDataFolder() + QStringLiteral("/examples/Addresses.csv"));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(window.Page().Label(0)->text(), GetText(110411));
    ASSERT_NE(Browse(), nullptr);
    EXPECT_EQ(window.focusWidget(), Browse());

    window.show();
    QTest::keyClicks(box, QStringLiteral("/tmp/x.csv"));
    EXPECT_EQ(box->text(), QStringLiteral("…/examples/Addresses.csv"));
    EXPECT_EQ(window.State().Choices().File, stored);
}

TEST_F(SourcePagesTest, BrowseStoresTheChosenFileInItsStoredAndShownForms)
{
    const QString install = InstallDataFolder();
    ASSERT_FALSE(install.isEmpty());
    const QString inside = install + QStringLiteral("/examples/Addresses.csv");
    const QString outside = QStringLiteral("/srv/labels/Addresses.csv");
    // Another letter case is another folder here.
    const QString otherCase = install.toUpper() + QStringLiteral("/Addresses.csv");
    struct Case {
        QString chosen;
        QString stored;
    };
    const Case cases[] = {
        {inside, QStringLiteral("[INSTALLDIR]/examples/Addresses.csv")},
        {outside, outside},
        {otherCase, otherCase},
    };
    OpenTextFilePage();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        dialogs.seam->AnswerFile({c.chosen}, 1);
        Browse()->click();
        const DataWizardChoices &choices = window.State().Choices();
        EXPECT_EQ(PathBox()->property("storedPath").toString(), c.stored);
        EXPECT_EQ(choices.File, c.stored);
        EXPECT_EQ(PathBox()->toolTip(), c.chosen);
        EXPECT_EQ(choices.FileText, PathBox()->text());
        EXPECT_EQ(Folders().DirData, c.chosen.left(c.chosen.lastIndexOf(u'/')));
        EXPECT_EQ(window.focusWidget(), window.NextButton());
    }
    // Back and Next show what was chosen.
    window.BackButton()->click();
    window.NextButton()->click();
    EXPECT_EQ(PathBox()->property("storedPath").toString(), otherCase);
    EXPECT_EQ(PathBox()->toolTip(), otherCase);
}

// Each text file picked brings the separator its first line uses, over
// the one chosen before; one without any of them brings tab.
TEST_F(SourcePagesTest, BrowseTakesTheSeparatorOfATextFilesFirstLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *name;
        QByteArray text;
        int16_t separator;
    } cases[] = {
        {"comma.csv", "id,name,city\n1,Anna,Bern\n", 2},
        {"semicolon.csv", "id;name\n", 1},
        {"blank.txt", "id name\n", 3},
        {"single.csv", "id\n1\n", 0},
    };
    OpenTextFilePage();
    window.State().Choices().Separator = 4;
    window.State().Choices().SeparatorText = QStringLiteral("|");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile f(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        f.close();
        dialogs.seam->AnswerFile({f.fileName()}, 1);
        Browse()->click();
        EXPECT_EQ(window.State().Choices().Separator, c.separator);
        EXPECT_TRUE(window.State().Choices().SeparatorText.isEmpty());
    }
    // Cancel leaves the separator as it is.
    window.State().Choices().Separator = 1;
    dialogs.seam->Cancel(DialogKind::File);
    Browse()->click();
    EXPECT_EQ(window.State().Choices().Separator, 1);
}

TEST_F(SourcePagesTest, ALongPathIsShortenedToTheBoxButKeptWholeInTheToolTip)
{
    OpenTextFilePage();
    const QString longPath = QStringLiteral("/srv/") + QString(40, u'd') + QStringLiteral("/") + QString(40, u'e') +
                             QStringLiteral("/Addresses.csv");
    dialogs.seam->AnswerFile({longPath}, 1);
    Browse()->click();
    const QString shown = PathBox()->text();
    EXPECT_NE(shown, longPath);
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Addresses.csv"))) << shown.toStdString();
    EXPECT_LE(QFontMetrics(PathBox()->font()).horizontalAdvance(shown), PathBox()->width());
    EXPECT_EQ(PathBox()->toolTip(), longPath);
    EXPECT_EQ(window.State().Choices().File, longPath);
    EXPECT_EQ(window.State().Choices().FileText, shown);
}

TEST_F(SourcePagesTest, BrowseRemembersTheFilterAndFolderUntilAnotherKindIsChosen)
{
    Folders().DirData = QStringLiteral("/srv/data");
    OpenTextFilePage();
    dialogs.seam->AnswerFile({QStringLiteral("/srv/labels/a.txt")}, 1);
    Browse()->click();
    dialogs.seam->AnswerFile({QStringLiteral("/srv/labels/b.txt")}, 2);
    Browse()->click();
    // Cancel changes nothing, the folder and filter index included.
    dialogs.seam->Cancel(DialogKind::File);
    Browse()->click();
    EXPECT_EQ(window.State().Choices().File, QStringLiteral("/srv/labels/b.txt"));
    EXPECT_EQ(PathBox()->toolTip(), QStringLiteral("/srv/labels/b.txt"));
    EXPECT_EQ(window.State().Choices().FilterIndex, 2);
    EXPECT_EQ(Folders().DirData, QStringLiteral("/srv/labels"));

    // Another kind forgets the file and the filter index.
    window.BackButton()->click();
    Walk(window, {6, 25});
    ASSERT_EQ(StepOf(window), "file_location");
    EXPECT_TRUE(PathBox()->text().isEmpty());
    EXPECT_TRUE(PathBox()->property("storedPath").toString().isEmpty());
    dialogs.seam->Cancel(DialogKind::File);
    Browse()->click();

    const auto &requests = dialogs.seam->fileRequests;
    ASSERT_EQ(requests.size(), 4u);
    const std::pair<int32_t, const char *> passed[] = {
        {0, "/srv/data"}, {1, "/srv/labels"}, {2, "/srv/labels"}, {0, "/srv/labels"}};
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].filterIndex, passed[i].first);
        EXPECT_EQ(requests[i].initialDir, QString::fromLatin1(passed[i].second));
        EXPECT_FALSE(requests[i].save);
        EXPECT_TRUE(requests[i].flags & 4096) << "the file must exist";
        EXPECT_FALSE(requests[i].flags & 512) << "one file only";
        EXPECT_EQ(requests[i].title, GetText(110084));
    }
    ASSERT_EQ(requests[3].filters.size(), 1u);
    EXPECT_EQ(requests[3].filters[0].pattern, QStringLiteral("*.dbf"));
}

TEST_F(SourcePagesTest, TheDialogFilterFollowsTheKindAndVersion)
{
    struct Case {
        int32_t kind;
        int16_t connectionType;
        const char *pattern; // empty: no filter
    };
    const Case cases[] = {
        {1, 19, "*.xlsx;*.xlsm"}, {1, 1, "*.xls"},  {1, 4, "*.xls"},  {2, 20, "*.accdb"}, {2, 5, "*.mdb"},
        {3, 6, "*.txt;*.csv;*.tab"}, {4, 23, "*.dbf"}, {4, 9, "*.dbf"}, {5, 12, "*.wk4"},  {5, 11, "*.wk3"},
        {5, 10, "*.wk1"},         {5, 1, ""},       {6, 14, ""},      {12, 22, ""},
    };
    OpenTextFilePage();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.connectionType));
        window.State().Choices().Kind = KindOfWizardNumber(c.kind);
        window.State().Choices().ConnectionType = c.connectionType;
        dialogs.seam->Cancel(DialogKind::File);
        Browse()->click();
        ASSERT_FALSE(dialogs.seam->fileRequests.empty());
        const auto &filters = dialogs.seam->fileRequests.back().filters;
        if (*c.pattern) {
            ASSERT_EQ(filters.size(), 1u);
            EXPECT_EQ(filters[0].pattern, QString::fromLatin1(c.pattern));
        } else {
            EXPECT_TRUE(filters.empty());
        }
    }
}

TEST_F(SourcePagesTest, TheDatabasePageTakesTheTypedName)
{
    window.State().Choices().Database = QStringLiteral("labels");
    Walk(window, {1, 10});
    ASSERT_EQ(StepOf(window), "server");
    window.NextButton()->click();
    ASSERT_EQ(StepOf(window), "database");
    QLineEdit *box = window.Page().TextBox(1);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("labels"));
    EXPECT_EQ(window.focusWidget(), box);
    EXPECT_EQ(window.Page().Label(0)->text(), GetText(110405));
    window.show();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("stock"));
    EXPECT_EQ(window.State().Choices().Database, QStringLiteral("stock"));
}

} // namespace KV_UNITY_ID
