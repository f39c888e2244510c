// The start-up dialog over a started main window: the recent files and
// examples it lists, what its links do, the close box, the language and unit
// lists, and ShowStartUp's action table.
#include "app/mainwindow/JobFilesFixture.h"
#include "app/support/UrlOpenerScope.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/startup/StartupDialog.h"
#include "app/dialogs/startup/StartupLists.h"
#include "app/session/RecentFiles.h"
#include "app/shell/AppPaths.h"
#include "app/widgets/LinkLabel.h"
#include "engine/file/LabelFileContainer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::DialogSeamScope;
using QuillmarkTest::SettingsSandbox;

namespace {

class StartupDialogTest : public QuillmarkTest::JobFilesTest {
protected:
    void SetUp() override
    {
        JobFilesTest::SetUp();
        window_ = StartedWindow();
        window_->Options().SetWarningMerge(kMergeReplace);
    }

    // A label job in the sandbox under name.
    QString Job(const QString &name)
    {
        return WriteJob(Path(name), 1, kvLabelPrinter5::kvFT_Layout | kvLabelPrinter5::kvFT_Labels);
    }
    // The recent-file settings 1 to 8 (a missing entry is empty).
    void StoreRecent(const QStringList &files)
    {
        for (int i = 1; i <= kRecentFileCount; ++i)
            Write(QStringLiteral("RecentFile%1").arg(i), i <= files.size() ? files[i - 1] : QString());
    }
    // The links shown for actions first..last, as captions (missing: "").
    static QStringList Captions(const StartupDialog &dialog, int first, int last)
    {
        QStringList captions;
        for (int action = first; action <= last; ++action) {
            LinkLabel *link = dialog.ActionLink(action);
            captions << (link ? link->accessibleName() : QString());
        }
        return captions;
    }
    static void LeftClick(QWidget *widget)
    {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }

    std::unique_ptr<MainWindow> window_;
};

} // namespace

TEST_F(StartupDialogTest, RecentFilesShowTheFirstFourThatExist)
{
    QStringList files;
    for (int i = 1; i <= 8; ++i)
        files << Job(QStringLiteral("recent%1.lpa").arg(i));
    for (int i = 0; i < 3; ++i)
        QFile::remove(files[i]);
    // A folder of a job's name is no job file.
    QDir().mkpath(Path(QStringLiteral("folder.lpa")));
    files[4] = Path(QStringLiteral("folder.lpa"));
    StoreRecent(files);

    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    EXPECT_EQ(Captions(dialog, 3, 6), (QStringList{"recent4", "recent6", "recent7", "recent8"}));
    EXPECT_EQ(dialog.ActionLink(4)->toolTip(), files[5]);
    ASSERT_NE(dialog.ActionLink(StartupDialog::kOpenJob), nullptr);

    StoreRecent({});
    StartupDialog empty(Quillmark5::JobHostOf(window_.get()));
    EXPECT_EQ(Captions(empty, 3, 6), (QStringList{"", "", "", ""}));
    EXPECT_NE(empty.ActionLink(StartupDialog::kOpenJob), nullptr);
}

TEST_F(StartupDialogTest, ExamplesShowFourSortedAndTheFolderIsNeverStored)
{
    const QString folder = Path(QStringLiteral("examples"));
    for (const char *name : {"Zebra.lpa", "Mango.lpa", "Apple.lpa", "Kiwi.lpa", "Banana.lpa", "Cherry.lpa"})
        SettingsSandbox::WriteBytes(folder + QLatin1Char('/') + QLatin1String(name), "x");
    SettingsSandbox::WriteBytes(folder + QStringLiteral("/Aardvark.txt"), "x");
    QDir().mkpath(folder + QStringLiteral("/Aaa.lpa"));
    Write(QStringLiteral("ExampleDir"), folder);
    const QByteArray userBefore = SettingsSandbox::ReadBytes(sandbox_.UserFile());

    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    EXPECT_EQ(Captions(dialog, 9, 13),
              (QStringList{"Apple", "Banana", "Cherry", "Kiwi", GetText(111091)}));
    EXPECT_EQ(dialog.ActionLink(10)->toolTip(), folder + QStringLiteral("/Banana.lpa"));
    EXPECT_EQ(SettingsSandbox::ReadBytes(sandbox_.UserFile()), userBefore);
    EXPECT_FALSE(QFile::exists(sandbox_.MachineFile()));

    // Clicking an example hands its path back and stores the check box.
    Write(QStringLiteral("ShowStartUp"), false);
    dialog.ShowAtStartBox()->setChecked(true);
    LeftClick(dialog.ActionLink(11));
    EXPECT_EQ(dialog.SelectedAction(), 11);
    EXPECT_EQ(dialog.FileToLoad(), folder + QStringLiteral("/Cherry.lpa"));
    EXPECT_TRUE(Read(QStringLiteral("ShowStartUp")).toBool());
}

TEST_F(StartupDialogTest, ExampleFolderComesFromTheUserThenTheMachine)
{
    const QString machine = Path(QStringLiteral("machine"));
    const QString user = Path(QStringLiteral("user"));
    EXPECT_EQ(ExampleFolder(), ExamplesFolder());
    SettingsSandbox::WriteBytes(sandbox_.MachineFile(), "[Settings]\nExampleDir=" + machine.toUtf8() + "\n");
    EXPECT_EQ(ExampleFolder(), machine);
    Write(QStringLiteral("ExampleDir"), user);
    EXPECT_EQ(ExampleFolder(), user);
    // A folder without examples shows only the open link.
    QDir().mkpath(user);
    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    EXPECT_EQ(Captions(dialog, 9, 13), (QStringList{"", "", "", "", GetText(111091)}));
}

TEST_F(StartupDialogTest, CancelledOpenKeepsTheDialog)
{
    DialogSeamScope dialogs;
    for (int action : {int(StartupDialog::kOpenJob), int(StartupDialog::kOpenExample)}) {
        SCOPED_TRACE(action);
        StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
        dialog.show();
        dialogs.seam->Cancel(QuillmarkTest::DialogKind::File);
        LeftClick(dialog.ActionLink(action));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.SelectedAction(), StartupDialog::kNoAction);
        EXPECT_NE(dialog.ActionLink(action), nullptr);
    }
    EXPECT_TRUE(dialogs.seam->answers.empty());

    // Chosen, the job opens and the window closes with the action.
    const QString job = Job(QStringLiteral("chosen.lpa"));
    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    dialog.show();
    dialogs.seam->AnswerFile({job});
    LeftClick(dialog.ActionLink(StartupDialog::kOpenJob));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.SelectedAction(), StartupDialog::kOpenJob);
    EXPECT_EQ(window_->Session().JobFile(), job);
    EXPECT_EQ(ReadRecentFiles().front(), job);
}

TEST_F(StartupDialogTest, CloseBoxStoresTheCheckBoxAndPicksNothing)
{
    Write(QStringLiteral("ShowStartUp"), true);
    bool wasTicked = false;
    QuillmarkTest::WhenModal<StartupDialog>([&wasTicked](StartupDialog *dialog) {
        wasTicked = dialog->ShowAtStartBox()->isChecked();
        dialog->ShowAtStartBox()->setChecked(false);
        dialog->close();
    });
    const QString before = window_->Session().JobFile();
    window_->Dialogs().ShowStartUp(true);
    EXPECT_TRUE(wasTicked);
    EXPECT_FALSE(Read(QStringLiteral("ShowStartUp")).toBool());
    EXPECT_EQ(window_->Session().JobFile(), before);

    // Now the start shows nothing, while the Help menu's call still does.
    bool shown = false;
    auto closeIt = [&shown](StartupDialog *dialog) {
        shown = true;
        dialog->close();
    };
    QPointer<QTimer> wait = QuillmarkTest::WhenModal<StartupDialog>(closeIt, 200);
    window_->Dialogs().ShowStartUp(true);
    delete wait.data();
    EXPECT_FALSE(shown);
    QuillmarkTest::WhenModal<StartupDialog>(closeIt);
    window_->Dialogs().ShowStartUp(false);
    EXPECT_TRUE(shown);
}

// Esc closes the window as its close box does, also from the language list,
// which has the focus when it opens.
TEST_F(StartupDialogTest, EscapeFromTheLanguageListClosesAndPicksNothing)
{
    Write(QStringLiteral("ShowStartUp"), true);
    bool closed = false;
    QuillmarkTest::WhenModal<StartupDialog>([&closed](StartupDialog *dialog) {
        dialog->ShowAtStartBox()->setChecked(false);
        dialog->LanguageBox()->setFocus();
        QTest::keyClick(dialog->LanguageBox(), Qt::Key_Escape);
        closed = !dialog->isVisible();
        if (!closed)
            dialog->close();
    });
    const QString before = window_->Session().JobFile();
    window_->Dialogs().ShowStartUp(false);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Read(QStringLiteral("ShowStartUp")).toBool());
    EXPECT_EQ(window_->Session().JobFile(), before);
}

TEST_F(StartupDialogTest, GermanChangesEveryTextAtOnce)
{
    StoreRecent({Job(QStringLiteral("recent.lpa"))});
    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    auto texts = [&dialog] {
        QStringList all{dialog.windowTitle(), dialog.ShowAtStartBox()->text()};
        for (int index = 1; index <= 5; ++index)
            all << dialog.SectionTitle(index)->text();
        for (int action : {1, 2, 7, 8, 13, 14, 15, 16, 17})
            all << dialog.ActionLink(action)->accessibleName();
        for (int i = 0; i < dialog.UnitBox()->count(); ++i)
            all << dialog.UnitBox()->itemText(i);
        return all;
    };
    const QStringList english = texts();
    QComboBox *languages = dialog.LanguageBox();
    EXPECT_EQ(languages->currentText(), QStringLiteral("English"));
    const int german = languages->findText(QStringLiteral("Deutsch"));
    ASSERT_GE(german, 0);
    languages->setCurrentIndex(german);
    Q_EMIT languages->activated(german);

    EXPECT_EQ(CurrentLanguageName(), QStringLiteral("German"));
    EXPECT_EQ(Read(QStringLiteral("Language")).toString(), QStringLiteral("German"));
    EXPECT_EQ(window_->lbpMain()->ErrorLanguage(), LanguageIndex());
    const QStringList german_ = texts();
    ASSERT_EQ(german_.size(), english.size());
    for (int i = 0; i < english.size(); ++i)
        EXPECT_NE(german_[i], english[i]) << english[i].toStdString();
    // The recent file is listed again, under its own name.
    ASSERT_NE(dialog.ActionLink(3), nullptr);
    EXPECT_EQ(dialog.ActionLink(3)->accessibleName(), QStringLiteral("recent"));
}

// Tab goes from the language list through the links, section by section,
// to the check box and the unit list; a change of language, which builds
// the links anew, keeps that order.
TEST_F(StartupDialogTest, TabOrderRunsThroughTheLinksBetweenTheLists)
{
    StoreRecent({Job(QStringLiteral("recent.lpa"))});
    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    auto tabOrder = [&dialog] {
        QList<QWidget *> order;
        QWidget *w = dialog.LanguageBox();
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&dialog) && w->isEnabled())
                order << w;
            w = w->nextInFocusChain();
        } while (w != dialog.LanguageBox());
        return order;
    };
    auto expected = [&dialog] {
        QList<QWidget *> order{dialog.LanguageBox()};
        for (int action : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 8, 14, 15, 16, 17})
            if (LinkLabel *link = dialog.ActionLink(action))
                order << link;
        order << dialog.ShowAtStartBox() << dialog.UnitBox();
        return order;
    };
    ASSERT_NE(dialog.ActionLink(3), nullptr);
    EXPECT_EQ(tabOrder(), expected());

    QComboBox *languages = dialog.LanguageBox();
    const int german = languages->findText(QStringLiteral("Deutsch"));
    ASSERT_GE(german, 0);
    languages->setCurrentIndex(german);
    Q_EMIT languages->activated(german);
    EXPECT_EQ(tabOrder(), expected());
}

TEST_F(StartupDialogTest, UnitListSetsTheRulersAtOnce)
{
    window_->lbpMain()->SetRulersMode(1);
    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    EXPECT_EQ(dialog.UnitBox()->currentIndex(), 0);
    dialog.UnitBox()->setCurrentIndex(1);
    EXPECT_EQ(window_->lbpMain()->RulersMode(), 2);
    StartupDialog again(Quillmark5::JobHostOf(window_.get()));
    EXPECT_EQ(again.UnitBox()->currentIndex(), 1);
    EXPECT_EQ(window_->lbpMain()->RulersMode(), 2);
}

TEST_F(StartupDialogTest, HelpLinksOpenTheirPagesAndKeepTheDialog)
{
    QuillmarkTest::UrlOpenerScope urls;
    StartupDialog dialog(Quillmark5::JobHostOf(window_.get()));
    dialog.show();
    for (int action = StartupDialog::kFirstHelpLink; action <= StartupDialog::kLastHelpLink; ++action)
        LeftClick(dialog.ActionLink(action));
    ASSERT_EQ(urls.opened.size(), 4u);
    const QStringList pages{"layout-definition", "open", "the-sample-files", "link-data-source-wizard"};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(urls.opened[i].path().endsWith(pages[i] + QStringLiteral("/index.html")))
            << urls.opened[i].toString().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.SelectedAction(), StartupDialog::kNoAction);

    // F1 anywhere in the window: the page of the welcome window.
    QTest::keyRelease(dialog.ActionLink(1), Qt::Key_F1);
    ASSERT_EQ(urls.opened.size(), 5u);
    EXPECT_TRUE(urls.opened[4].path().endsWith(QStringLiteral("the-welcome-screen/index.html")));
}

TEST_F(StartupDialogTest, NewJobActionsOpenTheLayoutDialogOnTheirTab)
{
    struct Case {
        int32_t action;
        int tab;
    };
    std::vector<int> tabs;
    window_->Dialogs().Editors().layoutDialog = [] { return std::make_unique<LayoutDialog>(); };
    for (const Case &c : {Case{2, 1}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.action);
        QuillmarkTest::WhenModal<LayoutDialog>([&tabs](LayoutDialog *dialog) {
            tabs.push_back(dialog->findChild<QTabWidget *>()->currentIndex());
            static_cast<QDialog *>(dialog)->reject();
        });
        window_->Dialogs().RunStartUpAction(c.action, QString());
        ASSERT_FALSE(tabs.empty());
        EXPECT_EQ(tabs.back(), c.tab);
        tabs.clear();
    }
}

TEST_F(StartupDialogTest, FilesOpenAsTheActionSays)
{
    const QString recent = Job(QStringLiteral("recent.lpa"));
    const QString example = Job(QStringLiteral("example.lpa"));
    StoreRecent({});

    window_->Dialogs().RunStartUpAction(3, recent);
    EXPECT_EQ(window_->Session().JobFile(), recent);
    EXPECT_EQ(ReadRecentFiles().front(), recent);

    // An example opens untitled, outside the recent list (the changed job
    // is given up on No).
    window_->Session().SetIsDirty(true);
    messages_->Answer(MrNo);
    window_->Dialogs().RunStartUpAction(9, example);
    EXPECT_EQ(window_->Session().JobFile(), QString());
    EXPECT_EQ(window_->Session().State().JobFileType, 0);
    EXPECT_FALSE(window_->Session().IsDirty());
    EXPECT_EQ(ReadRecentFiles().front(), recent);
    EXPECT_FALSE(window_->windowTitle().contains(QStringLiteral("example")));

    // An example that does not open leaves the job that is there as it was.
    window_->Dialogs().RunStartUpAction(3, recent);
    window_->Session().SetIsDirty(true);
    SettingsSandbox::WriteBytes(Path(QStringLiteral("broken.lpa")), "not a label file");
    messages_->shown.clear();
    messages_->Answer(MrNo);
    messages_->Answer(MrOk);
    window_->Dialogs().RunStartUpAction(10, Path(QStringLiteral("broken.lpa")));
    ASSERT_EQ(messages_->shown.size(), 2u);
    EXPECT_EQ(messages_->shown[0].text, GetText(110283));
    EXPECT_EQ(messages_->shown[1].style, MbIconStop);
    EXPECT_EQ(window_->Session().JobFile(), recent);
    EXPECT_TRUE(window_->Session().IsDirty());

    // Actions the window has nothing to do for.
    for (int32_t action : {-1, 0, 7, 18})
        window_->Dialogs().RunStartUpAction(action, recent);
    EXPECT_EQ(window_->Session().JobFile(), recent);
    EXPECT_TRUE(window_->Session().IsDirty());
}

} // namespace KV_UNITY_ID
