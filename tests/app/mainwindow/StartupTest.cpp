// The main window's start: the template or the command-line job, the first
// activation, the options and the interface language.
#include "app/session/JobSession.h"
#include "app/mainwindow/DockedToolPanel.h"
#include "MainWindowFixture.h"

#include "app/mainwindow/MainWindowOptions.h"
#include "app/mainwindow/StatusPanel.h"
#include "app/mainwindow/StatusPanels.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/Startup.h"
#include "app/shell/Measures.h"
#include "engine/file/UndoHistory.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/Text.h"
#include "engine/print/PrintSettings.h"
#include "platform/MemoryBudget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "app/shell/ModifierKeys.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;
using QuillmarkTest::MainWindowTest;

namespace {

int32_t GroupCount(MainWindow &window)
{
    return window.lbpMain()->LabelGroups()->Count();
}

// The job's sheet is landscape and the printer takes its paper turned.
void ExpectLandscapeSheetAtThePrinter(MainWindow &window)
{
    LabelPrinter &c = *window.lbpMain();
    ASSERT_EQ(c.PaperOrientation(), 2);
    auto print = c.PrintSettings();
    EXPECT_EQ(print->PaperOrientation(), 2);
    EXPECT_FLOAT_EQ(print->PaperWidth(), c.PaperHeight());
    EXPECT_FLOAT_EQ(print->PaperHeight(), c.PaperWidth());
}

} // namespace

// The build ships the sheet, not a job: the first group is the program's
// own, with its sample text in the interface language.
TEST_F(MainWindowTest, NewJobOnTheShippedSheet)
{
    ASSERT_FALSE(FindTemplate(QStringLiteral("Default.lpl")).isEmpty()) << "the build writes the templates";
    ASSERT_TRUE(FindTemplate(QStringLiteral("Default.lpa")).isEmpty()) << "no job template is shipped";
    MainWindow window;
    window.LoadWindow();
    ASSERT_EQ(GroupCount(window), 1);
    auto group = window.lbpMain()->LabelGroups()->Item(1);
    ASSERT_EQ(group->Texts()->Count(), 1);
    EXPECT_EQ(group->Texts()->Item(1)->Caption(), GetText(110256));
    EXPECT_EQ(group->Barcodes()->Count(), 1);
    EXPECT_EQ(window.lbpMain()->LabelCols(), 3);
    EXPECT_EQ(window.lbpMain()->LabelRows(), 8);
    EXPECT_EQ(window.lbpMain()->PaperSize(), 9); // A4
    EXPECT_TRUE(window.Session().JobFile().isEmpty());
    EXPECT_FALSE(window.Session().IsDirty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmark ") + GetText(110281));
    EXPECT_TRUE(MainWindowReady());
    EXPECT_EQ(window.lbpMain()->UndoRedo()->Count(), 1);
    window.close();
    EXPECT_FALSE(MainWindowReady());
}

// The splash's progress line names what the loading does next, in order:
// the engine settings, the printer, the options, the toolbars, the font
// list, the job, the interface language.
TEST_F(MainWindowTest, TheSplashNamesEachLoadingStep)
{
    struct ProgressRecorder : QObject {
        QStringList shown;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) {
                const QString text = static_cast<QLabel *>(watched)->text();
                if (!text.isEmpty() && (shown.isEmpty() || shown.last() != text))
                    shown << text;
            }
            return false;
        }
    } recorder;
    ShowSplash();
    ASSERT_NE(CurrentSplash(), nullptr);
    auto *progress = CurrentSplash()->findChild<QLabel *>(QStringLiteral("lblProgress"));
    ASSERT_NE(progress, nullptr);
    progress->installEventFilter(&recorder);
    {
        MainWindow window;
        window.LoadWindow();
    }
    CloseSplash();
    EXPECT_EQ(recorder.shown, (QStringList{"Reading settings...", "Loading printer settings...", "Loading options...",
                                           "Loading toolbars...", "Reading the font list...",
                                           "Creating a new label job...", "Applying the interface language..."}));
}

TEST_F(MainWindowTest, UserTemplateComesBeforeTheShippedOne)
{
    WriteJob(UserTemplate(QStringLiteral("Default.lpa")), 3, kvFT_Layout | kvFT_Labels);
    MainWindow window;
    window.LoadWindow();
    EXPECT_EQ(GroupCount(window), 3);
    EXPECT_TRUE(window.Session().JobFile().isEmpty());
}

TEST_F(MainWindowTest, LayoutTemplateWhenTheJobTemplateCannotBeRead)
{
    // A damaged "Default.lpa" loads nothing; the landscape "Default.lpl"
    // then gives the sheet, and the printer takes its paper turned.
    QuillmarkTest::SettingsSandbox::WriteBytes(UserTemplate(QStringLiteral("Default.lpa")), "not a label file");
    WriteJob(UserTemplate(QStringLiteral("Default.lpl")), 0, kvFT_Layout, 2);
    MainWindow window;
    messages_->Answer(MrOk);
    window.LoadWindow();
    // The user learns that the template could not be read, and which file.
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, DamagedFileMessage(UserTemplate(QStringLiteral("Default.lpa"))));
    EXPECT_EQ(messages_->shown[0].style & 0xF0, MbIconStop);
    // No template job: one new group of the job's own, with its sample
    // text and barcode.
    ASSERT_EQ(GroupCount(window), 1);
    EXPECT_EQ(window.lbpMain()->LabelGroups()->Item(1)->LabelElements()->Count(), 2);
    ExpectLandscapeSheetAtThePrinter(window);
}

// The printer takes the sheet of the template a new job starts from, also
// when that template is a job without print settings of its own.
TEST_F(MainWindowTest, PrinterTakesTheSheetOfTheJobTemplate)
{
    WriteJob(UserTemplate(QStringLiteral("Default.lpa")), 1, kvFT_Layout | kvFT_Labels, 2);
    MainWindow window;
    window.LoadWindow();
    ASSERT_EQ(GroupCount(window), 1);
    ExpectLandscapeSheetAtThePrinter(window);
}

TEST_F(MainWindowTest, AppPanelNamesTheProgramAndItsVersion)
{
    MainWindow window;
    window.LoadWindow();
    const StatusPanel *panel = window.StatusPanels().Panel(QStringLiteral("APP"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Text(), QStringLiteral("  %1 %2.%3.0.%4  ")
                                 .arg(ProgramTitle())
                                 .arg(ProgramMajor())
                                 .arg(ProgramMinor())
                                 .arg(ProgramRevision()));
}

TEST_F(MainWindowTest, CommandLineJobIsOpened)
{
    const QString job = WriteJob(sandbox_.Root() + QStringLiteral("/jobs/shelf labels.lpa"), 2,
                                 kvFT_Layout | kvFT_Labels);
    MainWindow window;
    window.SetCommandLineFile(job);
    window.LoadWindow();
    EXPECT_EQ(GroupCount(window), 2);
    EXPECT_EQ(window.Session().JobFile(), job);
    EXPECT_EQ(window.Session().State().JobFileType, kvFT_Layout | kvFT_Labels);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmark - shelf labels.lpa"));
    EXPECT_FALSE(window.State().CommandLineLoadFailed);
    window.FirstActivation();
    EXPECT_TRUE(messages_->shown.empty());
}

// A file that cannot be opened, and one that does not exist: a new job from
// the template, and the first activation names the file once and says why,
// in the words File > Open gives the same file.
TEST_F(MainWindowTest, CommandLineJobThatCannotBeOpened)
{
    // 4 bytes held for each byte of a 3 MB file pass 8 MB before it is read.
    struct BudgetGuard {
        BudgetGuard() { platform::SetMemoryBudget(int64_t(8) << 20); }
        ~BudgetGuard() { platform::SetMemoryBudget(0); }
    } budget;
    const QString damaged = sandbox_.Root() + QStringLiteral("/damaged2.lbl");
    QuillmarkTest::SettingsSandbox::WriteBytes(damaged, QByteArray(300, 'x'));
    const QString large = sandbox_.Root() + QStringLiteral("/large.lbl");
    QuillmarkTest::SettingsSandbox::WriteBytes(large, QByteArray(3 << 20, 'x'));
    struct Case {
        QString file;
        bool saysWhy; // false: the file is not there, File > Open says nothing
    };
    for (const Case &c : {Case{damaged, true}, Case{large, true},
                          Case{sandbox_.Root() + QStringLiteral("/missing.lpa"), false}}) {
        SCOPED_TRACE(c.file.toStdString());
        // What File > Open says of the same file.
        messages_->shown.clear();
        messages_->Answer(MrOk);
        QString opened;
        {
            MainWindow window;
            window.LoadWindow();
            EXPECT_EQ(window.Session().LoadFile(c.file, false, false), 0);
            ASSERT_EQ(messages_->shown.size(), c.saysWhy ? 1u : 0u);
            if (c.saysWhy)
                opened = messages_->shown[0].text;
        }
        EXPECT_EQ(opened.isEmpty(), !c.saysWhy);

        messages_->shown.clear();
        MainWindow window;
        window.SetCommandLineFile(c.file);
        window.LoadWindow();
        EXPECT_TRUE(window.State().CommandLineLoadFailed);
        EXPECT_EQ(GroupCount(window), 1) << "the template's group";
        EXPECT_TRUE(window.Session().JobFile().isEmpty());
        EXPECT_TRUE(messages_->shown.empty()) << "nothing is shown during the load";
        messages_->Answer(MrOk);
        window.FirstActivation();
        window.FirstActivation();
        ASSERT_EQ(messages_->shown.size(), 1u);
        QString expected = GetText(110257) + QFileInfo(c.file).fileName() + QLatin1Char('.');
        if (c.saysWhy)
            expected += QStringLiteral("\n\n") + opened;
        EXPECT_EQ(messages_->shown[0].text, expected);
        EXPECT_EQ(messages_->shown[0].style, MbIconStop);
        EXPECT_EQ(messages_->shown[0].owner, &window);
    }
}

TEST_F(MainWindowTest, ToolBoxPlacementIsReadAtFirstActivation)
{
    Write(QStringLiteral("ShowToolBox"), 4);
    MainWindow window;
    window.LoadWindow();
    EXPECT_EQ(window.ToolPanel().ShowToolBox(), kToolBoxLeft);
    window.FirstActivation();
    EXPECT_EQ(window.ToolPanel().ShowToolBox(), kToolBoxRight);
}

TEST_F(MainWindowTest, OptionsDefaultsAndStoredValues)
{
    {
        MainWindow window;
        window.LoadWindow();
        const MainWindowOptions &o = window.Options();
        EXPECT_TRUE(o.WarningDelete());
        EXPECT_TRUE(o.ShowToolTip());
        EXPECT_EQ(o.WarningMerge(), kMergeReplace);
        EXPECT_TRUE(o.MoveContents());
        EXPECT_TRUE(o.AutoStartEditor());
        EXPECT_EQ(window.lbpMain()->UndoRedo()->MaxLevels(), 99);
    }
    Write(QStringLiteral("WarningDelete"), false);
    Write(QStringLiteral("ShowToolTip"), false);
    Write(QStringLiteral("WarningMerge"), 0);
    Write(QStringLiteral("MoveContents"), false);
    Write(QStringLiteral("EditAutoStart"), false);
    MainWindow window;
    window.LoadWindow();
    const MainWindowOptions &o = window.Options();
    EXPECT_FALSE(o.WarningDelete());
    EXPECT_FALSE(o.ShowToolTip());
    EXPECT_EQ(o.WarningMerge(), kMergeAsk);
    EXPECT_FALSE(o.MoveContents());
    EXPECT_FALSE(o.AutoStartEditor());
}

TEST_F(MainWindowTest, OptionSettersWriteTheirSettings)
{
    MainWindowOptions o;
    bool warnOnCut = true;
    o.SetWarnOnCutSink([&](bool value) { warnOnCut = value; });
    // Setting the value an option has: MoveContents writes nothing, the
    // others always write.
    o.SetMoveContents(true);
    o.SetShowToolTip(true);
    o.SetWarningDelete(true);
    o.SetWarningMerge(2);
    EXPECT_FALSE(Read(QStringLiteral("MoveContents")).isValid());
    EXPECT_EQ(Read(QStringLiteral("ShowToolTip")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Read(QStringLiteral("WarningDelete")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Read(QStringLiteral("WarningMerge")).toString(), QStringLiteral("2"));
    o.SetMoveContents(false);
    o.SetWarningDelete(false);
    EXPECT_EQ(Read(QStringLiteral("MoveContents")).toString(), QStringLiteral("0"));
    EXPECT_FALSE(warnOnCut);
    // The options dialog writes "EditAutoStart" itself.
    o.SetAutoStartEditor(false);
    EXPECT_FALSE(Read(QStringLiteral("EditAutoStart")).isValid());
}

TEST_F(MainWindowTest, LanguageReachesTheEngineAndTheDocumentsFolderTip)
{
    const QString tipFile = sandbox_.Home() + QStringLiteral("/Documents/Quillmark/.directory");
    QDir().mkpath(QFileInfo(tipFile).path());
    MainWindow window;
    window.LoadWindow();
    LabelPrinter &c = *window.lbpMain();
    EXPECT_EQ(c.ErrorLanguage(), kEnglish);
    EXPECT_EQ(c.NewTextName(), GetText(110877).trimmed().left(16));
    EXPECT_EQ(c.NewGroupName(), GetText(110776).trimmed().left(16));
    EXPECT_TRUE(QuillmarkTest::SettingsSandbox::ReadBytes(tipFile).contains("\nComment=" + GetText(110086).toUtf8() + "\n"));
    SetLanguageName(QStringLiteral("German"));
    window.LoadLanguage();
    EXPECT_EQ(c.ErrorLanguage(), 3);
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_TRUE(QuillmarkTest::SettingsSandbox::ReadBytes(tipFile).contains("\nComment=" + GetText(110086).toUtf8() + "\n"));
}

TEST_F(MainWindowTest, CtrlHeldSkipsTheJobTemplate)
{
    QWidget keyboard;
    keyboard.show();
    QTest::keyPress(keyboard.windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    // The key state is the process's: released whatever happens below.
    const std::shared_ptr<void> release(nullptr, [&](void *) {
        QTest::keyRelease(keyboard.windowHandle(), Qt::Key_Control, Qt::NoModifier);
    });
    ASSERT_TRUE(IsCtrlDown());
    MainWindow window;
    window.LoadWindow();
    // The shipped layout and one new group of the job's own.
    ASSERT_EQ(GroupCount(window), 1);
    EXPECT_EQ(window.lbpMain()->LabelGroups()->Item(1)->LabelElements()->Count(), 2);
    EXPECT_EQ(window.lbpMain()->PaperSize(), 9);
    EXPECT_TRUE(window.Session().JobFile().isEmpty());
}

} // namespace KV_UNITY_ID
